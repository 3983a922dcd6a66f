// Walks through a present coach's turns as the season loop opens them, played through the harness: a new game's
// first turn (the opening dialogs answered newest first, "4-4-2" picked from the match menu, the line-up
// confirmed) until the next match day opens his screen again; a turn ended by a resignation, after which the
// computer prepares the match; and a loaded game's first day with two present coaches, of which only the first
// screen opened skips the money checks and runs the ranking steps.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/season/SeasonFixture.h"
#include "platform/ui/Button.h"
#include "screens/club/TeamMainFixture.h"
#include "screens/matchday/MatchResumeAnswer.h"
#include "screens/matchday/MatchesView.h"
#include "ui/MsgDlgView.h"

namespace zorbalo::testing {
namespace {

using Answer = ClubTurn::Answer;

class TeamMainWalkTest : public SeasonTest {
protected:
    // Frames until a club screen is open and filled, answering what the day shows meanwhile: the half-time
    // line-up with Done (or Play when a player must be replaced first), the match summary with Next, the coach
    // dialogs with no or OK. The screen, or nullptr after `limit` frames.
    TeamMainView* RunToClubScreen(int limit = 30000) {
        for (int i = 0; i < limit; ++i) {
            harness->RunFrames(1);
            if (const auto clubs = ClubTurn::ClubScreens(); !clubs.empty() && clubs.back()->listFilled) {
                harness->RunFrames(ClubTurn::kShowFrames);
                return ClubTurn::ClubScreens().empty() ? nullptr : ClubTurn::ClubScreens().back();
            }
            summary.Step(*harness);
            for (SubstitutionsView* lineUp : ClubTurn::OnCanvas<SubstitutionsView>()) {
                platform::GameObject* done = lineUp->doneButton.Get();
                if (done && done->activeInHierarchy())
                    harness->TapAt(UiHarness::CenterOf(done));
                else
                    lineUp->PlayPressed();
            }
            for (MsgDlgImgView* dialog : ClubTurn::OnCanvas<MsgDlgImgView>())
                for (const char* name : {"ButtonNo", "ButtonOK"})
                    if (platform::GameObject* b = ClubTurn::FindNamed(dialog->gameObject(), name);
                        b && b->activeInHierarchy()) {
                        if (auto* button = b->GetComponent<platform::Button>()) button->Press();
                        break;
                    }
        }
        return nullptr;
    }
    // Presses a menu item by its object's name (the label's key, or the formation's text).
    bool PressMenuItem(const std::string& name) {
        platform::GameObject* item = UiHarness::Find("_Canvas/TeamMainView/MenuPanel/MenuFrame/MenuGroup/" + name);
        auto* button = item ? item->GetComponent<platform::Button>() : nullptr;
        if (!button) return false;
        button->Press();
        harness->RunFrames(2);
        return true;
    }
    bool PressMainButton(const std::string& name) {
        const bool pressed = harness->Press("_Canvas/TeamMainView/MainButtons/" + name);
        harness->RunFrames(2);
        return pressed;
    }
    MatchResumeAnswer summary;

    static bool Shows(const std::string& title) {
        for (DialogPopUpView* p : ClubTurn::PopUps())
            if (ClubTurn::TitleOf(p) == title) return true;
        return false;
    }
};

TEST_F(TeamMainWalkTest, ANewGamesCoachPlaysHisTurnWithAFormationFromTheMatchMenu) {
    ZorbaloOptions::playNationalCup = false;
    ZorbaloOptions::playInternationalCup = false;
    ZorbaloOptions::matchSpeedHuman = 5;
    std::shared_ptr<Team> club;
    StartGame("SCO", 4, 2, 41, [&] {
        club = dataManager->allDivisions->Division(0)->teams.Get(0);
        club->SetHumanCoach("Ana");
    });
    ASSERT_TRUE(dataManager->isNewGame);

    TeamMainView* screen = RunToClubScreen();
    ASSERT_NE(screen, nullptr) << "the season loop opens his club screen";
    EXPECT_EQ(screen->myTeam, club);
    const int round = screen->currentMatch->calEntry->round;
    // The opening's dialogs, newest first: the sponsorship's message was opened last of the money steps.
    std::vector<std::string> opened;
    for (DialogPopUpView* p : ClubTurn::PopUps()) opened.push_back(ClubTurn::TitleOf(p));
    ASSERT_FALSE(opened.empty());
    const std::vector<std::string> answered = ClubTurn::AnswerAll(*harness);
    EXPECT_EQ(answered, std::vector<std::string>(opened.rbegin(), opened.rend()));
    EXPECT_NE(std::find(answered.begin(), answered.end(), "Sponsorship"), answered.end());

    ASSERT_TRUE(PressMainButton("MatchButton"));
    ASSERT_TRUE(PressMenuItem("4-4-2"));
    harness->RunFrames(ClubTurn::kShowFrames);
    const auto lineUps = ClubTurn::OnCanvas<SubstitutionsView>();
    ASSERT_EQ(lineUps.size(), 1u);
    EXPECT_EQ(lineUps[0]->runMode, SubstitutionsViewRunMode::SelectPlayers);
    int defenders = 0;
    for (int i = 0; i < club->Players()->Count(); ++i) {
        const auto& p = *club->Players()->Get(i);
        if (p.selected == PlayerSelected::Playing && p.position == PlayerPosition::Defender) ++defenders;
    }
    EXPECT_EQ(defenders, 4);
    ASSERT_TRUE(ClubTurn::ConfirmLineUp(*harness));
    ASSERT_TRUE(harness->RunUntil([&] { return club->teamMatch.Prepared(); }, 5));
    EXPECT_FALSE(dataManager->isNewGame) << "cleared after his turn";

    // The day's matches are played, then the next match day opens his screen again.
    bool matchesShown = false;
    TeamMainView* next = nullptr;
    for (int i = 0; i < 40 && !next; ++i) {
        if (!ClubTurn::OnCanvas<MatchesView>().empty()) matchesShown = true;
        next = RunToClubScreen(1000);
    }
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(summary.summaries, 1) << "his match day's summary, left with Next";
    EXPECT_TRUE(matchesShown || next->currentMatch->calEntry->round == round + 1);
    EXPECT_EQ(next->currentMatch->calEntry->round, round + 1);
    EXPECT_GT(club->teamSeason.matchesWon + club->teamSeason.matchesDrawn + club->teamSeason.matchesLost, 0)
        << "his first match was played";
    EXPECT_FALSE(Shows("Sponsorship")) << "paid once a season";
}

TEST_F(TeamMainWalkTest, AResignationHandsTheMatchToTheComputer) {
    ZorbaloOptions::playNationalCup = false;
    ZorbaloOptions::playInternationalCup = false;
    std::shared_ptr<Team> club;
    StartGame("SCO", 4, 2, 43, [&] {
        club = dataManager->allDivisions->Division(0)->teams.Get(0);
        club->SetHumanCoach("Ana");
        club->Coach()->matchesInTeam = 40; // long enough at the club to resign
        // A coach without a club, who takes it.
        dataManager->allCoaches->Add(std::make_shared<Coach>("Livre Sem Clube", 990, 60));
    });
    TeamMainView* screen = RunToClubScreen();
    ASSERT_NE(screen, nullptr);
    const auto ana = club->Coach();
    ClubTurn::AnswerAll(*harness);

    ASSERT_TRUE(PressMainButton("SeasonButton"));
    ASSERT_TRUE(PressMenuItem("COACH_RESIGN"));
    DialogPopUpView* ask = ClubTurn::TopPopUp();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ClubTurn::TitleOf(ask), "Resign");
    ASSERT_TRUE(ClubTurn::Press(*harness, ask, Answer::Yes));
    ASSERT_TRUE(harness->RunUntil(
        [&] {
            DialogPopUpView* top = ClubTurn::TopPopUp();
            return top && ClubTurn::TextOf(top) == LanguageController::Translate("COACH_RESIGN_ACCEPTED");
        },
        120));
    EXPECT_NE(club->Coach(), ana);
    ClubTurn::AnswerAll(*harness, Answer::Ok);
    harness->RunFrames(2);
    EXPECT_TRUE(club->teamMatch.Prepared()) << "the computer prepared the match";
    EXPECT_TRUE(ClubTurn::ClubScreens().empty());
    int playing = 0;
    for (int i = 0; i < club->Players()->Count(); ++i)
        if (club->Players()->Get(i)->selected == PlayerSelected::Playing) ++playing;
    EXPECT_EQ(playing, 11);
    // The day goes on without him.
    EXPECT_TRUE(harness->RunUntil([&] { return !ClubTurn::OnCanvas<MatchesView>().empty(); }, 600));
}

// The loop clears the new-game and loaded-game marks after each human turn: on a loaded game's first day only
// the first club screen skips the money checks and runs the ranking steps. The game is saved automatically
// before its first match day, loaded again, and played from there.
TEST_F(TeamMainWalkTest, OnALoadedGamesFirstDayOnlyTheFirstScreenSkipsTheMoneyChecks) {
    ZorbaloOptions::playNationalCup = false;
    ZorbaloOptions::playInternationalCup = false;
    ZorbaloOptions::autoSave = true;
    ZorbaloOptions::autoSaveMatchesFrequency = 0;
    StartGame("SCO", 4, 2, 47, [&] {
        dataManager->allDivisions->Division(0)->teams.Get(0)->SetHumanCoach("Ana");
        dataManager->allDivisions->Division(0)->teams.Get(1)->SetHumanCoach("Rui");
    });
    ASSERT_NE(RunToClubScreen(), nullptr) << "the new game's first turn, after its automatic save";
    std::filesystem::path saved;
    std::error_code ec;
    for (const auto& e : std::filesystem::recursive_directory_iterator(saveFolder, ec))
        if (e.is_regular_file()) saved = e.path();
    ASSERT_FALSE(saved.empty());
    for (TeamMainView* screen : ClubTurn::ClubScreens()) screen->Close();
    ClubTurn::AnswerAll(*harness);
    ZorbaloOptions::autoSave = false;

    std::string error;
    ASSERT_TRUE(dataManager->ReadSavedGame(saved.string(), &error)) << error;
    dataManager->StartLoadedGame();
    const int rankings = CountLogged(platform::LogLevel::Info, "RankingView.Initialize: loading overlay true, warnings false, check before showing true");

    TeamMainView* a = RunToClubScreen();
    ASSERT_NE(a, nullptr);
    EXPECT_FALSE(Shows("Sponsorship")) << "no money checks on the first turn after loading";
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "RankingView.Initialize: loading overlay true, warnings false, check before showing true"), rankings + 1);
    const auto firstClub = a->myTeam;
    ASSERT_GT(ClubTurn::PlayTurn(*harness, a), 0);
    harness->RunFrames(1);
    EXPECT_FALSE(dataManager->isLoadedGame) << "cleared after his turn";

    TeamMainView* b = RunToClubScreen(200);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b->myTeam, firstClub);
    EXPECT_TRUE(Shows("Sponsorship")) << "an ordinary turn runs the money checks";
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "RankingView.Initialize: loading overlay true, warnings false, check before showing true"), rankings + 1)
        << "no ranking steps on the second screen";
    ASSERT_GT(ClubTurn::PlayTurn(*harness, b), 0);
}

} // namespace
} // namespace zorbalo::testing
