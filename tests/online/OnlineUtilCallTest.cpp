// The command calls against the loopback command server: the id request and the command, records or an
// outcome, exactly one callback whatever the server does wrong, none once the caller is gone, an id of its own
// for every concurrent call, and bounded waits on a slow or unreachable server.
#include "online/OnlineUtil.h"

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "OnlineTestSettings.h"
#include "RunFramesUntil.h"
#include "online/ZorbaloUrlManager.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/net/HttpClient.h"
#include "support/LoopbackCommandServer.h"
#include "support/UiHarness.h"

namespace zorbalo::testing {
namespace {

using Fault = LoopbackCommandServer::ReplyFault;

// What the callbacks of one call saw.
struct Outcome {
    // Counters rather than flags, so that a second callback, or one of each kind, shows up as a
    // sum above 1.
    int successes = 0;
    int failures = 0;
    // Stays without a value after a failure, and also after a success whose reply held no records.
    OnlineUtil::Records records;
    int Callbacks() const { return successes + failures; }
};

class OnlineUtilCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Install());
        // The coaches get 100, 200 and 300 points, so an order by points is the reverse of the
        // order they were added in, and the two cannot be confused.
        for (int i = 0; i < 3; ++i)
            server.AddCoach({.coachGuid = "g" + std::to_string(i), .coachName = "Coach " + std::to_string(i),
                             .teamName = "Club " + std::to_string(i), .points = 100 * (i + 1)});
        owner = platform::GameObject::Create("Caller");
        // Keeps warnings only, which is what the fault test looks at. The listener captures the
        // fixture, so TearDown must replace it before the fixture is gone.
        previousListener_ = platform::Log::SetListener([this](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Warning) warnings.emplace_back(line);
        });
    }
    void TearDown() override {
        // Shut down first, while the command server and the listener are both still in place.
        platform::net::HttpClient::Shutdown();
        platform::Log::SetListener(std::move(previousListener_));
    }

    static std::string RankingUrl() {
        return ZorbaloUrlManager::GetCommandUrl("getcoachranking", "asp") + "&nocrypt=1&nocs=1&json=1";
    }
    // Starts a ranking call tied to the given object, or to owner if there is none. The callbacks
    // share ownership of the outcome, so one that runs late still writes to a living object even
    // if the test has dropped its own pointer.
    std::shared_ptr<Outcome> CallRanking(platform::GameObject* on = nullptr) {
        auto outcome = std::make_shared<Outcome>();
        OnlineUtil::Call(
            on ? on : owner, RankingUrl(), Get_Ranking_Form{50, ""},
            OnlineUtil::RecordsCallback([outcome](OnlineUtil::Records r) {
                ++outcome->successes;
                outcome->records = std::move(r);
            }),
            [outcome] { ++outcome->failures; });
        return outcome;
    }
    // Uses the callback form without records: success is only counted and records stays without a
    // value. The coach g0 follows g1 and g2, and removes no one.
    std::shared_ptr<Outcome> CallFollow() {
        auto outcome = std::make_shared<Outcome>();
        OnlineUtil::Call(
            owner, ZorbaloUrlManager::GetCommandUrl("updatefollowees", "asp") + "&nocrypt=1&nocs=1&json=1",
            Send_Follow_Form{"g0", "g1,g2", ""}, OnlineUtil::Callback([outcome] { ++outcome->successes; }),
            [outcome] { ++outcome->failures; });
        return outcome;
    }
    // Frames until the call has its callback, and some more to show that no second one follows.
    void Settle(const Outcome& outcome) {
        // A time-out fails this expectation but does not end the test, so the callers still check
        // the counts themselves.
        EXPECT_TRUE(RunFramesUntil([&] { return outcome.Callbacks() > 0; }, std::chrono::seconds(20)));
        for (int i = 0; i < 20; ++i) platform::Engine::RunFrame();
    }

    UiHarness harness;
    OnlineTestSettings settings;
    LoopbackCommandServer server;
    platform::GameObject* owner = nullptr;
    std::vector<std::string> warnings;

private:
    platform::Log::Listener previousListener_;
};

TEST_F(OnlineUtilCallTest, ARankingCallBringsTheServersRecords) {
    auto outcome = CallRanking();
    Settle(*outcome);
    ASSERT_EQ(outcome->successes, 1);
    ASSERT_TRUE(outcome->records);
    // Asserted, not expected, because the lines below index into the records.
    ASSERT_EQ(outcome->records->size(), 3u);
    EXPECT_EQ((*outcome->records)[0].coachName, "Coach 2"); // by points
    EXPECT_EQ((*outcome->records)[0].points, 300);
    EXPECT_EQ((*outcome->records)[0].teamName, "Club 2");
    EXPECT_EQ((*outcome->records)[0].coachGuid, "g2");
    const auto sent = server.Http().RequestsTo(LoopbackCommandServer::CommandPath("getcoachranking"));
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Param("limitRecords"), "50");
    // The raw target is compared because looking up single parameters would not show their order:
    // form fields first, an empty one included, then the id.
    EXPECT_NE(sent[0].rawTarget.find("&limitRecords=50&includeCoachGuids=&gri="), std::string::npos)
        << sent[0].rawTarget;
    EXPECT_EQ(server.RefusedIdCount(), 0);
}

TEST_F(OnlineUtilCallTest, EveryFaultEndsInExactlyOneCallback) {
    // Rows for "gri" spoil the reply to the id request, the others the reply to the command
    // itself. Data that is missing, null or an empty array is a success without records, while
    // data of another kind is a failure. Too many records or members of the wrong type still
    // succeed: 250 records arrive as 200, and the badly typed record is kept.
    const struct {
        const char* command;
        Fault fault;
        bool success;
        int records; // -1: none
    } cases[] = {
        {"getcoachranking", Fault::NotJson, false, -1},
        {"getcoachranking", Fault::JsonArray, false, -1},
        {"getcoachranking", Fault::DataMissing, true, -1},
        {"getcoachranking", Fault::DataNull, true, -1},
        {"getcoachranking", Fault::DataEmpty, true, -1},
        {"getcoachranking", Fault::DataNotArray, false, -1},
        {"getcoachranking", Fault::Data250Records, true, 200},
        {"getcoachranking", Fault::WrongMemberTypes, true, 1},
        {"gri", Fault::IdCrLf, true, 3},
        {"gri", Fault::IdNoSemicolon, false, -1},
        {"gri", Fault::IdTwoSemicolons, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + std::to_string(static_cast<int>(c.fault)));
        // Without this the faults of earlier rows would stay set, and a row for "gri" would meet a
        // spoilt command reply as well.
        server.ClearFaults();
        server.SetReplyFault(c.command, c.fault);
        auto outcome = CallRanking();
        Settle(*outcome);
        EXPECT_EQ(outcome->Callbacks(), 1);
        EXPECT_EQ(outcome->successes, c.success ? 1 : 0);
        // Turns "no records" into -1, so that it cannot pass for a list of length 0.
        EXPECT_EQ(outcome->records ? static_cast<int>(outcome->records->size()) : -1, c.records);
        // Whatever was wrong with the reply is said in the log (a reply without data is no fault).
        const bool fault = c.fault != Fault::DataMissing && c.fault != Fault::DataNull && c.fault != Fault::DataEmpty &&
                           c.fault != Fault::IdCrLf;
        // Warnings do not follow success: Data250Records and WrongMemberTypes succeed and are
        // still reported.
        EXPECT_EQ(!warnings.empty(), fault);
        // The listener only appends, so the list is emptied for the next row.
        warnings.clear();
    }
    EXPECT_EQ(server.RefusedIdCount(), 0);
}

TEST_F(OnlineUtilCallTest, TransportFaultsOfEitherRequestEndInOnFailed) {
    // The oversized body has 1048576 + 1 bytes, one more than 1 MiB, and must end in a failure
    // like a bad status or a dropped connection.
    const struct {
        const char* command;
        LoopbackFault fault;
    } cases[] = {
        {"gri", {.status = 500}},
        {"gri", {.dropConnection = true}},
        {"getcoachranking", {.status = 404}},
        {"getcoachranking", {.status = 503}},
        {"getcoachranking", {.dropConnection = true}},
        {"getcoachranking", {.oversizedBodyBytes = (std::size_t{1} << 20) + 1}},
        {"updatefollowees", {.status = 500}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        server.ClearFaults();
        server.SetFault(c.command, c.fault);
        // Both calls are started before any frame runs, so each row also shows whether a fault in
        // one command leaves the other alone.
        auto ranking = CallRanking();
        auto follow = CallFollow();
        Settle(*ranking);
        Settle(*follow);
        // Both calls ask for an id first, so a fault on "gri" fails both. A fault on
        // "getcoachranking" fails only the ranking call, and one on "updatefollowees" only the
        // follow call.
        const bool rankingHit = std::string(c.command) != "updatefollowees";
        const bool followHit = std::string(c.command) != "getcoachranking";
        EXPECT_EQ(ranking->Callbacks(), 1);
        EXPECT_EQ(ranking->failures, rankingHit ? 1 : 0);
        EXPECT_EQ(follow->Callbacks(), 1);
        EXPECT_EQ(follow->failures, followHit ? 1 : 0);
    }
}

TEST_F(OnlineUtilCallTest, ACallWithoutRecordsChangesTheServersFollows) {
    auto outcome = CallFollow();
    Settle(*outcome);
    EXPECT_EQ(outcome->successes, 1);
    EXPECT_EQ(server.Follows()["g0"], (std::set<std::string>{"g1", "g2"}));
}

TEST_F(OnlineUtilCallTest, NoCallbackRunsOnceTheCallerIsDestroyed) {
    // The reply is held back for 300 ms so that the caller can be destroyed before it arrives.
    server.SetFault("getcoachranking", {.delay = std::chrono::milliseconds(300)});
    // With 0 the caller goes before a single frame has run. The other counts let the call get
    // further before its caller disappears.
    for (int destroyAfterFrames : {0, 1, 5}) {
        platform::GameObject* caller = platform::GameObject::Create("ShortLived");
        auto outcome = CallRanking(caller);
        for (int i = 0; i < destroyAfterFrames; ++i) platform::Engine::RunFrame();
        platform::GameObject::Destroy(caller);
        // The condition never holds, so this simply runs frames for 600 ms, twice the delay, and a
        // late reply has time to arrive. The result is false as intended and is not looked at.
        RunFramesUntil([] { return false; }, std::chrono::milliseconds(600));
        EXPECT_EQ(outcome->Callbacks(), 0) << destroyAfterFrames;
    }
}

TEST_F(OnlineUtilCallTest, ConcurrentCallsEachSendTheirOwnId) {
    std::vector<std::shared_ptr<Outcome>> outcomes;
    // Three calls of each kind, all started before the first frame, so that they overlap.
    for (int i = 0; i < 6; ++i) outcomes.push_back(i % 2 ? CallFollow() : CallRanking());
    // Frames run for one outcome move all the calls on, so the later rounds usually find theirs
    // already settled.
    for (const auto& o : outcomes) Settle(*o);
    for (const auto& o : outcomes) EXPECT_EQ(o->successes, 1);
    std::set<std::string> ids;
    for (const auto& r : server.Http().Requests())
        if (r.HasParam("gri")) ids.insert(r.Param("gri"));
    // A set drops duplicates: two calls sending the same id would leave fewer than six.
    EXPECT_EQ(ids.size(), 6u);
    EXPECT_EQ(server.IssuedIds().size(), 6u);
    EXPECT_EQ(server.RefusedIdCount(), 0);
}

TEST_F(OnlineUtilCallTest, ASlowServerEndsInOnFailedWithinTheTimeOutWhileFramesRun) {
    // The limit of 1 s lies well below the server's delay of 5 s, so the failure has to come from
    // the time-out. The 3 s allowed below still tell it from waiting for the reply.
    OnlineTestSettings::Set([](platform::net::OnlineSettingsValues& v) { v.totalTimeoutSeconds = 1; });
    server.SetFault("getcoachranking", {.delay = std::chrono::seconds(5)});
    const auto start = std::chrono::steady_clock::now();
    const int64_t firstFrame = platform::Time::frameCount;
    auto outcome = CallRanking();
    Settle(*outcome);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_EQ(outcome->failures, 1);
    EXPECT_LT(waited, 3.0);
    // Settle adds 20 frames of its own after the callback, which the bound of 100 lies well above.
    // The rest must have run during the wait.
    EXPECT_GT(platform::Time::frameCount - firstFrame, 100) << "frames went on while the call waited";
}

TEST_F(OnlineUtilCallTest, TheShippedInvalidHostsFailWithinASecond) {
    // Drops the values of OnlineTestSettings and loads the settings anew, so the call goes to the
    // hosts found there and not to the loopback server.
    platform::net::OnlineSettings::ResetForTests();
    platform::net::OnlineSettings::Reload();
    ZorbaloOptions::zorbaloServer = ZorbaloOptions::ZorbaloServer::Production;
    const auto start = std::chrono::steady_clock::now();
    auto outcome = CallRanking();
    Settle(*outcome);
    EXPECT_EQ(outcome->failures, 1);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 1.0);
}

// Sends the same points twice, first to a working server and then to one that answers 500. The
// coach object is shared with the call and handed back to whichever callback runs, which marks it:
// 1 for sent, -1 for failed, 0 while neither has run.
TEST_F(OnlineUtilCallTest, PointsHandTheirCoachBackToTheOutcome) {
    struct Holder {
        std::string name;
        int outcome = 0;
    };
    auto coach = std::make_shared<Holder>(Holder{"Ana"});
    const std::string url = ZorbaloUrlManager::GetCommandUrl("setcoachpoints", "asp") + "&nocrypt=1&nocs=1";
    OnlineUtil::SendPointsToServer<Holder>(
        owner, url, SetCoachPoints_Form{"g9", "Ana", 1235, "FC"}, coach, [](std::shared_ptr<Holder> c) { c->outcome = 1; },
        [](std::shared_ptr<Holder> c) { c->outcome = -1; });
    EXPECT_TRUE(RunFramesUntil([&] { return coach->outcome != 0; }));
    EXPECT_EQ(coach->outcome, 1);
    server.SetFault("setcoachpoints", {.status = 500});
    // Back to 0 before the second call. The wait ends as soon as the value is not 0, so a leftover
    // 1 would end it before the server had answered.
    coach->outcome = 0;
    OnlineUtil::SendPointsToServer<Holder>(
        owner, url, SetCoachPoints_Form{"g9", "Ana", 1235, "FC"}, coach, [](std::shared_ptr<Holder> c) { c->outcome = 1; },
        [](std::shared_ptr<Holder> c) { c->outcome = -1; });
    EXPECT_TRUE(RunFramesUntil([&] { return coach->outcome != 0; }));
    EXPECT_EQ(coach->outcome, -1);
}

} // namespace
} // namespace zorbalo::testing
