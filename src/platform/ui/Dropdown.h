// A drop-down: shows the chosen option in its caption; a click opens the list of options below it (above it
// when there is no room below) on top of its canvas, with a shield over the rest of the canvas that closes the
// list when pressed. Choosing an option closes the list and reports the new index to the drop-down's action or
// named handler. Long lists scroll.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiColor.h"

namespace zorbalo::platform {

class Image;
class Sprite;
class Text;

struct DropdownOption {
    std::string text;
    std::shared_ptr<Sprite> image;
};

class Dropdown : public Selectable {
public:
    std::vector<DropdownOption> options;
    ComponentRef<Text> captionText;
    ComponentRef<Image> captionImage;
    std::function<void(int)> onValueChanged; // set by code, runs instead of the named handler
    std::string handlerName;                 // "onValueChanged"

    // The list's look: its panel (a sliced sprite name, or a plain colour without one), the rows' height in
    // canvas units (0: the drop-down's own height), how many rows show before it scrolls, and the colours.
    std::string listSprite;
    UiColor listColor{0.12f, 0.17f, 0.27f, 1};
    UiColor itemTextColor{1, 1, 1, 1};
    UiColor selectedItemColor{0.18f, 0.63f, 0.35f, 1};
    float itemHeight = 0;
    int maxVisibleItems = 6;

    int value() const { return value_; }
    // Clamped to the options (-1 when there are none); a change is reported unless notify is false.
    void SetValue(int index, bool notify = true);
    void AddOptions(const std::vector<std::string>& texts);
    void ClearOptions();
    // Shows the chosen option's text and picture in the caption.
    void RefreshShownValue();

    void Show();
    void Hide();
    bool IsExpanded() const { return list_.Alive(); }
    // The list while it is open ("Dropdown List", its rows "Content/Item 0" …), for tests.
    GameObject* List() const { return list_.Get(); }

    void OnClick(const PointerEvent&) override;
    void Start() override { RefreshShownValue(); }
    void OnDestroy() override { Hide(); }

    void ReadTemplate(const nlohmann::json& fields, TemplateContext& ctx);

private:
    int value_ = 0;
    ObjectRef list_;
    ObjectRef blocker_;
};

} // namespace zorbalo::platform
