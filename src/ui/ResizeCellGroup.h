// Sizes the cells of a list's grid to its rectangle (full width, a fixed number of rows per height) and tells
// the screen when the size changed: list screens fill themselves on that notice, once the list has its real
// size.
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
    // Raised when the cell size changed: code's action, else the handler of that name above the object.
    std::function<void()> onChange;
    std::string onChangeHandler;
    platform::Vec2 lastSize{};

    void Awake() override;
    // Made from a template: its fields are read after Awake, so the grid and the rectangle are taken again.
    void OnTemplateBuilt() override;
    void Update() override;

    // Fields: "autoResizeHeight", "useParentRectForResize", "maxElementsInView", "onChange" (a handler name).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    void TakeGridAndRect();
};

} // namespace zorbalo
