// The match summary as the season loop opens it: the search for a present coach's matches, Next through them
// and the close after the last, the panel of each kind of match (league, extra time, shoot-out, second leg),
// a gate beyond 32 bits, the events newest first in the row of their type, the video bonus in each of its
// outcomes with the gate paid once, the summary taken away while it waits or while a video runs, and the share
// of its picture, written or failing, with the buttons given back either way.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Util.h"
#include "model/Bank.h"
#include "model/Player.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "ui/ScreenShare.h"
#include "screens/club/TeamMainFixture.h"
#include "screens/matchday/MatchResumeFixture.h"

namespace zorbalo::testing {
namespace {

using platform::LocalRewardedVideo;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own, apart from
// the video, lifetime and share suites below.
class MatchResumeViewTest : public MatchResumeTest {};

// The routine is started by hand instead of through Open(), because Open() runs SHOW_FRAMES frames
// before it returns and would hide whether the wait ended at once. Both matches have two absent
// coaches, so the search runs off the end of the list, and the list must still be emptied as it is
// after a real walk.
TEST_F(MatchResumeViewTest, AListWithoutAPresentCoachIsDoneAtOnceAndShowsNothing) {
    Finished(MatchType::League, CompetitionType::League, false, false, 1, 0);
    Finished(MatchType::League, CompetitionType::League, false, false, 2, 2);
    auto* host = platform::GameObject::Create("SeasonLoop");
    const platform::TaskRef wait = platform::StartTask(host, controller->ShowMatchResumeView(), "SeasonLoop");
    EXPECT_TRUE(wait.IsDone()) << "ends in the frame it starts";
    EXPECT_TRUE(dataManager->recordedMatches->Empty());
    // One more frame is run before the canvas is searched, so a summary that opened a frame late
    // would be found too.
    harness->RunFrames(1);
    EXPECT_EQ(UiHarness::Find(kView), nullptr) << "nothing shown";
    EXPECT_EQ(LiveScreens(), 0);
}

// The recorded matches stand at indices 0 to 3 and only 1 and 3 have a present coach, one at home
// and one away. Opening must therefore skip 0, and Next must go from 1 straight to 3; the Next
// after that finds no further match, closes the summary and empties the list.
TEST_F(MatchResumeViewTest, TwoHumanMatchesAreWalkedWithNextAndTheSummaryClosesAfterTheLast) {
    Finished(MatchType::League, CompetitionType::League, false, false, 0, 0);
    const auto homeMatch = Finished(MatchType::League, CompetitionType::League, true, false, 3, 1);
    Finished(MatchType::League, CompetitionType::League, false, false, 1, 1);
    const auto awayMatch = Finished(MatchType::League, CompetitionType::League, false, true, 0, 2);
    Open();
    ASSERT_NE(View(), nullptr);
    // matchIndex is the position in recordedMatches, not a count of the summaries shown, so the
    // first one reads 1 here and the second 3.
    EXPECT_EQ(View()->matchIndex, 1) << "the first match of a present coach";
    EXPECT_EQ(Read("Panel/Team1/Name"), homeMatch->homeTeam->Name());
    EXPECT_EQ(Read("Panel/Result/Team1Score"), "3");
    EXPECT_EQ(Read("Panel/Result/Team2Score"), "1");
    EXPECT_TRUE(Shown("VideoButton")) << "the present coach's club took the gate";
    EXPECT_FALSE(WaitEnded());

    ASSERT_TRUE(PressNext());
    ASSERT_NE(View(), nullptr);
    EXPECT_EQ(View()->matchIndex, 3);
    EXPECT_EQ(Read("Panel/Team2/Name"), awayMatch->awayTeam->Name());
    EXPECT_FALSE(Shown("VideoButton")) << "an away league match pays the present coach no gate";
    EXPECT_FALSE(WaitEnded());

    // PressNext() runs two frames after the press. View() already gives nullptr for a summary that
    // is closing, so the LiveScreens() check below is what shows that no screen is left.
    ASSERT_TRUE(PressNext());
    EXPECT_EQ(View(), nullptr) << "closed after the last";
    EXPECT_TRUE(WaitEnded());
    EXPECT_TRUE(dataManager->recordedMatches->Empty());
    EXPECT_EQ(LiveScreens(), 0);
}

TEST_F(MatchResumeViewTest, ThePanelShowsEachKindOfMatch) {
    // One match and what its panel must show. The first group of fields is written into the match
    // and its clubs; the two text pairs at the end are the expected shoot-out and first-leg
    // figures. The first character of a pair's first text also decides whether that group of the
    // panel must be visible.
    struct Case {
        const char* what;
        MatchType type;
        CompetitionType competition;
        int homeGoals, awayGoals;
        PenaltyShootoutStatus home, away;
        int homeKicks, awayKicks;
        int homeFirstLeg, awayFirstLeg;
        int64_t attendance, ticketPrice;
        const char* penalties[2];
        const char* firstLeg[2];
    };
    using S = PenaltyShootoutStatus;
    // A first-leg value of -1 stands for no first leg. The extra-time case is a cup match with a
    // plain 2-1 and no shoot-out state, so it must show neither group, just like the league match.
    const Case cases[] = {
        // The gate is a 64-bit product: 48,231 x 57,000 is beyond 32 bits.
        {"league", MatchType::League, CompetitionType::League, 2, 1, S::None, S::None, 0, 0, -1, -1, 48231, 57000,
         {"", ""}, {"", ""}},
        {"extra time", MatchType::CupSingleLeg, CompetitionType::NationalCup, 2, 1, S::None, S::None, 0, 0, -1, -1,
         20000, 10, {"", ""}, {"", ""}},
        {"shoot-out", MatchType::CupSingleLeg, CompetitionType::InternationalCup, 1, 1, S::Won, S::Lost, 4, 3, -1,
         -1, 15000, 12, {"4", "3"}, {"", ""}},
        {"second leg", MatchType::CupSecondLeg, CompetitionType::NationalCup, 0, 1, S::None, S::None, 0, 0, 2, 1,
         9000, 8, {"", ""}, {"2", "1"}},
    };
    // Kept in the order of the cases. Each match has a present home coach, so none is skipped and
    // the i-th summary shown belongs to cases[i].
    std::vector<std::shared_ptr<Match>> matches;
    for (const Case& c : cases) {
        auto m = Finished(c.type, c.competition, true, false, c.homeGoals, c.awayGoals);
        // Finished() has already paid the gate with the earlier attendance and price, so the
        // clubs' money does not follow from these two values. That is harmless here, as this test
        // reads only the texts of the panel.
        m->attendance = c.attendance;
        m->ticketPrice = c.ticketPrice;
        m->homeTeam->teamMatch.penaltyShootoutStatus = c.home;
        m->awayTeam->teamMatch.penaltyShootoutStatus = c.away;
        m->homeTeam->teamMatch.penaltyShootoutGoals = c.homeKicks;
        m->awayTeam->teamMatch.penaltyShootoutGoals = c.awayKicks;
        // First-leg goals are kept per competition, with the enum's value as index. A league match
        // has no such entry to fill and is left out.
        if (m->IsCupMatch()) {
            const auto cup = static_cast<size_t>(c.competition);
            m->homeTeam->teamSeason.goalsFirstLeg[cup] = c.homeFirstLeg;
            m->awayTeam->teamSeason.goalsFirstLeg[cup] = c.awayFirstLeg;
        }
        // Season goals that the first-leg fields must not show.
        m->homeTeam->teamSeason.goalsFor = 17;
        m->awayTeam->teamSeason.goalsFor = 9;
        matches.push_back(m);
    }
    Open();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        ASSERT_NE(View(), nullptr);
        // Compares the pointers, so the panel must hold this very match and not merely one with
        // the same score.
        EXPECT_EQ(View()->panel->_match, matches[i]);
        EXPECT_EQ(Read("Panel/Result/Team1Score"), std::to_string(c.homeGoals));
        EXPECT_EQ(Read("Panel/Result/Team2Score"), std::to_string(c.awayGoals));
        // The texts are read even while their group is hidden, which catches figures left over
        // from the match before: the second-leg case comes right after the shoot-out that showed 4
        // and 3.
        EXPECT_EQ(Read("Panel/Result/Penalties/Team1PenaltyScore"), c.penalties[0]);
        EXPECT_EQ(Read("Panel/Result/Penalties/Team2PenaltyScore"), c.penalties[1]);
        EXPECT_EQ(Shown("Panel/Result/Penalties"), *c.penalties[0] != '\0');
        EXPECT_EQ(View()->panel->WasDecidedByPenalties(), *c.penalties[0] != '\0');
        EXPECT_EQ(Read("Panel/Result/FirstLeg/Team1FirstHandScore"), c.firstLeg[0]);
        EXPECT_EQ(Read("Panel/Result/FirstLeg/Team2FirstHandScore"), c.firstLeg[1]);
        EXPECT_EQ(Shown("Panel/Result/FirstLeg"), *c.firstLeg[0] != '\0');
        EXPECT_EQ(Read("Panel/Stadium/Attendance"), Util::AttendanceString(c.attendance));
        // Both factors are int64_t, so the expected value is not cut either: 48,231 x 57,000 =
        // 2,749,167,000, above the signed 32-bit limit of 2,147,483,647.
        EXPECT_EQ(Read("Panel/Stadium/Revenue"), Util::MoneyString(c.attendance * c.ticketPrice));
        // The press belongs to the loop: it brings up the next case's match, and after the fourth
        // case it closes the summary, which the check below the loop relies on.
        ASSERT_TRUE(PressNext());
    }
    EXPECT_TRUE(WaitEnded());
}

// The events are added in playing order (10, 30, 60, 120) and must be listed in reverse. One away
// player has both a card and a goal, so a row's picture and score have to come from the event's
// type and not from its player. The last event carries -1 for both scores and must show neither
// score nor picture.
TEST_F(MatchResumeViewTest, EventsReadNewestFirstEachOnItsSideInTheRowOfItsType) {
    auto m = Finished(MatchType::CupSingleLeg, CompetitionType::NationalCup, false, true, 1, 1);
    const auto scorer = m->homeTeam->Players()->Get(20);
    const auto booked = m->awayTeam->Players()->Get(5);
    const auto taker = m->homeTeam->Players()->Get(21);
    m->AddEvent(MatchEventType::Goal, 10, *m->homeTeam, scorer, 1, 0);
    m->AddEvent(MatchEventType::YellowCard, 30, *m->awayTeam, booked, 1, 0);
    m->AddEvent(MatchEventType::Goal, 60, *m->awayTeam, booked, 1, 1);
    m->AddEvent(MatchEventType::PenaltyPlayer, 120, *m->homeTeam, taker, -1, -1);
    Open();
    ASSERT_NE(View(), nullptr);

    // What one row must show: the side it stands on, its texts, and its picture, where a null icon
    // means that no picture may be visible.
    struct Row {
        bool home;
        std::string name, time;
        std::shared_ptr<platform::Sprite> icon;
        const char* score; // nullptr: the row without score texts
    };
    const std::vector<Row> expected = {
        {true, taker->Name(), "120'", nullptr, nullptr},
        {false, booked->Name(), "60'", controller->goalEventIcon, "1 - 1"},
        {false, booked->Name(), "30'", controller->yellowCardEventIcon, nullptr},
        {true, scorer->Name(), "10'", controller->goalEventIcon, "1 - 0"},
    };
    const auto rows = EventRows();
    // A fatal check, since the loop below indexes both lists with the same i.
    ASSERT_EQ(rows.size(), expected.size()) << "the list holds only the event rows";
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i));
        const Row& e = expected[i];
        const auto* row = rows[i]->GetComponent<MatchEventPrefab>();
        ASSERT_NE(row, nullptr);
        const std::string side = e.home ? "Team1Player_" : "Team2Player_";
        const std::string other = e.home ? "Team2Player_" : "Team1Player_";
        // A child that the row does not have counts as not shown, because the rows come from
        // templates with different children. activeInHierarchy() also turns false when a parent is
        // switched off.
        auto shown = [&](const std::string& child) {
            const platform::GameObject* o = rows[i]->FindPath(child);
            return o && o->activeInHierarchy();
        };
        EXPECT_EQ(Util::GetGameObjectText(rows[i], side + "Name")->text, e.name);
        EXPECT_EQ(Util::GetGameObjectText(rows[i], side + "EventTime")->text, e.time);
        EXPECT_TRUE(shown(side + "Name") && shown(side + "EventTime"));
        EXPECT_FALSE(shown(other + "Name") || shown(other + "EventTime") || shown(other + "EventIcon"));
        EXPECT_EQ(shown(side + "EventIcon"), e.icon != nullptr) << "a shoot-out call has no picture";
        if (e.icon) EXPECT_EQ(Util::GetGameObjectImage(rows[i], side + "EventIcon")->sprite, e.icon);
        // Tests that the score text exists, not that it is visible, which tells the two templates
        // apart. In a goal's row both sides have the text, and the other side's must be hidden, as
        // checked below.
        EXPECT_EQ(rows[i]->FindPath(side + "CurrentScore") != nullptr, e.score != nullptr) << "the row's template";
        if (e.score) {
            EXPECT_TRUE(shown(side + "CurrentScore"));
            EXPECT_EQ(Util::GetGameObjectText(rows[i], side + "CurrentScore")->text, e.score);
            EXPECT_FALSE(shown(other + "CurrentScore"));
        }
    }
}

// Two rows, then one. Rows that were added without removing the old ones would give three after
// Next; EventRows() leaves out rows already destroyed.
TEST_F(MatchResumeViewTest, TheNextMatchReplacesTheRowsOfThePrevious) {
    auto first = Finished(MatchType::League, CompetitionType::League, true, false, 2, 0);
    first->AddEvent(MatchEventType::Goal, 5, *first->homeTeam, first->homeTeam->Players()->Get(20), 1, 0);
    first->AddEvent(MatchEventType::Goal, 80, *first->homeTeam, first->homeTeam->Players()->Get(20), 2, 0);
    auto second = Finished(MatchType::League, CompetitionType::League, true, false, 0, 0);
    second->AddEvent(MatchEventType::RedCard, 44, *second->awayTeam, second->awayTeam->Players()->Get(3), 0, 0);
    Open();
    EXPECT_EQ(EventRows().size(), 2u);
    ASSERT_TRUE(PressNext());
    const auto rows = EventRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Util::GetGameObjectText(rows[0], "Team2Player_EventTime")->text, "44'");
}

// ---- The video bonus ----------------------------------------------------------------------------------------

struct VideoCase {
    // Also becomes the end of the test's name, see the generator at the instantiation.
    const char* what;
    // Whether a video is armed before the press. When false, the outcome field is not used and a
    // warning is expected in the log instead.
    bool ready;
    LocalRewardedVideo::Outcome outcome;
    // Whether the home club must receive the gate a second time.
    bool pays;
};

// Runs its test once for each VideoCase. An armed video gives its outcome without a real
// count-down, so waiting SHOW_FRAMES after the answer is enough to see the result.
class MatchResumeVideoTest : public MatchResumeTest, public ::testing::WithParamInterface<VideoCase> {
protected:
    // The video button pressed and the pop-up's question answered yes.
    void AskAndAccept() {
        ASSERT_TRUE(harness->Press(std::string(kView) + "/VideoButton"));
        harness->RunFrames(SHOW_FRAMES);
        DialogPopUpView* question = ClubTurn::TopPopUp();
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(ClubTurn::TextOf(question), LanguageController::Translate("VIDEO_BONUS_DOUBLE_REVENUE"));
        ASSERT_TRUE(ClubTurn::Press(*harness, question, ClubTurn::Answer::Yes));
        harness->RunFrames(SHOW_FRAMES);
    }
};

TEST_P(MatchResumeVideoTest, AWatchedVideoPaysTheGateOnceAndAnyOtherOutcomeNothing) {
    const VideoCase c = GetParam();
    auto m = Finished(MatchType::League, CompetitionType::League, true, false, 1, 0);
    m->attendance = 30001;
    m->ticketPrice = 7;
    // 30,001 x 7, written out as a number so that the expectation does not repeat the
    // multiplication being tested.
    const int64_t gate = 210007;
    const Team& club = *m->homeTeam;
    // The starting values are taken after Finished(), which has already booked the ordinary gate.
    // The differences below therefore contain the bonus alone.
    const int64_t before = club.Money();
    const int transactions = club.TeamBank()->transactions->Count();
    const int records = club.teamTicketIncomeList->Count();
    const int64_t awayBefore = m->awayTeam->Money();
    Open();
    if (c.ready) LocalRewardedVideo::ArmForTests(c.outcome);
    // Read before the video, because a paid bonus appends " x2" to this text.
    const std::string revenue = Read("Panel/Stadium/Revenue");
    AskAndAccept();

    EXPECT_EQ(club.Money() - before, c.pays ? gate : 0);
    EXPECT_EQ(club.TeamBank()->transactions->Count() - transactions, c.pays ? 1 : 0) << "one bank line";
    if (c.pays) {
        const auto& line = *club.TeamBank()->transactions->Last();
        EXPECT_EQ(line.Type(), TransactionType::TicketsLeague);
        EXPECT_EQ(line.Amount(), gate);
    }
    // The bonus adds a bank line but no entry in the ticket-income list, so that list must stay as
    // long as it was, whatever the outcome.
    EXPECT_EQ(club.teamTicketIncomeList->Count(), records) << "no second ticket-income record";
    EXPECT_EQ(m->awayTeam->Money(), awayBefore);
    EXPECT_EQ(Read("Panel/Stadium/Revenue"), c.pays ? revenue + " x2" : revenue);
    EXPECT_EQ(Shown("VideoButton"), !c.pays);
    // Both handler lists must be empty after each outcome, watched or not. A handler left behind
    // would be called by a later video and report to a summary that may be gone.
    EXPECT_TRUE(VideoAds::instance->adSuccessfullySeen.Empty());
    EXPECT_TRUE(VideoAds::instance->adNotSeen.Empty());
    // Without a pop-up the left side is false, so the cases that pay nothing pass with no pop-up
    // or with one of another text; only the confirmation is ruled out.
    const DialogPopUpView* top = ClubTurn::TopPopUp();
    EXPECT_EQ(top && ClubTurn::TextOf(top) == LanguageController::Translate("VIDEO_BONUS_DOUBLE_REVENUE_CONFIRM"),
              c.pays);
    if (!c.ready) EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "AD IS NOT YET LOADED!"), 1);

    if (!c.pays) return;
    // A second report of a watched video (or a second press, had the button stayed) pays nothing more.
    View()->AdSuccessfullySeen();
    // Still 210,007 more than at the start, not 420,014: the second report finds the bonus already
    // paid.
    EXPECT_EQ(club.Money() - before, gate);
    EXPECT_EQ(club.TeamBank()->transactions->Count() - transactions, 1);
}
INSTANTIATE_TEST_SUITE_P(Outcomes, MatchResumeVideoTest,
                         ::testing::Values(VideoCase{"watched", true, LocalRewardedVideo::Outcome::Finished, true},
                                           VideoCase{"skipped", true, LocalRewardedVideo::Outcome::Skipped, false},
                                           VideoCase{"failed", true, LocalRewardedVideo::Outcome::Failed, false},
                                           VideoCase{"not ready", false, LocalRewardedVideo::Outcome::Failed, false}),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter's name, so "not ready" becomes "not_ready". The names
                             // must also differ from each other.
                             std::string name = info.param.what;
                             for (char& ch : name)
                                 if (ch == ' ') ch = '_';
                             return name;
                         });

// Summaries that end without a last Next: destroyed from outside, or stopped together with the
// game.
class MatchResumeLifetimeTest : public MatchResumeTest {};

// Uses the windowed video instead of an armed one, since it keeps running over many frames and
// leaves time to destroy the summary in the middle. The shared TearDown() resets that setting.
TEST_F(MatchResumeLifetimeTest, TheSummaryDestroyedWhileTheVideoRunsPaysNothingAndLeavesNoHandler) {
    LocalRewardedVideo::SetWindowedForTests(true);
    LocalRewardedVideo::Initialize(VideoAds::GameId());
    auto m = Finished(MatchType::League, CompetitionType::League, true, false, 1, 0);
    const int64_t before = m->homeTeam->Money();
    Open();
    ASSERT_TRUE(harness->Press(std::string(kView) + "/VideoButton"));
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_TRUE(ClubTurn::Press(*harness, ClubTurn::TopPopUp(), ClubTurn::Answer::Yes));
    harness->RunFrames(2);
    ASSERT_TRUE(LocalRewardedVideo::IsShowing());
    // Shows that a handler was registered while the video runs; without this, the empty lists
    // after the destruction would prove nothing.
    EXPECT_FALSE(VideoAds::instance->adSuccessfullySeen.Empty());

    // The frames that follow let the destruction take effect and let the waiting routine notice
    // it. Nobody has pressed Next, so the wait can end only through the loss of the summary.
    platform::GameObject::Destroy(View()->gameObject());
    harness->RunFrames(2);
    EXPECT_TRUE(WaitEnded()) << "the season's wait ends with the summary";
    EXPECT_TRUE(VideoAds::instance->adSuccessfullySeen.Empty());
    EXPECT_TRUE(VideoAds::instance->adNotSeen.Empty());
    // The panel runs its whole count-down and reports the video watched.
    ASSERT_TRUE(harness->RunUntil([] { return !LocalRewardedVideo::IsShowing(); },
                                  static_cast<int>(LocalRewardedVideo::SHOW_SECONDS * 64) + 64));
    // Compared only once the video is over, because the report of a watched video is the moment at
    // which a leftover handler would pay.
    EXPECT_EQ(m->homeTeam->Money(), before);
}

TEST_F(MatchResumeLifetimeTest, TheWaitEndsWhenTheGameStops) {
    Finished(MatchType::League, CompetitionType::League, true, false, 1, 0);
    Open();
    ASSERT_NE(View(), nullptr);
    // Raised only after the fatal check above, and followed by EXPECTs, which do not leave the
    // test. The line that lowers it again is thus reached whenever it was raised.
    dataManager->stopZorbalo = true;
    harness->RunFrames(2);
    EXPECT_TRUE(WaitEnded());
    EXPECT_EQ(View(), nullptr) << "destroyed by the routine";
    dataManager->stopZorbalo = false;
}


// ---- The share ------------------------------------------------------------------------------------------------

class MatchResumeShareTest : public MatchResumeTest {
protected:
    // Points the data folder at a temporary one, so the picture and the share log land there. If
    // this fails, GoogleTest does not run the test body.
    void SetUp() override {
        MatchResumeTest::SetUp();
        ASSERT_TRUE(platform::DataFolder::Init(folder.Path()));
    }
    // Only builds the path and creates nothing, which lets a test put a plain file in its place.
    std::filesystem::path CacheFolder() const { return folder / "cache"; }

    // The share pressed, and frames until it has ended; the buttons seen while it ran.
    struct Run {
        // Frames in which the share was still running. It stays 0 when the press failed or the
        // share ended at once.
        int framesSharing = 0;
        // Starts true in Share() and would stay so if no frame were looked at, so it means
        // something only together with framesSharing above 0.
        bool hiddenWhileSharing = false;
        // False when the share was still running after ten frames, or when the summary disappeared
        // meanwhile.
        bool ended = false;
    };
    // Looks at the buttons before running each frame, so the first look falls straight after the
    // press. View() is asked again each time because the summary may vanish between frames, and
    // the limit of ten frames keeps a stuck share from hanging the test.
    Run Share() {
        Run run;
        if (!harness->Press(std::string(kView) + "/ShareButton")) return run;
        run.hiddenWhileSharing = true;
        for (int i = 0; i < 10 && View() && View()->Sharing(); ++i) {
            ++run.framesSharing;
            // One frame with any of the three buttons visible makes the result false for good.
            run.hiddenWhileSharing = run.hiddenWhileSharing && !Shown("NextButton") && !Shown("ShareButton") &&
                                     !Shown("VideoButton");
            harness->RunFrames(1);
        }
        run.ended = View() && !View()->Sharing();
        return run;
    }

    // GoogleTest destroys the fixture's members after TearDown(), so the folder still exists while
    // the base classes clean up.
    platform::testing::TempFolder folder;
};

TEST_F(MatchResumeShareTest, ASharedPictureIsWrittenAndTheButtonsComeBack) {
    Finished(MatchType::League, CompetitionType::League, true, false, 2, 0);
    Open();
    ASSERT_TRUE(Shown("VideoButton"));
    const Run run = Share();
    ASSERT_TRUE(run.ended);
    EXPECT_GT(run.framesSharing, 0) << "the share draws its frame after the press";
    EXPECT_TRUE(run.hiddenWhileSharing);
    // Fatal, because the next line reads through lastShare.
    ASSERT_TRUE(View()->lastShare);
    EXPECT_TRUE(View()->lastShare->shared) << View()->lastShare->failure;
    EXPECT_TRUE(std::filesystem::is_regular_file(CacheFolder() / "shared img.jpg"));
    std::ifstream log(folder / "share.log");
    // Reads the whole log into one string; the check then looks for the subject and text anywhere
    // in it and leaves the rest of the entry open.
    const std::string line((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(line.find("subject \"Zorbalo\" text \"Results\""), std::string::npos) << line;
    EXPECT_TRUE(Shown("NextButton") && Shown("ShareButton") && Shown("VideoButton"));
    EXPECT_TRUE(PressNext()) << "the summary goes on";
    EXPECT_TRUE(WaitEnded());
}

TEST_F(MatchResumeShareTest, AShareWhoseWriteFailsGivesTheButtonsBackAndShowsTheError) {
    // An away league match: no video offered, and none given back by the share either.
    Finished(MatchType::League, CompetitionType::League, false, true, 0, 1);
    // A second match, so that Next has somewhere to go after the failed share: the first press
    // moves on to it, the second closes the summary.
    Finished(MatchType::League, CompetitionType::League, true, false, 1, 1);
    Open();
    ASSERT_FALSE(Shown("VideoButton"));
    // A file where the cache folder goes: the picture cannot be written.
    std::ofstream(CacheFolder()) << "x";
    const Run run = Share();
    ASSERT_TRUE(run.ended);
    EXPECT_GT(run.framesSharing, 0) << "the share draws its frame after the press";
    EXPECT_TRUE(run.hiddenWhileSharing);
    EXPECT_FALSE(View()->lastShare->shared);
    // The same number appears in the pop-up's title below, "ERROR: 3", so the two checks have to
    // change together.
    EXPECT_EQ(View()->lastShare->stepsCompleted, 3);
    EXPECT_TRUE(Shown("NextButton") && Shown("ShareButton"));
    EXPECT_FALSE(Shown("VideoButton")) << "shown again only when it was shown";
    // The error pop-up is given its frames to appear before it is looked for on top.
    harness->RunFrames(SHOW_FRAMES);
    const DialogPopUpView* error = ClubTurn::TopPopUp();
    ASSERT_NE(error, nullptr);
    EXPECT_EQ(ClubTurn::TitleOf(error), "ERROR: 3");
    ASSERT_TRUE(ClubTurn::Press(*harness, ClubTurn::TopPopUp(), ClubTurn::Answer::Ok));
    harness->RunFrames(2);
    // The season's wait is not stuck: Next still walks on and closes the summary.
    EXPECT_TRUE(PressNext());
    EXPECT_TRUE(PressNext());
    EXPECT_TRUE(WaitEnded());
}

} // namespace
} // namespace zorbalo::testing
