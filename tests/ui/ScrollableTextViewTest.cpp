// The scrollable text screen: both keys translated by the controller, a text longer than the screen scrolls
// (and its scroll bar shows where it is), and the back button closes it.
#include "ui/ScrollableTextView.h"

#include <string>

#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "ui/ScreenFixture.h"

namespace zorbalo::testing {
namespace {

using platform::RectTransform;

class ScrollableTextViewTest : public ScreenTest {};

TEST_F(ScrollableTextViewTest, ALongTextScrollsAndTheBackButtonCloses) {
    std::string text;
    for (int i = 1; i <= 40; ++i) {
        if (i > 1) text += '\n';
        text += "Rule " + std::to_string(i) + ": a club must keep at least fifteen players.";
    }
    controller->ShowScrollableTextView("OPTIONS_TITLE", text);
    harness->RunFrames(SHOW_FRAMES);
    const std::string root = "_Canvas/ScrollableTextView/";
    EXPECT_EQ(UiHarness::ReadText(root + "TitleBar/Title"), "Options");
    EXPECT_EQ(UiHarness::ReadText(root + "ScrollView/Viewport/Content/Text"), text);
    const float contentHeight = RectTransform::RectOf(UiHarness::Find(root + "ScrollView/Viewport/Content")).height;
    const float viewportHeight = RectTransform::RectOf(UiHarness::Find(root + "ScrollView/Viewport")).height;
    EXPECT_GT(contentHeight, 2 * viewportHeight);
    SaveAtThreeSizes("ScrollableText_Top");

    auto* scroll = UiHarness::FindComponent<platform::ScrollRect>(root + "ScrollView");
    ASSERT_NE(scroll, nullptr);
    const auto viewport = UiHarness::CenterOf(UiHarness::Find(root + "ScrollView/Viewport"));
    harness->DragBetween(viewport, {viewport.x, viewport.y - 300});
    harness->RunFrames(30);
    EXPECT_LT(scroll->verticalNormalizedPosition(), 0.99f);
    auto* bar = UiHarness::FindComponent<platform::Scrollbar>(root + "ScrollView/Scrollbar");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->gameObject()->activeInHierarchy());
    EXPECT_NEAR(bar->value(), scroll->verticalNormalizedPosition(), 0.001f);
    EXPECT_NEAR(bar->size, viewportHeight / contentHeight, 0.01f);
    SaveAtThreeSizes("ScrollableText_Scrolled");

    ASSERT_TRUE(harness->Press(root + "CloseButton"));
    harness->RunFrames(1);
    EXPECT_EQ(UiHarness::Find("_Canvas/ScrollableTextView"), nullptr);
}

} // namespace
} // namespace zorbalo::testing
