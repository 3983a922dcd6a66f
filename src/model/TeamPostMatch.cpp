// A club's own step at the end of each of its matches: the first-leg goals for the second leg, the result in
// its calendar and the stadium's occupancy, its players' and coach's match records, its skill averages, the
// flag for the day's coach-dismissal analysis and its money ratio.
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/Match.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "world/Division.h"
#include "world/GlobalCalendar.h"
#include "world/TeamCalendar.h"

namespace zorbalo {

void Team::PostMatch(Match& match, int strikersListIndex) {
    const bool isHome = match.CheckTeamPlaysHome(*this);
    const int goalsFor = teamMatch.goals;
    const Team* opponent = isHome ? match.awayTeam.get() : match.homeTeam.get();
    const int goalsAgainst = opponent ? opponent->teamMatch.goals : 0;
    const CompetitionType competition = match.Competition();

    if (match.GetMatchType() == MatchType::CupFirstLeg && match.IsCupMatch())
        teamSeason.goalsFirstLeg[static_cast<size_t>(competition)] = goalsFor;

    if (match.calEntry && teamSeason.calendar) {
        if (const auto entry = teamSeason.calendar->FindEntry(*match.calEntry)) {
            entry->goalsFor = goalsFor;
            entry->goalsAgainst = goalsAgainst;
            if (isHome && stadium) stadium->UpdateOccupancyRate(match.attendance);
            entry->played = true;
        }
    }

    int targetSkill = averageSkill;
    if (division)
        targetSkill = division->GetTargetSkillForPosition(teamSeason.leaguePosition);
    else
        platform::Log::Warningf("Team::PostMatch: {} has no division; its players aim at its average skill",
                                Name());
    Players()->PostMatch(targetSkill, strikersListIndex);
    if (Coach()) Coach()->PostMatch();
    ComputeAverageSkill();
    shallAnalyseCoachDismiss = true;
    UpdateMoneyRatio();
}

} // namespace zorbalo
