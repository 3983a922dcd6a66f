// A club's preparation for a match day: who plays, who sits on the bench and who is left out, for the computer
// and for a human coach's formation pick, and how far a line-up is from the ideal formation. The list orders
// are behaviour: the computer's line-up keeps its pick order, the bench and the unused players (and a
// formation's line-up) are sorted by position and name.
#include <charconv>
#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/Match.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/log/Log.h"

namespace zorbalo {

namespace {

constexpr int LINE_UP_SIZE = 11;
constexpr int BENCH_SIZE = 7;

// Indexed by PlayerPosition.
constexpr std::array<int, NUM_PLAYER_POSITIONS> kIdealCount = {1, 4, 3, 2};
constexpr std::array<float, NUM_PLAYER_POSITIONS> kUnbalanceExponent = {1.0f, 1.5f, 1.0f, 2.0f};
constexpr float kUnbalanceRoot = 0.1f;

int PositionIndex(PlayerPosition position) {
    const int index = static_cast<int>(position);
    return (index >= 0 && index < NUM_PLAYER_POSITIONS) ? index : -1;
}

// The day's pool: the first numAvailablePlayersMax available squad players, in squad order.
ListOfPlayers DayPool(const Team& team) {
    return ListOfPlayers(*team.Players(), ZorbaloOptions::numAvailablePlayersMax, true);
}

void AppendAll(ListOfPlayers& to, const ListOfPlayers& from) {
    for (const auto& item : from) to.Add(item);
}

// A piece of a formation text as a whole number; an unreadable piece counts as 0 (with a warning), so that a
// damaged text gives the best outfield players rather than no line-up.
int FormationNumber(std::string_view piece, std::string_view formation) {
    piece = Util::TrimWhiteSpace(piece);
    if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    if (error != std::errc() || end != piece.data() + piece.size() || piece.empty()) {
        platform::Log::Warningf("Team::SetSelectedPlayers: \"{}\" in the formation \"{}\" is not a number", piece,
                                formation);
        return 0;
    }
    return value;
}

} // namespace

// ---- Preparation ------------------------------------------------------------------------------

void Team::PrepareMatch(const Match& currentMatch) {
    try {
        teamMatch.isHome = currentMatch.CheckTeamPlaysHome(*this);
        // A club without a squad list (a damaged saved game) stays unprepared, like any failure here.
        if (!Players()) throw std::runtime_error(fmt::format("{} has no squad", Name()));
        for (const auto& item : *Players()) static_cast<Player&>(*item).selected = PlayerSelected::None;
        if (Coach() && Coach()->Present(ZorbaloOptions::SimulationFlag::TeamManagement))
            ComputePlayerOffers();
        else
            PrepareMatchByComputer(&currentMatch);
    } catch (const std::exception& e) {
        platform::Log::Breadcrumb(fmt::format("Team::PrepareMatch exception {}", e.what()));
    }
}

void Team::PrepareMatchByComputer(const Match* /*match*/) {
    AutoUpdatePlayerSalaries();
    TrySellPlayers();
    UpdateDirectSellPrices();
    TryBuildStadium();

    // After the sales and salary changes, which may reorder the squad.
    ListOfPlayers pool = DayPool(*this);
    auto lineUp = std::make_shared<ListOfPlayers>();
    const auto choose = [&](int gk, int df, int mf, int fw) {
        AppendAll(*lineUp, ChooseBestPlayers(gk, df, mf, fw, LINE_UP_SIZE - lineUp->Count(), pool,
                                             PlayerSelected::Playing));
    };
    choose(1, 2, 2, 1);
    choose(0, 1, 1, 0);
    choose(0, 1, 0, 0);
    choose(0, 10, 10, 10);
    teamMatch.selectedPlayers = std::move(lineUp);

    SetSubstitutePlayers(pool);
    SetUnusedPlayers(pool);
    ComputeAverageAttackDefence();
    teamMatch.prepared = true;
}

void Team::PrePrepareMatchByHuman(const Match* /*currentMatch*/) { ComputePlayerOffers(); }

// ---- Choosing ---------------------------------------------------------------------------------

ListOfPlayers Team::ChooseBestPlayers(int gkNumber, int dfNumber, int mfNumber, int fwNumber, int maxPlayers,
                                      ListOfPlayers& availablePlayers, PlayerSelected newSelectedState) const {
    availablePlayers.SortBySkill();
    ListOfPlayers chosen;
    std::array<int, NUM_PLAYER_POSITIONS> quota = {gkNumber, dfNumber, mfNumber, fwNumber};
    for (const auto& item : availablePlayers) {
        if (chosen.Count() >= maxPlayers) break;
        auto& player = static_cast<Player&>(*item);
        const int position = PositionIndex(player.position);
        if (position < 0 || quota[static_cast<size_t>(position)] <= 0) continue;
        chosen.Add(item);
        --quota[static_cast<size_t>(position)];
        player.selected = newSelectedState;
    }
    for (const auto& item : chosen) availablePlayers.Remove(item);
    return chosen;
}

void Team::SetSubstitutePlayers(ListOfPlayers& fromThesePlayers) {
    auto bench = std::make_shared<ListOfPlayers>(
        ChooseBestPlayers(1, 1, 1, 1, BENCH_SIZE, fromThesePlayers, PlayerSelected::Substitute));
    AppendAll(*bench, ChooseBestPlayers(0, BENCH_SIZE, BENCH_SIZE, BENCH_SIZE, BENCH_SIZE - bench->Count(),
                                        fromThesePlayers, PlayerSelected::Substitute));
    // Goalkeepers only when the outfield players ran out.
    AppendAll(*bench, ChooseBestPlayers(BENCH_SIZE, 0, 0, 0, BENCH_SIZE - bench->Count(), fromThesePlayers,
                                        PlayerSelected::Substitute));
    bench->SortByPosition();
    teamMatch.substitutePlayers = std::move(bench);
}

void Team::SetUnusedPlayers(ListOfPlayers& availablePlayers) {
    auto unused = std::make_shared<ListOfPlayers>();
    for (const auto& item : availablePlayers) {
        static_cast<Player&>(*item).selected = PlayerSelected::Unused;
        unused->Add(item);
    }
    availablePlayers.Clear();
    unused->SortByPosition();
    teamMatch.unusedPlayers = std::move(unused);
}

void Team::SetPlayersByFormation(const Match* /*match*/, std::optional<std::string_view> formation) {
    ListOfPlayers pool = DayPool(*this);
    // Players outside the pool (injured, suspended, beyond the option's count) keep their state.
    for (const auto& item : pool) static_cast<Player&>(*item).selected = PlayerSelected::None;
    if (formation) {
        SetSelectedPlayers(pool, *formation);
    } else {
        auto lineUp = std::make_shared<ListOfPlayers>(
            ChooseBestPlayers(1, 2, 2, 1, LINE_UP_SIZE, pool, PlayerSelected::Playing));
        AppendAll(*lineUp, ChooseBestPlayers(0, 10, 10, 10, LINE_UP_SIZE - lineUp->Count(), pool,
                                             PlayerSelected::Playing));
        teamMatch.selectedPlayers = std::move(lineUp);
    }
    SetSubstitutePlayers(pool);
    SetUnusedPlayers(pool);
}

void Team::SetSelectedPlayers(ListOfPlayers& fromThesePlayers, std::string_view formation) {
    const std::string_view text = Util::TrimWhiteSpace(formation);
    std::array<int, NUM_PLAYER_POSITIONS> quota{};
    size_t start = 0;
    int read = 0;
    while (read < NUM_PLAYER_POSITIONS && start <= text.size()) {
        const size_t dash = text.find('-', start);
        const size_t end = dash == std::string_view::npos ? text.size() : dash;
        quota[static_cast<size_t>(read++)] = FormationNumber(text.substr(start, end - start), formation);
        if (dash == std::string_view::npos) break;
        start = dash + 1;
    }
    if (read < NUM_PLAYER_POSITIONS)
        platform::Log::Warningf("Team::SetSelectedPlayers: the formation \"{}\" has fewer than four numbers",
                                formation);

    auto lineUp = std::make_shared<ListOfPlayers>(ChooseBestPlayers(
        quota[0], quota[1], quota[2], quota[3], LINE_UP_SIZE, fromThesePlayers, PlayerSelected::Playing));
    if (lineUp->Count() <= LINE_UP_SIZE - 1)
        AppendAll(*lineUp, ChooseBestPlayers(0, 10, 10, 10, LINE_UP_SIZE - lineUp->Count(), fromThesePlayers,
                                             PlayerSelected::Playing));
    lineUp->SortByPosition();
    teamMatch.selectedPlayers = std::move(lineUp);
}

// ---- Formation --------------------------------------------------------------------------------

namespace {

// Balances already worked out, by their four counts: the forces ask after every change of a line-up and the
// five powers would be most of that work. The counts are the whole key, so an entry is never stale.
struct UnbalanceMemo {
    std::array<int, NUM_PLAYER_POSITIONS> count{};
    float unbalance = 0.0f;
    bool valid = false;
};
std::array<UnbalanceMemo, 64> unbalanceMemo;

float ComputeFormationUnbalance(const std::array<int, NUM_PLAYER_POSITIONS>& playerCount);

} // namespace

float Team::CalculateFormationUnbalance(const std::array<int, NUM_PLAYER_POSITIONS>& playerCount) {
    uint32_t key = 0;
    for (int c : playerCount) key = key * 31u + static_cast<uint32_t>(c);
    UnbalanceMemo& memo = unbalanceMemo[key & 63u];
    if (!memo.valid || memo.count != playerCount) memo = {playerCount, ComputeFormationUnbalance(playerCount), true};
    return memo.unbalance;
}

namespace {

float ComputeFormationUnbalance(const std::array<int, NUM_PLAYER_POSITIONS>& playerCount) {
    float sum = 0.0f;
    for (size_t i = 0; i < playerCount.size(); ++i) {
        const int64_t difference = static_cast<int64_t>(playerCount[i]) - kIdealCount[i];
        const float distance = static_cast<float>(difference < 0 ? -difference : difference);
        sum += static_cast<float>(std::pow(static_cast<double>(distance), static_cast<double>(kUnbalanceExponent[i])));
    }
    return static_cast<float>(std::pow(static_cast<double>(sum + 1.0f), static_cast<double>(kUnbalanceRoot)));
}

} // namespace

std::string Team::TeamMatch::GetMatchFormationString() const {
    std::array<int, NUM_PLAYER_POSITIONS> count{};
    if (selectedPlayers)
        for (int p = 0; p < NUM_PLAYER_POSITIONS; ++p)
            count[static_cast<size_t>(p)] = selectedPlayers->GetPlayersByPosition(static_cast<PlayerPosition>(p)).Count();
    return fmt::format("{}-{}-{}-{}", count[0], count[1], count[2], count[3]);
}

} // namespace zorbalo
