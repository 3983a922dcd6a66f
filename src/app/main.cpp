// The game's entry point: parses the command line, seeds the game's generator and starts the engine.
#include <cstdio>
#include <string>
#include <vector>

#include "app/StartUpScenes.h"
#include "foundation/TextCulture.h"
#include "foundation/Util.h"
#include "platform/engine/Engine.h"
#include "platform/host/GameHost.h"
#include "platform/services/Culture.h"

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
    // Figures are grouped and names compared the way this computer's locale does it, chosen once.
    zorbalo::platform::Culture::SetCurrent(zorbalo::platform::Culture::FromSystemLocale());
    zorbalo::TextCulture::SetCurrent(zorbalo::TextCulture::SystemLocaleId());
    // The first scene holds the services and the splash sequence, which opens the start menu's scene.
    zorbalo::StartUpScenes::Register();
    return zorbalo::platform::GameHost::Run(*options, std::string(zorbalo::StartUpScenes::FIRST_SCENE));
}
