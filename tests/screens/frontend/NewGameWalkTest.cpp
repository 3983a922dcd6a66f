// A new game set up as a player does it, headless on a fresh data folder: Play, the next league, both sliders,
// OK; a typed coach who chooses his club from the list; Play again, and the game scene takes over with exactly
// that coach at that club. With a saved game, Play asks first, and Continue opens the load screen.
#include <filesystem>

#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfMatches.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "model/season/GameManager.h"
#include "platform/engine/Engine.h"
#include "screens/frontend/SaveLoadView.h"
#include "screens/frontend/StartMenuFixture.h"
#include "ui/PickerScrollList.h"
#include "world/DataManager.h"

namespace zorbalo::testing {
namespace {

class NewGameWalkTest : public StartMenuTest {};

TEST_F(NewGameWalkTest, FromPlayToTheGameSceneWithOneCoachAtTheChosenClub) {
    // Every scene of the game as the program registers them, the game scene among them.
    StartUpScenes::Register();
    MenuManager* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);

    // 1. Play: no saved game, so no dialog.
    ASSERT_TRUE(harness->Press("Canvas/MenuGroup/Play/Button"));
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_TRUE(Shown("Canvas/LeaguePanel"));
    EXPECT_EQ(UiHarness::Find("_Canvas/DialogPopUpSimple"), nullptr);

    // 2. The next league, the sliders (clubs up to sixteen, divisions down to their least), OK.
    const std::string start = menu->SelectedLeague();
    ASSERT_TRUE(harness->Press("Canvas/LeaguePanel/Content/NextButton"));
    harness->RunFrames(SHOW_FRAMES);
    const std::string league = menu->SelectedLeague();
    ASSERT_NE(league, start);
    const auto drag = [this](const char* path, float dx) {
        const platform::PointerPosition at = UiHarness::CenterOf(UiHarness::Find(path));
        harness->DragBetween(at, {at.x + dx, at.y});
    };
    drag("Canvas/LeaguePanel/Content/DivisionsSlider", -600);
    EXPECT_EQ(ZorbaloOptions::numDivisionsMax, ZorbaloOptions::numDivisionsMin);
    drag("Canvas/LeaguePanel/Content/TeamsSlider", -600);
    EXPECT_EQ(UiHarness::ReadText("Canvas/LeaguePanel/Content/TeamsCaption/Value"), "8");
    ASSERT_TRUE(harness->Press("Canvas/LeaguePanel/Content/OKButton"));
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_EQ(UiHarness::Find("_Canvas/LoadingView"), nullptr) << "the new world is built";
    EXPECT_EQ(DataManager::instance->properties.mainNationality, league);
    EXPECT_EQ(DataManager::instance->TeamsPerDivision(), 8);

    // 3. A typed name, "choose my club", a club, Play.
    ASSERT_TRUE(harness->Type("_Canvas/CoachesView/InputNameParent/CoachNameInput", "Walker Rui"));
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_TRUE(harness->Press("_Canvas/DialogPopUpCheckBox/Panel/Buttons/YesButton"));
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_TRUE(Shown("_Canvas/CoachesView/TeamPanel"));
    const platform::GameObject* clubs = UiHarness::Find("_Canvas/CoachesView/TeamPanel/List/Viewport/Content");
    ASSERT_GT(clubs->ChildCount(), 1);
    const std::string clubName = clubs->Child(1)->name;
    ASSERT_TRUE(harness->Press("_Canvas/CoachesView/TeamPanel/List/Viewport/Content/" + clubName));
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_TRUE(harness->Press("_Canvas/CoachesView/PlayButton"));

    // 4. The game starts: the menu's canvas is gone, the game scene is asked for, and the world holds exactly
    // that one human coach at that club.
    EXPECT_TRUE(DataManager::instance->isNewGame);
    harness->RunFrames(2);
    EXPECT_EQ(UiHarness::Find("Canvas"), nullptr);
    EXPECT_EQ(UiHarness::Find("_Canvas/CoachesView"), nullptr);
    const ListOfCoaches humans = DataManager::instance->allCoaches->GetAllHumanCoaches();
    ASSERT_EQ(humans.Count(), 1);
    EXPECT_EQ(humans.Coach(0)->Name(), "Walker Rui");
    ASSERT_NE(humans.Coach(0)->MyTeam(), nullptr);
    EXPECT_EQ(humans.Coach(0)->MyTeam()->Name(), clubName);
    EXPECT_EQ(humans.Coach(0)->MyTeam()->Coach(), humans.Coach(0));

    EXPECT_EQ(platform::Engine::ActiveSceneName(), ScreenController::GAME_SCENE);
    // The game scene's season loop runs its first day: the day's matches are made.
    ASSERT_NE(GameManager::instance, nullptr);
    EXPECT_TRUE(harness->RunUntil([] { return !DataManager::instance->allMatches->Empty(); }, 1200));
    EXPECT_EQ(DataManager::instance->allCoaches->GetAllHumanCoaches().Count(), 1);
}

TEST_F(NewGameWalkTest, WithASavedGamePlayOffersToContinueThroughTheLoadScreen) {
    // A saved game in the fresh data folder: a copy of the committed small game.
    std::filesystem::create_directories(DataManager::SAVELOAD_PATH);
    std::filesystem::copy_file(std::filesystem::path(ZORBALO_SOURCE_DIR) / "tests/world/data/SmallSavedGame.bin",
                               std::filesystem::path(DataManager::SAVELOAD_PATH) / "walk.bin");
    ASSERT_TRUE(std::filesystem::path(DataManager::SAVELOAD_PATH).string().starts_with(dataFolder.string()));
    ASSERT_TRUE(DataManager::instance->HasSavedGames());
    OpenMenu();
    ASSERT_TRUE(harness->Press("Canvas/MenuGroup/Play/Button"));
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_EQ(UiHarness::ReadText("_Canvas/DialogPopUpSimple/Panel/TitleBar/Title"), "Play");
    EXPECT_FALSE(Shown("Canvas/LeaguePanel"));
    ASSERT_TRUE(harness->Press("_Canvas/DialogPopUpSimple/Panel/Buttons/YesButton"));
    harness->RunFrames(SHOW_FRAMES);
    const auto* load = UiHarness::FindComponent<SaveLoadView>("_Canvas/SaveLoadView");
    ASSERT_NE(load, nullptr);
    EXPECT_FALSE(load->isSaveMode);
    EXPECT_FALSE(Shown("Canvas/LeaguePanel"));
}

TEST_F(NewGameWalkTest, WithASavedGameNoStartsANewGame) {
    std::filesystem::create_directories(DataManager::SAVELOAD_PATH);
    std::filesystem::copy_file(std::filesystem::path(ZORBALO_SOURCE_DIR) / "tests/world/data/SmallSavedGame.bin",
                               std::filesystem::path(DataManager::SAVELOAD_PATH) / "walk.bin");
    ASSERT_TRUE(DataManager::instance->HasSavedGames());
    OpenMenu();
    ASSERT_TRUE(harness->Press("Canvas/MenuGroup/Play/Button"));
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_TRUE(harness->Press("_Canvas/DialogPopUpSimple/Panel/Buttons/NoButton"));
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_TRUE(Shown("Canvas/LeaguePanel"));
    EXPECT_EQ(UiHarness::Find("_Canvas/SaveLoadView"), nullptr);
}

} // namespace
} // namespace zorbalo::testing
