// Styling a label's texts.
#include "ui/ZorLabel.h"

#include "foundation/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"

namespace zorbalo {

// Applies one label style to the element's text, or to the texts of the whole subtree. An empty
// style family is filled in here, so a template that leaves it blank still gets the default before
// the first lookup. For each text the size comes before best fit, which takes it as its limit, and
// the translation comes last.
void ZorLabel::ReloadElementConfig() {
    if (baseStyle.empty()) baseStyle = std::string(DEFAULT_BASE_STYLE);
    for (platform::Text* text : Elements<platform::Text>(applyToChildren)) {
        // A text whose style gives no valid colour keeps its own; the textColor field is painted
        // only after the style has filled it.
        if (overrideColor && ParseStyleColor(StyleValue("TextColor", labelStyle), textColor)) text->color = textColor;
        if (overrideFontSize) {
            if (auto size = StyleValue("FontSize", labelStyle)) {
                // A size such as "30px" is logged, and both the field and the text keep their old
                // size.
                if (auto n = style::ParseInt(*size)) {
                    fontSize = *n;
                    text->fontSize = fontSize;
                } else {
                    platform::Log::Warningf("The label font size \"{}\" is no whole number", *size);
                }
            }
        }
        // The name is stored only if the font loads, so a wrong name leaves the text with the font
        // it had.
        if (auto font = StyleValue("Font", labelStyle); font && Util::LoadFont(*font)) text->font = *font;
        text->bestFit = forceBestFit || GetStyleValue(baseStyle + ".{0}.BestFit", labelStyle, true, text->bestFit);
        // Follows the size step so that best fit may shrink the text but not grow it past its
        // size: a FontSize of 24 gives a maximum of 24.
        text->bestFitMaxSize = text->fontSize;
        // The tag is shared by the loop: once one text has set it, the texts after it show the
        // same translation.
        ApplyLanguageTag(languageTag, *text);
    }
}

void ZorLabel::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    // Must name each key read below; one left out would be read and still be reported as unknown.
    std::vector<std::string_view> known{"backgroundColor", "textColor",   "fontSize",        "overrideColor",
                                        "overrideFontSize", "labelStyle", "languageTag",     "fontName",
                                        "applyToChildren",  "forceBestFit"};
    ReadComponentFields(f, known);
    ReadColor(f, "backgroundColor", backgroundColor);
    ReadColor(f, "textColor", textColor);
    f.Get("fontSize", fontSize);
    f.Get("overrideColor", overrideColor);
    f.Get("overrideFontSize", overrideFontSize);
    f.Get("labelStyle", labelStyle);
    f.Get("languageTag", languageTag);
    f.Get("fontName", fontName);
    f.Get("applyToChildren", applyToChildren);
    f.Get("forceBestFit", forceBestFit);
    ReportUnknownFields(fields, ctx, known);
}

} // namespace zorbalo
