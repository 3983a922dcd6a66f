// The language picker screen, opened from its template: a row per code with the language's name and its flag
// (the template's picture for a code without one), the active language in the middle at the start (the first
// row when it is not offered), the arrows that move the picker, a drag that settles on a row, and a tap that
// hands the code to the caller and closes the screen. Pictures at the three window sizes are left for looking.
#include "ui/LanguageView.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/prefs/Prefs.h"
#include "platform/resources/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "ui/PickerScrollList.h"
#include "ui/ScreenFixture.h"

namespace zorbalo::testing {
namespace {

using platform::GameObject;
using platform::RectTransform;

constexpr const char* kRows = "_Canvas/LanguageView/LanguagePanel/PickerColumn/Viewport/Content/";

class LanguageViewTest : public ScreenTest {
protected:
    // The data manager's start stores the language these tests make active; the next test must not find it.
    void TearDown() override {
        ScreenTest::TearDown();
        platform::Prefs::Close();
    }
    LanguageView* Open(const std::vector<std::string>& codes, std::vector<std::string>* chosen = nullptr) {
        GameObject* copy = platform::Template::Instantiate("LanguageView", Canvas());
        auto* view = copy ? copy->GetComponent<LanguageView>() : nullptr;
        if (!view) return nullptr;
        view->Initialize("Choose your language", [chosen](const std::string& code) {
            if (chosen) chosen->push_back(code);
        }, codes);
        harness->RunFrames(SHOW_FRAMES);
        return view;
    }
    // How far the row's middle lies from the picker's middle, in canvas units.
    static float OffCentre(const std::string& code) {
        const GameObject* column = UiHarness::Find("_Canvas/LanguageView/LanguagePanel/PickerColumn/Viewport");
        return RectTransform::RectOf(UiHarness::Find(kRows + code)).center().y - RectTransform::RectOf(column).center().y;
    }
    void Settle() { harness->RunFrames(64); }
};

TEST_F(LanguageViewTest, EachLanguageGetsARowWithItsNameAndFlagAndTheActiveOneStartsInTheMiddle) {
    LanguageController::activeLanguage = "PT-BR";
    LanguageView* view = Open({"EN", "PT-PT", "PT-BR", "ES", "XX"});
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(UiHarness::ReadText("_Canvas/LanguageView/LanguagePanel/Title/Text"), "Choose your language");
    EXPECT_EQ(UiHarness::ReadText(std::string(kRows) + "ES/Text"), "Español");
    EXPECT_EQ(UiHarness::FindComponent<platform::Image>(std::string(kRows) + "EN/Flag")->sprite,
              Util::LoadSprite("LanguageFlags/EN"));
    // A code without a flag keeps the template's picture and shows its key untranslated.
    EXPECT_EQ(UiHarness::FindComponent<platform::Image>(std::string(kRows) + "XX/Flag")->spriteName, "Art/UI/flag_blank");
    EXPECT_EQ(UiHarness::FindComponent<platform::Image>(std::string(kRows) + "XX/Flag")->sprite, nullptr);
    EXPECT_EQ(UiHarness::ReadText(std::string(kRows) + "XX/Text"), "**LANGUAGE_XX");
    // The rows take the column's width.
    EXPECT_FLOAT_EQ(RectTransform::RectOf(UiHarness::Find(std::string(kRows) + "EN")).width,
                    RectTransform::RectOf(view->pickerColumn->gameObject()).width);
    EXPECT_EQ(view->languagePickerScroll->CurrentItem(), 2);
    EXPECT_NEAR(OffCentre("PT-BR"), 0.0f, 0.5f);
    SaveAtThreeSizes("LanguageView");
    EXPECT_NEAR(OffCentre("PT-BR"), 0.0f, 0.5f);
}

TEST_F(LanguageViewTest, WithTheActiveLanguageNotOfferedThePickerStartsAtItsFirstRow) {
    LanguageController::activeLanguage = "ES";
    LanguageView* view = Open({"EN", "PT-PT"});
    EXPECT_EQ(view->languagePickerScroll->StartingItem(), -1);
    EXPECT_EQ(view->languagePickerScroll->CurrentItem(), 0);
    EXPECT_NEAR(OffCentre("EN"), 0.0f, 0.5f);
}

TEST_F(LanguageViewTest, TheArrowsAndADragMoveThePickerFromRowToRow) {
    LanguageController::activeLanguage = "EN";
    LanguageView* view = Open({"EN", "PT-PT", "PT-BR", "ES"});
    PickerScrollList* picker = view->languagePickerScroll.Get();
    ASSERT_TRUE(harness->Press("_Canvas/LanguageView/LanguagePanel/NextButton"));
    ASSERT_TRUE(harness->Press("_Canvas/LanguageView/LanguagePanel/NextButton"));
    Settle();
    EXPECT_EQ(picker->CurrentItem(), 2);
    EXPECT_NEAR(OffCentre("PT-BR"), 0.0f, 0.5f);
    // Past the last row it stays on the last.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(harness->Press("_Canvas/LanguageView/LanguagePanel/NextButton"));
    Settle();
    EXPECT_EQ(picker->CurrentItem(), 3);
    ASSERT_TRUE(harness->Press("_Canvas/LanguageView/LanguagePanel/PreviousButton"));
    Settle();
    EXPECT_EQ(picker->CurrentItem(), 2);
    // A drag downwards by about two rows brings the first row back, and the list settles on it.
    const GameObject* row = UiHarness::Find(std::string(kRows) + "PT-BR");
    const platform::PointerPosition from = UiHarness::CenterOf(row);
    const float rowPixels = UiHarness::CenterOf(UiHarness::Find(std::string(kRows) + "PT-PT")).y - from.y;
    harness->DragBetween(from, {from.x, from.y - 2.2f * rowPixels});
    Settle();
    EXPECT_TRUE(picker->Settled());
    EXPECT_EQ(picker->CurrentItem(), 0);
    EXPECT_NEAR(OffCentre("EN"), 0.0f, 0.5f);
}

TEST_F(LanguageViewTest, ATapOnALanguageHandsItsCodeToTheCallerAndClosesTheScreen) {
    LanguageController::activeLanguage = "EN";
    std::vector<std::string> chosen;
    LanguageView* view = Open({"EN", "PT-PT", "PT-BR"}, &chosen);
    platform::TaskRef wait = platform::StartTask(Canvas(), view->WaitForInput());
    ASSERT_TRUE(harness->Press(std::string(kRows) + "PT-PT"));
    EXPECT_EQ(chosen, std::vector<std::string>{"PT-PT"});
    harness->RunFrames(1);
    EXPECT_EQ(UiHarness::Find("_Canvas/LanguageView"), nullptr);
    EXPECT_TRUE(wait.IsDone());
}

} // namespace
} // namespace zorbalo::testing
