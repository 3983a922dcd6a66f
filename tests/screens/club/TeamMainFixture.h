// What the club screen's tests share.
//
// ClubTurn: helpers that need only the harness and the controller's canvas, so that any test that reaches a
// present coach's turn (the season-loop walks too) can play it: the open club screens and pop-ups, answering
// the pop-ups newest first, and a whole turn (the dialogs answered, a formation picked, the line-up
// confirmed).
//
// TeamMainTest: the match-day fixture's world (main divisions of computer clubs, the day's entry) with a human
// coach present for club management at a club of the first division, the preferences store in memory, and the
// club screen opened for his club's match as the season loop opens it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/Match.h"
#include "model/Stadium.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Text.h"
#include "screens/club/TeamMainView.h"
#include "screens/matchday/MatchDayFixture.h"
#include "screens/matchday/SubstitutionsView.h"
#include "support/UiHarness.h"
#include "ui/DialogPopUpView.h"
#include "ui/ScreenController.h"

namespace zorbalo::testing {

struct ClubTurn {
    enum class Answer { Yes, No, Ok, Cancel };
    // As the screen fixture's SHOW_FRAMES: a new screen's 0.2 s of transparency and first layout passes.
    static constexpr int kShowFrames = 16;

    // The live components of type V directly on the controller's canvas, oldest first.
    template <class V> static std::vector<V*> OnCanvas() {
        std::vector<V*> found;
        ScreenController* controller = ScreenController::instance;
        if (!controller) return found;
        platform::GameObject* canvas = controller->gameObject();
        for (int i = 0; i < canvas->ChildCount(); ++i) {
            platform::GameObject* child = canvas->Child(i);
            if (child->IsDestroyed() || !child->activeInHierarchy()) continue;
            if (V* view = child->GetComponent<V>()) found.push_back(view);
        }
        return found;
    }
    static std::vector<TeamMainView*> ClubScreens() { return OnCanvas<TeamMainView>(); }
    static std::vector<DialogPopUpView*> PopUps() { return OnCanvas<DialogPopUpView>(); }
    // The pop-up seen first: the newest one.
    static DialogPopUpView* TopPopUp() {
        const auto all = PopUps();
        return all.empty() ? nullptr : all.back();
    }
    static std::string TitleOf(const DialogPopUpView* popUp) {
        const platform::Text* text = popUp ? popUp->titleText.Get() : nullptr;
        return text ? text->text : std::string();
    }
    static std::string TextOf(const DialogPopUpView* popUp) {
        const platform::Text* text = popUp ? popUp->description.Get() : nullptr;
        return text ? text->text : std::string();
    }
    // Whether the pop-up shows the button of that answer.
    static bool Offers(const DialogPopUpView* popUp, Answer answer) {
        const platform::Button* button = nullptr;
        switch (answer) {
        case Answer::Yes: button = popUp->yesButton.Get(); break;
        case Answer::No: button = popUp->noButton.Get(); break;
        case Answer::Ok: button = popUp->okButton.Get(); break;
        case Answer::Cancel: button = popUp->cancelButton.Get(); break;
        }
        return button && button->gameObject()->activeInHierarchy();
    }
    // Presses the answer's button through the harness; false when the pop-up does not offer it.
    static bool Press(UiHarness& harness, DialogPopUpView* popUp, Answer answer) {
        if (!popUp || !Offers(popUp, answer)) return false;
        const char* name = answer == Answer::Yes  ? "YesButton"
                           : answer == Answer::No ? "NoButton"
                           : answer == Answer::Ok ? "OkButton"
                                                  : "CancelButton";
        platform::GameObject* button = FindNamed(popUp->gameObject(), name);
        if (!button) return false;
        harness.TapAt(UiHarness::CenterOf(button));
        return true;
    }
    // Answers every open pop-up, newest first: `preferred` when offered, else OK, else No. The titles seen, in
    // the order answered.
    static std::vector<std::string> AnswerAll(UiHarness& harness, Answer preferred = Answer::No, int limit = 20) {
        std::vector<std::string> titles;
        for (int i = 0; i < limit; ++i) {
            DialogPopUpView* top = TopPopUp();
            if (!top) break;
            titles.push_back(TitleOf(top));
            if (!Press(harness, top, preferred) && !Press(harness, top, Answer::Ok) &&
                !Press(harness, top, Answer::No))
                break;
            harness.RunFrames(1);
        }
        return titles;
    }
    // Frames until the newest club screen is visible (its rows built and its reveal over), at most `limit`.
    static TeamMainView* WaitForClubScreen(UiHarness& harness, int limit = 60) {
        for (int i = 0; i < limit; ++i) {
            const auto screens = ClubScreens();
            if (!screens.empty() && screens.back()->listFilled) {
                harness.RunFrames(kShowFrames);
                return ClubScreens().empty() ? nullptr : ClubScreens().back();
            }
            harness.RunFrames(1);
        }
        return nullptr;
    }
    // Confirms the open line-up screen with its Play button; false without one.
    static bool ConfirmLineUp(UiHarness& harness) {
        auto lineUps = OnCanvas<SubstitutionsView>();
        if (lineUps.empty()) return false;
        platform::GameObject* play = lineUps.back()->playButton.Get();
        if (!play || !play->activeInHierarchy()) return false;
        harness.TapAt(UiHarness::CenterOf(play));
        return true;
    }
    // A whole turn on the club screen: its dialogs answered (no, else OK), the formation picked (-1: the best
    // line-up), the line-up confirmed, and frames until the club is prepared. The frames it took, or -1.
    static int PlayTurn(UiHarness& harness, TeamMainView* screen, int formationIndex = -1, int limit = 120) {
        if (!screen) return -1;
        const std::shared_ptr<Team> team = screen->myTeam;
        int frames = 0;
        AnswerAll(harness);
        screen->FormationSelected(formationIndex);
        for (; frames < limit && !team->teamMatch.Prepared(); ++frames) {
            AnswerAll(harness);
            if (!ConfirmLineUp(harness)) harness.RunFrames(1);
        }
        return team->teamMatch.Prepared() ? frames : -1;
    }

    static platform::GameObject* FindNamed(platform::GameObject* root, const std::string& name) {
        if (!root) return nullptr;
        if (root->name == name) return root;
        for (int i = 0; i < root->ChildCount(); ++i)
            if (platform::GameObject* found = FindNamed(root->Child(i), name)) return found;
        return nullptr;
    }
};

class TeamMainTest : public MatchDayTest {
protected:
    void SetUp() override {
        MatchDayTest::SetUp();
        platform::Prefs::Close(); // an empty store in memory
    }
    void TearDown() override {
        human.reset();
        match.reset();
        MatchDayTest::TearDown();
        platform::Prefs::Close();
    }

    // Makes a club's coach a human coach present for club management, with money and seats (whole blocks of
    // 5,000), and the squad counted as the sale rules count it.
    std::shared_ptr<Team> MakeHuman(const std::shared_ptr<Team>& team, int64_t money = 2'000'000, int seats = 15000) {
        team->SetCoach(std::make_shared<Coach>("Rui Tavares", 700 + clubCount, 50, true));
        dataManager->allCoaches->Add(team->Coach());
        team->SetHistoryDataLength();
        team->ResetNumPlayersAccountable();
        team->stadium->SetNumberSeats(seats);
        team->InitBank(money);
        return team;
    }

    // One main division of four clubs and a league day of the given round; the first club's coach is human
    // and present and his club plays at home (or away) against the second club. The club screen is not open.
    void MakeWorld(int round = 1, bool humanAtHome = true) {
        MakeDivisions(1, 4);
        auto entry = MakeEntry(MatchType::League, CompetitionType::League);
        entry->round = round;
        const auto a = divisions[0]->teams.Get(0);
        const auto b = divisions[0]->teams.Get(1);
        human = MakeHuman(a);
        match = humanAtHome ? AddMatch(a, b, entry) : AddMatch(b, a, entry);
        AddMatch(divisions[0]->teams.Get(2), divisions[0]->teams.Get(3), entry);
        human->teamMatch.SetPrepared(false);
    }

    // Opens the club screen for the club's match as the season loop does, and runs frames until it shows.
    TeamMainView* Open(const std::shared_ptr<Team>& team = nullptr) {
        const auto club = team ? team : human;
        controller->ShowTeamView(club, match);
        return ClubTurn::WaitForClubScreen(*harness);
    }

    std::shared_ptr<Team> human;
    std::shared_ptr<Match> match;
};

} // namespace zorbalo::testing
