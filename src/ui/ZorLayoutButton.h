// The layout of a dialog's buttons: laid out like any element, then centred across the dialog at a fixed
// fraction of its width, so that one, two or three buttons share the row evenly.
#pragma once

#include <array>

#include "ui/ZorLayout.h"

namespace zorbalo {

class ZorLayoutButton : public ZorLayout {
public:
    enum class AutoLayout { None = 0, Single = 1, Double1 = 2, Double2 = 3, Triple1 = 4, Triple2 = 5, Triple3 = 6 };

    // The button's centre in percent of the reference width, by AutoLayout.
    static constexpr std::array<float, 7> autoLayoutPosition = {50, 50, 30, 70, 20, 50, 80};

    AutoLayout autoLayout = AutoLayout::None;

    bool Apply(LayoutTemplateDictionary* dictionary, LayoutRectsDictionary* rects, ScreenOrientation orientation,
               bool overrideOrientationCheck) override;

    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);
};

} // namespace zorbalo
