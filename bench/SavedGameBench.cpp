// Speed of the saved-game format: a list of 20,000 players (each with his match, season and history
// records, about 80,000 objects) written to memory and read back, and the one-text message that the saved-game
// list reads from every file.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "world/SavedClasses.h"

using namespace zorbalo;
using platform::NrbfReader;
using platform::NrbfWriter;

namespace {

std::shared_ptr<ListOfPlayers> ManyPlayers(int count) {
    auto players = std::make_shared<ListOfPlayers>();
    for (int i = 0; i < count; ++i) {
        auto p = std::make_shared<Player>(fmt::format("Jogador {}", i), i % 11 == 0,
                                          static_cast<PlayerPosition>(i % 4), "POR", 30 + i % 60, i + 1);
        p->playerSeason.goalsScored = {i % 5, i % 3, 0, i % 7};
        p->history.matchesPlayed = i % 40;
        p->playerMatch.goalsScored = i % 2;
        players->Add(p);
    }
    return players;
}

std::vector<uint8_t> Write(const auto& value) {
    std::vector<uint8_t> bytes;
    NrbfWriter writer(SavedClasses());
    if (!writer.Write(bytes, value)) std::abort();
    return bytes;
}

} // namespace

static void BM_WriteListOf20000Players(benchmark::State& state) {
    const auto players = ManyPlayers(20000);
    std::vector<uint8_t> bytes;
    NrbfWriter writer(SavedClasses());
    for (auto _ : state) {
        bytes.clear();
        if (!writer.Write(bytes, players)) state.SkipWithError("the writer refused the list");
        benchmark::DoNotOptimize(bytes.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_WriteListOf20000Players)->Unit(benchmark::kMillisecond);

static void BM_ReadListOf20000Players(benchmark::State& state) {
    const std::vector<uint8_t> bytes = Write(ManyPlayers(20000));
    NrbfReader reader(SavedClasses());
    for (auto _ : state) {
        std::shared_ptr<ListOfPlayers> players;
        size_t offset = 0;
        if (!reader.Read(bytes, offset, players)) state.SkipWithError("the reader refused the list");
        benchmark::DoNotOptimize(players.get());
        // Releasing the players read is part of a load too (the previous world goes the same way).
    }
}
BENCHMARK(BM_ReadListOf20000Players)->Unit(benchmark::kMillisecond);

static void BM_ReadOneTextMessage(benchmark::State& state) {
    const std::vector<uint8_t> bytes = Write(std::string("20191017"));
    NrbfReader reader(SavedClasses());
    std::string text;
    for (auto _ : state) {
        size_t offset = 0;
        if (!reader.Read(bytes, offset, text)) state.SkipWithError("the reader refused the text");
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadOneTextMessage)->Unit(benchmark::kNanosecond);
