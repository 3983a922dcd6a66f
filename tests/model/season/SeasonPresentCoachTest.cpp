// A short season with one human coach present on this device, played as he plays it through the harness:
// his turns on the club screen (its dialogs answered, the best line-up confirmed), the match days at his speed with the half-time line-up screen
// answered, the summary of his match left with Next, the standings and the coach news (timed out, or left with their back button), the
// dialogs of the coach market and the season's announcements answered, the end-of-season screens left with
// their back buttons, and the season closing.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SeasonFixture.h"
#include "screens/club/TeamMainFixture.h"
#include "screens/matchday/MatchResumeAnswer.h"
#include "screens/matchday/MatchResumePrefab.h"
#include "screens/matchday/MatchesView.h"
#include "screens/matchday/StandingsView.h"
#include "screens/matchday/SubstitutionsView.h"

namespace zorbalo::testing {
namespace {

constexpr const char* kStandings = "_Canvas/StandingsView";
constexpr const char* kMatches = "_Canvas/MatchesView";
constexpr const char* kLineUp = "_Canvas/SubstitutionsView";
constexpr const char* kDialog = "_Canvas/MsgDlgImgView";
constexpr const char* kForm = "_Canvas/ParametersView";
constexpr const char* kEndSeason = "_Canvas/EndOfSeasonView";
constexpr const char* kNews = "_Canvas/CoachNewsView";
// Longer than the 3 s the season's screens count down without a present coach.
constexpr int kFormWaitFrames = 300;

class SeasonPresentCoachTest : public SeasonTest {
protected:
    // A coach-market item for the day's news: a computer coach of the second division fired.
    void AddNews() {
        const auto team = dataManager->allDivisions->Division(1)->teams.Get(0);
        dataManager->properties.coachEventNews.Add(
            std::make_shared<Coach::CoachEventNews>(team->Coach(), team, nullptr, false));
    }
};

TEST_F(SeasonPresentCoachTest, APresentCoachPlaysAShortSeasonThroughTheScreens) {
    ZorbaloOptions::playNationalCup = false;
    ZorbaloOptions::playInternationalCup = false;
    ZorbaloOptions::matchSpeedHuman = 5;
    ZorbaloOptions::simulationSkipCoachNewsDisplay = false;
    std::shared_ptr<Team> club;
    StartGame("SCO", 4, 2, 31, [&] {
        club = dataManager->allDivisions->Division(0)->teams.Get(0);
        club->SetHumanCoach("Ana");
        AddNews();
    });
    ASSERT_TRUE(club->Coach()->Present(ZorbaloOptions::SimulationFlag::TeamManagement));
    const int season = dataManager->properties.currentSeasonNumber;

    Watched standings, matches, lineUp, dialog, form, endSeason, news;
    MatchResumeAnswer summary;
    int summaryFramesOfHisMatch = 0;
    std::string formTitle;
    int standingsLeftEarly = 0;
    int forcedLineUps = 0;
    bool newsAgain = false;
    const int frames = RunSeason([&] {
        // The summary follows each of his match days and shows his match. It is answered first: its Next runs
        // a frame, in which the standings may open, and the screens followed below count that frame.
        if (const auto* view = UiHarness::FindComponent<MatchResumeView>(MatchResumeAnswer::kPath);
            view && !view->IsClosed() && view->panel && view->panel->_match &&
            (view->panel->_match->homeTeam == club || view->panel->_match->awayTeam == club))
            ++summaryFramesOfHisMatch;
        summary.Step(*harness, ScreenTest::SHOW_FRAMES);
        if (standings.Follow(kStandings, ScreenTest::SHOW_FRAMES) && standings.shown == 2) {
            // The second table is left with its back button; the others count down their 10 seconds.
            if (harness->Press(std::string(kStandings) + "/BackButton")) ++standingsLeftEarly;
        }
        matches.Follow(kMatches, 0);
        // The first news count down their 10 seconds; later ones are left with the back button.
        if (news.lifetimes.size() == 1 && !newsAgain) {
            AddNews();
            newsAgain = true;
        }
        if (news.Follow(kNews, ScreenTest::SHOW_FRAMES) && news.shown > 1)
            harness->Press(std::string(kNews) + "/BackButton");
        // The season's summary and its top scorers wait for him.
        if (endSeason.Follow(kEndSeason, kFormWaitFrames)) harness->Press(std::string(kEndSeason) + "/BackButton");
        if (form.Follow(kForm, ScreenTest::SHOW_FRAMES)) {
            formTitle = UiHarness::ReadText(std::string(kForm) + "/TitleBar/Title");
            harness->SavePicture("SeasonPresentCoach_BestStrikers");
        }
        if (form.object && form.frames == kFormWaitFrames) harness->Press(std::string(kForm) + "/BackButton");
        // His turn, played through to the prepared match before the day's screens.
        if (const auto clubs = ClubTurn::ClubScreens(); !clubs.empty() && clubs.back()->listFilled) {
            EXPECT_GT(ClubTurn::PlayTurn(*harness, clubs.back()), 0);
        }
        if (lineUp.Follow(kLineUp, ScreenTest::SHOW_FRAMES)) {
            // Done, unless a sent-off or injured player must be replaced first: then the screen is left as the
            // match-day tests leave it.
            platform::GameObject* done = UiHarness::Find(std::string(kLineUp) + "/DoneButton");
            if (done && done->activeInHierarchy()) {
                harness->Press(std::string(kLineUp) + "/DoneButton");
            } else if (auto* view = UiHarness::FindComponent<SubstitutionsView>(kLineUp)) {
                ++forcedLineUps;
                view->PlayPressed();
            }
        }
        if (dialog.Follow(kDialog, ScreenTest::SHOW_FRAMES)) {
            for (const char* button : {"ButtonNo", "ButtonOK"}) {
                platform::GameObject* b = UiHarness::Find(std::string(kDialog) + "/" + button);
                if (b && b->activeInHierarchy()) {
                    harness->Press(std::string(kDialog) + "/" + button);
                    break;
                }
            }
        }
    });
    ASSERT_GT(frames, 0) << "the season closes";
    // Its back button's frame closed the season too.
    form.Follow(kForm, 0);
    EXPECT_EQ(dataManager->properties.currentSeasonNumber, season + 1);

    // Six league rounds of four clubs: six turns, six match days and six tables.
    EXPECT_EQ(CountLogged(platform::LogLevel::Breadcrumb, "TEAM MAIN CLOSE"), 6) << "one turn a league day";
    EXPECT_FALSE(dataManager->isNewGame) << "cleared by his first turn";
    EXPECT_EQ(matches.shown, 6);
    EXPECT_EQ(summary.summaries, 6) << "a summary after each of his match days";
    EXPECT_EQ(summary.presses, 6) << "one match of his a day, so one Next closes it";
    EXPECT_GE(summaryFramesOfHisMatch, 6 * (ScreenTest::SHOW_FRAMES - 1));
    for (const int lifetime : matches.lifetimes)
        EXPECT_GE(lifetime, 90 * 64 / 5) << "90 minutes at 5 a second";
    EXPECT_GE(lineUp.shown, 6) << "his half-time line-up screen every match day";
    EXPECT_LT(forcedLineUps, lineUp.shown);
    EXPECT_EQ(standings.shown, 6);
    ASSERT_GE(news.lifetimes.size(), 2u);
    EXPECT_GE(news.lifetimes[0], 640) << "timed out";
    EXPECT_LE(news.lifetimes[0], 640 + 4);
    EXPECT_LT(news.lifetimes[1], 640) << "left with its back button";
    EXPECT_EQ(endSeason.shown, 1);
    ASSERT_EQ(endSeason.lifetimes.size(), 1u);
    EXPECT_GE(endSeason.lifetimes[0], kFormWaitFrames) << "no count-down with a present coach";
    EXPECT_EQ(form.shown, 1);
    EXPECT_EQ(formTitle, "Top scorers of the season");
    ASSERT_EQ(form.lifetimes.size(), 1u);
    EXPECT_GE(form.lifetimes[0], kFormWaitFrames) << "no count-down with a present coach";
    EXPECT_EQ(standingsLeftEarly, 1);
    ASSERT_EQ(standings.lifetimes.size(), 6u);
    for (size_t i = 0; i < standings.lifetimes.size(); ++i) {
        if (i == 1) {
            EXPECT_LT(standings.lifetimes[i], 640) << "left with its back button";
        } else {
            EXPECT_GE(standings.lifetimes[i], 640) << "table " << i;
            EXPECT_LE(standings.lifetimes[i], 640 + 4) << "table " << i;
        }
    }
}

} // namespace
} // namespace zorbalo::testing
