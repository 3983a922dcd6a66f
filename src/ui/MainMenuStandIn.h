// Stand-in for the start menu of the scene "Menu19" until the start menu is built: the game's title picture and
// two buttons on the scene's canvas "Canvas", one for the options editor and one for the language picker. As
// the start menu will, it clears the black cover when it starts, plays the menu music, sets the language the
// picker reports (and the money texts after it) and shows its captions in the new language.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class TemplateContext;
}

class MainMenuStandIn : public ZorView {
public:
    // The scene this stand-in is the start menu of, and its template.
    static constexpr std::string_view TEMPLATE_NAME = "MainMenuStandIn";

    void Awake() override;
    void Start() override;
    // Follows the controller canvas's shape, and redraws the captions after a change of language.
    void Update() override;

    // The buttons ("OptionsPressed", "LanguagePressed").
    void OptionsPressed();
    void LanguagePressed();
    // The picker's callback: the language is made active and stored, then the money texts follow it.
    static void LanguageSelected(const std::string& langCode);

    void ReadTemplate(const nlohmann::json&, platform::TemplateContext&) {}

private:
    void FitCanvas();
};

} // namespace zorbalo
