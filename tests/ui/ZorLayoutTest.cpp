// The layout engine: sizes and edges from percentages, margins, glue and alignment, the fine and coarse change
// rules, which layouts apply, dialog buttons, templated layouts, the pass's cycles, the layout style, and the
// checked pass that reports a screen's layout faults.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/UiHarness.h"
#include "ui/ZorLayout.h"
#include "ui/ZorLayoutButton.h"
#include "ui/ZorLayoutGroup.h"
#include "world/DataManager.h"

namespace zorbalo {
namespace {

using platform::GameObject;
using platform::RectTransform;
using platform::UiRect;

// A screen canvas of 1080 by 1920 units: the reference area of a layout without a parent canvas.
class ZorLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataManager::configDictionary.clear();
        canvas = GameObject::Create("_Canvas");
        canvas->AddComponent<platform::Canvas>()->referenceResolution = {1080, 1920};
    }
    void TearDown() override { DataManager::configDictionary.clear(); }

    // An element of 100 by 100 anchored at the middle of its parent.
    GameObject* Element(const std::string& name, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent ? parent : canvas);
        object->AddComponent<RectTransform>();
        return object;
    }
    static RectTransform& Rect(GameObject* object) { return *object->GetComponent<RectTransform>(); }
    static UiRect Area(const GameObject* object) { return RectTransform::RectOf(object); }
    ZorLayout* LayoutOn(GameObject* object) { return object->AddComponent<ZorLayout>(); }
    bool Apply(ZorLayout* layout) {
        return layout->ApplyForced(nullptr, nullptr, ScreenOrientation::Portrait, false);
    }

    testing::UiHarness ui{1080, 1920};
    GameObject* canvas = nullptr;
};

TEST_F(ZorLayoutTest, HeightInPercentOfTheReferenceArea) {
    GameObject* middle = Element("Middle");
    ZorLayout* layout = LayoutOn(middle);
    layout->newHeight = 50;
    EXPECT_TRUE(Apply(layout));
    EXPECT_FLOAT_EQ(Rect(middle).sizeDelta.y, 960);

    GameObject* stretched = Element("Stretched");
    Rect(stretched).anchorMin = {0.5f, 0};
    Rect(stretched).anchorMax = {0.5f, 1};
    Rect(stretched).sizeDelta = {100, 0};
    layout = LayoutOn(stretched);
    layout->newHeight = 50;
    Apply(layout);
    EXPECT_FLOAT_EQ(Rect(stretched).sizeDelta.y, -960);
    EXPECT_FLOAT_EQ(Area(stretched).height, 960);
    EXPECT_FALSE(Apply(layout)) << "a settled layout reports no change";
}

TEST_F(ZorLayoutTest, GlueToTheTopMarginMovesOrResizes) {
    GameObject* moved = Element("Moved");
    ZorLayout* layout = LayoutOn(moved);
    layout->glueTopMargin = true;
    layout->marginTop = 10;
    Apply(layout);
    EXPECT_FLOAT_EQ(Area(moved).yMax(), 1728);
    EXPECT_FLOAT_EQ(Area(moved).height, 100);

    GameObject* resized = Element("Resized");
    layout = LayoutOn(resized);
    layout->glueTopMargin = true;
    layout->marginTop = 10;
    layout->resizeHeightOnGlue = true;
    const float bottom = Area(resized).yMin();
    Apply(layout);
    EXPECT_FLOAT_EQ(Area(resized).yMax(), 1728);
    EXPECT_FLOAT_EQ(Area(resized).yMin(), bottom);
}

TEST_F(ZorLayoutTest, GluedBelowAnotherElementWithBothMargins) {
    GameObject* above = Element("Above");
    Rect(above).anchoredPosition = {0, 400};
    LayoutOn(above)->marginBottom = 2;
    GameObject* plain = Element("Plain");
    Rect(plain).anchoredPosition = {0, 400};

    GameObject* below = Element("Below");
    ZorLayout* layout = LayoutOn(below);
    layout->glueTopElement = &Rect(above);
    layout->marginTop = 3;
    Apply(layout);
    EXPECT_NEAR(Area(below).yMax(), Area(above).yMin() - 0.05f * 1920, 1e-3);

    layout->glueTopElement = &Rect(plain);
    Apply(layout);
    EXPECT_NEAR(Area(below).yMax(), Area(plain).yMin() - 0.03f * 1920, 1e-3);
}

// The other element and the laid-out one share a parent of 1000 by 1000 that is the layouts' reference area.
TEST_F(ZorLayoutTest, AlignAndFixedPositionsWithMargins) {
    GameObject* area = Element("Area");
    Rect(area).sizeDelta = {1000, 1000};
    GameObject* other = Element("Other", area);
    Rect(other).sizeDelta = {400, 300};
    Rect(other).anchoredPosition = {120, -80};

    struct Case {
        const char* name;
        void (*set)(ZorLayout&, RectTransform*);
        float (*edge)(const UiRect&);
        float (*expected)(const UiRect& other);
    };
    const Case cases[] = {
        {"align right",
         [](ZorLayout& l, RectTransform* e) { l.alignRightWith = e; l.marginRight = 5; },
         [](const UiRect& r) { return r.xMax(); }, [](const UiRect& o) { return o.xMax() - 50; }},
        {"align left",
         [](ZorLayout& l, RectTransform* e) { l.alignLeftWith = e; l.marginLeft = 5; },
         [](const UiRect& r) { return r.xMin(); }, [](const UiRect& o) { return o.xMin() + 50; }},
        {"align top",
         [](ZorLayout& l, RectTransform* e) { l.alignTopWith = e; l.marginTop = 4; },
         [](const UiRect& r) { return r.yMax(); }, [](const UiRect& o) { return o.yMax() - 40; }},
        {"align bottom",
         [](ZorLayout& l, RectTransform* e) { l.alignBottomWith = e; l.marginBottom = 4; },
         [](const UiRect& r) { return r.yMin(); }, [](const UiRect& o) { return o.yMin() + 40; }},
        {"bottom position",
         [](ZorLayout& l, RectTransform*) { l.newBottomPos = 10; l.marginBottom = 2; },
         [](const UiRect& r) { return r.yMin(); }, [](const UiRect&) { return 120.0f; }},
        {"left position",
         [](ZorLayout& l, RectTransform*) { l.newLeftPos = 30; l.marginLeft = 1; },
         [](const UiRect& r) { return r.xMin(); }, [](const UiRect&) { return 310.0f; }},
        {"top position",
         [](ZorLayout& l, RectTransform*) { l.newTopPos = 90; l.marginTop = 5; },
         [](const UiRect& r) { return r.yMax(); }, [](const UiRect&) { return 850.0f; }},
        {"right position",
         [](ZorLayout& l, RectTransform*) { l.newRightPos = 80; l.marginRight = 10; },
         [](const UiRect& r) { return r.xMax(); }, [](const UiRect&) { return 700.0f; }},
    };
    const UiRect areaRect = Area(area);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* element = Element(c.name, area);
        ZorLayout* layout = LayoutOn(element);
        layout->parentCanvas = &Rect(area);
        c.set(*layout, &Rect(other));
        Apply(layout);
        UiRect mine = Area(element);
        UiRect theirs = Area(other);
        // Positions in the area's own frame.
        mine.x -= areaRect.x, mine.y -= areaRect.y, theirs.x -= areaRect.x, theirs.y -= areaRect.y;
        EXPECT_NEAR(c.edge(mine), c.expected(theirs), 1e-3);
        EXPECT_FLOAT_EQ(mine.width, 100) << "a move keeps the size";
        EXPECT_FLOAT_EQ(mine.height, 100);
    }
}

TEST_F(ZorLayoutTest, CoarseEdgesIgnoreLessThanAUnitWhereSizesDoNot) {
    GameObject* element = Element("Element");
    ZorLayout* layout = LayoutOn(element);
    layout->newTopPos = 50; // the top edge at 960
    Rect(element).anchoredPosition = {0, -50 - 0.9f};
    EXPECT_FALSE(Apply(layout));
    EXPECT_NEAR(Area(element).yMax(), 960 - 0.9f, 1e-3);

    layout->newTopPos = -1;
    layout->newHeight = 5; // 96 units
    Rect(element).sizeDelta = {100, 96 - 0.9f};
    EXPECT_TRUE(Apply(layout));
    EXPECT_FLOAT_EQ(Area(element).height, 96);
}

TEST_F(ZorLayoutTest, WhichLayoutsApply) {
    ZorLayout* layout = LayoutOn(Element("Element"));
    using O = ZorComponent::OrientationApplication;
    using G = ZorLayoutGroup::ViewLayoutGroup;
    struct Case {
        O application;
        G group;
        G runtime;
        ScreenOrientation orientation;
        bool overrideCheck;
        bool applies;
    };
    const Case cases[] = {
        {O::Portrait, G::Undefined, G::Group1, ScreenOrientation::Landscape, false, false},
        {O::Portrait, G::Undefined, G::Group1, ScreenOrientation::Landscape, true, true},
        {O::Portrait, G::Undefined, G::Group1, ScreenOrientation::Portrait, false, true},
        {O::Landscape, G::Undefined, G::Group3, ScreenOrientation::Landscape, false, true},
        {O::None, G::Undefined, G::Group1, ScreenOrientation::Portrait, false, false},
        {O::None, G::Undefined, G::Group1, ScreenOrientation::Landscape, false, false},
        {O::Both, G::Group2, G::Group1, ScreenOrientation::Portrait, false, false},
        {O::Both, G::Group2, G::Group2, ScreenOrientation::Portrait, false, true},
        {O::Both, G::Undefined, G::Group3, ScreenOrientation::Landscape, false, true},
    };
    for (const Case& c : cases) {
        layout->layoutApplication = c.application;
        layout->viewLayoutGroup = c.group;
        layout->UpdateLayoutGroup(c.runtime);
        EXPECT_EQ(layout->IsApplicable(c.orientation, c.overrideCheck), c.applies)
            << static_cast<int>(c.application) << " " << static_cast<int>(c.group) << " "
            << static_cast<int>(c.runtime) << " " << static_cast<int>(c.orientation) << " " << c.overrideCheck;
    }
    layout->layoutApplication = O::Both;
    layout->viewLayoutGroup = G::Undefined;
    layout->deviceTypeVisibility = ZorComponent::DeviceTypeVisibility::Standalone;
    EXPECT_FALSE(layout->IsApplicable(ScreenOrientation::Portrait, true));
}

TEST_F(ZorLayoutTest, ScreenShapesChooseTheLayoutGroup) {
    using G = ZorLayoutGroup::ViewLayoutGroup;
    EXPECT_EQ(ZorLayoutGroup::ForScreen(1499, 2600), G::Group1);
    EXPECT_EQ(ZorLayoutGroup::ForScreen(1500, 2600), G::Group2);
    EXPECT_EQ(ZorLayoutGroup::ForScreen(1000, 1000), G::Group1);
    EXPECT_EQ(ZorLayoutGroup::ForScreen(960, 540), G::Group3);
}

TEST_F(ZorLayoutTest, DialogButtonsAreCentredAtTheirShareOfTheWidth) {
    GameObject* dialog = Element("Dialog");
    Rect(dialog).sizeDelta = {1000, 600};
    GameObject* button = Element("Button", dialog);
    Rect(button).anchorMin = Rect(button).anchorMax = {0, 0.5f};
    Rect(button).anchoredPosition = {480, 0};
    auto* layout = button->AddComponent<ZorLayoutButton>();
    layout->parentCanvas = &Rect(dialog);
    layout->autoLayout = ZorLayoutButton::AutoLayout::Double2;
    EXPECT_TRUE(layout->Apply(nullptr, nullptr, ScreenOrientation::Portrait, false));
    EXPECT_FLOAT_EQ(Rect(button).anchoredPosition.x, 700);
    EXPECT_FALSE(layout->Apply(nullptr, nullptr, ScreenOrientation::Portrait, false));

    layout->layoutApplication = ZorComponent::OrientationApplication::Landscape;
    Rect(button).anchoredPosition = {480, 0};
    EXPECT_FALSE(layout->Apply(nullptr, nullptr, ScreenOrientation::Portrait, false));
    EXPECT_FLOAT_EQ(Rect(button).anchoredPosition.x, 480);
}

TEST_F(ZorLayoutTest, TheFirstTemplatedLayoutToMoveBecomesTheMasterAndTheOthersCopyIt) {
    GameObject* row1 = Element("Row1");
    GameObject* row2 = Element("Row2");
    Rect(row2).anchoredPosition = {-300, -300};
    std::vector<ZorLayout*> templated;
    for (GameObject* row : {row1, row2}) {
        ZorLayout* layout = LayoutOn(row);
        layout->useTemplate = true;
        layout->layoutKey = "Row";
        layout->newWidth = 80;
        layout->newHeight = 5;
        templated.push_back(layout);
    }
    LayoutTemplateDictionary dictionary;
    ZorLayout::ApplyLayouts(templated, dictionary, nullptr, ScreenOrientation::Portrait, true, true);
    EXPECT_TRUE(templated[0]->isMasterTemplate);
    EXPECT_FALSE(templated[1]->isMasterTemplate);
    EXPECT_NE(Area(row2), Area(row1)) << "the copy has not followed yet";

    ZorLayout::ApplyLayouts(templated, dictionary, nullptr, ScreenOrientation::Portrait, true, false);
    EXPECT_EQ(Area(row2), Area(row1));
    EXPECT_FLOAT_EQ(Area(row1).width, 864);
}

TEST_F(ZorLayoutTest, RowsRegisteredUnderALayoutIdCopyItsGeometry) {
    GameObject* master = Element("Master");
    ZorLayout* layout = LayoutOn(master);
    layout->layoutId = 7;
    layout->glueLeftMargin = layout->glueRightMargin = layout->resizeWidthOnGlue = true;
    GameObject* copy = Element("Copy");
    LayoutRectsDictionary rects;
    rects.AddRectTransform(7, &Rect(copy));
    layout->ApplyForced(nullptr, &rects, ScreenOrientation::Portrait, false);
    EXPECT_EQ(Area(copy), Area(master));
    EXPECT_FLOAT_EQ(Area(copy).width, 1080);
}

// Five elements, each glued below the one before it.
TEST_F(ZorLayoutTest, AChainSettlesInOnePassTopDownAndNeedsAnotherCycleBottomUp) {
    std::vector<ZorLayout*> chain;
    GameObject* previous = nullptr;
    for (int i = 0; i < 5; ++i) {
        GameObject* element = Element("Link" + std::to_string(i));
        ZorLayout* layout = LayoutOn(element);
        if (previous)
            layout->glueTopElement = &Rect(previous);
        else
            layout->glueTopMargin = true;
        chain.push_back(layout);
        previous = element;
    }
    auto settled = [&] {
        for (size_t i = 1; i < chain.size(); ++i)
            if (std::fabs(Area(chain[i]->gameObject()).yMax() - Area(chain[i - 1]->gameObject()).yMin()) > 1.0f)
                return false;
        return std::fabs(Area(chain[0]->gameObject()).yMax() - 1920) <= 1.0f;
    };

    LayoutTemplateDictionary dictionary;
    EXPECT_FALSE(ZorLayout::ApplyLayouts(chain, dictionary, nullptr, ScreenOrientation::Portrait, false, false));
    EXPECT_TRUE(settled());
    // One more pass changes nothing.
    for (ZorLayout* layout : chain) EXPECT_FALSE(Apply(layout));

    for (ZorLayout* layout : chain) Rect(layout->gameObject()).anchoredPosition = {0, 0};
    const std::vector<ZorLayout*> bottomUp(chain.rbegin(), chain.rend());
    EXPECT_TRUE(ZorLayout::ApplyLayouts(bottomUp, dictionary, nullptr, ScreenOrientation::Portrait, false, false))
        << "the fifth pass still moves the last element";
    EXPECT_TRUE(settled());

    // The whole pass over the tree repeats the cycle and settles.
    for (ZorLayout* layout : chain) {
        Rect(layout->gameObject()).anchoredPosition = {0, 0};
        layout->gameObject()->SetParent(nullptr);
        layout->gameObject()->SetParent(canvas, true);
    }
    EXPECT_TRUE(ZorLayout::ApplyLayouts(canvas, false, nullptr));
    EXPECT_TRUE(settled());
}

TEST_F(ZorLayoutTest, TheLayoutStyleHasNoStarFallback) {
    DataManager::configDictionary["ZorLayoutStyle.Band.GlueTopMargin"] = "TRUE";
    DataManager::configDictionary["ZorLayoutStyle.Band.NewHeight"] = " 12 ";
    DataManager::configDictionary["ZorLayoutStyle.Band.MarginLeft"] = "wide";
    DataManager::configDictionary["ZorLayoutStyle.*.NewWidth"] = "50";
    ZorLayout* layout = LayoutOn(Element("Band"));
    layout->layoutStyle = "Band";
    layout->ReloadElementConfig();
    EXPECT_TRUE(layout->glueTopMargin);
    EXPECT_EQ(layout->newHeight, 12);
    EXPECT_EQ(layout->marginLeft, 0) << "a value that is no number leaves the field";
    EXPECT_EQ(layout->newWidth, -1);
    EXPECT_EQ(layout->StyleValuesFound(), 3);

    // The default family without a style reads nothing.
    ZorLayout* plain = LayoutOn(Element("Plain"));
    plain->ReloadElementConfig();
    EXPECT_EQ(plain->StyleValuesFound(), 0);
    EXPECT_EQ(DataManager::configDictionary.count("ZorLayoutStyle..GlueTopMargin"), 0u);
}

TEST_F(ZorLayoutTest, TheCheckedPassReportsWhatIsWrong) {
    GameObject* screen = Element("Screen");
    screen->AddComponent<ZorLayoutGroup>();
    ZorLayout* fill = LayoutOn(screen);
    fill->glueTopMargin = fill->glueBottomMargin = fill->glueLeftMargin = fill->glueRightMargin = true;
    fill->resizeHeightOnGlue = fill->resizeWidthOnGlue = true;
    GameObject* header = Element("Header", screen);
    ZorLayout* band = LayoutOn(header);
    band->newHeight = 10;
    band->glueTopMargin = true;
    // Only for narrow portrait screens: the checked pass gives the tree the group of the screen's shape.
    band->viewLayoutGroup = ZorLayoutGroup::ViewLayoutGroup::Group1;

    std::vector<LayoutError> errors;
    EXPECT_TRUE(ZorLayout::ApplyLayouts(screen, errors));
    EXPECT_TRUE(errors.empty()) << errors.front().path << ": " << errors.front().message;
    EXPECT_FLOAT_EQ(Area(header).yMax(), 1920);
    EXPECT_FLOAT_EQ(Area(header).height, 192);

    GameObject* wide = Element("Wide", screen);
    LayoutOn(wide)->newWidth = 150;
    LayoutOn(Element("Styled", screen))->layoutStyle = "Missing";
    EXPECT_FALSE(ZorLayout::ApplyLayouts(screen, errors));
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0].path, "Screen/Wide");
    EXPECT_NE(errors[0].message.find("outside"), std::string::npos);
    EXPECT_EQ(errors[1].path, "Screen/Styled");
    EXPECT_NE(errors[1].message.find("ZorLayoutStyle.Missing"), std::string::npos);
}

TEST_F(ZorLayoutTest, LayoutsThatNeverSettleAreReported) {
    // Two elements each glued to the other's facing edge push each other down without end.
    GameObject* a = Element("A");
    GameObject* b = Element("B");
    ZorLayout* la = LayoutOn(a);
    ZorLayout* lb = LayoutOn(b);
    la->glueTopElement = &Rect(b);
    la->resizeHeightOnGlue = false;
    lb->glueTopElement = &Rect(a);
    std::vector<LayoutError> errors;
    EXPECT_FALSE(ZorLayout::ApplyLayouts(canvas, errors));
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors[0].message.find("still move"), std::string::npos);
}

} // namespace
} // namespace zorbalo
