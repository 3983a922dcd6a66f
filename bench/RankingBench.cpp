// Speed of the world ranking: the fill of a list of 200 coaches (headless, nothing rasterised) and the writing
// and reading of its local copy of 200 records (the write with and without its flushes to disk).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ScreenWorld.h"
#include "platform/storage/DataFolder.h"
#include "screens/frontend/RankingView.h"
#include "world/RankingCopy.h"

using namespace zorbalo;
using zorbalo::bench::ScreenWorld;

namespace {

std::vector<Get_Ranking> Ranking(int n) {
    std::vector<Get_Ranking> records;
    for (int i = 0; i < n; ++i)
        records.push_back({i + 1, std::to_string(1000 + i), "6F9619FF-8B86-D011-B42D-" + std::to_string(100000 + i),
                           "Coach number " + std::to_string(i), i % 7 == 0 ? "null" : "Club " + std::to_string(i),
                           (n - i) * 13, i % 5 == 0 ? 1 : 0});
    return records;
}

// A data folder of its own for the copy, removed at the end.
struct CopyFolder {
    CopyFolder() {
        path = std::filesystem::temp_directory_path() / ("zorbalo-ranking-bench-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
        platform::DataFolder::Init(path);
    }
    ~CopyFolder() { std::filesystem::remove_all(path); }
    std::filesystem::path path;
};

} // namespace

static void BM_FillTheRankingOf200Coaches(benchmark::State& state) {
    CopyFolder folder;
    ScreenWorld world(1);
    ZorbaloOptions::playWorldRanking = true;
    ZorbaloOptions::lastGameCoachGuids = "6F9619FF-8B86-D011-B42D-100150";
    // Without a server the screen shows the copy.
    RankingCopy::Write(Ranking(200));
    ScreenController::instance->ShowRankingView(true, true, nullptr);
    // The loading overlay lies above it.
    platform::GameObject* screen = ScreenController::instance->gameObject()->FindPath("RankingView");
    auto* view = screen ? screen->GetComponent<RankingView>() : nullptr;
    for (int frames = 0; view && view->Rows().size() < 200 && frames < 100; ++frames)
        platform::Engine::RunFrame();
    if (!view || view->Rows().size() != 200) {
        state.SkipWithError("the ranking was never filled");
        return;
    }
    for (auto _ : state) {
        view->FillRankingList(true);
        state.PauseTiming();
        // A frame frees the rows the fill replaced.
        platform::Engine::RunFrame();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillTheRankingOf200Coaches)->Unit(benchmark::kMillisecond);

// The write without its flush to disk: the message encoded and written to the temporary file's place.
static void BM_EncodeTheRankingCopyOf200Records(benchmark::State& state) {
    const std::vector<Get_Ranking> records = Ranking(200);
    for (auto _ : state) {
        std::string bytes = RankingCopy::Encode(records);
        if (bytes.empty()) state.SkipWithError("not encoded");
        benchmark::DoNotOptimize(bytes);
    }
}
BENCHMARK(BM_EncodeTheRankingCopyOf200Records)->Unit(benchmark::kMicrosecond);

// The write as the target measures it, without the flushes to disk: encoded and written to the copy's path.
static void BM_WriteTheRankingCopyOf200RecordsWithoutFlush(benchmark::State& state) {
    CopyFolder folder;
    const std::vector<Get_Ranking> records = Ranking(200);
    const std::string path = RankingCopy::Path();
    for (auto _ : state) {
        const std::string bytes = RankingCopy::Encode(records);
        std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(),
                                                                      static_cast<std::streamsize>(bytes.size()));
    }
    if (RankingCopy::Read() != records) state.SkipWithError("not written");
}
BENCHMARK(BM_WriteTheRankingCopyOf200RecordsWithoutFlush)->Unit(benchmark::kMicrosecond);

// The whole atomic write, its two flushes to disk included.
static void BM_WriteTheRankingCopyOf200Records(benchmark::State& state) {
    CopyFolder folder;
    const std::vector<Get_Ranking> records = Ranking(200);
    for (auto _ : state)
        if (!RankingCopy::Write(records)) state.SkipWithError("not written");
}
BENCHMARK(BM_WriteTheRankingCopyOf200Records)->Unit(benchmark::kMicrosecond);

static void BM_ReadTheRankingCopyOf200Records(benchmark::State& state) {
    CopyFolder folder;
    RankingCopy::Write(Ranking(200));
    for (auto _ : state) {
        auto records = RankingCopy::Read();
        if (!records || records->size() != 200) state.SkipWithError("not read");
        benchmark::DoNotOptimize(records);
    }
}
BENCHMARK(BM_ReadTheRankingCopyOf200Records)->Unit(benchmark::kMicrosecond);
