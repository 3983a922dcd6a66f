// The styled label: colour, size, font and best fit of its text (or of every text below it) from its style,
// and the translation of its "ID:" text.
#pragma once

#include "foundation/Color.h"
#include "ui/ZorComponent.h"

namespace zorbalo {

class ZorLabel : public ZorComponent {
public:
    static constexpr std::string_view DEFAULT_BASE_STYLE = "LabelStyle";

    // Not read: the label's picture is not its own.
    Color backgroundColor{0.0f, 0.0f, 0.0f, 1.0f};
    Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
    int fontSize = 30;
    bool overrideColor = true;
    bool overrideFontSize = true;
    std::string labelStyle;
    std::string languageTag;
    // Not read: the style's "Font" names the font.
    std::string fontName;
    bool applyToChildren = false;
    bool forceBestFit = false;

    void ReloadElementConfig() override;

    // Fields: those of every styled component and of the members above (colours in the toolkit's forms).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);
};

} // namespace zorbalo
