// Styling an element's pictures.
#include "ui/ZorImage.h"

#include <algorithm>
#include <cctype>

#include "foundation/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Template.h"

namespace zorbalo {

// Gives an element's pictures the look of one style. The constructor sets the style family, which
// a template can then replace; a reload gathers the images and applies colour, sprite, draw type
// and touch flag to each. Template reading is split so that a derived kind can reuse
// ReadImageFields and add its own keys before the unknown ones are reported.
ZorImage::ZorImage() { baseStyle = std::string(DEFAULT_BASE_STYLE); }

void ZorImage::ReloadElementConfig() {
    std::vector<platform::Image*> images = Elements<platform::Image>(false);
    if (applyToChildren)
        for (platform::Image* image : CollectInTree<platform::Image>(gameObject(), true))
            if (std::find(images.begin(), images.end(), image) == images.end()) images.push_back(image);

    for (platform::Image* image : images) {
        // The field takes the style's colour and passes it on. Without a valid style colour the
        // image keeps its own; a backgroundColor from the template is not painted by itself.
        if (ParseStyleColor(StyleValue("BackgroundColor", style), backgroundColor)) image->color = backgroundColor;
        if (auto texture = StyleValue("Texture", style)) {
            SetSprite(*image, *texture);
            // The imageType field is only the default: the style's draw type wins, and the field
            // stays unchanged.
            const ImageDrawType type = GetStyleValue(baseStyle + ".{0}.ImageType", style, true, imageType);
            SetDrawType(*image, type);
            // The aspect flag is looked up for simple pictures only, with the image's present flag
            // as default; other draw types leave it as it was.
            if (type == ImageDrawType::Simple)
                image->preserveAspect =
                    GetStyleValue(baseStyle + ".{0}.Image.PreserveAspect", style, true, image->preserveAspect);
        } else {
            RemoveSprite(*image);
        }
        if (auto raycast = StyleValue("RaycastTarget", style)) {
            std::string lower(Util::TrimWhiteSpace(*raycast));
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
            // Only the two words change the flag; a value such as "1" leaves it alone.
            if (lower == "true" || lower == "false") image->raycastTarget = lower == "true";
        }
    }
}

void ZorImage::ReadImageFields(const platform::TemplateFields& f, std::vector<std::string_view>& known) {
    known.insert(known.end(), {"backgroundColor", "style", "applyToChildren", "imageType"});
    ReadComponentFields(f, known);
    ReadColor(f, "backgroundColor", backgroundColor);
    f.Get("style", style);
    f.Get("applyToChildren", applyToChildren);
    ReadImageDrawType(f, "imageType", imageType);
}

void ZorImage::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    std::vector<std::string_view> known;
    ReadImageFields(f, known);
    ReportUnknownFields(fields, ctx, known);
}

} // namespace zorbalo
