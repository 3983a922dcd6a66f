// Stand-in for the game scene "Game" until the season loop registers the real one: a loaded game starts in it,
// so that loading completes. The scene holds one object saying what it stands for and hides the loading overlay
// as the season loop does when it starts; nothing is played.
#pragma once

namespace zorbalo {

class GameSceneStandIn {
public:
    GameSceneStandIn() = delete;

    // Registers the stand-in scene under the game scene's name, unless that scene is registered already.
    static void RegisterGameSceneStandIn();
};

} // namespace zorbalo
