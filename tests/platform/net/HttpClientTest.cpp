// The HTTP client against a real server on this machine: what a GET and a multipart POST carry and bring back,
// how every failure ends (status, body cap, dropped connection, time-out, refused redirect, refused address),
// that results arrive only at the drain and that a task awaiting one resumes in that frame, and that a request
// destroyed before its reply frees its transfer and gets nothing.
#include "platform/net/HttpClient.h"

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/LoopbackHttpServer.h"

namespace zorbalo::platform::net {
namespace {

using namespace std::chrono_literals;
using zorbalo::testing::LoopbackFault;
using zorbalo::testing::LoopbackHttpServer;
using zorbalo::testing::LoopbackReply;
using zorbalo::testing::LoopbackRequest;
using Clock = std::chrono::steady_clock;

// Short bounds, so that the failures come fast.
constexpr HttpLimits kShort{1.0, 2.0, 64 * 1024};

// Drains until the request is done or the wall-clock bound passed.
bool DrainUntilDone(const HttpRequest& request, std::chrono::milliseconds bound = 5s) {
    const auto end = Clock::now() + bound;
    while (!request.IsDone() && Clock::now() < end) {
        HttpClient::DrainFinished();
        if (!request.IsDone()) std::this_thread::sleep_for(1ms);
    }
    return request.IsDone();
}

template <class Condition> bool WaitFor(Condition condition, std::chrono::milliseconds bound = 5s) {
    const auto end = Clock::now() + bound;
    while (!condition() && Clock::now() < end) std::this_thread::sleep_for(1ms);
    return condition();
}

class HttpClientTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Start());
        server.Route("/hello", [](const LoopbackRequest& r) {
            return LoopbackReply{200, "text/plain", "hello " + r.Param("who")};
        });
    }
    void TearDown() override {
        HttpClient::Shutdown();
        EXPECT_EQ(HttpClient::TransfersInFlight(), 0u);
    }
    std::string Url(const std::string& target) const { return server.Origin() + target; }

    LoopbackHttpServer server;
};

TEST_F(HttpClientTest, AGetBringsTheStatusAndBodyAtTheNextDrainOnly) {
    const auto request = HttpClient::Get(Url("/hello?who=coach"), kShort);
    ASSERT_TRUE(WaitFor([&] { return server.RequestsTo("/hello").size() == 1; }));
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(request->IsDone()) << "a result changes only at the drain";
    ASSERT_TRUE(DrainUntilDone(*request));
    const HttpResult& r = request->Result();
    EXPECT_FALSE(r.networkError);
    EXPECT_FALSE(r.httpError);
    EXPECT_EQ(r.error, "");
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hello coach");
    EXPECT_EQ(server.RequestsTo("/hello")[0].method, "GET");
}

TEST_F(HttpClientTest, AMultipartPostSendsTheFieldsThenTheFileInOrder) {
    server.Route("/upload", [](const LoopbackRequest&) { return LoopbackReply{200, "text/plain", "ok"}; });
    MultipartForm form;
    form.fields = {{"code", "AB12"}, {"title", "Équipe & co"}, {"empty", ""}};
    const std::string bytes("line1\r\n\0\xFF--end", 14);
    form.file = MultipartForm::FilePart{"file", "names.txt", "text/plain", bytes};
    const auto request = HttpClient::PostForm(Url("/upload"), form, kShort);
    ASSERT_TRUE(DrainUntilDone(*request));
    EXPECT_EQ(request->Result().body, "ok");
    const auto got = server.RequestsTo("/upload");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    ASSERT_EQ(got[0].parts.size(), 4u);
    EXPECT_EQ(got[0].parts[0].name, "code");
    EXPECT_EQ(got[0].parts[0].content, "AB12");
    EXPECT_EQ(got[0].parts[1].name, "title");
    EXPECT_EQ(got[0].parts[1].content, "Équipe & co");
    EXPECT_EQ(got[0].parts[2].name, "empty");
    EXPECT_EQ(got[0].parts[2].content, "");
    EXPECT_EQ(got[0].parts[3].name, "file");
    EXPECT_EQ(got[0].parts[3].fileName, "names.txt");
    EXPECT_EQ(got[0].parts[3].contentType, "text/plain");
    EXPECT_EQ(got[0].parts[3].content, bytes);
}

TEST_F(HttpClientTest, AStatusFrom400IsAnHttpErrorWithItsBody) {
    for (const int status : {399, 400, 403, 404, 500, 503}) {
        server.SetFault("/hello", LoopbackFault{.status = status});
        const auto request = HttpClient::Get(Url("/hello?who=x"), kShort);
        ASSERT_TRUE(DrainUntilDone(*request)) << status;
        const HttpResult& r = request->Result();
        EXPECT_EQ(r.status, status);
        EXPECT_FALSE(r.networkError) << status;
        EXPECT_EQ(r.httpError, status >= 400) << status;
        EXPECT_EQ(r.error.empty(), status < 400) << status;
        EXPECT_EQ(r.body, "hello x") << status;
    }
}

TEST_F(HttpClientTest, ABodyOverTheCapAbortsTheTransfer) {
    server.Route("/exact", [](const LoopbackRequest&) { return LoopbackReply{200, "text/plain", std::string(1000, 'x')}; });
    HttpLimits limits = kShort;
    limits.maxBodyBytes = 1000;
    const auto exact = HttpClient::Get(Url("/exact"), limits);
    ASSERT_TRUE(DrainUntilDone(*exact));
    EXPECT_FALSE(exact->Result().networkError) << "a body of exactly the cap is kept";
    EXPECT_EQ(exact->Result().body.size(), 1000u);

    limits.maxBodyBytes = 999;
    const auto over = HttpClient::Get(Url("/exact"), limits);
    ASSERT_TRUE(DrainUntilDone(*over));
    EXPECT_TRUE(over->Result().networkError);
    EXPECT_NE(over->Result().error.find("999"), std::string::npos) << over->Result().error;
    EXPECT_EQ(over->Result().body, "");

    // A body far over the cap stops long before it is all read.
    server.SetFault("/hello", LoopbackFault{.oversizedBodyBytes = 64 << 20});
    const auto start = Clock::now();
    const auto huge = HttpClient::Get(Url("/hello"), kShort);
    ASSERT_TRUE(DrainUntilDone(*huge));
    EXPECT_TRUE(huge->Result().networkError);
    EXPECT_LT(Clock::now() - start, 1500ms);
}

TEST_F(HttpClientTest, ADroppedConnectionIsANetworkError) {
    server.SetFault("/hello", LoopbackFault{.dropConnection = true});
    const auto request = HttpClient::Get(Url("/hello"), kShort);
    ASSERT_TRUE(DrainUntilDone(*request));
    EXPECT_TRUE(request->Result().networkError);
    EXPECT_FALSE(request->Result().httpError);
    EXPECT_EQ(request->Result().status, 0);
    EXPECT_NE(request->Result().error, "");
}

TEST_F(HttpClientTest, ANothingListeningPortIsANetworkError) {
    const std::string url = Url("/hello");
    server.Stop();
    const auto request = HttpClient::Get(url, kShort);
    ASSERT_TRUE(DrainUntilDone(*request));
    EXPECT_TRUE(request->Result().networkError);
}

// A task as the game writes one: it awaits the request and notes the frame in which it resumed.
Task AwaitReply(std::unique_ptr<HttpRequest> request, int64_t* resumedAt, HttpResult* result) {
    co_await request->Finished();
    *resumedAt = Time::frameCount;
    *result = request->Result();
}

TEST_F(HttpClientTest, ASlowServerFailsWithinTheTotalTimeOutWhileFramesRun) {
    Engine::Init(EngineConfig{.headless = true});
    server.SetFault("/hello", LoopbackFault{.delay = 10s});
    GameObject* owner = GameObject::Create("Owner");
    int64_t resumedAt = -1;
    HttpResult result;
    const HttpLimits limits{1.0, 0.3, 1024};
    const auto start = Clock::now();
    StartTask(owner, AwaitReply(HttpClient::Get(Url("/hello"), limits), &resumedAt, &result));
    int frames = 0;
    while (resumedAt < 0 && Clock::now() - start < 3s) {
        Engine::RunFrame();
        ++frames;
        std::this_thread::sleep_for(1ms);
    }
    const auto took = Clock::now() - start;
    Engine::Shutdown();
    ASSERT_GE(resumedAt, 0) << "the task never resumed";
    EXPECT_TRUE(result.networkError);
    EXPECT_GE(took, 250ms);
    EXPECT_LT(took, 1500ms);
    EXPECT_GT(frames, 10) << "frames kept running while the request waited";
}

TEST_F(HttpClientTest, AnAwaitingTaskResumesInTheFrameThatDrainsItsReply) {
    Engine::Init(EngineConfig{.headless = true});
    GameObject* owner = GameObject::Create("Owner");
    int64_t resumedAt = -1;
    HttpResult result;
    StartTask(owner, AwaitReply(HttpClient::Get(Url("/hello?who=task"), kShort), &resumedAt, &result));
    // Wait until the reply is surely queued, without running a frame: the next frame must resume the task.
    ASSERT_TRUE(WaitFor([&] { return server.RequestsTo("/hello").size() == 1; }));
    std::this_thread::sleep_for(100ms);
    EXPECT_EQ(resumedAt, -1);
    Engine::RunFrame();
    const int64_t frame = Time::frameCount;
    Engine::Shutdown();
    EXPECT_EQ(resumedAt, frame);
    EXPECT_EQ(result.body, "hello task");
}

TEST_F(HttpClientTest, ARequestDestroyedBeforeItsReplyFreesItsTransferAndGetsNothing) {
    server.SetFault("/hello", LoopbackFault{.delay = 10s});
    {
        const auto request = HttpClient::Get(Url("/hello"), kShort);
        ASSERT_TRUE(WaitFor([&] { return server.RequestsTo("/hello").size() == 1; }));
        EXPECT_EQ(HttpClient::TransfersInFlight(), 1u);
    }
    EXPECT_TRUE(WaitFor([] { return HttpClient::TransfersInFlight() == 0; }, 1s)) << "the handle stays";
    // One destroyed after its reply was queued but before the drain: the queued result is dropped.
    server.SetFault("/hello", LoopbackFault{});
    {
        const auto request = HttpClient::Get(Url("/hello"), kShort);
        ASSERT_TRUE(WaitFor([] { return HttpClient::TransfersInFlight() == 0; }));
    }
    HttpClient::DrainFinished();
    // The client still serves the next one.
    const auto next = HttpClient::Get(Url("/hello?who=next"), kShort);
    ASSERT_TRUE(DrainUntilDone(*next));
    EXPECT_EQ(next->Result().body, "hello next");
}

TEST_F(HttpClientTest, ManyConcurrentRequestsEachGetTheirOwnReply) {
    std::vector<std::unique_ptr<HttpRequest>> requests;
    for (int i = 0; i < 40; ++i) requests.push_back(HttpClient::Get(Url("/hello?who=" + std::to_string(i)), kShort));
    for (int i = 0; i < 40; ++i) {
        ASSERT_TRUE(DrainUntilDone(*requests[i])) << i;
        EXPECT_EQ(requests[i]->Result().body, "hello " + std::to_string(i)) << requests[i]->Result().error;
    }
}

TEST_F(HttpClientTest, ARedirectIsFollowedOnlyToHttps) {
    // Also from this machine: a redirect must not turn a request into plain http to anywhere.
    const std::string other = Url("/other");
    server.Route("/start", [other](const LoopbackRequest&) {
        return LoopbackReply{302, "text/plain", "", {{"Location", other}}};
    });
    server.Route("/other", [](const LoopbackRequest&) { return LoopbackReply{200, "text/plain", "no"}; });
    const auto request = HttpClient::Get(Url("/start"), kShort);
    ASSERT_TRUE(DrainUntilDone(*request));
    EXPECT_TRUE(request->Result().networkError);
    EXPECT_NE(request->Result().body, "no");
    EXPECT_EQ(server.RequestsTo("/start").size(), 1u);
    EXPECT_TRUE(server.RequestsTo("/other").empty()) << "the http address was requested";
}

TEST_F(HttpClientTest, ARefusedAddressFailsAtTheNextDrainNeverInsideTheCall) {
    for (const char* url : {"https://www.zorbalo.invalid/commands/gri.asp?filler=0",
                            "https://Dev.Zorbalo.Invalid./x", "http://www.example.org/", "/commands/gri.asp"}) {
        const auto start = Clock::now();
        const auto request = HttpClient::Get(url);
        EXPECT_FALSE(request->IsDone()) << url;
        HttpClient::DrainFinished();
        ASSERT_TRUE(request->IsDone()) << url;
        EXPECT_TRUE(request->Result().networkError) << url;
        EXPECT_NE(request->Result().error, "") << url;
        EXPECT_LT(Clock::now() - start, 100ms) << url;
    }
    EXPECT_EQ(HttpClient::TransfersInFlight(), 0u);
}

TEST_F(HttpClientTest, ShutdownEndsWhatIsPendingAndTheNextRequestStartsAgain) {
    server.SetFault("/hello", LoopbackFault{.delay = 10s});
    const auto pending = HttpClient::Get(Url("/hello"), kShort);
    ASSERT_TRUE(WaitFor([&] { return server.RequestsTo("/hello").size() == 1; }));
    const auto start = Clock::now();
    HttpClient::Shutdown();
    EXPECT_LT(Clock::now() - start, 500ms);
    ASSERT_TRUE(pending->IsDone());
    EXPECT_TRUE(pending->Result().networkError);
    EXPECT_EQ(HttpClient::TransfersInFlight(), 0u);
    server.SetFault("/hello", LoopbackFault{});
    const auto next = HttpClient::Get(Url("/hello?who=again"), kShort);
    ASSERT_TRUE(DrainUntilDone(*next));
    EXPECT_EQ(next->Result().body, "hello again");
}

} // namespace
} // namespace zorbalo::platform::net
