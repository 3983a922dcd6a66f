// Team strength and the computer's substitutions: the forces for several formations with their roundings, the
// home and morale factors, the human coach's developer boost, and what happens to the line-up, the bench, the
// events and the forces when a sent-off or injured player leaves.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/MatchFixture.h"

namespace zorbalo {
namespace {

// LineUpClub() puts a line-up straight into the club without the pick, so a test controls each
// skill, the formation, the side and the morale.
class TeamStrengthTest : public testing::MatchTest {
protected:
    static std::shared_ptr<Team> LineUpClub(const std::array<std::vector<int>, 4>& skills, int initLevel, int morale,
                                            bool isHome);
};

// A line-up given as the players' skills per position (their match skills: foreign players, no stars).
std::shared_ptr<Team> TeamStrengthTest::LineUpClub(const std::array<std::vector<int>, 4>& skills, int initLevel,
                                                   int morale, bool isHome) {
    // The club starts with no players of its own, so the squad consists of exactly those added
    // below.
    auto club = ForeignTeam("Strength", {0, 0, 0, 0}, 50, initLevel);
    auto lineUp = std::make_shared<ListOfPlayers>();
    int n = 0;
    for (int p = 0; p < 4; ++p) {
        for (int skill : skills[static_cast<size_t>(p)]) {
            // The names count on through the positions: in a 1-4-4-2, S 1 is the keeper, S 2 to S
            // 5 the defenders, S 6 to S 9 the midfielders, and S 10 and S 11 the forwards. The
            // indexes in the tests rely on the same order.
            auto player = std::make_shared<Player>(fmt::format("S {}", ++n), false, static_cast<PlayerPosition>(p),
                                                   "ESP", skill, 1);
            player->skill = skill;
            club->Players()->Add(player);
            // The same Player object goes into the squad and the line-up, so a card or an injury
            // set through one is seen through the other.
            lineUp->Add(player);
        }
    }
    // Neither the bench nor the forces are filled in here. A test sets the bench if it needs one
    // and calls ComputeAverageAttackDefence() before it reads a force.
    club->teamMatch.selectedPlayers = lineUp;
    club->teamMatch.isHome = isHome;
    club->morale = morale;
    return club;
}

// The round brackets matter: with braces the vector would hold the two numbers count and skill
// instead of count copies of skill.
std::vector<int> Same(int count, int skill) { return std::vector<int>(static_cast<size_t>(count), skill); }

// The attack is the club's level plus the weighted skill sums, 0.1 for defenders, 0.6 for
// midfielders and 0.9 for forwards, divided by the formation balance. The defence is that attack
// divided by the balance once more.
TEST_F(TeamStrengthTest, ForcesForFormationsWithHalvesToEven) {
    struct Case {
        const char* what;
        std::array<std::vector<int>, 4> skills;
        int initLevel, morale;
        bool isHome;
        int attack, defence;
    };
    // Halves: defenders 25 give 0.1 x 25 = 2.5 -> 2, forwards 15 give 0.9 x 15 = 13.5 -> 14, midfielders 5
    // give 3: 19 (halves away from zero would give 20, truncation 18).
    const std::array<std::vector<int>, 4> halves = {{{99}, {7, 6, 6, 6}, {1, 2, 2}, {8, 7}}};
    // Rounding takes place after each step, and the defence starts from the rounded attack: 290 /
    // 1.0718 gives 271, and 271 / 1.0718 gives 252.85, so 253; from the unrounded 270.58 it would
    // be 252. The factors follow the same way. At home with morale 50, 271 x 1.15 is 312 and 312 x
    // 1.05 is 328, while the defence goes from 253 to 291 and then 306.
    const Case cases[] = {
        // 60 + 0 + 20 + 120 + 90 = 290; u(1-4-4-2) = 1.0718: 271 and 253 before the factors.
        {"1-4-4-2 at morale 0, away", {{{50}, Same(4, 50), Same(4, 50), Same(2, 50)}}, 60, 0, false, 271, 253},
        {"1-4-4-2 at morale 50, away", {{{50}, Same(4, 50), Same(4, 50), Same(2, 50)}}, 60, 50, false, 285, 266},
        {"1-4-4-2 at morale 50, home", {{{50}, Same(4, 50), Same(4, 50), Same(2, 50)}}, 60, 50, true, 328, 306},
        {"the keeper's skill counts for nothing", {{{99}, Same(4, 50), Same(4, 50), Same(2, 50)}}, 60, 0, false, 271,
         253},
        {"halves to even in the weighted sums", halves, 0, 0, false, 19, 19},
        // 181 + 19 = 200 with the ideal 1-4-3-2; home 230, then morale 100 x 1.1: 253.
        {"home factor, then morale", halves, 181, 100, true, 253, 253},
        // 60 + 0 + 15 + 90 + 180 = 345, u(1-3-3-4) = 1.1962: 288, then 241.
        {"1-3-3-4 pays for its balance twice in defence", {{{50}, Same(3, 50), Same(3, 50), Same(4, 50)}}, 60, 0, false,
         288, 241},
        // No keeper: 50 + 0 + 20 + 120 + 90 = 280, u(0-4-4-2) = 1.1161: 251, then 225.
        {"no keeper", {{{}, Same(4, 50), Same(4, 50), Same(2, 50)}}, 50, 0, false, 251, 225},
    };
    for (const Case& c : cases) {
        auto club = LineUpClub(c.skills, c.initLevel, c.morale, c.isHome);
        club->ComputeAverageAttackDefence();
        EXPECT_EQ(club->attackForce, c.attack) << c.what;
        EXPECT_EQ(club->defenseForce, c.defence) << c.what;
    }
}

TEST_F(TeamStrengthTest, MatchSkillAddsTheHomeNationAndTheStar) {
    // The ideal 1-4-3-2, away and at morale 0, so the balance and the factors are all 1 and a
    // change in the weighted sums shows unscaled in the force.
    auto club = LineUpClub({{{50}, Same(4, 50), Same(3, 50), Same(2, 50)}}, 0, 0, false);
    club->ComputeAverageAttackDefence();
    const int foreign = club->attackForce;
    // One forward of the club's own nation and a star: 50 + 3 + 3, so 0.9 x 6 = 5.4 more.
    auto forward = club->teamMatch.selectedPlayers->Player(9);
    // Index 9 is the second forward: one keeper, four defenders and three midfielders take 0 to 7.
    // The check guards against a change in that order, since another position would have another
    // weight.
    ASSERT_EQ(forward->position, PlayerPosition::Forward);
    forward->SetNationality("POR");
    forward->SetIsStar(true);
    club->ComputeAverageAttackDefence();
    // The forwards' sum rises from 100 to 106, and 0.9 x 106 = 95.4 rounds to 95 where it was 90.
    EXPECT_EQ(club->attackForce, foreign + 5);
}

// Two equal clubs, of which only one has a human coach. The option is on while both are computed,
// so the computer's club also shows that the boost passes it by.
TEST_F(TeamStrengthTest, TheDevelopersBoostMultipliesAHumanCoachsForcesByTen) {
    const std::array<std::vector<int>, 4> skills = {{{50}, Same(4, 50), Same(4, 50), Same(2, 50)}};
    auto computer = LineUpClub(skills, 60, 0, true);
    auto human = LineUpClub(skills, 60, 0, true);
    GiveCoach(*human, true);
    human->morale = 0;  // a new coach resets it
    ZorbaloOptions::humanCoachSuperPower = true;
    computer->ComputeAverageAttackDefence();
    human->ComputeAverageAttackDefence();
    EXPECT_EQ(human->attackForce, 10 * computer->attackForce);
    EXPECT_EQ(human->defenseForce, 10 * computer->defenseForce);

    // At morale 50 the factor comes after the boost; 1.05 is a little less in single precision, so 1.05 x 2910
    // is 3055.4999 and stays 3055.
    human->morale = 50;
    human->ComputeAverageAttackDefence();
    // The home attack is 312 as in the table above, the boost makes it 3120, and 3120 x 1.05 =
    // 3276.
    EXPECT_EQ(human->attackForce, 3276);
    EXPECT_EQ(human->defenseForce, 3055);

    // With the boost off and morale back at 0 the two clubs must agree again, so the tenfold force
    // came from the option alone and nothing of it stays in the club.
    ZorbaloOptions::humanCoachSuperPower = false;
    human->morale = 0;
    human->ComputeAverageAttackDefence();
    EXPECT_EQ(human->attackForce, computer->attackForce);
}

// Player names in a list, in order.
std::vector<std::string> Names(const ListOfPlayers& list) {
    std::vector<std::string> names;
    for (const auto& item : list) names.push_back(static_cast<const Player&>(*item).Name());
    return names;
}

// Covers who leaves, who comes on and what is recorded. A sent-off outfield player is not
// replaced; a sent-off keeper costs another player his place if the bench has a keeper; an injured
// player is replaced while substitutions and a suitable bench player remain.
TEST_F(TeamStrengthTest, ComputerSubstitutions) {
    struct Case {
        const char* what;
        PlayerPosition leaving;
        bool sentOff;
        std::vector<PlayerPosition> bench;
        int substitutions;
        // The name of who comes on ("" for no one; "random bench" or "random line-up" where a draw decides).
        std::string comingIn;
        // 11 when an injured player is replaced, 10 otherwise. The sent-off keeper also gives 10
        // with a substitution, because he leaves first and the bench keeper then takes the place
        // of an outfield player.
        int lineUpAfter;
        // Null where a draw decides the positions on the pitch, so only the fixed part can be
        // checked.
        const char* formationAfter;
    };
    using P = PlayerPosition;
    const std::vector<Case> cases = {
        {"outfield player sent off: no one comes on", P::Defender, true, {P::Defender, P::Goalkeeper}, 3, "", 10,
         "1-3-4-2"},
        {"no substitution left", P::Defender, false, {P::Defender}, 0, "", 10, "1-3-4-2"},
        {"keeper sent off: the bench keeper comes on for a random player", P::Goalkeeper, true,
         {P::Midfield, P::Goalkeeper}, 3, "random line-up", 10, nullptr},
        {"keeper sent off with no keeper on the bench", P::Goalkeeper, true, {P::Defender}, 3, "", 10, "0-4-4-2"},
        {"injured defender: a defender of the bench first", P::Defender, false, {P::Midfield, P::Defender}, 3, "B 2",
         11, "1-4-4-2"},
        {"injured defender: else the first outfield player of the bench", P::Defender, false,
         {P::Goalkeeper, P::Midfield, P::Forward}, 3, "B 2", 11, "1-3-5-2"},
        {"injured defender with only a keeper on the bench", P::Defender, false, {P::Goalkeeper}, 3, "", 10,
         "1-3-4-2"},
        {"injured keeper: the bench keeper", P::Goalkeeper, false, {P::Defender, P::Goalkeeper}, 3, "B 2", 11,
         "1-4-4-2"},
        {"injured keeper without a bench keeper: a random bench player", P::Goalkeeper, false,
         {P::Defender, P::Forward}, 3, "random bench", 11, nullptr},
        {"injured keeper and an empty bench", P::Goalkeeper, false, {}, 3, "", 10, "0-4-4-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto club = LineUpClub({{{50}, Same(4, 50), Same(4, 50), Same(2, 50)}}, 60, 50, false);
        auto bench = std::make_shared<ListOfPlayers>();
        int n = 0;
        for (PlayerPosition position : c.bench) {
            // Bench names count in bench order, so "B 2" is the second entry: the defender in
            // {Midfield, Defender}, but the midfielder in {Goalkeeper, Midfield, Forward}.
            auto p = std::make_shared<Player>(fmt::format("B {}", ++n), false, position, "ESP", 60, 1);
            club->Players()->Add(p);
            bench->Add(p);
        }
        club->teamMatch.substitutePlayers = bench;
        club->teamMatch.numSubstitutionsAvailable = c.substitutions;
        auto other = LineUpClub({{{50}, Same(4, 50), Same(4, 50), Same(2, 50)}}, 60, 50, true);
        Match fixture(other, club, nullptr, 2);
        club->ComputeAverageAttackDefence();
        const int attackBefore = club->attackForce;
        const std::vector<std::string> lineUpBefore = Names(*club->teamMatch.selectedPlayers);

        std::shared_ptr<Player> going;
        // There is no break, so the last player of that position leaves: S 5 for a defender and S
        // 1 for the keeper.
        for (const auto& item : *club->teamMatch.selectedPlayers)
            if (static_cast<const Player&>(*item).position == c.leaving) going = std::static_pointer_cast<Player>(item);
        ASSERT_TRUE(going);
        if (c.sentOff)
            going->playerMatch.SetRedCard(true);
        else
            going->playerMatch.injured = true;
        // The card or injury says who must leave, and this flag that someone must. Both are set
        // before the call, as a match would have them by then.
        club->teamMatch.forcedSubstitution = true;
        club->ForcedSubstitutionByComputer(fixture, 70);

        const ListOfPlayers& lineUp = *club->teamMatch.selectedPlayers;
        // Cleared even when no one can come on; the club then simply plays on with fewer players.
        EXPECT_FALSE(club->teamMatch.forcedSubstitution);
        EXPECT_FALSE(lineUp.Contains(going));
        EXPECT_EQ(lineUp.Count(), c.lineUpAfter);
        if (c.formationAfter) {
            EXPECT_EQ(club->teamMatch.GetMatchFormationString(), c.formationAfter);
        }

        // Without a replacement the player only disappears from the line-up: no event is recorded,
        // and neither the substitutions left nor the bench change.
        if (c.comingIn.empty()) {
            EXPECT_TRUE(fixture.eventList.empty());
            EXPECT_EQ(club->teamMatch.numSubstitutionsAvailable, c.substitutions);
            EXPECT_EQ(club->teamMatch.substitutePlayers->Count(), static_cast<int>(c.bench.size()));
        } else {
            // Out comes before in, and there are exactly two events. ASSERT stops the test before
            // it would index a shorter list.
            ASSERT_EQ(fixture.eventList.size(), 2u);
            const auto& out = fixture.eventList[0];
            const auto& in = fixture.eventList[1];
            EXPECT_EQ(out.eventType, MatchEventType::PlayerOut);
            EXPECT_EQ(in.eventType, MatchEventType::PlayerIn);
            for (const auto* e : {&out, &in}) {
                EXPECT_EQ(e->gameTime, 70);
                EXPECT_EQ(e->team, club);
                EXPECT_FALSE(e->isHome);
                // A substitution carries -1 on both sides instead of a score.
                EXPECT_EQ(e->goalsHome, -1);
                EXPECT_EQ(e->goalsAway, -1);
            }
            EXPECT_EQ(lineUp.Last(), in.player) << "the new player joins at the end";
            EXPECT_FALSE(club->teamMatch.substitutePlayers->Contains(in.player));
            EXPECT_EQ(club->teamMatch.numSubstitutionsAvailable, c.substitutions - 1);
            EXPECT_EQ(in.player->selected, PlayerSelected::None) << "roles are not changed";
            if (c.comingIn == "random line-up") {
                EXPECT_EQ(in.player->position, PlayerPosition::Goalkeeper);
                EXPECT_NE(out.player, going) << "the sent-off keeper left without an event";
                // Whoever goes off for the bench keeper must come from the line-up as it was
                // before the call.
                EXPECT_NE(std::find(lineUpBefore.begin(), lineUpBefore.end(), out.player->Name()), lineUpBefore.end());
                EXPECT_EQ(club->teamMatch.GetMatchFormationString().substr(0, 2), "1-");
            } else {
                EXPECT_EQ(out.player, going);
                if (c.comingIn == "random bench")
                    EXPECT_EQ(in.player->Name().substr(0, 2), "B ");
                else
                    EXPECT_EQ(in.player->Name(), c.comingIn);
            }
        }
        // The forces follow the line-up at once.
        const int attackNow = club->attackForce;
        // Computing again must change nothing. If the stored force dated from before the change of
        // players, this second computation would give another value.
        club->ComputeAverageAttackDefence();
        EXPECT_EQ(club->attackForce, attackNow);
        // Only checked with a man fewer. A replacement from the bench is created with skill 60
        // against the line-up's 50, so a full line-up may come out stronger than before.
        if (c.lineUpAfter == 10) {
            EXPECT_LT(attackNow, attackBefore);
        }
    }
}

// With two players due to leave, a call takes off just one, so the caller has to call again for
// the next.
TEST_F(TeamStrengthTest, OneForcedSubstitutionPerCall) {
    auto club = LineUpClub({{{50}, Same(4, 50), Same(4, 50), Same(2, 50)}}, 60, 50, false);
    auto other = LineUpClub({{{50}, Same(4, 50), Same(4, 50), Same(2, 50)}}, 60, 50, true);
    // The bench is empty but not null, so neither player can be replaced and the count shows the
    // departures directly.
    club->teamMatch.substitutePlayers = std::make_shared<ListOfPlayers>();
    Match fixture(other, club, nullptr, 2);
    auto first = club->teamMatch.selectedPlayers->Player(2);
    auto second = club->teamMatch.selectedPlayers->Player(7);
    // Marked before the other player, although he stands later in the line-up, so the order of
    // marking cannot be what decides who goes first.
    second->playerMatch.SetYellowCards(2);
    first->playerMatch.injured = true;
    club->teamMatch.forcedSubstitution = true;

    club->ForcedSubstitutionByComputer(fixture, 30);
    EXPECT_FALSE(club->teamMatch.selectedPlayers->Contains(first)) << "the first in line-up order goes first";
    EXPECT_TRUE(club->teamMatch.selectedPlayers->Contains(second));
    // The test does not raise the flag again, so the second departure depends on the player's own
    // state and not on a new signal.
    club->ForcedSubstitutionByComputer(fixture, 31);
    EXPECT_FALSE(club->teamMatch.selectedPlayers->Contains(second)) << "sent off through his second yellow";
    EXPECT_EQ(club->teamMatch.selectedPlayers->Count(), 9);
    club->ForcedSubstitutionByComputer(fixture, 32);
    // Still 11 - 2 = 9: a call with no one injured or sent off in the line-up leaves it alone.
    EXPECT_EQ(club->teamMatch.selectedPlayers->Count(), 9) << "no one else to take off";
}

} // namespace
} // namespace zorbalo
