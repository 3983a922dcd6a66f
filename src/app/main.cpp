// The game's entry point: parses the command line, seeds the game's generator and starts the engine.
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/Util.h"
#include "platform/engine/Engine.h"
#include "platform/host/GameHost.h"

namespace {

// Stand-in for the splash scene that the start-up sequence will fill: an empty first scene.
constexpr const char* FIRST_SCENE = "Splash";

void RegisterScenes() {
    zorbalo::platform::Engine::RegisterScene(FIRST_SCENE, [] {
        zorbalo::platform::GameObject::Create("SplashStandIn");
    });
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = zorbalo::platform::ParseHostOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "zorbalo: %s\nusage: zorbalo [--headless] [--frames N] [--data-dir DIR] [--seed N]\n",
                     error.c_str());
        return 64;
    }
    if (options->seed) zorbalo::Util::SeedRandom(*options->seed);
    RegisterScenes();
    return zorbalo::platform::GameHost::Run(*options, FIRST_SCENE);
}
