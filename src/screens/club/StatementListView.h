// What the bank statement and the gate incomes share: a read-only list of a club's records, newest first, built
// once, when the list's grid first reports its cell size, from a row template copied per record with alternating
// shading (the first row light). The screen opens transparent and shows itself a moment after its rows are
// built; its back button closes it.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class GameObject;
class RectTransform;
class TemplateContext;
} // namespace platform

class StatementListView : public ZorView {
public:
    // ---- Set in the template ------------------------------------------------------------------------------
    // The grid the rows go under, and the row copied for each record.
    platform::ComponentRef<platform::RectTransform> groupParent;
    platform::ObjectRef rowTemplate;

    // ---- State --------------------------------------------------------------------------------------------
    bool listFilled = false;

    void Awake() override;

    // Bound in the template: the grid's change of cell size, and the back button.
    void OnGridChanged();
    void BackPressed();

    void Update() override;

protected:
    // Transparent, reset and run once: the opening both screens share.
    void Open();
    // The rows from the newest record (the last) to the oldest, under the grid; with clearFirst the rows the
    // grid holds are destroyed first.
    void BuildRows(bool clearFirst);
    virtual int RecordCount() const = 0;
    // Whether the grid is emptied before it is filled (the gate incomes' is not: their template holds no row).
    virtual bool ClearsBeforeFilling() const = 0;
    // Fills a row copied for the record at `index` (0 is the oldest).
    virtual void FillRow(platform::GameObject* row, int index) = 0;

    // The grid and the row template under the screen's own field names.
    void ReadListFields(const nlohmann::json& fields, platform::TemplateContext& ctx, const char* gridField,
                        const char* rowField);
};

} // namespace zorbalo
