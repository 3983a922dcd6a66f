// Ages a world season by season through the hooks the season loop calls, for tests and benchmarks that need a
// game that has been played (histories, careers, transfers, promotions): the season's start, each calendar
// day's matches made, prepared by the computer, paid and played headless, the cup draws, the day hooks of the
// divisions, clubs and coaches, the day's sales moved and the price step; then the season's winners, best
// strikers and end-of-season hooks. No screen opens and no coach is asked anything. It stands in for the season
// loop until that loop can be run headless.
#pragma once

#include <memory>

#include "MatchDayDriver.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfMatches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Match.h"
#include "model/Team.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "model/season/GameManager.h"
#include "world/GameProperties.h"
#include "world/GlobalCalendar.h"
#include "world/LastWinnersRecord.h"
#include "world/ListOfDivisions.h"

namespace zorbalo::testing {

class WorldAging {
public:
    explicit WorldAging(DataManager& dm) : dm_(dm) {}

    // Whole seasons from the start of the next one.
    void PlaySeasons(int seasons) {
        for (int s = 0; s < seasons; ++s) {
            game_.BeginSeason();
            while (PlayDay()) {
            }
            EndSeason();
        }
    }

    // Begins a season and plays its first `days` calendar days, leaving the game in the middle of it.
    void PlayIntoSeason(int days) {
        game_.BeginSeason();
        for (int d = 0; d < days && PlayDay(); ++d) {
        }
    }

    // The calendar day at currentCalendarDay, as the day loop plays it; false once the calendar is done.
    bool PlayDay() {
        GameProperties& properties = dm_.properties;
        const int day = properties.gameDay.currentCalendarDay;
        if (day >= properties.globalCalendar.Count()) return false;
        const auto entry = properties.globalCalendar.Get(day);
        properties.gameDay.strikersUpdated = false;
        if (entry->gameCompetition != CompetitionType::None) {
            dm_.CreateMatches(entry);
            if (entry->gameCompetition == CompetitionType::League) dm_.allPlayers->Shuffle();
            PlayMatches();
            if (entry->gameCompetition != CompetitionType::League &&
                (entry->matchType == MatchType::CupSecondLeg || entry->matchType == MatchType::CupSingleLeg))
                game_.CupDraw(entry->gameCompetition);
            if (entry->gameCompetition == CompetitionType::League) dm_.allDivisions->PostDay();
            entry->played = true;
        }
        dm_.allTeams->PostDay();
        dm_.allCoaches->PostDay();
        game_.TransferPlayers();
        dm_.allMatches->Clear();
        ++properties.gameDay.currentCalendarDay;
        GameProperties::ComputePriceLevel();
        return true;
    }

private:
    void PlayMatches() {
        ListOfMatches& matches = *dm_.allMatches;
        for (const auto& item : matches) {
            auto& m = static_cast<Match&>(*item);
            m.homeTeam->PrepareMatch(m);
            m.awayTeam->PrepareMatch(m);
        }
        for (const auto& item : matches) {
            auto& m = static_cast<Match&>(*item);
            m.homeTeam->PaySalaries();
            m.awayTeam->PaySalaries();
        }
        if (matches.Empty()) return;
        matches.PreMatch();
        MatchDayDriver(matches).Play();
    }

    // The season's winners recorded and its best strikers paid, then the end-of-season hooks in the loop's order.
    void EndSeason() {
        auto record = std::make_shared<LastWinnersRecord>();
        for (int cup = 0; cup < 2; ++cup)
            if (const auto& clubs = dm_.cupTeams[static_cast<size_t>(cup)]; clubs && !clubs->Empty())
                record->SetLastWinner(static_cast<CompetitionType>(cup), clubs->Get(0), clubs->Get(0)->Coach());
        const auto first = dm_.allDivisions->GetMainDivisions();
        if (!first.Empty() && !first.Get(0)->teams.Empty()) {
            first.Get(0)->ComputeTeamsLeaguePosition();
            const auto champion = first.Get(0)->teams.Get(0);
            record->SetLastWinner(CompetitionType::League, champion, champion->Coach());
        }
        dm_.properties.lastWinners.Add(record);
        DataManager::UpdateStrikers(true, true, true);
        dm_.allTeams->EndOfSeason();
        dm_.allPlayers->EndOfSeason();
        dm_.allCoaches->EndOfSeason();
        dm_.allDivisions->EndOfSeason();
        ++dm_.properties.currentSeasonNumber;
    }

    DataManager& dm_;
    GameManager game_;
};

} // namespace zorbalo::testing
