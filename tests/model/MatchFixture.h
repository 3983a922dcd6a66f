// The club and player world of ModelFixture.h plus what the match tests share: two prepared clubs and their
// fixture, players with a chosen behaviour, a minute loop as the match-day screen runs it, and draw counters for
// both generators (read from the next value each gives, against a copy of the generator seeded alike).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include <fmt/format.h>

#include "foundation/Util.h"
#include "model/Match.h"
#include "model/ModelFixture.h"
#include "platform/random/Random.h"
#include "platform/random/Xoshiro.h"

namespace zorbalo::testing {

class MatchTest : public ModelTest {
protected:
    // A club whose players carry another nationality than the club, so that their match skill is their skill.
    static std::shared_ptr<Team> ForeignTeam(const std::string& name, std::array<int, 4> perPosition, int skill = 50,
                                             int initLevel = 50) {
        auto squad = std::make_shared<ListOfPlayers>();
        int n = 0;
        for (int p = 0; p < 4; ++p)
            for (int i = 0; i < perPosition[static_cast<size_t>(p)]; ++i)
                squad->Add(NewPlayer(fmt::format("{} {}", name, ++n), static_cast<PlayerPosition>(p), skill, false, "ESP"));
        return std::make_shared<Team>(7, name, std::nullopt, "255,255,255", "0,0,0", initLevel, squad, "POR");
    }

    // A player whose name gives him the behaviour (the traits come from the name).
    static std::shared_ptr<Player> PlayerWithBehaviour(PlayerBehaviour behaviour, const std::string& prefix,
                                                       PlayerPosition position = PlayerPosition::Midfield) {
        for (int i = 0; i < 10000; ++i) {
            auto p = NewPlayer(fmt::format("{} {}", prefix, i), position, 50, false, "ESP");
            if (p->Behaviour() == behaviour) return p;
        }
        ADD_FAILURE() << "no name gives behaviour " << static_cast<int>(behaviour);
        return NewPlayer(prefix, position);
    }

    static void GiveCoach(Team& team, bool human, const std::string& name = "Ana") {
        team.SetCoach(std::make_shared<Coach>(name, -1, 50, human));
    }

    // Two computer clubs prepared for their fixture, home first.
    void MakeMatch(std::array<int, 4> homeSquad = {3, 8, 8, 6}, std::array<int, 4> awaySquad = {3, 8, 8, 6}) {
        home = ForeignTeam("Home", homeSquad);
        away = ForeignTeam("Away", awaySquad);
        match = std::make_shared<Match>(home, away, nullptr, 2);
        home->PrepareMatch(*match);
        away->PrepareMatch(*match);
        home->PreMatch();
        away->PreMatch();
    }

    // The minutes as the match-day screen plays them: events, form, then the computer's forced substitutions.
    static void PlayMinutes(Match& m, int first, int last) {
        for (int t = first; t <= last; ++t) {
            m.CheckForMatchEvents(t);
            m.ChangePlayerDeltaSkill(t);
            for (Team* team : {m.homeTeam.get(), m.awayTeam.get()})
                if (team->teamMatch.forcedSubstitution) team->ForcedSubstitutionByComputer(m, t);
        }
    }

    static void SeedBoth(uint64_t seed) {
        Util::SeedRandom(seed);
        platform::Random::Seed(seed);
    }

    // Values the shared generator gave since it was seeded with seed; takes one more. -1 beyond 400.
    static int SharedDrawsSince(uint64_t seed) {
        const double next = Util::GetRandomDouble();
        platform::Xoshiro256 mirror(seed);
        for (int n = 0; n <= 400; ++n) {
            platform::Xoshiro256 probe = mirror;
            if (probe.NextDouble() == next) return n;
            mirror.Next();
        }
        return -1;
    }

    // The same for the engine's generator.
    static int EngineDrawsSince(uint64_t seed) {
        const float next = platform::Random::value();
        platform::Xoshiro256 mirror(seed);
        for (int n = 0; n <= 400; ++n) {
            platform::Xoshiro256 probe = mirror;
            if (probe.NextFloatInclusive() == next) return n;
            mirror.Next();
        }
        return -1;
    }

    std::shared_ptr<Team> home;
    std::shared_ptr<Team> away;
    std::shared_ptr<Match> match;
};

} // namespace zorbalo::testing
