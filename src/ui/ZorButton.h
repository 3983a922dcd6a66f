// The styled button: paints its pictures and texts from its style (background colour, sprite and draw type,
// text colour, size, font, outline, best fit), sizes itself in percent of the screen's smaller side, and plays
// the click sound once per press.
#pragma once

#include "foundation/Color.h"
#include "ui/ZorComponent.h"

namespace zorbalo {

class ZorButton : public ZorComponent {
public:
    static constexpr std::string_view DEFAULT_BASE_STYLE = "Button";

    // Shared by all buttons: a button whose style gives a colour stores it here and paints with what is here,
    // so the texts of a button without a text colour take the last one stored.
    static inline Color textColor{0.0f, 0.0f, 0.0f, 1.0f};
    static inline Color backgroundColor{1.0f, 1.0f, 1.0f, 1.0f};

    std::string languageTag;
    bool overrideWidth = true;
    bool overrideHeight = true;
    bool useConfigColor = true;
    bool applyToChildren = true;
    int maxWidth = 0;
    int maxHeight = 0;
    std::string buttonStyle;
    ImageDrawType imageType = ImageDrawType::Simple;

    ZorButton();

    void ReloadElementConfig() override;
    // The data manager's default click, without vibration and without stopping other sounds.
    void PlayButtonClick();

    // Fields: those of every styled component, "languageTag", "overrideWidth", "overrideHeight",
    // "useConfigColor", "applyToChildren", "maxWidth", "maxHeight", "buttonStyle", "imageType".
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

    // The shared colours back to their first values (tests share one process).
    static void ResetSharedColors();
};

} // namespace zorbalo
