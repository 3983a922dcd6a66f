// The game's constants, stated once: versions, limits of players, clubs and divisions, lengths of names and
// histories, the stadium, waits, file names, the ranking points of career events, the formations and the
// morale bonus. The data manager inherits them (DataManager::X); a file that needs only a constant includes
// this header instead of the data manager's, so that a change to the data manager rebuilds less.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zorbalo {

struct GameConstants {
    // ---- Saved-game and file versions -------------------------------------------------------
    static constexpr std::string_view SAVE_GAME_VERSION_2019A = "20190107"; // no longer read
    static constexpr std::string_view SAVE_GAME_VERSION_2019B = "20190117";
    static constexpr std::string_view SAVE_GAME_VERSION_2019C = "20190220";
    static constexpr std::string_view SAVE_GAME_VERSION_2019D = "20190221";
    static constexpr std::string_view SAVE_GAME_VERSION_2019E = "20191017";
    static constexpr std::string_view CURRENT_SAVE_GAME_VERSION = "20191017";
    static constexpr std::array<std::string_view, 4> ALLOWED_GAME_VERSIONS = {"20190117", "20190220",
                                                                              "20190221", "20191017"};
    static constexpr std::array<std::string_view, 2> TEAM_FILE_VERSIONS = {"2018.1", "2019.1"};
    static constexpr int64_t FREE_SPACE_REQUIRED_IN_MB_STANDARD = 25;
    static constexpr int64_t FREE_SPACE_REQUIRED_IN_MB_HUGE_TEST = 250000;
    static constexpr std::string_view FILE_NAMES_VERSION = "1";
    static constexpr std::string_view FILE_NAMES_TYPE = "ZORBALO NAMES";

    // ---- Players, economy, divisions --------------------------------------------------------
    static constexpr int32_t PLAYER_SICKNESS_MAX = 10;
    static constexpr int32_t PLAYER_AIM_MAX = 17;
    static constexpr int32_t PLAYERSEARCH_SIZE_MAX = 50;
    static constexpr int64_t PRICE_LEVEL_MIN = 25;
    static constexpr int64_t PRICE_LEVEL_MAX = 300;
    static constexpr int64_t PRICE_LEVEL_INIT = 50;
    static constexpr int64_t PLAYER_SALARY_MIN = 100;
    static constexpr int64_t PLAYER_SALARY_MAX = 200000;
    static constexpr int32_t NUM_MATCHES_BLOCKED_BY_SALARY = 10;
    static constexpr int32_t TEAMS_PER_DIVISION_MAX = 20;
    static constexpr int32_t TEAMS_PER_DIVISION_DEFAULT = 8;
    static constexpr int32_t NUM_LEAGUE_ROUNDS_MAX = 38;
    static constexpr int32_t NUM_DIVISION_CONFIGURATIONS = 9;
    static constexpr int32_t TEAMS_IN_INTERNATIONAL_DIVISION_MAX = 50;
    static constexpr int64_t BANK_AMOUNT_MAX = 999999999999;

    // ---- Lengths of names and histories -----------------------------------------------------
    static constexpr int32_t COACH_NAME_LENGTH_MAX = 30;
    static constexpr int32_t COACH_EVENTS_LENGTH_HUMAN_MAX = 30;
    static constexpr int32_t COACH_EVENTS_LENGTH_COMPUTER_MAX = 5;
    static constexpr int32_t HUMAN_COACHES_MAX = 8;
    static constexpr int32_t TRANSFERED_PLAYERS_LENGTH_MAX = 30;
    static constexpr int32_t COACH_EVENT_NEWS_LENGTH_MAX = 30;
    static constexpr int32_t LAST_WINNERS_LENGTH_MAX = 30;
    static constexpr int32_t PLAYER_NAME_LENGTH_MAX = 30;

    // ---- Skills, squads, morale -------------------------------------------------------------
    static constexpr int32_t PLAYER_SKILL_MAX = 99;
    static constexpr int32_t PLAYER_SKILL_MIN = 1;
    static constexpr int32_t PLAYER_SKILL_STAR_INCREASE = 5;
    static constexpr int32_t SUBSTITUTIONS_PER_MATCH_MAX = 3;
    static constexpr int32_t TEAM_MININAME_LENGTH_MAX = 15;
    static constexpr int32_t TEAM_MORALE_DEFAULT = 50;
    static constexpr int32_t TEAM_MORALE_MAX = 100;
    static constexpr int32_t TEAM_MORALE_MIN = 0;
    static constexpr int32_t TEAM_NAME_LENGTH_MAX = 30;
    static constexpr int32_t TRANSACTIONS_LENGTH_HUMAN_MAX = 50;
    static constexpr int32_t TRANSACTIONS_LENGTH_COMPUTER_MAX = 5;
    static constexpr int32_t TICKETINCOME_LENGTH_HUMAN_MAX = 50;
    static constexpr int32_t TICKETINCOME_LENGTH_COMPUTER_MAX = 5;
    static constexpr int32_t PLAYERS_PER_TEAM_MAX = 50;
    static constexpr int32_t PLAYERS_PER_TEAM_DESIRED = 30;
    static constexpr int32_t PLAYERS_PER_TEAM_MIN = 14;
    static constexpr int32_t FIELD_PLAYERS_PER_TEAM_MIN = 10;
    static constexpr int32_t GOALKEEPERS_PER_TEAM_MIN = 1;
    static constexpr int32_t MORALE_TO_FIRE_BASE = 45;
    static constexpr int32_t MORALE_TO_FIRE_DECREASE_PER_DIVISION = 3;
    static constexpr int32_t MORALE_TO_HIRE = 70;

    // ---- Stadium ----------------------------------------------------------------------------
    static constexpr int32_t STADIUM_MAX_NUMBER_SEATS = 100000;
    static constexpr int32_t STADIUM_SEATS_BLOCK_SIZE = 5000;
    static constexpr int64_t STADIUM_SEATS_BASE_BLOCK_PRICE = 1000000;

    // ---- Keys, waits, paths -----------------------------------------------------------------
    static constexpr std::string_view EDITOR_LAST_USED_ID_PREF = "EDITOR_ID";
    static constexpr int32_t PENALTIES_COUNT_UNTIL_SUDDEN_DEATH = 5;
    static constexpr float PENALTIES_IN_MATCH_WAIT_TIME = 3.0f;
    static constexpr float MATCH_BREAK_WAIT_TIME = 4.0f;
    static constexpr float COACH_NEWS_WAIT_TIME = 10.0f;
    static constexpr std::string_view AUTOSAVE_DEFAULT_NAME = "Auto-save";
    static constexpr std::string_view DOWNLOADEDNAMES_PATH = "DownloadedNames.csv";
    static constexpr std::string_view BASICTEAMS_PATH = "BasicTeams";

    // ---- Daily video bonus ------------------------------------------------------------------
    static constexpr int32_t REWARD_VIDEO_AD_COINS_MIN = 2;
    static constexpr int32_t REWARD_VIDEO_AD_COINS_MAX = 5;

    // ---- Ranking ("social") points of career events -----------------------------------------
    static constexpr int64_t SOCIAL_POINTS_MATCH_HOME_WIN = 2;
    static constexpr int64_t SOCIAL_POINTS_MATCH_HOME_DRAW = 1;
    static constexpr int64_t SOCIAL_POINTS_MATCH_AWAY_WIN = 3;
    static constexpr int64_t SOCIAL_POINTS_MATCH_AWAY_DRAW = 2;
    static constexpr int64_t SOCIAL_POINTS_DIVISION_UP = 10;
    static constexpr int64_t SOCIAL_POINTS_DIVISION_DOWN = -10;
    static constexpr int64_t SOCIAL_POINTS_LEAGUE_WIN = 5;
    static constexpr int64_t SOCIAL_POINTS_LEAGUE_SECOND = 2;
    static constexpr int64_t SOCIAL_POINTS_LEAGUE_THIRD = 1;
    static constexpr int64_t SOCIAL_POINTS_NATIONAL_CUP_WIN = 3;
    static constexpr int64_t SOCIAL_POINTS_BEST_STRIKER_LEAGUE = 2;
    static constexpr int64_t SOCIAL_POINTS_BEST_STRIKER_NATIONALCUP = 2;
    static constexpr int64_t SOCIAL_POINTS_BEST_STRIKER_INTERNATIONALCUP = 3;
    static constexpr int64_t SOCIAL_POINTS_INTERNATIONAL_CUP_WIN = 10;
    // Also quoted by the club screen's resignation question.
    static constexpr int64_t SOCIAL_POINTS_RESIGN = -50;

    // ---- Formations, morale bonus, wanted squad ---------------------------------------------
    // Goalkeepers, defenders, midfielders and forwards; each adds up to 11.
    static constexpr std::array<std::string_view, 12> formations = {
        "1-3-3-4", "1-3-4-3", "1-3-5-2", "1-4-2-4", "1-4-3-3", "1-4-4-2",
        "1-4-5-1", "1-5-3-2", "1-5-4-1", "1-5-5-0", "1-6-3-1", "1-6-4-0"};
    // Morale change after a win, a draw, a defeat.
    static constexpr std::array<int32_t, 3> moraleBonusHome = {7, -3, -10};
    static constexpr std::array<int32_t, 3> moraleBonusAway = {10, 3, -7};
    // [average skill / 20][PlayerPosition]: the squad a club wants per position.
    static constexpr std::array<std::array<int32_t, 4>, 5> desiredNumPlayers = {{
        {3, 9, 7, 4},
        {3, 9, 8, 5},
        {3, 9, 8, 4},
        {4, 9, 8, 5},
        {4, 10, 8, 6},
    }};
};

} // namespace zorbalo
