// Pictures of the names editor at a portrait phone's, a landscape phone's and a desktop window's size, on a
// new game's world (one nation and the strongest foreign clubs, with their shirts): the club list with the
// code of the last upload and the new-names badge, a club's panel, the name panel over it, the import panel,
// and the upload's question. At every size each element lies inside its canvas and the texts checked are
// drawn whole.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditTeamsFixture.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"

namespace zorbalo::testing {
namespace {

class EditTeamsViewPicturesTest : public EditTeamsTest {
protected:
    void Pictures(const std::string& name, std::vector<std::string> wholeTexts, const char* rows = nullptr) {
        SaveAtThreeSizes("editor-" + name, [&](const std::string& size) {
            EXPECT_EQ(UiHarness::GeometryErrors(), std::vector<std::string>{}) << name << " at " << size;
            harness->SavePicture("editor-" + name + "_" + size); // drawn again after the geometry pass
            std::vector<std::string> texts = wholeTexts;
            // The rows in view: each a whole line inside its row.
            if (rows) {
                const auto shown = Rows(rows);
                ASSERT_GE(shown.size(), 3u) << size;
                for (size_t i = 0; i < 3; ++i)
                    texts.push_back(UiHarness::RootPath(shown[i]) + "/Name");
            }
            for (const std::string& path : texts) {
                const auto* text = UiHarness::FindComponent<platform::Text>(path);
                ASSERT_NE(text, nullptr) << path;
                int width = 0;
                int drawn = 0;
                const std::vector<std::string> lines = UiHarness::DrawnLines(text, &width, &drawn);
                // A text that may wrap is whole on its lines; any other on one line.
                EXPECT_FALSE(lines.empty()) << path << " at " << size << " is not drawn";
                if (!text->wrap) {
                    EXPECT_EQ(lines.size(), 1u) << path << " at " << size;
                }
                EXPECT_LE(drawn, width + 1) << path << " at " << size << " is cut";
            }
        });
    }
};

TEST_F(EditTeamsViewPicturesTest, TheClubListTheClubPanelTheNameAndImportPanelsAndTheUploadQuestion) {
    dataManager->BuildNewGame("SCO");
    platform::Prefs::SetString(DataManager::EDITOR_LAST_USED_ID_PREF, "K7WQ2MZP4AX");
    ZorbaloOptions::updateAvailable = true;
    EditTeamsView* view = Open(false);
    ASSERT_TRUE(view);
    EXPECT_TRUE(Shown(std::string(kScreen) + "/InfoBar/UpdateBadge"));
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/InfoBar/CurrentID"), "Your code: K7WQ2MZP4AX");
    // Every club shows its shirt.
    for (platform::GameObject* row : Rows(kClubRows))
        EXPECT_TRUE(Util::GetGameObjectImage(row, "Shirt")->sprite);
    Pictures("clubs",
             {std::string(kScreen) + "/InfoBar/CurrentID", std::string(kScreen) + "/InfoBar/UpdateBadge/Text",
              std::string(kScreen) + "/ImportButton/Text", std::string(kScreen) + "/ExportButton/Text"},
             kClubRows);

    const std::string club = RowTexts(kClubRows)[1];
    PressClub(club);
    ASSERT_TRUE(Shown(kTeamPanel));
    EXPECT_EQ(UiHarness::ReadText(std::string(kTeamPanel) + "/Team/TeamName"), club);
    EXPECT_TRUE(UiHarness::FindComponent<platform::Image>(std::string(kTeamPanel) + "/Shirt")->sprite);
    Pictures("club-panel",
             {std::string(kTeamPanel) + "/Team/TeamName", std::string(kTeamPanel) + "/Coach/CoachName",
              std::string(kTeamPanel) + "/Team/RenameButton/Text"},
             kPlayerRows);

    PressPlayerRename(RowTexts(kPlayerRows)[0]);
    ASSERT_TRUE(Shown(kNamePanel));
    Pictures("name-panel", {std::string(kNamePanel) + "/Content/OriginalNameText",
                            std::string(kNamePanel) + "/Content/OriginalNameCaption"});
    Press(std::string(kNamePanel) + "/Content/BackButton");
    Press(std::string(kTeamPanel) + "/BackButton");

    Press(std::string(kScreen) + "/ImportButton");
    ASSERT_TRUE(Shown(kImportPanel));
    EXPECT_EQ(UiHarness::ReadText(std::string(kImportPanel) + "/Content/CodeInput"), "Hifrf5794");
    Pictures("import-panel", {std::string(kImportPanel) + "/Content/KeepLocalChanges/Label",
                              std::string(kImportPanel) + "/Content/CodeCaption",
                              std::string(kImportPanel) + "/Content/TitleBar/Title"});
    Press(std::string(kImportPanel) + "/Content/BackButton");
    EXPECT_FALSE(Shown(kImportPanel));

    // With a code stored, the upload asks whether to use it again.
    Press(std::string(kScreen) + "/ExportButton", SHOW_FRAMES);
    ASSERT_TRUE(TopPopUp());
    EXPECT_EQ(UiHarness::ReadText("_Canvas/DialogPopUpSimple/Panel/TitleBar/Title"), "Upload");
    Pictures("upload-question", {"_Canvas/DialogPopUpSimple/Panel/Description"});
}

} // namespace
} // namespace zorbalo::testing
