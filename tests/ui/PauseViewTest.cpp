// The pause overlay's captions in English and Spanish at the three window sizes: each lies inside the panel's
// inner margin, under the middle of its button, and its text is drawn inside it, at the size of the other.
#include "ui/PauseView.h"

#include <string>

#include "platform/engine/Task.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/ScreenFixture.h"

namespace zorbalo::testing {
namespace {

using platform::RectTransform;

class PauseViewTest : public ScreenTest {};

TEST_F(PauseViewTest, CaptionsKeepThePanelsInnerMarginInEveryLanguageAndSize) {
    constexpr float kTolerance = 0.5f;
    const std::string panelPath = "_Canvas/PauseView/Panel";
    for (const std::string code : {"EN", "ES"}) {
        UseLanguage(code);
        platform::TaskRef routine = platform::StartTask(Canvas(), controller->ShowPauseView());
        harness->RunFrames(SHOW_FRAMES);
        const std::string lower = code == "ES" ? "es" : "en";
        SaveAtThreeSizes("PauseView_Captions_" + lower, [&](const std::string& size) {
            const platform::UiRect panel = RectTransform::RectOf(UiHarness::Find(panelPath));
            // The panel's picture begins where its title bar does; inside it, texts keep the dialogs' margin of
            // 24 units more (36 from the panel's rectangle, as their messages do).
            const float margin = RectTransform::RectOf(UiHarness::Find(panelPath + "/TitleBar")).x - panel.x + 24;
            const auto* options = UiHarness::FindComponent<platform::Text>(panelPath + "/OptionsCaption");
            const auto* coaches = UiHarness::FindComponent<platform::Text>(panelPath + "/CoachesCaption");
            EXPECT_EQ(platform::Renderer::DrawnFontSize(options), platform::Renderer::DrawnFontSize(coaches))
                << code << " at " << size << ": the captions share one size";
            for (const auto& [caption, button] : {std::pair{"OptionsCaption", "OptionsButton"},
                                                  std::pair{"CoachesCaption", "CoachesButton"}}) {
                const std::string where = code + " " + caption + " at " + size;
                const platform::UiRect c = RectTransform::RectOf(UiHarness::Find(panelPath + "/" + caption));
                const platform::UiRect b = RectTransform::RectOf(UiHarness::Find(panelPath + "/" + button));
                EXPECT_GE(c.xMin(), panel.xMin() + margin - kTolerance) << where;
                EXPECT_LE(c.xMax(), panel.xMax() - margin + kTolerance) << where;
                EXPECT_GE(c.yMin(), panel.yMin() + margin - kTolerance) << where;
                EXPECT_LE(c.yMax(), b.yMin()) << where << ": below its button";
                EXPECT_NEAR(c.center().x, b.center().x, kTolerance) << where;
                const auto* text = UiHarness::FindComponent<platform::Text>(panelPath + "/" + caption);
                int width = 0, drawn = 0;
                EXPECT_EQ(UiHarness::DrawnLines(text, &width, &drawn).size(), 1u) << where;
                EXPECT_LE(drawn, width) << where << ": the text inside its rectangle";
            }
        });
        ASSERT_TRUE(harness->Press(panelPath + "/OKButton"));
        harness->RunFrames(1);
        EXPECT_TRUE(routine.IsDone());
    }
}

} // namespace
} // namespace zorbalo::testing
