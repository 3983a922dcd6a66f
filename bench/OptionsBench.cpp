// Speed of the translation service and the options walk: the table is parsed at start-up and on every change
// of language, every visible text goes through Get_Translation, and the whole options table is read at start
// and written on every save.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "foundation/LanguageController.h"
#include "foundation/SoundManager.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/audio/AudioSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Resources.h"

using namespace zorbalo;

namespace {

// The shipped table, read from the source tree beside this file (the benchmark has no resources folder).
std::string ShippedTable() {
    platform::Log::SetStderrLevel(platform::LogLevel::Error);
    const std::filesystem::path sourceResources = std::filesystem::path(__FILE__).parent_path().parent_path() /
                                                  "resources";
    if (std::filesystem::exists(sourceResources)) platform::Resources::SetRoot(sourceResources);
    return platform::Resources::LoadText(LanguageController::TRANSLATION_RESOURCE).value_or("");
}

} // namespace

static void BM_FillTranslationOfTheShippedTable(benchmark::State& state) {
    LanguageController controller;
    controller.translationText = ShippedTable();
    LanguageController::activeLanguage = "PT-BR";
    for (auto _ : state) {
        controller.Fill_Translation();
        benchmark::DoNotOptimize(controller.TranslationCount());
    }
    if (controller.TranslationCount() == 0) state.SkipWithError("the shipped table did not load");
    state.counters["texts"] = static_cast<double>(controller.TranslationCount());
    state.counters["bytes"] = static_cast<double>(controller.translationText->size());
}
BENCHMARK(BM_FillTranslationOfTheShippedTable)->Unit(benchmark::kMicrosecond);

static void BM_GetTranslationWithTwoArguments(benchmark::State& state) {
    LanguageController controller;
    controller.translationText = ShippedTable();
    LanguageController::activeLanguage = "EN";
    controller.Fill_Translation();
    const std::string coach = "Marcelo Antunes";
    const std::string club = "Vila Nova FC";
    if (controller.Get_Translation("COACHEVENT_FIREDTEXT", coach, club) == "COACHEVENT_FIREDTEXT")
        state.SkipWithError("the key is not in the table");
    for (auto _ : state) benchmark::DoNotOptimize(controller.Get_Translation("COACHEVENT_FIREDTEXT", coach, club));
}
BENCHMARK(BM_GetTranslationWithTwoArguments);

namespace {

// The engine and the sound service, so that the walk covers the sound options too.
class WalkSetUp {
public:
    WalkSetUp() {
        platform::Log::SetStderrLevel(platform::LogLevel::Error);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        platform::Engine::Init({.headless = true});
        platform::GameObject::Create("Sound")->AddComponent<SoundManager>();
        platform::Prefs::Close();
        ZorbaloOptions::ResetToStartValues();
        LanguageController::activeLanguage = "EN";
    }
    ~WalkSetUp() {
        platform::Engine::Shutdown();
        platform::AudioSystem::Close();
        platform::Prefs::Close();
    }
};

} // namespace

static void BM_OptionsReadAllThenWriteAll(benchmark::State& state) {
    WalkSetUp setUp;
    ZorbaloOptions::SaveOptions();
    for (auto _ : state) {
        ZorbaloOptions::ReadOptions();
        ZorbaloOptions::SaveOptions();
    }
}
BENCHMARK(BM_OptionsReadAllThenWriteAll)->Unit(benchmark::kMicrosecond);

static void BM_OptionsReadAll(benchmark::State& state) {
    WalkSetUp setUp;
    ZorbaloOptions::SaveOptions();
    for (auto _ : state) ZorbaloOptions::ReadOptions();
}
BENCHMARK(BM_OptionsReadAll)->Unit(benchmark::kMicrosecond);

// The file the store writes after a save, measured apart from the walk.
static void BM_OptionsSaveAndFlushToFile(benchmark::State& state) {
    WalkSetUp setUp;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zorbalo-options-bench";
    std::filesystem::create_directories(folder);
    platform::Prefs::Open(folder / "prefs.json");
    int coins = 0;
    for (auto _ : state) {
        ZorbaloOptions::totalCoins = ++coins; // something to write
        ZorbaloOptions::SaveOptions();
        platform::Prefs::FlushIfDirty();
    }
    platform::Prefs::Close();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_OptionsSaveAndFlushToFile)->Unit(benchmark::kMicrosecond);
