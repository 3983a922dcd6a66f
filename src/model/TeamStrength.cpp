// How strong a club is on the pitch and what that means minute by minute: the attack and defence forces of its
// line-up, its chance of a goal against an opponent, the form drift of its squad, and the replacement of a
// sent-off or injured player when no coach of this device decides it. The forces are recomputed after every
// change of the line-up, so a sending-off weakens the club at once.
#include <cmath>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "foundation/SoundManager.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/Match.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "world/DataManager.h"

namespace zorbalo {

namespace {

// Per PlayerPosition: the keeper counts only through the formation's balance.
constexpr std::array<float, NUM_PLAYER_POSITIONS> kStrengthWeight = {0.0f, 0.1f, 0.6f, 0.9f};
constexpr float kHomeFactor = 1.15f;
constexpr float kMoraleShare = 0.1f;
constexpr uint32_t kSuperPowerFactor = 10;

int PositionIndex(PlayerPosition position) {
    const int index = static_cast<int>(position);
    return (index >= 0 && index < NUM_PLAYER_POSITIONS) ? index : -1;
}

} // namespace

// ---- Forces -----------------------------------------------------------------------------------

void Team::ComputeAverageAttackDefence() {
    std::array<int, NUM_PLAYER_POSITIONS> skillSum{};
    std::array<int, NUM_PLAYER_POSITIONS> count{};
    if (teamMatch.selectedPlayers) {
        for (const auto& item : *teamMatch.selectedPlayers) {
            const auto& player = static_cast<const Player&>(*item);
            const int position = PositionIndex(player.position);
            if (position < 0) continue;
            skillSum[static_cast<size_t>(position)] += player.GetGameSkill();
            ++count[static_cast<size_t>(position)];
        }
    }

    int64_t strengthSum = initLevel;
    for (size_t i = 0; i < kStrengthWeight.size(); ++i)
        strengthSum += RoundHalfToEven(kStrengthWeight[i] * static_cast<float>(skillSum[i]));

    const float unbalance = CalculateFormationUnbalance(count);
    const int attack = RoundHalfToEven(static_cast<float>(strengthSum) / unbalance);
    // The defence pays for an unbalanced formation twice.
    const int defence = RoundHalfToEven(static_cast<float>(attack) / unbalance);

    if (teamMatch.isHome) {
        attackForce = RoundHalfToEven(static_cast<float>(attack) * kHomeFactor);
        defenseForce = RoundHalfToEven(static_cast<float>(defence) * kHomeFactor);
    } else {
        attackForce = attack;
        defenseForce = defence;
    }

    if (Coach() && Coach()->human && ZorbaloOptions::humanCoachSuperPower) {
        // Wraps like the 32-bit original instead of overflowing.
        attackForce = static_cast<int32_t>(static_cast<uint32_t>(attackForce) * kSuperPowerFactor);
        defenseForce = static_cast<int32_t>(static_cast<uint32_t>(defenseForce) * kSuperPowerFactor);
    }

    const float factor =
        static_cast<float>(morale) / static_cast<float>(DataManager::TEAM_MORALE_MAX) * kMoraleShare + 1.0f;
    attackForce = RoundHalfToEven(factor * static_cast<float>(attackForce));
    defenseForce = RoundHalfToEven(factor * static_cast<float>(defenseForce));
}

// ---- Substitutions ----------------------------------------------------------------------------

void Team::ForcedSubstitutionByComputer(Match& match, int gameTime) {
    teamMatch.forcedSubstitution = false;
    if (!teamMatch.selectedPlayers) return;
    std::shared_ptr<Player> leaving;
    for (const auto& item : *teamMatch.selectedPlayers) {
        const auto& player = static_cast<const Player&>(*item);
        if (player.playerMatch.sentOff || player.playerMatch.injured) {
            leaving = std::static_pointer_cast<Player>(item);
            break;
        }
    }
    if (leaving) SubstitutePlayer(match, leaving, gameTime);
}

void Team::SubstitutePlayer(Match& match, const std::shared_ptr<Player>& playerToGo, int gameTime) {
    const auto& lineUp = teamMatch.selectedPlayers;
    const auto& bench = teamMatch.substitutePlayers;
    if (!lineUp || !playerToGo) return;
    // Keeps the player alive while the lists let go of him.
    const std::shared_ptr<Player> going = playerToGo;

    if (teamMatch.numSubstitutionsAvailable <= 0) {
        lineUp->Remove(going);
        ComputeAverageAttackDefence();
        return;
    }

    const bool keeper = going->position == PlayerPosition::Goalkeeper;
    if (going->playerMatch.sentOff) {
        // His card is already an event of the match: he leaves without one.
        lineUp->Remove(going);
        const auto benchKeeper = (keeper && bench) ? bench->GetFirstPlayerByPosition(PlayerPosition::Goalkeeper)
                                                   : nullptr;
        // A keeper from the bench takes the place of a random player, so the club keeps someone in goal.
        const auto makingRoom = benchKeeper ? lineUp->RandomItem() : nullptr;
        if (makingRoom)
            SubstitutePlayersInMatch(match, makingRoom, benchKeeper, gameTime);
        else
            ComputeAverageAttackDefence();
        return;
    }

    std::shared_ptr<Player> comingIn;
    if (bench) {
        if (!keeper) {
            comingIn = bench->GetFirstPlayerByPosition(going->position);
            for (int i = 0; !comingIn && i < bench->Count(); ++i) {
                const auto candidate = bench->Player(i);
                if (candidate->position != PlayerPosition::Goalkeeper) comingIn = candidate;
            }
        } else {
            comingIn = bench->GetFirstPlayerByPosition(PlayerPosition::Goalkeeper);
            if (!comingIn) comingIn = bench->RandomItem();
        }
    }
    if (comingIn) {
        SubstitutePlayersInMatch(match, going, comingIn, gameTime);
    } else {
        lineUp->Remove(going);
        ComputeAverageAttackDefence();
    }
}

void Team::SubstitutePlayersInMatch(Match& match, const std::shared_ptr<Player>& playerOut,
                                    const std::shared_ptr<Player>& playerIn, int gameTime) {
    if (!teamMatch.selectedPlayers) teamMatch.selectedPlayers = std::make_shared<ListOfPlayers>();
    // Copies: the arguments may be elements of the lists changed below.
    const std::shared_ptr<Player> out = playerOut;
    const std::shared_ptr<Player> in = playerIn;
    teamMatch.selectedPlayers->RemoveWithEvent(match, *this, out, gameTime);
    teamMatch.selectedPlayers->AddWithEvent(match, *this, in, gameTime);
    if (teamMatch.substitutePlayers) teamMatch.substitutePlayers->Remove(in);
    --teamMatch.numSubstitutionsAvailable;
    ComputeAverageAttackDefence();
}

// ---- The club's draws -------------------------------------------------------------------------

namespace {

std::optional<int> ComputeGoalStrength(int attackForce, int opponentDefenseForce, int goalFrequency) {
    // Whole-number arithmetic wraps like the 32-bit original instead of overflowing.
    const auto numerator = static_cast<int32_t>(2u * static_cast<uint32_t>(attackForce));
    const auto denominator = static_cast<int32_t>(static_cast<uint32_t>(opponentDefenseForce) + 1u);
    if (denominator == 0 || (numerator == std::numeric_limits<int32_t>::min() && denominator == -1))
        return std::nullopt;
    const int32_t q = numerator / denominator;
    const float lnArgument = static_cast<float>(static_cast<int64_t>(q) + 1);
    const float ln = static_cast<float>(std::log(static_cast<double>(lnArgument)));
    const float a = static_cast<float>(goalFrequency) * 0.9f * ln;
    // A negative quotient (negative forces) has no logarithm.
    if (!std::isfinite(a)) return std::nullopt;
    return RoundHalfToEven(a);
}

// Goal strengths already worked out, by their inputs: each club asks for its own twice a minute, and the
// logarithm and the division would otherwise be most of a minute's work. The inputs are the whole key, so an
// entry is never stale; a collision only costs the computation. The match day runs on one thread.
struct GoalStrengthMemo {
    int attack = 0;
    int defence = 0;
    int frequency = 0;
    std::optional<int> strength;
    bool valid = false;
};
std::array<GoalStrengthMemo, 256> goalStrengthMemo;

} // namespace

std::optional<int> Team::GoalStrength(int attackForce, int opponentDefenseForce) {
    const int frequency = ZorbaloOptions::goalFrequency;
    const uint32_t key = (static_cast<uint32_t>(attackForce) * 0x9E3779B1u) ^
                         (static_cast<uint32_t>(opponentDefenseForce) * 0x85EBCA77u);
    GoalStrengthMemo& memo = goalStrengthMemo[key >> 24];
    if (!memo.valid || memo.attack != attackForce || memo.defence != opponentDefenseForce ||
        memo.frequency != frequency)
        memo = {attackForce, opponentDefenseForce, frequency,
                ComputeGoalStrength(attackForce, opponentDefenseForce, frequency), true};
    return memo.strength;
}

bool Team::ScoresGoal(Match& match, int matchMinutes, const Team& opponent) {
    // In the first half a goal becomes possible from a random minute on.
    const int earliest = static_cast<int>(Util::GetRandomDouble() * 45.0);
    if (matchMinutes < earliest) return false;

    const std::optional<int> strength = GoalStrength(attackForce, opponent.defenseForce);
    if (!strength) {
        platform::Log::Breadcrumb(fmt::format("ScoresGoal exception no goal strength for {} (attack {}) against {} "
                                              "(defence {})",
                                              Name(), attackForce, opponent.Name(), opponent.defenseForce));
        return false;
    }
    const double r = Util::GetRandomDouble();
    const float chance = static_cast<float>(static_cast<int64_t>(*strength) - teamMatch.goals) / 180.0f;
    bool goal = r < static_cast<double>(chance);
    // A club at or above its strength still has the one chance in a thousand.
    if (!goal && ZorbaloOptions::goalFrequency > 0) goal = Util::GetRandomInt(1000) == 0;
    if (!goal) return false;

    if (!teamMatch.selectedPlayers || teamMatch.selectedPlayers->Empty()) {
        platform::Log::Breadcrumb(fmt::format("ScoresGoal exception {} has no player on the pitch to score", Name()));
        return false;
    }
    ++teamMatch.goals;
    if (match.HasPresentCoach() && SoundManager::instance && DataManager::instance)
        SoundManager::instance->PlaySound(DataManager::instance->GetMatchEventAudioSource(MatchEventType::Goal), true);
    return true;
}

void Team::ComputePlayerDeltaSkill() {
    // A club without a squad list (a damaged saved game) is treated like an empty squad: no draw, logged.
    const ListOfPlayers* squad = Players().get();
    const int count = squad ? squad->Count() : 0;
    const int index = platform::Random::Range(0, count);
    if (index < 0 || index >= count) {
        const std::string message = fmt::format("Exception in Team:ComputePlayerDeltaSkill. Team.Name={}. {}", Name(),
                                                fmt::format("no squad player at index {}", index));
        platform::Log::Error(message);
        platform::Log::Breadcrumb(message);
        return;
    }
    // Twice a minute in every match: the element itself, without taking a share of it.
    // One step down on the pitch, one up off it, computed rather than branched on: which of the two it is
    // is a coin toss the processor cannot predict.
    auto& player = static_cast<Player&>(*squad->Items()[static_cast<size_t>(index)]);
    player.playerMatch.deltaSkill += player.selected == PlayerSelected::Playing ? -1 : 1;
}

} // namespace zorbalo
