// Speed of the foundation helpers the hot paths lean on: the name checksum (every player's traits)
// and the shared generator's picks.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "foundation/Util.h"
#include "foundation/ZorList.h"

using namespace zorbalo;

static void BM_GetCheckSumOfA20CharacterName(benchmark::State& state) {
    const std::string name = "Marcelo Antunes Dias"; // 20 characters
    for (auto _ : state) benchmark::DoNotOptimize(Util::GetCheckSum(name, 100));
}
BENCHMARK(BM_GetCheckSumOfA20CharacterName);

static void BM_GetCheckSumOfA20CharacterAccentedName(benchmark::State& state) {
    const std::string name = "J\u00falio C\u00e9sar Ara\u00fajo \u00d8"; // 20 characters, 4 of two bytes
    for (auto _ : state) benchmark::DoNotOptimize(Util::GetCheckSum(name, 100));
}
BENCHMARK(BM_GetCheckSumOfA20CharacterAccentedName);

namespace {
class Weighted : public ZorObject {
public:
    explicit Weighted(int w) : ZorObject(false), w_(w) {}
    int GetSelectionWeight(int) const override { return w_; }

private:
    int w_;
};
} // namespace

// A weighted pick over a squad-sized list (two passes over the weights, one draw).
static void BM_WeightedPickOf25(benchmark::State& state) {
    ZorList list;
    for (int i = 0; i < 25; ++i) list.Add(std::make_shared<Weighted>(i % 7));
    Util::SeedRandom(1);
    for (auto _ : state) benchmark::DoNotOptimize(list.GetRandomItem(1));
}
BENCHMARK(BM_WeightedPickOf25);
