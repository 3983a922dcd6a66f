#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

#include <httplib.h>

#include "support/LoopbackHttpServer.h"

namespace zorbalo::testing {
namespace {

using namespace std::chrono_literals;

httplib::Client ClientOf(const LoopbackHttpServer& server) {
    httplib::Client client("127.0.0.1", server.Port());
    client.set_read_timeout(20, 0);
    client.set_url_encode(false); // send each target exactly as written
    return client;
}

LoopbackReply Text(std::string body) {
    LoopbackReply reply;
    reply.body = std::move(body);
    return reply;
}

// Waits until the server has received `count` requests (they are recorded before any delay).
void AwaitRequests(const LoopbackHttpServer& server, std::size_t count) {
    for (int i = 0; i < 2000 && server.Requests().size() < count; ++i) std::this_thread::sleep_for(1ms);
    ASSERT_EQ(server.Requests().size(), count);
}

TEST(LoopbackHttpServer, RecordsTheTargetAsSentAndTheParametersDecoded) {
    LoopbackHttpServer server;
    server.Route("/commands/gri.asp", [](const LoopbackRequest& request) {
        LoopbackReply reply = Text("ok " + request.Param("name"));
        reply.headers.emplace_back("X-Extra", "1");
        return reply;
    });
    ASSERT_TRUE(server.Start());
    EXPECT_EQ(server.Origin(), "http://127.0.0.1:" + std::to_string(server.Port()));
    auto client = ClientOf(server);

    const std::string target = "/commands/gri.asp?filler=0&name=Jo%C3%A3o+Silva%20%26%23&os=Linux%206.1%2F1&empty=";
    auto res = client.Get(target);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(res->body, "ok João Silva &#");
    EXPECT_EQ(res->get_header_value("X-Extra"), "1");

    auto missing = client.Get("/commands/other.asp");
    ASSERT_TRUE(missing);
    EXPECT_EQ(missing->status, 404);

    const auto requests = server.RequestsTo("/commands/gri.asp");
    ASSERT_EQ(requests.size(), 1u);
    const LoopbackRequest& got = requests[0];
    EXPECT_EQ(got.method, "GET");
    EXPECT_EQ(got.rawTarget, target);
    EXPECT_EQ(got.Param("os"), "Linux 6.1/1");
    EXPECT_TRUE(got.HasParam("empty"));
    EXPECT_EQ(got.Param("empty"), "");
    EXPECT_FALSE(got.HasParam("absent"));
    EXPECT_EQ(got.Header("host"), "127.0.0.1:" + std::to_string(server.Port()));
    EXPECT_EQ(server.Requests().size(), 2u);
    server.ClearRequests();
    EXPECT_TRUE(server.Requests().empty());
}

TEST(LoopbackHttpServer, RecordsMultipartPartsInOrderAndUrlencodedBodies) {
    LoopbackHttpServer server;
    server.Route("/up.php", [](const LoopbackRequest&) { return Text("stored"); });
    ASSERT_TRUE(server.Start());
    auto client = ClientOf(server);

    const httplib::MultipartFormDataItems items = {
        {"action", "file upload", "", ""},
        {"file", "file", "", ""},
        {"file", "id;newname\n1;Ana\n", "ABC.csv", "text/xml"},
    };
    auto res = client.Post("/up.php", items);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->body, "stored");
    auto form = client.Post("/up.php", "a=1+2&b=%26", "application/x-www-form-urlencoded");
    ASSERT_TRUE(form);

    const auto requests = server.RequestsTo("/up.php");
    ASSERT_EQ(requests.size(), 2u);
    const auto& parts = requests[0].parts;
    ASSERT_EQ(parts.size(), 3u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(parts[0].name, "action");
    EXPECT_EQ(parts[0].content, "file upload");
    EXPECT_EQ(parts[1].name, "file");
    EXPECT_EQ(parts[1].fileName, "");
    EXPECT_EQ(parts[1].content, "file");
    EXPECT_EQ(parts[2].name, "file");
    EXPECT_EQ(parts[2].fileName, "ABC.csv");
    EXPECT_EQ(parts[2].contentType, "text/xml");
    EXPECT_EQ(parts[2].content, "id;newname\n1;Ana\n");
    EXPECT_EQ(requests[1].body, "a=1+2&b=%26");
    EXPECT_EQ(requests[1].Param("a"), "1 2");
    EXPECT_EQ(requests[1].Param("b"), "&");
}

TEST(LoopbackHttpServer, FaultsAnswerAStatusADroppedConnectionOrAnOversizedBody) {
    LoopbackHttpServer server;
    server.Route("/page", [](const LoopbackRequest&) { return Text("normal"); });
    ASSERT_TRUE(server.Start());
    auto client = ClientOf(server);
    client.set_keep_alive(true);

    server.SetFault("/page", {.status = 503});
    auto status = client.Get("/page");
    ASSERT_TRUE(status);
    EXPECT_EQ(status->status, 503);
    EXPECT_EQ(status->body, "normal");

    // Nothing at all comes back, not even a status line, and the request was still recorded.
    server.SetFault("/page", {.dropConnection = true});
    server.ClearRequests();
    auto dropped = client.Get("/page");
    EXPECT_FALSE(dropped);
    EXPECT_EQ(server.Requests().size(), 1u);

    const std::size_t big = 3 * 1024 * 1024 + 17;
    server.SetFault("/page", {.oversizedBodyBytes = big});
    auto oversized = client.Get("/page");
    ASSERT_TRUE(oversized);
    EXPECT_EQ(oversized->body.size(), big);
    EXPECT_EQ(oversized->body.find_first_not_of('x'), std::string::npos);
    EXPECT_FALSE(oversized->has_header("Content-Length"));
    EXPECT_EQ(oversized->get_header_value("Transfer-Encoding"), "chunked");

    // A default fault clears the switch.
    server.SetFault("/page", {});
    auto normal = client.Get("/page");
    ASSERT_TRUE(normal);
    EXPECT_EQ(normal->status, 200);
    EXPECT_EQ(normal->body, "normal");
}

TEST(LoopbackHttpServer, StopCutsADelayShortAndEndsIdleConnections) {
    LoopbackHttpServer server;
    server.Route("/slow", [](const LoopbackRequest&) { return Text("late"); });
    server.Route("/fast", [](const LoopbackRequest&) { return Text("soon"); });
    server.SetFault("/slow", {.delay = 30s});
    ASSERT_TRUE(server.Start());

    auto idle = ClientOf(server);
    idle.set_keep_alive(true);
    ASSERT_TRUE(idle.Get("/fast"));

    auto slow = std::async(std::launch::async, [&server] {
        auto client = ClientOf(server);
        return static_cast<bool>(client.Get("/slow"));
    });
    AwaitRequests(server, 2);

    const auto before = std::chrono::steady_clock::now();
    server.Stop();
    const auto took = std::chrono::steady_clock::now() - before;
    // Neither the 30 s delay nor the idle connection's 1 s keep-alive is waited out.
    EXPECT_LT(took, 900ms);
    EXPECT_FALSE(slow.get()); // the delayed request is dropped, not answered
}

} // namespace
} // namespace zorbalo::testing
