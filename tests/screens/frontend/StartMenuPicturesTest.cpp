// Pictures of the start menu (with the information button), the play dialog, the league pop-up, the exit
// dialog, and the coaches screen with its name input, its recorded-coach panel, its club panel, a list of three
// coaches and the in-game mode with one coach on vacation, at the three window sizes. At every size each
// element lies inside its canvas and the texts checked are drawn whole.
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "platform/ui/Text.h"
#include "screens/frontend/StartMenuFixture.h"
#include "world/DataManager.h"

namespace zorbalo::testing {
namespace {

// Drives the start menu and the coaches screen from state to state and hands each state to
// Pictures. The states build on one another within a test, so each step has to leave the screen as
// the next one expects it.
class StartMenuPicturesTest : public StartMenuTest {
protected:
    // The pictures, and at each size no element outside its canvas and the texts drawn on their lines whole.
    void Pictures(const std::string& name, const std::vector<std::string>& wholeTexts) {
        // The callback runs once for each size. A failed ASSERT inside it leaves only that call,
        // so the remaining texts of that size are skipped while the other sizes still run.
        SaveAtThreeSizes(name, [&](const std::string& size) {
            EXPECT_EQ(UiHarness::GeometryErrors(), std::vector<std::string>{}) << name << " at " << size;
            harness->SavePicture(name + "_" + size); // drawn again after the geometry pass
            for (const std::string& path : wholeTexts) {
                const auto* text = UiHarness::FindComponent<platform::Text>(path);
                ASSERT_NE(text, nullptr) << path;
                int width = 0;
                int drawn = 0;
                const std::vector<std::string> lines = UiHarness::DrawnLines(text, &width, &drawn);
                // Needed besides the width check: a text that isn't drawn has a drawn width of 0
                // and would pass as fitting.
                EXPECT_FALSE(lines.empty()) << path << " at " << size << " is not drawn";
                // One unit of tolerance for rounding: with a width of 200, a drawn width of 201
                // passes and 202 counts as cut.
                EXPECT_LE(drawn, width + 1) << path << " at " << size << " is cut";
            }
        });
    }
    static void Coach(const std::shared_ptr<Team>& team, const std::string& name, bool vacation = false) {
        auto coach = std::make_shared<zorbalo::Coach>(name, -1, 0, true);
        coach->onVacation = vacation;
        team->SetCoach(coach);
        DataManager::instance->allCoaches->Add(coach);
    }
};

TEST_F(StartMenuPicturesTest, TheStartMenuItsDialogsAndTheLeaguePopUp) {
    // Both options are set before OpenMenu, so the menu finds them when it starts. The timestamp
    // comes from the current clock, so its age is close to zero whenever the test runs.
    ZorbaloOptions::mainMenuInfoTextCaption = "New season, new names!";
    ZorbaloOptions::retrieveInfoLastTimestamp = MenuManager::MinutesSince2015(std::chrono::system_clock::now());
    MenuManager* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    Pictures("StartMenu", {"Canvas/MenuGroup/Play/Button/Text", "Canvas/MenuGroup/Ranking/Button/Text",
                           "Canvas/InfoButton/Text", "Canvas/MenuTitle"});

    // The play dialog is opened straight through the controller with the menu's own text and empty
    // callbacks. Pressing Play in this state leads to the league pop-up instead, as
    // OpenLeaguePicker shows further down.
    controller->ShowDialogPopUp("MENU_PLAYBUTTON", menu->playText, {}, {});
    harness->RunFrames(SHOW_FRAMES);
    Pictures("StartMenu_PlayDialog", {"_Canvas/DialogPopUpSimple/Panel/TitleBar/Title"});
    // Removed directly instead of by a button, so no answer is acted on. The frame that follows
    // lets the removal take effect before the next press.
    platform::GameObject::Destroy(UiHarness::Find("_Canvas/DialogPopUpSimple"));
    harness->RunFrames(1);

    ASSERT_TRUE(harness->Press("Canvas/MenuGroup/Exit/Button"));
    harness->RunFrames(SHOW_FRAMES);
    Pictures("StartMenu_ExitDialog", {"_Canvas/DialogPopUpCheckBox/Panel/CheckBox/Label"});
    // Answering No dismisses the dialog, and the menu is free again for the Play button.
    ASSERT_TRUE(harness->Press("_Canvas/DialogPopUpCheckBox/Panel/Buttons/NoButton"));

    // Comes last because nothing here closes the league panel again.
    OpenLeaguePicker();
    Pictures("StartMenu_LeaguePopUp",
             {"Canvas/LeaguePanel/Content/Title/Text", "Canvas/LeaguePanel/Content/TeamsCaption/Label",
              "Canvas/LeaguePanel/Content/DivisionsCaption/Label", "Canvas/LeaguePanel/Content/TeamsCaption/Value"});
}

TEST_F(StartMenuPicturesTest, TheCoachesScreenInItsStates) {
    // The division settings must be in place before BuildNewGame, which sets up the game the
    // screen works on.
    DataManager::instance->properties.divisionConfigurationIndex = 6;
    ZorbaloOptions::numDivisionsMax = 3;
    DataManager::instance->BuildNewGame("ENG");
    // Recorded before the screen opens: with coaches on record it starts on their panel, as
    // asserted below, and not on the name input.
    DataManager::instance->AddRecordedCoach("guid-1", "Marta Ferreira");
    DataManager::instance->AddRecordedCoach("guid-2", "Jonas Albrecht");
    // This form with two arguments returns a task, which has to be started on an object, here the
    // canvas. The in-game form at the end of the test takes one argument and is called directly.
    platform::StartTask(Canvas(), controller->ShowCoachesView({}, {}));
    harness->RunFrames(SHOW_FRAMES);
    auto* view = UiHarness::FindComponent<CoachesView>("_Canvas/CoachesView");
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(Shown("_Canvas/CoachesView/RecordedCoachPanel"));
    Pictures("CoachesView_RecordedCoaches", {"_Canvas/CoachesView/RecordedCoachPanel/Title/Text"});

    ASSERT_TRUE(harness->Press("_Canvas/CoachesView/RecordedCoachPanel/List/Viewport/Content/NewCoach"));
    harness->RunFrames(SHOW_FRAMES);
    Pictures("CoachesView_NameInput", {"_Canvas/CoachesView/InputNameParent/CoachNameTitle",
                                       "_Canvas/CoachesView/InputNameParent/AddButton/Text"});

    // With the question off and the choice on, entering a name must lead straight to the club
    // panel. No press of AddButton follows the typing.
    ZorbaloOptions::SetFlag(ZorbaloOptions::Flags::askChooseInitialTeam, false);
    ZorbaloOptions::chooseInitialTeam = true;
    ASSERT_TRUE(harness->Type("_Canvas/CoachesView/InputNameParent/CoachNameInput", "Alexandra Montgomery"));
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_TRUE(Shown("_Canvas/CoachesView/TeamPanel"));
    Pictures("CoachesView_ClubPanel", {"_Canvas/CoachesView/TeamPanel/Title/Text"});

    // The club entries are named by the game's data, so the path to press is built from the first
    // child's name.
    const platform::GameObject* clubs = UiHarness::Find("_Canvas/CoachesView/TeamPanel/List/Viewport/Content");
    ASSERT_TRUE(harness->Press("_Canvas/CoachesView/TeamPanel/List/Viewport/Content/" + clubs->Child(0)->name));
    // Switched off so that the next two coaches are added without a stop at the club panel.
    ZorbaloOptions::chooseInitialTeam = false;
    for (const char* name : {"Marta Ferreira", "Jonas Albrecht"}) {
        view->coachName = name;
        // Cleared on each round, so no coach is added under an identifier left over from an
        // earlier one.
        view->coachGuid.clear();
        view->AddHumanCoach();
    }
    harness->RunFrames(SHOW_FRAMES);
    // Alexandra Montgomery from the typed name, plus the two added in the loop.
    ASSERT_EQ(view->humanCoachList.Count(), 3);
    Pictures("CoachesView_ThreeCoaches", {"_Canvas/CoachesView/TitleBar/Title", "_Canvas/CoachesView/PlayButton/Text"});
    // The setup screen must be gone before the in-game one opens, because both are found under the
    // same path.
    platform::GameObject::Destroy(view->gameObject());
    harness->RunFrames(1);

    // In game, one of the three on vacation.
    view = nullptr;
    // Set on the game's own list of coaches while no screen is open, so the new screen finds the
    // vacation already in place.
    DataManager::instance->allCoaches->GetAllHumanCoaches().Coach(1)->onVacation = true;
    controller->ShowCoachesView({});
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_NE(UiHarness::Find("_Canvas/CoachesView"), nullptr);
    Pictures("CoachesView_InGameVacation",
             {"_Canvas/CoachesView/CoachListPanel/Viewport/Content/Marta Ferreira/CoachName"});
}

} // namespace
} // namespace zorbalo::testing
