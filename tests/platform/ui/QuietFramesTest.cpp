// The layout pass and the selectables' tints keep what they found in the tree between frames; a change made
// after frames in which nothing moved must still show in the next frame: a grid follows its settings, its
// children and its rectangle, a fitter its grid's rows, a bar that a scroll view shows in the middle of the
// pass is laid out in it, and a button's tint follows its state and the canvas groups above it.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "support/UiHarness.h"

using namespace zorbalo::platform;
using zorbalo::testing::UiHarness;

namespace {

// A canvas of 540 x 960 units; a panel stretched over it with a grid of 100 x 50 cells and four children;
// below it a list whose content a fitter sizes to its one-column grid.
class QuietFramesTest : public ::testing::Test {
public:
    void SetUp() override {
        Build();
        ui.RunFrames(3); // quiet from here on
    }
    void Build() {
        root = GameObject::Create("Canvas");
        root->AddComponent<Canvas>()->referenceResolution = {540, 960};
        panel = GameObject::Create("Panel", root);
        panel->AddComponent<RectTransform>()->Stretch(20, 480, 20, 0);
        grid = panel->AddComponent<GridLayoutGroup>();
        grid->cellSize = {100, 50};
        for (int i = 0; i < 4; ++i)
            AddCell(panel);
        GameObject* list = GameObject::Create("List", root);
        list->AddComponent<RectTransform>()->Stretch(0, 0, 0, 480);
        content = GameObject::Create("Content", list);
        auto* rt = content->AddComponent<RectTransform>();
        rt->anchorMin = {0, 1};
        rt->anchorMax = {1, 1};
        rt->pivot = {0.5f, 1};
        rt->sizeDelta = {0, 10};
        auto* column = content->AddComponent<GridLayoutGroup>();
        column->cellSize = {500, 40};
        column->constraint = GridConstraint::FixedColumnCount;
        column->constraintCount = 1;
        content->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
        for (int i = 0; i < 3; ++i)
            AddCell(content);
    }
    static GameObject* AddCell(GameObject* parent) {
        GameObject* cell = GameObject::Create("Cell" + std::to_string(parent->ChildCount()), parent);
        cell->AddComponent<RectTransform>();
        return cell;
    }
    static UiRect RectOfChild(GameObject* parent, int index) {
        return RectTransform::RectOf(parent->Child(index));
    }
    // Every rectangle below the canvas, in tree order.
    std::vector<UiRect> AllRects() const {
        std::vector<UiRect> rects;
        const std::function<void(GameObject*)> walk = [&](GameObject* o) {
            rects.push_back(RectTransform::RectOf(o));
            for (int i = 0; i < o->ChildCount(); ++i)
                walk(o->Child(i));
        };
        walk(root);
        return rects;
    }

    UiHarness ui{540, 960};
    GameObject* root = nullptr;
    GameObject* panel = nullptr;
    GameObject* content = nullptr;
    GridLayoutGroup* grid = nullptr;
};

} // namespace

TEST_F(QuietFramesTest, TheGridPlacesItsCellsInRows) {
    // 500 units of width: four cells of 100 in a row from the upper left corner of the panel (x 20, top 960).
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(RectOfChild(panel, i), (UiRect{20.0f + 100 * i, 910, 100, 50})) << i;
    EXPECT_EQ(RectTransform::RectOf(content).height, 120) << "three rows of 40";
}

// Each change after the quiet frames; the frame after it must lay the tree out as the plain walk over the
// whole tree does (which would move anything the pass left behind), and the change must show.
TEST_F(QuietFramesTest, AChangeAfterQuietFramesIsLaidOutInTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void(QuietFramesTest&)> change;
        std::function<void(QuietFramesTest&)> check;
    };
    const std::vector<Case> cases = {
        {"the cell size",
         [](QuietFramesTest& t) {
             t.grid->cellSize = {120, 60};
         },
         [](QuietFramesTest& t) {
             EXPECT_EQ(RectOfChild(t.panel, 3), (UiRect{380, 900, 120, 60}));
         }},
        {"the padding", [](QuietFramesTest& t) { t.grid->padding.left = 30; },
         [](QuietFramesTest& t) { EXPECT_EQ(RectOfChild(t.panel, 0).x, 50); }},
        {"the spacing and alignment",
         [](QuietFramesTest& t) {
             t.grid->spacing = {10, 0};
             t.grid->childAlignment = TextAnchor::UpperRight;
         },
         [](QuietFramesTest& t) { EXPECT_EQ(RectOfChild(t.panel, 3).xMax(), 520); }},
        {"a child resized by code",
         [](QuietFramesTest& t) {
             t.panel->Child(1)->GetComponent<RectTransform>()->sizeDelta = {7, 7};
         },
         [](QuietFramesTest& t) {
             EXPECT_EQ(RectOfChild(t.panel, 1), (UiRect{120, 910, 100, 50}));
         }},
        {"a child added", [](QuietFramesTest& t) { AddCell(t.panel); },
         [](QuietFramesTest& t) {
             EXPECT_EQ(RectOfChild(t.panel, 4), (UiRect{420, 910, 100, 50}));
         }},
        {"a child deactivated", [](QuietFramesTest& t) { t.panel->Child(0)->SetActive(false); },
         [](QuietFramesTest& t) {
             EXPECT_EQ(RectOfChild(t.panel, 1).x, 20) << "the second takes the first cell";
         }},
        {"the children reordered", [](QuietFramesTest& t) { t.panel->Child(3)->SetSiblingIndex(0); },
         [](QuietFramesTest& t) {
             EXPECT_EQ(t.panel->Child(0)->name, "Cell3");
             EXPECT_EQ(RectOfChild(t.panel, 0).x, 20);
         }},
        {"a child moved to another grid", [](QuietFramesTest& t) { t.panel->Child(3)->SetParent(t.content); },
         [](QuietFramesTest& t) {
             EXPECT_EQ(RectOfChild(t.content, 3), (UiRect{0, 320, 500, 40}));
             EXPECT_EQ(RectTransform::RectOf(t.content).height, 160) << "the fitter counts it";
         }},
        {"the grid's rectangle narrowed",
         [](QuietFramesTest& t) { t.panel->GetComponent<RectTransform>()->Stretch(20, 480, 220, 0); },
         [](QuietFramesTest& t) {
             EXPECT_EQ(RectOfChild(t.panel, 3), (UiRect{20, 860, 100, 50})) << "three in a row";
         }},
        {"the grid's anchors moved",
         [](QuietFramesTest& t) { t.panel->GetComponent<RectTransform>()->anchorMin.x = 0.5f; },
         [](QuietFramesTest& t) {
             EXPECT_EQ(RectOfChild(t.panel, 1), (UiRect{390, 910, 100, 50})) << "two in a row";
             EXPECT_EQ(RectOfChild(t.panel, 2), (UiRect{290, 860, 100, 50}));
         }},
        {"the canvas's shape (a landscape window)", [](QuietFramesTest& t) { t.ui.SetScreenSize(960, 540); },
         [](QuietFramesTest& t) {
             // About 1707 x 960 units: the four cells sit in one row at the panel's top.
             EXPECT_EQ(RectOfChild(t.panel, 3), (UiRect{320, 910, 100, 50}));
             EXPECT_GT(RectTransform::RectOf(t.panel).width, 1600);
         }},
        {"a grid added",
         [](QuietFramesTest& t) {
             GameObject* box = GameObject::Create("Box", t.content->Child(0));
             for (int i = 0; i < 2; ++i)
                 AddCell(box);
             box->AddComponent<RectTransform>();
             box->AddComponent<GridLayoutGroup>()->cellSize = {10, 10};
         },
         [](QuietFramesTest& t) { EXPECT_EQ(RectOfChild(t.content->Child(0)->Child(0), 1).width, 10); }},
        {"the grid switched off, a child placed by code",
         [](QuietFramesTest& t) {
             t.grid->enabled = false;
             t.panel->Child(0)->GetComponent<RectTransform>()->anchoredPosition.x += 5;
         },
         [](QuietFramesTest& t) { EXPECT_EQ(RectOfChild(t.panel, 0).x, 25) << "no grid moves it back"; }},
        {"a fitter's content grown",
         [](QuietFramesTest& t) {
             AddCell(t.content);
             AddCell(t.content);
         },
         [](QuietFramesTest& t) { EXPECT_EQ(RectTransform::RectOf(t.content).height, 200); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject::Destroy(root);
        ui.SetScreenSize(540, 960);
        Build();
        ui.RunFrames(3);
        c.change(*this);
        ui.RunFrames(1);
        c.check(*this);
        const std::vector<UiRect> laidOut = AllRects();
        LayoutRebuilder::Rebuild(root);
        EXPECT_EQ(AllRects(), laidOut) << "the plain walk moves nothing more";
    }
}

// A scroll view that shows its bar during the pass changes the tree's shape there: the bar, later in the tree
// and with a grid of its own, is laid out in that same pass, as the plain walk does.
TEST_F(QuietFramesTest, ABarAScrollViewShowsDuringThePassIsLaidOutInIt) {
    GameObject* view = GameObject::Create("Scroll", root);
    view->AddComponent<RectTransform>()->Stretch(0, 0, 0, 800); // 160 units high
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* rows = GameObject::Create("Rows", view);
    auto* rowsRect = rows->AddComponent<RectTransform>();
    rowsRect->anchorMin = {0, 1};
    rowsRect->anchorMax = {1, 1};
    rowsRect->pivot = {0.5f, 1};
    rowsRect->sizeDelta = {0, 0};
    auto* column = rows->AddComponent<GridLayoutGroup>();
    column->cellSize = {500, 40};
    column->constraint = GridConstraint::FixedColumnCount;
    column->constraintCount = 1;
    rows->AddComponent<ContentSizeFitter>()->verticalFit = FitMode::PreferredSize;
    AddCell(rows);
    scroll->content = rowsRect;
    GameObject* barObject = GameObject::Create("Bar", root);
    barObject->AddComponent<RectTransform>();
    auto* bar = barObject->AddComponent<Scrollbar>();
    auto* barGrid = barObject->AddComponent<GridLayoutGroup>();
    AddCell(barObject);
    scroll->verticalScrollbar = bar;
    scroll->verticalScrollbarVisibility = ScrollbarVisibility::AutoHide;
    ui.RunFrames(3);
    ASSERT_FALSE(barObject->activeSelf()) << "one row fits";
    ASSERT_EQ(RectOfChild(barObject, 0).width, 100);

    for (int i = 0; i < 5; ++i)
        AddCell(rows);
    barGrid->cellSize = {10, 10};
    ui.RunFrames(1);
    EXPECT_TRUE(barObject->activeSelf()) << "six rows do not fit";
    EXPECT_EQ(RectOfChild(barObject, 0).width, 10) << "laid out in the pass that showed it";
}

// Each change after the quiet frames shows in the button's tint in the next frame.
TEST_F(QuietFramesTest, AButtonsTintFollowsItsStateAndTheGroupsAboveIt) {
    const UiColor normal{1, 1, 1, 1};
    const UiColor disabled{0.78f, 0.78f, 0.78f, 0.5f};
    const UiColor pressed{0.78f, 0.78f, 0.78f, 1};
    struct Case {
        const char* what;
        std::function<void(GameObject* lock, GameObject* button, Button* b)> change;
        UiColor expected;
        bool interactable;
    };
    const std::vector<Case> cases = {
        {"nothing", [](GameObject*, GameObject*, Button*) {}, normal, true},
        {"not interactable", [](GameObject*, GameObject*, Button* b) { b->interactable = false; }, disabled,
         false},
        {"pressed", [](GameObject*, GameObject*, Button* b) { b->OnPointerDown({}); }, pressed, true},
        {"its colour changed",
         [](GameObject*, GameObject*, Button* b) {
             b->colors.normal = {1, 0, 0, 1};
         },
         UiColor{1, 0, 0, 1}, true},
        {"a locked group above",
         [](GameObject*, GameObject* button, Button*) {
             button->parent()->GetComponent<CanvasGroup>()->interactable = false;
         },
         disabled, false},
        {"a locked group added above",
         [](GameObject*, GameObject* button, Button*) {
             button->parent()->parent()->AddComponent<CanvasGroup>()->interactable = false;
         },
         disabled, false},
        {"a second, locked group added to the holder",
         [](GameObject*, GameObject* button, Button*) {
             button->parent()->AddComponent<CanvasGroup>()->interactable = false;
         },
         disabled, false},
        {"moved under a locked panel",
         [](GameObject* lock, GameObject* button, Button*) { button->SetParent(lock); }, disabled, false},
        {"moved under a locked panel that is switched off",
         [](GameObject* lock, GameObject* button, Button*) {
             button->SetParent(lock);
             lock->GetComponent<CanvasGroup>()->enabled = false;
         },
         normal, true},
        {"moved under a locked panel, its own group ignoring it",
         [](GameObject* lock, GameObject* button, Button*) {
             button->SetParent(lock);
             button->AddComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         normal, true},
        {"its holder's group ignoring a locked one above",
         [](GameObject* lock, GameObject* button, Button*) {
             button->parent()->SetParent(lock);
             button->parent()->GetComponent<CanvasGroup>()->ignoreParentGroups = true;
         },
         normal, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GameObject* lock = GameObject::Create("Locked", root);
        lock->AddComponent<RectTransform>();
        lock->AddComponent<CanvasGroup>()->interactable = false;
        GameObject* middle = GameObject::Create("Middle", content->Child(0));
        middle->AddComponent<RectTransform>();
        GameObject* holder = GameObject::Create("Holder", middle);
        holder->AddComponent<RectTransform>();
        holder->AddComponent<CanvasGroup>();
        GameObject* button = GameObject::Create("Button", holder);
        button->AddComponent<RectTransform>();
        auto* image = button->AddComponent<Image>();
        auto* b = button->AddComponent<Button>();
        ui.RunFrames(3);
        ASSERT_EQ(image->tint, normal);
        c.change(lock, button, b);
        ui.RunFrames(1);
        EXPECT_EQ(image->tint, c.expected);
        EXPECT_EQ(b->IsInteractable(), c.interactable);
        GameObject::Destroy(lock);
        GameObject::Destroy(middle);
        ui.RunFrames(1);
    }
}

TEST_F(QuietFramesTest, AButtonTintsTheGraphicItIsGivenAfterQuietFrames) {
    GameObject* button = GameObject::Create("Button", panel);
    button->AddComponent<RectTransform>();
    auto* own = button->AddComponent<Image>();
    auto* b = button->AddComponent<Button>();
    b->interactable = false;
    ui.RunFrames(3);
    EXPECT_EQ(own->tint, b->colors.disabled);
    GameObject* other = GameObject::Create("Other", panel);
    other->AddComponent<RectTransform>();
    auto* target = other->AddComponent<Image>();
    ui.RunFrames(2);
    b->targetGraphic = target;
    ui.RunFrames(1);
    EXPECT_EQ(target->tint, b->colors.disabled);
    // A button without a picture of its own gets one later.
    GameObject* bare = GameObject::Create("Bare", panel);
    bare->AddComponent<RectTransform>();
    bare->AddComponent<Button>()->interactable = false;
    ui.RunFrames(3);
    auto* late = bare->AddComponent<Image>();
    ui.RunFrames(1);
    EXPECT_EQ(late->tint, b->colors.disabled);
}
