// Following a list's rectangle with its grid's cell size.
#include "ui/ResizeCellGroup.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/ui/HandlerHost.h"
#include "platform/ui/LayoutGroup.h"

namespace zorbalo {

void ResizeCellGroup::TakeGridAndRect() {
    group = gameObject()->GetComponent<platform::GridLayoutGroup>();
    const platform::GameObject* follow = useParentRectForResize ? gameObject()->parent() : gameObject();
    parentRectTransform = follow ? follow->GetComponent<platform::RectTransform>() : nullptr;
    if (platform::GridLayoutGroup* grid = group.Get()) lastSize = grid->cellSize;
}

void ResizeCellGroup::Awake() { TakeGridAndRect(); }

void ResizeCellGroup::OnTemplateBuilt() { TakeGridAndRect(); }

void ResizeCellGroup::Update() {
    platform::GridLayoutGroup* grid = group.Get();
    platform::RectTransform* rt = parentRectTransform.Get();
    if (!grid || !rt) return;
    const platform::UiRect r = platform::RectTransform::RectOf(rt->gameObject());
    const float height =
        autoResizeHeight
            ? std::max(r.height / static_cast<float>(std::max(1, maxElementsInView)), std::max(0.0f, minCellHeight))
            : grid->cellSize.y;
    grid->cellSize = {r.width, height};
    if (grid->cellSize == lastSize) return;
    if (onChange)
        onChange();
    else if (!onChangeHandler.empty())
        platform::DispatchHandler(gameObject(), onChangeHandler);
    lastSize = grid->cellSize;
}

void ResizeCellGroup::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Get("autoResizeHeight", autoResizeHeight);
    f.Get("useParentRectForResize", useParentRectForResize);
    f.Get("maxElementsInView", maxElementsInView);
    f.Get("minCellHeight", minCellHeight);
    f.Get("onChange", onChangeHandler);
}

} // namespace zorbalo
