// The game's entry point: parses the command line, seeds the game's generator and starts the engine.
#include <cstdio>
#include <string>
#include <vector>

#include "foundation/GameSoundsStandIn.h"
#include "foundation/LanguageController.h"
#include "foundation/SoundManager.h"
#include "foundation/StartUpStandIn.h"
#include "foundation/TextCulture.h"
#include "foundation/Util.h"
#include "platform/engine/Engine.h"
#include "platform/host/GameHost.h"
#include "platform/services/Culture.h"

namespace {

// Stand-in for the splash scene that the start-up sequence will fill: the long-lived services and the
// stand-in of the data manager's start, which reads the language and the options before anything else.
constexpr const char* FIRST_SCENE = "Splash";

void RegisterScenes() {
    using namespace zorbalo;
    platform::Engine::RegisterScene(FIRST_SCENE, [] {
        auto* services = platform::GameObject::Create("SplashStandIn");
        platform::GameObject::DontDestroyOnLoad(services);
        services->AddComponent<LanguageController>();
        services->AddComponent<SoundManager>();
        services->AddComponent<GameSoundsStandIn>();
        services->AddComponent<StartUpStandIn>();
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
    // Figures are grouped and names compared the way this computer's locale does it, chosen once.
    zorbalo::platform::Culture::SetCurrent(zorbalo::platform::Culture::FromSystemLocale());
    zorbalo::TextCulture::SetCurrent(zorbalo::TextCulture::SystemLocaleId());
    RegisterScenes();
    return zorbalo::platform::GameHost::Run(*options, FIRST_SCENE);
}
