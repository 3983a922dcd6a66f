// A club's side of the transfer economy: when it may sell or buy, how much it needs a player and would miss
// him, its offers for other clubs' players, the search of its squad's best offers, direct sell prices, the
// salary of a bought player, the bookings of a sale, and a computer club's sales and salary review.
//
// The single-precision steps, the rounding (halves to even only where a price or salary is rounded) and the
// order of the random draws are part of the rules: a seeded game must replay the same transfers.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>

#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "model/TransferHelpers.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/ListOfDivisions.h"

namespace zorbalo {

namespace {

using transfers::PickFrom;
using transfers::TruncateToInt32;

// A computer club's buyer search: the tries, and the tries again after every better offer with money.
constexpr int kSaleTries = 10;
constexpr int kSaleTriesInDebt = 20;

// value / step rounded to a whole number with halves to even, times step. A value that is not a number or
// infinite (a need from damaged squad counts) and a negative one give 0; prices never go negative.
int64_t RoundToStep(float value, float step) {
    const float steps = value / step;
    if (!std::isfinite(steps) || steps <= 0.0f) return 0;
    const double rounded = std::nearbyint(static_cast<double>(steps)) * static_cast<double>(step);
    if (rounded >= 9.2e18) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(rounded);
}

// The square root of the behaviour's number, taken in double precision and narrowed; the six behaviours are
// looked up.
float BehaviourRoot(PlayerBehaviour behaviour) {
    static const std::array<float, 7> roots = [] {
        std::array<float, 7> table{};
        for (size_t b = 0; b < table.size(); ++b)
            table[b] = static_cast<float>(std::sqrt(static_cast<double>(b)));
        return table;
    }();
    const int b = static_cast<int>(behaviour);
    if (b >= 0 && b < static_cast<int>(roots.size())) return roots[static_cast<size_t>(b)];
    return static_cast<float>(std::sqrt(static_cast<double>(b)));
}

bool HasCoachPresentForTeamManagement(const Team& team) {
    return team.Coach() && team.Coach()->Present(ZorbaloOptions::SimulationFlag::TeamManagement);
}

// Completes the sale to the buyer with the salary the buyer pays for the player's skill.
void SellTo(Team& seller, const std::shared_ptr<Player>& player, Team& buyer, int64_t price) {
    DataManager::PlayerTraded(player, seller.shared_from_this(), buyer.shared_from_this(), price,
                              buyer.AverageSalaryForSkill(player->skill));
}

} // namespace

// ---- Club rules -------------------------------------------------------------------------------------------

SellPlayer Team::CanSellPlayer(const Player& player) const {
    if (player.SoldToTeam()) return SellPlayer::Sold;
    if (player.LockedFor() > 0) return SellPlayer::Locked;
    if (GetTotalAccountablePlayers() < DataManager::PLAYERS_PER_TEAM_MIN + 1)
        return SellPlayer::MinTotalPlayers;
    if (player.position != PlayerPosition::Goalkeeper) {
        if (GetTotalAccountableFieldPlayers() < DataManager::FIELD_PLAYERS_PER_TEAM_MIN + 1)
            return SellPlayer::MinFieldPlayers;
    } else if (NumPlayersAccountable(PlayerPosition::Goalkeeper) <
               DataManager::GOALKEEPERS_PER_TEAM_MIN + 1) {
        return SellPlayer::MinGoalKeepers;
    }
    return SellPlayer::OK;
}

BuyPlayer Team::CanBuyPlayer(const Player& /*player*/, int64_t price) const {
    if (Money() < price) return BuyPlayer::Price;
    if (numPlayersTotal >= DataManager::PLAYERS_PER_TEAM_MAX) return BuyPlayer::TotalPlayersInSquad;
    if (GetTotalAccountablePlayers() >= DataManager::PLAYERS_PER_TEAM_MAX)
        return BuyPlayer::TotalPlayersIncludingAcquisitions;
    return BuyPlayer::OK;
}

float Team::PlayerNeed(const Player& player, const std::array<int32_t, NUM_PLAYER_POSITIONS>& counts) const {
    const int p = static_cast<int>(player.position);
    // A position outside the four (a damaged saved game) is needed by nobody.
    if (p < 0 || p >= NUM_PLAYER_POSITIONS) return 0.0f;
    // The row of the wanted squad; an average skill from a saved game may lie outside the table.
    const auto& wanted = DataManager::desiredNumPlayers[static_cast<size_t>(
        std::clamp(averageSkill / 20, 0, static_cast<int>(DataManager::desiredNumPlayers.size()) - 1))];

    const float have = static_cast<float>(counts[static_cast<size_t>(p)]);
    const float desired = static_cast<float>(wanted[static_cast<size_t>(p)]);
    int32_t total = 0;
    for (int32_t n : wanted)
        total += n;
    int32_t all = 2;
    for (int32_t n : counts)
        all += n;

    float n = std::sqrt(desired / (have + 2.0f) * static_cast<float>(total) / static_cast<float>(all));
    n *= std::sqrt(static_cast<float>(player.skill) / static_cast<float>(averageSkill));
    if (player.position == PlayerPosition::Goalkeeper &&
        counts[static_cast<size_t>(PlayerPosition::Goalkeeper)] < DataManager::GOALKEEPERS_PER_TEAM_MIN + 1)
        n *= 1.5f;
    if (player.Nationality() == nationality) n *= 1.2f;
    // A fair player is worth the most, a rascal the least.
    return n / BehaviourRoot(player.Behaviour());
}

float Team::PlayerLoss(const Player& player) const {
    std::array<int32_t, NUM_PLAYER_POSITIONS> counts = numPlayersAccountable;
    const int p = static_cast<int>(player.position);
    if (p >= 0 && p < NUM_PLAYER_POSITIONS) --counts[static_cast<size_t>(p)];
    return PlayerNeed(player, counts);
}

int64_t Team::GetOfferForPlayer(const Player& player, int64_t sellPrice, int64_t newSalary,
                                int64_t fairPrice) const {
    // No money, or no room in the squad: no offer.
    if (CanBuyPlayer(player, 0) != BuyPlayer::OK) return 0;
    double offer =
        static_cast<double>(fairPrice) * static_cast<double>(PlayerNeed(player, numPlayersAccountable));
    // An offer just below the asking price is raised to it.
    const double asking = static_cast<double>(sellPrice);
    if (0.95 * asking < offer && offer < asking) offer = asking;
    // Three rounds of salaries, the new player's included, stay in the bank.
    const int64_t budget = Money() - 3 * (GetTotalSalaries() + newSalary);
    float capped = std::min(static_cast<float>(offer), static_cast<float>(budget));
    capped = std::max(capped, 0.0f);
    return RoundToStep(capped, 100.0f);
}

int64_t Team::PlayerDirectSellPrice(const Player& player, int64_t fairPrice) const {
    if (CanSellPlayer(player) != SellPlayer::OK) return 0;
    const float value = static_cast<float>(fairPrice) * 1.6f * PlayerLoss(player);
    return RoundToStep(value, value > 100000.0f ? 1000.0f : 100.0f);
}

void Team::UpdateDirectSellPrices() {
    for (const auto& item : *Players()) {
        auto& player = static_cast<Player&>(*item);
        player.directSellPrice = PlayerDirectSellPrice(player, player.FairPrice());
    }
}

zorbalo::Team* Team::SellToBestBidder(const std::shared_ptr<Player>& player) {
    zorbalo::Team* bidder = player ? player->BestOfferTeam() : nullptr;
    if (bidder) SellTo(*this, player, *bidder, player->BestOfferValue());
    return bidder;
}

void Team::ComputePlayerOffers() {
    const bool firstOfTheDay = !teamMatch.playerOffersComputed;
    for (const auto& item : *Players()) {
        auto& player = static_cast<Player&>(*item);
        if (firstOfTheDay)
            player.ComputeBestOffer(*this);
        else
            player.CheckBestOffer(*this);
    }
    teamMatch.playerOffersComputed = true;
}

int64_t Team::AverageSalaryForSkill(int skill) const {
    int64_t salaries = 0;
    int64_t skills = 1;
    for (const auto& item : *Players()) {
        const auto& player = static_cast<const Player&>(*item);
        salaries += player.Salary();
        skills += player.skill;
    }
    // Skills are at least 1, so only a damaged saved game could bring the divisor to 0 or below.
    const int64_t perSkill = salaries / std::max<int64_t>(skills, 1);
    const float value = static_cast<float>(skill) * static_cast<float>(perSkill) / 100.0f;
    const float rounded = static_cast<float>(std::nearbyint(static_cast<double>(value)) * 100.0);
    return static_cast<int64_t>(std::clamp(rounded, static_cast<float>(DataManager::PLAYER_SALARY_MIN),
                                           static_cast<float>(DataManager::PLAYER_SALARY_MAX)));
}

// ---- Bookings of a sale -----------------------------------------------------------------------------------

void Team::PlayerSold(Player& player, int64_t price, Team* toTeam) {
    ChangeNumPlayersAccountable(player.position, -1);
    MoneyTransaction(price, TransactionType::PlayerSold, false, {static_cast<const ZorObject*>(&player)});
    player.SetSoldToTeam(toTeam);
}

void Team::PlayerBought(Player& player, int64_t price, int64_t newSalary) {
    ChangeNumPlayersAccountable(player.position, +1);
    player.nextSalary = newSalary;
    MoneyTransaction(-price, TransactionType::PlayerBought, false, {static_cast<const ZorObject*>(&player)});
}

// ---- A computer club's sales and salaries -----------------------------------------------------------------

void Team::TrySellPlayers() {
    const int64_t money = Money();
    ListOfPlayers& squad = *Players();

    // In debt, the best standing offer that can be paid is taken first.
    if (money < 0) {
        ComputePlayerOffers();
        squad.SortByBestOfferDesc();
        for (int i = 0; i < squad.Count(); ++i) {
            const auto player = squad.Player(i);
            zorbalo::Team* bidder = player->BestOfferTeam();
            if (CanSellPlayer(*player) != SellPlayer::OK || !bidder || player->BestOfferValue() < 1 ||
                bidder->CanBuyPlayer(*player, player->BestOfferValue()) != BuyPlayer::OK)
                continue;
            SellToBestBidder(player);
            return;
        }
    }

    // Otherwise a club sells when its money is short of three rounds of salaries, now and then, or when its
    // squad is larger than it wants. The draw is taken only when the money does not decide.
    const bool wantsToSell = static_cast<float>(money) / static_cast<float>(GetTotalSalaries()) < 3.0f ||
                             Util::GetRandomInt(10) == 0 ||
                             squad.Count() > DataManager::PLAYERS_PER_TEAM_DESIRED;
    if (!wantsToSell) return;

    squad.ComputePlayerLoss();
    // In debt the best-offer order stays: the players others want most go first.
    if (money >= 0) squad.SortByPlayerLoss();
    int tries = money < 0 ? kSaleTriesInDebt : kSaleTries;

    const DataManager* dm = DataManager::instance;
    if (!dm || !dm->allDivisions) return;
    for (int i = 0; i < squad.Count(); ++i) {
        const auto player = squad.Player(i);
        if (CanSellPlayer(*player) != SellPlayer::OK) continue;
        const int64_t fairPrice = player->FairPrice();
        const int64_t askingPrice = money < 0 ? 0 : PlayerDirectSellPrice(*player, fairPrice);
        int64_t best = 0;
        zorbalo::Team* buyer = nullptr;
        // The tries are shared by the whole squad.
        while (tries > 0) {
            // An empty division gives no club, and no club draw.
            const Division* division = PickFrom<Division>(*dm->allDivisions);
            zorbalo::Team* club = division ? PickFrom<zorbalo::Team>(division->teams) : nullptr;
            --tries;
            if (!club || club == this || HasCoachPresentForTeamManagement(*club) ||
                club->CanBuyPlayer(*player, fairPrice) != BuyPlayer::OK)
                continue;
            const int64_t offer =
                club->GetOfferForPlayer(*player, askingPrice, player->MyFairSalary(), fairPrice);
            if (offer > best) {
                best = offer;
                buyer = club;
                if (money >= 0) tries = kSaleTries;
            }
        }
        if (buyer && best >= askingPrice) {
            SellTo(*this, player, *buyer, best);
            return;
        }
    }
}

void Team::AutoUpdatePlayerSalaries() {
    Players()->SortBySalaryAsc();
    CheckSalaryChanges();
    Players()->SortBySalaryDesc();
    CheckSalaryChanges();
}

void Team::CheckSalaryChanges() {
    const bool inDebt = Money() < 0;
    for (const auto& item : *Players()) {
        auto& player = static_cast<Player&>(*item);
        // In debt every salary is looked at, whatever the contract.
        if (!player.CanChangeSalary(false) && !inDebt) continue;
        const int64_t fair = Player::GetFairSalary(player.skill, this, player.MaxSalaryIncrease());
        const int64_t next = static_cast<int64_t>(TruncateToInt32(static_cast<float>(fair) / 100.0f)) * 100;
        const float salary = static_cast<float>(player.Salary());
        const float nextSalary = static_cast<float>(next);
        if (salary / nextSalary > 1.1f || nextSalary / 1.1f > salary) {
            player.SetSalary(next);
            return;
        }
    }
}

} // namespace zorbalo
