// The human coaches remembered on this computer: kept across two start-ups on one data folder, stored as two
// comma-joined lists in the order they were recorded, and robust against a "," in a name, an empty GUID and
// stored lists that cannot be read.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WorldFixture.h"
#include "foundation/LanguageController.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"

namespace zorbalo {
namespace {

using platform::Engine;
using platform::GameObject;
using platform::LogLevel;
using platform::Prefs;

constexpr const char* kGuidsKey = "allRecordedCoachGuids";
constexpr const char* kNamesKey = "allRecordedCoachNames";

class RecordedCoachesTest : public testing::WorldTest {
protected:
    void TearDown() override {
        WorldTest::TearDown();
        LanguageController::activeLanguage = std::string();
    }

    // The first scene of a start of the game on this data folder: the translation service and the data manager,
    // whose start reads the options and the recorded coaches, then one frame.
    DataManager* StartUp() {
        Prefs::Open(dataFolder / Prefs::FILE_NAME);
        auto* language = GameObject::Create("Language")->AddComponent<LanguageController>();
        language->translationText = "KEY;EN\nMENU_TITLE;Menu\n";
        DataManager* manager = MakeDataManager();
        Engine::RunFrame();
        return manager;
    }

    // The program ends: every object goes, the store is written, and the process's options are forgotten.
    void ShutDown() {
        Engine::Shutdown();
        Prefs::Close();
        ZorbaloOptions::ResetToStartValues();
        LanguageController::activeLanguage = std::string();
        Engine::Init({.headless = true});
    }

    static std::vector<std::pair<std::string, std::string>> Record(const DataManager& manager) {
        return {manager.allRecordedCoaches.begin(), manager.allRecordedCoaches.end()};
    }

    // Marks the in-memory options with a value no store holds, so that a test can tell whether anything
    // wrote the options since.
    static void MarkUnsavedOptions() { ZorbaloOptions::totalCoins = 4711; }
    static bool OptionsWereWritten() { return Prefs::GetInt("totalCoins", -1) == 4711; }

    // Opens the data folder's store as it is on disk.
    void ReopenStore() {
        Prefs::Close();
        Prefs::Open(dataFolder / Prefs::FILE_NAME);
    }
};

TEST_F(RecordedCoachesTest, RecordedCoachesOutliveTheProgram) {
    DataManager* manager = StartUp();
    EXPECT_TRUE(manager->allRecordedCoaches.Empty());
    EXPECT_EQ(CountLogged(LogLevel::Warning) + CountLogged(LogLevel::Error), 0);

    manager->AddRecordedCoach("7c1e-guid-b", "Marta Reis");
    manager->AddRecordedCoach("0a2f-guid-a", "Luis Pena");
    ShutDown();

    manager = StartUp();
    EXPECT_EQ(Record(*manager), (std::vector<std::pair<std::string, std::string>>{
                                    {"7c1e-guid-b", "Marta Reis"}, {"0a2f-guid-a", "Luis Pena"}}));
    manager->DeleteRecordedCoach("7c1e-guid-b");
    manager->DeleteRecordedCoach("0a2f-guid-a");
    EXPECT_EQ(Prefs::GetString(kGuidsKey, "absent"), "");
    EXPECT_EQ(Prefs::GetString(kNamesKey, "absent"), "");
    ShutDown();

    manager = StartUp();
    EXPECT_TRUE(manager->allRecordedCoaches.Empty());
}

TEST_F(RecordedCoachesTest, TheStoredListsKeepTheOrderOfRecording) {
    DataManager* manager = MakeDataManager();
    manager->AddRecordedCoach("zz-guid", "Zeca");
    EXPECT_EQ(Prefs::GetString(kGuidsKey), "zz-guid");
    EXPECT_EQ(Prefs::GetString(kNamesKey), "Zeca");

    manager->AddRecordedCoach("aa-guid", "Abel");
    manager->AddRecordedCoach("mm-guid", "Miro");
    manager->DeleteRecordedCoach("aa-guid");
    manager->AddRecordedCoach("bb-guid", "Bia");
    EXPECT_EQ(Prefs::GetString(kGuidsKey), "zz-guid,mm-guid,bb-guid");
    EXPECT_EQ(Prefs::GetString(kNamesKey), "Zeca,Miro,Bia");
}

TEST_F(RecordedCoachesTest, KnownOrUnknownGuidsChangeNothing) {
    DataManager* manager = MakeDataManager();
    manager->AddRecordedCoach("guid-1", "Ana Lobo");

    MarkUnsavedOptions();
    manager->AddRecordedCoach("guid-1", "Another Name");
    manager->DeleteRecordedCoach("guid-never-recorded");
    manager->AddRecordedCoach("", "Nobody");
    EXPECT_FALSE(OptionsWereWritten());
    EXPECT_EQ(Record(*manager), (std::vector<std::pair<std::string, std::string>>{{"guid-1", "Ana Lobo"}}));
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Nobody"), 1);
}

TEST_F(RecordedCoachesTest, ACommaInANameIsStoredAsASpace) {
    DataManager* manager = MakeDataManager();
    // A coach of a loaded game: he has his GUID, but this computer has not recorded him yet.
    auto coach = std::make_shared<Coach>("Silva, Jr.", -1, 0, true, "guid-silva");
    manager->allCoaches->Add(std::make_shared<Coach>("Computer Coach", -1, 40));
    manager->allCoaches->Add(coach);
    ASSERT_TRUE(manager->allRecordedCoaches.Empty());

    manager->CheckCoachesGuids();

    EXPECT_EQ(Record(*manager), (std::vector<std::pair<std::string, std::string>>{{"guid-silva", "Silva  Jr."}}));
    EXPECT_EQ(Prefs::GetString(kGuidsKey), "guid-silva");
    EXPECT_EQ(Prefs::GetString(kNamesKey), "Silva  Jr.");
    // The coach keeps his name in the game.
    EXPECT_EQ(coach->Name(), "Silva, Jr.");
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Silva, Jr."), 1);

    // The next start reads both lists back as one coach each.
    ReopenStore();
    ZorbaloOptions::ResetToStartValues();
    ZorbaloOptions::ReadOptions();
    DataManager fresh;
    fresh.LoadAllRecordedCoaches();
    EXPECT_EQ(Record(fresh), Record(*manager));
}

TEST_F(RecordedCoachesTest, StoredListsOfUnequalLengthsLoadNothingAndStayUntilTheNextRecording) {
    // Two GUIDs and three names: a name with a "," written by an older build.
    Prefs::SetString(kGuidsKey, "guid-1,guid-2");
    Prefs::SetString(kNamesKey, "Ana,Silva, Jr.");
    ZorbaloOptions::ReadOptions();
    DataManager* manager = MakeDataManager();
    Engine::RunFrame();

    EXPECT_TRUE(manager->allRecordedCoaches.Empty());
    EXPECT_EQ(CountLogged(LogLevel::Error, "Error: Recorded coach guids and names have distinct lengths"), 1);
    ASSERT_TRUE(Prefs::FlushIfDirty());
    ReopenStore();
    EXPECT_EQ(Prefs::GetString(kGuidsKey), "guid-1,guid-2");
    EXPECT_EQ(Prefs::GetString(kNamesKey), "Ana,Silva, Jr.");

    // Forgetting a coach of the unreadable lists writes nothing either; recording one writes only him.
    manager->DeleteRecordedCoach("guid-1");
    EXPECT_EQ(Prefs::GetString(kGuidsKey), "guid-1,guid-2");
    manager->AddRecordedCoach("guid-3", "Rui");
    EXPECT_EQ(Prefs::GetString(kGuidsKey), "guid-3");
    EXPECT_EQ(Prefs::GetString(kNamesKey), "Rui");
}

TEST_F(RecordedCoachesTest, LoadingKeepsTheFirstNameOfARepeatedGuidAndSkipsEmptyGuids) {
    ZorbaloOptions::allRecordedCoachGuids = "guid-1,,guid-2,guid-1";
    ZorbaloOptions::allRecordedCoachNames = "Ana,Nobody,Bruno,Carla";
    DataManager manager;
    manager.LoadAllRecordedCoaches();
    EXPECT_EQ(Record(manager),
              (std::vector<std::pair<std::string, std::string>>{{"guid-1", "Ana"}, {"guid-2", "Bruno"}}));
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);
}

} // namespace
} // namespace zorbalo
