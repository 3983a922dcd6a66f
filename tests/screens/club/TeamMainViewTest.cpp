// The club screen's turn: the opening's order and draws, the start-of-turn dialogs, the header panels, the
// squad rows' order, the daily video bonus, and the two ends of the turn.
#include <climits>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TeamMainFixture.h"
#include "foundation/Util.h"
#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "online/VideoAds.h"
#include "platform/random/Random.h"
#include "platform/services/LocalRewardedVideo.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "screens/club/PlayerSellView.h"
#include "screens/frontend/SaveLoadView.h"
#include "ui/LoadingView.h"

namespace zorbalo::testing {
namespace {

using Answer = ClubTurn::Answer;

// How many values a generator gave since it was seeded: the number of draws after which a fresh copy, seeded
// alike, gives `next` (at most `limit`; -1 when it never does).
template <class Reseed, class Draw, class V> int DrawsBefore(Reseed reseed, Draw draw, V next, int limit = 200) {
    // Restarts the generator and leaves it partway through its sequence, so the value looked for
    // must be taken first. With 24 draws already made, that value is the 25th of the fresh
    // sequence and matches at n = 24, which is the count returned.
    reseed();
    for (int n = 0; n < limit; ++n)
        if (draw() == next) return n;
    // A generator that ran further than the limit ends here; -1 cannot be mistaken for a count,
    // since 0 means that nothing was drawn.
    return -1;
}

// Adds counting and reading helpers to the shared fixture and holds no state of its own, so a test
// that opens several screens has to clean up between them with CloseAll.
class TeamMainViewTest : public TeamMainTest {
protected:
    // The squad's shared and engine draws taken while the screen opens (the opening runs in ShowTeamView).
    struct Draws {
        // Starts at DrawsBefore's "not found" value, so an unfilled result cannot pass for zero
        // draws.
        int shared = -1;
        int engine = -1;
    };
    // Seeds both generators, opens the screen, takes one more value from each and then replays
    // each seed until that value turns up. Both generators are left reseeded, so a test must not
    // rely on their state afterwards. The seeds are constexpr because the lambdas below read them
    // without a capture.
    Draws OpenCountingDraws() {
        constexpr uint64_t kShared = 4242, kEngine = 777;
        Util::SeedRandom(kShared);
        platform::Random::Seed(kEngine);
        // Calls the controller directly and runs no frame before the probes, so draws made by
        // later frames stay out of the count.
        controller->ShowTeamView(human, match);
        // Both probes are taken before either replay starts, because a replay reseeds the very
        // generator it measures.
        const double shared = Util::GetRandomDouble();
        // The wide range makes it unlikely that an earlier draw equals the probe by chance and
        // gives too low a count. The replay has to ask for the same range, or the values would not
        // compare.
        const int engine = platform::Random::Range(0, INT_MAX);
        return {DrawsBefore([] { Util::SeedRandom(kShared); }, [] { return Util::GetRandomDouble(); }, shared),
                DrawsBefore([] { platform::Random::Seed(kEngine); }, [] { return platform::Random::Range(0, INT_MAX); },
                            engine)};
    }
    // The titles of the open pop-ups, newest first.
    static std::vector<std::string> PopUpTitles() {
        std::vector<std::string> titles;
        const auto all = ClubTurn::PopUps();
        for (auto it = all.rbegin(); it != all.rend(); ++it) titles.push_back(ClubTurn::TitleOf(*it));
        return titles;
    }
    // Looks through every open pop-up, not just the top one, and compares the whole title; the
    // message text plays no part.
    static bool Shows(const std::string& title) {
        for (const auto& t : PopUpTitles())
            if (t == title) return true;
        return false;
    }
    // Answers the pop-ups before closing the club screens, then runs two frames so that the
    // closing has taken effect when the next case opens a screen. Other views, such as the save
    // screen, are not touched and must be closed by the test that opened them.
    void CloseAll() {
        ClubTurn::AnswerAll(*harness);
        for (TeamMainView* screen : ClubTurn::ClubScreens()) screen->Close();
        harness->RunFrames(2);
    }
    // A club of its own main division, which the screen shows standings for.
    static std::string Text(const platform::ComponentRef<platform::Text>& ref) {
        // A missing label gives a text of its own, so a check for "" passes only when the label
        // exists and is empty.
        return ref.Get() ? ref.Get()->text : std::string("<none>");
    }
    // Also false when the label itself is active but one of its parents is hidden.
    static bool Shown(const platform::ComponentRef<platform::Text>& ref) {
        return ref.Get() && ref.Get()->gameObject()->activeInHierarchy();
    }
};

TEST_F(TeamMainViewTest, OpensWithTheSquadAndPlaysTheTurnWithTheBestLineUp) {
    MakeWorld();
    // Puts the overlay up first; without it the check that the opening hides it would pass with
    // nothing to hide.
    controller->ShowLoadingView(); // as the last turn left it
    TeamMainView* screen = Open();
    EXPECT_TRUE(ClubTurn::OnCanvas<LoadingView>().empty()) << "the opening hides the loading overlay";
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->playerObjList.size(), 25u);
    auto* group = screen->gameObject()->GetComponent<platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
    const int frames = ClubTurn::PlayTurn(*harness, screen);
    EXPECT_GT(frames, 0);
    EXPECT_TRUE(human->teamMatch.Prepared());
    harness->RunFrames(2);
    EXPECT_TRUE(ClubTurn::ClubScreens().empty());
    // Exactly one start and one close: an opening or a closing that ran twice would show here even
    // though the canvas looks right.
    EXPECT_EQ(CountLogged(platform::LogLevel::Breadcrumb, "TEAM MAIN START"), 1);
    EXPECT_EQ(CountLogged(platform::LogLevel::Breadcrumb, "TEAM MAIN CLOSE"), 1);
}

// A squad of 25: the shuffle takes 24 shared draws unless the game was just loaded; an ordinary turn takes one
// engine draw for the ranking's one turn in ten, a new or loaded game's first turn runs the ranking steps.
// With both clubs of a match human, the home club's screen lies above everything, the away club's below.
TEST_F(TeamMainViewTest, AHomeClubsScreenIsTheNewestChildAndAnAwayClubsTheOldest) {
    MakeWorld();
    const auto away = MakeHuman(match->awayTeam);
    // The away club opens first, so its screen must end up below even the pop-ups of its own
    // opening; that is what the check on child 0 proves.
    controller->ShowTeamView(away, match);
    controller->ShowTeamView(human, match);
    harness->RunFrames(1);
    const auto screens = ClubTurn::ClubScreens();
    ASSERT_EQ(screens.size(), 2u);
    EXPECT_EQ(Canvas()->Child(0), screens[0]->gameObject());
    EXPECT_EQ(screens[0]->myTeam, away);
    EXPECT_EQ(screens[1]->myTeam, human);
    // Only the pop-ups its own opening showed lie above the home club's screen.
    for (int i = screens[1]->gameObject()->SiblingIndex() + 1; i < Canvas()->ChildCount(); ++i)
        EXPECT_NE(Canvas()->Child(i)->GetComponent<DialogPopUpView>(), nullptr) << i;
}

// Opens the screen three times in one world and tells the kinds of turn apart by the two flags of
// the data manager alone. The expected pairs are shared draws, then engine draws: {24, 1} for an
// ordinary turn, {24, 0} for a new game, {0, 0} for a loaded one.
TEST_F(TeamMainViewTest, TheOpeningTakesItsDrawsByTheKindOfTurn) {
    MakeWorld();
    struct Case {
        const char* turn;
        bool newGame;
        bool loaded;
        Draws expected;
    };
    // The ordinary case also expects no ranking line, so its one engine draw must miss the
    // one-in-ten chance. That depends on the fixed engine seed: another seed could hit it and
    // change the result.
    for (const Case& c : {Case{"ordinary", false, false, {24, 1}}, Case{"new game", true, false, {24, 0}},
                          Case{"loaded game", false, true, {0, 0}}}) {
        dataManager->isNewGame = c.newGame;
        dataManager->isLoadedGame = c.loaded;
        // The log keeps growing over the three cases, so each one compares with the count taken
        // just before its own opening.
        const int rankingBefore = CountLogged(platform::LogLevel::Info, "RankingView.Initialize: loading overlay true, warnings false, check before showing true");
        const Draws draws = OpenCountingDraws();
        EXPECT_EQ(draws.shared, c.expected.shared) << c.turn;
        EXPECT_EQ(draws.engine, c.expected.engine) << c.turn;
        EXPECT_EQ(CountLogged(platform::LogLevel::Info, "RankingView.Initialize: loading overlay true, warnings false, check before showing true") - rankingBefore,
                  c.newGame || c.loaded ? 1 : 0)
            << c.turn;
        CloseAll();
    }
}

TEST_F(TeamMainViewTest, ALoadedGamesFirstTurnRunsNoMoneyChecksButTheRankingSteps) {
    MakeWorld();
    dataManager->isLoadedGame = true;
    // A sponsorship worth nothing would leave the money unchanged anyway, so the check below needs
    // a positive value to prove that the payment was skipped.
    ASSERT_GT(human->GetSponsorshipValue(), 0);
    const int64_t money = human->Money();
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Shows("Sponsorship"));
    EXPECT_EQ(human->Money(), money);
    // Without consent the world ranking's question is asked.
    EXPECT_NE(UiHarness::Find("_Canvas/DialogPopUpThree"), nullptr);
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "UpdateCoachPointsInServer(newSeason: false"), 1);
    EXPECT_EQ(CountLogged(platform::LogLevel::Info,
                          "RankingView.Initialize: loading overlay true, warnings false, check before showing true"),
              1);
}

TEST_F(TeamMainViewTest, TheSponsorshipIsPaidOnceWithItsMessage) {
    MakeWorld();
    // Value and balance are read before the opening, because the opening itself pays the
    // sponsorship.
    const int64_t value = human->GetSponsorshipValue();
    ASSERT_GT(value, 0);
    const int64_t money = human->Money();
    TeamMainView* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(Shows("Sponsorship"));
    EXPECT_EQ(ClubTurn::TextOf(ClubTurn::TopPopUp()),
              "Your sponsor has paid " + Util::MoneyString(value) + " for this season.");
    EXPECT_EQ(human->Money(), money + value);
    EXPECT_EQ(Text(screen->bankAmount), Util::MoneyString(money + value)) << "the panel shows the money paid";
    CloseAll();
    // A second opening in the same season, after the first message was answered, must not bring it
    // back.
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Shows("Sponsorship")) << "once a season";
}

// In debt, the first player the club may sell and who has a bidder must be sold; without one nothing is asked
// and the salary demand check runs instead (an underpaid player asks for a raise only while the money covers
// six times the salaries, so never in debt).
TEST_F(TeamMainViewTest, ADebtForcesASaleOnlyWithASellablePlayerWhoHasABidder) {
    // The money and the bidder are the inputs, the forced sale and the raise request the expected
    // results. The first row has a bidder but no debt and so forces nothing; the second has the
    // debt but no bidder; only the third has both.
    struct Case {
        const char* what;
        int64_t money;
        bool bidder;
        bool forced;
        bool raise;
    };
    for (const Case& c : {Case{"rich, a bidder", 20'000'000, true, false, true},
                          Case{"debt, no bidder", -5000, false, false, false},
                          Case{"debt and a bidder", -5000, true, true, false}}) {
        SCOPED_TRACE(c.what);
        MakeWorld();
        // The money at the check, before the sponsorship is paid.
        human->TeamBank()->AddMoney(c.money - human->Money());
        // The low salary gives the raise check a candidate in all three cases, so a missing
        // request in the debt cases comes from the money and not from a contented squad.
        human->Players()->Get(6)->ChangeSalaryWithoutBlocking(200);
        const auto buyer = divisions[0]->teams.Get(3);
        if (c.bidder) human->Players()->Get(10)->SetBestOfferTeam(buyer.get());
        ASSERT_NE(Open(), nullptr);
        DialogPopUpView* forced = nullptr;
        // Searches by the full message, since the opening may show several pop-ups and the
        // position of this one is not fixed.
        for (DialogPopUpView* p : ClubTurn::PopUps())
            if (ClubTurn::TextOf(p) == "Rui Tavares, Clube 1-1 is in debt: you must sell a player.") forced = p;
        EXPECT_EQ(forced != nullptr, c.forced);
        EXPECT_EQ(Shows(LanguageController::Translate("TEAM_SALARYRAISE")), c.raise);
        if (forced) {
            ClubTurn::AnswerAll(*harness, Answer::Ok);
            harness->RunFrames(ScreenTest::SHOW_FRAMES);
            auto* sale = UiHarness::FindComponent<PlayerSellView>("_Canvas/PlayerSellView");
            ASSERT_NE(sale, nullptr) << "OK opens the sale of the squad";
            EXPECT_TRUE(sale->mustSell);
            // The rest of the squad has no bidder and must not be listed, so one row shows that
            // the forced sale offers only players who can really be sold.
            EXPECT_EQ(ListRowsAt("_Canvas/PlayerSellView/TablePanel/Viewport/Content").size(), 1u)
                << "the one player with a bidder";
        }
        CloseAll();
        // The next pass builds a new world in the same data manager, so the old one is emptied
        // first. The clubs go before the divisions, because the loop reaches them through that
        // list.
        for (const auto& d : divisions) d->teams.Clear();
        divisions.clear();
        dataManager->allDivisions->Clear();
        dataManager->allMatches->Clear();
    }
}

// Checks both sides of the limit: with 9 matches nothing is asked and the count stays at 9, with
// 10 the question comes and the count returns to 0.
TEST_F(TeamMainViewTest, TheSaveSuggestionComesAfterTenMatchesAndResetsTheCountWhateverTheAnswer) {
    MakeWorld();
    dataManager->matchesWithoutSaving = 9;
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Shows("Save Game"));
    EXPECT_EQ(dataManager->matchesWithoutSaving, 9);
    CloseAll();

    for (const Answer answer : {Answer::No, Answer::Yes}) {
        dataManager->matchesWithoutSaving = 10;
        ASSERT_NE(Open(), nullptr);
        // Already zero while the question is still open, so the reset belongs to the opening and
        // does not wait for an answer.
        EXPECT_EQ(dataManager->matchesWithoutSaving, 0);
        DialogPopUpView* suggestion = nullptr;
        for (DialogPopUpView* p : ClubTurn::PopUps())
            if (ClubTurn::TextOf(p) == LanguageController::Translate("SAVE_SUGGESTMSG")) suggestion = p;
        ASSERT_NE(suggestion, nullptr);
        EXPECT_EQ(ClubTurn::TitleOf(suggestion), LanguageController::Translate("SAVELOAD_TITLESAVE"));
        ClubTurn::AnswerAll(*harness, answer);
        harness->RunFrames(2);
        EXPECT_EQ(ClubTurn::OnCanvas<SaveLoadView>().size(), answer == Answer::Yes ? 1u : 0u);
        EXPECT_EQ(dataManager->matchesWithoutSaving, 0);
        // CloseAll handles only pop-ups and club screens, so the save screen opened by Yes is
        // closed here.
        for (SaveLoadView* v : ClubTurn::OnCanvas<SaveLoadView>()) v->Close();
        CloseAll();
    }
}

TEST_F(TeamMainViewTest, TheTitleAndTheMatchPanels) {
    // With false as second argument the human's club plays away, which is why the opponent is read
    // from the match's home side.
    MakeWorld(1, false);
    const auto opponent = match->homeTeam;
    // 1 and 2 points cover the singular and the plural in one opening. Setting them does not
    // reorder the standings: his club has fewer points than the opponent and still reads "1st
    // place".
    human->teamSeason.points = 1;
    opponent->teamSeason.points = 2;
    // The morales lie far apart so that the two colours differ; with equal colours, swapped
    // pictures would go unnoticed.
    human->morale = 90;
    opponent->morale = 10;
    TeamMainView* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Text(screen->titleText), "Season 1  " + match->calEntry->GetTitle());
    EXPECT_EQ(Text(screen->matchHomeTeamName), "CLUBE 1-1") << "the first panel is always his club";
    EXPECT_EQ(Text(screen->matchAwayTeamName), "CLUBE 1-2");
    EXPECT_EQ(Text(screen->matchHomePoints), "1 point");
    EXPECT_EQ(Text(screen->matchAwayPoints), "2 points");
    EXPECT_EQ(Text(screen->matchHomePosition), "1st place");
    EXPECT_EQ(Text(screen->homeAway), "Away");
    EXPECT_EQ(Text(screen->firstLegScore), "");
    EXPECT_EQ(Text(screen->myStadium), "15,000 seats");
    EXPECT_EQ(Text(screen->myCoachName), "Rui Tavares");
    // Each morale picture in its own club's colour.
    const platform::UiColor mine = screen->moraleImage.Get()->color;
    const platform::UiColor theirs = screen->opponentMoraleImage.Get()->color;
    EXPECT_EQ(mine, platform::UiColor(human->GetMoraleColor()));
    EXPECT_EQ(theirs, platform::UiColor(opponent->GetMoraleColor()));
    EXPECT_NE(mine, theirs);
    // Away in the league: no ticket price of his own.
    EXPECT_FALSE(Shown(screen->ticketsAmount));
    EXPECT_FALSE(Shown(screen->ticketsAmountTitle));
    EXPECT_EQ(Text(screen->salariesAmount), Util::MoneyString(human->GetTotalSalaries()));

    // 0 points take the plural.
    human->teamSeason.points = 0;
    // The label keeps its old text until a refresh, so changing the points alone would still show
    // "1 point".
    screen->RefreshView();
    EXPECT_EQ(Text(screen->matchHomePoints), "0 points");
}

TEST_F(TeamMainViewTest, AnAwayCupMatchAgainstARegionalClubShowsOnlyTheOwnStanding) {
    MakeDivisions(1, 2);
    // The host sits in a regional division, whose standings the screen does not show. The human's
    // club stays in a main division, so one panel is filled and the other left empty.
    auto regional = std::make_shared<Division>(9, DivisionType::Regional);
    const auto host = MakeClub("Regional FC");
    regional->AddTeam(host);
    dataManager->allDivisions->Add(regional);
    divisions.push_back(regional);
    const auto entry = MakeEntry(MatchType::CupSingleLeg, CompetitionType::NationalCup);
    human = MakeHuman(divisions[0]->teams.Get(0));
    human->teamSeason.points = 4;
    match = AddMatch(host, human, entry);
    human->teamMatch.SetPrepared(false);
    TeamMainView* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Text(screen->matchHomePoints), "4 points");
    EXPECT_EQ(Text(screen->matchHomePosition), "1st place");
    EXPECT_EQ(Text(screen->matchAwayPoints), "");
    EXPECT_EQ(Text(screen->matchAwayPosition), "");
    // A single leg's gate is shared: the price shows away too.
    EXPECT_TRUE(Shown(screen->ticketsAmount));
    EXPECT_EQ(Text(screen->ticketsAmount), Util::MoneyString(match->ticketPrice));
}

TEST_F(TeamMainViewTest, ACupSecondLegShowsTheFirstLegsScore) {
    MakeCupDay(1, MatchType::CupSecondLeg);
    match = played[0];
    human = MakeHuman(match->homeTeam);
    human->teamMatch.SetPrepared(false);
    // The score is written in the order of today's match, home club first: 2 for the home side and
    // 3 for the away side give "2 - 3".
    match->homeTeam->teamSeason.goalsFirstLeg[0] = 2;
    match->awayTeam->teamSeason.goalsFirstLeg[0] = 3;
    TeamMainView* screen = Open();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Text(screen->firstLegScore), "2 - 3");
    EXPECT_TRUE(Shown(screen->ticketsAmount)) << "at home";
}

// The stadium screen closes through RefreshView: the seats bought during the turn are shown.
TEST_F(TeamMainViewTest, RefreshingRedrawsTheSeatCount) {
    MakeWorld();
    TeamMainView* screen = Open();
    ASSERT_NE(screen, nullptr);
    human->stadium->SetNumberSeats(20000);
    screen->RefreshView();
    EXPECT_EQ(Text(screen->myStadium), "20,000 seats");
}

// Two players of one position and one name: the rows follow the squad's position sort, ties by object id.
TEST_F(TeamMainViewTest, TheRowsFollowTheSquadsPositionSortWithTiesByObjectId) {
    MakeWorld();
    auto& squad = *human->Players();
    // Equal names take the name out of the comparison, so only the object id is left to order
    // these three.
    for (int i : {4, 7, 9}) squad.Get(i)->SetName("Rui Costa");
    TeamMainView* screen = Open();
    ASSERT_NE(screen, nullptr);
    platform::GameObject* grid = screen->playerGroup.Get()->gameObject();
    ASSERT_EQ(grid->ChildCount(), squad.Count());
    ListOfPlayers resorted;
    // The copy is filled in reverse order. A sort that left ties in the order they came in would
    // turn the namesakes round here and fail the comparison below.
    for (int i = squad.Count() - 1; i >= 0; --i) resorted.Add(squad.Get(i));
    resorted.SortByPosition();
    std::vector<int64_t> namesakes;
    for (int i = 0; i < squad.Count(); ++i) {
        // Links three things: the squad's order after the opening, the map from player to row, and
        // the row's place in the grid.
        EXPECT_EQ(screen->playerObjList.at(squad.Get(i)).Get(), grid->Child(i)) << "row " << i;
        EXPECT_EQ(resorted.Get(i), squad.Get(i)) << "a second sort gives the same order";
        if (squad.Get(i)->Name() == "Rui Costa") namesakes.push_back(squad.Get(i)->ID());
    }
    // Makes sure that the order check below sees all three ids, since an empty list would count as
    // sorted.
    ASSERT_EQ(namesakes.size(), 3u);
    EXPECT_TRUE(std::is_sorted(namesakes.begin(), namesakes.end()));
}

// ---- The daily video bonus -------------------------------------------------------------------------------

class TeamMainBonusTest : public TeamMainViewTest {
protected:
    void SetUp() override {
        TeamMainViewTest::SetUp();
        // The armed outcome is static and outlives a test, so it is cleared both before and after
        // each one. The component is created here because the tests reach the ads through
        // VideoAds::instance.
        platform::LocalRewardedVideo::ResetForTests();
        platform::GameObject::Create("VideoAds")->AddComponent<VideoAds>();
    }
    void TearDown() override {
        platform::LocalRewardedVideo::ResetForTests();
        TeamMainViewTest::TearDown();
    }
};

// Both clubs human and present in a league round 3: the home club's screen offers the bonus, the away club's
// (opened after it) does not; an away club whose host has no present coach is offered it.
TEST_F(TeamMainBonusTest, OnlyTheHomeClubsScreenOffersTheBonusWhenBothCoachesArePresent) {
    // The argument is the league round, and 3 is the one that brings the bonus.
    MakeWorld(3);
    const auto away = MakeHuman(match->awayTeam, 2'000'000);
    away->teamMatch.SetPrepared(false);
    platform::LocalRewardedVideo::ArmForTests(platform::LocalRewardedVideo::Outcome::Finished);
    // Rules out another reason for a missing offer: the day's video is still to be had when the
    // two screens open.
    ASSERT_TRUE(VideoAds::DailyAdAvailable());

    ASSERT_NE(Open(human), nullptr);
    EXPECT_TRUE(Shows("Video bonus"));
    // Playing the turn declines the offer, which leaves the day's video unused. Had it been
    // watched here, the away club would get no offer for that reason alone.
    EXPECT_GT(ClubTurn::PlayTurn(*harness, ClubTurn::ClubScreens().back()), 0) << "declined";
    harness->RunFrames(2);
    ASSERT_NE(Open(away), nullptr);
    EXPECT_FALSE(Shows("Video bonus"));
    CloseAll();

    // Only the host's coach changes between the two openings of the away screen, so the offer that
    // now appears must come from that.
    human->SetComputerCoach();
    ASSERT_NE(Open(away), nullptr);
    EXPECT_TRUE(Shows("Video bonus")) << "the host has no present coach";
}

TEST_F(TeamMainBonusTest, TheBonusIsOfferedOnlyOnALeagueRoundThree) {
    // A video stands ready, so the round is what keeps the offer away.
    platform::LocalRewardedVideo::ArmForTests(platform::LocalRewardedVideo::Outcome::Finished);
    MakeWorld(2);
    ASSERT_NE(Open(), nullptr);
    EXPECT_FALSE(Shows("Video bonus"));
}

// Watched to the end: 2 to 5 coins, written to the store at once with the day; skipped: nothing.
TEST_F(TeamMainBonusTest, AWatchedVideoGivesCoinsThatAreStoredAtOnce) {
    MakeWorld(3);
    // A known start makes the prize readable as a difference: a total of 13 means that 3 coins
    // were won. The amount varies, so the test checks its range and then uses the same number in
    // the message.
    ZorbaloOptions::totalCoins = 10;
    platform::LocalRewardedVideo::ArmForTests(platform::LocalRewardedVideo::Outcome::Finished);
    TeamMainView* screen = Open();
    ASSERT_NE(screen, nullptr);
    ASSERT_EQ(ClubTurn::TitleOf(ClubTurn::TopPopUp()), "Video bonus") << "the last opened, seen first";
    ASSERT_TRUE(ClubTurn::Press(*harness, ClubTurn::TopPopUp(), Answer::Yes));
    harness->RunFrames(2);
    const int coins = ZorbaloOptions::totalCoins - 10;
    EXPECT_GE(coins, 2);
    EXPECT_LE(coins, 5);
    // The default of -1 keeps a missing entry from matching a real total.
    EXPECT_EQ(platform::Prefs::GetInt("totalCoins", -1), ZorbaloOptions::totalCoins) << "kept without a later save";
    EXPECT_TRUE(platform::Prefs::HasKey(VideoAds::LAST_SEEN_DAILY_AD_KEY));
    EXPECT_EQ(ClubTurn::TextOf(ClubTurn::TopPopUp()), "You won " + std::to_string(coins) + " coins!");
    // Both handlers must go, although only one of the two events fired; one left behind would
    // still be subscribed at the next video.
    EXPECT_TRUE(VideoAds::instance->adSuccessfullySeen.Empty());
    EXPECT_TRUE(VideoAds::instance->adNotSeen.Empty());
    EXPECT_FALSE(VideoAds::DailyAdAvailable()) << "once a day";
}

TEST_F(TeamMainBonusTest, ASkippedVideoGivesNothingAndLeavesNoHandler) {
    MakeWorld(3);
    ZorbaloOptions::totalCoins = 10;
    platform::LocalRewardedVideo::ArmForTests(platform::LocalRewardedVideo::Outcome::Skipped);
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(ClubTurn::Press(*harness, ClubTurn::TopPopUp(), Answer::Yes));
    harness->RunFrames(2);
    EXPECT_EQ(ZorbaloOptions::totalCoins, 10);
    // The day is not recorded for a skipped video, so it does not use up the daily bonus.
    EXPECT_FALSE(platform::Prefs::HasKey(VideoAds::LAST_SEEN_DAILY_AD_KEY));
    EXPECT_TRUE(VideoAds::instance->adSuccessfullySeen.Empty());
    EXPECT_TRUE(VideoAds::instance->adNotSeen.Empty());
}

// Subscribes by hand with handlers that do nothing, since only their removal matters. The name
// "Other" shows that closing removes whatever the screen subscribed and not just a fixed list of
// names.
TEST_F(TeamMainBonusTest, AScreenClosedWhileSubscribedLeavesNoHandler) {
    MakeWorld(3);
    TeamMainView* screen = Open();
    ASSERT_NE(screen, nullptr);
    // Subscribed as when its video is showing, and once more under another name.
    VideoAds::instance->adSuccessfullySeen.Add(screen, "DailyAdSuccessfullySeen", [] {});
    VideoAds::instance->adNotSeen.Add(screen, "RemoveVideoAdsCallbacks", [] {});
    VideoAds::instance->adNotSeen.Add(screen, "Other", [] {});
    screen->Close();
    harness->RunFrames(2);
    EXPECT_TRUE(VideoAds::instance->adSuccessfullySeen.Empty());
    EXPECT_TRUE(VideoAds::instance->adNotSeen.Empty());
}

// ---- The ends of the turn --------------------------------------------------------------------------------

TEST_F(TeamMainViewTest, AFormationOpensTheLineUpAndOnlyItsConfirmationEndsTheTurn) {
    MakeWorld();
    TeamMainView* screen = Open();
    ASSERT_NE(screen, nullptr);
    ClubTurn::AnswerAll(*harness);
    // The value is an index into the formations, and the counts below follow from the one it
    // names: 1, 4, 4 and 2 players in the four positions.
    screen->FormationSelected(5); // "1-4-4-2"
    harness->RunFrames(ClubTurn::kShowFrames);
    auto lineUps = ClubTurn::OnCanvas<SubstitutionsView>();
    ASSERT_EQ(lineUps.size(), 1u);
    EXPECT_EQ(lineUps[0]->runMode, SubstitutionsViewRunMode::SelectPlayers);
    int perPosition[4] = {0, 0, 0, 0};
    for (int i = 0; i < human->Players()->Count(); ++i) {
        const auto& p = *human->Players()->Get(i);
        // The position's enum value is the array index, so it must lie between 0 and 3.
        if (p.selected == PlayerSelected::Playing) ++perPosition[static_cast<int>(p.position)];
    }
    EXPECT_EQ(perPosition[0], 1);
    EXPECT_EQ(perPosition[1], 4);
    EXPECT_EQ(perPosition[2], 4);
    EXPECT_EQ(perPosition[3], 2);

    // Back keeps the club screen and the turn.
    lineUps[0]->BackPressed();
    harness->RunFrames(3);
    EXPECT_FALSE(human->teamMatch.Prepared());
    ASSERT_EQ(ClubTurn::ClubScreens().size(), 1u);

    // The line-up screen opens for -1 as well, without a formation's index, and its confirmation
    // ends the turn in the same way.
    screen->FormationSelected(-1);
    harness->RunFrames(ClubTurn::kShowFrames);
    ASSERT_TRUE(ClubTurn::ConfirmLineUp(*harness));
    // The overlay comes first, the prepared flag a frame later, with the screen gone.
    EXPECT_FALSE(ClubTurn::OnCanvas<LoadingView>().empty());
    int frames = 0;
    // The limit of 5 frames stops the loop if the flag is never set; the stricter bound of 2 is
    // checked afterwards, so a late flag fails with its frame count.
    while (!human->teamMatch.Prepared() && frames < 5) {
        harness->RunFrames(1);
        ++frames;
    }
    EXPECT_TRUE(human->teamMatch.Prepared());
    EXPECT_LE(frames, 2);
    harness->RunFrames(1);
    EXPECT_TRUE(ClubTurn::ClubScreens().empty());
    EXPECT_FALSE(ClubTurn::OnCanvas<LoadingView>().empty()) << "the overlay stays for the next screen to hide";
}

TEST_F(TeamMainViewTest, WithoutAPresentCoachTheComputerPreparesTheMatch) {
    MakeWorld();
    TeamMainView* screen = Open();
    ASSERT_NE(screen, nullptr);
    // The first call is the counterpart: with the coach present, neither the flag nor the screen
    // may change. Only the vacation set below makes the same call end the turn.
    screen->CheckActiveCoach();
    harness->RunFrames(2);
    EXPECT_FALSE(human->teamMatch.Prepared()) << "still present: nothing happens";
    ASSERT_EQ(ClubTurn::ClubScreens().size(), 1u);

    human->Coach()->onVacation = true;
    screen->CheckActiveCoach();
    harness->RunFrames(2);
    EXPECT_TRUE(human->teamMatch.Prepared());
    EXPECT_TRUE(ClubTurn::ClubScreens().empty());
    int playing = 0;
    for (int i = 0; i < human->Players()->Count(); ++i)
        if (human->Players()->Get(i)->selected == PlayerSelected::Playing) ++playing;
    // Nobody chose a line-up in this test, so eleven playing players can only come from the
    // computer's preparation.
    EXPECT_EQ(playing, 11) << "the computer's line-up";
}

// A resignation is accepted when a substitute takes the club: then OK hands the match to the computer; refused,
// the coach stays and so does his turn.
TEST_F(TeamMainViewTest, AResignationEndsTheTurnOnlyWhenASubstituteIsFound) {
    // The refused case must run first: the free coach added for the second pass stays in the coach
    // list, which the clean-up at the end of a pass does not empty.
    for (const bool substitute : {false, true}) {
        SCOPED_TRACE(substitute ? "a free coach" : "no free coach");
        MakeWorld();
        if (substitute) dataManager->allCoaches->Add(std::make_shared<Coach>("Livre Sem Clube", 990, 60));
        TeamMainView* screen = Open();
        ASSERT_NE(screen, nullptr);
        ClubTurn::AnswerAll(*harness);
        // Kept from before the request, as the club's coach may be another one afterwards;
        // comparing the two shows whether a substitute took over.
        const auto coach = human->Coach();
        const platform::TaskRef resign = screen->StartCoroutine(screen->TryCoachResign(), "resign");
        // The request runs as a coroutine over several frames, so the answer is read only once it
        // has finished.
        ASSERT_TRUE(harness->RunUntil([&] { return resign.IsDone(); }, 60));
        DialogPopUpView* answer = ClubTurn::TopPopUp();
        ASSERT_NE(answer, nullptr);
        EXPECT_EQ(ClubTurn::TitleOf(answer), "Resign");
        EXPECT_EQ(ClubTurn::TextOf(answer),
                  LanguageController::Translate(substitute ? "COACH_RESIGN_ACCEPTED" : "COACH_RESIGN_DENIED"));
        EXPECT_EQ(human->Coach() != coach, substitute);
        // The turn ends on this OK and not with the answer itself, so the flag and the screen are
        // checked after it.
        ClubTurn::AnswerAll(*harness, Answer::Ok);
        harness->RunFrames(2);
        EXPECT_EQ(human->teamMatch.Prepared(), substitute) << "the computer prepared the match";
        EXPECT_EQ(ClubTurn::ClubScreens().empty(), substitute);
        CloseAll();
        for (const auto& d : divisions) d->teams.Clear();
        divisions.clear();
        dataManager->allDivisions->Clear();
        dataManager->allMatches->Clear();
    }
}

TEST_F(TeamMainViewTest, LeavingTheGameDestroysTheScreenOnItsNextFrame) {
    MakeWorld();
    ASSERT_NE(Open(), nullptr);
    dataManager->stopZorbalo = true;
    harness->RunFrames(2);
    EXPECT_TRUE(ClubTurn::ClubScreens().empty());
    // Leaving is not an end of the turn: the screen goes, but the match must not count as
    // prepared.
    EXPECT_FALSE(human->teamMatch.Prepared());
    dataManager->stopZorbalo = false;
}

TEST_F(TeamMainViewTest, PausingSavesTheGameWhenTheOptionIsOn) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder, and the removal below clears what an earlier run with the same id left.
    const auto folder = std::filesystem::temp_directory_path() / ("zorbalo-club-pause-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    // The save path is static and shared by all tests, so the old value is kept and put back at
    // the end.
    const std::string previous = DataManager::SAVELOAD_PATH;
    DataManager::SAVELOAD_PATH = (folder / "SaveGames").string();
    // Reports 2 to the power of 40 bytes as free, so the result does not depend on the real disk.
    // The shift needs the 64-bit type, as it would overflow a 32-bit int.
    platform::DataFolder::SetFreeSpaceForTests(int64_t{1} << 40);
    MakeWorld();
    TeamMainView* screen = Open();
    ASSERT_NE(screen, nullptr);
    const auto saves = [&] {
        int n = 0;
        std::error_code ec;
        // The folder need not exist before the first save. With the error code the iterator then
        // starts at its end instead of throwing, and the count is 0. Each regular file adds 1 and
        // each directory 0.
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder, ec)) n += e.is_regular_file();
        return n;
    };
    // Three calls separate the two conditions: pausing with the option off and resuming with it on
    // both write nothing, and only pausing with it on leaves exactly one file.
    ZorbaloOptions::autoSaveOnPause = false;
    screen->OnApplicationPause(true);
    EXPECT_EQ(saves(), 0);
    ZorbaloOptions::autoSaveOnPause = true;
    screen->OnApplicationPause(false);
    EXPECT_EQ(saves(), 0) << "resuming does nothing";
    screen->OnApplicationPause(true);
    EXPECT_EQ(saves(), 1);
    DataManager::SAVELOAD_PATH = previous;
    platform::DataFolder::SetFreeSpaceForTests(std::nullopt);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace zorbalo::testing
