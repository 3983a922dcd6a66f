// Speed of the club and player lists on the day loop's and the transfer market's hot paths: sorting a
// standings table and a full scan of the world's players by the market search.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "foundation/TextCulture.h"
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"

using namespace zorbalo;

namespace {

std::shared_ptr<Team> MakeClub(int index, int squadSize) {
    auto squad = std::make_shared<ListOfPlayers>();
    for (int i = 0; i < squadSize; ++i) {
        const auto position = static_cast<PlayerPosition>(i < 4 ? 0 : 1 + i % 3);
        squad->Add(std::make_shared<Player>(fmt::format("Jogador {} {}", index, i), i % 7 == 0, position, "POR",
                                            40 + (index + i) % 50, index * 100 + i + 1));
    }
    auto team = std::make_shared<Team>(index + 1, fmt::format("Clube {}", index), std::nullopt, "255,255,255",
                                       "0,0,0", 50, squad, "POR");
    team->SetCoach(std::make_shared<Coach>(fmt::format("Treinador {}", index), index + 1, 50));
    return team;
}

} // namespace

// A standings table of 20 clubs with ties down to the previous position; each run starts from the same
// unsorted order (restoring it is part of the measured time).
static void BM_SortStandingsOf20Clubs(benchmark::State& state) {
    std::vector<std::shared_ptr<Team>> clubs;
    for (int i = 0; i < 20; ++i) {
        auto club = MakeClub(i, 0);
        club->teamSeason.points = 30 + (i * 7) % 5;
        club->teamSeason.goalsFor = 20 + (i * 3) % 4;
        club->teamSeason.goalsAgainst = 15 + (i * 5) % 3;
        club->teamSeason.matchesWon = 8 + i % 2;
        club->teamSeason.leaguePosition = 20 - i;
        clubs.push_back(club);
    }
    ListOfTeams table;
    for (const auto& club : clubs) table.Add(club);
    const std::vector<ZorList::Item> unsorted(table.begin(), table.end());
    for (auto _ : state) {
        std::copy(unsorted.begin(), unsorted.end(), table.begin());
        table.SortBySeasonPoints();
        benchmark::DoNotOptimize(table.Team(0));
    }
}
BENCHMARK(BM_SortStandingsOf20Clubs);

// 20,000 sellable players of 500 computer clubs, searched with the market's criteria and a name that no one
// has, so that every player is looked at.
static void BM_TransferSearchFullScanOf20000Players(benchmark::State& state) {
    TextCulture::SetCurrent("en");
    std::vector<std::shared_ptr<Team>> clubs;
    ListOfPlayers allPlayers;
    for (int c = 0; c < 500; ++c) {
        auto club = MakeClub(c, 40);
        for (const auto& item : *club->Players()) {
            static_cast<Player&>(*item).directSellPrice = 150000;
            allPlayers.Add(item);
        }
        clubs.push_back(club);
    }
    const auto searching = MakeClub(9999, 20);
    Coach::PlayerSearchOptions options;
    options.playerName = "Zzyzx";
    for (auto _ : state) {
        ListOfPlayers found = allPlayers.GetPlayersBySearch(options, searching.get(), 50);
        benchmark::DoNotOptimize(found.Count());
    }
    state.SetItemsProcessed(state.iterations() * allPlayers.Count());
}
BENCHMARK(BM_TransferSearchFullScanOf20000Players)->Unit(benchmark::kMicrosecond);
