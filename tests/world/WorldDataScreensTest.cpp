// What the readers of the built-in data show on the screens when nothing takes their place: the names file's
// information pop-up, and the loading overlay around the catalogue's loading of logos and shirts.
#include <fstream>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/storage/TempFolder.h"
#include "ui/ScreenFixture.h"
#include "world/ChangedNames.h"
#include "world/LoadLogosAndShirts.h"

namespace zorbalo::testing {
namespace {

using WorldDataScreensTest = ScreenTest;

TEST_F(WorldDataScreensTest, AWrongNamesFileExplainsItselfInTheInformationPopUp) {
    ASSERT_FALSE(ChangedNames::showInformation);
    platform::testing::TempFolder folder;
    const auto path = folder / "ChangedNames.csv";
    std::ofstream(path, std::ios::binary) << "FILE-HEADER-START\nFILE TYPE:ZORBALO NAMES\nFILE VERSION:7\n"
                                             "FILE-HEADER-END\n";
    EXPECT_FALSE(ChangedNames::LoadChangedNames(path.string(), std::nullopt));
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_EQ(UiHarness::ReadText("_Canvas/DialogPopUpSimple/Panel/Description"),
              LanguageController::Translate(
                  "FILESTATUS_ERROR", "CHANGEDNAMES",
                  LanguageController::Translate("FILESTATUS_WRONGVERSION", "FILE VERSION:7"), "4"));
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "Information:"), 0);
}

TEST_F(WorldDataScreensTest, TheLoadingOverlayIsUpWhileTheCatalogueLoads) {
    ASSERT_FALSE(LoadLogosAndShirts::showLoadingView);
    auto* catalogue = platform::GameObject::Create("Catalogue")->AddComponent<LoadLogosAndShirts>();
    harness->RunFrames(120); // 1.875 s
    EXPECT_FALSE(controller->currentLoadingScreen);
    harness->RunFrames(15); // 2.11 s: the overlay is up, the pictures not loaded yet
    EXPECT_TRUE(controller->currentLoadingScreen);
    EXPECT_TRUE(catalogue->AllLogos().empty());
    harness->RunFrames(15);
    EXPECT_FALSE(controller->currentLoadingScreen) << "hidden once the pictures are loaded";
    EXPECT_FALSE(catalogue->AllLogos().empty());
}

} // namespace
} // namespace zorbalo::testing
