// The styled title bar: styled as a picture first, then its pictures again with the title's own draw type,
// and its text (outline, colour, size, font, always best fit) and its size in percent of the screen's smaller
// side.
#pragma once

#include "ui/ZorImage.h"

namespace zorbalo {

class ZorTitle : public ZorImage {
public:
    static constexpr std::string_view DEFAULT_BASE_STYLE = "TitleStyle";

    Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
    int fontSize = 30;
    bool overrideColor = true;
    std::string languageTag;
    // Not read: the style's "Font" names the font.
    std::string fontName;

    ZorTitle();

    void ReloadElementConfig() override;

    // Fields: those of a picture, "textColor", "fontSize", "overrideColor", "languageTag", "fontName".
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);
};

} // namespace zorbalo
