// The game's entry point: parses the command line (answering --help and --version itself, since only the game
// knows its version), seeds the game's generator and starts the engine.
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/StartUpScenes.h"
#include "foundation/TextCulture.h"
#include "foundation/Util.h"
#include "platform/engine/Engine.h"
#include "platform/host/GameHost.h"
#include "platform/services/Culture.h"
#include "world/DataManager.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = zorbalo::platform::ParseHostOptions(args, error);
    if (!options) {
        fmt::print(stderr, "zorbalo: {}\n{}", error, zorbalo::platform::HOST_USAGE);
        return 64;
    }
    if (options->help) {
        fmt::print("{}{}", zorbalo::platform::HOST_USAGE, zorbalo::platform::HOST_OPTIONS_HELP);
        return 0;
    }
    if (options->version) {
        // The version as the game shows it; a data manager outside any scene does nothing but hold it.
        const auto dataManager = std::make_unique<zorbalo::DataManager>();
        fmt::print("{} {}\n", zorbalo::DataManager::GetAppTitle(false), dataManager->GetGameVersion());
        return 0;
    }
    if (options->seed) zorbalo::Util::SeedRandom(*options->seed);
    // Figures are grouped and names compared the way this computer's locale does it, chosen once.
    zorbalo::platform::Culture::SetCurrent(zorbalo::platform::Culture::FromSystemLocale());
    zorbalo::TextCulture::SetCurrent(zorbalo::TextCulture::SystemLocaleId());
    // The first scene holds the services and the splash sequence, which opens the start menu's scene.
    zorbalo::StartUpScenes::Register();
    return zorbalo::platform::GameHost::Run(*options, std::string(zorbalo::StartUpScenes::FIRST_SCENE));
}
