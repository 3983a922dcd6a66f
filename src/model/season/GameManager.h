// The game scene's object: the endless season loop that drives the world the data manager holds, season after
// season and day after day, and the season operations it is made of: the start of a season with its cups,
// the global calendar and the cup draws (GameManagerSeason.cpp), every calendar day with its match day
// (GameManagerMatchDay.cpp), the end of the day's sales (GameManagerTransfers.cpp), the turn of a season
// (GameManagerSeasonLoop.cpp), and the best-striker tables with the end-of-season hand-offs
// (GameManagerEndOfSeason.cpp). It reaches the screens only through ScreenControllerInterface.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Task.h"
#include "world/WorldTypes.h"

namespace zorbalo {

class DataManager;
class GlobalCalendar;
class ListOfParameters;
class Match;
class Team;

class GameManager : public platform::Component {
public:
    // The game scene's manager; set when the object is made, so a second one simply replaces the first.
    static inline GameManager* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
    // Before the first frame: the black cover opaque, the loading overlay hidden, the cover made transparent
    // at once and the season loop started, each fade and the loop as tasks of their own, waited for by none.
    void Start() override;

    // ---- The turn of a season (GameManagerSeasonLoop.cpp) ----------------------------------------------
    // One turn a season, without end: the season begun (not in the first turn of a loaded game), its days,
    // the cup winners' events, the titles and the end-of-season screens, the close of the season, the coaches'
    // announcements and the news. Ends only when the user has left the game (stopZorbalo).
    platform::Task StartSeasonLoop();
    // The close of a season: the season-end hooks of the clubs, players, coaches and divisions (promotion and
    // relegation among them), every human coach whose club now plays in a division that takes none loses it,
    // the season number goes up and the coaches' points are sent.
    platform::Task EndOfSeason();
    // A cup has a winner at the end of a season only when it was played this season (its option on) and its
    // list was brought down to the one club that won the final. Without one, none.
    static std::shared_ptr<Team> CupWinner(CompetitionType cupType);

    // ---- The start of a season and the cups (GameManagerSeason.cpp) ---------------------------------------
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

    // ---- The calendar days (GameManagerMatchDay.cpp) ----------------------------------------------------
    // Every remaining entry of the global calendar: skipped (marked played) or played as the options say,
    // then the day's end. A loaded game passes over the entries before its saved day, skips nothing by the
    // options and creates no matches until its first prepared day. Ends early when the user leaves the game.
    platform::Task LoopMatchDays();
    // The automatic save when due, the preparation of the day's clubs, the salaries, the match-day screen
    // and the coach-dismissal pass.
    platform::Task PrepareAndPlayMatches();
    // Both clubs of every match of the day, home first: the computer's at once, a coach present for club
    // management on the club screen, polled a frame at a time; then the pre-match step of every club.
    platform::Task PrepareMatches();
    // The match-day screen over the day's matches, until every one has finished.
    platform::Task PlayMatches();
    // Every club of the day's matches pays its salaries, the home club first.
    void PaySalaries();
    // Moves the day's sold players (DataManager::tradedPlayers) to their buyers.
    void TransferPlayers();
    // The day's matches dropped, the next calendar day (unless the same day is to be repeated), the day's
    // price level.
    void NextRound();
    void ResetMatches();
    static bool BothTeamsPrepared(const Match& match);

    // ---- Best strikers and the end-of-season hand-offs (GameManagerEndOfSeason.cpp) ------------------------
    // The season's striker tables (league lists, then the international cup's, then the national cup's), the
    // lists rebuilt first with the three flags (with setPrizes the listed strikers are paid their prizes).
    static std::shared_ptr<ListOfParameters> GetStrikersSeasonListOfParameters(bool forceUpdate, bool onlyTopGoals,
                                                                               bool setPrizes);
    // The 50 best scorers of all time, down to the first without a goal.
    static std::shared_ptr<ListOfParameters> GetStrikersEverListOfParameters();
    // The season's striker tables on the timed parameter editor, their prizes paid.
    platform::Task ShowBestStrikers(float secondsToClose);
    // The season's titles and last winners booked; the end-of-season screen unless Other is simulated.
    platform::Task ShowEndSeasonView(float secondsToClose);
    // One frame; there is no social score to show.
    platform::Task ShowFacebookScore();
    // The social log-in's answers. Nothing logs in, so nothing calls them; nothing reads the status.
    void OnFacebookLoginSuccess();
    void OnFacebookLoginFail();
    void ErrorOKPressed();
    int32_t FacebookLoginStatus() const { return facebookLoginStatus; }

    // The season task started before the first frame; it ends only when the user has left the game.
    platform::TaskRef seasonLoop;

    // The world the game drives: the data manager (a std::logic_error without one).
    static DataManager& World();

private:
    // One club's preparation for the day's match (the home or the away side of PrepareMatches), unless it is
    // prepared already (a loaded game); true when a present coach's turn on the club screen has begun.
    static bool StartPreparingClub(const std::shared_ptr<Team>& team, const std::shared_ptr<Match>& currentMatch,
                                   bool home);

    int32_t facebookLoginStatus = 0;
};

} // namespace zorbalo
