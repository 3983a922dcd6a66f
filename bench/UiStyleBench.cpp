// Speed of reading the style configuration, which every screen's style reset repeats: the whole shipped file
// from the resource folder into the dictionary and the data manager's colour and font fields (the fonts it
// names already cached, as they are after the first read), and the reading of the text alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "world/DataManager.h"
#include "world/StyleConfig.h"

using namespace zorbalo;

namespace {

// The shipped file, from the source tree beside this folder (the benchmark has no resources folder of its own).
void UseSourceResources() {
    platform::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "resources");
    platform::Log::SetStderrLevel(platform::LogLevel::Error);
}

} // namespace

static void BM_ParseConfigFileWithFontsCached(benchmark::State& state) {
    UseSourceResources();
    platform::Engine::Init({.headless = true});
    // Made, it reads the configuration once: from then on its fonts are in the cache.
    auto* manager = platform::GameObject::Create("DataManager")->AddComponent<DataManager>();
    for (auto _ : state) {
        manager->ParseConfigFile();
        benchmark::DoNotOptimize(DataManager::configDictionary.size());
    }
    state.counters["entries"] = static_cast<double>(DataManager::configDictionary.size());
    platform::Engine::Shutdown();
    DataManager::configDictionary.clear();
}
BENCHMARK(BM_ParseConfigFileWithFontsCached)->Unit(benchmark::kMicrosecond);

static void BM_ReadStyleTextIntoTheDictionary(benchmark::State& state) {
    UseSourceResources();
    const std::string text = platform::Resources::LoadText(DataManager::STYLE_CONFIG_RESOURCE).value_or("");
    ConfigDictionary dictionary;
    for (auto _ : state) {
        StyleConfig::Read(text, dictionary);
        benchmark::DoNotOptimize(dictionary.size());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadStyleTextIntoTheDictionary)->Unit(benchmark::kMicrosecond);
