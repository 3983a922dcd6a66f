// The view base: its counted layout passes and their completion actions, the group choice for the screen's
// shape, turning the phone, list rows and their shading, transparency, the style reset on request, and the
// rule that a closed view takes no more input. A real screen (the simple pop-up) shows the re-layout when the
// window turns and the pause overlay the redraw on a language change.
#include "ui/ZorView.h"

#include <string>
#include <vector>

#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/PauseView.h"
#include "ui/ScreenFixture.h"
#include "ui/ZorLayout.h"
#include "ui/ZorLayoutGroup.h"

namespace zorbalo::testing {
namespace {

using platform::GameObject;
using platform::RectTransform;
using Group = ZorLayoutGroup::ViewLayoutGroup;

// A view that counts the layout passes over its own tree.
class CountingView : public ZorView {
public:
    int passes = 0;
    void ApplyLayouts(GameObject* object, bool overrideOrientationCheck) override {
        if (object == gameObject()) ++passes;
        ZorView::ApplyLayouts(object, overrideOrientationCheck);
    }
    using ZorView::ApplyLayouts;
};

RectTransform* AddFillingRect(GameObject* object) {
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = {0, 0};
    rect->anchorMax = {1, 1};
    rect->sizeDelta = {0, 0};
    return rect;
}

class ZorViewTest : public ScreenTest {
protected:
    // A screen on the controller's canvas: a view (with a layout group unless told otherwise) and one child
    // whose layout makes it half the screen wide.
    CountingView* MakeView(bool withLayoutGroup = true) {
        GameObject* root = GameObject::Create("TestView", Canvas());
        AddFillingRect(root);
        if (withLayoutGroup) root->AddComponent<ZorLayoutGroup>();
        auto* view = root->AddComponent<CountingView>();
        GameObject* child = GameObject::Create("Half", root);
        child->AddComponent<RectTransform>();
        childLayout = child->AddComponent<ZorLayout>();
        childLayout->newWidth = 50;
        return view;
    }
    ZorLayout* childLayout = nullptr;
};

TEST_F(ZorViewTest, ANewViewLaysItselfOutOnItsFirstThreeFrames) {
    CountingView* view = MakeView();
    const std::vector<int> expectedCount = {2, 1, 0, 0};
    for (int frame = 0; frame < 4; ++frame) {
        harness->RunFrames(1);
        EXPECT_EQ(view->forceRearrange, expectedCount[frame]) << "after frame " << frame + 1;
        EXPECT_EQ(view->passes, std::min(frame + 1, 3)) << "after frame " << frame + 1;
    }
    // The canvas is 450 units wide in portrait: the layout made the child half of it.
    EXPECT_NEAR(RectTransform::RectOf(childLayout->gameObject()).width, 225.0f, 0.02f);
    EXPECT_EQ(view->ViewLayoutGroup(), Group::Group1);
    EXPECT_EQ(childLayout->runtimeLayoutGroup, Group::Group1);
}

TEST_F(ZorViewTest, AnActionQueuedDuringAPassRunsOnceAfterItsLastFrameInQueueOrder) {
    CountingView* view = MakeView();
    harness->RunFrames(1);
    ASSERT_EQ(view->forceRearrange, 2);
    std::vector<std::string> ran;
    // A longer pass asked for while one is pending neither lengthens nor cuts it.
    view->ForceRearrangeElements(5, [&] { ran.push_back("a"); });
    view->ForceRearrangeElements([&] { ran.push_back("b"); });
    EXPECT_EQ(view->forceRearrange, 2);
    harness->RunFrames(1);
    EXPECT_TRUE(ran.empty());
    harness->RunFrames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(view->forceRearrange, 0);
    // A later pass does not run them again.
    view->ForceRearrangeElements();
    harness->RunFrames(4);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(ZorViewTest, TheGroupFollowsTheScreensShape) {
    CountingView* view = MakeView();
    struct Case {
        int width, height;
        Group group;
    };
    const Case cases[] = {{1499, 2000, Group::Group1}, {1500, 2000, Group::Group2}, {1000, 1000, Group::Group1},
                          {1001, 1000, Group::Group3}, {960, 540, Group::Group3}};
    for (const Case& c : cases) {
        platform::Screen::width = c.width;
        platform::Screen::height = c.height;
        view->ComputeLayoutGroup();
        EXPECT_EQ(view->ViewLayoutGroup(), c.group) << c.width << " by " << c.height;
    }
    harness->SetScreenSize(540, 960);
}

TEST_F(ZorViewTest, AViewWithoutALayoutGroupStaysUndefinedAndSeesNoChangeUnlessForced) {
    CountingView* view = MakeView(false);
    harness->RunFrames(4);
    EXPECT_EQ(view->ViewLayoutGroup(), Group::Undefined);
    view->CheckCurrentLayoutGroup();
    EXPECT_EQ(view->forceRearrange, 0);
    view->forceRedrawLayout = true;
    view->CheckCurrentLayoutGroup();
    EXPECT_EQ(view->forceRearrange, ZorView::DEFAULT_REARRANGE_FRAMES);
    EXPECT_FALSE(view->forceRedrawLayout);
}

TEST_F(ZorViewTest, TurningThePhoneDuringAPassKeepsItsLengthAndTurningAnIdleViewStartsOne) {
    CountingView* view = MakeView();
    harness->RunFrames(1);
    harness->SetScreenSize(960, 540);
    harness->RunFrames(1);
    // The new group is chosen and spread in the frame the new size is noticed; the pass keeps its frames.
    EXPECT_EQ(childLayout->runtimeLayoutGroup, Group::Group3);
    EXPECT_EQ(view->forceRearrange, 1);
    harness->RunFrames(1);
    EXPECT_EQ(view->forceRearrange, 0);
    EXPECT_EQ(view->passes, 3);

    harness->SetScreenSize(540, 960);
    harness->RunFrames(1);
    EXPECT_EQ(childLayout->runtimeLayoutGroup, Group::Group1);
    EXPECT_EQ(view->forceRearrange, 2);
    harness->RunFrames(2);
    EXPECT_EQ(view->passes, 6);
}

TEST_F(ZorViewTest, AScreenLaysItselfOutAgainWhenTheWindowTurns) {
    controller->ShowDialogPopUp("GEN_ERROR", "RANKING_ERROR_INVALID_NAME", [] {});
    harness->RunFrames(4);
    GameObject* panel = UiHarness::Find("_Canvas/DialogPopUpSimple/Panel");
    ASSERT_NE(panel, nullptr);
    auto share = [&] {
        const platform::UiRect r = RectTransform::RectOf(panel);
        const platform::UiRect area = RectTransform::RectOf(Canvas());
        return std::pair(r.width / area.width, r.height / area.height);
    };
    EXPECT_NEAR(share().first, 0.90f, 0.005f);
    EXPECT_NEAR(share().second, 0.40f, 0.005f);
    harness->SetScreenSize(960, 540);
    harness->RunFrames(3);
    // The landscape layout of the same template: a wider, taller share of a wide screen.
    EXPECT_NEAR(share().first, 0.56f, 0.005f);
    EXPECT_NEAR(share().second, 0.72f, 0.005f);
    EXPECT_TRUE(UiHarness::GeometryErrors(panel).empty());
}

TEST_F(ZorViewTest, AScreenRedrawsItsTextsWhenTheLanguageChanges) {
    platform::StartTask(Canvas(), controller->ShowPauseView());
    harness->RunFrames(2);
    const std::string caption = "_Canvas/PauseView/Panel/OptionsCaption";
    EXPECT_EQ(UiHarness::ReadText(caption), "Options");
    LanguageController::activeLanguage = "ES";
    language->Fill_Translation();
    harness->RunFrames(1);
    EXPECT_EQ(UiHarness::ReadText(caption), "Opciones");
    EXPECT_EQ(UiHarness::FindComponent<PauseView>("_Canvas/PauseView")->currentViewLanguage, "ES");
}

TEST_F(ZorViewTest, RowsFromARowTemplateCarryTheGroupOfTheirTimeAndTheGridsCellSize) {
    platform::TemplateRegistry::Register<CountingView>("CountingView");
    GameObject* screen = platform::Template::InstantiateText(R"({
        "name": "ListScreen",
        "components": [ { "type": "ZorLayoutGroup" }, { "type": "CountingView" } ],
        "children": [
          { "name": "Grid", "components": [ { "type": "GridLayoutGroup", "cellSize": [300, 40] } ] },
          { "name": "Row", "active": false,
            "rect": { "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [10, 10] },
            "children": [ { "name": "Name", "components": [ { "type": "ZorLayout", "newHeight": 5 } ] } ] } ] })",
                                                             Canvas(), false, "ListScreen");
    ASSERT_NE(screen, nullptr);
    auto* view = screen->GetComponent<CountingView>();
    auto* grid = screen->FindPath("Grid")->GetComponent<RectTransform>();
    const GameObject* rowTemplate = screen->FindPath("Row");
    view->ComputeLayoutGroup();
    GameObject* first = view->PreparePrefabBase(grid, rowTemplate);
    harness->SetScreenSize(960, 540);
    view->ComputeLayoutGroup();
    int32_t nextId = view->nextLayoutId;
    GameObject* second = view->PreparePrefabBase(view->layoutRectsDictionary, nextId, grid, rowTemplate);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->FindPath("Name")->GetComponent<ZorLayout>()->runtimeLayoutGroup, Group::Group1);
    ZorLayout* numbered = second->FindPath("Name")->GetComponent<ZorLayout>();
    EXPECT_EQ(numbered->runtimeLayoutGroup, Group::Group3);
    EXPECT_EQ(first->GetComponent<RectTransform>()->sizeDelta, (platform::Vec2{300, 40}));
    // The numbering form gave the next number and made it a key of the rects table.
    EXPECT_EQ(numbered->layoutId, 1);
    EXPECT_EQ(nextId, 2);
    EXPECT_NE(view->layoutRectsDictionary.TryGetValue(1), nullptr);
    // A row laid out on its own asks for one more pass of the whole view.
    EXPECT_GE(view->forceRearrange, 1);
    GameObject::Destroy(first);
    GameObject::Destroy(second);
}

TEST_F(ZorViewTest, ListRowsAlternateLightAndDarkFromALightFirstRow) {
    std::vector<platform::Image*> shades;
    GameObject* list = GameObject::Create("List", Canvas());
    for (int i = 0; i < 3; ++i) {
        GameObject* row = GameObject::Create("Row", list);
        shades.push_back(GameObject::Create("DisplayBackground", row)->AddComponent<platform::Image>());
    }
    GameObject* plainRow = GameObject::Create("Plain", list);
    auto* deeper = GameObject::Create("DisplayBackground", GameObject::Create("Inner", plainRow))
                       ->AddComponent<platform::Image>();
    const platform::UiColor untouched = deeper->color;
    bool darkenThis = false, darkenNext = false;
    for (platform::Image* shade : shades) ZorView::DarkenListBackgroundObj(shade->gameObject()->parent(), darkenThis, darkenNext);
    ZorView::DarkenListBackgroundObj(plainRow, darkenThis, darkenNext);
    const platform::UiColor light = dataManager->COLOR_OBSCURE_LIST_LIGHT;
    const platform::UiColor dark = dataManager->COLOR_OBSCURE_LIST_DARK;
    ASSERT_NE(light, dark);
    EXPECT_EQ(shades[0]->color, light);
    EXPECT_EQ(shades[1]->color, dark);
    EXPECT_EQ(shades[2]->color, light);
    // Only a direct child counts.
    EXPECT_EQ(deeper->color, untouched);
}

TEST_F(ZorViewTest, TransparencyNeedsACanvasGroupAndTheDelayedFormWaitsAFifthOfASecond) {
    CountingView* bare = MakeView();
    EXPECT_FALSE(bare->SetViewTransparent(true));

    CountingView* view = MakeView();
    auto* group = view->gameObject()->AddComponent<platform::CanvasGroup>();
    ASSERT_TRUE(view->SetViewTransparent(true));
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_FALSE(group->interactable);
    EXPECT_FALSE(group->blocksRaycasts);
    view->StartCoroutine(view->ISetViewTransparent(false));
    // 0.2 s at 1/64 s a frame: 12 frames are not enough, the 13th is.
    harness->RunFrames(12);
    EXPECT_EQ(group->alpha, 0.0f);
    harness->RunFrames(1);
    EXPECT_EQ(group->alpha, 1.0f);
    EXPECT_TRUE(group->interactable);
    EXPECT_TRUE(group->blocksRaycasts);
}

TEST_F(ZorViewTest, AResetOnRequestReadsTheStyleConfigurationAgainAndSpreadsTheGroup) {
    CountingView* view = MakeView();
    harness->RunFrames(4);
    DataManager::configDictionary["COLOR_OBSCURE_LIST_DARK"] = "1;2;3";
    childLayout->runtimeLayoutGroup = Group::Undefined;
    view->ResetViewOnRequest();
    EXPECT_EQ(DataManager::configDictionary["COLOR_OBSCURE_LIST_DARK"], "0;0;0;64");
    EXPECT_EQ(childLayout->runtimeLayoutGroup, Group::Group1);
    EXPECT_EQ(view->forceRearrange, ZorView::DEFAULT_REARRANGE_FRAMES);
}

TEST_F(ZorViewTest, AClosedViewTakesNoMoreInput) {
    CountingView* view = MakeView();
    int presses = 0;
    view->RegisterHandler("Confirm", [&] {
        ++presses;
        view->Close();
    });
    auto* button = GameObject::Create("ConfirmButton", view->gameObject())->AddComponent<platform::Button>();
    button->handlerName = "Confirm";
    // A second click in the same frame, before the closed view is freed, does nothing.
    EXPECT_TRUE(button->Press());
    button->Press();
    EXPECT_EQ(presses, 1);
    EXPECT_TRUE(view->IsClosed());
    EXPECT_FALSE(view->RunIfOpen("Confirm", [&] { ++presses; }));
    EXPECT_EQ(presses, 1);
    harness->RunFrames(1);
    EXPECT_EQ(UiHarness::Find("_Canvas/TestView"), nullptr);
}

} // namespace
} // namespace zorbalo::testing
