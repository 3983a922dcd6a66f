// The rows of the forms at every window shape: the options editor's texts keep the order section title >
// sub-section title > row label and one size per kind of row text, its rows keep their minimum height (a short
// window scrolls rather than squeezing them) and its boxes grow with the row beside their labels, in portrait
// and in landscape, in English and in Spanish; a list longer than its view shows a scroll bar that moves it, a
// list that fits shows none. Pictures of the start menu, the options editor and the language
// picker in both languages at the three window sizes are left for looking at.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/StartUpScenes.h"
#include "screens/RegisterScreens.h"
#include "foundation/SoundManager.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "ui/ParametersView.h"
#include "ui/ResizeCellGroup.h"
#include "ui/ScreenFixture.h"
#include "ui/SharedTextSize.h"
#include "ui/ZorLabel.h"

namespace zorbalo::testing {
namespace {

using platform::GameObject;
using platform::Prefs;
using platform::RectTransform;

struct WindowSize {
    int width;
    int height;
};
constexpr WindowSize kSizes[] = {{540, 960}, {960, 540}, {1280, 800}};

std::string SizeName(WindowSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

// The pixel rectangle of an element as it shows (left, top, width, height).
struct PixelRect {
    float left, top, width, height;
};
PixelRect PixelsOf(const GameObject* object) {
    PixelRect p{};
    platform::Canvas::MappingOf(object).ToPixels(RectTransform::RectOf(object), p.left, p.top, p.width, p.height);
    return p;
}

class FormRowsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataFolder = std::filesystem::temp_directory_path() /
                     ("zorbalo-rows-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        Prefs::Open(dataFolder / Prefs::FILE_NAME);
        GameObject::Create("SoundManager")->AddComponent<SoundManager>();
    }
    void TearDown() override {
        ScreenTest::TearDown();
        Prefs::Close();
        std::filesystem::remove_all(dataFolder);
        ZorbaloOptions::ResetToStartValues();
        Util::ResetState(0);
    }

    void UseLanguage(const std::string& code) {
        LanguageController::activeLanguage = code;
        language->Fill_Translation();
    }

    // The options editor opened at a window size.
    ParametersView* OpenOptions(WindowSize size) {
        harness->SetScreenSize(size.width, size.height);
        controller->ShowOptionsView({});
        harness->RunFrames(SHOW_FRAMES);
        return UiHarness::FindComponent<ParametersView>("_Canvas/ParametersView");
    }

    // The pixel sizes the form's row texts are drawn at, by kind: label style, then the text's place in its row
    // ("Row:ParameterCheckbox/Desc", "RowTitle:SectionTitle/Name").
    static std::map<std::string, std::set<int>> DrawnSizes(const ParametersView& form) {
        std::map<std::string, std::set<int>> sizes;
        for (const auto& [id, rowRef] : form.listOfParameters) {
            for (ZorLabel* label : ZorComponent::CollectInTree<ZorLabel>(rowRef.Get(), false)) {
                const auto* text = label->gameObject()->GetComponent<platform::Text>();
                if (!text || text->text.empty()) continue;
                const platform::UiRect r = RectTransform::RectOf(text->gameObject());
                const float scale = platform::Canvas::MappingOf(text->gameObject()).scale;
                const std::string place = label->gameObject()->parent() == rowRef.Get()
                                              ? std::string("Name")
                                              : label->gameObject()->parent()->name + "/" + label->gameObject()->name;
                sizes[label->labelStyle + ":" + place].insert(
                    platform::TextLayout::ResolvedFontSize(*text, r.width, r.height, scale));
            }
        }
        return sizes;
    }

    std::filesystem::path dataFolder;
};

TEST_F(FormRowsTest, PicturesOfTheStartMenuTheOptionsEditorAndTheLanguagePicker) {
    for (const std::string code : {"EN", "ES"}) {
        UseLanguage(code);
        const std::string lang = code == "EN" ? "en" : "es";
        controller->SetAlpha(1.0f);
        RegisterScreens();
        platform::Engine::RegisterScene("Menu19", &StartUpScenes::BuildMainMenuScene);
        controller->ShowMainMenu();
        harness->RunFrames(SHOW_FRAMES);
        SaveAtThreeSizes("FormRows_MainMenu_" + lang);

        controller->ShowOptionsView({});
        harness->RunFrames(SHOW_FRAMES);
        ASSERT_NE(UiHarness::FindComponent<ParametersView>("_Canvas/ParametersView"), nullptr);
        SaveAtThreeSizes("FormRows_Options_" + lang);
        ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
        harness->RunFrames(SHOW_FRAMES);

        controller->SelectLanguage("", [](const std::string&) {}, {"EN", "PT-PT", "PT-BR", "ES"});
        harness->RunFrames(SHOW_FRAMES);
        SaveAtThreeSizes("FormRows_Language_" + lang);
        ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
        harness->RunFrames(SHOW_FRAMES);
    }
}

TEST_F(FormRowsTest, TheRowTextsKeepTheirOrderOfSizesWithOneSizePerKindInPortraitAndLandscape) {
    for (const std::string code : {"EN", "ES"}) {
        UseLanguage(code);
        for (const WindowSize size : kSizes) {
            SCOPED_TRACE(code + " at " + SizeName(size));
            ParametersView* form = OpenOptions(size);
            ASSERT_NE(form, nullptr);
            const auto sizes = DrawnSizes(*form);
            for (const auto& [kind, drawn] : sizes)
                EXPECT_EQ(drawn.size(), 1u) << kind << " is drawn at " << drawn.size() << " sizes, from "
                                            << *drawn.begin() << " to " << *drawn.rbegin() << " pixels";
            ASSERT_TRUE(sizes.contains("RowTitle:Name"));
            ASSERT_TRUE(sizes.contains("RowSubTitle:Name"));
            const int title = *sizes.at("RowTitle:Name").begin();
            const int subTitle = *sizes.at("RowSubTitle:Name").rbegin();
            EXPECT_GT(title, subTitle);
            int largestLabel = 0;
            for (const auto& [kind, drawn] : sizes)
                if (kind.starts_with("Row:")) largestLabel = std::max(largestLabel, *drawn.rbegin());
            EXPECT_GT(subTitle, largestLabel);
            // Readable, not merely ordered.
            EXPECT_GE(*sizes.at("Row:ParameterCheckbox/Desc").begin(), 16);
            form->Close();
            harness->RunFrames(SHOW_FRAMES);
        }
    }
}

TEST_F(FormRowsTest, ALandscapeWindowScrollsTheRowsRatherThanSqueezingThem) {
    for (const WindowSize size : kSizes) {
        SCOPED_TRACE(SizeName(size));
        ParametersView* form = OpenOptions(size);
        ASSERT_NE(form, nullptr);
        const GameObject* row = form->listOfParameters.front().second.Get();
        const float scale = platform::Canvas::MappingOf(row).scale;
        const float rowPixels = PixelsOf(row).height;
        EXPECT_GE(rowPixels + 0.5f, form->resizeCellGroup->minCellHeight * scale);
        EXPECT_GE(rowPixels, 34.0f);
        const float viewport = RectTransform::RectOf(form->parameterGroupParent->parent()).height;
        const bool landscape = size.width > size.height;
        // A portrait grid still shows its mode's rows; a landscape one fewer, at their minimum height.
        EXPECT_EQ(form->RowsShown() < ParametersView::RowsInView(GridViewMode::Normal), landscape);
        if (landscape) {
            EXPECT_NEAR(form->gridLayoutGroup->cellSize.y, form->resizeCellGroup->minCellHeight, 0.01f);
        }
        EXPECT_EQ(form->RowsShown(), static_cast<int>(std::floor(viewport / form->gridLayoutGroup->cellSize.y + 0.01f)));
        // The rows go on below the grid: the content is taller than its view.
        EXPECT_GT(RectTransform::RectOf(form->parameterGroupParent.Get()).height, viewport);
        form->Close();
        harness->RunFrames(SHOW_FRAMES);
    }
}

TEST_F(FormRowsTest, ABoxGrowsWithItsRowAndSitsBesideItsLabel) {
    for (const WindowSize size : kSizes) {
        SCOPED_TRACE(SizeName(size));
        ParametersView* form = OpenOptions(size);
        ASSERT_NE(form, nullptr);
        int boxes = 0;
        for (const char* id : {"simulationModeOff", "autoSave", "playWorldRanking"}) {
            const std::string control = std::string("_Canvas/ParametersView/GridPanel/Viewport/Content/") + id +
                                        "/ParameterCheckbox";
            const GameObject* row = UiHarness::Find(control)->parent();
            const GameObject* box = UiHarness::Find(control + "/Box");
            if (!box->activeSelf()) box = UiHarness::Find(control + "/Radio");
            const PixelRect r = PixelsOf(row);
            const PixelRect b = PixelsOf(box);
            const PixelRect d = PixelsOf(UiHarness::Find(control + "/Desc"));
            EXPECT_NEAR(b.height / r.height, 0.72f, 0.02f) << id;
            EXPECT_NEAR(b.width, b.height, 0.5f) << id;
            // At the row's left, and the label right after it: the gap is less than the box itself.
            EXPECT_LT(b.left - r.left, b.width) << id;
            EXPECT_GT(d.left, b.left + b.width) << id;
            EXPECT_LT(d.left - (b.left + b.width), b.width) << id;
            ++boxes;
        }
        EXPECT_EQ(boxes, 3);
        form->Close();
        harness->RunFrames(SHOW_FRAMES);
    }
}

TEST_F(FormRowsTest, ALongListShowsAScrollBarThatMovesItAndAShortListShowsNone) {
    const std::string grid = "_Canvas/ParametersView/GridPanel";
    ParametersView* form = OpenOptions({960, 540});
    ASSERT_NE(form, nullptr);
    auto* bar = UiHarness::FindComponent<platform::Scrollbar>(grid + "/Scrollbar");
    auto* scroll = UiHarness::FindComponent<platform::ScrollRect>(grid);
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(scroll, nullptr);
    EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
    const float viewport = RectTransform::RectOf(form->parameterGroupParent->parent()).height;
    const float content = RectTransform::RectOf(form->parameterGroupParent.Get()).height;
    EXPECT_NEAR(bar->size, viewport / content, 0.01f);
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    // The rows give the bar its room.
    const platform::UiRect panel = RectTransform::RectOf(UiHarness::Find(grid));
    EXPECT_LE(RectTransform::RectOf(form->parameterGroupParent->parent()).xMax(),
              RectTransform::RectOf(bar->gameObject()).xMin() + 0.5f);
    // The handle dragged to the bottom of its track brings the last rows into view.
    const GameObject* handle = bar->handleRect->gameObject();
    const platform::PointerPosition from = UiHarness::CenterOf(handle);
    const PixelRect track = PixelsOf(bar->gameObject());
    harness->DragBetween(from, {from.x, track.top + track.height + 40.0f});
    harness->RunFrames(2);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.01f);
    EXPECT_LT(bar->value(), 0.01f);
    form->Close();
    harness->RunFrames(SHOW_FRAMES);

    controller->SelectLanguage("", [](const std::string&) {}, {"EN", "ES"});
    harness->RunFrames(SHOW_FRAMES);
    const GameObject* shortBar = UiHarness::Find(grid + "/Scrollbar");
    ASSERT_NE(shortBar, nullptr);
    EXPECT_FALSE(shortBar->activeInHierarchy());
    // Without a bar the rows take its room back: they end as far from the panel's right edge as from its left.
    const platform::UiRect rows = RectTransform::RectOf(UiHarness::Find(grid + "/Viewport"));
    EXPECT_NEAR(panel.xMax() - rows.xMax(), rows.xMin() - panel.xMin(), 0.5f);
}

TEST(SharedTextSizeTest, TheUnitsForAPixelSizeAreTheLargestTheRendererDrawsNoLarger) {
    struct Case {
        int pixels;
        float scale;
        int limit;
        int units;
    };
    // 18 units at 1.2 are drawn at 22 pixels (21.6 rounded), 19 at 23; 16 at 19, 17 at 20.
    for (const Case c : {Case{22, 1.2f, 30, 18}, Case{19, 1.2f, 30, 16}, Case{40, 1.0f, 18, 18},
                         Case{5, 2.0f, 10, 2}, Case{32, 1.78f, 40, 18}, Case{1, 3.0f, 10, 1}})
        EXPECT_EQ(SharedTextSize::UnitsForPixels(c.pixels, c.scale, c.limit), c.units)
            << c.pixels << " pixels at " << c.scale;
}

} // namespace
} // namespace zorbalo::testing
