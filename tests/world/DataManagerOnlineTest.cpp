// The data manager's online operations against the loopback command server: the human coaches' points with
// and without consent, which coaches are due, the values sent, the outcome flag and pop-ups, the consent
// pop-up and its stored answer, error reports and pages opened after the online check.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "foundation/LanguageController.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "model/season/RecordingScreens.h"
#include "online/FakePing.h"
#include "online/OnlineTestSettings.h"
#include "online/RunFramesUntil.h"
#include "online/ZorbaloUrlManager.h"
#include "platform/net/HttpClient.h"
#include "support/LoopbackCommandServer.h"

namespace zorbalo::testing {
namespace {

// The pop-ups and the overlay as the data manager asks for them.
class PopUpScreens : public RecordingScreens {
public:
    // Entries stand in call order, so comparing the whole vector also checks that the overlay
    // closed before a result pop-up came.
    std::vector<std::string> shown; // "overlay", "-overlay", "title/text", "info:text", "ranking:title/text", "scroll:title/text"
    // Set when the ranking pop-up is asked for. The fake never runs it; a test calls it to play
    // the user's answer.
    Action rankingYes;
    Action rankingMoreInfo;

    void ShowLoadingView(std::optional<std::string>) override { shown.push_back("overlay"); }
    void HideLoadingView() override { shown.push_back("-overlay"); }
    // The action is dropped, so whatever the data manager hangs on closing this pop-up does not
    // run in these tests.
    void ShowDialogPopUp(std::string_view title, std::string_view text, Action) override {
        shown.push_back(std::string(title) + "/" + std::string(text));
    }
    void ShowInfoPopUp(std::string_view text, Action) override { shown.push_back("info:" + std::string(text)); }
    void ShowThreeDialogPopUpRanking(std::string title, std::string text, Action yes, Action moreInfo) override {
        shown.push_back("ranking:" + title + "/" + text);
        rankingYes = std::move(yes);
        rankingMoreInfo = std::move(moreInfo);
    }
    void ShowScrollableTextView(std::string_view title, std::string_view text) override {
        shown.push_back("scroll:" + std::string(title) + "/" + std::string(text));
    }
};

// Joins a fresh data manager, the loopback server and the recording screens. A test puts coaches
// into the data manager, calls an online operation, runs frames until the outcome shows, then
// reads the server's requests, the coach's flag and the recorded pop-ups.
class DataManagerOnlineTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        dm = MakeDataManager();
        // A failed assertion here leaves SetUp, and the test body is then skipped, but TearDown
        // still runs.
        ASSERT_TRUE(server.Install());
        urls = platform::GameObject::Create("UrlManager")->AddComponent<ZorbaloUrlManager>();
        platform::Engine::RunFrame(); // the data manager's start reads the stored options
        // Set after that frame, since reading the stored options would otherwise overwrite it.
        // Tests about missing consent switch it off again themselves.
        ZorbaloOptions::playWorldRanking = true;
    }
    // Runs before the fixture's members are destroyed, so the HTTP client is shut down while the
    // server object still exists. The ping fake is removed here for every test, though only the
    // page test installs it.
    void TearDown() override {
        FakePingService::Uninstall();
        platform::net::HttpClient::Shutdown();
        WorldTest::TearDown();
    }

    // Adds a human coach whose guid is built from the name, so two coaches in one test need
    // different names. With an empty club he is known to the data manager but belongs to no team.
    std::shared_ptr<Coach> HumanCoach(const std::string& name, const std::string& club) {
        auto coach = std::make_shared<Coach>(name, 100, 50, true, "guid-" + name);
        dm->allCoaches->Add(coach);
        if (!club.empty()) {
            auto team = std::make_shared<Team>(7, club, std::nullopt, "255,255,255", "0,0,0", 50,
                                               std::make_shared<ListOfPlayers>(), "POR");
            team->SetCoach(coach);
            dm->allTeams->Add(team);
            // A second owning reference, which keeps the club alive until the fixture is
            // destroyed.
            teams.push_back(team);
        }
        return coach;
    }
    // Counts the points command only; the requests for an id go to another path and are not
    // included.
    std::vector<LoopbackRequest> PointsRequests() {
        return server.Http().RequestsTo(LoopbackCommandServer::CommandPath("setcoachpoints"));
    }
    // Frames until every send has its outcome (the server answers at once).
    bool Settle(const std::function<bool()>& done) { return RunFramesUntil(done, std::chrono::seconds(10)); }

    OnlineTestSettings settings;
    LoopbackCommandServer server;
    PopUpScreens screens;
    DataManager* dm = nullptr;
    ZorbaloUrlManager* urls = nullptr;
    std::vector<std::shared_ptr<Team>> teams;
};

TEST_F(DataManagerOnlineTest, WithoutConsentNothingIsSentAndNoCoachChanges) {
    ZorbaloOptions::playWorldRanking = false;
    auto coach = std::make_shared<Coach>("Ana", 100, 50, true);
    dm->allCoaches->Add(coach);
    // The error flag alone makes a coach due, so in all eight argument combinations only the
    // missing consent can hold the send back.
    coach->errorSendingPoints = true;
    for (bool newSeason : {false, true})
        for (bool show : {false, true})
            for (bool force : {false, true}) dm->UpdateCoachPointsInServer(newSeason, show, force);
    // Gives a task started by the calls above a chance to take a step before the checks for
    // silence.
    platform::Engine::RunFrame();
    EXPECT_TRUE(server.Http().Requests().empty());
    EXPECT_TRUE(coach->errorSendingPoints);
    EXPECT_TRUE(screens.shown.empty());
}

TEST_F(DataManagerOnlineTest, TheDueCoachesAreSentEachWithHisOwnValues) {
    auto ana = HumanCoach("Ana", "Clube Azul");
    auto bo = HumanCoach("Bo Li", ""); // no club
    ana->totalSocialPoints = 1200;
    ana->coachSeason.seasonPoints = 35;
    // 2^40 does not fit in 32 bits, so the expected 1099511627776 shows that the total is not cut
    // on its way into the request.
    bo->totalSocialPoints = int64_t{1} << 40;
    dm->UpdateCoachPointsInServer(false, false, true);
    ASSERT_TRUE(Settle([&] { return PointsRequests().size() == 2 && !ana->errorSendingPoints; }));
    std::vector<LoopbackRequest> sent = PointsRequests();
    // The test assumes no order of arrival. Sorted by name, "Ana" comes before "Bo Li", which
    // fixes the indexes used below.
    std::sort(sent.begin(), sent.end(),
              [](const LoopbackRequest& a, const LoopbackRequest& b) { return a.Param("coachname") < b.Param("coachname"); });
    EXPECT_EQ(sent[0].Param("coachguid"), "guid-Ana");
    EXPECT_EQ(sent[0].Param("coachname"), "Ana");
    // Total and running season are added: 1200 + 35 = 1235.
    EXPECT_EQ(sent[0].Param("coachpoints"), "1235");
    EXPECT_EQ(sent[0].Param("coachteam"), "Clube Azul");
    EXPECT_EQ(sent[1].Param("coachname"), "Bo Li");
    EXPECT_EQ(sent[1].Param("coachpoints"), "1099511627776");
    // Two checks, because a coach without a club must still send the parameter, with an empty
    // value.
    EXPECT_TRUE(sent[1].HasParam("coachteam"));
    EXPECT_EQ(sent[1].Param("coachteam"), "");
    for (const auto& r : sent) {
        EXPECT_EQ(r.Param("nocrypt"), "1");
        EXPECT_EQ(r.Param("nocs"), "1");
        EXPECT_FALSE(r.Param("gri").empty());
        EXPECT_NE(r.rawTarget.find("&coachname="), std::string::npos);
    }
    // Read from the undecoded target: the space in the name has to travel as a plus sign, and
    // another parameter has to follow.
    EXPECT_NE(sent[1].rawTarget.find("coachname=Bo+Li&"), std::string::npos) << sent[1].rawTarget;
    EXPECT_NE(sent[0].Param("gri"), sent[1].Param("gri")) << "each send with its own id";
    EXPECT_EQ(server.RefusedIdCount(), 0);
    EXPECT_TRUE(screens.shown.empty()) << "no overlay or pop-up without showInfoAndWarnings";
}

// A human coach is due when any one of new season, forced send or an earlier error holds. Only the
// first row has none of them and expects silence. The table's columns are not in the order of the
// call's arguments, whose middle one is the pop-up switch.
TEST_F(DataManagerOnlineTest, OnlyDueCoachesAreSent) {
    const struct {
        bool newSeason;
        bool forceSend;
        bool errorBefore;
        bool sent;
    } cases[] = {
        {false, false, false, false}, {false, false, true, true}, {true, false, false, true},
        {false, true, false, true},   {true, true, true, true},
    };
    auto coach = HumanCoach("Ana", "Clube Azul");
    // Present in every round, even the forced ones. The count of exactly one request shows that a
    // computer coach is never sent.
    auto computer = std::make_shared<Coach>("Computer", 101, 50, false);
    dm->allCoaches->Add(computer);
    for (const auto& c : cases) {
        server.Http().ClearRequests();
        // Overwrites what the previous round left in the flag, so that each row starts from its
        // own state.
        coach->errorSendingPoints = c.errorBefore;
        dm->UpdateCoachPointsInServer(c.newSeason, false, c.forceSend);
        if (c.sent) {
            // In rounds that start with the flag set, this also waits for the success to clear it,
            // so the outcome cannot spill into the next round.
            EXPECT_TRUE(Settle([&] { return !coach->errorSendingPoints && PointsRequests().size() == 1; }));
        } else {
            // There is no event to wait for when nothing should happen, so a fixed number of
            // frames is run. The check then covers requests of every kind, ids included.
            for (int i = 0; i < 30; ++i) platform::Engine::RunFrame();
            EXPECT_TRUE(server.Http().Requests().empty());
        }
        EXPECT_EQ(PointsRequests().size(), c.sent ? 1u : 0u)
            << c.newSeason << c.forceSend << c.errorBefore;
    }
}

TEST_F(DataManagerOnlineTest, TheSeasonEndSendCountsTheSeasonOnce) {
    auto coach = HumanCoach("Ana", "Clube Azul");
    coach->totalSocialPoints = 1200;
    coach->coachSeason.seasonPoints = 35;
    // Closing the season before sending must not count its points twice: the request has to carry
    // 1200 + 35 = 1235, not 1270.
    coach->EndOfSeason();
    dm->UpdateCoachPointsInServer(true, false, true);
    ASSERT_TRUE(Settle([&] { return PointsRequests().size() == 1; }));
    EXPECT_EQ(PointsRequests()[0].Param("coachpoints"), "1235");
}

TEST_F(DataManagerOnlineTest, AFailureSetsTheFlagAndWarnsThenASuccessClearsIt) {
    auto coach = HumanCoach("Ana", "Clube Azul");
    server.SetFault("setcoachpoints", LoopbackFault{.status = 500});
    dm->UpdateCoachPointsInServer(false, true, true);
    // No frame has run since the call, so the overlay must be shown by the call itself and not by
    // a later step.
    EXPECT_EQ(screens.shown, std::vector<std::string>{"overlay"});
    // Three entries mean that the attempt is over: overlay shown, overlay hidden, result dialog.
    ASSERT_TRUE(Settle([&] { return screens.shown.size() == 3; }));
    EXPECT_TRUE(coach->errorSendingPoints);
    EXPECT_EQ(screens.shown[1], "-overlay");
    EXPECT_EQ(screens.shown[2], "MENU_SEND_RANKING_POINTS/RANKING_ERROR_SEND_POINTS");

    server.ClearFaults();
    screens.shown.clear();
    dm->UpdateCoachPointsInServer(false, true, false); // due by the flag alone
    ASSERT_TRUE(Settle([&] { return screens.shown.size() == 3; }));
    EXPECT_FALSE(coach->errorSendingPoints);
    EXPECT_EQ(screens.shown, (std::vector<std::string>{"overlay", "-overlay",
                                                       "RANKING_SEND_POINTS_SUCESS_TITLE/RANKING_SEND_POINTS_SUCESS_DESC"}));
}

TEST_F(DataManagerOnlineTest, NoRequestIdMeansFailureAndNothingSent) {
    auto coach = HumanCoach("Ana", "Clube Azul");
    // The fault sits in the id reply, one step before the points command. The coach is then marked
    // as failed, just as after a failed send, and stays due for a later attempt.
    server.SetReplyFault("gri", LoopbackCommandServer::ReplyFault::IdNoSemicolon);
    dm->UpdateCoachPointsInServer(false, false, true);
    ASSERT_TRUE(Settle([&] { return coach->errorSendingPoints; }));
    EXPECT_TRUE(PointsRequests().empty());
}

TEST_F(DataManagerOnlineTest, TheConsentIsAskedUntilGivenAndSurvivesARestart) {
    ZorbaloOptions::playWorldRanking = false;
    dm->CheckRankingPermission();
    ASSERT_EQ(screens.shown.size(), 1u);
    // This pop-up receives translated texts, while the description below and the result dialogs
    // receive the bare keys; the recorder stores whatever it is given.
    EXPECT_EQ(screens.shown[0], "ranking:" + LanguageController::Translate("COACH_WORLD_RANKING") + "/" +
                                    LanguageController::Translate("COACH_RANKING_CONFIRM"));
    // Stops the test here if no action was handed over, before it would be called.
    ASSERT_TRUE(screens.rankingMoreInfo);
    screens.rankingMoreInfo();
    EXPECT_EQ(screens.shown.back(), "scroll:COACH_WORLD_RANKING/COACH_WORLD_RANKING_DESCRIPTION");
    EXPECT_FALSE(ZorbaloOptions::playWorldRanking) << "more information is no answer";

    screens.rankingYes();
    EXPECT_TRUE(ZorbaloOptions::playWorldRanking);
    // Puts the options in memory back first, so that the check after reading looks at what was
    // stored and not at what the answer left in memory.
    ZorbaloOptions::ResetToStartValues();
    ZorbaloOptions::ReadOptions(); // a restart reads the stored options
    EXPECT_TRUE(ZorbaloOptions::playWorldRanking);
    screens.shown.clear();
    dm->CheckRankingPermission();
    EXPECT_TRUE(screens.shown.empty()) << "not asked again once given";
}

TEST_F(DataManagerOnlineTest, AnErrorReportReachesTheServerOrIsLogged) {
    // The text holds a space, an accented letter and an ampersand. Unescaped, the ampersand would
    // end the parameter and cut the message short.
    platform::TaskRef sent = platform::StartTask(screens.HostObject(), dm->SendError(7, "Team Main", "Test. 12:00 é&x"));
    ASSERT_TRUE(Settle([&] { return sent.IsDone(); }));
    ASSERT_EQ(server.ErrorReports().size(), 1u);
    EXPECT_EQ(server.ErrorReports()[0].code, 7);
    EXPECT_EQ(server.ErrorReports()[0].title, "Team Main");
    EXPECT_EQ(server.ErrorReports()[0].message, "Test. 12:00 é&x");
    EXPECT_EQ(server.Http().RequestsTo(LoopbackCommandServer::CommandPath("gri")).size(), 0u) << "no request id";
    EXPECT_EQ(CountLogged(platform::LogLevel::Error, "SendError"), 0);

    server.SetFault("senderror", LoopbackFault{.status = 503});
    sent = platform::StartTask(screens.HostObject(), dm->SendError(0, "TeamMain", "x"));
    ASSERT_TRUE(Settle([&] { return sent.IsDone(); }));
    EXPECT_EQ(CountLogged(platform::LogLevel::Error, "Error DataManager::SendError().\nURL:" + server.Origin() +
                                                         "/commands/senderror.asp?filler=0"),
              1);
    EXPECT_EQ(CountLogged(platform::LogLevel::Error, "\nError:"), 1);
}

TEST_F(DataManagerOnlineTest, AnErrorReportIsNotWithdrawnWhenItsCallerGoes) {
    // The delay keeps the reply outstanding while the caller is destroyed.
    server.SetFault("senderror", LoopbackFault{.delay = std::chrono::milliseconds(200)});
    platform::GameObject* caller = platform::GameObject::Create("Caller");
    platform::StartTask(caller, dm->SendError(1, "t", "m"));
    // No frame runs between the start and this line. The report must arrive even though the object
    // hosting the task is gone.
    platform::GameObject::Destroy(caller);
    ASSERT_TRUE(Settle([&] { return server.ErrorReports().size() == 1; }));
}

TEST_F(DataManagerOnlineTest, APageOpensAfterTheOnlineCheckOrSaysThereIsNoConnection) {
    FakePingService::Install(0);
    platform::TaskRef open = platform::StartTask(screens.HostObject(), dm->OpenPageAppl("fb-official"));
    ASSERT_TRUE(Settle([&] { return open.IsDone(); }));
    EXPECT_EQ(screens.shown, (std::vector<std::string>{"overlay", "-overlay"}));
    // Without a browser the opened address is only logged, so the log line stands for the opened
    // page. The text ends at the language parameter, leaving its value unchecked.
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "OpenUrl (headless, no browser): " + server.Origin() +
                                                        "/appl.asp?loc=fb-official&filler=0&lang="),
              1);

    // Offline: no ping can be sent and the test page is not there.
    FakePingService::Install(FakePingService::CANNOT_SEND);
    server.SetTestPage("");
    screens.shown.clear();
    open = platform::StartTask(screens.HostObject(), dm->OpenPageAppl("fb-official"));
    ASSERT_TRUE(Settle([&] { return open.IsDone(); }));
    EXPECT_EQ(screens.shown, (std::vector<std::string>{"overlay", "-overlay", "info:CONNECTION_FAILED"}));
    // The count covers the whole test: the one match is the page opened earlier, so the offline
    // attempt opened none.
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "OpenUrl (headless"), 1);
}

} // namespace
} // namespace zorbalo::testing
