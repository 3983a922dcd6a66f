// The game options table: defaults on an empty store, the stored keys, a restart through the preferences file
// (two start-ups on one data folder), the start order, the options screen built and saved, the simulation and
// server choices, the flags, stored values of the wrong kind, the rule that no start ever vibrates, and the
// reset to the process-start values that the tests rely on.
#include "foundation/ZorbaloOptions.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "foundation/DataManagerOptions.h"
#include "foundation/OptionsFixture.h"
#include "platform/audio/Vibration.h"
#include "platform/net/OnlineSettings.h"
#include "platform/storage/TempFolder.h"
#include "platform/storage/DataFolder.h"
#include "foundation/ListOfParameters.h"
#include "world/DataManager.h"

namespace zorbalo {
namespace {

using platform::Engine;
using platform::GameObject;
using platform::LogLevel;
using platform::Prefs;
using Options = ZorbaloOptions;
using Mode = Util::ManageOption;
using Type = ZorParameterType;

// Small translation table with a header row that names the columns. The two money rows differ per
// language so that a test can tell which column was loaded: in {0} {1} the amount comes first, so
// 5 in ES gives 5, a no-break space and EUR, while EN puts the symbol first.
const char* const kTable = "KEY;EN;ES\n"
                           "**MONEY_SYMBOL;GBP;EUR\n"
                           "**MONEY_STRING_TEMPLATE;{1} {0};{0} {1}\n"
                           "OPTIONS_MATCH;Match;Partido\n"
                           "FLAG_CONFIRMQUIT;Do not ask again;No volver a preguntar\n";

// The options under test are static members, so a value set in a test body outlives it. Tests that
// check start values, or that save without reading first, depend on the statics holding their
// process-start values when the body begins.
class ZorbaloOptionsTest : public testing::OptionsFixture {
protected:
    static std::vector<std::string> RowIds(const ListOfParameters& list) {
        std::vector<std::string> ids;
        for (const auto& item : list) ids.push_back(static_cast<const ZorParameter&>(*item).id);
        return ids;
    }
    // Gives the row's position rather than the row, because the screen test checks which rows are
    // neighbours. The first match wins, and -1 means the list has no such row, which is how tests
    // check that an option is hidden.
    static int IndexOf(const ListOfParameters& list, std::string_view id) {
        for (int i = 0; i < list.Count(); ++i)
            if (list.Parameter(i)->id == id) return i;
        return -1;
    }
};

// Separates the two sets of initial values: those a static holds at process start and the defaults
// that the first read assigns. Both are checked in one body, with the read between them.
TEST_F(ZorbaloOptionsTest, AnEmptyStoreReadsAsTheDefaultsAndIsNotWritten) {
    SoundManager* sound = MakeSoundManager();
    // These three differ from their defaults on purpose. As they are seen here as false, 0 and
    // empty, the values true, 8 and four entries further down can only come from ReadOptions.
    EXPECT_FALSE(Options::updateAvailable);
    EXPECT_EQ(Options::lastChoiceTeamsPerDivision, 0);
    EXPECT_TRUE(Options::simulationFlags.empty());

    Options::ReadOptions();
    EXPECT_TRUE(Options::updateAvailable);
    EXPECT_EQ(Options::lastChoiceTeamsPerDivision, 8);
    EXPECT_EQ(Options::simulationMode, Options::SimulationMode::Off);
    // The read fills the map with one entry per area. The size has to be asserted first, since the
    // loop below would pass without checking anything on an empty map.
    ASSERT_EQ(Options::simulationFlags.size(), 4u);
    for (const auto& [flag, on] : Options::simulationFlags) EXPECT_FALSE(on) << static_cast<int>(flag);
    EXPECT_EQ(Options::zorbaloServer, Options::ZorbaloServer::Production);
    EXPECT_TRUE(Options::useZorbaloServerProduction);
    EXPECT_EQ(Options::matchSpeedHuman, 5);
    EXPECT_EQ(Options::matchSpeedNoHuman, 15);
    EXPECT_EQ(Options::yellowCardFrequency, 3);
    EXPECT_EQ(Options::numDivisionsMax, 27);
    EXPECT_EQ(Options::lastChoiceLeague, std::nullopt);
    EXPECT_EQ(Options::mainMenuInfoTextCaption, std::nullopt);
    EXPECT_TRUE(Options::PauseOnTaskSwitch());
    // The engine flag is the opposite of the option: pausing on a task switch means not running in
    // the background.
    EXPECT_FALSE(Engine::runInBackground);
    EXPECT_EQ(sound->VolumeSound(), 100);
    // The default music volume is 40, while a service that has not yet been given the options
    // holds 100, as the key test below shows. This line therefore proves that the read reached the
    // service.
    EXPECT_EQ(sound->VolumeMusic(), 40);
    EXPECT_TRUE(sound->SoundEnabled());
    EXPECT_FALSE(sound->vibrationEnabled);
    // Defaults taken for absent keys must not be written back, or a mere start would leave the
    // store with unsaved changes.
    EXPECT_FALSE(Prefs::IsDirty());
    EXPECT_EQ(CountLogged(LogLevel::Warning) + CountLogged(LogLevel::Error), 0);
}

// The roots are looked up through a function and not kept in a static, so they follow the online
// settings. A port in the setting, such as 8443, has to stay part of the root.
TEST_F(ZorbaloOptionsTest, EachServerRootIsTheOriginOfItsHostSetting) {
    platform::net::OnlineSettingsValues settings;
    settings.localhostHost = "http://127.0.0.1:8080";
    settings.developmentHost = "https://dev.example.org";
    settings.productionHost = "https://www.example.org";
    settings.server2Host = "https://two.example.org:8443";
    platform::net::OnlineSettings::SetForTests(settings);
    EXPECT_EQ(Options::serverRoot().at(Options::ZorbaloServer::Localhost), "http://127.0.0.1:8080");
    EXPECT_EQ(Options::serverRoot().at(Options::ZorbaloServer::Development), "https://dev.example.org");
    EXPECT_EQ(Options::serverRoot().at(Options::ZorbaloServer::Production), "https://www.example.org");
    EXPECT_EQ(Options::serverRoot().at(Options::ZorbaloServer::Server2), "https://two.example.org:8443");
    // A later change of the settings shows in the next look-up.
    settings.productionHost = "https://other.example.org";
    // Only productionHost was changed in the local copy. The change takes effect when the whole
    // set is handed over again, and the next call of serverRoot has to show it.
    platform::net::OnlineSettings::SetForTests(settings);
    EXPECT_EQ(Options::serverRoot().at(Options::ZorbaloServer::Production), "https://other.example.org");
    // The settings are shared by the whole process, so they are put back for later tests. A failed
    // EXPECT does not leave the body, so a mismatch above does not skip this step.
    platform::net::OnlineSettings::ResetForTests();
}

// Pins the stored key names, since renaming one would silently drop the value that users have
// saved. No read happens before the save, so options not set here are written with their start
// values, such as 0 for updateAvailable2 and 100 for the music volume.
TEST_F(ZorbaloOptionsTest, EveryOptionIsStoredUnderItsKey) {
    MakeSoundManager();
    Options::yellowCardFrequency = 7;
    Options::redCardFrequency = 8;
    Options::playLeagueRoundsPerSeason = 30;
    Options::penaltiesShootoutAlwaysView = true;
    Options::penaltiesShootoutEnabled = false;
    Options::nationalCupTwoLegsRounds = true;
    Options::internationalCupTwoLegsRounds = false;
    Options::SaveOptions();

    // Several keys differ from the member name: playLeagueRoundsPerSeason is stored as
    // roundsPerSeason, and the card frequencies carry a suffix. useZorbaloServerProduction is 1
    // because it is derived from the chosen server when saving; the flag member itself starts as
    // false.
    const std::vector<std::pair<const char*, int>> ints = {
        {"updateAvailable2", 0},         {"yellowCardFrequency-test3", 7},  {"redCardFrequency-test3", 8},
        {"roundsPerSeason", 30},         {"penaltiesAlwaysViewShootout", 1}, {"penaltiesEnabled", 0},
        {"nationalCupTwoLegsRounds", 1}, {"internationalCupTwoLegsRounds", 0}, {"simulationModeOff", 1},
        {"simulationModeTotal", 0},      {"simulationFlagTeamManagement", 0}, {"useZorbaloServerProduction", 1},
        {"useZorbaloServer2", 0},        {"pauseOnTaskSwitch", 1},           {"soundMusicVolume", 100},
        {"lastChoiceTeamsPerDivision", 0}, {"retrieveInfoLastTimestamp", 0},
    };
    // The fallback -99 is not an expected value of any row, so a missing key cannot pass for a
    // stored 0.
    for (const auto& [key, value] : ints) EXPECT_EQ(Prefs::GetInt(key, -99), value) << key;
    // For these keys only presence is checked. The list includes the keys of the sound service,
    // which are written here because the test created that service first.
    const std::vector<const char*> allKeys = {
        "wonPromoCoins", "totalCoins", "simulationModePartial", "simulationFlagMatch", "simulationFlagInvitations",
        "simulationFlagOther", "simulationStopBeforeLastMatch", "simulationSkipCoachNewsDisplay", "chooseInitialTeam",
        "playWorldRanking", "soundEnabled", "matchEventAudioNotification", "matchEventSound", "soundEffectsVolume",
        "vibrationEnabled", "autoSave", "autoSaveMatchesFrequency", "autoSaveWarnOnError", "autoSaveOnPause",
        "numAvailablePlayersMax", "substitutionsAtHalfTime", "matchDuration", "matchSpeedHuman", "matchSpeedNoHuman",
        "matchSpeedSimulation", "penaltiesShootoutSpeedPresent", "penaltiesShootoutSpeedNotPresent",
        "penaltiesShootoutSpeedSimulation", "numDivisionsMax", "lastChoiceLeague", "playLeague", "numDivisionsMin",
        "playNationalCup", "playNationalCupFirstLeg", "playInternationalCup", "playInternationalCupFirstLeg",
        "goalFrequency", "penaltyFrequency", "injuryFrequency", "injuryOnlyIfCoachHuman",
        "yellowCardOnlyIfCoachHuman", "redCardOnlyIfCoachHuman", "fireCoaches", "matchesToFireCoachHuman",
        "matchesToFireCoachComputer", "allCoachesHuman", "rankingLimitRecords", "repeatSameCalendarDay",
        "allListsMaxSize", "humanCoachSuperPower", "hugeTestFreeSpaceRequired", "retrieveInfoInterval",
        "lastGameCoachGuids", "allRecordedCoachNames", "allRecordedCoachGuids", "followGuidsToSendToServer",
        "unfollowGuidsToSendToServer", "keepLocalNameChanges", "useZorbaloServerLocalhost",
        "useZorbaloServerDevelopment", "mainMenuInfoTextCaption", "mainMenuInfoTextLink", "activeLanguage"};
    for (const char* key : allKeys) EXPECT_TRUE(Prefs::HasKey(key)) << key;
    EXPECT_EQ(Prefs::GetString("lastChoiceLeague", "unset"), "");

    // Only the contract keys are read: a value under a similar key is not the option's.
    Prefs::DeleteAll();
    // The store is emptied first, because the suffixed keys still hold 7 and 8 from the save
    // above. With only the unsuffixed names set to 9, the read has to give the default 3; a result
    // of 9 would mean the wrong key was used.
    Prefs::SetInt("yellowCardFrequency", 9);
    Prefs::SetInt("redCardFrequency", 9);
    Options::ReadOptions();
    EXPECT_EQ(Options::yellowCardFrequency, 3);
    EXPECT_EQ(Options::redCardFrequency, 3);
}

// Plays two program starts in one process. The first writes non-default values through the
// preferences file, the second must get them back through the normal component start, without an
// explicit call of ReadOptions.
TEST_F(ZorbaloOptionsTest, OptionsSurviveARestartAndTheStartNeverVibrates) {
    platform::testing::TempFolder folder;
    const auto file = folder / "prefs.json";

    // First start: a fresh device.
    ASSERT_TRUE(platform::DataFolder::Init(folder.Path()));
    Prefs::Open(file);
    LanguageController* language = MakeLanguageController(kTable);
    SoundManager* sound = MakeSoundManager();
    GameObject::Create("DataManager")->AddComponent<DataManager>();
    Engine::RunFrame();
    // Nothing has been stored yet, so no language is active after the first start. This makes the
    // ES found after the restart a result of the stored value.
    EXPECT_EQ(LanguageController::activeLanguage, std::nullopt);

    // From here on each option gets a value other than its default, so that a lost key shows up as
    // the default after the restart. Options kept in other places are included: the sound service,
    // DataManagerOptions and the language controller.
    language->SetLanguage("ES");
    Options::matchDuration = 45;
    Options::yellowCardFrequency = 7;
    Options::simulationMode = Options::SimulationMode::Partial;
    Options::simulationFlags[Options::SimulationFlag::Match] = true;
    Options::zorbaloServer = Options::ZorbaloServer::Development;
    Options::lastChoiceLeague = "POR";
    Options::lastGameCoachGuids = "g1,g2";
    Options::mainMenuInfoTextCaption = "News";
    Options::totalCoins = 1234;
    // Goes through a setter because the option also drives Engine::runInBackground; both sides are
    // checked after the restart.
    Options::SetPauseOnTaskSwitch(false);
    DataManagerOptions::matchEventSound = false;
    sound->VolumeMusic(70);
    sound->SoundEnabled(false);
    sound->vibrationEnabled = true;
    Options::SaveOptions();
    // The file has to hold the saved values before the engine goes down, since the second start
    // knows nothing but this path.
    Prefs::Close();

    // The program ends; a new one starts on the same data folder.
    Engine::Shutdown();
    platform::AudioSystem::Close();
    // Shutting the engine down does not end the process, so the statics would still hold 45, 7 and
    // the rest. They must be reset here, or the checks below could pass on leftovers without the
    // file being read.
    ResetProcessState();
    Engine::Init({.headless = true});
    Prefs::Open(file);
    // Taken before the sound service and the data manager exist, so a buzz during any part of the
    // start changes the count. Comparing against this number also keeps the check independent of
    // earlier vibrations.
    const int64_t vibrationsBefore = platform::Vibration::Count();
    GameObject* first = GameObject::Create("FirstScene");
    first->AddComponent<LanguageController>()->translationText = kTable;
    // The pointer has to be taken anew, as the earlier one belongs to the engine run that was shut
    // down.
    sound = first->AddComponent<SoundManager>();
    GameObject::Create("DataManager")->AddComponent<DataManager>();
    Engine::RunFrame();

    EXPECT_EQ(LanguageController::activeLanguage, "ES");
    EXPECT_EQ(LanguageController::Translate("ID:OPTIONS_MATCH"), "Partido");
    EXPECT_EQ(Util::moneySymbol, "EUR");
    EXPECT_EQ(Util::MoneyString(5), "5\u00A0EUR");
    EXPECT_EQ(Options::matchDuration, 45);
    EXPECT_EQ(Options::yellowCardFrequency, 7);
    EXPECT_EQ(Options::simulationMode, Options::SimulationMode::Partial);
    // True only if two stored options came back together: the mode Partial and the Match area.
    // Either one alone would leave the area inactive.
    EXPECT_TRUE(Options::IsSimulationFlagActive(Options::SimulationFlag::Match));
    EXPECT_EQ(Options::zorbaloServer, Options::ZorbaloServer::Development);
    EXPECT_EQ(Options::lastChoiceLeague, "POR");
    EXPECT_EQ(Options::lastGameCoachGuids, "g1,g2");
    EXPECT_EQ(Options::mainMenuInfoTextCaption, "News");
    // The link was never set, so it must come back as no value, while its neighbour, the caption,
    // comes back with its text.
    EXPECT_EQ(Options::mainMenuInfoTextLink, std::nullopt);
    EXPECT_EQ(Options::totalCoins, 1234);
    EXPECT_FALSE(Options::PauseOnTaskSwitch());
    EXPECT_TRUE(Engine::runInBackground);
    EXPECT_FALSE(DataManagerOptions::matchEventSound);
    EXPECT_EQ(sound->VolumeMusic(), 70);
    EXPECT_FALSE(sound->SoundEnabled());
    EXPECT_TRUE(sound->vibrationEnabled);
    EXPECT_EQ(platform::Vibration::Count(), vibrationsBefore);
    EXPECT_EQ(CountLogged(LogLevel::Warning) + CountLogged(LogLevel::Error), 0);
}

// Covers both ways in which vibrationEnabled can be switched on by the options code: a read from
// the store and a saved options screen. In each case the setting must change while the vibration
// count stays the same.
TEST_F(ZorbaloOptionsTest, NoReadOfTheOptionsVibrates) {
    SoundManager* sound = MakeSoundManager();
    const int64_t before = platform::Vibration::Count();
    // Reading turns vibration on without a buzz, from the store and from a saved options screen alike.
    sound->vibrationEnabled = false;
    Prefs::SetInt("vibrationEnabled", 1);
    Options::ReadOptions();
    EXPECT_TRUE(sound->vibrationEnabled);

    sound->vibrationEnabled = false;
    ListOfParameters list;
    Options::ManageOptions(Mode::CreateParameter, &list);
    // Changes the row's value directly, as an editor would leave it, and does not call
    // OnValueChanged, which does vibrate for this row.
    list.FindParameterById("vibrationEnabled")->value = true;
    Options::ParametersSaved(list);
    EXPECT_TRUE(sound->vibrationEnabled);
    EXPECT_EQ(Prefs::GetInt("vibrationEnabled"), 1);
    EXPECT_EQ(platform::Vibration::Count(), before);
}

// Reads what the first scene's other starts would see.
class OptionReader : public platform::Component {
public:
    // Copies the values at the moment this component starts. Looking at the statics after the
    // frame would prove nothing about order, because by then the options have been read in any
    // case.
    void Start() override {
        language = LanguageController::activeLanguage;
        matchDuration = ZorbaloOptions::matchDuration;
        symbol = Util::moneySymbol;
    }
    std::optional<std::string> language;
    // The start value tells three outcomes apart: 0 if Start never ran, 90 if it ran before the
    // stored options were read, and 30, the value the test stores, if the order is right.
    int matchDuration = 0;
    std::string symbol;
};

// Guards the rule that language and options are ready before an ordinary component starts,
// whatever the order in which the components were added.
TEST_F(ZorbaloOptionsTest, TheStartOrderRunsBeforeEveryOtherStart) {
    Prefs::SetString("activeLanguage", "ES");
    Prefs::SetInt("matchDuration", 30);
    GameObject* scene = GameObject::Create("Splash");
    // The reader is added first, ahead of both the language controller and the data manager. If
    // starts simply followed the order of creation, it would see no language and the default
    // duration.
    auto* reader = scene->AddComponent<OptionReader>();
    scene->AddComponent<LanguageController>()->translationText = kTable;
    GameObject::Create("DataManager")->AddComponent<DataManager>();
    Engine::RunFrame();
    EXPECT_EQ(reader->language, "ES");
    EXPECT_EQ(reader->matchDuration, 30);
    EXPECT_EQ(reader->symbol, "EUR");
}

// Each case stores one number and reads it back. Most limited options are pulled to the nearest
// bound: with 5 to 27, a stored 3 gives 5, 12 stays and 40 gives 27.
TEST_F(ZorbaloOptionsTest, LimitedOptionsAreClampedWhenRead) {
    struct Case {
        const char* key;
        int stored;
        // A pointer to the static member, not a copy of its value, so that the check sees what the
        // latest read assigned.
        const int* field;
        int expected;
    };
    // The extreme totalCoins values check that clamping does not overflow: the smallest int gives
    // 0 and the largest is kept. For the teams per division 14 gives 8 and not its neighbour 12,
    // because a value outside the picker's choices is replaced, not rounded.
    const std::vector<Case> cases = {
        {"numDivisionsMax", 3, &Options::numDivisionsMax, 5},  {"numDivisionsMax", 12, &Options::numDivisionsMax, 12},
        {"numDivisionsMax", 40, &Options::numDivisionsMax, 27}, {"matchSpeedHuman", 50, &Options::matchSpeedHuman, 50},
        {"matchSpeedNoHuman", 51, &Options::matchSpeedNoHuman, 50},
        {"matchSpeedSimulation", 0, &Options::matchSpeedSimulation, 1},
        {"rankingLimitRecords", 500, &Options::rankingLimitRecords, 200},
        {"numDivisionsMin", 1, &Options::numDivisionsMin, 2},
        {"retrieveInfoLastTimestamp", 99999999, &Options::retrieveInfoLastTimestamp, 99999999},
        {"totalCoins", -5, &Options::totalCoins, 0},
        {"totalCoins", std::numeric_limits<int32_t>::min(), &Options::totalCoins, 0},
        {"totalCoins", std::numeric_limits<int32_t>::max(), &Options::totalCoins, std::numeric_limits<int32_t>::max()},
        // Not a range: the league picker's values, and anything else the default.
        {"lastChoiceTeamsPerDivision", 12, &Options::lastChoiceTeamsPerDivision, 12},
        {"lastChoiceTeamsPerDivision", 20, &Options::lastChoiceTeamsPerDivision, 20},
        {"lastChoiceTeamsPerDivision", 14, &Options::lastChoiceTeamsPerDivision, 8},
        {"lastChoiceTeamsPerDivision", 6, &Options::lastChoiceTeamsPerDivision, 8},
        {"lastChoiceTeamsPerDivision", 22, &Options::lastChoiceTeamsPerDivision, 8},
        {"lastChoiceTeamsPerDivision", -10, &Options::lastChoiceTeamsPerDivision, 8},
    };
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        // Both the store and the statics are cleared for each case. Otherwise a result left by the
        // case before, such as the 8 expected several times in a row, could hide a read that
        // assigned nothing.
        Options::ResetToStartValues();
        Prefs::SetInt(c.key, c.stored);
        Options::ReadOptions();
        EXPECT_EQ(*c.field, c.expected) << c.key << " stored " << c.stored;
    }
}

// Every stored option as the store's file holds it after a save: {"key": {"kind": value}, ...}.
nlohmann::json SavedOptions(const std::filesystem::path& file) {
    // Saves, flushes and then parses the file itself, so a caller can walk through the stored keys
    // without a list of names that would have to be kept up to date.
    Options::SaveOptions();
    // The flush has to succeed before the file is opened, or the parser would see the contents of
    // an earlier save.
    EXPECT_TRUE(Prefs::FlushIfDirty());
    std::ifstream in(file);
    return nlohmann::json::parse(std::string(std::istreambuf_iterator<char>(in), {}));
}

// Compares three snapshots of the store's file: at process start, after every value was changed,
// and after the reset. As the keys come from the file, a new stored option is covered without
// touching this test, and fails it if the reset forgets it.
TEST_F(ZorbaloOptionsTest, AResetBringsBackEveryStartValueButTheSoundServiceAndTheLanguage) {
    platform::testing::TempFolder folder;
    const auto file = folder / "prefs.json";
    Prefs::Open(file);
    MakeSoundManager();
    // Must be taken before any read, because the first read already replaces some start values by
    // defaults.
    const nlohmann::json start = SavedOptions(file);
    // Keeps the loops below from passing on a nearly empty file.
    ASSERT_GT(start.size(), 60u);

    // Every stored value changed, then read: each option leaves its start value. Two start at their lower bound.
    const std::vector<std::string> atLowerBound = {"autoSaveMatchesFrequency", "penaltiesShootoutSpeedPresent"};
    Prefs::DeleteAll();
    for (const auto& [key, entry] : start.items()) {
        const std::string& kind = entry.begin().key();
        const nlohmann::json& value = entry.begin().value();
        if (value.is_number_integer()) {
            const int v = value.get<int>();
            // Flips a boolean either way and moves a number by one without leaving its range: 0
            // becomes 1, 1 becomes 0, and a numDivisionsMax of 27 becomes 26, where 28 would be
            // clamped back to 27.
            const bool up = v == 0 || std::find(atLowerBound.begin(), atLowerBound.end(), key) != atLowerBound.end();
            Prefs::SetInt(key, up ? v + 1 : v - 1);
        } else if (value.is_string()) {
            Prefs::SetString(key, value.get<std::string>() + "x");
        } else {
            // Integers and strings are the only kinds this loop can change, so an option stored in
            // another way fails here rather than being skipped.
            ADD_FAILURE() << key << " is stored as " << kind;
        }
    }
    Options::ReadOptions();
    // Saved again after the read, so the snapshot shows what the options took over and not just
    // the numbers placed in the store.
    const nlohmann::json changed = SavedOptions(file);
    std::vector<std::string> unchanged;
    // A key that is absent from the first snapshot compares against null and so counts as changed.
    for (const auto& [key, entry] : changed.items())
        if (entry == start.value(key, nlohmann::json())) unchanged.push_back(key);
    // A radio member and the server flags are written from the one member chosen.
    EXPECT_EQ(unchanged, (std::vector<std::string>{"simulationModePartial", "useZorbaloServerDevelopment",
                                                   "useZorbaloServerLocalhost"}));

    Options::ResetToStartValues();
    // The start values that are not the defaults: what the first read has not yet given.
    EXPECT_FALSE(Options::updateAvailable);
    // Back to 0 and not to the default 8, which only a read assigns.
    EXPECT_EQ(Options::lastChoiceTeamsPerDivision, 0);
    EXPECT_TRUE(Options::simulationFlags.empty());
    EXPECT_EQ(Options::simulationMode, Options::SimulationMode::Off);
    EXPECT_EQ(Options::zorbaloServer, Options::ZorbaloServer::Production);
    // All four are false even though the chosen server is Production, since the flags are worked
    // out from the choice during a read or a save and not by the reset.
    for (const bool flag : {Options::useZorbaloServerLocalhost, Options::useZorbaloServerDevelopment,
                            Options::useZorbaloServerProduction, Options::useZorbaloServer2})
        EXPECT_FALSE(flag);
    // The flipped pauseOnTaskSwitch had turned background running on, so the reset must undo this
    // effect in the engine as well as the option.
    EXPECT_FALSE(Engine::runInBackground);
    EXPECT_EQ(LanguageController::activeLanguage, "x");

    const nlohmann::json reset = SavedOptions(file);
    std::vector<std::string> kept;
    for (const auto& [key, entry] : reset.items())
        if (entry != start.value(key, nlohmann::json())) kept.push_back(key);
    // The sound service keeps its own values, and the active language is reset on its own.
    EXPECT_EQ(kept, (std::vector<std::string>{"activeLanguage", "soundEffectsVolume", "soundEnabled",
                                              "soundMusicVolume", "vibrationEnabled"}));
}

// One choice is spread over several stored flags, which may contradict each other. Here Production
// and Server2 are both 1: the read picks Server2, and the next save writes Production as 0, so the
// store agrees with itself again.
TEST_F(ZorbaloOptionsTest, TheStoredRadioAndServerFlagsChooseOneMember) {
    Prefs::SetInt("simulationModeOff", 0);
    Prefs::SetInt("simulationModePartial", 1);
    Prefs::SetInt("simulationModeTotal", 0);
    Prefs::SetInt("useZorbaloServerProduction", 1);
    Prefs::SetInt("useZorbaloServer2", 1);
    Options::ReadOptions();
    EXPECT_EQ(Options::simulationMode, Options::SimulationMode::Partial);
    EXPECT_EQ(Options::zorbaloServer, Options::ZorbaloServer::Server2);

    Options::SaveOptions();
    EXPECT_EQ(Prefs::GetInt("useZorbaloServerProduction", -1), 0);
    EXPECT_EQ(Prefs::GetInt("useZorbaloServer2", -1), 1);
    EXPECT_EQ(Prefs::GetInt("simulationModeOff", -1), 0);
    EXPECT_EQ(Prefs::GetInt("simulationModePartial", -1), 1);

    ListOfParameters list;
    Options::ManageOptions(Mode::CreateParameter, &list);
    int on = 0;
    // Takes the section pair of the first row and holds the other two to it, as the three radio
    // rows must form a single group.
    std::optional<std::pair<int, int>> group;
    for (const char* key : {"simulationModeOff", "simulationModePartial", "simulationModeTotal"}) {
        const auto row = list.FindParameterById(key);
        // Asserted and not just expected, because the row is dereferenced on the lines that
        // follow.
        ASSERT_TRUE(row) << key;
        EXPECT_EQ(row->type, Type::RadioButton);
        on += std::get<bool>(row->value) ? 1 : 0;
        if (!group) group = std::pair(row->sectionId, row->subSectionId);
        EXPECT_EQ(std::pair(row->sectionId, row->subSectionId), *group) << key;
    }
    // Exactly one row of the group may be on, whichever it is; the line after it checks that it is
    // the stored one.
    EXPECT_EQ(on, 1);
    EXPECT_TRUE(std::get<bool>(list.FindParameterById("simulationModePartial")->value));
}

// The mode decides first and the area flags count only under Partial. Total makes an area active
// without its flag, and Off makes Match inactive although its flag is set.
TEST_F(ZorbaloOptionsTest, SimulationAreas) {
    using Flag = Options::SimulationFlag;
    // Replaces the whole map, so three areas have no entry. Under Partial a missing entry has to
    // read as off.
    Options::simulationFlags = {{Flag::Match, true}};
    struct Case {
        Options::SimulationMode mode;
        Flag flag;
        bool expected;
    };
    const std::vector<Case> cases = {
        {Options::SimulationMode::Partial, Flag::Match, true},
        {Options::SimulationMode::Partial, Flag::TeamManagement, false},
        {Options::SimulationMode::Partial, Flag::Invitations, false},
        {Options::SimulationMode::Partial, Flag::Other, false},
        {Options::SimulationMode::Total, Flag::TeamManagement, true},
        {Options::SimulationMode::Total, Flag::Other, true},
        {Options::SimulationMode::Off, Flag::Match, false},
    };
    for (const Case& c : cases) {
        Options::simulationMode = c.mode;
        EXPECT_EQ(Options::IsSimulationFlagActive(c.flag), c.expected)
            << static_cast<int>(c.mode) << "/" << static_cast<int>(c.flag);
    }
}

// Checks the list built for the editor: which options have a row, the type and range of the rows,
// their order, and what a row does when its value changes while the screen is open.
TEST_F(ZorbaloOptionsTest, TheOptionsScreenShowsEditableOptionsOnly) {
    SoundManager* sound = MakeSoundManager();
    Options::ReadOptions();
    // The two cup options get opposite values, so that rows bound to the wrong one of the pair
    // would be noticed.
    Options::nationalCupTwoLegsRounds = true;
    Options::internationalCupTwoLegsRounds = false;
    ListOfParameters list;
    Options::ManageOptions(Mode::CreateParameter, &list);

    for (const char* key : {"updateAvailable2", "totalCoins", "numDivisionsMax", "lastChoiceTeamsPerDivision",
                            "lastChoiceLeague", "playLeague", "numDivisionsMin", "rankingLimitRecords",
                            "repeatSameCalendarDay", "keepLocalNameChanges", "useZorbaloServerProduction",
                            "lastGameCoachGuids", "mainMenuInfoTextLink", "activeLanguage"})
        EXPECT_EQ(IndexOf(list, key), -1) << key;

    struct Row {
        const char* key;
        Type type;
        // Rows without a range carry -1 in both limits, which is what the Bool rows below expect.
        int minValue, maxValue;
    };
    const std::vector<Row> rows = {
        {"simulationFlagMatch", Type::Bool, -1, -1},     {"pauseOnTaskSwitch", Type::Bool, -1, -1},
        {"soundEnabled", Type::Bool, -1, -1},            {"soundMusicVolume", Type::Slider, 0, 100},
        {"autoSaveMatchesFrequency", Type::Slider, 1, 10}, {"numAvailablePlayersMax", Type::Slider, 7, 50},
        {"matchDuration", Type::Slider, 20, 90},         {"matchSpeedHuman", Type::Slider, 1, 50},
        {"matchSpeedNoHuman", Type::Slider, 1, 50},      {"matchSpeedSimulation", Type::Slider, 1, 50},
        {"penaltiesShootoutSpeedPresent", Type::Slider, 1, 10}, {"roundsPerSeason", Type::Slider, 1, 38},
        {"goalFrequency", Type::Slider, 0, 10},          {"redCardFrequency-test3", Type::Slider, 0, 20},
        {"matchesToFireCoachComputer", Type::Slider, 0, 20}, {"retrieveInfoInterval", Type::Slider, 0, 1440},
    };
    for (const Row& r : rows) {
        const auto row = list.FindParameterById(r.key);
        ASSERT_TRUE(row) << r.key;
        EXPECT_EQ(row->type, r.type) << r.key;
        EXPECT_EQ(row->minIntValue, r.minValue) << r.key;
        EXPECT_EQ(row->maxIntValue, r.maxValue) << r.key;
    }
    EXPECT_TRUE(std::get<bool>(list.FindParameterById("nationalCupTwoLegsRounds")->value));
    EXPECT_FALSE(std::get<bool>(list.FindParameterById("internationalCupTwoLegsRounds")->value));

    // The three "only if the coach is human" rows stand right below their sliders, in one section.
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"injuryFrequency", "injuryOnlyIfCoachHuman"},
        {"yellowCardFrequency-test3", "yellowCardOnlyIfCoachHuman"},
        {"redCardFrequency-test3", "redCardOnlyIfCoachHuman"}};
    for (const auto& [slider, check] : pairs) {
        const int at = IndexOf(list, slider);
        ASSERT_GE(at, 0) << slider;
        EXPECT_EQ(IndexOf(list, check), at + 1) << check;
        // All three checkboxes have the same caption, so only the position tells the user which
        // slider each belongs to. That is why the order of these rows matters.
        EXPECT_EQ(list.Parameter(at + 1)->displayName, "OPTIONS_ONLY_IF_COACH_HUMAN");
        EXPECT_EQ(list.Parameter(at + 1)->sectionId, list.FindParameterById("goalFrequency")->sectionId);
    }

    // No section is left without rows, and the sections come in table order.
    std::vector<std::string> titles;
    for (int i = 0; i < list.Count(); ++i) {
        const auto row = list.Parameter(i);
        if (row->type != Type::SectionTitle) continue;
        titles.push_back(row->displayName);
        // Stops the test if a title is the last row, as the next line would then ask for a row
        // beyond the end. A title followed by another title means an empty section.
        ASSERT_LT(i + 1, list.Count()) << row->displayName;
        EXPECT_NE(list.Parameter(i + 1)->type, Type::SectionTitle) << row->displayName;
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"OPTIONS_SIMULATION", "OPTIONS_GAME", "OPTIONS_SOUNDS",
                                                 "OPTIONS_SAVE", "OPTIONS_MATCH", "MATCH_SPEEDS",
                                                 "OPTIONS_PENALTY_SHOOTOUT", "OPTIONS_LEAGUE", "OPTIONS_NATIONAL_CUP",
                                                 "OPTIONS_INTERNATIONAL_CUP", "OPTIONS_MATCH_EVENTS",
                                                 "OPTIONS_COACHES", "OPTIONS_DEVELOPER"}));

    // The sound rows act on the service while the screen is open; only the vibration row vibrates.
    const int64_t vibrations = platform::Vibration::Count();
    // Calls the change handler alone, with no save, so the new volume has to reach the service at
    // once for the user to hear it.
    EXPECT_TRUE(list.FindParameterById("soundMusicVolume")->OnValueChanged(OptionValue(25)));
    EXPECT_EQ(sound->VolumeMusic(), 25);
    EXPECT_TRUE(list.FindParameterById("soundEnabled")->OnValueChanged(OptionValue(false)));
    EXPECT_FALSE(sound->SoundEnabled());
    EXPECT_EQ(platform::Vibration::Count(), vibrations);
    EXPECT_TRUE(list.FindParameterById("vibrationEnabled")->OnValueChanged(OptionValue(true)));
    EXPECT_EQ(platform::Vibration::Count(), vibrations + 1);
}

// The list holds only the visible options, yet a save writes the others too. Those must keep their
// current values and not fall back to defaults.
TEST_F(ZorbaloOptionsTest, SavingTheScreenTakesTheRowsAndKeepsWhatItDoesNotShow) {
    Options::ReadOptions();
    // These eight options have no row on the screen. Their values lie within the limits and mostly
    // away from the defaults, for example 12 where a fallback would give 27.
    Options::numDivisionsMax = 12;
    Options::numDivisionsMin = 3;
    Options::keepLocalNameChanges = false;
    Options::repeatSameCalendarDay = true;
    Options::playLeague = false;
    Options::rankingLimitRecords = 80;
    Options::zorbaloServer = Options::ZorbaloServer::Development;
    Options::lastChoiceLeague = "ESP";
    int historyResizes = 0;
    // The hook captures a local variable by reference, so it has to be cleared before the test
    // ends; a later call would otherwise write to a variable that no longer exists.
    DataManagerOptions::applyHistoryDataLength = [&] { ++historyResizes; };

    ListOfParameters list;
    Options::ManageOptions(Mode::CreateParameter, &list);
    // What the editor writes back when the user saves.
    list.FindParameterById("matchDuration")->value = int32_t{60};
    list.FindParameterById("autoSave")->value = false;
    // Both radio rows are set, as choosing Total also switches Off off. Changing only one would
    // leave two rows on.
    list.FindParameterById("simulationModeOff")->value = false;
    list.FindParameterById("simulationModeTotal")->value = true;
    Options::ParametersSaved(list);
    DataManagerOptions::applyHistoryDataLength = nullptr;

    // Saving the screen must run the history hook exactly once, not once for each row.
    EXPECT_EQ(historyResizes, 1);
    EXPECT_EQ(Options::matchDuration, 60);
    EXPECT_FALSE(Options::autoSave);
    EXPECT_EQ(Options::simulationMode, Options::SimulationMode::Total);
    EXPECT_EQ(Options::numDivisionsMax, 12);
    EXPECT_EQ(Options::numDivisionsMin, 3);
    EXPECT_FALSE(Options::keepLocalNameChanges);
    EXPECT_TRUE(Options::repeatSameCalendarDay);
    EXPECT_FALSE(Options::playLeague);
    EXPECT_EQ(Options::rankingLimitRecords, 80);
    EXPECT_EQ(Options::zorbaloServer, Options::ZorbaloServer::Development);
    EXPECT_EQ(Options::lastChoiceLeague, "ESP");
    // The save also has to reach the store, for shown and hidden options alike, so both kinds are
    // looked up by key.
    EXPECT_EQ(Prefs::GetInt("matchDuration", -1), 60);
    EXPECT_EQ(Prefs::GetInt("numDivisionsMax", -1), 12);
    EXPECT_EQ(Prefs::GetInt("keepLocalNameChanges", -1), 0);
    EXPECT_EQ(Prefs::GetInt("simulationModeTotal", -1), 1);
    EXPECT_EQ(Prefs::GetInt("useZorbaloServerDevelopment", -1), 1);
}

// A stored value of the wrong kind costs only its own option. Three are wrong here: a string for a
// boolean, a float for an integer and an integer for a string. The correctly stored goalFrequency
// must still arrive as 8.
TEST_F(ZorbaloOptionsTest, AValueOfTheWrongKindTakesItsDefaultAndNothingElseIsLost) {
    Prefs::SetString("autoSave", "yes");
    // Although 45.0 is a whole number it is not converted, so the duration becomes the default 90.
    Prefs::SetFloat("matchDuration", 45.0f);
    Prefs::SetInt("goalFrequency", 8);
    Prefs::SetInt("lastGameCoachGuids", 3);
    Prefs::SetInt("fireCoaches", 7); // a boolean stored as 7 is true, and stays as written
    // Set to the opposite of the default, so that true after the read shows the default was
    // assigned and the old value was not simply left in place.
    Options::autoSave = false;
    Options::ReadOptions();
    EXPECT_TRUE(Options::autoSave);
    EXPECT_EQ(Options::matchDuration, 90);
    EXPECT_EQ(Options::lastGameCoachGuids, "");
    EXPECT_EQ(Options::goalFrequency, 8);
    EXPECT_TRUE(Options::fireCoaches);
    // Reading does not tidy up the store: the option is true, but the 7 stays until something
    // saves.
    EXPECT_EQ(Prefs::GetInt("fireCoaches"), 7);
    // One warning for each of the three mismatches, and none for the 7, which has the right kind
    // for a boolean.
    EXPECT_EQ(CountLogged(LogLevel::Warning, "is stored as a"), 3);
}

// The flags live under their own keys outside the options table. SetFlag writes to the store
// directly, and a save and read of all options must leave the result alone.
TEST_F(ZorbaloOptionsTest, FlagsAreKeptOnTheirOwn) {
    using Flag = Options::Flags;
    WithLanguage(kTable, "EN");
    EXPECT_EQ(Options::FlagString(Flag::showCannotChooseInitialTeam), "flag_showCannotChooseInitialTeam");
    // The second argument is the answer for a flag that was never stored. Once false is stored,
    // the same call returns false in spite of it.
    EXPECT_TRUE(Options::GetFlag(Flag::confirmQuit, true));
    Options::SetFlag(Flag::confirmQuit, false);
    EXPECT_EQ(Prefs::GetInt("flag_confirmQuit", -1), 0);
    EXPECT_FALSE(Options::GetFlag(Flag::confirmQuit, true));
    Options::SaveOptions();
    Options::ReadOptions();
    EXPECT_FALSE(Options::GetFlag(Flag::confirmQuit, true));
    EXPECT_EQ(Options::GetFlagText(Flag::confirmQuit), "Do not ask again");
    // The text key is FLAG_ followed by the flag's name in capitals. This one has no row in the
    // table, so the key itself comes back.
    EXPECT_EQ(Options::GetFlagText(Flag::askChooseInitialTeam), "FLAG_ASKCHOOSEINITIALTEAM");

    Options::SetFlag(Flag::askChooseInitialTeam, true);
    // One flag is stored as false and the other as true, and both keys have to go, so the removal
    // does not depend on the value.
    Options::DeleteCachedFlags();
    EXPECT_FALSE(Prefs::HasKey("flag_confirmQuit"));
    EXPECT_FALSE(Prefs::HasKey("flag_askChooseInitialTeam"));
}

// The two functions handle parts of the options and can store them without a full save. No list is
// passed, because writing to the store needs no rows.
TEST_F(ZorbaloOptionsTest, TheLeaguePickerWritesOnlyItsThreeOptions) {
    Options::lastChoiceLeague = "ESP";
    Options::lastChoiceTeamsPerDivision = 10;
    Options::numDivisionsMax = 12;
    Options::ManageLastChoiceLeague(Mode::WriteToCache, nullptr);
    Options::ManageDivisionOptions(Mode::WriteToCache, nullptr);
    EXPECT_EQ(Prefs::GetString("lastChoiceLeague"), "ESP");
    EXPECT_EQ(Prefs::GetInt("lastChoiceTeamsPerDivision"), 10);
    EXPECT_EQ(Prefs::GetInt("numDivisionsMax"), 12);
    EXPECT_FALSE(Prefs::HasKey("autoSave"));
    // The minimum number of divisions is not one of the picker's options, so it must not be
    // written along with the maximum.
    EXPECT_FALSE(Prefs::HasKey("numDivisionsMin"));
}

// No sound service is created here, so its options have nowhere to be read to or saved from. The
// save must skip their keys; writing substitutes would destroy the user's 70.
TEST_F(ZorbaloOptionsTest, WithoutTheSoundServiceItsStoredOptionsAreLeftAlone) {
    Prefs::SetInt("soundMusicVolume", 70);
    Prefs::SetInt("vibrationEnabled", 1);
    Options::ReadOptions();
    Options::SaveOptions();
    EXPECT_EQ(Prefs::GetInt("soundMusicVolume"), 70);
    EXPECT_EQ(Prefs::GetInt("vibrationEnabled"), 1);
    ListOfParameters list;
    Options::ManageOptions(Mode::CreateParameter, &list);
    EXPECT_EQ(IndexOf(list, "soundMusicVolume"), -1);
    // The match event sound is kept in DataManagerOptions and not in the service, so its row
    // remains when the rows of the service are left out.
    EXPECT_GE(IndexOf(list, "matchEventSound"), 0);
}

} // namespace
} // namespace zorbalo
