// The game-wide state that belongs to neither a club nor a coach: season, current day, the season's calendar,
// the chosen division configuration, the league's nation, the bounded histories, and the economy's price
// level. The data manager keeps one record for the whole run; the start menu resets it, a new game fills it,
// the season loop advances it and the saved game writes it field by field.
//
// The price level, the inflation and the division counts belong to the process rather than to one game: they
// start at 50, 0 and zeros and are replaced by a loaded game's values; a new game sets them to a new game's.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <string>
#include <vector>

#include "foundation/ZorList.h"
#include "world/GlobalCalendar.h"
#include "world/WorldTypes.h"

namespace zorbalo {

namespace platform {
class NrbfReader;
class NrbfWriter;
struct NrbfResult;
} // namespace platform

class Division;
class ListOfDivisions;

// The current day; stored in saved games as one object.
struct GameDay {
    // Has no caller; kept with the record.
    void Reset() { strikersUpdated = false; }

    template <class V> void Fields(V& v) {
        v("strikersUpdated", strikersUpdated);
        v("currentCalendarDay", currentCalendarDay);
    }

    // The best-striker lists are up to date for the current day.
    bool strikersUpdated = false;
    // Index into the global calendar; 0 at the start of each season.
    int32_t currentCalendarDay = 0;
};

// A social-network profile; nothing fills one.
struct GameSocial {
    std::shared_ptr<std::map<std::string, std::string>> profile;
};

// Has no fields and no use.
struct GameStore {};

class GameProperties {
public:
    GameProperties();

    // What the start menu does each time it opens: the season becomes the current local year (at least 2015),
    // the striker tables are out of date, the social flag and the id-counter copy are cleared and the
    // division counts start again from zeros. Price level, inflation, calendar, day and histories stay.
    void Reset();
    // A new game's striker lists: one per main division of the data manager's divisions, plus the two cups.
    void Initialize();
    void Initialize(const ListOfDivisions& allDivisions);

    static double PriceLevel() { return priceLevel; }
    static double Inflation() { return inflation; }
    // One day of the economy: the inflation takes a step in [-0.01, 0.01) from exactly one draw of the shared
    // generator and stays within [-0.05, 0.05]; the price level moves by it and stays within [25, 300].
    static void ComputePriceLevel();
    // The saved game's reader puts a loaded game's economy in place (and tests start from a given state).
    static void SetEconomy(double newPriceLevel, double newInflation);

    // Striker list 0 is the national cup's, 1 the international cup's, every later one a league's. A negative
    // index (never valid) gives None.
    static CompetitionType GetStrikerListCompetitionType(int index);
    // The division of a league's striker list: the one at index - 2 of the divisions. Nothing for the cups'
    // lists, nor for an index past the main divisions (those are the only ones with a list).
    static std::shared_ptr<Division> GetStrikerListDivision(int index);
    static std::shared_ptr<Division> GetStrikerListDivision(const ListOfDivisions& allDivisions, int index);

    // ---- The saved game's part of the record (GamePropertiesSave.cpp) ---------------------------------------
    // Each does nothing for a version it does not know (the allowed ones and "20190107").
    static bool KnowsSaveGameVersion(std::string_view saveGameVersion);
    // BeforeSave, then DoSave.
    platform::NrbfResult Save(platform::NrbfWriter& bin, std::vector<uint8_t>& stream,
                              const std::string& saveGameVersion);
    // The three histories into their save strings, oldest first, and their maximum lengths.
    void BeforeSave(const std::string& saveGameVersion);
    // BeforeSave again, then the fields one message each, in the order of Fields.
    platform::NrbfResult DoSave(platform::NrbfWriter& bin, std::vector<uint8_t>& stream,
                                const std::string& saveGameVersion);
    // The values DoLoad has read, put in place only by Apply, so that a file refused later changes nothing.
    class Loaded {
    public:
        // Into the record and the process-wide economy and division counts; once.
        void Apply(GameProperties& into);
        // The id-counter copy read.
        int64_t lastUsedID = 0;

    private:
        friend class GameProperties;
        // One value per field of Fields, in its order and of its type.
        std::vector<std::shared_ptr<void>> values_;
    };
    // Reads the fields that follow the version, one message each, into `loaded`; the record stays as it is.
    platform::NrbfResult DoLoad(platform::NrbfReader& bin, std::span<const uint8_t> stream, size_t& offset,
                                const std::string& saveGameVersion, Loaded& loaded);
    // The three histories rebuilt from the save strings with the lengths read (whatever the constants are
    // now); the strings are dropped.
    void AfterLoad(const std::string& saveGameVersion);

    // The local calendar year that Reset reads. Tests put their own clock here and restore the default.
    static std::function<int()> localYearClock;
    static int SystemLocalYear();

    // The fields in the order the saved game writes them, one by one: the day record, the season, the
    // calendar, the configuration index, the id-counter copy, the social account, the division counts, the
    // nation, the social flag, the number of striker lists, the price level and the inflation, then each
    // history's maximum length followed by its text lines. The histories themselves are rebuilt from those
    // lines after a load.
    template <class V> void Fields(V& v) {
        v("gameDay", gameDay);
        v("currentSeasonNumber", currentSeasonNumber);
        v("globalCalendar", globalCalendar);
        v("divisionConfigurationIndex", divisionConfigurationIndex);
        v("lastUsedID", lastUsedID);
        v("facebookID", facebookID);
        v("numDivisionsByType", numDivisionsByType);
        v("mainNationality", mainNationality);
        v("isSocialGame", isSocialGame);
        v("numStrikersLists", numStrikersLists);
        v("priceLevel", priceLevel);
        v("inflation", inflation);
        v("playerTransferEventListMaxLength", playerTransferEventListMaxLength);
        v("strPlayerTransferEventList", strPlayerTransferEventList);
        v("coachEventNewsMaxLength", coachEventNewsMaxLength);
        v("strCoachEventNews", strCoachEventNews);
        v("lastWinnersMaxLength", lastWinnersMaxLength);
        v("strLastWinners", strLastWinners);
    }

    GameDay gameDay;
    // The season shown to the user, a year once the start menu has reset the record.
    int32_t currentSeasonNumber = 1;
    GlobalCalendar globalCalendar;
    // Index into Calendars::divisionConfigurations; set by the start menu.
    int32_t divisionConfigurationIndex = 0;
    // Copy of ZorObject::lastUsedID, kept in step by the saved game.
    int64_t lastUsedID = 0;
    // Never set.
    int64_t facebookID = 0;
    // Divisions of each DivisionType in the world.
    static std::array<int32_t, 3> numDivisionsByType;
    // Nation code of the league being played.
    std::string mainNationality = "POR";
    // Never set to true.
    bool isSocialGame = false;
    // Main divisions + 2.
    int32_t numStrikersLists = 1;

    // The game-wide histories, each dropping its oldest entries: the last transfers, the coach news not yet
    // shown, one winners record per finished season. A new game replaces them with fresh lists.
    ZorLimitedList playerTransferEventList;
    ZorLimitedList coachEventNews;
    ZorLimitedList lastWinners;

private:
    static double priceLevel;
    static double inflation;

    // The histories' text form and lengths while a game is saved or loaded.
    std::vector<std::string> strPlayerTransferEventList;
    std::vector<std::string> strCoachEventNews;
    std::vector<std::string> strLastWinners;
    int32_t playerTransferEventListMaxLength = 0;
    int32_t coachEventNewsMaxLength = 0;
    int32_t lastWinnersMaxLength = 0;
};

} // namespace zorbalo
