// The styled picture: colour, sprite, draw type and touch flag of its image (or of every image below it) from
// its style. A style without a texture takes the sprite away, so a style decides alone what the element shows.
#pragma once

#include "foundation/Color.h"
#include "ui/ZorComponent.h"

namespace zorbalo {

class ZorImage : public ZorComponent {
public:
    static constexpr std::string_view DEFAULT_BASE_STYLE = "ImageStyle";

    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::string style;
    bool applyToChildren = false;
    ImageDrawType imageType = ImageDrawType::Sliced;

    ZorImage();

    void ReloadElementConfig() override;

    // Fields: those of every styled component, "backgroundColor", "style", "applyToChildren", "imageType".
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

protected:
    // Reads the fields of this class; a title adds its own.
    void ReadImageFields(const platform::TemplateFields& fields, std::vector<std::string_view>& known);
};

} // namespace zorbalo
