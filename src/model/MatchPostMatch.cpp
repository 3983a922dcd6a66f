// What a finished match books outside its own play: the league table and the coaches' results or the cup
// exit, the analytics event of a match with a human coach, both clubs' morale, the gate money with its
// ticket records, and each club's own post-match step. A match ends once, when the day's list removes it.
// The match summary's watched video pays the present coaches' clubs their gate money again from here.
#include <string>
#include <utility>

#include <fmt/format.h>

#include "foundation/ZorbaloOptions.h"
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
    // Seen from the side whose goals come first, so the two clubs need swapped arguments: for a
    // 2-1, (2, 1) gives 0 for the home club and (1, 2) gives 2 for the away club.
    if (goalsFor > goalsAgainst) return 0;
    return goalsFor == goalsAgainst ? 1 : 2;
}

// A club without a coach is skipped; its table figures are booked all the same.
void AddCoachEvent(const Team& team, CoachEventType eventType) {
    if (team.Coach()) team.Coach()->AddEvent(eventType);
}

// The club's coach plays its matches on this device.
bool CoachPresent(const Team& team) {
    return team.Coach() && team.Coach()->Present(ZorbaloOptions::SimulationFlag::Match);
}

// A club without a coach reports "False", just like one with a computer coach.
std::string HumanFlag(const Team& team) {
    return team.Coach() && team.Coach()->human ? "True" : "False";
}

// The default stands for the international cup only because callers get here after TakesGate has
// turned away every competition other than the league and the two cups.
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

// Books the same income twice over: as money on the club's account and as a ticket record with
// price and attendance. The opponent must not be null, as its name goes into the transaction.
void BookGate(Team& team, const std::shared_ptr<Team>& opponent, CompetitionType competition,
              int64_t ticketPrice, int64_t attendance, int64_t income) {
    team.MoneyTransaction(income, TicketsOf(competition), false, {opponent->Name()});
    team.AddTicketIncome(opponent, competition, ticketPrice, attendance, income);
}

} // namespace

// A missing club is simply passed over here, whereas PostMatch books nothing at all unless both
// are set.
void Match::PreMatch() {
    if (homeTeam) homeTeam->PreMatch();
    if (awayTeam) awayTeam->PreMatch();
}

// Run it once per match: the results, morale and gate money are added to running values, so a
// second call would count them again.
void Match::PostMatch() {
    // The helpers called below use both clubs without checking, so this test has to stay ahead of
    // them.
    if (!homeTeam || !awayTeam) {
        platform::Log::Error("Match::PostMatch: a match without both clubs");
        return;
    }
    // A match of any other competition changes neither a table nor a cup; the steps further down
    // still run for it.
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

    // Both calls are made for every competition; PayTicketsToTeams sorts out by itself who is
    // paid.
    UpdateTeamMorale();
    PayTicketsToTeams();
    homeTeam->PostMatch(*this, StrikersListIndex());
    awayTeam->PostMatch(*this, StrikersListIndex());
}

// Goals are booked crosswise, one side's goals for being the other's against. A 2-1 gives the home
// club 3 points, 2 for and 1 against, and the away club 1 for and 2 against.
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

// The loser of the tie leaves the cup. With no winner set, as after a first leg, both clubs stay
// in.
void Match::UpdateCupStats() {
    const CompetitionType competition = Competition();
    if (matchCupRoundWinner == MatchCupRoundWinner::Home)
        awayTeam->RemoveFromCup(competition);
    else if (matchCupRoundWinner == MatchCupRoundWinner::Away)
        homeTeam->RemoveFromCup(competition);
}

// Each club has its own table, indexed from its own side: a 0-2 reads the home table at 2 (loss)
// and the away table at 0 (win).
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

// Clubs are compared by address, so the argument must be the very object this match holds. The
// home club takes the gate in the league and in both legs of a tie; the away club joins in only
// for a single cup match.
bool Match::TakesGate(const Team& team) const {
    if (Competition() != CompetitionType::League && !IsCupMatch()) return false;
    if (&team == homeTeam.get()) return true;
    return &team == awayTeam.get() && IsCupMatch() && GetMatchType() == MatchType::CupSingleLeg;
}

// Zero also means "not entitled", which PayGateAgainToPresentCoaches relies on.
int64_t Match::GateShareOf(const Team& team) const {
    if (!TakesGate(team)) return 0;
    // A single match on one club's ground: each club takes half; an odd unit goes to nobody.
    const bool split = IsCupMatch() && GetMatchType() == MatchType::CupSingleLeg;
    // Integer division: sales of 1001 give 500 to each club.
    return split ? TicketSales() / 2 : TicketSales();
}

// In a single cup match both ticket records carry the full attendance but only half the income.
// Both clubs must be set, since they are dereferenced unchecked.
void Match::PayTicketsToTeams() {
    for (const auto& [club, opponent] : {std::pair{homeTeam, awayTeam}, std::pair{awayTeam, homeTeam}})
        if (TakesGate(*club))
            BookGate(*club, opponent, Competition(), ticketPrice, attendance, GateShareOf(*club));
}

// Adds up shares without paying anything. With sales of 1000 in a single cup match, two present
// coaches give 1000 and one gives 500.
int64_t Match::GateOfPresentCoaches() const {
    int64_t total = 0;
    for (const auto& club : {homeTeam, awayTeam})
        if (club && CoachPresent(*club)) total += GateShareOf(*club);
    return total;
}

// Pays the same shares that GateOfPresentCoaches sums and returns what was really paid. Nothing
// records that it has run, so every call pays.
int64_t Match::PayGateAgainToPresentCoaches() {
    if (!homeTeam || !awayTeam) return 0;
    int64_t total = 0;
    for (const auto& [club, opponent] : {std::pair{homeTeam, awayTeam}, std::pair{awayTeam, homeTeam}}) {
        const int64_t share = GateShareOf(*club);
        // Skipping an empty share keeps transactions of zero out of the club's books.
        if (share <= 0 || !CoachPresent(*club)) continue;
        // Goes straight to the account instead of through BookGate, so the ticket records do not
        // count the same spectators twice.
        club->MoneyTransaction(share, TicketsOf(Competition()), false, {opponent->Name()});
        total += share;
    }
    return total;
}

} // namespace zorbalo
