// The grid's cells, the fitter's sizes and the top-down layout pass.
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TreeVersion.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Template.h"

namespace zorbalo::platform {
namespace {

std::vector<RectTransform*> LaidOutChildren(const GameObject* object) {
    std::vector<RectTransform*> children;
    for (int i = 0; i < object->ChildCount(); ++i) {
        const GameObject* child = object->Child(i);
        if (!child->activeSelf()) continue;
        if (auto* rt = child->GetComponent<RectTransform>()) children.push_back(rt);
    }
    return children;
}

int CeilDiv(int a, int b) {
    return b <= 0 ? 0 : (a + b - 1) / b;
}

int FitCount(float space, float cell, float gap) {
    if (!(cell + gap > 0)) return 1;
    return std::max(1, static_cast<int>(std::floor((space + gap + 0.001f) / (cell + gap))));
}

// Places a child along one axis: x from the left edge, y from the top edge of the parent.
void SetAlongAxis(RectTransform& rt, int axis, float inset, float size) {
    if (axis == 0) {
        rt.anchorMin.x = rt.anchorMax.x = 0;
        rt.sizeDelta.x = size;
        rt.anchoredPosition.x = inset + size * rt.pivot.x;
    } else {
        rt.anchorMin.y = rt.anchorMax.y = 1;
        rt.sizeDelta.y = size;
        rt.anchoredPosition.y = -inset - size * (1 - rt.pivot.y);
    }
}

void Walk(GameObject* object, const UiRect& parentRect) {
    if (!object->activeInHierarchy()) return;
    auto* rt = object->GetComponent<RectTransform>();
    for (ContentSizeFitter* fitter : object->GetComponents<ContentSizeFitter>())
        if (fitter->enabled && rt) {
            // The fitter needs the parent's size; it is passed down rather than recomputed from the root.
            const GridLayoutGroup* grid = object->GetComponent<GridLayoutGroup>();
            if (!grid || !grid->enabled) continue;
            const int count = static_cast<int>(LaidOutChildren(object).size());
            if (fitter->horizontalFit == FitMode::PreferredSize)
                rt->sizeDelta.x = grid->PreferredWidth(count) - (rt->anchorMax.x - rt->anchorMin.x) * parentRect.width;
            if (fitter->verticalFit == FitMode::PreferredSize) {
                const float width = rt->RectIn(parentRect).width;
                rt->sizeDelta.y =
                    grid->PreferredHeight(count, width) - (rt->anchorMax.y - rt->anchorMin.y) * parentRect.height;
            }
        }
    const UiRect rect = rt ? rt->RectIn(parentRect) : parentRect;
    for (GridLayoutGroup* grid : object->GetComponents<GridLayoutGroup>())
        if (grid->enabled) grid->Apply();
    for (int i = 0; i < object->ChildCount(); ++i)
        Walk(object->Child(i), rect);
    for (ScrollRect* scroll : object->GetComponents<ScrollRect>())
        if (scroll->enabled) scroll->LateLayout();
}

void WalkRoots(GameObject* object) {
    if (!object->activeInHierarchy()) return;
    if (const Canvas* canvas = object->GetComponent<Canvas>()) {
        const CanvasMapping m = canvas->MappingFor(Screen::width, Screen::height);
        const UiRect area{0, 0, m.width, m.height};
        for (GridLayoutGroup* grid : object->GetComponents<GridLayoutGroup>())
            if (grid->enabled) grid->Apply();
        for (int i = 0; i < object->ChildCount(); ++i)
            Walk(object->Child(i), area);
        return;
    }
    for (int i = 0; i < object->ChildCount(); ++i)
        WalkRoots(object->Child(i));
}

// The pass over every canvas, kept between frames: the same walk as WalkRoots and Walk, over only the objects
// that carry a fitter, a grid or a scroll view and the objects above them (the rest of the walk reads
// rectangles and writes nothing), with each object's components and each grid's children found once. Which
// objects are active, where they hang and which components they carry is all the plan remembers, so it is
// made again whenever the tree's shape changed (TreeVersion.h); the rectangles, the enabled flags, the grids'
// and fitters' settings and the screen's size are read afresh on every pass, so the results are the walk's.
struct PlanNode {
    GameObject* object = nullptr;
    RectTransform* rt = nullptr;
    const Canvas* canvas = nullptr; // a top-level canvas: the walk's start
    std::vector<ContentSizeFitter*> fitters;
    GridLayoutGroup* firstGrid = nullptr; // the one a fitter asks, enabled or not
    std::vector<GridLayoutGroup*> grids;
    std::vector<ScrollRect*> scrolls;
    std::vector<RectTransform*> laidOut; // LaidOutChildren, for the grids
    std::vector<PlanNode> children;      // only those that lead to layout work
};

struct Plan {
    uint64_t version = 0;
    std::vector<PlanNode> canvases;
};

Plan& ThePlan() {
    static Plan plan;
    return plan;
}

// The object's node when it or anything below it takes part in the pass; false when nothing does.
bool MakeNode(GameObject* object, PlanNode& node) {
    if (!object->activeInHierarchy()) return false;
    node.object = object;
    node.rt = object->GetComponent<RectTransform>();
    node.fitters = object->GetComponents<ContentSizeFitter>();
    node.firstGrid = object->GetComponent<GridLayoutGroup>();
    node.grids = object->GetComponents<GridLayoutGroup>();
    node.scrolls = object->GetComponents<ScrollRect>();
    if (!node.grids.empty()) node.laidOut = LaidOutChildren(object);
    for (int i = 0; i < object->ChildCount(); ++i) {
        PlanNode child;
        if (MakeNode(object->Child(i), child)) node.children.push_back(std::move(child));
    }
    return !node.fitters.empty() || !node.grids.empty() || !node.scrolls.empty() || !node.children.empty();
}

void MakeRoots(GameObject* object, std::vector<PlanNode>& out) {
    if (!object->activeInHierarchy()) return;
    if (const Canvas* canvas = object->GetComponent<Canvas>()) {
        PlanNode node;
        node.object = object;
        node.canvas = canvas;
        node.grids = object->GetComponents<GridLayoutGroup>();
        if (!node.grids.empty()) node.laidOut = LaidOutChildren(object);
        for (int i = 0; i < object->ChildCount(); ++i) {
            PlanNode child;
            if (MakeNode(object->Child(i), child)) node.children.push_back(std::move(child));
        }
        if (!node.grids.empty() || !node.children.empty()) out.push_back(std::move(node));
        return;
    }
    for (int i = 0; i < object->ChildCount(); ++i)
        MakeRoots(object->Child(i), out);
}

// A scroll view's clamp may show or hide its bars, which changes the tree's shape in the middle of the pass;
// the rest of the pass is then the plain walk, from where the plan got to.
bool PlanIsStale() {
    return ThePlan().version != TreeVersion();
}

// The children of `object` after `done`, walked as Walk does.
void WalkChildrenAfter(GameObject* object, const GameObject* done, const UiRect& rect) {
    int i = 0;
    while (i < object->ChildCount() && object->Child(i) != done)
        ++i;
    for (++i; i < object->ChildCount(); ++i)
        Walk(object->Child(i), rect);
}

void RunChildren(const PlanNode& node, const UiRect& rect);

// Walk, step for step, on a node.
void RunNode(const PlanNode& node, const UiRect& parentRect) {
    RectTransform* rt = node.rt;
    for (ContentSizeFitter* fitter : node.fitters)
        if (fitter->enabled && rt) {
            const GridLayoutGroup* grid = node.firstGrid;
            if (!grid || !grid->enabled) continue;
            const int count = static_cast<int>(node.laidOut.size());
            if (fitter->horizontalFit == FitMode::PreferredSize)
                rt->sizeDelta.x =
                    grid->PreferredWidth(count) - (rt->anchorMax.x - rt->anchorMin.x) * parentRect.width;
            if (fitter->verticalFit == FitMode::PreferredSize) {
                const float width = rt->RectIn(parentRect).width;
                rt->sizeDelta.y = grid->PreferredHeight(count, width) -
                                  (rt->anchorMax.y - rt->anchorMin.y) * parentRect.height;
            }
        }
    const UiRect rect = rt ? rt->RectIn(parentRect) : parentRect;
    for (GridLayoutGroup* grid : node.grids)
        if (grid->enabled) grid->ApplyIn(rect, node.laidOut);
    RunChildren(node, rect);
    for (ScrollRect* scroll : node.scrolls)
        if (scroll->enabled) scroll->LateLayout();
}

void RunChildren(const PlanNode& node, const UiRect& rect) {
    for (const PlanNode& child : node.children) {
        RunNode(child, rect);
        if (PlanIsStale()) {
            WalkChildrenAfter(node.object, child.object, rect);
            return;
        }
    }
}

void RunCanvas(const PlanNode& node) {
    const CanvasMapping m = node.canvas->MappingFor(Screen::width, Screen::height);
    const UiRect area{0, 0, m.width, m.height};
    for (GridLayoutGroup* grid : node.grids)
        if (grid->enabled) grid->ApplyIn(area, node.laidOut);
    RunChildren(node, area);
}

// The canvases WalkRoots starts from, in its order.
void CanvasesInWalkOrder(GameObject* object, std::vector<GameObject*>& out) {
    if (!object->activeInHierarchy()) return;
    if (object->GetComponent<Canvas>()) {
        out.push_back(object);
        return;
    }
    for (int i = 0; i < object->ChildCount(); ++i)
        CanvasesInWalkOrder(object->Child(i), out);
}

} // namespace

void GridLayoutGroup::CellCounts(int count, float width, float height, int& columns, int& rows) const {
    const float padH = padding.left + padding.right;
    const float padV = padding.top + padding.bottom;
    switch (constraint) {
    case GridConstraint::FixedColumnCount:
        columns = std::max(1, constraintCount);
        rows = CeilDiv(count, columns);
        return;
    case GridConstraint::FixedRowCount:
        rows = std::max(1, constraintCount);
        columns = CeilDiv(count, rows);
        return;
    case GridConstraint::Flexible:
        if (startAxis == GridAxis::Horizontal) {
            columns = FitCount(width - padH, cellSize.x, spacing.x);
            rows = CeilDiv(count, columns);
        } else {
            rows = FitCount(height - padV, cellSize.y, spacing.y);
            columns = CeilDiv(count, rows);
        }
        return;
    }
}

float GridLayoutGroup::PreferredWidth(int count) const {
    int columns = 0;
    switch (constraint) {
    case GridConstraint::FixedColumnCount: columns = std::max(1, constraintCount); break;
    case GridConstraint::FixedRowCount: columns = CeilDiv(count, std::max(1, constraintCount)); break;
    case GridConstraint::Flexible:
        columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(std::max(0, count)))));
        break;
    }
    return padding.left + padding.right + columns * cellSize.x + std::max(0, columns - 1) * spacing.x;
}

float GridLayoutGroup::PreferredHeight(int count, float width) const {
    int rows = 0;
    switch (constraint) {
    case GridConstraint::FixedColumnCount: rows = CeilDiv(count, std::max(1, constraintCount)); break;
    case GridConstraint::FixedRowCount: rows = std::max(1, constraintCount); break;
    case GridConstraint::Flexible:
        rows = CeilDiv(count, FitCount(width - padding.left - padding.right, cellSize.x, spacing.x));
        break;
    }
    return padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

void GridLayoutGroup::Apply() {
    const std::vector<RectTransform*> children = LaidOutChildren(gameObject());
    if (children.empty()) return;
    ApplyIn(RectTransform::RectOf(gameObject()), children);
}

void GridLayoutGroup::ApplyIn(const UiRect& rect, const std::vector<RectTransform*>& children) {
    const int n = static_cast<int>(children.size());
    if (n == 0) return;
    int columns = 1, rows = 1;
    CellCounts(n, rect.width, rect.height, columns, rows);
    const bool horizontal = startAxis == GridAxis::Horizontal;
    const int perMainAxis = std::max(1, horizontal ? columns : rows);
    const int usedX = horizontal ? std::clamp(columns, 1, n) : std::clamp(columns, 1, CeilDiv(n, perMainAxis));
    const int usedY = horizontal ? std::clamp(rows, 1, CeilDiv(n, perMainAxis)) : std::clamp(rows, 1, n);
    const float needX = usedX * cellSize.x + (usedX - 1) * spacing.x;
    const float needY = usedY * cellSize.y + (usedY - 1) * spacing.y;
    const float alignX = static_cast<float>(static_cast<int>(HorizontalOf(childAlignment))) * 0.5f;
    const float alignY = static_cast<float>(static_cast<int>(VerticalOf(childAlignment))) * 0.5f;
    const float startX = padding.left + (rect.width - needX - padding.left - padding.right) * alignX;
    const float startY = padding.top + (rect.height - needY - padding.top - padding.bottom) * alignY;
    const bool fromRight = startCorner == GridCorner::UpperRight || startCorner == GridCorner::LowerRight;
    const bool fromBottom = startCorner == GridCorner::LowerLeft || startCorner == GridCorner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int x = horizontal ? i % perMainAxis : i / perMainAxis;
        int y = horizontal ? i / perMainAxis : i % perMainAxis;
        if (fromRight) x = usedX - 1 - x;
        if (fromBottom) y = usedY - 1 - y;
        SetAlongAxis(*children[static_cast<size_t>(i)], 0, startX + (cellSize.x + spacing.x) * x, cellSize.x);
        SetAlongAxis(*children[static_cast<size_t>(i)], 1, startY + (cellSize.y + spacing.y) * y, cellSize.y);
    }
}

void GridLayoutGroup::ReadTemplate(const nlohmann::json& json, TemplateContext& ctx) {
    TemplateFields f(json, ctx);
    if (const nlohmann::json* p = f.Find("padding")) {
        TemplateFields pf(*p, ctx);
        pf.Get("left", padding.left);
        pf.Get("right", padding.right);
        pf.Get("top", padding.top);
        pf.Get("bottom", padding.bottom);
    }
    f.Get("cellSize", cellSize);
    f.Get("spacing", spacing);
    f.GetEnum("startCorner", startCorner,
              {{"UpperLeft", GridCorner::UpperLeft}, {"UpperRight", GridCorner::UpperRight},
               {"LowerLeft", GridCorner::LowerLeft}, {"LowerRight", GridCorner::LowerRight}});
    f.GetEnum("startAxis", startAxis, {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
    f.GetEnum("childAlignment", childAlignment,
              {{"UpperLeft", TextAnchor::UpperLeft}, {"UpperCenter", TextAnchor::UpperCenter},
               {"UpperRight", TextAnchor::UpperRight}, {"MiddleLeft", TextAnchor::MiddleLeft},
               {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
               {"LowerLeft", TextAnchor::LowerLeft}, {"LowerCenter", TextAnchor::LowerCenter},
               {"LowerRight", TextAnchor::LowerRight}});
    f.GetEnum("constraint", constraint,
              {{"Flexible", GridConstraint::Flexible}, {"FixedColumnCount", GridConstraint::FixedColumnCount},
               {"FixedRowCount", GridConstraint::FixedRowCount}});
    f.Get("constraintCount", constraintCount);
}

void ContentSizeFitter::Apply() {
    LayoutRebuilder::Rebuild(gameObject());
}

void ContentSizeFitter::ReadTemplate(const nlohmann::json& json, TemplateContext& ctx) {
    TemplateFields f(json, ctx);
    const std::initializer_list<std::pair<std::string_view, FitMode>> modes = {
        {"Unconstrained", FitMode::Unconstrained}, {"PreferredSize", FitMode::PreferredSize}};
    f.GetEnum("horizontalFit", horizontalFit, modes);
    f.GetEnum("verticalFit", verticalFit, modes);
}

void LayoutRebuilder::RebuildAll() {
    // A pass started from inside the kept one (none does now) walks the tree itself rather than remake the
    // plan that the outer pass is going through.
    static bool running = false;
    if (running) {
        for (int i = 0; i < Engine::RootCount(); ++i)
            WalkRoots(Engine::Root(i));
        return;
    }
    struct Running {
        Running() { running = true; }
        ~Running() { running = false; }
    } scope;
    Plan& plan = ThePlan();
    if (plan.version != TreeVersion()) {
        plan.canvases.clear();
        for (int i = 0; i < Engine::RootCount(); ++i)
            MakeRoots(Engine::Root(i), plan.canvases);
        // Making the plan only reads the tree, so the number it was made at is the one read now.
        plan.version = TreeVersion();
    }
    // Fitters and grids write rectangles only; a scroll view's clamp may show or hide a bar, and from there
    // on the pass is the plain walk (PlanIsStale).
    for (const PlanNode& canvas : plan.canvases) {
        RunCanvas(canvas);
        if (!PlanIsStale()) continue;
        std::vector<GameObject*> order;
        for (int i = 0; i < Engine::RootCount(); ++i)
            CanvasesInWalkOrder(Engine::Root(i), order);
        const auto done = std::find(order.begin(), order.end(), canvas.object);
        for (auto it = done == order.end() ? done : done + 1; it != order.end(); ++it)
            WalkRoots(*it);
        return;
    }
}

void LayoutRebuilder::Rebuild(GameObject* root) {
    if (!root) return;
    const UiRect parent = root->parent() ? RectTransform::RectOf(root->parent())
                                         : UiRect{0, 0, static_cast<float>(Screen::width),
                                                  static_cast<float>(Screen::height)};
    if (Canvas::IsTopLevel(root)) {
        WalkRoots(root);
        return;
    }
    Walk(root, parent);
}

} // namespace zorbalo::platform
