// How a club's side of a match row is shown: its score (with the first leg's goals of a second leg, or its
// shoot-out goals) and the colours of its score and of its coach's name. Colour and size tags are the
// rich-text tags the match-day texts understand.
#include <string>

#include <fmt/format.h>

#include "foundation/Util.h"
#include "model/Coach.h"
#include "model/Match.h"
#include "model/MatchTextColors.h"
#include "model/Team.h"
#include "world/DataManager.h"

namespace zorbalo {

using match_texts::StyleColor;

std::string Team::GetGoalsString(const Match& match, bool isHome, int defaultFontSize) const {
    const bool shootout = teamMatch.penaltyShootoutStatus != PenaltyShootoutStatus::None;
    const MatchType type = match.GetMatchType();
    const CompetitionType competition = match.Competition();
    if (type == MatchType::CupSecondLeg && match.IsCupMatch()) {
        if (shootout) return std::to_string(teamMatch.penaltyShootoutGoals);
        // A second leg without its first leg is played as a single match, and shown as one.
        if (match.FirstLegPlayed()) {
            const int small = RoundHalfToEven(static_cast<float>(defaultFontSize) * 0.7f);
            const int firstLeg = teamSeason.goalsFirstLeg[static_cast<size_t>(competition)];
            const std::string hex = Util::ColorToHex(StyleColor(&DataManager::COLOR_GOALS_FIRST_LEG));
            return isHome ? fmt::format("<size={2}><color=#{3}>{0}</color></size>  {1}", firstLeg,
                                        teamMatch.goals, small, hex)
                          : fmt::format("{1}  <size={2}><color=#{3}>{0}</color></size>", firstLeg,
                                        teamMatch.goals, small, hex);
        }
        return std::to_string(teamMatch.goals);
    }
    if (type == MatchType::CupSingleLeg && shootout) return std::to_string(teamMatch.penaltyShootoutGoals);
    return std::to_string(teamMatch.goals);
}

Color Team::GetGoalTextColor() const {
    switch (teamMatch.penaltyShootoutStatus) {
    case PenaltyShootoutStatus::Lost:
        return StyleColor(&DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_LOST_TEXT);
    case PenaltyShootoutStatus::Won:
        return StyleColor(&DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_WON_TEXT);
    case PenaltyShootoutStatus::Shooting:
        return StyleColor(&DataManager::COLOR_GOAL_STANDARD_TEXT);
    default:
        return StyleColor((Coach() && Coach()->human) ? &DataManager::COLOR_GOAL_HUMAN
                                                      : &DataManager::COLOR_GOAL_STANDARD_TEXT);
    }
}

Color Team::GetGoalBackgroundColor() const {
    switch (teamMatch.penaltyShootoutStatus) {
    case PenaltyShootoutStatus::Shooting:
        return StyleColor(&DataManager::COLOR_GOAL_STANDARD_BACKGROUND);
    case PenaltyShootoutStatus::Won:
        return StyleColor(&DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_WON_BACKGROUND);
    case PenaltyShootoutStatus::Lost:
        return StyleColor(&DataManager::COLOR_GOAL_PENALTY_SHOOTOUT_LOST_BACKGROUND);
    default:
        return Color{0.0f, 0.0f, 0.0f, 0.0f};
    }
}

Color Team::GetCoachTextColor() const {
    return Coach() ? Coach()->GetCoachTextColor() : StyleColor(&DataManager::COLOR_COACH_STANDARD);
}

} // namespace zorbalo
