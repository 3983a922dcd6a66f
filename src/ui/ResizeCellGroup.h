// Sizes the cells of a list's grid to its rectangle (full width, a fixed number of rows per height, but never
// lower than a minimum row height) and tells the screen when the size changed: list screens fill themselves on
// that notice, once the list has its real size. A short list (a landscape window) thus shows fewer rows and
// scrolls rather than squeezing its rows until their texts and boxes cannot be read.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"

namespace zorbalo {

namespace platform {
class GridLayoutGroup;
}

class ResizeCellGroup : public platform::Component, public platform::TemplateBuildListener {
public:
    // The grid on the same object, taken when the component is made.
    platform::ComponentRef<platform::GridLayoutGroup> group;
    // The parent's rectangle with useParentRectForResize, else the object's own.
    platform::ComponentRef<platform::RectTransform> parentRectTransform;
    bool autoResizeHeight = true;
    bool useParentRectForResize = true;
    int maxElementsInView = 16;
    // The lowest a row may be, in canvas units (0: no minimum); the last row in view may then be cut, as lists
    // on a desktop show that they go on.
    float minCellHeight = 0.0f;
    // Raised when the cell size changed: code's action, else the handler of that name above the object.
    std::function<void()> onChange;
    std::string onChangeHandler;
    platform::Vec2 lastSize{};

    void Awake() override;
    // Made from a template: its fields are read after Awake, so the grid and the rectangle are taken again.
    void OnTemplateBuilt() override;
    void Update() override;

    // Fields: "autoResizeHeight", "useParentRectForResize", "maxElementsInView", "minCellHeight",
    // "onChange" (a handler name).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    void TakeGridAndRect();
};

} // namespace zorbalo
