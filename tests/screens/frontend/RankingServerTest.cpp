// The world ranking screen against the loopback command server: what the requests carry, the ranking from the
// server and its local copy, the check before showing, the fall-back to the copy when the server fails, the
// close that sends the pending changes in requests of at most 30 (with the retry after a failure), and the
// search.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RankingFixture.h"
#include "support/LoopbackCommandServer.h"
#include "foundation/LanguageController.h"

namespace zorbalo::testing {
namespace {

namespace fs = std::filesystem;

// The ranking screen's fixture with the loopback command server.
class RankingServerTest : public RankingTest {
protected:
    void TearDown() override {
        RankingTest::TearDown();
        server.reset();
    }
    // The loopback command server with coaches "g0".."g<n-1>" ("Coach 0" ...; points falling from n * 10),
    // selected as the game's server.
    LoopbackCommandServer& Server(int coaches = 0) {
        server = std::make_unique<LoopbackCommandServer>();
        EXPECT_TRUE(server->Install());
        // Stored, as the data manager reads the options (the server chosen among them) when the game starts.
        ZorbaloOptions::SaveOptions();
        for (const Get_Ranking& r : Records(coaches))
            server->AddCoach({std::nullopt, r.coachId, r.coachGuid, r.coachName, r.teamName, r.points});
        return *server;
    }
    // A search by name through the search button and its text-input pop-up, until the screen settles.
    void Search(const std::string& name) {
        ASSERT_TRUE(PressFooter("SearchButton"));
        harness->RunFrames(SHOW_FRAMES);
        const std::string dialog = "_Canvas/DialogInputfieldView/Panel/";
        ASSERT_TRUE(harness->Type(dialog + "InputField", name));
        ASSERT_TRUE(harness->Press(dialog + "Buttons/YesButton"));
        ASSERT_TRUE(Settle());
    }
    std::vector<LoopbackRequest> RequestsTo(const std::string& command) const {
        return server->Http().RequestsTo(LoopbackCommandServer::CommandPath(command));
    }

    std::unique_ptr<LoopbackCommandServer> server;
};

std::string T(std::string_view key) { return LanguageController::Translate(key); }

std::vector<std::string> Guids(const std::string& prefix, int from, int count) {
    std::vector<std::string> guids;
    for (int i = from; i < from + count; ++i)
        guids.push_back(prefix + std::to_string(i));
    return guids;
}

std::string Join(const std::vector<std::string>& parts) {
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : ",") + part;
    return joined;
}

// The global ranking from the server: the request carries the limit and the own coaches, the rows come in the
// reply's order with the server's follow marks, the own coach's row is coloured, and the copy is rewritten.
TEST_F(RankingServerTest, TheServersRankingIsShownAndKeptAsTheLocalCopy) {
    LoopbackCommandServer& s = Server(30);
    s.SetFollows("own-2", {"g3"});
    ZorbaloOptions::rankingLimitRecords = 25;
    ZorbaloOptions::SaveOptions();
    ASSERT_TRUE(RankingCopy::Write(Records(2))); // an older copy, replaced

    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Settle());
    const auto requests = RequestsTo("getcoachranking");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Param("limitRecords"), "25");
    EXPECT_EQ(requests[0].Param("includeCoachGuids"), "own-1,own-2");
    EXPECT_NE(requests[0].rawTarget.find("&nocrypt=1&nocs=1&json=1&limitRecords=25"), std::string::npos)
        << requests[0].rawTarget;
    EXPECT_EQ(s.RefusedIdCount(), 0);

    ASSERT_EQ(Rows().size(), 25u);
    EXPECT_EQ(CoachNames().front(), "Coach 0");
    EXPECT_EQ(CoachNames().back(), "Coach 24");
    EXPECT_TRUE(Active(Rows()[3]->followingButton));
    EXPECT_FALSE(Active(Rows()[4]->followingButton));
    const RankingView::Records copy = RankingCopy::Read();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->size(), 25u);
    EXPECT_EQ((*copy)[3].isFollowee, 1);
    EXPECT_EQ(CountLogged(platform::LogLevel::Debug, RankingView::OFFLINE_WARNING), 0);
}

// A ranking that arrives after the caller's screen went (the check answers false) closes the screen unseen, yet
// the copy is refreshed and the overlay hidden.
TEST_F(RankingServerTest, ARankingForAScreenThatIsGoneClosesUnseenAndStillRefreshesTheCopy) {
    Server(5);
    int asked = 0;
    controller->ShowRankingView(true, false, [&asked] { return ++asked > 99; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(LiveScreens(), 0);
    const RankingView::Records copy = RankingCopy::Read();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->size(), 5u);
}

// When the server fails (an error status, a dropped connection, no records) the copy is shown, the player not
// told; without a copy the screen closes, with the network pop-up only when warnings are on.
TEST_F(RankingServerTest, AFailedFetchShowsTheCopyOrClosesTheScreen) {
    LoopbackCommandServer& s = Server(8);
    const struct {
        const char* what;
        std::function<void()> fail;
    } failures[] = {
        {"status 500", [&s] { s.SetFault("getcoachranking", LoopbackFault{.status = 500}); }},
        {"dropped connection", [&s] { s.SetFault("getcoachranking", LoopbackFault{.dropConnection = true}); }},
        {"no records", [&s] { s.SetReplyFault("getcoachranking", LoopbackCommandServer::ReplyFault::DataEmpty); }},
        {"no request id", [&s] { s.SetFault("gri", LoopbackFault{.status = 503}); }},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.what);
        s.ClearFaults();
        f.fail();
        ASSERT_TRUE(RankingCopy::Write(Records(3)));
        ASSERT_NE(Open(), nullptr);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(CoachNames(), (std::vector<std::string>{"Coach 0", "Coach 1", "Coach 2"}));
        EXPECT_FALSE(PopUpShown());
        EXPECT_EQ(RankingCopy::Read()->size(), 3u) << "the copy is kept";
        View()->BackPressed();
        harness->RunFrames(2);

        fs::remove(RankingCopy::Path());
        for (const bool warnings : {true, false}) {
            controller->ShowRankingView(true, warnings, nullptr);
            ASSERT_TRUE(Settle());
            EXPECT_EQ(View(), nullptr);
            EXPECT_EQ(PopUpShown(), warnings);
            if (warnings) {
                EXPECT_EQ(PopUpText(), T("ERROR_RETRIEVING_RANKIN"));
                PressPopUp("OkButton");
            }
        }
    }
}

// The close sends the pending changes in requests of at most 30 GUIDs, follows first, before the screen goes;
// each accepted request takes its GUIDs out of the stored lists. A failure keeps the unsent ones stored and asks
// to retry; yes sends them, no closes with them kept for the next visit.
TEST_F(RankingServerTest, TheCloseSendsThePendingChangesInRequestsOfAtMost30) {
    LoopbackCommandServer& s = Server(3);
    const struct {
        int follows;
        int unfollows;
        std::vector<std::pair<int, int>> batches; // (follows, unfollows) carried by each request
    } cases[] = {{31, 5, {{30, 0}, {1, 5}}}, {10, 25, {{10, 20}, {0, 5}}}, {45, 0, {{30, 0}, {15, 0}}},
                 {2, 3, {{2, 3}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.follows) + "/" + std::to_string(c.unfollows));
        s.Http().ClearRequests();
        s.SetFollows("own-1", {"u0", "u1", "u2", "u3", "u4", "u5"});
        ZorbaloOptions::followGuidsToSendToServer = Join(Guids("f", 0, c.follows));
        ZorbaloOptions::unfollowGuidsToSendToServer = Join(Guids("u", 0, c.unfollows));
        ZorbaloOptions::SaveOptions();
        ASSERT_NE(Open(), nullptr);
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(PressFooter("BackButton"));
        ASSERT_TRUE(Settle());
        EXPECT_EQ(View(), nullptr) << "closed once everything is sent";
        EXPECT_FALSE(PopUpShown());

        const auto requests = RequestsTo("updatefollowees");
        ASSERT_EQ(requests.size(), c.batches.size());
        int f = 0;
        int u = 0;
        for (size_t i = 0; i < requests.size(); ++i) {
            EXPECT_EQ(requests[i].Param("followers"), "own-1,own-2") << i;
            EXPECT_EQ(requests[i].Param("addFollowees"), Join(Guids("f", f, c.batches[i].first))) << i;
            EXPECT_EQ(requests[i].Param("removeFollowees"), Join(Guids("u", u, c.batches[i].second))) << i;
            f += c.batches[i].first;
            u += c.batches[i].second;
        }
        EXPECT_EQ(s.Follows()["own-1"].size(), static_cast<size_t>(c.follows + std::max(0, 6 - c.unfollows)));
        ZorbaloOptions::ReadOptions();
        EXPECT_EQ(ZorbaloOptions::followGuidsToSendToServer, "");
        EXPECT_EQ(ZorbaloOptions::unfollowGuidsToSendToServer, "");
    }
}

TEST_F(RankingServerTest, AFailedSendOffersARetryAndKeepsTheUnsentChangesStored) {
    LoopbackCommandServer& s = Server(3);
    ZorbaloOptions::followGuidsToSendToServer = Join(Guids("f", 0, 35));
    ZorbaloOptions::SaveOptions();
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Settle());

    // The second batch fails: the first 30 are gone from the lists, the other 5 stay stored.
    int sent = 0;
    s.Http().Route(LoopbackCommandServer::CommandPath("updatefollowees"), [&sent, &s](const LoopbackRequest&) {
        return ++sent == 1 ? LoopbackReply{200, "application/json", "{\"data\":[]}"}
                           : LoopbackReply{500, "text/plain", "down"};
    });
    (void)s;
    ASSERT_TRUE(PressFooter("BackButton"));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(PopUpShown());
    EXPECT_EQ(PopUpTitle(), T("ERROR_NETWORK_FAILED"));
    EXPECT_EQ(PopUpText(), T("RANKING_ERROR_SYNC_FOLLOWERS"));
    EXPECT_NE(View(), nullptr);
    ZorbaloOptions::ReadOptions();
    EXPECT_EQ(ZorbaloOptions::followGuidsToSendToServer, Join(Guids("f", 30, 5)));

    // Yes retries (failing again), no closes and keeps them.
    ASSERT_TRUE(PressPopUp("YesButton"));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(sent, 3);
    ASSERT_TRUE(PopUpShown());
    ASSERT_TRUE(PressPopUp("NoButton"));
    EXPECT_EQ(View(), nullptr);
    ZorbaloOptions::ReadOptions();
    EXPECT_EQ(ZorbaloOptions::followGuidsToSendToServer, Join(Guids("f", 30, 5)));
}

// A second close while the follow request is in flight does nothing: one change never goes out twice.
TEST_F(RankingServerTest, ACloseDuringTheFollowRequestIsIgnored) {
    LoopbackCommandServer& s = Server(3);
    ZorbaloOptions::followGuidsToSendToServer = "g1";
    ZorbaloOptions::SaveOptions();
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Settle());
    s.SetFault("updatefollowees", LoopbackFault{.delay = std::chrono::milliseconds(300)});
    View()->BackPressed();
    harness->RunFrames(3);
    ASSERT_NE(View(), nullptr);
    View()->BackPressed();
    View()->CloseRankingView();
    ASSERT_TRUE(Settle());
    EXPECT_EQ(RequestsTo("updatefollowees").size(), 1u);
    EXPECT_EQ(s.RefusedIdCount(), 0);
    EXPECT_EQ(View(), nullptr);
}

// The search: a typed name goes to the server; its result shows with its title and the return button; the
// search button then shows the held result again without asking; an empty result and a failure each say so and
// leave the list as it was.
TEST_F(RankingServerTest, TheSearchShowsTheResultHoldsItAndSaysWhenItFindsNothingOrFails) {
    LoopbackCommandServer& s = Server(12);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Rows().size(), 12u);

    Search("coach 1");
    const auto requests = RequestsTo("getcoachesbyname");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].Param("nameQuery"), "coach 1");
    EXPECT_EQ(requests[0].Param("includeCoachGuids"), "own-1,own-2");
    EXPECT_EQ(CoachNames(), (std::vector<std::string>{"Coach 1", "Coach 10", "Coach 11"}));
    EXPECT_EQ(Header(), LanguageController::Translate("RANKING_SEARCH_BY_NAME_TITLE", "coach 1"));
    EXPECT_TRUE(Active(View()->returnToRankingButton));
    EXPECT_FALSE(Active(View()->shareButton));

    ASSERT_TRUE(PressFooter("ReturnButton"));
    EXPECT_EQ(Rows().size(), 12u);
    EXPECT_EQ(Header(), T("RANKING_TITLE"));
    ASSERT_TRUE(PressFooter("SearchButton"));
    EXPECT_EQ(CoachNames(), (std::vector<std::string>{"Coach 1", "Coach 10", "Coach 11"})) << "held, not asked";
    EXPECT_EQ(RequestsTo("getcoachesbyname").size(), 1u);
    EXPECT_FALSE(UiHarness::Find("_Canvas/DialogInputfieldView"));

    // From the result, a new search; it finds nothing.
    Search("nobody");
    EXPECT_EQ(PopUpTitle(), T("RANKING_SEARCH_RESULT_EMPTY_TITLE"));
    EXPECT_EQ(PopUpText(), T("RANKING_SEARCH_RESULT_EMPTY_DESC"));
    PressPopUp("OkButton");
    EXPECT_EQ(CoachNames(), (std::vector<std::string>{"Coach 1", "Coach 10", "Coach 11"}));
    EXPECT_NE(Header().find("coach 1"), std::string::npos) << "the title still names the result shown";

    s.SetFault("getcoachesbyname", LoopbackFault{.status = 500});
    Search("coach 2");
    EXPECT_EQ(PopUpTitle(), T("ERROR_NETWORK_FAILED"));
    EXPECT_EQ(PopUpText(), T("RANKING_ERROR_SEARCH"));
    PressPopUp("OkButton");
    EXPECT_EQ(CoachNames(), (std::vector<std::string>{"Coach 1", "Coach 10", "Coach 11"}));
    EXPECT_FALSE(UiHarness::Find("_Canvas/LoadingView"));
}

// Pictures of a search result (its title, the return button in the share button's place, the own coach's row)
// and of the pop-up of a search that finds nothing.
TEST_F(RankingServerTest, PicturesOfASearchResultAndOfTheEmptySearchPopUp) {
    LoopbackCommandServer& s = Server(14);
    s.AddCoach({std::nullopt, "", "own-1", "Ana Coachella", "Vila Nova Futebol Clube", 85});
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(Settle());
    Search("coach 1");
    ASSERT_EQ(CoachNames(), (std::vector<std::string>{"Coach 1", "Coach 10", "Coach 11", "Coach 12", "Coach 13"}));
    Search("coach");
    ASSERT_EQ(Rows().size(), 15u);
    SaveAtThreeSizes("Ranking_Search", [&](const std::string& size) {
        EXPECT_EQ(Header(), LanguageController::Translate("RANKING_SEARCH_BY_NAME_TITLE", "coach")) << size;
        EXPECT_TRUE(Active(View()->returnToRankingButton)) << size;
        EXPECT_FALSE(Active(View()->shareButton)) << size;
        EXPECT_EQ(UiHarness::GeometryErrors(UiHarness::Find(kScreen)), std::vector<std::string>{}) << size;
    });
    Search("nobody");
    ASSERT_TRUE(PopUpShown());
    SaveAtThreeSizes("Ranking_SearchEmpty", [&](const std::string& size) {
        EXPECT_EQ(PopUpTitle(), T("RANKING_SEARCH_RESULT_EMPTY_TITLE")) << size;
        EXPECT_EQ(PopUpText(), T("RANKING_SEARCH_RESULT_EMPTY_DESC")) << size;
    });
}

} // namespace
} // namespace zorbalo::testing
