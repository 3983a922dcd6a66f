// Centring a dialog's buttons across the dialog after their ordinary layout.
#include "ui/ZorLayoutButton.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/ui/Template.h"

namespace zorbalo {

// Lets the ordinary layout place a button, then shifts it sideways until its centre sits at the
// percentage its AutoLayout value selects. The base Apply has to run first, because it may change
// the width and position that the centre is computed from and it stores the reference width used
// here. ReadTemplate shares the base class's field reader and adds one field.
bool ZorLayoutButton::Apply(LayoutTemplateDictionary* dictionary, LayoutRectsDictionary* rects,
                            ScreenOrientation orientation, bool overrideOrientationCheck) {
    if (!enabled || !gameObject()->activeInHierarchy()) return false;
    if (!overrideOrientationCheck) {
        // The group and orientation tests alone: the device test comes with the ordinary application.
        if (viewLayoutGroup != ViewLayoutGroup::Undefined && viewLayoutGroup != runtimeLayoutGroup) return false;
        const bool landscape = orientation == ScreenOrientation::Landscape;
        if (!(layoutApplication == OrientationApplication::Both ||
              layoutApplication == (landscape ? OrientationApplication::Landscape : OrientationApplication::Portrait)))
            return false;
    }
    // The result is kept because a button that needs no centring must still report a move made by
    // the base layout.
    const bool changed = ZorLayout::Apply(dictionary, rects, orientation, overrideOrientationCheck);
    if (autoLayout == AutoLayout::None) return changed;

    platform::RectTransform* rt = OwnRect();
    if (!rt) return changed;
    const float W = canvasWidth;
    const float centre = ((rt->anchorMin.x * W + rt->offsetMin().x) + (rt->anchorMax.x * W + rt->offsetMax().x)) / 2;
    // The enum value is the index into the table. For Double2 and W 1000 the target is 700; a
    // button from 600 to 680 has its centre at 640 and moves by 60.
    const float target = W * autoLayoutPosition[static_cast<size_t>(autoLayout)] / 100.0f;
    const float d = target - centre;
    if (!(std::fabs(d) > 0.1f)) return changed;
    rt->anchoredPosition.x += d;
    return true;
}

void ZorLayoutButton::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    // The list starts with this class's own key, and the report is made once, after both classes
    // have added theirs.
    std::vector<std::string_view> known{"autoLayout"};
    ReadLayoutFields(f, known);
    f.GetEnum("autoLayout", autoLayout,
              {{"None", AutoLayout::None},
               {"Single", AutoLayout::Single},
               {"Double1", AutoLayout::Double1},
               {"Double2", AutoLayout::Double2},
               {"Triple1", AutoLayout::Triple1},
               {"Triple2", AutoLayout::Triple2},
               {"Triple3", AutoLayout::Triple3}});
    ReportUnknownFields(fields, ctx, known);
}

} // namespace zorbalo
