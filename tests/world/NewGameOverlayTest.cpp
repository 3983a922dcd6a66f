// The new game's task on the screens: the loading overlay is up from the start, and one frame later the world
// is built and the overlay gone.
#include <string>

#include <gtest/gtest.h>

#include "foundation/ZorbaloOptions.h"
#include "platform/engine/Task.h"
#include "ui/ScreenFixture.h"
#include "world/ListOfDivisions.h"

namespace zorbalo::testing {
namespace {

class NewGameOverlayTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        previousNamesPath_ = DataManager::CHANGEDNAMES_PATH;
        DataManager::CHANGEDNAMES_PATH = "no-names-file-for-this-test.csv";
    }
    void TearDown() override {
        DataManager::CHANGEDNAMES_PATH = previousNamesPath_;
        ScreenTest::TearDown();
    }

private:
    std::string previousNamesPath_;
};

TEST_F(NewGameOverlayTest, TheOverlayCoversTheOneFrameOfBuilding) {
    ZorbaloOptions::numDivisionsMax = ZorbaloOptions::NUM_DIVISIONS_MAX;
    dataManager->properties.divisionConfigurationIndex = 3;
    const platform::TaskRef task =
        platform::StartTask(platform::GameObject::Create("Menu"), dataManager->NewGame("SCO"));
    EXPECT_TRUE(controller->currentLoadingScreen) << "shown at once";
    EXPECT_TRUE(dataManager->allDivisions->Empty());
    harness->RunFrames(1);
    EXPECT_TRUE(task.IsDone());
    EXPECT_FALSE(controller->currentLoadingScreen) << "hidden in the building frame";
    EXPECT_EQ(dataManager->allDivisions->Count(), 3);
    EXPECT_EQ(dataManager->properties.mainNationality, "SCO");
}

} // namespace
} // namespace zorbalo::testing
