// The table of every option (key, kind, default, range, label, section and permissions) walked in one fixed
// order, and the flags and simulation queries beside it. The order is the options screen's order.
#include "foundation/ZorbaloOptions.h"

#include <algorithm>
#include <array>
#include <span>
#include <type_traits>
#include <utility>

#include "foundation/DataManagerOptions.h"
#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "foundation/SoundManager.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/net/OnlineSettings.h"
#include "platform/prefs/Prefs.h"
#include "foundation/ListOfParameters.h"
#include "foundation/ZorParameter.h"

namespace zorbalo {

namespace {

using Perm = ZorParameterPermissions;
using Mode = Util::ManageOption;
using Label = std::optional<std::string_view>;

// Permission sets. Every option is read and written; all but the simulation rows may be deleted; a reset gives
// the default for all but three. The rest says how the options screen shows an option, if at all.
constexpr Perm kHidden[] = {Perm::ReadFromCache, Perm::WriteToCache, Perm::DeleteFromCache,
                            Perm::ResetToDefaultValue};
constexpr Perm kHiddenNoResetRange[] = {Perm::ReadFromCache, Perm::WriteToCache, Perm::DeleteFromCache,
                                        Perm::LimitedInt};
// A label but no row: never shown.
constexpr Perm kLabelledNoRow[] = {Perm::ReadFromCache, Perm::WriteToCache, Perm::DeleteFromCache,
                                   Perm::ResetToDefaultValue};
constexpr Perm kLabelledNoRowRange[] = {Perm::ReadFromCache, Perm::WriteToCache, Perm::DeleteFromCache,
                                        Perm::ResetToDefaultValue, Perm::LimitedInt};
constexpr Perm kBoolRow[] = {Perm::ReadFromCache, Perm::WriteToCache, Perm::DeleteFromCache,
                             Perm::ResetToDefaultValue, Perm::EditablePublic};
constexpr Perm kBoolRowNoReset[] = {Perm::ReadFromCache, Perm::WriteToCache, Perm::DeleteFromCache,
                                    Perm::EditablePublic};
constexpr Perm kSliderRow[] = {Perm::ReadFromCache, Perm::WriteToCache, Perm::DeleteFromCache,
                               Perm::ResetToDefaultValue, Perm::EditablePublic, Perm::LimitedInt};
constexpr Perm kSimulationModeRow[] = {Perm::ReadFromCache, Perm::WriteToCache, Perm::ResetToDefaultValue,
                                       Perm::EditablePublic, Perm::RadioButton};
constexpr Perm kSimulationFlagRow[] = {Perm::ReadFromCache, Perm::WriteToCache, Perm::ResetToDefaultValue,
                                       Perm::EditablePublic};

struct Member {
    std::string_view key;
    std::string_view label;
};

constexpr std::array<Member, 3> kSimulationModes{{
    {"simulationModeOff", "ID:OPTIONS_SIMULATION_MODE_OFF"},
    {"simulationModePartial", "ID:OPTIONS_SIMULATION_MODE_PARTIAL"},
    {"simulationModeTotal", "ID:OPTIONS_SIMULATION_MODE_TOTAL"},
}};
constexpr std::array<Member, 4> kSimulationFlags{{
    {"simulationFlagTeamManagement", "ID:OPTIONS_SIMULATION_FLAG_TEAMMANAGEMENT"},
    {"simulationFlagMatch", "ID:OPTIONS_SIMULATION_FLAG_MATCH"},
    {"simulationFlagInvitations", "ID:OPTIONS_SIMULATION_FLAG_INVITATIONS"},
    {"simulationFlagOther", "ID:OPTIONS_SIMULATION_FLAG_OTHER"},
}};
constexpr std::array<Member, 4> kServers{{
    {"useZorbaloServerLocalhost", "ID:ZORBALOSERVER_LOCALHOST"},
    {"useZorbaloServerDevelopment", "ID:ZORBALOSERVER_DEVELOPMENT"},
    {"useZorbaloServerProduction", "ID:ZORBALOSERVER_PRODUCTION"},
    {"useZorbaloServer2", "ID:ZORBALOSERVER_SERVER2"},
}};
constexpr std::array<std::string_view, 3> kFlagNames{"confirmQuit", "askChooseInitialTeam",
                                                     "showCannotChooseInitialTeam"};

// A stored last choice that is no value falls back to the default, which must be one.
static_assert(std::find(ZorbaloOptions::LAST_CHOICE_TEAMS_PER_DIVISION_VALUES.begin(),
                        ZorbaloOptions::LAST_CHOICE_TEAMS_PER_DIVISION_VALUES.end(),
                        ZorbaloOptions::LAST_CHOICE_TEAMS_PER_DIVISION_DEFAULT) !=
              ZorbaloOptions::LAST_CHOICE_TEAMS_PER_DIVISION_VALUES.end());

bool* ServerFlag(ZorbaloOptions::ZorbaloServer server) {
    switch (server) {
    case ZorbaloOptions::ZorbaloServer::Localhost: return &ZorbaloOptions::useZorbaloServerLocalhost;
    case ZorbaloOptions::ZorbaloServer::Development: return &ZorbaloOptions::useZorbaloServerDevelopment;
    case ZorbaloOptions::ZorbaloServer::Production: return &ZorbaloOptions::useZorbaloServerProduction;
    case ZorbaloOptions::ZorbaloServer::Server2: return &ZorbaloOptions::useZorbaloServer2;
    }
    return nullptr;
}

// One walk over the table: the mode, the form list and the section the next options belong to.
class Walk {
public:
    Walk(Mode mode, ListOfParameters* list) : mode_(mode), list_(list) {}

    // The options that follow belong to this section (and sub-section).
    void Section(std::string_view title, Label subTitle = std::nullopt) {
        section_ = title;
        subSection_ = subTitle;
    }
    // Hidden values belong to no section.
    void NoSection() {
        section_.reset();
        subSection_.reset();
    }

    void Bool(std::string_view key, Label label, bool& field, bool defaultValue, Util::OptionPermissions perms,
              const OptionValueChanged& onChanged = {}) {
        field = Run(key, label, OptionValue(field), OptionValue(defaultValue), -1, -1, onChanged, perms).AsBool();
    }
    void Int(std::string_view key, Label label, int& field, int defaultValue, int minValue, int maxValue,
             Util::OptionPermissions perms, const OptionValueChanged& onChanged = {}) {
        field = Run(key, label, OptionValue(int32_t{field}), OptionValue(int32_t{defaultValue}), minValue, maxValue,
                    onChanged, perms)
                    .AsInt32();
    }
    void Int(std::string_view key, Label label, int& field, int defaultValue, Util::OptionPermissions perms) {
        Int(key, label, field, defaultValue, -1, -1, perms);
    }
    // An option of a few values, not a range: a stored value that is none of them reads as the default.
    void Int(std::string_view key, Label label, int& field, int defaultValue, std::span<const int> values,
             Util::OptionPermissions perms) {
        Int(key, label, field, defaultValue, perms);
        if (mode_ == Mode::ReadFromCache && std::find(values.begin(), values.end(), field) == values.end())
            field = defaultValue;
    }
    void Text(std::string_view key, Label label, std::optional<std::string>& field,
              const std::optional<std::string>& defaultValue, Util::OptionPermissions perms) {
        field = Run(key, label, OptionValue(field), OptionValue(defaultValue), -1, -1, {}, perms).AsText();
    }
    void Text(std::string_view key, Label label, std::string& field, std::string_view defaultValue,
              Util::OptionPermissions perms) {
        field = Run(key, label, OptionValue(std::string_view(field)), OptionValue(defaultValue), -1, -1, {}, perms)
                    .ToString();
    }
    // The few fields whose value at process start is not their default (they stay unread until the first read);
    // only a reset walk sets them.
    template <class T> void StartsAs(T& field, std::type_identity_t<T> startValue) {
        if (mode_ == Mode::ResetStartValue) field = std::move(startValue);
    }
    OptionValue Run(std::string_view key, Label label, const OptionValue& current, const OptionValue& defaultValue,
                    int minValue, int maxValue, const OptionValueChanged& onChanged, Util::OptionPermissions perms) {
        return Util::ManageOneOption(mode_, key, label, section_, subSection_, current, defaultValue, list_,
                                     minValue, maxValue, onChanged, perms);
    }

    Mode mode() const { return mode_; }
    ListOfParameters* list() const { return list_; }

private:
    Mode mode_;
    ListOfParameters* list_;
    Label section_;
    Label subSection_;
};

// The option rows call the sound service as the user moves them; it is looked up at that moment, since the
// form may outlive the service that was there when it was built.
bool CallSoundManager(bool (SoundManager::*handler)(const OptionValue&), const OptionValue& value) {
    SoundManager* sound = SoundManager::instance;
    return sound != nullptr && (sound->*handler)(value);
}

void ManageSoundOptions(Walk& walk) {
    // A reset leaves the service's own values alone: they start afresh with each service made.
    const bool resetting = walk.mode() == Mode::ResetStartValue;
    SoundManager* sound = resetting ? nullptr : SoundManager::instance;
    const bool haveSound = sound != nullptr;
    // Without the service there is nothing to read into and nothing to show; what is stored stays stored.
    if (!haveSound && !resetting) platform::Log::Debug("No sound service yet: the sound options are left as stored");

    static const OptionValueChanged onSoundEnabled = [](const OptionValue& v) {
        return CallSoundManager(&SoundManager::SetSoundEnabled, v);
    };
    static const OptionValueChanged onEffectsVolume = [](const OptionValue& v) {
        return CallSoundManager(&SoundManager::SetVolumeSound, v);
    };
    static const OptionValueChanged onMusicVolume = [](const OptionValue& v) {
        return CallSoundManager(&SoundManager::SetVolumeMusic, v);
    };
    static const OptionValueChanged onVibration = [](const OptionValue& v) {
        return CallSoundManager(&SoundManager::SetVibrationEnabled, v);
    };

    if (haveSound) {
        bool enabled = sound->SoundEnabled();
        walk.Bool("soundEnabled", "ID:OPTIONS_SOUND_ENABLED", enabled, ZorbaloOptions::SOUND_ENABLED_DEFAULT,
                  kBoolRow, onSoundEnabled);
        // The setter resumes or pauses the music: only a change should.
        if (enabled != sound->SoundEnabled()) sound->SoundEnabled(enabled);
    }
    walk.Bool("matchEventAudioNotification", "ID:OPTIONS_MATCH_EVENT_AUDIO_NOTIFICATION",
              DataManagerOptions::matchEventAudioNotification,
              ZorbaloOptions::MATCH_EVENTS_AUDIO_NOTIFICATIONS_DEFAULT, kBoolRow);
    walk.Bool("matchEventSound", "ID:OPTIONS_MATCH_EVENT_SOUND", DataManagerOptions::matchEventSound,
              ZorbaloOptions::MATCH_EVENTS_SOUNDS_DEFAULT, kBoolRow);
    if (!haveSound) return;
    int effects = sound->VolumeSound();
    walk.Int("soundEffectsVolume", "ID:OPTIONS_SOUND_EFFECTS_VOLUME", effects,
             ZorbaloOptions::SOUND_EFFECTS_VOLUME_DEFAULT, ZorbaloOptions::SOUND_VOLUME_MIN,
             ZorbaloOptions::SOUND_VOLUME_MAX, kSliderRow, onEffectsVolume);
    sound->VolumeSound(effects);
    int music = sound->VolumeMusic();
    walk.Int("soundMusicVolume", "ID:OPTIONS_SOUND_MUSIC_VOLUME", music, ZorbaloOptions::SOUND_MUSIC_VOLUME_DEFAULT,
             ZorbaloOptions::SOUND_VOLUME_MIN, ZorbaloOptions::SOUND_VOLUME_MAX, kSliderRow, onMusicVolume);
    sound->VolumeMusic(music);
    // The plain field: its row's handler vibrates as feedback, and no start may vibrate.
    walk.Bool("vibrationEnabled", "ID:OPTIONS_VIBRATION_ENABLED", sound->vibrationEnabled,
              ZorbaloOptions::VIBRATION_ENABLED_DEFAULT, kBoolRow, onVibration);
}

} // namespace

const std::map<ZorbaloOptions::ZorbaloServer, std::string>& ZorbaloOptions::serverRoot() {
    // Addresses are built often (every command), so the map is rebuilt only when a host setting changed.
    const platform::net::OnlineSettingsValues& settings = platform::net::OnlineSettings::Get();
    static std::map<ZorbaloServer, std::string> roots;
    const std::pair<ZorbaloServer, const std::string*> hosts[] = {
        {ZorbaloServer::Localhost, &settings.localhostHost},
        {ZorbaloServer::Development, &settings.developmentHost},
        {ZorbaloServer::Production, &settings.productionHost},
        {ZorbaloServer::Server2, &settings.server2Host},
    };
    for (const auto& [server, host] : hosts) {
        auto [it, added] = roots.try_emplace(server, *host);
        if (!added && it->second != *host) it->second = *host;
    }
    return roots;
}

bool ZorbaloOptions::PauseOnTaskSwitch() { return !platform::Engine::runInBackground; }
void ZorbaloOptions::SetPauseOnTaskSwitch(bool pause) { platform::Engine::runInBackground = !pause; }

std::string ZorbaloOptions::FlagString(Flags flag) {
    return "flag_" + std::string(kFlagNames.at(static_cast<size_t>(flag)));
}

bool ZorbaloOptions::GetFlag(Flags flag, bool defautValue) { return Util::ReadOptionValue(FlagString(flag), defautValue); }

void ZorbaloOptions::SetFlag(Flags flag, bool newValue) { platform::Prefs::SetInt(FlagString(flag), newValue ? 1 : 0); }

void ZorbaloOptions::DeleteFlag(Flags flag) { platform::Prefs::DeleteKey(FlagString(flag)); }

std::string ZorbaloOptions::GetFlagText(Flags flag) {
    return LanguageController::Translate(Util::ToUpperAscii(FlagString(flag)));
}

void ZorbaloOptions::DeleteCachedFlags() {
    for (size_t i = 0; i < kFlagNames.size(); ++i) DeleteFlag(static_cast<Flags>(i));
}

bool ZorbaloOptions::IsSimulationFlagActive(SimulationFlag simulationFlag) {
    switch (simulationMode) {
    case SimulationMode::Total: return true;
    case SimulationMode::Partial: {
        const auto it = simulationFlags.find(simulationFlag);
        return it != simulationFlags.end() && it->second;
    }
    default: return false;
    }
}

void ZorbaloOptions::ReadOptions() { ManageOptions(Mode::ReadFromCache); }

void ZorbaloOptions::SaveOptions() { ManageOptions(Mode::WriteToCache); }

void ZorbaloOptions::ManageDivisionOptions(Util::ManageOption mode, ListOfParameters* listOfParameters) {
    Walk walk(mode, listOfParameters);
    walk.Section("ID:OPTIONS_LEAGUE");
    // The lower bound is numDivisionsMin as it stands now; the walk reads numDivisionsMin only later.
    walk.Int("numDivisionsMax", "ID:OPTIONS_NUM_DIVISIONS_MAX", numDivisionsMax, NUM_DIVISIONS_MAX, numDivisionsMin,
             NUM_DIVISIONS_MAX, kLabelledNoRowRange);
    walk.NoSection();
    walk.Int("lastChoiceTeamsPerDivision", std::nullopt, lastChoiceTeamsPerDivision,
             LAST_CHOICE_TEAMS_PER_DIVISION_DEFAULT, LAST_CHOICE_TEAMS_PER_DIVISION_VALUES, kHidden);
    walk.StartsAs(lastChoiceTeamsPerDivision, 0);
}

void ZorbaloOptions::ManageLastChoiceLeague(Util::ManageOption mode, ListOfParameters* listOfParameters) {
    Walk walk(mode, listOfParameters);
    walk.Text("lastChoiceLeague", std::nullopt, lastChoiceLeague, std::nullopt, kHidden);
}

void ZorbaloOptions::ManageChooseInitialTeam(Util::ManageOption mode, ListOfParameters* listOfParameters) {
    Walk walk(mode, listOfParameters);
    walk.Section("ID:OPTIONS_GAME");
    walk.Bool("chooseInitialTeam", "ID:OPTIONS_CHOOSE_INITIAL_TEAM", chooseInitialTeam, CHOOSE_INITIAL_TEAM_DEFAULT,
              kBoolRow);
}

void ZorbaloOptions::ManageOptions(Util::ManageOption mode, ListOfParameters* list) {
    Walk walk(mode, list);

    walk.NoSection();
    walk.Bool("updateAvailable2", std::nullopt, updateAvailable, true, kHidden);
    walk.StartsAs(updateAvailable, false);
    walk.Bool("wonPromoCoins", std::nullopt, wonPromoCoins, false, kHidden);
    walk.Int("totalCoins", std::nullopt, totalCoins, TOTAL_COINS_DEFAULT, TOTAL_COINS_MIN, TOTAL_COINS_MAX,
             kHiddenNoResetRange);

    walk.Section("ID:OPTIONS_SIMULATION", "ID:OPTIONS_SIMULATION_MODE");
    for (size_t m = 0; m < kSimulationModes.size(); ++m) {
        const auto member = static_cast<SimulationMode>(m);
        bool on = simulationMode == member;
        walk.Bool(kSimulationModes[m].key, kSimulationModes[m].label, on, false, kSimulationModeRow);
        // With nothing stored every member reads false and the mode stays as it is.
        if (on) simulationMode = member;
    }
    walk.StartsAs(simulationMode, SIMULATION_MODE_DEFAULT);
    walk.Section("ID:OPTIONS_SIMULATION", "ID:OPTIONS_SIMULATION_FLAGS");
    for (size_t f = 0; f < kSimulationFlags.size(); ++f) {
        const auto member = static_cast<SimulationFlag>(f);
        bool on = simulationFlags[member];
        walk.Bool(kSimulationFlags[f].key, kSimulationFlags[f].label, on, false, kSimulationFlagRow);
        simulationFlags[member] = on;
    }
    walk.StartsAs(simulationFlags, {});
    walk.Section("ID:OPTIONS_SIMULATION", "ID:OPTIONS_SIMULATION_ADVANCED");
    walk.Bool("simulationStopBeforeLastMatch", "ID:OPTIONS_SIMULATION_STOP_BEFORE_LAST_MATCH",
              simulationStopBeforeLastMatch, SIMULATION_STOP_BEFORE_LAST_MATCH_DEFAULT, kBoolRowNoReset);
    walk.Bool("simulationSkipCoachNewsDisplay", "ID:OPTIONS_SIMULATION_SKIP_COACH_NEWS_DISPLAY",
              simulationSkipCoachNewsDisplay, SIMULATION_SKIP_COACH_NEWS_DISPLAY_DEFAULT, kBoolRowNoReset);

    ManageChooseInitialTeam(mode, list);
    walk.Section("ID:OPTIONS_GAME");
    walk.Bool("playWorldRanking", "ID:OPTIONS_PLAY_WORLD_RANKING", playWorldRanking, false, kBoolRow);
    bool pause = PauseOnTaskSwitch();
    walk.Bool("pauseOnTaskSwitch", "ID:OPTIONS_PAUSE_ON_TASK_SWITCH", pause, PAUSE_ON_TASK_SWITCH_DEFAULT, kBoolRow);
    SetPauseOnTaskSwitch(pause);

    walk.Section("ID:OPTIONS_SOUNDS");
    ManageSoundOptions(walk);

    walk.Section("ID:OPTIONS_SAVE");
    walk.Bool("autoSave", "ID:OPTIONS_AUTOSAVE", autoSave, AUTOSAVE_DEFAULT, kBoolRow);
    walk.Int("autoSaveMatchesFrequency", "ID:OPTIONS_AUTOSAVE_MATCHES_FREQUENCY", autoSaveMatchesFrequency,
             AUTOSAVE_MATCHES_FREQUENCY_DEFAULT, AUTOSAVE_MATCHES_FREQUENCY_MIN, AUTOSAVE_MATCHES_FREQUENCY_MAX,
             kSliderRow);
    walk.Bool("autoSaveWarnOnError", "ID:OPTIONS_AUTOSAVE_WARNONERROR", autoSaveWarnOnError,
              AUTOSAVE_WARNONERROR_DEFAULT, kBoolRow);
    walk.Bool("autoSaveOnPause", "ID:OPTIONS_AUTOSAVE_ON_PAUSE", autoSaveOnPause, AUTOSAVE_ON_PAUSE_DEFAULT,
              kBoolRow);

    walk.Section("ID:OPTIONS_MATCH");
    walk.Int("numAvailablePlayersMax", "ID:OPTIONS_AVAILABLE_PLAYERS", numAvailablePlayersMax,
             NUM_AVAILABLE_PLAYERS_DEFAULT, NUM_AVAILABLE_PLAYERS_MIN, NUM_AVAILABLE_PLAYERS_MAX, kSliderRow);
    walk.Bool("substitutionsAtHalfTime", "ID:OPTIONS_SUBSTITUTIONS_AT_HALFTIME", substitutionsAtHalfTime,
              SUBSTITUTIONS_AT_HALFTIME_DEFAULT, kBoolRow);
    walk.Int("matchDuration", "ID:OPTIONS_MATCH_DURATION", matchDuration, MATCH_DURATION_DEFAULT, MATCH_DURATION_MIN,
             MATCH_DURATION_MAX, kSliderRow);

    walk.Section("ID:MATCH_SPEEDS");
    walk.Int("matchSpeedHuman", "ID:OPTIONS_MATCH_SPEED_HUMAN", matchSpeedHuman, MATCH_SPEED_HUMAN_DEFAULT,
             MATCH_SPEED_HUMAN_MIN, MATCH_SPEED_SIMULATION_MAX, kSliderRow);
    walk.Int("matchSpeedNoHuman", "ID:OPTIONS_MATCH_SPEED_NO_HUMAN", matchSpeedNoHuman, MATCH_SPEED_NO_HUMAN_DEFAULT,
             MATCH_SPEED_NO_HUMAN_MIN, MATCH_SPEED_SIMULATION_MAX, kSliderRow);
    walk.Int("matchSpeedSimulation", "ID:OPTIONS_MATCH_SPEED_SIMULATION", matchSpeedSimulation,
             MATCH_SPEED_SIMULATION_DEFAULT, MATCH_SPEED_SIMULATION_MIN, MATCH_SPEED_SIMULATION_MAX, kSliderRow);

    walk.Section("ID:OPTIONS_PENALTY_SHOOTOUT");
    walk.Bool("penaltiesEnabled", "ID:OPTIONS_PENALTIS_SHOOTOUT_ENABLED", penaltiesShootoutEnabled,
              PENALTIES_ENABLED_DEFAULT, kBoolRow);
    walk.Bool("penaltiesAlwaysViewShootout", "ID:OPTIONS_PENALTIS_ALWAYSVIEW_ENABLED", penaltiesShootoutAlwaysView,
              PENALTIES_SHOOTOUT_ALWAYSVIEW_DEFAULT, kBoolRow);
    walk.Section("ID:OPTIONS_PENALTY_SHOOTOUT", "ID:OPTIONS_PENALTY_SHOOTOUT_SPEED");
    walk.Int("penaltiesShootoutSpeedPresent", "ID:OPTIONS_PENALTY_SHOOTOUT_PRESENT", penaltiesShootoutSpeedPresent,
             PENALTIES_SHOOTOUT_SPEED_PRESENT_DEFAULT, PENALTIES_SHOOTOUT_SPEED_PRESENT_MIN,
             PENALTIES_SHOOTOUT_SPEED_PRESENT_MAX, kSliderRow);
    walk.Int("penaltiesShootoutSpeedNotPresent", "ID:OPTIONS_PENALTY_SHOOTOUT_NOT_PRESENT",
             penaltiesShootoutSpeedNotPresent, PENALTIES_SHOOTOUT_SPEED_NOT_PRESENT_DEFAULT,
             PENALTIES_SHOOTOUT_SPEED_NOT_PRESENT_MIN, PENALTIES_SHOOTOUT_SPEED_NOT_PRESENT_MAX, kSliderRow);
    walk.Int("penaltiesShootoutSpeedSimulation", "ID:OPTIONS_PENALTY_SHOOTOUT_SIMULATION",
             penaltiesShootoutSpeedSimulation, PENALTIES_SHOOTOUT_SPEED_SIMULATION_DEFAULT,
             PENALTIES_SHOOTOUT_SPEED_SIMULATION_MIN, PENALTIES_SHOOTOUT_SPEED_SIMULATION_MAX, kSliderRow);

    ManageDivisionOptions(mode, list);
    ManageLastChoiceLeague(mode, list);
    walk.Section("ID:OPTIONS_LEAGUE");
    walk.Bool("playLeague", "ID:OPTIONS_PLAY_LEAGUE", playLeague, PLAY_LEAGUE_DEFAULT, kLabelledNoRow);
    walk.Int("roundsPerSeason", "ID:OPTIONS_ROUNDS_PER_SEASON", playLeagueRoundsPerSeason,
             PLAY_LEAGUE_ROUNDS_PER_SEASON_DEFAULT, PLAY_LEAGUE_ROUNDS_PER_SEASON_MIN,
             PLAY_LEAGUE_ROUNDS_PER_SEASON_MAX, kSliderRow);
    walk.Int("numDivisionsMin", "ID:OPTIONS_NUM_DIVISIONS_MIN", numDivisionsMin, NUM_DIVISIONS_MIN_DEFAULT,
             NUM_DIVISIONS_MIN_MIN, NUM_DIVISIONS_MIN_MAX, kLabelledNoRowRange);

    walk.Section("ID:OPTIONS_NATIONAL_CUP");
    walk.Bool("playNationalCup", "ID:OPTIONS_PLAY_NATIONAL_CUP", playNationalCup, PLAY_NATIONAL_CUP_DEFAULT, kBoolRow);
    walk.Bool("playNationalCupFirstLeg", "ID:OPTIONS_PLAY_FIRST_LEG", playNationalCupFirstLeg,
              PLAY_NATIONAL_CUP_FIRST_LEG_DEFAULT, kBoolRow);
    walk.Bool("nationalCupTwoLegsRounds", "ID:OPTIONS_TWO_LEGS_ROUNDS", nationalCupTwoLegsRounds,
              NATIONAL_CUP_TWO_LEGS_ROUNDS_DEFAULT, kBoolRow);

    walk.Section("ID:OPTIONS_INTERNATIONAL_CUP");
    walk.Bool("playInternationalCup", "ID:OPTIONS_PLAY_INTERNATIONAL_CUP", playInternationalCup,
              PLAY_INTERNATIONAL_CUP_DEFAULT, kBoolRow);
    walk.Bool("playInternationalCupFirstLeg", "ID:OPTIONS_PLAY_FIRST_LEG", playInternationalCupFirstLeg,
              PLAY_INTERNATIONAL_CUP_FIRST_LEG_DEFAULT, kBoolRow);
    walk.Bool("internationalCupTwoLegsRounds", "ID:OPTIONS_TWO_LEGS_ROUNDS", internationalCupTwoLegsRounds,
              INTERNATIONAL_CUP_TWO_LEGS_ROUNDS_DEFAULT, kBoolRow);

    walk.Section("ID:OPTIONS_MATCH_EVENTS");
    walk.Int("goalFrequency", "ID:OPTIONS_GOAL_FREQUENCY", goalFrequency, GOAL_FREQUENCY_DEFAULT, GOAL_FREQUENCY_MIN,
             GOAL_FREQUENCY_MAX, kSliderRow);
    walk.Int("penaltyFrequency", "ID:OPTIONS_PENALTY_FREQUENCY", penaltyFrequency, PENALTY_FREQUENCY_DEFAULT,
             PENALTY_FREQUENCY_MIN, PENALTY_FREQUENCY_MAX, kSliderRow);
    walk.Int("injuryFrequency", "ID:OPTIONS_INJURY_FREQUENCY", injuryFrequency, INJURY_FREQUENCY_DEFAULT,
             INJURY_FREQUENCY_MIN, INJURY_FREQUENCY_MAX, kSliderRow);
    walk.Bool("injuryOnlyIfCoachHuman", "ID:OPTIONS_ONLY_IF_COACH_HUMAN", injuryOnlyIfCoachHuman,
              INJURY_ONLY_IF_COACH_HUMAN_DEFAULT, kBoolRow);
    walk.Int("yellowCardFrequency-test3", "ID:OPTIONS_YELLOW_CARD_FREQUENCY", yellowCardFrequency,
             YELLOW_CARD_FREQUENCY_DEFAULT, YELLOW_CARD_FREQUENCY_MIN, YELLOW_CARD_FREQUENCY_MAX, kSliderRow);
    walk.Bool("yellowCardOnlyIfCoachHuman", "ID:OPTIONS_ONLY_IF_COACH_HUMAN", yellowCardOnlyIfCoachHuman,
              YELLOW_CARD_ONLY_IF_COACH_HUMAN_DEFAULT, kBoolRow);
    walk.Int("redCardFrequency-test3", "ID:OPTIONS_RED_CARD_FREQUENCY", redCardFrequency, RED_CARD_FREQUENCY_DEFAULT,
             RED_CARD_FREQUENCY_MIN, RED_CARD_FREQUENCY_MAX, kSliderRow);
    walk.Bool("redCardOnlyIfCoachHuman", "ID:OPTIONS_ONLY_IF_COACH_HUMAN", redCardOnlyIfCoachHuman,
              RED_CARD_ONLY_IF_COACH_HUMAN_DEFAULT, kBoolRow);

    walk.Section("ID:OPTIONS_COACHES");
    walk.Bool("fireCoaches", "ID:OPTIONS_FIRE_COACHES", fireCoaches, FIRE_COACHES_DEFAULT, kBoolRow);
    walk.Section("ID:OPTIONS_COACHES", "ID:OPTIONS_MATCHES_TO_FIRE_COACH");
    walk.Int("matchesToFireCoachHuman", "ID:OPTIONS_COACHES_HUMAN", matchesToFireCoachHuman,
             MATCHES_TO_FIRE_COACH_DEFAULT, MATCHES_TO_FIRE_COACH_MIN, MATCHES_TO_FIRE_COACH_MAX, kSliderRow);
    walk.Int("matchesToFireCoachComputer", "ID:OPTIONS_COACHES_COMPUTER", matchesToFireCoachComputer,
             MATCHES_TO_FIRE_COACH_DEFAULT, MATCHES_TO_FIRE_COACH_MIN, MATCHES_TO_FIRE_COACH_MAX, kSliderRow);

    walk.Section("ID:OPTIONS_DEVELOPER");
    walk.Bool("allCoachesHuman", "ID:OPTIONS_ALL_COACHES_HUMAN", allCoachesHuman, ALL_COACHES_HUMAN_DEFAULT,
              kBoolRow);
    walk.Int("rankingLimitRecords", "ID:OPTIONS_RANKING_LIMIT_RECORDS", rankingLimitRecords,
             RANKING_LIMIT_RECORDS_DEFAULT, RANKING_LIMIT_RECORDS_MIN, RANKING_LIMIT_RECORDS_MAX, kLabelledNoRowRange);
    walk.Bool("repeatSameCalendarDay", "ID:OPTIONS_REPEAT_SAME_CALENDAR_DAY", repeatSameCalendarDay,
              REPEAT_SAME_CALENDAR_DAY_DEFAULT, kLabelledNoRow);
    walk.Bool("allListsMaxSize", "ID:OPTIONS_ALL_LISTS_MAX_SIZE", allListsMaxSize, ALL_LISTS_MAX_SIZE_DEFAULT,
              kBoolRow);
    walk.Bool("humanCoachSuperPower", "ID:OPTIONS_HUMAN_SUPER_POWER", humanCoachSuperPower,
              HUMAN_COACH_SUPER_POWER_DEFAULT, kBoolRow);
    walk.Bool("hugeTestFreeSpaceRequired", "ID:OPTIONS_HUGE_FREE_SPACE_REQUIRED", hugeTestFreeSpaceRequired,
              HUGE_TEST_FREE_SPACE_REQUIRED_DEFAULT, kBoolRow);
    walk.Int("retrieveInfoInterval", "ID:OPTIONS_RETRIEVEINFO_INTERVAL", retrieveInfoInterval,
             RETRIEVEINFO_INTERVAL_DEFAULT, RETRIEVEINFO_INTERVAL_MIN, RETRIEVEINFO_INTERVAL_MAX, kSliderRow);
    walk.NoSection();
    walk.Text("lastGameCoachGuids", std::nullopt, lastGameCoachGuids, "", kHidden);
    walk.Text("allRecordedCoachNames", std::nullopt, allRecordedCoachNames, "", kHidden);
    walk.Text("allRecordedCoachGuids", std::nullopt, allRecordedCoachGuids, "", kHidden);
    walk.Text("followGuidsToSendToServer", std::nullopt, followGuidsToSendToServer, "", kHidden);
    walk.Text("unfollowGuidsToSendToServer", std::nullopt, unfollowGuidsToSendToServer, "", kHidden);
    walk.Int("retrieveInfoLastTimestamp", std::nullopt, retrieveInfoLastTimestamp,
             RETRIEVEINFO_LAST_TIMESTAMP_DEFAULT, kHidden);
    walk.Section("ID:OPTIONS_DEVELOPER");
    walk.Bool("keepLocalNameChanges", "ID:OPTIONS_KEEP_LOCAL_NAME_CHANGES", keepLocalNameChanges,
              KEEP_LOCAL_NAME_CHANGES_DEFAULT, kLabelledNoRow);
    walk.Section("ID:OPTIONS_DEVELOPER", "ID:OPTIONS_ZORBALOSERVER");
    for (size_t s = 0; s < kServers.size(); ++s) {
        const auto member = static_cast<ZorbaloServer>(s);
        bool& flag = *ServerFlag(member);
        flag = zorbaloServer == member;
        // The default is the current value: a store without the flags keeps the server in use.
        walk.Bool(kServers[s].key, kServers[s].label, flag, flag, kLabelledNoRow);
        if (flag) zorbaloServer = member;
        walk.StartsAs(flag, false);
    }
    walk.StartsAs(zorbaloServer, ZORBALO_SERVER_DEFAULT);

    walk.NoSection();
    walk.Text("mainMenuInfoTextCaption", std::nullopt, mainMenuInfoTextCaption, std::nullopt, kHidden);
    walk.Text("mainMenuInfoTextLink", std::nullopt, mainMenuInfoTextLink, std::nullopt, kHidden);
    LanguageController::ManageActiveLanguage(mode, list);

    if (list != nullptr) list->EndSection();
}

void ZorbaloOptions::ParametersSaved(ListOfParameters& parametersList) {
    ManageOptions(Mode::ReadParameter, &parametersList);
    if (DataManagerOptions::applyHistoryDataLength) DataManagerOptions::applyHistoryDataLength();
    SaveOptions();
}

void ZorbaloOptions::ResetToStartValues() { ManageOptions(Mode::ResetStartValue); }

} // namespace zorbalo
