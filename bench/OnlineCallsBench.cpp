// Speed of what the command calls build and read: the setcoachpoints address (standard parameters, four
// escaped fields and the id), an id reply, and a 200-record reply (about 40 KB) into records.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "foundation/LanguageController.h"
#include "foundation/ZorbaloOptions.h"
#include "online/OnlineUtil.h"
#include "online/ZorbaloUrlManager.h"
#include "platform/net/OnlineSettings.h"
#include "platform/net/UrlEscape.h"

using namespace zorbalo;

namespace {

// The settings, the language and the version are process-wide, so they are set before an address
// is built. The caller gives the settings back with ResetForTests.
void UseSettings(const std::string& localhost) {
    platform::net::OnlineSettingsValues values;
    values.localhostHost = localhost;
    values.productionHost = "https://api.example.com";
    platform::net::OnlineSettings::SetForTests(values);
    LanguageController::activeLanguage = "PT-BR";
    ZorbaloUrlManager::SetGameVersion("1.0.021");
}

void BM_SetCoachPointsAddress(benchmark::State& state) {
    UseSettings("http://127.0.0.1:8080");
    ZorbaloOptions::zorbaloServer = ZorbaloOptions::ZorbaloServer::Production;
    const SetCoachPoints_Form form{"0f8fad5b-d9cb-469f-a165-70867728950e", "José da Silva", 123456, "Clube Azul, SAD"};
    // Escaped once, ahead of the loop, so a pass pays only for appending the id.
    const std::string id = platform::net::EscapeFormValue("8c4e2f0a-93d1-4b6e-b2a7-5d0c9e1f3a6b");
    for (auto _ : state) {
        // The address is built from nothing in each pass, because the appends below change the
        // string.
        std::string url = OnlineUtil::GetForm(
            ZorbaloUrlManager::GetCommandUrl("setcoachpoints", "asp") + "&nocrypt=1&nocs=1", form);
        url += "&gri=";
        url += id;
        benchmark::DoNotOptimize(url);
    }
    // Without this the test hosts would stay in force for benchmarks run later in the same
    // process.
    platform::net::OnlineSettings::ResetForTests();
}
BENCHMARK(BM_SetCoachPointsAddress);

void BM_ReadGUID(benchmark::State& state) {
    // The id has a space on both sides and a line end after it, so the padding is part of what is
    // read.
    const std::string reply = "OK\nid; 8c4e2f0a-93d1-4b6e-b2a7-5d0c9e1f3a6b \n";
    for (auto _ : state) benchmark::DoNotOptimize(OnlineUtil::ReadGUID(reply));
}
BENCHMARK(BM_ReadGUID);

void BM_ReadRecords200(benchmark::State& state) {
    std::string body = R"({"data":[)";
    for (int i = 1; i <= 200; ++i) {
        // A comma goes before every record but the first, which keeps the array valid JSON.
        if (i > 1) body += ',';
        // 1000 + i runs from 1001 to 1200, always four digits, so it completes the last group of
        // the guid to twelve. Points fall by 7 per rank, from 199993 to 198600, and odd ranks are
        // followees.
        body += R"({"rankingPosition":)" + std::to_string(i) + R"(,"coachId":")" + std::to_string(1000 + i) +
                R"(","coachGuid":"8c4e2f0a-93d1-4b6e-b2a7-5d0c9e1f)" + std::to_string(1000 + i) +
                R"(","coachName":"Coach Number )" + std::to_string(i) +
                R"( da Silva","teamName":"Futebol Clube da Cidade )" + std::to_string(i) +
                R"(","points":)" + std::to_string(200000 - i * 7) + R"(,"isFollowee":)" + std::to_string(i % 2) + "}";
    }
    body += "]}";
    for (auto _ : state) {
        // Fresh in each pass, so no records carry over; making and freeing them is part of the
        // measured time.
        OnlineUtil::Records records;
        std::string why;
        benchmark::DoNotOptimize(OnlineUtil::ReadRecords(body, records, why));
        benchmark::DoNotOptimize(records);
    }
    state.counters["bytes"] = static_cast<double>(body.size());
}
BENCHMARK(BM_ReadRecords200)->Unit(benchmark::kMicrosecond);

} // namespace
