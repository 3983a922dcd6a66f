// Line-up choice: the computer's quotas and pick order, the bench and the unused players, the day's pool, the
// human coach's formation pick and the automatic one, the preparation entry point, and the formation balance.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/MatchFixture.h"

namespace zorbalo {
namespace {

using TeamLineUpTest = testing::MatchTest;

// One row of a squad table. Only ClubOf() turns it into a real Player, so a case can list or
// change a squad without sharing Player objects with another case.
struct Spec {
    const char* name;
    PlayerPosition position;
    int skill;
    // The default lets a row give only name, position and skill; WithUnfit() clears it by name,
    // and ClubOf() then makes the player injured.
    bool fit = true;
};

constexpr auto G = PlayerPosition::Goalkeeper;
constexpr auto D = PlayerPosition::Defender;
constexpr auto M = PlayerPosition::Midfield;
constexpr auto F = PlayerPosition::Forward;

// Every skill differs, so that the skill sort has one order.
const std::vector<Spec> kSquad = {
    {"G1", G, 80}, {"G2", G, 70}, {"G3", G, 60}, {"D1", D, 79}, {"D2", D, 75}, {"D3", D, 65}, {"D4", D, 55},
    {"D5", D, 45}, {"D6", D, 35}, {"D7", D, 25}, {"M1", M, 90}, {"M2", M, 78}, {"M3", M, 68}, {"M4", M, 58},
    {"M5", M, 48}, {"M6", M, 38}, {"F1", F, 85}, {"F2", F, 77}, {"F3", F, 50}, {"F4", F, 40}};

// Works on its own copy of the squad, so the shared kSquad stays as it is. A name that is not in
// the squad changes nothing and raises no error, so a misspelt name would leave that player fit.
std::vector<Spec> WithUnfit(std::vector<Spec> squad, const std::vector<std::string>& unfit) {
    for (Spec& s : squad)
        for (const std::string& name : unfit)
            if (name == s.name) s.fit = false;
    return squad;
}

// Builds new Player objects on each call, because line-up choice writes roles into the players and
// one case must not see the roles of the one before. The players are "ESP" and the club is "POR",
// so no player counts as one of the club's own nation.
std::shared_ptr<Team> ClubOf(const std::vector<Spec>& specs) {
    auto squad = std::make_shared<ListOfPlayers>();
    for (const Spec& s : specs) {
        auto p = std::make_shared<Player>(s.name, false, s.position, "ESP", s.skill, 1);
        // Set again after construction, so that the pick order rests on exactly the skill in the
        // table.
        p->skill = s.skill;
        if (!s.fit) p->SetInjured(3);
        // What a previous day left behind; the preparation starts everyone afresh.
        p->selected = PlayerSelected::Playing;
        squad->Add(p);
    }
    return std::make_shared<Team>(7, "Club", std::nullopt, "255,255,255", "0,0,0", 50, squad, "POR");
}

// A null list gives an empty vector, so an expected empty list also matches a list that was never
// created. Where that difference matters, the tests compare the pointer with nullptr instead.
std::vector<std::string> Names(const std::shared_ptr<ListOfPlayers>& list) {
    std::vector<std::string> names;
    if (list)
        for (const auto& item : *list) names.push_back(static_cast<const Player&>(*item).Name());
    return names;
}

// Searches the whole squad and not the line-up lists, so it also finds unfit players and those
// outside the day's pool. For an unknown name ADD_FAILURE marks the test as failed but does not
// stop it, so some role still has to be returned.
PlayerSelected RoleOf(const Team& team, const std::string& name) {
    for (const auto& item : *team.Players())
        if (static_cast<const Player&>(*item).Name() == name) return static_cast<const Player&>(*item).selected;
    ADD_FAILURE() << name << " is not in the squad";
    return PlayerSelected::None;
}

// Runs the computer's whole preparation and compares the three lists in order, so a change in the
// pick order fails even when the same players are chosen.
TEST_F(TeamLineUpTest, TheComputerFillsItsQuotasInPickOrderThenBenchAndUnused) {
    struct Case {
        const char* what;
        std::vector<Spec> squad;
        int poolSize;
        std::vector<std::string> lineUp, bench, unused;
        const char* formation;
    };
    // The expected line-ups fit three rounds, each by skill. First one keeper, two defenders, two
    // midfielders and one forward: M1, F1, G1, D1, M2, D2, where F2 with 77 is passed over because
    // F1 has the forward's place. Then two more defenders and one midfielder: M3, D3, D4. Then the
    // best outfield players up to eleven: F2 and M4, although G2 with 70 is better than M4 with
    // 58. With a pool of seven the rounds give M2, M4, F3, D7, then M5, then F4 and M6.
    const std::vector<Case> cases = {
        {"full squad: one keeper plays, one sits on the bench, one is left out",
         kSquad,
         50,
         {"M1", "F1", "G1", "D1", "M2", "D2", "M3", "D3", "D4", "F2", "M4"},
         {"G2", "D5", "D6", "M5", "M6", "F3", "F4"},
         {"G3", "D7"},
         "1-4-4-2"},
        {"no fit keeper: eleven outfield players and no keeper on the bench",
         WithUnfit(kSquad, {"G1", "G2", "G3"}),
         50,
         {"M1", "F1", "D1", "M2", "D2", "M3", "D3", "D4", "F2", "M4", "F3"},
         {"D5", "D6", "D7", "M5", "M6", "F4"},
         {},
         "0-4-4-3"},
        // A club short of money looks for buyers before it picks, which leaves its squad least missed first:
        // F4, F3, D7, M4, M5, M6, M2, D6, M3, D1, G1 ...
        {"a pool of seven: the first seven squad players, however good the others",
         kSquad,
         7,
         {"M2", "M4", "F3", "D7", "M5", "F4", "M6"},
         {},
         {},
         "0-1-4-2"},
        {"the pool skips the unfit before counting",
         WithUnfit(kSquad, {"F3", "M4"}),
         7,
         {"M2", "M3", "F4", "D6", "D7", "M5", "M6"},
         {},
         {},
         "0-2-4-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A static option that outlives the case, so it has to be set for each one before the
        // preparation reads it.
        ZorbaloOptions::numAvailablePlayersMax = c.poolSize;
        auto club = ClubOf(c.squad);
        club->PrepareMatchByComputer();
        EXPECT_EQ(Names(club->teamMatch.selectedPlayers), c.lineUp);
        EXPECT_EQ(Names(club->teamMatch.substitutePlayers), c.bench);
        EXPECT_EQ(Names(club->teamMatch.unusedPlayers), c.unused);
        EXPECT_EQ(club->teamMatch.GetMatchFormationString(), c.formation);
        // Both checks separate this path from the human coach's formation pick, which leaves the
        // club unprepared and its attack force at 0.
        EXPECT_TRUE(club->teamMatch.Prepared());
        EXPECT_GT(club->attackForce, 0);
        // The role stored in the player must agree with the list he is in. Fit players beyond the
        // pool are in none of the three lists, which is why bench and unused are empty for a pool
        // of seven.
        for (const auto& name : c.lineUp) EXPECT_EQ(RoleOf(*club, name), PlayerSelected::Playing) << name;
        for (const auto& name : c.bench) EXPECT_EQ(RoleOf(*club, name), PlayerSelected::Substitute) << name;
        for (const auto& name : c.unused) EXPECT_EQ(RoleOf(*club, name), PlayerSelected::Unused) << name;
        // The lists hold views on the squad, never owned by the club.
        EXPECT_EQ(club->teamMatch.selectedPlayers->MyTeam(), nullptr);
        // Taking players into the line-up lists must not remove them from the squad.
        EXPECT_EQ(club->NumPlayersTotal(), static_cast<int>(c.squad.size()));
    }
}

TEST_F(TeamLineUpTest, ChoosingSortsThePoolInPlaceAndTakesTheChosenOut) {
    auto club = ClubOf(kSquad);
    // ChooseBestPlayers() reorders and shortens the list it is given, so the test hands it a list
    // of its own and not the club's squad.
    ListOfPlayers pool(*club->Players());
    // The fifth argument caps the total whatever the quotas allow: M1 with 90 and F1 with 85 fill
    // the two places, so G1 with 80, next by skill, stays in the pool.
    const ListOfPlayers chosen = club->ChooseBestPlayers(1, 0, 1, 1, 2, pool, PlayerSelected::Substitute);
    EXPECT_EQ(Names(std::make_shared<ListOfPlayers>(chosen)), (std::vector<std::string>{"M1", "F1"}))
        << "at most two, in skill order, within the quotas";
    // 20 players less the two chosen. It is an ASSERT because the lines below index the pool up to
    // 17.
    ASSERT_EQ(pool.Count(), 18);
    EXPECT_EQ(pool.Player(0)->Name(), "G1") << "the rest stays sorted by skill, best first";
    EXPECT_EQ(pool.Player(17)->Name(), "D7");
    EXPECT_EQ(pool.Player(0)->selected, PlayerSelected::Playing) << "passed-by players keep their role";
    EXPECT_EQ(chosen.Player(0)->selected, PlayerSelected::Substitute);

    // A total of zero or below chooses no one, even with open quotas, and takes no one out of the
    // pool. A caller may therefore pass the number of places left without checking it first.
    EXPECT_EQ(club->ChooseBestPlayers(1, 1, 1, 1, 0, pool, PlayerSelected::Playing).Count(), 0);
    EXPECT_EQ(club->ChooseBestPlayers(1, 1, 1, 1, -3, pool, PlayerSelected::Playing).Count(), 0);
    EXPECT_EQ(pool.Count(), 18);
}

// SetPlayersByFormation() has three ways to a line-up: a readable formation, no formation, and
// text it cannot read. The first and last give a line-up sorted by position and name, the
// automatic one keeps its pick order.
TEST_F(TeamLineUpTest, TheHumanCoachsFormationPick) {
    struct Case {
        const char* what;
        std::vector<Spec> squad;
        // No value asks for the automatic line-up, which differs from a text that cannot be read.
        std::optional<std::string_view> formation;
        std::vector<std::string> lineUp;
    };
    // In the 1-5-5-0 case only D1, D2 and D3 are fit, so the keeper, three defenders and five
    // midfielders make nine; F1 with 85 and F2 with 77 fill the last two places ahead of M6 with
    // 38. The automatic case passes over G2 with 70, because its last five places go to outfield
    // players.
    const std::vector<Case> cases = {
        {"a formation line-up is sorted by position and name",
         kSquad,
         "1-4-4-2",
         {"G1", "D1", "D2", "D3", "D4", "M1", "M2", "M3", "M4", "F1", "F2"}},
        {"too few fit defenders: the best other outfield players complete it",
         WithUnfit(kSquad, {"D4", "D5", "D6", "D7"}),
         "1-5-5-0",
         {"G1", "D1", "D2", "D3", "M1", "M2", "M3", "M4", "M5", "F1", "F2"}},
        {"blanks around the text and its numbers are read",
         kSquad,
         " 1- 3 -5-2 ",
         {"G1", "D1", "D2", "D3", "M1", "M2", "M3", "M4", "M5", "F1", "F2"}},
        {"the automatic line-up: six by quota, then the five best outfield players, unsorted",
         kSquad,
         std::nullopt,
         {"M1", "F1", "G1", "D1", "M2", "D2", "F2", "M3", "D3", "M4", "D4"}},
        {"an unreadable formation gives the best outfield players",
         kSquad,
         "one-four-four-two",
         {"D1", "D2", "D3", "D4", "M1", "M2", "M3", "M4", "F1", "F2", "F3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto club = ClubOf(c.squad);
        club->SetPlayersByFormation(nullptr, c.formation);
        EXPECT_EQ(Names(club->teamMatch.selectedPlayers), c.lineUp);
        int fit = 0;
        for (const Spec& s : c.squad) fit += s.fit ? 1 : 0;
        EXPECT_LE(club->teamMatch.substitutePlayers->Count(), 7);
        // Whoever is fit and not among the eleven must be on the bench or unused. With the full
        // squad that is 20 - 11 = 9, at most seven of them on the bench; with four defenders unfit
        // it is 16 - 11 = 5.
        EXPECT_EQ(club->teamMatch.substitutePlayers->Count() + club->teamMatch.unusedPlayers->Count(), fit - 11);
        EXPECT_FALSE(club->teamMatch.Prepared()) << "the club screen sets it";
        EXPECT_EQ(club->attackForce, 0) << "the line-up screen computes the forces";
        // Players outside the pool keep what they had.
        for (const Spec& s : c.squad)
            if (!s.fit) {
                // Playing is the leftover role from ClubOf(). An unfit player can still carry it
                // after this call, so selectedPlayers and not the role tells who is in the
                // line-up.
                EXPECT_EQ(RoleOf(*club, s.name), PlayerSelected::Playing) << s.name;
            }
    }
}

// PrepareMatch() sets the side and clears old roles for the club, and then either picks the
// line-up or leaves it to a present human coach.
TEST_F(TeamLineUpTest, PreparationByTheComputerOrLeftToThePresentCoach) {
    // M1 is the best player but unfit, and ClubOf() has left him as Playing, so the None expected
    // below shows that the preparation clears the roles of unfit players as well.
    auto computer = ClubOf(WithUnfit(kSquad, {"M1"}));
    auto human = ClubOf(kSquad);
    GiveCoach(*human, true);
    auto other = ClubOf(kSquad);
    Match fixture(computer, human, nullptr, 2);

    computer->PrepareMatch(fixture);
    EXPECT_TRUE(computer->teamMatch.isHome);
    EXPECT_TRUE(computer->teamMatch.Prepared());
    EXPECT_EQ(RoleOf(*computer, "M1"), PlayerSelected::None) << "injured since the last line-up";
    EXPECT_EQ(computer->teamMatch.selectedPlayers->Count(), 11);

    human->PrepareMatch(fixture);
    EXPECT_FALSE(human->teamMatch.isHome);
    EXPECT_FALSE(human->teamMatch.Prepared()) << "the club screen prepares a present coach's club";
    // The list is not created at all for a present coach, so code that runs before the club screen
    // has to expect null here.
    EXPECT_EQ(human->teamMatch.selectedPlayers, nullptr);
    // The old roles are cleared even though no line-up follows, so the coach does not start from
    // the previous day's choice.
    for (const auto& item : *human->Players()) EXPECT_EQ(static_cast<const Player&>(*item).selected, PlayerSelected::None);

    // Simulated club management: the computer prepares the human coach's club too.
    ZorbaloOptions::simulationMode = ZorbaloOptions::SimulationMode::Total;
    // The same club and fixture as before; only the option has changed, so it is read at the time
    // of the call.
    human->PrepareMatch(fixture);
    EXPECT_TRUE(human->teamMatch.Prepared());

    // A club that plays neither side is away.
    other->teamMatch.isHome = true;
    // The flag was set to true just before, so the false below shows that PrepareMatch() writes it
    // and does not merely leave a default.
    other->PrepareMatch(fixture);
    EXPECT_FALSE(other->teamMatch.isHome);

    // A club without a squad list stays unprepared, and the failure goes to the crash-report log.
    auto squadless = ClubOf(kSquad);
    squadless->SetPlayers(nullptr);
    Match squadlessFixture(squadless, human, nullptr, 2);
    squadless->PrepareMatch(squadlessFixture);
    // The side is settled before the squad is needed, so it is right even when the preparation
    // then fails. The exception is caught inside PrepareMatch() and does not reach the caller.
    EXPECT_TRUE(squadless->teamMatch.isHome);
    EXPECT_FALSE(squadless->teamMatch.Prepared());
    EXPECT_EQ(CountLogged(platform::LogLevel::Breadcrumb, "Team::PrepareMatch exception Club has no squad"), 1);
}

// The result is a divisor for the team's forces: 1 for the ideal 1-4-3-2 and larger the further a
// formation is from it.
TEST_F(TeamLineUpTest, FormationBalance) {
    struct Case {
        std::array<int, 4> count;
        float expected;
    };
    // The values fit the tenth root of 1 plus a penalty for the distance from 1-4-3-2: the
    // difference in keepers and midfielders as it is, in defenders to the power 1.5, in forwards
    // squared. For 1-3-3-4 that is 1 + 1 + 4 = 6, whose tenth root is 1.1962. With no players it
    // is 1 + 1 + 8 + 3 + 4 = 17, giving 1.3275.
    const Case cases[] = {
        {{1, 4, 3, 2}, 1.0f},    {{1, 4, 4, 2}, 1.0718f}, {{1, 4, 3, 3}, 1.0718f}, {{1, 5, 3, 2}, 1.0718f},
        {{1, 4, 4, 1}, 1.1161f}, {{0, 4, 4, 2}, 1.1161f}, {{1, 3, 4, 3}, 1.1487f}, {{1, 3, 5, 2}, 1.1487f},
        {{1, 4, 5, 1}, 1.1487f}, {{1, 5, 4, 1}, 1.1487f}, {{1, 6, 3, 1}, 1.1705f}, {{1, 3, 3, 4}, 1.1962f},
        {{1, 4, 2, 4}, 1.1962f}, {{1, 5, 5, 0}, 1.2311f}, {{1, 6, 4, 0}, 1.2433f}, {{0, 0, 0, 0}, 1.3275f},
    };
    // The table is rounded to four decimals, so the tolerance is half a unit of the last one.
    for (const Case& c : cases)
        EXPECT_NEAR(Team::CalculateFormationUnbalance(c.count), c.expected, 5e-5)
            << c.count[0] << "-" << c.count[1] << "-" << c.count[2] << "-" << c.count[3];
    // Exact equality on purpose: the ideal formation must leave the forces untouched, without even
    // a rounding error.
    EXPECT_EQ(Team::CalculateFormationUnbalance({1, 4, 3, 2}), 1.0f);
}

} // namespace
} // namespace zorbalo
