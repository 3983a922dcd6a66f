// Speed of a whole command call on the loopback command server: the id request and the command over kept-alive
// connections, until the outcome is back on the main thread (wall time).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "foundation/LanguageController.h"
#include "foundation/ZorbaloOptions.h"
#include "online/OnlineUtil.h"
#include "online/ZorbaloUrlManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/net/HttpClient.h"
#include "platform/net/OnlineSettings.h"
#include "platform/resources/Resources.h"
#include "support/LoopbackCommandServer.h"

using namespace zorbalo;

namespace {

void BM_CallOnLoopback(benchmark::State& state) {
    platform::Engine::Init({.headless = true});
    // The shipped online settings are read once the server's own are given back.
    platform::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "resources");
    ZorbaloUrlManager::SetGameVersion("1.0.021");
    {
        testing::LoopbackCommandServer server;
        if (!server.Install()) {
            state.SkipWithError("the loopback server did not start");
            return;
        }
        server.AddCoach({.coachGuid = "g1", .coachName = "Ana", .teamName = "FC", .points = 10});
        platform::GameObject* owner = platform::GameObject::Create("Caller");
        const std::string url = ZorbaloUrlManager::GetCommandUrl("updatefollowees", "asp") + "&nocrypt=1&nocs=1&json=1";
        for (auto _ : state) {
            bool done = false;
            OnlineUtil::Call(owner, url, Send_Follow_Form{"g1", "g2", ""}, OnlineUtil::Callback([&done] { done = true; }),
                             [&done] { done = true; });
            while (!done) platform::Engine::RunFrame();
        }
        platform::net::HttpClient::Shutdown();
    }
    platform::Engine::Shutdown();
    platform::net::OnlineSettings::ResetForTests();
}
BENCHMARK(BM_CallOnLoopback)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
