// Resources by name: the extension order of each kind, names that must not resolve, a missing name logged
// once, the sorted folder listing, and the caches of sprites and fonts.
#include "platform/resources/Resources.h"

#include <optional>
#include <string>
#include <vector>

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include "platform/resources/ResourceFolder.h"
#include "platform/resources/Sprite.h"

using namespace zorbalo::platform;
using zorbalo::platform::testing::CountContaining;
using zorbalo::platform::testing::LogCapture;
using zorbalo::platform::testing::ResourceFolder;

TEST(Resources, TextsFollowTheExtensionOrderAndNamesStayInsideTheFolder) {
    ResourceFolder folder;
    folder.WriteText("Text/Plain.txt", "plain");
    folder.WriteText("Text/Table.csv", "a;b");
    folder.WriteText("Text/Style.json", "{}");
    folder.WriteText("Text/Twice.json", "json");
    folder.WriteText("Text/Twice.txt", "txt");
    folder.WriteText("Text/Marked.txt", "\xEF\xBB\xBFKEY;EN");
    folder.WriteText("Outside.txt", "outside");

    struct Case {
        const char* name;
        std::optional<std::string> text;
    };
    const Case cases[] = {
        {"Text/Plain", "plain"},
        {"Text/Table", "a;b"},
        {"Text/Style", "{}"},
        {"Text/Twice", "txt"},        // .txt comes before .json
        {"Text/Marked", "KEY;EN"},    // the byte order mark is dropped
        {"Text/plain", std::nullopt}, // names are case-sensitive
        {"Text/Plain.txt", std::nullopt},
        {"Text/../Outside", std::nullopt},
        {"/Text/Plain", std::nullopt},
        {"", std::nullopt},
    };
    LogCapture log;
    for (const auto& c : cases)
        EXPECT_EQ(Resources::LoadText(c.name), c.text) << c.name;

    EXPECT_EQ(Resources::FindFile("Text/Twice", {"json", ".txt"}), folder.Path() / "Text/Twice.json");
    EXPECT_EQ(Resources::FindFile("Text/Twice", {}), std::nullopt);
}

TEST(Resources, AMissingResourceIsLoggedOncePerNameAndKind) {
    ResourceFolder folder;
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Resources::LoadText("Text/Nothing"));
        EXPECT_FALSE(Resources::LoadSprite("Art/Nothing"));
        EXPECT_FALSE(Resources::LoadFont("Fonts/Nothing", 12));
        EXPECT_FALSE(Resources::LoadFont("Fonts/Nothing", 20));
    }
    Resources::ReportMissing("sound", "Audio/Nothing");
    Resources::ReportMissing("sound", "Audio/Nothing");

    EXPECT_EQ(CountContaining(log.others, "Text/Nothing"), 1);
    EXPECT_EQ(CountContaining(log.others, "Art/Nothing"), 1);
    EXPECT_EQ(CountContaining(log.others, "Fonts/Nothing"), 1); // one face, whatever the sizes asked
    EXPECT_EQ(CountContaining(log.others, "Audio/Nothing"), 1);
    EXPECT_EQ(log.others.size(), 4u);

    // A new root is a new set of files: what was missing there is reported again.
    Resources::SetRoot(folder.Path() / "elsewhere");
    EXPECT_FALSE(Resources::LoadText("Text/Nothing"));
    EXPECT_EQ(CountContaining(log.others, "Text/Nothing"), 2);
}

TEST(Resources, AFileThatIsNoPictureIsReportedOnceAndGivesNothing) {
    ResourceFolder folder;
    folder.WriteText("Art/Broken.png", "not a picture");
    LogCapture log;
    EXPECT_FALSE(Resources::LoadSprite("Art/Broken"));
    EXPECT_FALSE(Resources::LoadSprite("Art/Broken"));
    EXPECT_EQ(CountContaining(log.errors, "Art/Broken"), 1);
}

TEST(Resources, ListsAFolderSortedWithoutExtensionsOrDuplicates) {
    ResourceFolder folder;
    for (const char* file : {"Clubs/b.txt", "Clubs/A.txt", "Clubs/a.json", "Clubs/a.txt", "Clubs/.hidden.txt",
                             "Clubs/Sub/deeper.txt", "Clubs/B2.csv"})
        folder.WriteText(file, "x");

    EXPECT_EQ(Resources::ListFolder("Clubs"), (std::vector<std::string>{"A", "B2", "a", "b"}));
    EXPECT_EQ(Resources::ListFolder("Clubs/Sub"), (std::vector<std::string>{"deeper"}));
    LogCapture log;
    EXPECT_TRUE(Resources::ListFolder("NoSuchFolder").empty());
    EXPECT_TRUE(Resources::ListFolder("NoSuchFolder").empty());
    EXPECT_TRUE(Resources::ListFolder("../").empty());
    EXPECT_EQ(CountContaining(log.others, "NoSuchFolder"), 1);
}

TEST(Resources, SpritesPreferPngAndAreLoadedOncePerName) {
    ResourceFolder folder;
    folder.WritePicture("Art/Both.png", {255, 0, 0, 255});
    folder.WritePicture("Art/Both.jpg", {0, 0, 255, 255});
    folder.WritePicture("Art/Photo.jpg", {0, 0, 255, 255}, 8, 6);

    auto both = Resources::LoadSprite("Art/Both");
    ASSERT_TRUE(both);
    EXPECT_EQ(both->GetPixels().GetPixel(1, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Resources::LoadSprite("Art/Both"), both);

    auto photo = Resources::LoadSprite("Art/Photo");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->width(), 8);
    EXPECT_EQ(photo->height(), 6);
    const Color32 c = photo->GetPixels().GetPixel(3, 3); // JPEG is lossy: close to blue
    EXPECT_LT(c.r, 20);
    EXPECT_GT(c.b, 235);
}

TEST(Resources, FontsAreCachedPerNameAndSize) {
    ResourceFolder folder;
    folder.CopyShippedFont("Fonts/Body.ttf");

    auto small = Resources::LoadFont("Fonts/Body", 12);
    ASSERT_TRUE(small);
    EXPECT_EQ(Resources::LoadFont("Fonts/Body", 12), small);
    auto large = Resources::LoadFont("Fonts/Body", 24);
    ASSERT_TRUE(large);
    EXPECT_NE(large, small);
    EXPECT_EQ(small->pointSize(), 12);
    EXPECT_GT(TTF_FontHeight(large->handle()), TTF_FontHeight(small->handle()));

    auto face = Resources::LoadFontFace("Fonts/Body");
    ASSERT_TRUE(face);
    EXPECT_EQ(Resources::LoadFontFace("Fonts/Body"), face);
    EXPECT_EQ(face->AtSize(24), large);

    LogCapture log;
    EXPECT_FALSE(Resources::LoadFont("Fonts/Body", 0));
    EXPECT_FALSE(Resources::LoadFont("Fonts/Body", -3));
}

TEST(Resources, AFontHeldAfterTheCacheForgetsItStillMeasuresAndDraws) {
    ResourceFolder folder;
    folder.CopyShippedFont("Fonts/Body.ttf");
    auto held = Resources::LoadFont("Fonts/Body", 18);
    ASSERT_TRUE(held);
    int before = 0, h = 0;
    ASSERT_EQ(TTF_SizeUTF8(held->handle(), "Tavares", &before, &h), 0);

    // The face and its file's bytes leave the cache; the open size reads its glyphs from its own share of them.
    Resources::Clear();
    int after = 0;
    ASSERT_EQ(TTF_SizeUTF8(held->handle(), "Quintela 0-9", &after, &h), 0);
    EXPECT_GT(after, before);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(held->handle(), "Quintela", SDL_Color{255, 255, 255, 255});
    ASSERT_TRUE(drawn);
    EXPECT_GT(drawn->w, 0);
    SDL_FreeSurface(drawn);
}

TEST(Resources, TheShippedResourcesAreFound) {
    // The default root is beside the executable; the tests use the source tree's folder instead.
    Resources::SetRoot(ZORBALO_RESOURCES_DIR);
    EXPECT_TRUE(Resources::LoadFont("Fonts/DejaVuSans", 14));
}
