// The two scenes the program starts with: the first scene, which holds the long-lived services (the data
// manager, the translation and sound services, the screen controller's canvas) and the splash sequence, and
// the start menu's scene "Menu19". The program and the tests of the start-up build them the same way.
// It lies with the program rather than with the world: it puts the layers together (services, the screen
// controller, the start menu), so it may include them all.
#pragma once

#include <string_view>

namespace zorbalo {

class StartUpScenes {
public:
    StartUpScenes() = delete;

    static constexpr std::string_view FIRST_SCENE = "Splash";

    // Registers the template types and both scenes with the engine.
    static void Register();
    // The first scene's objects. The data manager's start comes before every other start of the scene (its
    // start order), so the stored language is read before the splash looks for one.
    static void BuildFirstScene();
    // The start menu's scene: its canvas "Canvas" with the start menu.
    static void BuildMainMenuScene();
};

} // namespace zorbalo
