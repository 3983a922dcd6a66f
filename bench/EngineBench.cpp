// The engine's frame cost with many objects: one frame over 10,000 objects with an empty Update each, and one
// frame resuming 10,000 tasks that each wait one frame.
#include <benchmark/benchmark.h>

#include "platform/engine/Engine.h"

namespace zorbalo::platform {
namespace {

constexpr int OBJECTS = 10'000;

struct EmptyUpdate : Component {
    void Update() override {}
};

Task EveryFrame() {
    for (;;)
        co_await NextFrame{};
}

void BM_FrameWithTenThousandUpdates(benchmark::State& state) {
    Engine::Init(EngineConfig{.headless = true});
    for (int i = 0; i < OBJECTS; ++i)
        GameObject::Create("Object")->AddComponent<EmptyUpdate>();
    Engine::RunFrame(); // the Start hooks and the first build of the update list
    for (auto _ : state)
        Engine::RunFrame();
    state.SetItemsProcessed(state.iterations() * OBJECTS);
    Engine::Shutdown();
}
BENCHMARK(BM_FrameWithTenThousandUpdates)->Unit(benchmark::kMicrosecond);

void BM_FrameResumingTenThousandTasks(benchmark::State& state) {
    Engine::Init(EngineConfig{.headless = true});
    for (int i = 0; i < OBJECTS; ++i)
        StartTask(GameObject::Create("Owner"), EveryFrame());
    Engine::RunFrame();
    for (auto _ : state)
        Engine::RunFrame();
    state.SetItemsProcessed(state.iterations() * OBJECTS);
    Engine::Shutdown();
}
BENCHMARK(BM_FrameResumingTenThousandTasks)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace zorbalo::platform
