// The catalogue of logos and shirts on a small picture folder: empty until its delay has passed (with the
// loading overlay around the loading), the club id taken from the third part of a name, the first picture
// of an id found, the standard shirt for a club without one, and what the club-file reader takes from it.
#include "world/LoadLogosAndShirts.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WorldDataFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/resources/ResourceFolder.h"
#include "platform/resources/Sprite.h"

namespace zorbalo {
namespace {

using platform::Color32;
using platform::GameObject;
using platform::LogLevel;

// The fixture takes the catalogue through real engine frames: a test writes pictures into a
// resource folder, creates the component, runs frames past the delay and then looks pictures up.
// Pictures are compared by resource name, which is the path in the folder without its extension.
// The loading hooks and the catalogue's instance are static, so both outlive a test's local
// variables and have to be gone when it ends. The last two tests follow the same pictures into
// clubs, once through the club-file reader and once through clubs made directly.
class LoadLogosAndShirtsTest : public testing::WorldDataTest {
protected:
    // The first test's hooks capture its local variables by reference. They are cleared first,
    // since a later catalogue calling them would reach variables that no longer exist. The
    // instance is checked after the base teardown, by which time the object must be gone.
    void TearDown() override {
        LoadLogosAndShirts::showLoadingView = nullptr;
        LoadLogosAndShirts::hideLoadingView = nullptr;
        WorldDataTest::TearDown();
        EXPECT_EQ(LoadLogosAndShirts::instance, nullptr) << "the catalogue is gone with its object";
    }

    // A frame counts as 1/64 s here: 120 frames are 1.875 s, 135 are 2.11 s and 160 are 2.5 s.
    static void RunFrames(int count) {
        for (int i = 0; i < count; ++i)
            platform::Engine::RunFrame();
    }

    // A null picture becomes "none", so a failed lookup shows up as a readable mismatch instead of
    // a null access.
    static std::string NameOf(const LoadLogosAndShirts::Picture& picture) {
        return picture ? picture->name() : "none";
    }
};

TEST_F(LoadLogosAndShirtsTest, TheCatalogueFillsAfterItsDelay) {
    platform::testing::ResourceFolder folder;
    folder.WritePicture("Art/Shirts/Shirt_red_17.png", Color32{200, 0, 0, 255});
    // Only two parts, so this name gives no id: the shirt is logged as an error and stays out of
    // the catalogue.
    folder.WritePicture("Art/Shirts/Shirt_17.png", Color32{0, 0, 200, 255});
    folder.WritePicture("Art/Shirts/Shirt_ZZZ_0_Standard_White.png", Color32{255, 255, 255, 255});
    folder.WritePicture("Art/Team logos/Logo_A_5_first.png", Color32{1, 2, 3, 255});
    folder.WritePicture("Art/Team logos/Logo_B_5_second.png", Color32{4, 5, 6, 255});
    // Ids are compared as text, so "05" is a different club from "5".
    folder.WritePicture("Art/Team logos/Logo_C_05.png", Color32{7, 8, 9, 255});
    folder.WriteText("Art/Team logos/Logo_D_6.png", "not a picture");

    std::vector<std::string> overlay;
    // Declared ahead of the hooks because they read it through a reference when they run. The
    // delay makes sure that the assignment below has happened by then.
    LoadLogosAndShirts* catalogue = nullptr;
    LoadLogosAndShirts::showLoadingView = [&] {
        overlay.push_back(fmt::format("show {}", catalogue->AllLogos().size()));
    };
    LoadLogosAndShirts::hideLoadingView = [&] {
        overlay.push_back(fmt::format("hide {}", catalogue->AllLogos().size()));
    };
    catalogue = GameObject::Create("Catalogue")->AddComponent<LoadLogosAndShirts>();
    ASSERT_EQ(LoadLogosAndShirts::instance, catalogue);

    // Before its delay the catalogue is empty: no logo, and the standard shirt for everyone.
    const auto noLogo = catalogue->FindLogo("5");
    const auto [early, earlyStandard] = catalogue->FindShirt("17");
    EXPECT_EQ(noLogo, nullptr);
    EXPECT_EQ(NameOf(early), "Art/Shirts/Shirt_ZZZ_0_Standard_White");
    EXPECT_TRUE(earlyStandard);

    RunFrames(120); // 1.875 s
    EXPECT_TRUE(overlay.empty());
    RunFrames(15); // 2.11 s: the overlay is up, the pictures not loaded yet
    EXPECT_EQ(overlay, std::vector<std::string>{"show 0"});
    // 165 frames in all, 2.58 s. The three logos are A, B and C: the second picture of id 5 stays
    // in the list although a lookup does not return it, and D is missing because it cannot be
    // read.
    RunFrames(30);
    EXPECT_EQ(overlay, (std::vector<std::string>{"show 0", "hide 3"}));

    EXPECT_EQ(NameOf(catalogue->FindLogo("5")), "Art/Team logos/Logo_A_5_first") << "the first of an id wins";
    EXPECT_EQ(NameOf(catalogue->FindLogo("05")), "Art/Team logos/Logo_C_05");
    EXPECT_EQ(catalogue->FindLogo("6"), nullptr) << "a picture that cannot be read is left out";
    const auto [shirt, standard] = catalogue->FindShirt("17");
    EXPECT_EQ(NameOf(shirt), "Art/Shirts/Shirt_red_17");
    EXPECT_FALSE(standard);
    const auto [none, noneStandard] = catalogue->FindShirt("18");
    EXPECT_EQ(none, catalogue->GetStandardShirt());
    EXPECT_TRUE(noneStandard);
    EXPECT_EQ(CountLogged(LogLevel::Error, "Couldn't get teamId from Shirt 'Shirt_17' correctly"), 1);
    EXPECT_EQ(catalogue->AllShirts().size(), 2u) << "the standard shirt is catalogued under id 0";
}

TEST_F(LoadLogosAndShirtsTest, PictureNamesGiveTheirThirdPart) {
    EXPECT_EQ(LoadLogosAndShirts::TeamIdOfPictureName("Shirt_red_17"), "17");
    EXPECT_EQ(LoadLogosAndShirts::TeamIdOfPictureName("Logo_ENG_4012_Tadton-Albion"), "4012");
    // An empty part still counts: the parts are "a", "" and "b", so the third is "b".
    EXPECT_EQ(LoadLogosAndShirts::TeamIdOfPictureName("a__b"), "b");
    // A trailing underscore gives an empty third part, which is an id of no characters; nullopt is
    // kept for names with fewer than three parts.
    EXPECT_EQ(LoadLogosAndShirts::TeamIdOfPictureName("a_b_"), "");
    EXPECT_EQ(LoadLogosAndShirts::TeamIdOfPictureName("Shirt_17"), std::nullopt);
    EXPECT_EQ(LoadLogosAndShirts::TeamIdOfPictureName("Shirt"), std::nullopt);
}

TEST_F(LoadLogosAndShirtsTest, TheClubFileReaderTakesLogoAndShirtFromTheCatalogue) {
    platform::testing::ResourceFolder folder;
    folder.WritePicture("Art/Shirts/Shirt_POR_1_a.png", Color32{200, 0, 0, 255});
    folder.WritePicture("Art/Shirts/Shirt_ZZZ_0_Standard_White.png", Color32{255, 255, 255, 255});
    folder.WritePicture("Art/Team logos/Logo_POR_1_a.png", Color32{1, 2, 3, 255});
    auto* catalogue = GameObject::Create("Catalogue")->AddComponent<LoadLogosAndShirts>();
    RunFrames(160);
    // Stops here if the loading has not finished, since the checks below would otherwise fail for
    // the wrong reason.
    ASSERT_EQ(catalogue->AllLogos().size(), 1u);

    ASSERT_TRUE(BasicTeamsReader::LoadBasicTeams(
        World(), std::vector{MakeFile("A", "POR", 5, 1), MakeFile("B", "POR", 5, 2)}, true, std::nullopt));
    const auto own = dm->allTeams->FindTeamByDBTeamID(1);
    EXPECT_EQ(NameOf(own->MyLogo()), "Art/Team logos/Logo_POR_1_a");
    EXPECT_EQ(NameOf(own->MyShirt()), "Art/Shirts/Shirt_POR_1_a");
    EXPECT_FALSE(own->UsesStandardShirt());
    const auto plain = dm->allTeams->FindTeamByDBTeamID(2);
    // A missing logo stays null; only shirts have a standard picture to fall back on.
    EXPECT_EQ(plain->MyLogo(), nullptr);
    EXPECT_EQ(NameOf(plain->MyShirt()), "Art/Shirts/Shirt_ZZZ_0_Standard_White");
    EXPECT_TRUE(plain->UsesStandardShirt()) << "so that the shirt is shown tinted with the club's colour";
}

TEST_F(LoadLogosAndShirtsTest, AClubWithoutPicturesAsksTheCatalogueOnFirstUse) {
    platform::testing::ResourceFolder folder;
    folder.WritePicture("Art/Shirts/Shirt_POR_1_a.png", Color32{200, 0, 0, 255});
    folder.WritePicture("Art/Shirts/Shirt_ZZZ_0_Standard_White.png", Color32{255, 255, 255, 255});
    folder.WritePicture("Art/Team logos/Logo_POR_1_a.png", Color32{1, 2, 3, 255});
    // The component is not kept, as the clubs below are not handed a catalogue and have to reach
    // it by themselves.
    GameObject::Create("Catalogue")->AddComponent<LoadLogosAndShirts>();
    RunFrames(160);

    // As after a load: the clubs are made without their pictures, which are looked up when first shown.
    Team own(1, "A", std::nullopt, "255,255,255", "10,20,30", 5, std::make_shared<ListOfPlayers>(), "POR");
    EXPECT_EQ(NameOf(own.MyLogo()), "Art/Team logos/Logo_POR_1_a");
    EXPECT_EQ(NameOf(own.MyShirt()), "Art/Shirts/Shirt_POR_1_a");
    // Read after the shirt has been asked for, so the lookup on first use has already taken place.
    EXPECT_FALSE(own.UsesStandardShirt());
    Team plain(2, "B", std::nullopt, "255,255,255", "10,20,30", 5, std::make_shared<ListOfPlayers>(), "POR");
    EXPECT_EQ(plain.MyLogo(), nullptr);
    EXPECT_EQ(NameOf(plain.MyShirt()), "Art/Shirts/Shirt_ZZZ_0_Standard_White");
    EXPECT_TRUE(plain.UsesStandardShirt());
}

} // namespace
} // namespace zorbalo
