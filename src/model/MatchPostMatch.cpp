// What a finished match books outside its own play: the league table and the coaches' results or the cup
// exit, the analytics event of a match with a human coach, both clubs' morale, the gate money with its
// ticket records, and each club's own post-match step. A match ends once, when the day's list removes it.
#include <string>

#include <fmt/format.h>

#include "model/Coach.h"
#include "model/Match.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "platform/services/Analytics.h"
#include "world/DataManager.h"

namespace zorbalo {

namespace {

// 0 win, 1 draw, 2 loss: the index of the morale tables.
size_t ResultIndex(int goalsFor, int goalsAgainst) {
    if (goalsFor > goalsAgainst) return 0;
    return goalsFor == goalsAgainst ? 1 : 2;
}

void AddCoachEvent(const Team& team, CoachEventType eventType) {
    if (team.Coach()) team.Coach()->AddEvent(eventType);
}

std::string HumanFlag(const Team& team) {
    return team.Coach() && team.Coach()->human ? "True" : "False";
}

TransactionType TicketsOf(CompetitionType competition) {
    switch (competition) {
    case CompetitionType::League:
        return TransactionType::TicketsLeague;
    case CompetitionType::NationalCup:
        return TransactionType::TicketsNationalCup;
    default:
        return TransactionType::TicketsInternationalCup;
    }
}

void BookGate(Team& team, const std::shared_ptr<Team>& opponent, CompetitionType competition,
              int64_t ticketPrice, int64_t attendance, int64_t income) {
    team.MoneyTransaction(income, TicketsOf(competition), false, {opponent->Name()});
    team.AddTicketIncome(opponent, competition, ticketPrice, attendance, income);
}

} // namespace

void Match::PreMatch() {
    if (homeTeam) homeTeam->PreMatch();
    if (awayTeam) awayTeam->PreMatch();
}

void Match::PostMatch() {
    if (!homeTeam || !awayTeam) {
        platform::Log::Error("Match::PostMatch: a match without both clubs");
        return;
    }
    if (IsCupMatch())
        UpdateCupStats();
    else if (Competition() == CompetitionType::League)
        UpdateLeagueStats();

    if (HasHumanCoach()) {
        const std::string version =
            DataManager::instance ? DataManager::instance->GetGameVersion() : std::string();
        platform::Analytics::CustomEvent(
            "MatchEnded", {{"Version", version},
                           {"HomeCoachHuman", HumanFlag(*homeTeam)},
                           {"AwayCoachHuman", HumanFlag(*awayTeam)},
                           {"HomeTeamSkill", std::to_string(homeTeam->averageSkill)},
                           {"AwayTeamSkill", std::to_string(awayTeam->averageSkill)},
                           {"HomeTeamFormation", homeTeam->teamMatch.GetMatchFormationString()},
                           {"AwayTeamFormation", awayTeam->teamMatch.GetMatchFormationString()},
                           {"Score", fmt::format("{}-{}", GoalsHome(), GoalsAway())}});
    }

    UpdateTeamMorale();
    PayTicketsToTeams();
    homeTeam->PostMatch(*this, StrikersListIndex());
    awayTeam->PostMatch(*this, StrikersListIndex());
}

void Match::UpdateLeagueStats() {
    Team::TeamSeason& home = homeTeam->teamSeason;
    Team::TeamSeason& away = awayTeam->teamSeason;
    const int h = GoalsHome();
    const int a = GoalsAway();
    home.goalsFor += h;
    home.goalsAgainst += a;
    away.goalsFor += a;
    away.goalsAgainst += h;
    if (h > a) {
        home.points += 3;
        ++home.matchesWon;
        ++away.matchesLost;
        AddCoachEvent(*homeTeam, CoachEventType::HomeWin);
        AddCoachEvent(*awayTeam, CoachEventType::AwayLost);
    } else if (h == a) {
        ++home.points;
        ++away.points;
        ++home.matchesDrawn;
        ++away.matchesDrawn;
        AddCoachEvent(*homeTeam, CoachEventType::HomeDraw);
        AddCoachEvent(*awayTeam, CoachEventType::AwayDraw);
    } else {
        away.points += 3;
        ++away.matchesWon;
        ++home.matchesLost;
        AddCoachEvent(*homeTeam, CoachEventType::HomeLost);
        AddCoachEvent(*awayTeam, CoachEventType::AwayWin);
    }
}

void Match::UpdateCupStats() {
    const CompetitionType competition = Competition();
    if (matchCupRoundWinner == MatchCupRoundWinner::Home)
        awayTeam->RemoveFromCup(competition);
    else if (matchCupRoundWinner == MatchCupRoundWinner::Away)
        homeTeam->RemoveFromCup(competition);
}

void Match::UpdateTeamMorale() {
    const int h = GoalsHome();
    const int a = GoalsAway();
    const int homeDelta =
        DeltaValueByMax(static_cast<float>(DataManager::moraleBonusHome[ResultIndex(h, a)]));
    homeTeam->ChangeMorale(homeDelta);
    const int awayDelta =
        DeltaValueByMax(static_cast<float>(DataManager::moraleBonusAway[ResultIndex(a, h)]));
    awayTeam->ChangeMorale(awayDelta);
}

void Match::PayTicketsToTeams() {
    const CompetitionType competition = Competition();
    if (competition != CompetitionType::League && !IsCupMatch()) return;
    const int64_t gate = TicketSales();
    if (IsCupMatch() && GetMatchType() == MatchType::CupSingleLeg) {
        // A single match on one club's ground: each club takes half; an odd unit goes to nobody.
        const int64_t half = gate / 2;
        BookGate(*homeTeam, awayTeam, competition, ticketPrice, attendance, half);
        BookGate(*awayTeam, homeTeam, competition, ticketPrice, attendance, half);
        return;
    }
    BookGate(*homeTeam, awayTeam, competition, ticketPrice, attendance, gate);
}

} // namespace zorbalo
