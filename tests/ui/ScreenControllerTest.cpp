// The screen controller: one controller for the whole run across scene loads, where new screens go, the pause
// overlay's waiting routine (whose overlay closes itself in the same step as it reports), the black cover's
// fades frame by frame, and missing templates.
#include "ui/ScreenController.h"

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_image.h>

#include "foundation/ZorbaloOptions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Task.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Template.h"
#include "foundation/BooleanObj.h"
#include "ui/DialogPopUpView.h"
#include "ui/PauseView.h"
#include "screens/RegisterScreens.h"
#include "ui/ScreenFixture.h"

namespace zorbalo::testing {
namespace {

using platform::Engine;
using platform::GameObject;
using platform::TaskRef;

class ScreenControllerTest : public ScreenTest {
protected:
    platform::Image* Cover() const { return controller->blackForeground.Get(); }
};

TEST_F(ScreenControllerTest, OneControllerServesTheWholeRunAndKeepsItsScreensAcrossSceneLoads) {
    Engine::RegisterScene("Menu19", [] {
        GameObject::Create("Canvas")->AddComponent<platform::Canvas>();
        // The menu scene brings a controller of its own, which must give way to the first.
        platform::Template::Instantiate("ScreenController", nullptr);
    });
    Engine::RegisterScene("Game", [] { GameObject::Create("GameManager"); });
    controller->ShowInfoPopUp("Welcome back", {});
    controller->ShowMainMenu();
    harness->RunFrames(1);
    EXPECT_EQ(ScreenController::instance, controller);
    // Code below the screens reaches the first controller too, never the copy that gave way.
    EXPECT_EQ(ScreenControllerInterface::instance, controller);
    EXPECT_NE(UiHarness::Find("_Canvas/DialogPopUpSimple"), nullptr);
    int canvases = 0;
    for (int i = 0; i < Engine::RootCount(); ++i)
        if (Engine::Root(i)->name == "_Canvas") ++canvases;
    EXPECT_EQ(canvases, 1);
    ASSERT_NE(UiHarness::Find("Canvas"), nullptr);

    controller->StartUpNewGame();
    harness->RunFrames(1);
    EXPECT_EQ(Engine::ActiveSceneName(), "Game");
    EXPECT_EQ(UiHarness::Find("Canvas"), nullptr);
    EXPECT_NE(UiHarness::Find("GameManager"), nullptr);
    EXPECT_NE(UiHarness::Find("_Canvas/DialogPopUpSimple"), nullptr);
}

TEST_F(ScreenControllerTest, CodeBelowTheScreensLosesTheControllerWithItsObject) {
    ScreenControllerInterface* screens = ScreenControllerInterface::instance;
    ASSERT_EQ(screens, controller);
    EXPECT_EQ(screens->HostObject(), controller->gameObject());
    GameObject::Destroy(controller->gameObject());
    harness->RunFrames(1);
    EXPECT_EQ(ScreenController::instance, nullptr);
    EXPECT_EQ(ScreenControllerInterface::instance, nullptr);
}

TEST_F(ScreenControllerTest, NewScreensLieAboveTheOnesThereAndTheCoverBelowThemAll) {
    controller->ShowInfoPopUp("First", {});
    controller->ShowLoadingView();
    ASSERT_EQ(Canvas()->ChildCount(), 3);
    EXPECT_EQ(Canvas()->Child(0)->name, "BlackForeground");
    EXPECT_EQ(Canvas()->Child(1)->name, "DialogPopUpSimple");
    EXPECT_EQ(Canvas()->Child(2)->name, "LoadingView");
    EXPECT_FALSE(Cover()->raycastTarget);
}

TEST_F(ScreenControllerTest, TheCanvasKeepsItsHeightForTheOrientation) {
    auto height = [&] { return platform::RectTransform::RectOf(Canvas()).height; };
    harness->RunFrames(1);
    EXPECT_FLOAT_EQ(height(), ScreenController::PORTRAIT_CANVAS_HEIGHT);
    for (auto [w, h] : {std::pair{960, 540}, std::pair{1280, 800}, std::pair{800, 600}}) {
        harness->SetScreenSize(w, h);
        harness->RunFrames(1);
        EXPECT_FLOAT_EQ(height(), ScreenController::LANDSCAPE_CANVAS_HEIGHT) << w << " by " << h;
    }
    harness->SetScreenSize(540, 1260);
    harness->RunFrames(1);
    EXPECT_FLOAT_EQ(height(), ScreenController::PORTRAIT_CANVAS_HEIGHT);
}

TEST_F(ScreenControllerTest, ThePauseRoutineEndsWhenTheOverlayClosesItselfAndDestroysNothingElse) {
    TaskRef routine = platform::StartTask(GameObject::Create("MatchesView"), controller->ShowPauseView());
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    EXPECT_FALSE(routine.IsDone());
    auto* pause = UiHarness::FindComponent<PauseView>("_Canvas/PauseView");
    ASSERT_NE(pause, nullptr);
    SaveAtThreeSizes("PauseView");
    const std::shared_ptr<BooleanObj> back = pause->backPressed;
    // OK sets the flag and closes the overlay in the same step; the routine must still see the flag.
    ASSERT_TRUE(harness->Press("_Canvas/PauseView/Panel/OKButton"));
    EXPECT_TRUE(back->Value());
    harness->RunFrames(1);
    EXPECT_TRUE(routine.IsDone());
    EXPECT_TRUE(routine.Succeeded());
    EXPECT_EQ(UiHarness::Find("_Canvas/PauseView"), nullptr);
    EXPECT_EQ(LiveScreens(), 0);
}

TEST_F(ScreenControllerTest, ThePauseOverlaysOtherButtonsOpenTheirScreensAboveIt) {
    RegisterScreens();
    TaskRef routine = platform::StartTask(Canvas(), controller->ShowPauseView());
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    ASSERT_TRUE(harness->Press("_Canvas/PauseView/Panel/OptionsButton"));
    // The options editor opens above the overlay, and so does the coaches screen. The overlay stays.
    EXPECT_EQ(Canvas()->NewestChild()->name, "ParametersView");
    platform::GameObject::Destroy(Canvas()->NewestChild());
    harness->RunFrames(1);
    ASSERT_TRUE(harness->Press("_Canvas/PauseView/Panel/CoachesButton"));
    EXPECT_EQ(Canvas()->NewestChild()->name, "CoachesView");
    EXPECT_FALSE(routine.IsDone());
}

TEST_F(ScreenControllerTest, AWaitingRoutineWhoseScreenCannotBeMadeEndsAtOnce) {
    controller->pauseViewPrefab19 = "NoSuchTemplate";
    TaskRef routine = platform::StartTask(Canvas(), controller->ShowPauseView());
    EXPECT_TRUE(routine.IsDone());
    EXPECT_GE(CountLogged(platform::LogLevel::Error, "NoSuchTemplate"), 1);
    // A show operation whose template is missing logs it and shows nothing.
    controller->dialogViewPrefabSimple19 = "AlsoMissing";
    controller->ShowInfoPopUp("Nobody sees this", {});
    EXPECT_GE(CountLogged(platform::LogLevel::Error, "AlsoMissing"), 1);
    EXPECT_EQ(LiveScreens(), 0);
    // A template without the screen's component is destroyed again.
    controller->dialogViewPrefabSimple19 = "LoadingView";
    controller->ShowInfoPopUp("Nobody sees this", {});
    EXPECT_GE(CountLogged(platform::LogLevel::Error, "DialogPopUpView"), 1);
    EXPECT_EQ(LiveScreens(), 0);
}

TEST_F(ScreenControllerTest, AnImmediateFadeEndsInTheSameFrame) {
    Cover()->gameObject()->SetActive(false);
    TaskRef fade = platform::StartTask(Canvas(), controller->FadeBlack(0.75f, true));
    EXPECT_TRUE(fade.IsDone());
    EXPECT_FLOAT_EQ(Cover()->color.a, 0.75f);
    EXPECT_TRUE(Cover()->gameObject()->activeSelf());
    // A speed of 0 or less would never arrive: the fade is immediate too.
    controller->fadeSpeed = 0.0f;
    fade = platform::StartTask(Canvas(), controller->FadeBlack(0.0f, false));
    EXPECT_TRUE(fade.IsDone());
    EXPECT_FLOAT_EQ(Cover()->color.a, 0.0f);
    controller->SetAlpha(0.3f);
    EXPECT_FLOAT_EQ(Cover()->color.a, 0.3f);
    EXPECT_FLOAT_EQ(Cover()->color.r, 0.0f);
}

TEST_F(ScreenControllerTest, AFadeMovesTheCoverLinearlyOverOneSecondOfFrames) {
    harness->RunFrames(1);
    controller->SetAlpha(0.0f);
    TaskRef fade = platform::StartTask(Canvas(), controller->FadeBlack(1.0f, false));
    // The first step, at once, adds one frame's time; every frame adds another.
    EXPECT_FLOAT_EQ(Cover()->color.a, 1.0f / 64);
    for (int frame = 1; frame <= 63; ++frame) {
        harness->RunFrames(1);
        EXPECT_FLOAT_EQ(Cover()->color.a, std::min(1.0f, (frame + 1) / 64.0f)) << "frame " << frame;
        EXPECT_FALSE(fade.IsDone()) << "frame " << frame;
    }
    harness->RunFrames(1);
    EXPECT_TRUE(fade.IsDone());
    EXPECT_FLOAT_EQ(Cover()->color.a, 1.0f);

    // Back to transparent: the cover's object stays active.
    fade = platform::StartTask(Canvas(), controller->FadeBlack(0.0f, false));
    harness->RunFrames(32);
    EXPECT_NEAR(Cover()->color.a, 0.5f - 1.0f / 64, 1e-5f);
    harness->RunFrames(40);
    EXPECT_TRUE(fade.IsDone());
    EXPECT_FLOAT_EQ(Cover()->color.a, 0.0f);
    EXPECT_TRUE(Cover()->gameObject()->activeSelf());
}

TEST_F(ScreenControllerTest, TheCoverDrawsAboveTheOtherScenesAndBelowTheScreens) {
    // A white start menu below, made after the controller's canvas.
    GameObject* menu = GameObject::Create("Canvas");
    menu->AddComponent<platform::Canvas>();
    menu->AddComponent<platform::Image>()->color = platform::UiColor(1, 1, 1, 1);
    controller->SetAlpha(1.0f);
    harness->RunFrames(1);
    const auto centre = [&](const std::string& name) {
        SDL_Surface* picture = IMG_Load(harness->SavePicture(name).string().c_str());
        EXPECT_NE(picture, nullptr);
        if (!picture) return platform::Color32{};
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(picture);
        const auto* pixels = static_cast<const uint8_t*>(rgba->pixels);
        const uint8_t* p = pixels + (rgba->h / 2) * rgba->pitch + (rgba->w / 2) * 4;
        const platform::Color32 c{p[0], p[1], p[2], p[3]};
        SDL_FreeSurface(rgba);
        return c;
    };
    const platform::Color32 covered = centre("BlackCover_OverTheMenu");
    EXPECT_LT(covered.r + covered.g + covered.b, 10);
    // A screen of the controller lies above the cover.
    controller->ShowInfoPopUp("Welcome", {});
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    const platform::Color32 dialog = centre("BlackCover_UnderAPopUp");
    EXPECT_GT(dialog.r + dialog.g + dialog.b, 60);
}

TEST_F(ScreenControllerTest, TheCoachNewsAndScoreRoutinesDecideWhatNeedsNoScreen) {
    // No news: nothing to show, and no stand-in is reached.
    EXPECT_TRUE(platform::StartTask(Canvas(), controller->ShowCoachNews(10.0f)).IsDone());
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "stand-in"), 0);
    // News the options say to skip are emptied without a screen.
    dataManager->properties.coachEventNews.Add(std::make_shared<ZorObject>(false));
    ZorbaloOptions::simulationSkipCoachNewsDisplay = true;
    EXPECT_TRUE(platform::StartTask(Canvas(), controller->ShowCoachNews(10.0f)).IsDone());
    ZorbaloOptions::simulationSkipCoachNewsDisplay = false;
    EXPECT_EQ(dataManager->properties.coachEventNews.Count(), 0);
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "stand-in"), 0);
    // Only a social game has a score screen, and only with a human coach to score.
    EXPECT_TRUE(platform::StartTask(Canvas(), controller->ShowCoachScoreView()).IsDone());
    dataManager->properties.isSocialGame = true;
    EXPECT_TRUE(platform::StartTask(Canvas(), controller->ShowCoachScoreView()).IsDone());
    EXPECT_EQ(LiveScreens(), 0);
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "stand-in"), 0);
}

} // namespace
} // namespace zorbalo::testing
