// The world of the match-day benchmarks: main divisions of computer clubs with a data manager on a headless
// engine, and the day's fixtures prepared for kick-off.
#pragma once

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "foundation/TextCulture.h"
#include "foundation/Util.h"
#include "model/Coach.h"
#include "model/ListOfMatches.h"
#include "model/ListOfPlayers.h"
#include "model/Match.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/GlobalCalendar.h"
#include "world/ListOfDivisions.h"

namespace zorbalo::bench {

// Main divisions (five unless told) of 16 clubs of 30 players each, with computer coaches and a data
// manager, on a headless engine; one league round's calendar entry.
struct LeagueWorld {
    static constexpr int kClubsPerDivision = 16;

    explicit LeagueWorld(int divisionCount = 5) {
        platform::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() /
                                     "resources");
        platform::Log::SetStderrLevel(platform::LogLevel::Error);
        platform::Engine::Init({.headless = true});
        TextCulture::SetCurrent("en");
        dm = platform::GameObject::Create("DataManager")->AddComponent<DataManager>();
        dm->properties.numStrikersLists = 2 + divisionCount;
        Util::SeedRandom(2024);
        platform::Random::Seed(2024);
        entry = std::make_shared<GlobalCalendarEntry>(MatchType::League, CompetitionType::League, 1, false);
        for (int d = 0; d < divisionCount; ++d) {
            divisions.push_back(std::make_shared<Division>(d + 1, DivisionType::Main));
            for (int c = 0; c < kClubsPerDivision; ++c) {
                auto club = MakeClub(d * kClubsPerDivision + c);
                divisions.back()->AddTeam(club);
                club->teamSeason.leaguePosition = c + 1;
                clubs.push_back(club);
            }
            divisions.back()->ComputeTargetSkills();
            dm->allDivisions->Add(divisions.back());
        }
    }
    ~LeagueWorld() {
        for (const auto& d : divisions)
            d->teams.Clear();
        clubs.clear();
        platform::Engine::Shutdown();
    }

    // 3 keepers, 10 defenders, 10 midfielders and 7 forwards of mixed skills, some of the club's own nation.
    static std::shared_ptr<Team> MakeClub(int index) {
        static constexpr std::array<int, 4> kPerPosition = {3, 10, 10, 7};
        auto squad = std::make_shared<ListOfPlayers>();
        int n = 0;
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < kPerPosition[static_cast<size_t>(p)]; ++i, ++n)
                squad->Add(std::make_shared<Player>(
                    fmt::format("Jogador {} {}", index, n), n % 9 == 0, static_cast<PlayerPosition>(p),
                    n % 3 == 0 ? "ESP" : "POR", 40 + (index * 7 + n * 13) % 50, index * 100 + n + 1));
        auto team = std::make_shared<Team>(index + 1, fmt::format("Clube {}", index), std::nullopt,
                                           "255,255,255", "0,0,0", 50, squad, "POR");
        team->SetCoach(std::make_shared<Coach>(fmt::format("Treinador {}", index), index + 1, 50));
        team->Players()->BeginSeason();
        return team;
    }

    // A fresh day for every club: the match state cleared and everyone fit.
    void ResetDay() {
        for (const auto& club : clubs) {
            club->ResetMatch();
            for (const auto& item : *club->Players()) {
                auto& player = static_cast<Player&>(*item);
                player.SetInjured(0);
                player.SetSuspended(0);
            }
        }
    }

    // Clubs 2i and 2i + 1 meet; the fixtures of the day, prepared for kick-off.
    void MakeDay(ListOfMatches& day) {
        for (size_t i = 0; i + 1 < clubs.size(); i += 2)
            day.Add(std::make_shared<Match>(clubs[i], clubs[i + 1], entry, 2));
        for (const auto& item : day) {
            auto& m = static_cast<Match&>(*item);
            m.homeTeam->PrepareMatch(m);
            m.awayTeam->PrepareMatch(m);
        }
        day.PreMatch();
    }

    // The day's first match, prepared for kick-off; the day stays with the world.
    Match& FirstMatchOfADay() {
        ResetDay();
        MakeDay(day);
        return *day.Get(0);
    }

    DataManager* dm = nullptr;
    ListOfMatches day;
    std::shared_ptr<GlobalCalendarEntry> entry;
    std::vector<std::shared_ptr<Division>> divisions;
    std::vector<std::shared_ptr<Team>> clubs;
};

} // namespace zorbalo::bench
