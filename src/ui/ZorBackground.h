// The styled background: a style with a texture paints the element's picture (or every picture below it) with
// the style's colour, sprite and draw type; a style without one leaves the pictures as they are.
#pragma once

#include "foundation/Color.h"
#include "ui/ZorComponent.h"

namespace zorbalo {

class ZorBackground : public ZorComponent {
public:
    static constexpr std::string_view DEFAULT_BASE_STYLE = "BackgroundStyle";

    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::string backgroundStyle;
    bool recursiveToChildren = false;
    ImageDrawType imageType = ImageDrawType::Sliced;

    void ReloadElementConfig() override;

    // Fields: those of every styled component, "backgroundColor", "backgroundStyle", "recursiveToChildren",
    // "imageType".
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);
};

} // namespace zorbalo
