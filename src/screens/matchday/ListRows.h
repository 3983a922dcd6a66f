// The rows of a list screen's list made from its row template, for one fill of the list: the rows already under
// the list's grid go (unless the screen keeps them), a working row is prepared for the grid's cell (laid out, sized, restyled)
// and each new row is a copy of it under the grid, active, with the alternating list shading (the first row
// light). The working row goes with the object.
#pragma once

namespace zorbalo {

namespace platform {
class GameObject;
class RectTransform;
} // namespace platform

class ZorView;

class ListRows {
public:
    // With removeOldRows false the rows already under the grid stay, and the new ones follow them.
    ListRows(ZorView& view, platform::RectTransform* grid, const platform::GameObject* rowTemplate,
             bool removeOldRows = true);
    ~ListRows();
    ListRows(const ListRows&) = delete;
    ListRows& operator=(const ListRows&) = delete;

    // False without a grid, a row template or a working row: then no row can be made.
    bool Ready() const { return base_ != nullptr; }
    // The next row, or nullptr when none can be made.
    platform::GameObject* NewRow();

private:
    platform::GameObject* parent_ = nullptr;
    platform::GameObject* base_ = nullptr;
    bool darkenThis_ = false;
    bool darkenNext_ = false;
};

} // namespace zorbalo
