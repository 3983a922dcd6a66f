// Speed of one GET on this machine through the HTTP client, from the call until its result is queued and
// drained, over a kept-alive connection: the round trip an awaiting task pays on top of the server's work.
#include <benchmark/benchmark.h>

#include "platform/net/HttpClient.h"
#include "support/LoopbackHttpServer.h"

using namespace zorbalo;
using platform::net::HttpClient;

namespace {

void BM_HttpClientLoopbackGet(benchmark::State& state) {
    testing::LoopbackHttpServer server;
    if (!server.Start()) {
        state.SkipWithError("the loopback server could not bind");
        return;
    }
    server.Route("/commands/gri.asp", [](const testing::LoopbackRequest&) {
        return testing::LoopbackReply{200, "text/plain", "ok\nid;0123456789abcdef", {}};
    });
    const std::string url = server.Origin() + "/commands/gri.asp?filler=0&lang=EN";
    const platform::net::HttpLimits limits{5, 15, 1 << 20};
    // One request first, so the connection is open and kept alive.
    for (auto warm = HttpClient::Get(url, limits); !warm->IsDone();) HttpClient::DrainFinished();
    bool failed = false;
    for (auto _ : state) {
        const auto request = HttpClient::Get(url, limits);
        while (!request->IsDone()) HttpClient::DrainFinished();
        failed = failed || request->Result().networkError || request->Result().status != 200;
    }
    HttpClient::Shutdown();
    if (failed) state.SkipWithError("a request failed");
}
BENCHMARK(BM_HttpClientLoopbackGet)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
