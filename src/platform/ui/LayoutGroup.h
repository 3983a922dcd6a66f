// Automatic placement: a grid that places its children in cells, a fitter that sizes an element to what its
// grid needs (a scroll view's content growing with its rows), and the pass that applies them.
//
// The pass (LayoutRebuilder::RebuildAll) runs at the end of every frame in which a canvas exists and before
// every drawing, top down: an element's fitter first (its size depends on its children's count and its own
// width), then its grid places its children, then the scroll views clamp their content and move their bars.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zorbalo::platform {

class TemplateContext;

struct RectPadding {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

// Places the active children that have a rectangle in cells of cellSize, in child order: along startAxis from
// startCorner, wrapping to the next row (or column) when the rectangle is full or the constraint's count is
// reached. The block of cells is aligned inside the padded rectangle by childAlignment. Each child gets anchors
// and the size of its cell; its pivot is kept.
class GridLayoutGroup : public Component {
public:
    RectPadding padding;
    Vec2 cellSize{100, 100};
    Vec2 spacing{0, 0};
    GridCorner startCorner = GridCorner::UpperLeft;
    GridAxis startAxis = GridAxis::Horizontal;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    // Columns and rows for `count` children in a rectangle of this width and height.
    void CellCounts(int count, float width, float height, int& columns, int& rows) const;
    // The size the children need with the padding, for a given width (the fitter's question).
    float PreferredWidth(int count) const;
    float PreferredHeight(int count, float width) const;
    // Places the children in the object's current rectangle.
    void Apply();
    // The same with the object's rectangle and its laid-out children (the active ones with a rectangle, in
    // child order) already found, as the layout pass has them.
    void ApplyIn(const UiRect& rect, const std::vector<RectTransform*>& children);

    void ReadTemplate(const nlohmann::json& fields, TemplateContext& ctx);
};

enum class FitMode { Unconstrained, PreferredSize };

// Sizes its object to the preferred size of the grid on the same object (in the directions asked).
class ContentSizeFitter : public Component {
public:
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    // Sizes the object (and lays out its subtree) now.
    void Apply();
    void ReadTemplate(const nlohmann::json& fields, TemplateContext& ctx);
};

class LayoutRebuilder {
public:
    // The pass over every active object below the scene roots (see the top of the file).
    static void RebuildAll();
    // The same for one subtree, for code that needs the positions at once.
    static void Rebuild(GameObject* root);
};

} // namespace zorbalo::platform
