// The scenes of the program: the first scene, which holds the long-lived services (the data manager, the
// translation and sound services, the screen controller's canvas) and the splash sequence, the start menu's
// scene "Menu19", and the game scene "Game" with the season loop. The program and the tests of the start-up build them the same way.
// It lies with the program rather than with the world: it puts the layers together (services, the screen
// controller, the start menu), so it may include them all.
#pragma once

#include <string_view>

namespace zorbalo {

class StartUpScenes {
public:
    StartUpScenes() = delete;

    static constexpr std::string_view FIRST_SCENE = "Splash";

    // Registers the template types and the three scenes with the engine.
    static void Register();
    // The first scene's objects. The data manager's start comes before every other start of the scene (its
    // start order), so the stored language is read before the splash looks for one.
    static void BuildFirstScene();
    // The start menu's scene: its canvas "Canvas" with the start menu.
    static void BuildMainMenuScene();
    // The game scene "Game": the season loop's object, which runs the new or loaded world the data manager
    // holds.
    static void BuildGameScene();
};

} // namespace zorbalo
