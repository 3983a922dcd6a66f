// How a cup tie is decided on the pitch of its deciding match (a second leg or a single match): aggregate,
// away goals, extra time, a penalty shoot-out kick by kick, or a draw weighted by the clubs' skill. The
// match-day clock asks at fixed moments (90 and 120 minutes, every shoot-out kick); a winner, once set,
// stays.
#include <memory>

#include "foundation/ZorbaloOptions.h"
#include "model/ListOfPlayers.h"
#include "model/Match.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "world/GameConstants.h"
#include "world/GlobalCalendar.h"

namespace zorbalo {

namespace {

// The moments where play ends: full time and the end of extra time. A tie is never decided in between.
bool IsEndOfPlay(int minutesPlayed) {
    return minutesPlayed == 90 || minutesPlayed >= 120;
}

// The side's call of the coming shoot-out kick: the newest event, a PenaltyPlayer of that club; else none.
Match::MatchEvent* OpenCall(Match& match, const std::shared_ptr<Team>& kicking) {
    if (match.eventList.empty()) return nullptr;
    Match::MatchEvent& last = match.eventList.back();
    return (last.eventType == MatchEventType::PenaltyPlayer && last.team == kicking) ? &last : nullptr;
}

} // namespace

CompetitionType Match::Competition() const {
    return calEntry ? calEntry->gameCompetition : CompetitionType::None;
}

MatchType Match::GetMatchType() const {
    return calEntry ? calEntry->matchType : MatchType::League;
}

bool Match::IsCupMatch() const {
    const CompetitionType competition = Competition();
    return competition == CompetitionType::NationalCup || competition == CompetitionType::InternationalCup;
}

bool Match::FirstLegPlayed() const {
    const CompetitionType competition = Competition();
    if (GetMatchType() != MatchType::CupSecondLeg || !IsCupMatch()) return false;
    const bool optionPlaysIt = competition == CompetitionType::NationalCup
                                   ? ZorbaloOptions::playNationalCupFirstLeg
                                   : ZorbaloOptions::playInternationalCupFirstLeg;
    // -1 is a club's "no first leg in this round".
    const size_t cup = static_cast<size_t>(competition);
    return optionPlaysIt && homeTeam && awayTeam && homeTeam->teamSeason.goalsFirstLeg[cup] >= 0 &&
           awayTeam->teamSeason.goalsFirstLeg[cup] >= 0;
}

bool Match::CanTerminate(bool mustTerminate) {
    const CompetitionType competition = Competition();
    if (competition == CompetitionType::League) return true;
    if (!IsCupMatch()) return false;
    if (GetMatchType() == MatchType::CupFirstLeg) return true;
    CheckCupRoundWinner(mustTerminate);
    return matchCupRoundWinner != MatchCupRoundWinner::None;
}

void Match::CheckCupRoundWinner(bool mustTerminate) {
    if (matchCupRoundWinner != MatchCupRoundWinner::None) return;
    const CompetitionType competition = Competition();
    const MatchType type = GetMatchType();
    if (!IsCupMatch() || (type != MatchType::CupSecondLeg && type != MatchType::CupSingleLeg)) return;
    if (!homeTeam || !awayTeam) {
        platform::Log::Error("Match::CheckCupRoundWinner: a cup match without both clubs");
        return;
    }
    // A lead in the middle of play decides nothing: the other side may still score.
    if (!mustTerminate && !IsEndOfPlay(minutesPlayed)) return;

    const int homeGoals = homeTeam->teamMatch.goals;
    const int awayGoals = awayTeam->teamMatch.goals;
    if (FirstLegPlayed()) {
        const size_t cup = static_cast<size_t>(competition);
        const int homeFirstLeg = homeTeam->teamSeason.goalsFirstLeg[cup];
        const int awayFirstLeg = awayTeam->teamSeason.goalsFirstLeg[cup];
        const int homeAggregate = homeGoals + homeFirstLeg;
        const int awayAggregate = awayGoals + awayFirstLeg;
        // The home club of the second leg played the first leg away: its first-leg goals are its away goals.
        if (homeAggregate != awayAggregate)
            matchCupRoundWinner =
                homeAggregate > awayAggregate ? MatchCupRoundWinner::Home : MatchCupRoundWinner::Away;
        else if (homeFirstLeg != awayGoals)
            matchCupRoundWinner =
                homeFirstLeg > awayGoals ? MatchCupRoundWinner::Home : MatchCupRoundWinner::Away;
    } else if (homeGoals != awayGoals) {
        matchCupRoundWinner = homeGoals > awayGoals ? MatchCupRoundWinner::Home : MatchCupRoundWinner::Away;
    }
    if (matchCupRoundWinner == MatchCupRoundWinner::None &&
        (!ZorbaloOptions::penaltiesShootoutEnabled || mustTerminate))
        matchCupRoundWinner = ChooseRandomCupMatchWinner();
}

MatchCupRoundWinner Match::ChooseRandomCupMatchWinner() const {
    ZorListOf<Team> both;
    both.Add(homeTeam);
    both.Add(awayTeam);
    const auto picked = both.RandomItem(static_cast<int>(TeamWeightCriteria::AverageSkill));
    return picked == homeTeam ? MatchCupRoundWinner::Home : MatchCupRoundWinner::Away;
}

void Match::PreparePenaltyShootout() {
    if (homeTeam) homeTeam->PreparePenaltyShootout();
    if (awayTeam) awayTeam->PreparePenaltyShootout();
}

void Match::PrepareHomeTeam() {
    if (homeTeam && !homeTeam->teamMatch.Prepared()) homeTeam->PrepareMatch(*this);
}

void Match::PrepareAwayTeam() {
    if (awayTeam && !awayTeam->teamMatch.Prepared()) awayTeam->PrepareMatch(*this);
}

MatchEventType Match::ShootPenalty(bool isHomeTeam, const std::shared_ptr<Player>& penaltyPlayer,
                                   bool inMatchPenalty, int gameTime) {
    const std::shared_ptr<Team>& kicking = isHomeTeam ? homeTeam : awayTeam;
    const std::shared_ptr<Team>& opponent = isHomeTeam ? awayTeam : homeTeam;
    if (!kicking || !opponent || !penaltyPlayer) {
        platform::Log::Error("Match::ShootPenalty: a kick without both clubs or without a taker");
        return MatchEventType::PenaltyOver;
    }
    const MatchEventType result = kicking->ShootPenalty(*opponent, penaltyPlayer, inMatchPenalty, gameTime);
    if (!inMatchPenalty) {
        // The side's call of this kick takes the result and the match score (never the shoot-out score).
        // Without the call (a caller that announced nothing) the result is a new event, so no other event is
        // overwritten.
        if (MatchEvent* call = OpenCall(*this, kicking)) {
            call->eventType = result;
            call->goalsHome = GoalsHome();
            call->goalsAway = GoalsAway();
        } else {
            AddEvent(result, gameTime, *kicking, penaltyPlayer, GoalsHome(), GoalsAway());
        }
    } else if (result == MatchEventType::PenaltyGoalInMatch) {
        AddEvent(result, gameTime, *kicking, penaltyPlayer, GoalsHome(), GoalsAway());
    }
    return result;
}

void Match::ShootPenaltyForComputer(bool isHomeTeam, int gameTime) {
    const std::shared_ptr<Team>& kicking = isHomeTeam ? homeTeam : awayTeam;
    if (!kicking) return;
    const auto& takers = kicking->teamMatch.penaltyPlayers;
    const std::shared_ptr<Player> taker = takers ? takers->Player(0) : nullptr;
    if (!taker) {
        // Nobody left to kick: the kick counts as missed, so that the shoot-out still comes to an end.
        ++kicking->teamMatch.penaltiesShot;
        if (MatchEvent* call = OpenCall(*this, kicking)) {
            call->eventType = MatchEventType::PenaltyOver;
            call->goalsHome = GoalsHome();
            call->goalsAway = GoalsAway();
        }
        return;
    }
    ShootPenalty(isHomeTeam, taker, false, gameTime);
    // The taker goes to the back of the line: the takers kick in turn and start over after the last.
    takers->RemoveAt(0);
    takers->Add(taker);
}

bool Match::CheckFinishedPenalties() {
    if (!homeTeam || !awayTeam) return false;
    Team::TeamMatch& h = homeTeam->teamMatch;
    Team::TeamMatch& a = awayTeam->teamMatch;
    constexpr int N = GameConstants::PENALTIES_COUNT_UNTIL_SUDDEN_DEATH;
    bool goesOn = false;
    bool homeWins = h.penaltyShootoutGoals > a.penaltyShootoutGoals;
    if (h.penaltiesShot <= N) {
        // Each side can still catch up with the kicks it has left of the first five.
        goesOn = N + a.penaltyShootoutGoals - a.penaltiesShot >= h.penaltyShootoutGoals &&
                 N + h.penaltyShootoutGoals - h.penaltiesShot >= a.penaltyShootoutGoals;
    } else if (h.penaltiesShot != a.penaltiesShot) {
        // Sudden death: the away side answers each home kick.
        goesOn = true;
    } else if (h.penaltyShootoutGoals == a.penaltyShootoutGoals) {
        // Two sides without any taker could only miss for ever; the weighted draw then decides.
        const bool noTakers = (!h.penaltyPlayers || h.penaltyPlayers->Empty()) &&
                              (!a.penaltyPlayers || a.penaltyPlayers->Empty());
        goesOn = !noTakers;
        if (noTakers) homeWins = ChooseRandomCupMatchWinner() == MatchCupRoundWinner::Home;
    }
    if (goesOn) return true;
    h.penaltyShootoutStatus = homeWins ? PenaltyShootoutStatus::Won : PenaltyShootoutStatus::Lost;
    a.penaltyShootoutStatus = homeWins ? PenaltyShootoutStatus::Lost : PenaltyShootoutStatus::Won;
    if (matchCupRoundWinner == MatchCupRoundWinner::None)
        matchCupRoundWinner = homeWins ? MatchCupRoundWinner::Home : MatchCupRoundWinner::Away;
    return false;
}

} // namespace zorbalo
