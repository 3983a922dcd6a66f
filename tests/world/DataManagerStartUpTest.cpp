// The data manager's start-up: one instance, the style configuration read as it is made, the folders made
// absolute, the first scene's other starts seeing the language and the options already read; and the
// screenshot hot keys: one picture per press, named by the time, a second one in the same second kept apart.
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/ListOfTeams.h"
#include "platform/engine/Engine.h"
#include "platform/prefs/Prefs.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "support/UiHarness.h"
#include "world/DataManager.h"
#include "world/ScreenshotKeys.h"

namespace zorbalo {
namespace {

using platform::Engine;
using platform::GameObject;
using platform::Prefs;

// A first scene on a fresh data folder: the engine with a renderer, the folder, its preferences store.
class DataManagerStartUpTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::DataFolder::Init(folder.Path()));
        Prefs::Open(folder / Prefs::FILE_NAME);
        ZorbaloOptions::ResetToStartValues();
        LanguageController::activeLanguage = std::string();
    }
    void TearDown() override {
        Engine::Shutdown();
        Prefs::Close();
        ZorbaloOptions::ResetToStartValues();
        LanguageController::activeLanguage = std::string();
        ScreenshotKeys::Reset();
        DataManager::configDictionary.clear();
        DataManager::hasScreenshot = false;
    }
    static DataManager* MakeDataManager() {
        return GameObject::Create("DataManager")->AddComponent<DataManager>();
    }

    platform::testing::TempFolder folder;
    testing::UiHarness ui{450, 800};
};

TEST_F(DataManagerStartUpTest, TheFirstInstanceReadsTheStylesAndMakesItsFoldersAbsolute) {
    DataManager* manager = MakeDataManager();
    EXPECT_EQ(DataManager::instance, manager);
    EXPECT_TRUE(manager->gameObject()->IsKeptOnLoad());
    EXPECT_EQ(manager->configFile19, DataManager::STYLE_CONFIG_RESOURCE);
    EXPECT_TRUE(DataManager::configDictionary.contains("COLOR_OBSCURE_LIST_DARK"));
    EXPECT_EQ(manager->COLOR_OBSCURE_LIST_DARK, Util::ParseColor(*DataManager::configDictionary["COLOR_OBSCURE_LIST_DARK"]));
    EXPECT_EQ(DataManager::SAVELOAD_PATH, (folder / "SaveGames").string());
    EXPECT_EQ(DataManager::CHANGEDNAMES_PATH, (folder / "ChangedNames.csv").string());

    GameObject* second = GameObject::Create("Second");
    second->AddComponent<DataManager>();
    EXPECT_EQ(DataManager::instance, manager);
    EXPECT_TRUE(second->IsDestroyed());
    // A second start does not stack the folder again.
    EXPECT_EQ(DataManager::SAVELOAD_PATH, (folder / "SaveGames").string());
}

// What another start of the first scene sees.
class StartReader : public platform::Component {
public:
    void Start() override {
        language = LanguageController::activeLanguage;
        matchDuration = ZorbaloOptions::matchDuration;
        symbol = Util::moneySymbol;
        cupLists = DataManager::instance ? DataManager::instance->cupTeams[0].get() : nullptr;
    }
    std::optional<std::string> language;
    int matchDuration = 0;
    std::string symbol;
    const ListOfTeams* cupLists = nullptr;
};

TEST_F(DataManagerStartUpTest, ItsStartRunsBeforeEveryOtherStartOfTheFirstScene) {
    Prefs::SetString("activeLanguage", "ES");
    Prefs::SetInt("matchDuration", 30);
    GameObject* scene = GameObject::Create("Splash");
    auto* reader = scene->AddComponent<StartReader>();
    scene->AddComponent<LanguageController>()->translationText =
        "KEY;EN;ES\n**MONEY_SYMBOL;GBP;EUR\n**MONEY_STRING_TEMPLATE;{1} {0};{0} {1}\n";
    DataManager* manager = MakeDataManager();
    const ListOfTeams* cupBefore = manager->cupTeams[0].get();
    ui.RunFrames(1);
    EXPECT_EQ(reader->language, "ES");
    EXPECT_EQ(reader->matchDuration, 30);
    EXPECT_EQ(reader->symbol, "EUR");
    ASSERT_NE(reader->cupLists, nullptr);
    EXPECT_NE(reader->cupLists, cupBefore) << "the cup lists are new";
    EXPECT_EQ(manager->cupTeams[1]->Count(), 0);
}

TEST(ScreenshotKeysTest, TheCombinationsAndTheFileName) {
    using Key = ScreenshotKeys::Key;
    struct Case {
        std::set<Key> held;
        bool combination;
    };
    const Case cases[] = {
        {{Key::Digit1, Key::LeftControl}, true},   {{Key::Digit1, Key::RightControl}, true},
        {{Key::LeftControl, Key::H}, true},        {{Key::RightControl, Key::H}, false},
        {{Key::LeftControl, Key::RightControl}, true}, {{Key::Digit1}, false},
        {{Key::H}, false},                         {{}, false},
    };
    for (const Case& c : cases) {
        ScreenshotKeys::keyHeld = [&](Key key) { return c.held.contains(key); };
        EXPECT_EQ(ScreenshotKeys::CombinationHeld(), c.combination) << c.held.size();
    }
    ScreenshotKeys::Reset();
    EXPECT_EQ(ScreenshotKeys::FileName({2019, 10, 17, 9, 30, 5}), "20191017-093005.png");
    EXPECT_EQ(ScreenshotKeys::FileName({2020, 1, 2, 23, 4, 0}), "20200102-230400.png");
}

TEST_F(DataManagerStartUpTest, OnePicturePerPressAndNoneReplacesAnother) {
    std::set<ScreenshotKeys::Key> held;
    ScreenshotKeys::keyHeld = [&](ScreenshotKeys::Key key) { return held.contains(key); };
    ScreenshotKeys::localTime = [] { return ScreenshotKeys::LocalTime{2019, 10, 17, 9, 30, 5}; };
    GameObject* canvas = GameObject::Create("_Canvas");
    canvas->AddComponent<platform::Canvas>();
    MakeDataManager();

    auto pictures = [&] {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().extension() == ".png") names.insert(entry.path().filename().string());
        return names;
    };
    held = {ScreenshotKeys::Key::LeftControl, ScreenshotKeys::Key::H};
    ui.RunFrames(20);
    EXPECT_EQ(pictures(), (std::set<std::string>{"20191017-093005.png"}));

    held.clear();
    ui.RunFrames(1);
    held = {ScreenshotKeys::Key::LeftControl, ScreenshotKeys::Key::RightControl};
    ui.RunFrames(3);
    EXPECT_EQ(pictures(), (std::set<std::string>{"20191017-093005.png", "20191017-093005-2.png"}));

    std::ifstream png(folder / "20191017-093005-2.png", std::ios::binary);
    char signature[4] = {};
    png.read(signature, 4);
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
}

} // namespace
} // namespace zorbalo
