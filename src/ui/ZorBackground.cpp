// Styling a background picture.
#include "ui/ZorBackground.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Template.h"

namespace zorbalo {

void ZorBackground::ReloadElementConfig() {
    if (baseStyle.empty()) baseStyle = std::string(DEFAULT_BASE_STYLE);
    const std::vector<platform::Image*> images = Elements<platform::Image>(recursiveToChildren);
    ParseStyleColor(StyleValue("BackgroundColor", backgroundStyle), backgroundColor);
    const auto texture = StyleValue("Texture", backgroundStyle);
    if (!texture) return;
    const ImageDrawType type = GetStyleValue(baseStyle + ".{0}.ImageType", backgroundStyle, true, imageType);
    for (platform::Image* image : images) {
        image->color = backgroundColor;
        SetDrawType(*image, type);
        // A whole picture keeps its shape in a window of any shape; sliced and tiled ones are made to stretch.
        image->coverArea = image->type == platform::ImageType::Simple;
        SetSprite(*image, *texture);
    }
}

void ZorBackground::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    std::vector<std::string_view> known{"backgroundColor", "backgroundStyle", "recursiveToChildren", "imageType"};
    ReadComponentFields(f, known);
    ReadColor(f, "backgroundColor", backgroundColor);
    f.Get("backgroundStyle", backgroundStyle);
    f.Get("recursiveToChildren", recursiveToChildren);
    ReadImageDrawType(f, "imageType", imageType);
    ReportUnknownFields(fields, ctx, known);
}

} // namespace zorbalo
