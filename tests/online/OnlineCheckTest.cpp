// The online check: each address pinged with up to 50 waits of 0.1 s of game time, the test page asked only
// after a ping that did not complete, its marker looked for within the first 80 characters of a 200..298 reply.
#include <memory>
#include <mutex>
#include <string>

#include <gtest/gtest.h>

#include "FakePing.h"
#include "OnlineTestSettings.h"
#include "RunFramesUntil.h"
#include "foundation/BooleanObj.h"
#include "online/ZorbaloUrlManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/net/HttpClient.h"
#include "support/LoopbackHttpServer.h"
#include "support/UiHarness.h"

namespace zorbalo::testing {
namespace {

// Runs the connection check of a ZorbaloUrlManager against fake pings and a loopback web page, and
// judges it by the resulting flag, the game time spent, the polls made and the page requests
// received. A test installs a ping behaviour and usually sets the page's reply with Serve, then
// Check starts the task and runs frames until it is done. The reply is shared between the test and
// the page's handler under one mutex. The fake pings must be in place before Check is called, and
// TearDown removes them again.
constexpr const char* MARKER = "ZORBALO1"; // eight characters

class OnlineCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler reads status and body at each request, so Serve can change the reply between
        // two checks without a new route. The lock is there because a request may be answered
        // while the test's own thread goes on.
        page.Route("/test", [this](const LoopbackRequest&) {
            std::lock_guard lock(mutex);
            return LoopbackReply{status, "text/html", body};
        });
        ASSERT_TRUE(page.Start());
        // Done after Start, so that the origin is asked of a server that is already listening. The
        // fixture's default test page lies elsewhere and would not reach this one.
        OnlineTestSettings::Set([this](platform::net::OnlineSettingsValues& v) {
            v.testPage = page.Origin() + "/test";
            v.testPageMarker = MARKER;
        });
        manager = platform::GameObject::Create("UrlManager")->AddComponent<ZorbaloUrlManager>();
    }
    void TearDown() override {
        FakePingService::Uninstall();
        // TearDown runs before the members are destroyed, so the client is shut down while page
        // still exists.
        platform::net::HttpClient::Shutdown();
    }
    // Sets both parts of the reply under one lock, so a request sees either the old pair or the
    // new one, never a mixture.
    void Serve(int newStatus, std::string newBody) {
        std::lock_guard lock(mutex);
        status = newStatus;
        body = std::move(newBody);
    }
    struct Outcome {
        bool connected = false;
        bool endedAtOnce = false;
        // Engine time, not wall-clock time: fifty waits of 0.1 s measure as about 5 s here however
        // fast the headless frames run.
        double gameSeconds = 0;
    };
    // The holder starts as true, so a result of false must have been written by the check. Whether
    // the task is done is read straight after StartTask, before any frame, which tells a check
    // that never waited from one that waited briefly. The 30 seconds are a wall-clock bound
    // against a task that never ends.
    Outcome Check() {
        auto canConnect = std::make_shared<BooleanObj>(true);
        const double start = platform::Time::time;
        platform::TaskRef task = platform::StartTask(manager->gameObject(),
                                                     manager->CheckConnectionToMasterServer(canConnect));
        Outcome outcome;
        outcome.endedAtOnce = task.IsDone();
        EXPECT_TRUE(RunFramesUntil([&] { return task.IsDone(); }, std::chrono::seconds(30)));
        outcome.connected = canConnect->Value();
        outcome.gameSeconds = platform::Time::time - start;
        return outcome;
    }
    int PageRequests() const { return static_cast<int>(page.RequestsTo("/test").size()); }

    UiHarness harness;
    OnlineTestSettings settings;
    LoopbackHttpServer page;
    std::mutex mutex;
    int status = 200;
    std::string body;
    ZorbaloUrlManager* manager = nullptr;
};

TEST_F(OnlineCheckTest, APingThatRepliesEndsTheCheckWithoutThePage) {
    // The page would refuse with 500, so a connected result in this test can come only from the
    // ping.
    Serve(500, "");
    {
        auto pings = FakePingService::Install(0);
        const Outcome o = Check();
        EXPECT_TRUE(o.connected);
        EXPECT_TRUE(o.endedAtOnce) << "no wait at all";
        EXPECT_EQ(pings->addresses.size(), 1u);
        EXPECT_EQ(pings->addresses[0], "192.0.2.1");
    }
    {
        // The reply is there after 30 waits: 30 times 0.1 s gives 3.0 s, and poll 31 is the one
        // that finds it. The upper limit of 3.5 leaves room for waits that end on a frame slightly
        // late.
        auto pings = FakePingService::Install(30);
        const Outcome o = Check();
        EXPECT_TRUE(o.connected);
        EXPECT_GE(o.gameSeconds, 3.0);
        EXPECT_LT(o.gameSeconds, 3.5);
        EXPECT_EQ(pings->polls, 31);
        EXPECT_EQ(pings->open, 0);
    }
    EXPECT_EQ(PageRequests(), 0);
}

TEST_F(OnlineCheckTest, WithoutPingsThePageDecidesAfterFiftyWaitsOfTheFirstAddress) {
    auto pings = FakePingService::Install(FakePingService::NEVER);
    Serve(200, std::string("<html>") + MARKER + "</html>");
    const Outcome o = Check();
    EXPECT_TRUE(o.connected);
    EXPECT_GE(o.gameSeconds, 5.0);
    EXPECT_LT(o.gameSeconds, 6.0);
    EXPECT_EQ(pings->addresses.size(), 1u);
    // One poll more than the 50 waits, just as 30 waits took 31 polls in the test above.
    EXPECT_EQ(pings->polls, 51);
    EXPECT_EQ(pings->open, 0) << "the pending ping is closed after its waits";
    EXPECT_EQ(PageRequests(), 1);
}

TEST_F(OnlineCheckTest, APingThatCannotBeSentGoesStraightToThePage) {
    auto pings = FakePingService::Install(FakePingService::CANNOT_SEND);
    Serve(200, MARKER);
    const Outcome o = Check();
    EXPECT_TRUE(o.connected);
    // Waiting for a ping in vain costs about 5 s of game time, so a limit of 1 s is enough to show
    // that the waits were skipped.
    EXPECT_LT(o.gameSeconds, 1.0) << "no ping waits";
    EXPECT_EQ(PageRequests(), 1);
}

TEST_F(OnlineCheckTest, ThePageCountsOnlyWithStatus200To298AndTheMarkerInItsFirst80Characters) {
    FakePingService::Install(FakePingService::CANNOT_SEND);
    std::string e72;
    // In UTF-8 "é" takes two bytes, so these 72 characters fill 144 bytes. A limit of 80 counted
    // in bytes would miss the marker behind them, while one counted in characters finds it at
    // places 73 to 80.
    for (int i = 0; i < 72; ++i) e72 += "é";
    // The rows stand in pairs on either side of a limit: 72 fillers plus the 8 of the marker make
    // 80 and pass, 73 make 81 and fail; status 298 passes and 299 fails.
    const struct {
        int status;
        std::string body;
        bool connected;
    } cases[] = {
        {200, std::string(72, 'x') + MARKER, true},
        {200, std::string(73, 'x') + MARKER, false},
        {200, e72 + MARKER, true}, // 80 characters, 152 bytes
        {200, e72 + "é" + MARKER, false},
        {298, MARKER, true},
        {299, MARKER, false},
        {204, "", false},
        {404, MARKER, false},
        {500, MARKER, false},
    };
    for (const auto& c : cases) {
        Serve(c.status, c.body);
        // The requests of the case before must go, or the count below would add up over the loop.
        page.ClearRequests();
        const Outcome o = Check();
        EXPECT_EQ(o.connected, c.connected) << c.status << " " << c.body;
        // A page that does not count sends the check on to every address.
        EXPECT_EQ(PageRequests(), c.connected ? 1 : 6) << c.status << " " << c.body;
    }
}

TEST_F(OnlineCheckTest, NoPageServerMeansNoConnection) {
    auto pings = FakePingService::Install(FakePingService::CANNOT_SEND);
    page.Stop();
    const Outcome o = Check();
    EXPECT_FALSE(o.connected);
    // With neither pings nor page, the check goes through all six addresses of OnlineTestSettings
    // before it gives up.
    EXPECT_EQ(pings->addresses.size(), 6u);
}

TEST_F(OnlineCheckTest, TheBareCheckLeavesTheHolderAlone) {
    // The base class's own check, not the ZorbaloUrlManager one the fixture uses. The holder
    // starts as true, so a check that wrote false into it would show.
    UrlManager* bare = platform::GameObject::Create("Bare")->AddComponent<UrlManager>();
    auto holder = std::make_shared<BooleanObj>(true);
    platform::TaskRef task = platform::StartTask(bare->gameObject(), bare->CheckConnectionToMasterServer(holder));
    harness.RunFrames(1);
    EXPECT_TRUE(task.IsDone());
    EXPECT_TRUE(holder->Value());
}

} // namespace
} // namespace zorbalo::testing
