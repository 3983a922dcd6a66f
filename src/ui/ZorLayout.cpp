// One layout's placement rules: applicability, the fine and coarse change rules, the steps of a forced
// application, the templated form, and the reading of the layout style and of the template fields.
#include "ui/ZorLayout.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Template.h"
#include "ui/ZorLayoutButton.h"
#include "ui/ZorLayoutPassScreen.h"

namespace zorbalo {

using platform::RectTransform;
using platform::Vec2;

namespace {

// Turns percent settings into the position and size of one element, and reports whether anything
// moved so that a caller can repeat until the tree settles. Settings come from template fields,
// and a style lookup overwrites those it finds. IsApplicable weighs them against device, layout
// group and orientation. ApplyForced does the arithmetic in the order height, width, top, bottom,
// right, left, each step measuring what the earlier ones wrote. ApplyTemplated wraps it for
// elements that share a key: masters are computed, the rest copy. The screen size comes from a
// scoped static value shared by the layouts of one pass.
constexpr float kFineThreshold = 0.01f;
// An edge under the coarse rule that misses its target by up to one unit stays put, so small
// rounding differences do not keep a pass moving. A miss of 0.8 is left alone; a miss of 1.2 is
// corrected in full.
constexpr float kCoarseThreshold = 1.0f;

// The four edges of a rectangle in a reference area of W by H, from its own anchors and offsets.
struct Edges {
    // Distances from the area's left and bottom sides, so y grows upwards and top is the larger of
    // the vertical pair.
    float left, right, bottom, top;
};

// Each edge is its anchor's fraction of the area plus the offset from that anchor. With W 1000,
// anchorMin.x 0.5 and offsetMin.x -100, left is 500 - 100 = 400. The anchors are taken as
// fractions of W by H, whatever the size of the element's actual parent.
Edges EdgesOf(const RectTransform& rt, float W, float H) {
    const Vec2 lo = rt.offsetMin();
    const Vec2 hi = rt.offsetMax();
    return {rt.anchorMin.x * W + lo.x, rt.anchorMax.x * W + hi.x, rt.anchorMin.y * H + lo.y,
            rt.anchorMax.y * H + hi.y};
}

// The margins of the first layout of E's object; 0 when it has none.
const ZorLayout* LayoutOf(const RectTransform& rt) {
    return rt.gameObject() ? rt.gameObject()->GetComponent<ZorLayout>() : nullptr;
}
// These four give a neighbour's own margin, in percent, for the gap between two glued elements. A
// neighbour without a layout adds nothing to the gap.
int MarginTopOf(const RectTransform& rt) { return LayoutOf(rt) ? LayoutOf(rt)->marginTop : 0; }
int MarginBottomOf(const RectTransform& rt) { return LayoutOf(rt) ? LayoutOf(rt)->marginBottom : 0; }
int MarginLeftOf(const RectTransform& rt) { return LayoutOf(rt) ? LayoutOf(rt)->marginLeft : 0; }
int MarginRightOf(const RectTransform& rt) { return LayoutOf(rt) ? LayoutOf(rt)->marginRight : 0; }

// Trims as well as lowers, so a configured " True " compares equal to "true".
std::string Lower(std::string_view s) {
    std::string out(Util::TrimWhiteSpace(s));
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    for (char& ch : out)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return out;
}

} // namespace

// ---- Screen size of the pass in progress ----------------------------------------------------------------------

ZorLayoutPassScreen::ZorLayoutPassScreen() : previous_(current_) {
    // Reads the size once and holds it for the lifetime of this object, so that the layouts
    // applied meanwhile all measure against the same screen. The size held before is kept in
    // previous_.
    current_ = Size{Util::GetScreenWidth(), Util::GetScreenHeight()};
}

// Puts back what was held before, so scopes can nest: the end of an inner one returns to the outer
// size, and the end of the outermost leaves none held.
ZorLayoutPassScreen::~ZorLayoutPassScreen() { current_ = previous_; }

// Outside a pass no size is held and the screen is read afresh on each call.
ZorLayoutPassScreen::Size ZorLayoutPassScreen::Get() {
    if (current_) return *current_;
    return {Util::GetScreenWidth(), Util::GetScreenHeight()};
}

// ---- One layout -----------------------------------------------------------------------------------------------

ZorLayout::ZorLayout() { baseStyle = std::string(DEFAULT_BASE_STYLE); }

RectTransform* ZorLayout::OwnRect() const { return gameObject()->GetComponent<RectTransform>(); }

// IsApplicable compares viewLayoutGroup with the value stored here, so a layout bound to Group1 to
// Group4 needs this call before it can apply without the override.
void ZorLayout::UpdateLayoutGroup(ViewLayoutGroup group) {
    visible = true;
    runtimeLayoutGroup = group;
}

// The enabled flag and the device test hold even with the override; the override skips just the
// group and orientation tests.
bool ZorLayout::IsApplicable(ScreenOrientation orientation, bool overrideOrientationCheck) const {
    if (!enabled) return false;
    if (!VisibleOnThisDevice()) return false;
    if (overrideOrientationCheck) return true;
    // An Undefined viewLayoutGroup fits whatever group the view has. A layout for Group1 is
    // skipped while the runtime group is Group3, or while it is still Undefined.
    if (viewLayoutGroup != ViewLayoutGroup::Undefined && viewLayoutGroup != runtimeLayoutGroup) return false;
    if (orientation == ScreenOrientation::Landscape)
        return layoutApplication == OrientationApplication::Both ||
               layoutApplication == OrientationApplication::Landscape;
    // Any orientation other than Landscape is treated as portrait. OrientationApplication::None
    // matches neither branch, so such a layout applies only with the override.
    return layoutApplication == OrientationApplication::Both || layoutApplication == OrientationApplication::Portrait;
}

bool ZorLayout::Apply(LayoutTemplateDictionary* dictionary, LayoutRectsDictionary* rects,
                      ScreenOrientation orientation, bool overrideOrientationCheck) {
    // ApplyForced tests neither of these conditions, so a caller that goes to it directly has to
    // do its own filtering.
    if (!active || !IsApplicable(orientation, overrideOrientationCheck)) return false;
    return ApplyForced(dictionary, rects, orientation, overrideOrientationCheck);
}

// Each rule computes a target, compares it with the present geometry and writes only a difference
// above its threshold. A repeated call on an element that already meets its rules therefore
// returns false, which is what ends the loops of the pass.
bool ZorLayout::ApplyForced(LayoutTemplateDictionary* dictionary, LayoutRectsDictionary* rects,
                            ScreenOrientation /*orientation*/, bool /*overrideOrientationCheck*/) {
    RectTransform* rt = OwnRect();
    if (!rt) return false;

    const ZorLayoutPassScreen::Size screen = ZorLayoutPassScreen::Get();
    screenWidth = screen.width;
    screenHeight = screen.height;
    // Only the size of the given rectangle is used, not its position: targets are measured from
    // the area's own left and bottom sides. Without a parentCanvas the area is the whole screen.
    if (RectTransform* area = parentCanvas.Get()) {
        const platform::UiRect r = RectTransform::RectOf(area->gameObject());
        canvasWidth = r.width;
        canvasHeight = r.height;
    } else {
        canvasWidth = screenWidth;
        canvasHeight = screenHeight;
    }
    // The sizes are also kept in the members because the dialog-button layout reads canvasWidth
    // after this method has run.
    const float W = canvasWidth;
    const float H = canvasHeight;

    bool changed = false;
    // Runs after each write. A master of a template group registers its rectangle here at once,
    // which lets later layouts with the same key find it in the dictionary.
    auto wrote = [&] {
        changed = true;
        if (useTemplate && isMasterTemplate && dictionary) dictionary->UpdateKey(layoutKey, rt);
    };
    // Sizes and the fixed bottom and left positions.
    auto fine = [&](float d, auto write) {
        if (std::fabs(d) > kFineThreshold) {
            write(d);
            wrote();
        }
    };
    // Glued, aligned, and the fixed top and right positions: either the edge alone moves (resize) or the whole
    // element does.
    auto coarse = [&](float d, bool resize, auto writeEdge, bool vertical) {
        // Written as a negated comparison so that a difference that is not a number also returns
        // without a write.
        if (!(std::fabs(d) > kCoarseThreshold)) return;
        if (resize) {
            // Resizing sets the offset of this one edge, so the opposite edge can keep its own
            // target. Otherwise the whole element shifts by d and its size is kept. If both edges
            // of an axis have targets that the present size cannot meet, they hold together only
            // with the resize flag on; without it the later edge wins and the next call moves the
            // element again.
            writeEdge();
        } else if (vertical) {
            rt->anchoredPosition.y += d;
        } else {
            rt->anchoredPosition.x += d;
        }
        wrote();
    };
    // Measures the neighbour in the same W by H area as this element, so the two sets of edges are
    // comparable, and keeps its offsets in the members.
    auto other = [&](RectTransform& e) {
        otherOffsetMin = e.offsetMin();
        otherOffsetMax = e.offsetMax();
        return EdgesOf(e, W, H);
    };

    // Height, then width.
    if (newHeight >= 0) {
        // Sizes go before edges because a change of sizeDelta can shift the edges that the later
        // blocks measure. A negative newHeight means no height rule, while 0 is a real target.
        const float R = sizeRelativeToScreen ? screenHeight : H;
        // The present height is the span between the anchors plus sizeDelta.y. With R 2000,
        // newHeight 10, equal vertical anchors and sizeDelta.y 150, the target is 200, d is 50 and
        // sizeDelta.y becomes 200.
        const float d = R * newHeight / 100.0f - (R * (rt->anchorMax.y - rt->anchorMin.y) + rt->sizeDelta.y);
        fine(d, [&](float v) { rt->sizeDelta.y += v; });
    }
    if (newWidth >= 0) {
        const float R = sizeRelativeToScreen ? screenWidth : W;
        const float d = R * newWidth / 100.0f - (R * (rt->anchorMax.x - rt->anchorMin.x) + rt->sizeDelta.x);
        fine(d, [&](float v) { rt->sizeDelta.x += v; });
    }

    // Top edge.
    {
        // At most one source sets the target, in this order: the area's margin, the glued element,
        // the aligned element, the fixed position. T stays empty when none is set, and the edge is
        // then left alone. The other three edges follow the same order.
        std::optional<float> T;
        if (glueTopMargin) {
            // With H 2000 and marginTop 5 the target is 2000 - 100 = 1900, measured from the
            // bottom.
            T = H - H * marginTop / 100.0f;
        } else if (RectTransform* e = glueTopElement.Get()) {
            // Glueing sets this top below the neighbour's bottom with both facing margins added
            // up: a bottom at 1500, margins 2 and 3 and H 2000 give 1500 - 100 = 1400.
            T = other(*e).bottom - H * (MarginBottomOf(*e) + marginTop) / 100.0f;
        } else if (RectTransform* e2 = alignTopWith.Get()) {
            // Aligning uses the same edge of the neighbour, so only this element's own margin
            // counts.
            T = other(*e2).top - H * marginTop / 100.0f;
        } else if (newTopPos >= 0) {
            T = H * newTopPos / 100.0f - H * marginTop / 100.0f;
        }
        if (T) {
            const float target = *T;
            const float d = target - (rt->anchorMax.y * H + rt->offsetMax().y);
            // The stored offset is relative to the anchor, hence the subtraction of anchorMax.y *
            // H from the target.
            coarse(d, resizeHeightOnGlue,
                   [&] { rt->SetOffsetMax({rt->offsetMax().x, target - rt->anchorMax.y * H}); }, true);
        }
    }

    // Bottom edge.
    {
        std::optional<float> T;
        // Marks the fixed position, which takes the fine threshold and shifts the whole element
        // even when resizeHeightOnGlue is set.
        bool fixedPosition = false;
        if (glueBottomMargin) {
            T = H * marginBottom / 100.0f;
        } else if (RectTransform* e = glueBottomElement.Get()) {
            T = other(*e).top + H * (MarginTopOf(*e) + marginBottom) / 100.0f;
        } else if (RectTransform* e2 = alignBottomWith.Get()) {
            T = other(*e2).bottom + H * marginBottom / 100.0f;
        } else if (newBottomPos >= 0) {
            T = H * newBottomPos / 100.0f + H * marginBottom / 100.0f;
            fixedPosition = true;
        }
        if (T) {
            const float target = *T;
            const float d = target - (rt->anchorMin.y * H + rt->offsetMin().y);
            if (fixedPosition)
                fine(d, [&](float v) { rt->anchoredPosition.y += v; });
            else
                coarse(d, resizeHeightOnGlue,
                       [&] { rt->SetOffsetMin({rt->offsetMin().x, target - rt->anchorMin.y * H}); }, true);
        }
    }

    // Right edge.
    {
        std::optional<float> T;
        if (glueRightMargin) {
            T = W - W * marginRight / 100.0f;
        } else if (RectTransform* e = glueRightElement.Get()) {
            T = other(*e).left - W * (marginRight + MarginLeftOf(*e)) / 100.0f;
        } else if (RectTransform* e2 = alignRightWith.Get()) {
            T = other(*e2).right - W * marginRight / 100.0f;
        } else if (newRightPos >= 0) {
            // newRightPos is measured from the left side, not inwards from the right. With W 1000,
            // newRightPos 90 and marginRight 5 the right edge goes to 900 - 50 = 850.
            T = W * newRightPos / 100.0f - W * marginRight / 100.0f;
        }
        if (T) {
            const float target = *T;
            const float d = target - (rt->anchorMax.x * W + rt->offsetMax().x);
            coarse(d, resizeWidthOnGlue,
                   [&] { rt->SetOffsetMax({target - rt->anchorMax.x * W, rt->offsetMax().y}); }, false);
        }
    }

    // Left edge.
    {
        std::optional<float> T;
        bool fixedPosition = false;
        if (glueLeftMargin) {
            T = W * marginLeft / 100.0f;
        } else if (RectTransform* e = glueLeftElement.Get()) {
            T = other(*e).right + W * (marginLeft + MarginRightOf(*e)) / 100.0f;
        } else if (RectTransform* e2 = alignLeftWith.Get()) {
            T = other(*e2).left + W * marginLeft / 100.0f;
        } else if (newLeftPos >= 0) {
            T = W * newLeftPos / 100.0f + W * marginLeft / 100.0f;
            fixedPosition = true;
        }
        if (T) {
            const float target = *T;
            const float d = target - (rt->anchorMin.x * W + rt->offsetMin().x);
            if (fixedPosition)
                fine(d, [&](float v) { rt->anchoredPosition.x += v; });
            else
                coarse(d, resizeWidthOnGlue,
                       [&] { rt->SetOffsetMin({target - rt->anchorMin.x * W, rt->offsetMin().y}); }, false);
        }
    }

    // Rows that copy this element's geometry.
    if (rects) {
        // The copies are written on every call that gets this far, even when nothing moved, so one
        // registered after the layout settled still receives the geometry. They do not affect the
        // returned value.
        if (const LayoutRectsDictionary::Rects* copies = rects->TryGetValue(layoutId)) {
            for (const auto& ref : *copies) {
                RectTransform* copy = ref.Get();
                // A reference may resolve to nothing, and the list may hold this element itself;
                // both are skipped.
                if (!copy || copy == rt) continue;
                copy->anchorMin = rt->anchorMin;
                copy->anchorMax = rt->anchorMax;
                copy->anchoredPosition = rt->anchoredPosition;
                copy->sizeDelta = rt->sizeDelta;
                copy->SetOffsetMin(rt->offsetMin());
                copy->SetOffsetMax(rt->offsetMax());
            }
        }
    }
    return changed;
}

// Has two modes that a pass runs one after the other: with applyOnMaster the masters lay
// themselves out and register, without it the others copy. The second mode returns false in every
// case, so it cannot prolong a loop.
bool ZorLayout::ApplyTemplated(bool applyOnMaster, LayoutTemplateDictionary* dictionary,
                               LayoutRectsDictionary* rects, ScreenOrientation orientation,
                               bool overrideOrientationCheck) {
    if (!active) return false;
    // The default key joins the names of parent and object, such as "Row-Icon", so equally named
    // children of equally named parents share a master. It is built once and then kept.
    if (layoutKey.empty()) {
        const platform::GameObject* parent = gameObject()->parent();
        layoutKey = parent ? parent->name + "-" + gameObject()->name : gameObject()->name;
    }
    // A layout whose key is not registered yet makes itself a master, and the flag stays set after
    // the dictionary is cleared.
    if (!isMasterTemplate && dictionary && !dictionary->ContainsKey(layoutKey)) isMasterTemplate = true;

    if (isMasterTemplate) {
        if (!applyOnMaster) return false;
        // A master that did not move returns here without registering its key.
        if (!ApplyForced(dictionary, rects, orientation, overrideOrientationCheck)) return false;
        if (dictionary) dictionary->UpdateKey(layoutKey, OwnRect());
        return true;
    }
    LayoutTemplate master;
    // While masters are being laid out a copy does nothing; its turn comes with applyOnMaster
    // false and the same dictionary.
    if (applyOnMaster || !dictionary || !dictionary->TryGetValue(layoutKey, master)) return false;
    RectTransform* from = master.rt.Get();
    RectTransform* to = OwnRect();
    if (!from || !to || from == to) return false;
    // The whole geometry follows the master; the copy does not count as a change.
    to->anchorMin = from->anchorMin;
    // Both anchors are written before the offsets, because the offsets are measured from them.
    to->anchorMax = from->anchorMax;
    to->anchoredPosition = from->anchoredPosition;
    to->SetOffsetMin(from->offsetMin());
    to->SetOffsetMax(from->offsetMax());
    return false;
}

// ---- Style ---------------------------------------------------------------------------------------------------

void ZorLayout::ReloadElementConfig() {
    // Leaves the fields and the count of found values as they were.
    if ((baseStyle == DEFAULT_BASE_STYLE || baseStyle.empty()) && layoutStyle.empty()) return;
    styleValuesFound_ = 0;
    auto value = [&](std::string_view property) {
        // The key has a {0} slot, as in "ZorLayoutStyle.{0}.MarginTop", and layoutStyle is passed
        // beside it.
        auto v = GetStyleValue(baseStyle + ".{0}." + std::string(property), layoutStyle, false, std::nullopt);
        // Counts a property that is present even if its text later fails to parse, so a count of
        // zero means that the style named none of the properties.
        if (v) ++styleValuesFound_;
        return v;
    };
    auto flag = [&](std::string_view property, bool& field) {
        // A missing property keeps the field. Any text other than "true", such as "1" or "yes",
        // sets it to false.
        if (auto v = value(property)) field = Lower(*v) == "true";
    };
    // Both a missing property and text that does not parse keep the field's earlier value; the
    // second also logs a warning.
    auto number = [&](std::string_view property, int& field) {
        if (auto v = value(property)) {
            if (auto n = style::ParseInt(*v))
                field = *n;
            else
                platform::Log::Warningf("Layout style {}.{}.{} is no whole number: \"{}\"", baseStyle, layoutStyle,
                                        property, *v);
        }
    };
    flag("GlueTopMargin", glueTopMargin);
    flag("GlueBottomMargin", glueBottomMargin);
    flag("GlueLeftMargin", glueLeftMargin);
    flag("GlueRightMargin", glueRightMargin);
    flag("ResizeHeightOnGlue", resizeHeightOnGlue);
    flag("ResizeWidthOnGlue", resizeWidthOnGlue);
    // The position and size rules test for values of 0 or more, so a style can switch one off with
    // a negative number.
    number("NewLeftPos", newLeftPos);
    number("NewRightPos", newRightPos);
    number("NewWidth", newWidth);
    number("NewTopPos", newTopPos);
    number("NewBottomPos", newBottomPos);
    number("NewHeight", newHeight);
    number("MarginTop", marginTop);
    number("MarginBottom", marginBottom);
    number("MarginLeft", marginLeft);
    number("MarginRight", marginRight);
    number("MarginTopExtraIPhoneX", marginTopExtraIPhoneX);
}

// ---- Template fields -----------------------------------------------------------------------------------------

void ZorLayout::ReadLayoutFields(const platform::TemplateFields& f, std::vector<std::string_view>& known) {
    // Notes each key as it is read. The list holds string views, so the keys must outlive it, as
    // string literals do.
    auto get = [&](std::string_view key, auto& out) {
        known.push_back(key);
        f.Get(key, out);
    };
    auto ref = [&](std::string_view key, RectRef& out) {
        known.push_back(key);
        f.Ref(key, out);
    };
    auto group = [&](std::string_view key) {
        known.push_back(key);
        f.GetEnum(key, viewLayoutGroup,
                  {{"Undefined", ViewLayoutGroup::Undefined},
                   {"Group1", ViewLayoutGroup::Group1},
                   {"Group2", ViewLayoutGroup::Group2},
                   {"Group3", ViewLayoutGroup::Group3},
                   {"Group4", ViewLayoutGroup::Group4}});
    };
    ReadComponentFields(f, known);
    get("layoutId", layoutId);
    ref("myRectTransform", myRectTransform);
    get("useTemplate", useTemplate);
    get("layoutStyle", layoutStyle);
    ref("parentCanvas", parentCanvas);
    get("visible", visible);
    get("active", active);
    get("layoutKey", layoutKey);
    get("isMasterTemplate", isMasterTemplate);
    group("viewLayoutGroup");
    // Writes the same field as the line before and is read later, so it wins when a template gives
    // both.
    group("layoutGroup");
    known.push_back("layoutApplication");
    f.GetEnum("layoutApplication", layoutApplication,
              {{"Both", OrientationApplication::Both},
               {"None", OrientationApplication::None},
               {"Portrait", OrientationApplication::Portrait},
               {"Landscape", OrientationApplication::Landscape}});
    get("glueTopMargin", glueTopMargin);
    get("glueBottomMargin", glueBottomMargin);
    get("glueLeftMargin", glueLeftMargin);
    get("glueRightMargin", glueRightMargin);
    get("resizeHeightOnGlue", resizeHeightOnGlue);
    get("resizeWidthOnGlue", resizeWidthOnGlue);
    ref("glueTopElement", glueTopElement);
    ref("glueBottomElement", glueBottomElement);
    ref("glueLeftElement", glueLeftElement);
    ref("glueRightElement", glueRightElement);
    // The short names fill the same references as the long ones above and are read after them.
    ref("glueTop", glueTopElement);
    ref("glueBottom", glueBottomElement);
    ref("glueLeft", glueLeftElement);
    ref("glueRight", glueRightElement);
    get("newLeftPos", newLeftPos);
    get("newRightPos", newRightPos);
    get("newWidth", newWidth);
    get("newTopPos", newTopPos);
    get("newBottomPos", newBottomPos);
    get("newHeight", newHeight);
    get("sizeRelativeToScreen", sizeRelativeToScreen);
    ref("alignTopWith", alignTopWith);
    ref("alignBottomWith", alignBottomWith);
    ref("alignLeftWith", alignLeftWith);
    ref("alignRightWith", alignRightWith);
    get("marginTop", marginTop);
    get("marginBottom", marginBottom);
    get("marginLeft", marginLeft);
    get("marginRight", marginRight);
    get("useTopExtraMargin", useTopExtraMargin);
    get("marginTopExtraIPhoneX", marginTopExtraIPhoneX);
}

void ZorLayout::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    std::vector<std::string_view> known;
    ReadLayoutFields(f, known);
    // Has to come after all reads, since a key missing from the list counts as unknown.
    ReportUnknownFields(fields, ctx, known);
}

} // namespace zorbalo
