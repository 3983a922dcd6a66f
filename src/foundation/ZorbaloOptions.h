// Every option of the game: the rules of play the user may change, the sound and save settings, and the hidden
// values other parts of the game keep in the preferences store. Every subsystem reads the fields in place;
// they are read once at start-up (ReadOptions) and written all at once (SaveOptions). The preferences keys
// are the contract with stored data and never change, odd ones included ("updateAvailable2",
// "yellowCardFrequency-test3").
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/Util.h"

namespace zorbalo {

class ListOfParameters;

class ZorbaloOptions {
public:
    ZorbaloOptions() = delete;

    enum class SimulationMode : int32_t { Off = 0, Partial = 1, Total = 2 };
    // The areas of play that a simulation may take over.
    enum class SimulationFlag : int32_t { TeamManagement = 0, Match = 1, Invitations = 2, Other = 3 };
    // Do-not-ask-again answers of dialogs, each kept on its own in the store.
    enum class Flags : int32_t { confirmQuit = 0, askChooseInitialTeam = 1, showCannotChooseInitialTeam = 2 };
    enum class ZorbaloServer : int32_t { Localhost = 0, Development = 1, Production = 2, Server2 = 3 };

    // ---- Defaults and bounds, in table order ------------------------------------------------
    static constexpr SimulationMode SIMULATION_MODE_DEFAULT = SimulationMode::Off;
    static constexpr bool SIMULATION_STOP_BEFORE_LAST_MATCH_DEFAULT = false;
    static constexpr bool SIMULATION_SKIP_COACH_NEWS_DISPLAY_DEFAULT = false;
    static constexpr bool CHOOSE_INITIAL_TEAM_DEFAULT = false;
    static constexpr bool PAUSE_ON_TASK_SWITCH_DEFAULT = true;
    static constexpr bool SOUND_ENABLED_DEFAULT = true;
    static constexpr bool MATCH_EVENTS_AUDIO_NOTIFICATIONS_DEFAULT = true;
    static constexpr bool MATCH_EVENTS_SOUNDS_DEFAULT = true;
    static constexpr int SOUND_EFFECTS_VOLUME_DEFAULT = 100;
    static constexpr int SOUND_MUSIC_VOLUME_DEFAULT = 40;
    static constexpr int SOUND_VOLUME_MIN = 0;
    static constexpr int SOUND_VOLUME_MAX = 100;
    static constexpr bool VIBRATION_ENABLED_DEFAULT = false;
    static constexpr bool AUTOSAVE_DEFAULT = true;
    static constexpr int AUTOSAVE_MATCHES_FREQUENCY_DEFAULT = 1;
    static constexpr int AUTOSAVE_MATCHES_FREQUENCY_MIN = 1;
    static constexpr int AUTOSAVE_MATCHES_FREQUENCY_MAX = 10;
    static constexpr bool AUTOSAVE_WARNONERROR_DEFAULT = true;
    static constexpr bool AUTOSAVE_ON_PAUSE_DEFAULT = false;
    static constexpr int NUM_AVAILABLE_PLAYERS_DEFAULT = 50;
    static constexpr int NUM_AVAILABLE_PLAYERS_MIN = 7;
    static constexpr int NUM_AVAILABLE_PLAYERS_MAX = 50;
    static constexpr bool SUBSTITUTIONS_AT_HALFTIME_DEFAULT = true;
    static constexpr int MATCH_DURATION_DEFAULT = 90;
    static constexpr int MATCH_DURATION_MIN = 20;
    static constexpr int MATCH_DURATION_MAX = 90;
    // The three match speeds share one upper bound.
    static constexpr int MATCH_SPEED_HUMAN_DEFAULT = 5;
    static constexpr int MATCH_SPEED_HUMAN_MIN = 1;
    static constexpr int MATCH_SPEED_NO_HUMAN_DEFAULT = 15;
    static constexpr int MATCH_SPEED_NO_HUMAN_MIN = 1;
    static constexpr int MATCH_SPEED_SIMULATION_DEFAULT = 9;
    static constexpr int MATCH_SPEED_SIMULATION_MIN = 1;
    static constexpr int MATCH_SPEED_SIMULATION_MAX = 50;
    static constexpr bool PENALTIES_ENABLED_DEFAULT = true;
    static constexpr bool PENALTIES_SHOOTOUT_ALWAYSVIEW_DEFAULT = false;
    static constexpr int PENALTIES_SHOOTOUT_SPEED_PRESENT_DEFAULT = 1;
    static constexpr int PENALTIES_SHOOTOUT_SPEED_PRESENT_MIN = 1;
    static constexpr int PENALTIES_SHOOTOUT_SPEED_PRESENT_MAX = 10;
    static constexpr int PENALTIES_SHOOTOUT_SPEED_NOT_PRESENT_DEFAULT = 4;
    static constexpr int PENALTIES_SHOOTOUT_SPEED_NOT_PRESENT_MIN = 1;
    static constexpr int PENALTIES_SHOOTOUT_SPEED_NOT_PRESENT_MAX = 10;
    static constexpr int PENALTIES_SHOOTOUT_SPEED_SIMULATION_DEFAULT = 10;
    static constexpr int PENALTIES_SHOOTOUT_SPEED_SIMULATION_MIN = 1;
    static constexpr int PENALTIES_SHOOTOUT_SPEED_SIMULATION_MAX = 10;
    // Default and upper bound of numDivisionsMax.
    static constexpr int NUM_DIVISIONS_MAX = 27;
    static constexpr int LAST_CHOICE_TEAMS_PER_DIVISION_DEFAULT = 8;
    // The clubs per division the league picker offers (the division configurations from eight clubs on); a
    // stored last choice that is none of them reads as the default.
    static constexpr std::array<int, 6> LAST_CHOICE_TEAMS_PER_DIVISION_VALUES = {8, 10, 12, 16, 18, 20};
    static constexpr bool PLAY_LEAGUE_DEFAULT = true;
    static constexpr int PLAY_LEAGUE_ROUNDS_PER_SEASON_DEFAULT = 38;
    static constexpr int PLAY_LEAGUE_ROUNDS_PER_SEASON_MIN = 1;
    static constexpr int PLAY_LEAGUE_ROUNDS_PER_SEASON_MAX = 38;
    static constexpr int NUM_DIVISIONS_MIN_DEFAULT = 5;
    static constexpr int NUM_DIVISIONS_MIN_MIN = 2;
    static constexpr int NUM_DIVISIONS_MIN_MAX = 5;
    static constexpr bool PLAY_NATIONAL_CUP_DEFAULT = true;
    static constexpr bool PLAY_NATIONAL_CUP_FIRST_LEG_DEFAULT = true;
    static constexpr bool NATIONAL_CUP_TWO_LEGS_ROUNDS_DEFAULT = true;
    static constexpr bool PLAY_INTERNATIONAL_CUP_DEFAULT = true;
    static constexpr bool PLAY_INTERNATIONAL_CUP_FIRST_LEG_DEFAULT = true;
    static constexpr bool INTERNATIONAL_CUP_TWO_LEGS_ROUNDS_DEFAULT = true;
    static constexpr int GOAL_FREQUENCY_DEFAULT = 4;
    static constexpr int GOAL_FREQUENCY_MIN = 0;
    static constexpr int GOAL_FREQUENCY_MAX = 10;
    static constexpr int PENALTY_FREQUENCY_DEFAULT = 3;
    static constexpr int PENALTY_FREQUENCY_MIN = 0;
    static constexpr int PENALTY_FREQUENCY_MAX = 20;
    static constexpr int INJURY_FREQUENCY_DEFAULT = 3;
    static constexpr int INJURY_FREQUENCY_MIN = 0;
    static constexpr int INJURY_FREQUENCY_MAX = 20;
    static constexpr int YELLOW_CARD_FREQUENCY_DEFAULT = 3;
    static constexpr int YELLOW_CARD_FREQUENCY_MIN = 0;
    static constexpr int YELLOW_CARD_FREQUENCY_MAX = 20;
    static constexpr int RED_CARD_FREQUENCY_DEFAULT = 3;
    static constexpr int RED_CARD_FREQUENCY_MIN = 0;
    static constexpr int RED_CARD_FREQUENCY_MAX = 20;
    static constexpr bool INJURY_ONLY_IF_COACH_HUMAN_DEFAULT = false;
    static constexpr bool YELLOW_CARD_ONLY_IF_COACH_HUMAN_DEFAULT = false;
    static constexpr bool RED_CARD_ONLY_IF_COACH_HUMAN_DEFAULT = false;
    static constexpr bool FIRE_COACHES_DEFAULT = true;
    // Shared by the human and the computer coach's count.
    static constexpr int MATCHES_TO_FIRE_COACH_DEFAULT = 10;
    static constexpr int MATCHES_TO_FIRE_COACH_MIN = 0;
    static constexpr int MATCHES_TO_FIRE_COACH_MAX = 20;
    static constexpr bool ALL_COACHES_HUMAN_DEFAULT = false;
    static constexpr bool REPEAT_SAME_CALENDAR_DAY_DEFAULT = false;
    static constexpr bool ALL_LISTS_MAX_SIZE_DEFAULT = false;
    static constexpr bool HUMAN_COACH_SUPER_POWER_DEFAULT = false;
    static constexpr bool HUGE_TEST_FREE_SPACE_REQUIRED_DEFAULT = false;
    static constexpr int RETRIEVEINFO_INTERVAL_DEFAULT = 1440;
    static constexpr int RETRIEVEINFO_INTERVAL_MIN = 0;
    static constexpr int RETRIEVEINFO_INTERVAL_MAX = 1440;
    static constexpr int RETRIEVEINFO_LAST_TIMESTAMP_DEFAULT = 0;
    static constexpr bool KEEP_LOCAL_NAME_CHANGES_DEFAULT = true;
    // Set when the process starts rather than constants.
    static inline int TOTAL_COINS_DEFAULT = 0;
    static constexpr int TOTAL_COINS_MIN = 0;
    static constexpr int TOTAL_COINS_MAX = std::numeric_limits<int32_t>::max();
    static inline int RANKING_LIMIT_RECORDS_DEFAULT = 50;
    static inline int RANKING_LIMIT_RECORDS_MIN = 0;
    static inline int RANKING_LIMIT_RECORDS_MAX = 200;
    static inline ZorbaloServer ZORBALO_SERVER_DEFAULT = ZorbaloServer::Production;

    // ---- The options, in the order of the walk ----------------------------------------------
    // False until the first read gives it its default (true).
    static inline bool updateAvailable = false;
    static inline bool wonPromoCoins = false;
    static inline int totalCoins = 0;
    static inline SimulationMode simulationMode = SIMULATION_MODE_DEFAULT;
    // Empty when the process starts; every walk puts in an entry for each area.
    static inline std::map<SimulationFlag, bool> simulationFlags;
    static inline bool simulationStopBeforeLastMatch = SIMULATION_STOP_BEFORE_LAST_MATCH_DEFAULT;
    static inline bool simulationSkipCoachNewsDisplay = SIMULATION_SKIP_COACH_NEWS_DISPLAY_DEFAULT;
    static inline bool chooseInitialTeam = CHOOSE_INITIAL_TEAM_DEFAULT;
    static inline bool playWorldRanking = false;
    // pauseOnTaskSwitch is the platform's run-in-background setting, negated (PauseOnTaskSwitch below).
    // The sound options live in the sound service, the match-event sounds in DataManagerOptions.
    static inline bool autoSave = AUTOSAVE_DEFAULT;
    static inline int autoSaveMatchesFrequency = AUTOSAVE_MATCHES_FREQUENCY_DEFAULT;
    static inline bool autoSaveWarnOnError = AUTOSAVE_WARNONERROR_DEFAULT;
    static inline bool autoSaveOnPause = AUTOSAVE_ON_PAUSE_DEFAULT;
    static inline int numAvailablePlayersMax = NUM_AVAILABLE_PLAYERS_DEFAULT;
    static inline bool substitutionsAtHalfTime = SUBSTITUTIONS_AT_HALFTIME_DEFAULT;
    static inline int matchDuration = MATCH_DURATION_DEFAULT;
    static inline int matchSpeedHuman = MATCH_SPEED_HUMAN_DEFAULT;
    static inline int matchSpeedNoHuman = MATCH_SPEED_NO_HUMAN_DEFAULT;
    static inline int matchSpeedSimulation = MATCH_SPEED_SIMULATION_DEFAULT;
    static inline bool penaltiesShootoutEnabled = PENALTIES_ENABLED_DEFAULT;
    static inline bool penaltiesShootoutAlwaysView = PENALTIES_SHOOTOUT_ALWAYSVIEW_DEFAULT;
    static inline int penaltiesShootoutSpeedPresent = PENALTIES_SHOOTOUT_SPEED_PRESENT_DEFAULT;
    static inline int penaltiesShootoutSpeedNotPresent = PENALTIES_SHOOTOUT_SPEED_NOT_PRESENT_DEFAULT;
    static inline int penaltiesShootoutSpeedSimulation = PENALTIES_SHOOTOUT_SPEED_SIMULATION_DEFAULT;
    static inline int numDivisionsMax = NUM_DIVISIONS_MAX;
    // 0 until the first read gives it its default.
    static inline int lastChoiceTeamsPerDivision = 0;
    static inline std::optional<std::string> lastChoiceLeague;
    static inline bool playLeague = PLAY_LEAGUE_DEFAULT;
    static inline int playLeagueRoundsPerSeason = PLAY_LEAGUE_ROUNDS_PER_SEASON_DEFAULT;
    static inline int numDivisionsMin = NUM_DIVISIONS_MIN_DEFAULT;
    static inline bool playNationalCup = PLAY_NATIONAL_CUP_DEFAULT;
    static inline bool playNationalCupFirstLeg = PLAY_NATIONAL_CUP_FIRST_LEG_DEFAULT;
    static inline bool nationalCupTwoLegsRounds = NATIONAL_CUP_TWO_LEGS_ROUNDS_DEFAULT;
    static inline bool playInternationalCup = PLAY_INTERNATIONAL_CUP_DEFAULT;
    static inline bool playInternationalCupFirstLeg = PLAY_INTERNATIONAL_CUP_FIRST_LEG_DEFAULT;
    static inline bool internationalCupTwoLegsRounds = INTERNATIONAL_CUP_TWO_LEGS_ROUNDS_DEFAULT;
    static inline int goalFrequency = GOAL_FREQUENCY_DEFAULT;
    static inline int penaltyFrequency = PENALTY_FREQUENCY_DEFAULT;
    static inline int injuryFrequency = INJURY_FREQUENCY_DEFAULT;
    static inline bool injuryOnlyIfCoachHuman = INJURY_ONLY_IF_COACH_HUMAN_DEFAULT;
    static inline int yellowCardFrequency = YELLOW_CARD_FREQUENCY_DEFAULT;
    static inline bool yellowCardOnlyIfCoachHuman = YELLOW_CARD_ONLY_IF_COACH_HUMAN_DEFAULT;
    static inline int redCardFrequency = RED_CARD_FREQUENCY_DEFAULT;
    static inline bool redCardOnlyIfCoachHuman = RED_CARD_ONLY_IF_COACH_HUMAN_DEFAULT;
    static inline bool fireCoaches = FIRE_COACHES_DEFAULT;
    static inline int matchesToFireCoachHuman = MATCHES_TO_FIRE_COACH_DEFAULT;
    static inline int matchesToFireCoachComputer = MATCHES_TO_FIRE_COACH_DEFAULT;
    static inline bool allCoachesHuman = ALL_COACHES_HUMAN_DEFAULT;
    static inline int rankingLimitRecords = 50;
    static inline bool repeatSameCalendarDay = REPEAT_SAME_CALENDAR_DAY_DEFAULT;
    static inline bool allListsMaxSize = ALL_LISTS_MAX_SIZE_DEFAULT;
    static inline bool humanCoachSuperPower = HUMAN_COACH_SUPER_POWER_DEFAULT;
    static inline bool hugeTestFreeSpaceRequired = HUGE_TEST_FREE_SPACE_REQUIRED_DEFAULT;
    static inline int retrieveInfoInterval = RETRIEVEINFO_INTERVAL_DEFAULT;
    // GUIDs separated by ",".
    static inline std::string lastGameCoachGuids;
    static inline std::string allRecordedCoachNames;
    static inline std::string allRecordedCoachGuids;
    static inline std::string followGuidsToSendToServer;
    static inline std::string unfollowGuidsToSendToServer;
    // Minutes since 2015-01-01 00:00 UTC.
    static inline int retrieveInfoLastTimestamp = RETRIEVEINFO_LAST_TIMESTAMP_DEFAULT;
    static inline bool keepLocalNameChanges = KEEP_LOCAL_NAME_CHANGES_DEFAULT;
    // The stored form of zorbaloServer, one flag per server; the last true one in server order wins a read.
    static inline bool useZorbaloServerLocalhost = false;
    static inline bool useZorbaloServerDevelopment = false;
    static inline bool useZorbaloServerProduction = false;
    static inline bool useZorbaloServer2 = false;
    static inline ZorbaloServer zorbaloServer = ZORBALO_SERVER_DEFAULT;
    static inline std::optional<std::string> mainMenuInfoTextCaption;
    static inline std::optional<std::string> mainMenuInfoTextLink;

    // The origin of each command server ("https://host[:port]", from the online settings); online requests are
    // built on serverRoot(zorbaloServer). The map follows the settings in force (it is rebuilt when they change).
    static const std::map<ZorbaloServer, std::string>& serverRoot();

    // pauseOnTaskSwitch: the game stops while the application is in the background.
    static bool PauseOnTaskSwitch();
    static void SetPauseOnTaskSwitch(bool pause);

    // ---- Flags ------------------------------------------------------------------------------
    // "flag_" and the member's name.
    static std::string FlagString(Flags flag);
    static bool GetFlag(Flags flag, bool defautValue);
    // Stored at once; SaveOptions leaves the flags alone.
    static void SetFlag(Flags flag, bool newValue);
    static void DeleteFlag(Flags flag);
    // The check box text: the translation of FlagString in upper case.
    static std::string GetFlagText(Flags flag);
    static void DeleteCachedFlags();

    // ---- Simulation -------------------------------------------------------------------------
    // Always in mode Total, never in Off, by the area's own switch in Partial.
    static bool IsSimulationFlagActive(SimulationFlag simulationFlag);

    // ---- Whole-table walks ------------------------------------------------------------------
    // Every option takes its stored value or its default.
    static void ReadOptions();
    // Writes every option.
    static void SaveOptions();
    // Every option, in table order, through Util::ManageOneOption with the mode and the list (which may be
    // null); each result is stored back into its field. With a list, its last section is closed.
    static void ManageOptions(Util::ManageOption mode, ListOfParameters* listOfParameters);
    static void ManageOptions(Util::ManageOption mode) { ManageOptions(mode, nullptr); }
    // The walk's steps for numDivisionsMax and lastChoiceTeamsPerDivision, and for lastChoiceLeague: the
    // league picker writes its choices with these.
    static void ManageDivisionOptions(Util::ManageOption mode, ListOfParameters* listOfParameters);
    static void ManageLastChoiceLeague(Util::ManageOption mode, ListOfParameters* listOfParameters);
    // The walk's step for chooseInitialTeam: the coaches screen stores the club choice with it when it is made.
    static void ManageChooseInitialTeam(Util::ManageOption mode, ListOfParameters* listOfParameters);
    // The options screen's save: every shown option takes its row's value (the others keep theirs), the clubs
    // get their new history lengths, and every option is written.
    static void ParametersSaved(ListOfParameters& parametersList);

    // Every field back to its value at process start (simulationFlags empty, updateAvailable false ...), for
    // tests, which share one process: the walk in ResetStartValue mode. The sound service's own values and the
    // active language stay as they are, and nothing is stored.
    static void ResetToStartValues();
};

} // namespace zorbalo
