// A player's side of the transfer economy: the best offer that other clubs make for him, drawn once per match
// day and checked afterwards, and his salary demands.
//
// The single-precision steps, the rounding and the order of the random draws are part of the rules: a seeded
// game must replay the same transfers.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/Coach.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/TransferHelpers.h"
#include "world/DataManager.h"

namespace zorbalo {

namespace {

using transfers::PickFrom;
using transfers::TruncateToInt32;

// Offers for a player of the squad are asked of this many clubs drawn at random, once per match day.
constexpr int kOfferDraws = 10;

bool HasHumanCoach(const Team& team) {
    return team.Coach() && team.Coach()->human;
}

} // namespace

void Player::ComputeBestOffer(const zorbalo::Team& forTeam) {
    const int64_t fairPrice = FairPrice();
    const int64_t fairSalary = GetFairSalary(skill, DataManager::PLAYER_SALARY_MAX);
    CheckBestOffer(forTeam, fairSalary, fairPrice);

    const DataManager* dm = DataManager::instance;
    if (!dm || !dm->allTeams) return;
    for (int i = 0; i < kOfferDraws; ++i) {
        zorbalo::Team* club = PickFrom<zorbalo::Team>(*dm->allTeams);
        if (!club || club == &forTeam || HasHumanCoach(*club)) continue;
        const int64_t offer = club->GetOfferForPlayer(*this, 0, fairSalary, fairPrice);
        if (offer > bestOfferValue) {
            bestOfferValue = offer;
            SetBestOfferTeam(club);
        }
    }
}

void Player::CheckBestOffer(const zorbalo::Team& forTeam) {
    if (!bestOfferTeam) return;
    CheckBestOffer(forTeam, GetFairSalary(skill, DataManager::PLAYER_SALARY_MAX), FairPrice());
}

void Player::CheckBestOffer(const zorbalo::Team& /*forTeam*/, int64_t newSalary, int64_t fairPrice) {
    if (!bestOfferTeam) return;
    bestOfferValue = bestOfferTeam->GetOfferForPlayer(*this, 0, newSalary, fairPrice);
    if (bestOfferValue == 0) SetBestOfferTeam(nullptr);
}

int64_t Player::MaxSalaryIncrease() const {
    return TruncateToInt32(static_cast<float>(salary) * 1.2f + 500.0f);
}

bool Player::AcceptsNewSalary(int64_t newSalaryProposed, int64_t& newSalaryDemanded) {
    const float fairDemand = static_cast<float>(GetFairSalary(skill, DataManager::PLAYER_SALARY_MAX)) * 1.3f;
    int64_t demand = std::min(static_cast<int64_t>(fairDemand), MaxSalaryIncrease());
    demand = static_cast<int64_t>(std::nearbyint(static_cast<double>(demand) / 100.0)) * 100;
    demand = std::clamp(demand, DataManager::PLAYER_SALARY_MIN, DataManager::PLAYER_SALARY_MAX);
    newSalaryDemanded = demand;
    const bool accepted = static_cast<float>(newSalaryProposed) >= static_cast<float>(demand) * 0.9f;
    if (accepted) SetSalary(newSalaryProposed);
    return accepted;
}

} // namespace zorbalo
