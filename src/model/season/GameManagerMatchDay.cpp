// Every calendar day of a season: skipped or played as the options say, the matches created, the automatic
// save when due, the clubs prepared (a present human coach on the club screen, polled a frame at a time), the
// salaries, the match-day screen and the summary of a present coach's matches, the coach-dismissal pass, the
// next cup round drawn, the division hooks and the standings; then, every day, the club and coach day hooks,
// the coach news, the day's sales moved and the next day with its price level.
#include <memory>

#include "foundation/ScreenControllerInterface.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfMatches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Match.h"
#include "model/Team.h"
#include "model/season/GameManager.h"
#include "platform/log/Log.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/GlobalCalendar.h"
#include "world/ListOfDivisions.h"

namespace zorbalo {

namespace {

using Flag = ZorbaloOptions::SimulationFlag;

// Whether the options switch this entry's competition or leg off.
bool SkippedByOptions(const GlobalCalendarEntry& entry) {
    switch (entry.gameCompetition) {
    case CompetitionType::NationalCup:
        return !ZorbaloOptions::playNationalCup ||
               (entry.matchType == MatchType::CupFirstLeg && !ZorbaloOptions::playNationalCupFirstLeg);
    case CompetitionType::InternationalCup:
        return !ZorbaloOptions::playInternationalCup ||
               (entry.matchType == MatchType::CupFirstLeg && !ZorbaloOptions::playInternationalCupFirstLeg);
    case CompetitionType::League:
        return !ZorbaloOptions::playLeague || entry.round > ZorbaloOptions::playLeagueRoundsPerSeason;
    default:
        return false;
    }
}

bool IsCup(CompetitionType competition) {
    return competition == CompetitionType::NationalCup || competition == CompetitionType::InternationalCup;
}

// The lines that follow a day's preparation in a debug build.
void DebugLog([[maybe_unused]] const char* line) {
#ifndef NDEBUG
    platform::Log::Info(line);
#endif
}

} // namespace

platform::Task GameManager::LoopMatchDays() {
    for (int position = 0; position < World().properties.globalCalendar.Count(); ++position) {
        const std::shared_ptr<GlobalCalendarEntry> calEntry = World().properties.globalCalendar.Get(position);
        // A loaded game resumes at its saved day.
        if (World().isLoadedGame && position < World().properties.gameDay.currentCalendarDay) continue;
        bool skipDay = false;
        for (;;) {
            if (!World().isLoadedGame && SkippedByOptions(*calEntry)) skipDay = true;
            if (skipDay) {
                calEntry->played = true;
            } else {
                World().properties.gameDay.strikersUpdated = false;
                if (IsCup(calEntry->gameCompetition)) {
                    if (!World().isLoadedGame) World().CreateMatches(calEntry);
                    co_await PrepareAndPlayMatches();
                    if (World().stopZorbalo) co_return;
                    // Each round's losers left the cup as their matches finished; a first leg decides nothing.
                    if (calEntry->matchType == MatchType::CupSecondLeg || calEntry->matchType == MatchType::CupSingleLeg)
                        CupDraw(calEntry->gameCompetition);
                    calEntry->played = true;
                } else if (calEntry->gameCompetition == CompetitionType::League) {
                    // In memory only: the stored option stays as the user set it.
                    if (ZorbaloOptions::simulationStopBeforeLastMatch &&
                        (calEntry->round == ZorbaloOptions::playLeagueRoundsPerSeason || calEntry->isLastRound))
                        ZorbaloOptions::simulationMode = ZorbaloOptions::SimulationMode::Off;
                    // Only a loaded game reaches a league day the options do not play; it stays as it was.
                    if (ZorbaloOptions::playLeague && calEntry->round <= ZorbaloOptions::playLeagueRoundsPerSeason) {
                        if (!World().isLoadedGame) {
                            World().CreateMatches(calEntry);
                            World().allPlayers->Shuffle();
                        }
                        co_await PrepareAndPlayMatches();
                        if (World().stopZorbalo) co_return;
                        World().allDivisions->PostDay();
                        if (World().allTeams->HasPresentCoach(Flag::Match)) {
                            auto mains = std::make_shared<ListOfDivisions>(World().allDivisions->GetMainDivisions());
                            std::shared_ptr<Division> shown;
                            for (int i = 0; i < mains->Count() && !shown; ++i)
                                if (mains->Get(i)->HasPresentCoach(Flag::Invitations)) shown = mains->Get(i);
                            if (!shown && !mains->Empty()) shown = mains->Get(0);
                            if (ScreenControllerInterface* screens = ScreenControllerInterface::instance; screens && shown)
                                co_await screens->ShowDivisionStandingsView(shown, mains, calEntry->round, 10, nullptr);
                        }
                        calEntry->played = true;
                    }
                }
            }

            // The end of every day, played or not.
            World().allTeams->PostDay();
            World().allCoaches->PostDay();
            if (ScreenControllerInterface* screens = ScreenControllerInterface::instance)
                co_await screens->ShowCoachNews(DataManager::COACH_NEWS_WAIT_TIME);
            TransferPlayers();
            NextRound();
            if (!ZorbaloOptions::repeatSameCalendarDay) break;
            // A repeated day that plays nothing (skipped, or without matches) would otherwise come round again
            // within the same frame for ever, and the game would hang: each repeat waits a frame, and leaving
            // the game ends it.
            co_await platform::NextFrame{};
            if (World().stopZorbalo) co_return;
        }
    }
}

platform::Task GameManager::PrepareAndPlayMatches() {
    if (ZorbaloOptions::autoSave && World().matchesWithoutSaving >= ZorbaloOptions::autoSaveMatchesFrequency) {
        if (ScreenControllerInterface* screens = ScreenControllerInterface::instance) screens->ShowLoadingView();
        co_await platform::NextFrame{};
        // A save that succeeds sets the counter back to 0; a failed one leaves it.
        World().SaveGame(true, false, {}, false, {});
        if (ScreenControllerInterface* screens = ScreenControllerInterface::instance) screens->HideLoadingView();
    } else {
        ++World().matchesWithoutSaving;
    }
    co_await PrepareMatches();
    if (World().stopZorbalo) co_return;
    PaySalaries();
    if (World().allMatches->Empty()) co_return;
    co_await PlayMatches();
    co_await World().AnalyseCoachDismiss();
}

bool GameManager::StartPreparingClub(const std::shared_ptr<Team>& team, const std::shared_ptr<Match>& currentMatch,
                                     bool home) {
    // A club prepared already (a loaded game) is left alone.
    if (!team || team->teamMatch.Prepared()) return false;
    team->PrepareMatch(*currentMatch);
    if (!team->Coach() || !team->Coach()->Present(Flag::TeamManagement)) return false;
    DebugLog(home ? "PrepareMatches() HUMAN COACH: HOME" : "PrepareMatches() HUMAN COACH: AWAY");
    ScreenControllerInterface* screens = ScreenControllerInterface::instance;
    if (!screens) {
        platform::Log::Error("PrepareMatches: no screen controller for a present coach's turn");
        return false;
    }
    screens->ShowTeamView(team, currentMatch);
    return true;
}

platform::Task GameManager::PrepareMatches() {
#ifndef NDEBUG
    platform::Log::Infof("{}: PrepareMatches() START", Util::CurrentTimeString());
#endif
    for (int i = 0; i < World().allMatches->Count(); ++i) {
        const std::shared_ptr<Match> currentMatch = World().allMatches->Match(i);
        for (const bool home : {true, false}) {
            const std::shared_ptr<Team> team = home ? currentMatch->homeTeam : currentMatch->awayTeam;
            if (StartPreparingClub(team, currentMatch, home)) {
                // The club screen hands the turn back through the club's prepared flag.
                while (!team->teamMatch.Prepared() && !World().stopZorbalo)
                    co_await platform::NextFrame{};
                World().isLoadedGame = false;
                World().isNewGame = false;
            }
            if (World().stopZorbalo) break;
        }
        if (World().stopZorbalo) break;
    }
#ifndef NDEBUG
    platform::Log::Infof("{}: PrepareMatches() END", Util::CurrentTimeString());
#endif
    World().isLoadedGame = false;
    if (World().stopZorbalo || World().allMatches->Empty()) co_return;
    World().allMatches->PreMatch();
    const std::shared_ptr<Match> first = World().allMatches->Match(0);
    if (first->calEntry && IsCup(first->calEntry->gameCompetition))
        World().allMatches->SortByCoachPresent(first->calEntry->gameCompetition, Flag::Match);
}

platform::Task GameManager::PlayMatches() {
    ScreenControllerInterface* screens = ScreenControllerInterface::instance;
    if (!screens) {
        platform::Log::Error("PlayMatches: no screen controller, so the day's matches are not played");
        co_return;
    }
    co_await screens->ShowMatchesView();
    // A coach who played on this device sees the summary of his matches before the day goes on; a day of
    // computer clubs only shows nothing and waits no frame.
    if (World().recordedMatches->HasCoachPresent(Flag::Match)) co_await screens->ShowMatchResumeView();
}

void GameManager::PaySalaries() {
    const ListOfMatches& matches = *World().allMatches;
    for (int i = 0; i < matches.Count(); ++i) {
        const std::shared_ptr<Match> match = matches.Match(i);
        if (match->homeTeam) match->homeTeam->PaySalaries();
        if (match->awayTeam) match->awayTeam->PaySalaries();
    }
}

void GameManager::NextRound() {
    ResetMatches();
    if (!ZorbaloOptions::repeatSameCalendarDay) ++World().properties.gameDay.currentCalendarDay;
    GameProperties::ComputePriceLevel();
}

void GameManager::ResetMatches() { World().allMatches->Clear(); }

bool GameManager::BothTeamsPrepared(const Match& match) {
    return match.homeTeam && match.awayTeam && match.homeTeam->teamMatch.Prepared() &&
           match.awayTeam->teamMatch.Prepared();
}

} // namespace zorbalo
