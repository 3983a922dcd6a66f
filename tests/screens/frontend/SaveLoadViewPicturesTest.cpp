// Pictures of the save and load screen at a portrait phone's, a landscape phone's and a desktop window's size:
// load mode with the automatic save and a few saved games, save mode, and save mode with the name panel open
// over an existing game. Each checks that nothing lies outside the canvas and that every row shows its name
// whole inside the list.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SaveLoadFixture.h"
#include "platform/ui/RectTransform.h"

namespace zorbalo::testing {
namespace {

class SaveLoadViewPicturesTest : public SaveLoadTest {
protected:
    void Pictures(const std::string& name, size_t rows) {
        auto* view = UiHarness::FindComponent<SaveLoadView>(kScreen);
        ASSERT_TRUE(view);
        EXPECT_EQ(UiHarness::GeometryErrors(view->gameObject()), std::vector<std::string>{});
        SaveAtThreeSizes("saveload-" + name, [&](const std::string& size) {
            const platform::UiRect list =
                platform::RectTransform::RectOf(UiHarness::Find("_Canvas/SaveLoadView/ListPanel/Viewport"));
            const auto shown = Rows();
            ASSERT_EQ(shown.size(), rows) << size;
            for (size_t i = 0; i < shown.size(); ++i) {
                const platform::UiRect r = platform::RectTransform::RectOf(shown[i]);
                EXPECT_GE(r.y, list.y - 0.5f) << size << " row " << i;
                EXPECT_LE(r.y + r.height, list.y + list.height + 0.5f) << size << " row " << i;
                const platform::Text* text = Util::GetGameObjectText(shown[i], "Text");
                ASSERT_TRUE(text);
                EXPECT_EQ(UiHarness::DrawnLines(text).size(), 1u) << size << " row " << i << ": one whole line";
            }
        });
    }
};

TEST_F(SaveLoadViewPicturesTest, LoadModeSaveModeAndTheNamePanel) {
    Files({"Auto-save.bin", "Época 2 - Primeira Liga.bin", "Alpha.bin", "beta.bin", "Zeta.bin"});
    ASSERT_TRUE(Open(false));
    Pictures("load", 5);
    ASSERT_TRUE(harness->Press("_Canvas/SaveLoadView/CancelButton"));
    harness->RunFrames(2);

    ASSERT_TRUE(Open(true));
    Pictures("save", 5);
    PressRow(2);
    ASSERT_TRUE(PanelShown());
    Pictures("replace", 5);
    EXPECT_EQ(UiHarness::ReadText(std::string(kPanel) + "/Dialog/InputField/Text"), "beta");
}

} // namespace
} // namespace zorbalo::testing
