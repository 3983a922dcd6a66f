// The season operations of the game scene: the start of a season with its cups, the global calendar and the
// cup draws, and the end-of-day move of the players sold during the day.
#pragma once

#include "world/WorldTypes.h"

namespace zorbalo {

class GlobalCalendar;

class GameManager {
public:
    // The game scene's manager; a second one simply replaces the first.
    static inline GameManager* instance = nullptr;

    // A new season: the calendar day back to 0, the season-start hooks of the clubs, players, coaches and
    // divisions, both cups filled and drawn, the global calendar with every club's own, and empty striker
    // lists. Logs an error when the squads and the world's players do not add up.
    void BeginSeason();
    // Every club of the main and regional divisions, in division order, then the draw.
    void StartNationalCup();
    // The first four clubs of the first division (all of them when it has fewer) and, by a weighted pick
    // from the international division, foreign clubs up to 16 in all, then the draw. Without an
    // international division the cup is not played this season (its list stays empty).
    void StartInternationalCup();
    // The league rounds, then the rounds of each cup inserted among them, numbered; every club's calendar.
    void StartGlobalCalendar();
    // 2 x (clubs per division) - 2 league rounds, the last marked.
    static void AddLeagueCalendarEntries(GlobalCalendar& calendar);
    // The cup's stages from the final backwards, spread among the entries already there (the final a single
    // match at the very end; the legs of a two-legged stage one entry apart).
    static void AddCupCalendarEntries(GlobalCalendar& calendar, CompetitionType cupType, bool twoLegsRounds);
    // Shuffles the clubs still in the cup; as many of the first as bring the rest down to a power of two
    // play this round in pairs by their cup order, the others have a bye.
    void CupDraw(CompetitionType cupType);

    // The cup arithmetic, in whole numbers: the stages of a cup of that many clubs (the bit width of
    // clubs - 1; none for 0 or 1 club), and the clubs that play in its next round (twice the clubs above the
    // largest power of two below the count; 2 for a single club, none for no clubs).
    static int CupStages(int clubs);
    static int CupClubsPlaying(int clubs);

    // Moves the day's sold players (DataManager::tradedPlayers) to their buyers.
    void TransferPlayers();
};

} // namespace zorbalo
