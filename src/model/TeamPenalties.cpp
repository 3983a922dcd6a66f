// A club's penalties: its takers for a shoot-out, by goal skill, and each kick counted for the club (the
// shoot-out's kicks and goals, or an in-match goal for the taker and the club). The match decides the tie
// and records the events (MatchCup.cpp).
#include <memory>

#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "model/Team.h"

namespace zorbalo {

void Team::PreparePenaltyShootout() {
    // A copy without an owner: reordering the takers never touches the squad counts.
    teamMatch.penaltyPlayers = teamMatch.selectedPlayers
                                   ? std::make_shared<ListOfPlayers>(*teamMatch.selectedPlayers)
                                   : std::make_shared<ListOfPlayers>();
    teamMatch.penaltyPlayers->SortByGoalSkillDesc();
    teamMatch.penaltyShootoutStatus = PenaltyShootoutStatus::Shooting;
}

MatchEventType Team::ShootPenalty(const Team& opponent, const std::shared_ptr<Player>& penaltyPlayer,
                                  bool inMatchPenalty, int /*gameTime*/) {
    const MatchEventType result = penaltyPlayer->ShootPenalty(opponent, inMatchPenalty);
    if (!inMatchPenalty) ++teamMatch.penaltiesShot;
    if (result == MatchEventType::PenaltyGoalShootout) {
        ++teamMatch.penaltyShootoutGoals;
    } else if (result == MatchEventType::PenaltyGoalInMatch) {
        ++penaltyPlayer->playerMatch.goalsScored;
        ++teamMatch.goals;
    }
    return result;
}

} // namespace zorbalo
