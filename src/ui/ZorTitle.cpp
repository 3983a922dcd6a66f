// Styling a title bar: its pictures, its text and its size.
#include "ui/ZorTitle.h"

#include "foundation/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"

namespace zorbalo {

ZorTitle::ZorTitle() { baseStyle = std::string(DEFAULT_BASE_STYLE); }

void ZorTitle::ReloadElementConfig() {
    // Has to come first: where the picture styling and the loop below set the same property, the
    // title's value must be the last one written.
    ZorImage::ReloadElementConfig();

    // Pictures are collected with inactive objects included, while the texts further down come
    // from active objects only.
    const std::vector<platform::Image*> images = applyToChildren
                                                     ? CollectInTree<platform::Image>(gameObject(), true)
                                                     : gameObject()->GetComponents<platform::Image>();
    for (platform::Image* image : images) {
        // The colour is assigned only when the style yields one; otherwise the image keeps what
        // the picture styling left.
        if (ParseStyleColor(StyleValue("BackgroundColor", style), backgroundColor)) image->color = backgroundColor;
        if (auto texture = StyleValue("Texture", style)) {
            SetSprite(*image, *texture);
            // The draw type is tied to the texture: a style that names no texture changes neither
            // here. Sliced is the fallback when the style gives no type.
            SetDrawType(*image, GetStyleValue(baseStyle + ".{0}.ImageType", style, true, ImageDrawType::Sliced));
        }
    }

    // Without `applyToChildren` at most one text is styled, and the object's own is looked up only
    // if the search through the children finds none. With no text at all the loop below does not
    // run, so the title's width and height stay as they are too.
    std::vector<platform::Text*> texts;
    if (applyToChildren) {
        texts = CollectInTree<platform::Text>(gameObject(), false);
    } else if (auto* first = gameObject()->GetComponentInChildren<platform::Text>()) {
        texts.push_back(first);
    } else if (auto* own = gameObject()->GetComponent<platform::Text>()) {
        texts.push_back(own);
    }
    auto* rt = gameObject()->GetComponent<platform::RectTransform>();
    for (platform::Text* text : texts) {
        AddOutline(text, baseStyle, style);
        // With `overrideColor` off the style's colour is not even parsed, so `textColor` keeps its
        // value as well.
        if (overrideColor && ParseStyleColor(StyleValue("TextColor", style), textColor)) text->color = textColor;
        if (auto size = StyleValue("FontSize", style)) {
            // A size that does not parse leaves both the field and the text's current size in
            // place.
            if (auto n = style::ParseInt(*size)) {
                fontSize = *n;
                text->fontSize = fontSize;
            } else {
                platform::Log::Warningf("The title font size \"{}\" is no whole number", *size);
            }
        }
        if (auto font = StyleValue("Font", style); font && Util::LoadFont(*font)) text->font = *font;
        // Unlike a button's, a title's size is not rounded and has no limit.
        const float m = SmallerScreenSide();
        // Percent of the smaller screen side, for the height too: on a 1080 x 1920 screen a Width
        // of 90 gives 1080 * 90 / 100 = 972. A value that does not parse leaves that side
        // unchanged.
        if (auto width = StyleValue("Width", style); width && rt) {
            if (auto w = style::ParseFloat(*width)) SetWidth(*rt, m * *w / 100.0f);
        }
        if (auto height = StyleValue("Height", style); height && rt) {
            if (auto h = style::ParseFloat(*height)) SetHeight(*rt, m * *h / 100.0f);
        }
        text->bestFit = true;
        // Must follow the FontSize step, since it takes the final size as the cap: at size 40 best
        // fit may shrink the text but not grow it past 40.
        text->bestFitMaxSize = text->fontSize;
        ApplyLanguageTag(languageTag, *text);
    }
}

void ZorTitle::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    // The list and the reads below belong together: a name left out here is reported as unknown
    // even if it is read.
    std::vector<std::string_view> known{"textColor", "fontSize", "overrideColor", "languageTag", "fontName"};
    ReadImageFields(f, known);
    ReadColor(f, "textColor", textColor);
    f.Get("fontSize", fontSize);
    f.Get("overrideColor", overrideColor);
    f.Get("languageTag", languageTag);
    f.Get("fontName", fontName);
    ReportUnknownFields(fields, ctx, known);
}

} // namespace zorbalo
