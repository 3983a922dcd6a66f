// The match engine: a new fixture and its gate, each event of a minute with its effects on the match and the
// players, the disallowed goal, the failures that count as no event, the sounds, the draws of quiet and busy
// minutes, a seeded match replayed event for event, and the goals per match against the model's own mean.
//
// Several tests play minute 800: from there on the minute gates of injuries and cards (a range draw below the
// minute, out of 800 or 400) always open, so the frequency options alone decide whether the second gate opens,
// and the draws of a minute do not depend on the seed.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/SoundManager.h"
#include "model/MatchFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/engine/GameObject.h"
#include "world/GlobalCalendar.h"

namespace zorbalo {
namespace {

using platform::LogLevel;
using platform::Xoshiro256;

constexpr int kEveryGateOpen = 800;

class MatchEngineTest : public testing::MatchTest {
protected:
    static void SetForces(Team& team, int attack, int defence) {
        team.attackForce = attack;
        team.defenseForce = defence;
    }

    // Forces and a frequency that make every goal draw score from minute 45 on (684 goals' worth of chance).
    void MakeGoalsCertain(Team& team, Team& opponent) {
        ZorbaloOptions::goalFrequency = 100;
        SetForces(team, 1000, team.defenseForce);
        SetForces(opponent, opponent.attackForce, 0);
    }

    // A seed whose first engine range draw below bound falls below limit.
    static uint64_t SeedWithFirstEngineDrawBelow(int bound, int limit, uint64_t from = 1) {
        for (uint64_t seed = from;; ++seed) {
            Xoshiro256 probe(seed);
            if (static_cast<int>(probe.NextBelow(static_cast<uint32_t>(bound))) < limit) return seed;
        }
    }

    // A line-up of gentlemen (card weight 2 XOR 2 = 0, so never picked) around one player who gets every card.
    std::shared_ptr<Player> CardLineUp(Team& team, PlayerBehaviour behaviour) {
        auto lineUp = std::make_shared<ListOfPlayers>();
        for (int i = 0; i < 10; ++i)
            lineUp->Add(PlayerWithBehaviour(PlayerBehaviour::Gentleman, fmt::format("Gentle {}", i * 1000)));
        auto target = PlayerWithBehaviour(behaviour, "Target");
        lineUp->Insert(4, target);
        team.teamMatch.selectedPlayers = lineUp;
        return target;
    }
};

// ---- A new fixture ----------------------------------------------------------------------------

TEST_F(MatchEngineTest, ANewFixtureDrawsItsCrowdOnce) {
    auto h = ForeignTeam("H", {2, 6, 6, 4});
    auto a = ForeignTeam("A", {2, 6, 6, 4});
    h->averageSkill = a->averageSkill = 50;
    h->morale = a->morale = 50;
    h->stadium->SetNumberSeats(DataManager::STADIUM_MAX_NUMBER_SEATS);
    const int64_t idsBefore = ZorObject::lastUsedID;

    struct Case {
        CompetitionType competition;
        double factor;
    };
    for (const Case c : {Case{CompetitionType::League, 1.0}, Case{CompetitionType::NationalCup, 1.3},
                         Case{CompetitionType::InternationalCup, 1.3}}) {
        auto entry = std::make_shared<GlobalCalendarEntry>(MatchType::League, c.competition, 1, false);
        std::vector<int64_t> crowds;
        for (uint64_t seed = 1; seed <= 40; ++seed) {
            Util::SeedRandom(seed);
            Match fixture(h, a, entry, 3);
            EXPECT_EQ(SharedDrawsSince(seed), 1);
            EXPECT_EQ(fixture.ID(), -1);
            EXPECT_EQ(fixture.StrikersListIndex(), 3);
            EXPECT_EQ(fixture.matchCupRoundWinner, MatchCupRoundWinner::None);
            EXPECT_TRUE(fixture.eventList.empty());
            EXPECT_FALSE(fixture.skipDisplayEvents);
            // 25 x 2 x 150^1.2 between 0.8 and 1.2 times: about 16,300 to 24,500, a cup 1.3 times that.
            EXPECT_GE(fixture.attendance, static_cast<int64_t>(16300 * c.factor)) << seed;
            EXPECT_LE(fixture.attendance, static_cast<int64_t>(24500 * c.factor)) << seed;
            crowds.push_back(fixture.attendance);
        }
        EXPECT_GT(*std::max_element(crowds.begin(), crowds.end()) - *std::min_element(crowds.begin(), crowds.end()),
                  3000);
    }
    EXPECT_EQ(ZorObject::lastUsedID, idsBefore) << "a match has no object id";

    h->stadium->SetNumberSeats(5000);
    EXPECT_EQ(Match(h, a, nullptr, 2).attendance, 5000) << "cut to the home stadium";
    EXPECT_EQ(h->teamMatch.penaltyPlayers, nullptr) << "no shoot-out list before a shoot-out";
}

struct FieldNames {
    std::vector<std::string> names;
    template <class T, class... Mark> void operator()(std::string_view name, T&, Mark...) { names.emplace_back(name); }
};

TEST_F(MatchEngineTest, TheStoredFieldsInDeclarationOrder) {
    using Names = FieldNames;
    Match fixture(forReading);
    Names m;
    fixture.Fields(m);
    EXPECT_EQ(m.names, (std::vector<std::string>{"objID", "skipDisplayEvents", "calEntry", "homeTeam", "awayTeam",
                                                 "matchCupRoundWinner", "attendance", "ticketPrice",
                                                 "strikersListIndex", "eventList", "minutesPlayed"}));
    Match::MatchEvent event;
    Names e;
    event.Fields(e);
    EXPECT_EQ(e.names, (std::vector<std::string>{"eventType", "gameTime", "team", "player", "goalsHome", "goalsAway",
                                                 "isHome"}));
}

TEST_F(MatchEngineTest, AMoraleChangeIsARandomShareOfTheTableEntry) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
        platform::Random::Seed(seed);
        Xoshiro256 mirror(seed);
        const float v = mirror.NextFloatInclusive();
        const int up = Match::DeltaValueByMax(7.0f);
        EXPECT_EQ(up, static_cast<int>(7.0f * v));
        const int down = Match::DeltaValueByMax(-10.0f);
        EXPECT_LE(down, 0);
        EXPECT_GE(down, -10);
        EXPECT_EQ(Match::DeltaValueByMax(0.0f), 0);
        EXPECT_EQ(EngineDrawsSince(seed), 3);
    }
}

// ---- Goals ------------------------------------------------------------------------------------

TEST_F(MatchEngineTest, GoalStrengthUsesTheWholeNumberQuotient) {
    struct Case {
        int attack, defence, frequency;
        std::optional<int> strength;
    };
    const Case cases[] = {
        {300, 150, 4, 5},    // q = 600 / 151 = 3: 3.6 ln 4 = 4.99
        {250, 200, 4, 4},    // q = 2: 3.6 ln 3 = 3.96
        {100, 100, 4, 2},    // q = 200 / 101 = 1: 2.50 (a real quotient, 1.98, would give 4)
        {0, 50, 4, 0},       //
        {1000, 0, 4, 27},    // q = 2000: 27.37
        {300, 150, 10, 12},  // 9 ln 4 = 12.48
        {1000, 0, 0, 0},     // no goals at all
        {50, -1, 4, std::nullopt},   // no quotient
        {-100, 0, 4, std::nullopt},  // no logarithm
    };
    for (const Case& c : cases) {
        ZorbaloOptions::goalFrequency = c.frequency;
        EXPECT_EQ(Team::GoalStrength(c.attack, c.defence), c.strength) << c.attack << " against " << c.defence;
    }
}

TEST_F(MatchEngineTest, AGoalIsCountedWithItsScorerAndTheScore) {
    MakeMatch();
    MakeGoalsCertain(*home, *away);
    // Goal weight is skill x aim: only one player of the line-up can score.
    for (const auto& item : *home->teamMatch.selectedPlayers) static_cast<Player&>(*item).aim = 0;
    auto scorer = home->teamMatch.selectedPlayers->Player(6);
    scorer->aim = 5;

    match->CheckForMatchEvents(60);
    ASSERT_EQ(match->eventList.size(), 1u);
    const auto& goal = match->eventList.back();
    EXPECT_EQ(goal.eventType, MatchEventType::Goal);
    EXPECT_EQ(goal.gameTime, 60);
    EXPECT_EQ(goal.team, home);
    EXPECT_EQ(goal.player, scorer);
    EXPECT_TRUE(goal.isHome);
    EXPECT_EQ(goal.goalsHome, 1);
    EXPECT_EQ(goal.goalsAway, 0);
    EXPECT_EQ(home->teamMatch.goals, 1);
    EXPECT_EQ(scorer->playerMatch.goalsScored, 1);

    MakeGoalsCertain(*away, *home);
    ASSERT_TRUE(match->ScoresGoal(*away, *home, 61));
    EXPECT_FALSE(match->eventList.back().isHome);
    EXPECT_EQ(match->eventList.back().team, away);
    EXPECT_EQ(match->eventList.back().goalsHome, 1);
    EXPECT_EQ(match->eventList.back().goalsAway, 1);
}

TEST_F(MatchEngineTest, FailedGoalDrawsAreLoggedAndTheMinuteGoesOn) {
    MakeMatch();
    MakeGoalsCertain(*away, *home);

    // No one on the pitch: the goal is not counted.
    MakeGoalsCertain(*home, *away);
    home->teamMatch.selectedPlayers = std::make_shared<ListOfPlayers>();
    match->CheckForMatchEvents(60);
    EXPECT_EQ(home->teamMatch.goals, 0);
    EXPECT_EQ(CountLogged(LogLevel::Breadcrumb, "ScoresGoal exception "), 1);
    ASSERT_EQ(match->eventList.size(), 1u) << "the away goal draw still ran";
    EXPECT_FALSE(match->eventList.back().isHome);

    // A defence of -1 leaves no quotient.
    home->teamMatch.selectedPlayers = std::make_shared<ListOfPlayers>(*home->Players());
    SetForces(*away, away->attackForce, -1);
    match->CheckForMatchEvents(70);
    EXPECT_EQ(CountLogged(LogLevel::Breadcrumb, "ScoresGoal exception "), 2);
    EXPECT_EQ(match->eventList.size(), 2u);
    EXPECT_EQ(away->teamMatch.goals, 2);

    // A club that was never prepared has no line-up: each draw that needs one says so.
    ZorbaloOptions::goalFrequency = 0;
    away->teamMatch.selectedPlayers = nullptr;
    match->CheckForMatchEvents(kEveryGateOpen);
    EXPECT_EQ(CountLogged(LogLevel::Breadcrumb, "CheckPlayerInjured exception "), 1);
    EXPECT_EQ(CountLogged(LogLevel::Breadcrumb, "CheckRedCard exception "), 1);
    EXPECT_EQ(CountLogged(LogLevel::Breadcrumb, "CheckYellowCard exception "), 1);
}

// ---- Disallowed goals -------------------------------------------------------------------------

TEST_F(MatchEngineTest, ADisallowedGoalRewritesTheLastEventInPlace) {
    const uint64_t callingSeed = SeedWithFirstEngineDrawBelow(1000, 10);
    struct Case {
        int goalMinute, checkMinute;
        bool disallowed;
        int draws;
    };
    const Case cases[] = {
        {59, 60, true, 1},
        {46, 47, true, 1},   // a goal of minute 46 can go in 47
        {45, 46, false, 0},  // the goal that ends a half always stands
        {90, 91, false, 0},
        {58, 60, false, 1},  // only a goal of the minute before
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.checkMinute);
        MakeMatch();
        MakeGoalsCertain(*away, *home);
        ASSERT_TRUE(match->ScoresGoal(*away, *home, c.goalMinute));
        const auto scorer = match->eventList.back().player;

        platform::Random::Seed(callingSeed);
        EXPECT_EQ(match->CheckDisallowedGoal(c.checkMinute), c.disallowed);
        EXPECT_EQ(EngineDrawsSince(callingSeed), c.draws);
        const auto& last = match->eventList.back();
        EXPECT_EQ(last.eventType, c.disallowed ? MatchEventType::DisallowedGoal : MatchEventType::Goal);
        EXPECT_EQ(last.goalsAway, 1) << "the stored score stays";
        EXPECT_EQ(away->teamMatch.goals, c.disallowed ? 0 : 1);
        EXPECT_EQ(scorer->playerMatch.goalsScored, c.disallowed ? 0 : 1);
        EXPECT_EQ(home->teamMatch.goals, 0);
    }
}

// ---- Injuries and cards -----------------------------------------------------------------------

TEST_F(MatchEngineTest, AnInjuryFlagsTheClubForASubstitution) {
    MakeMatch();
    ZorbaloOptions::injuryFrequency = 400;
    // Injury weight is sickness XOR 2: only one player can be hurt.
    for (const auto& item : *away->teamMatch.selectedPlayers) static_cast<Player&>(*item).sickness = 2;
    auto hurt = away->teamMatch.selectedPlayers->Player(3);
    hurt->sickness = 7;

    for (uint64_t seed = SeedWithFirstEngineDrawBelow(800, 60), n = 0; n < 20;
         seed = SeedWithFirstEngineDrawBelow(800, 60, seed + 1), ++n) {
        platform::Random::Seed(seed);
        hurt->playerMatch.injured = false;
        away->teamMatch.forcedSubstitution = false;
        ASSERT_TRUE(match->CheckPlayerInjured(*away, 60));
        EXPECT_GE(hurt->Injured(), 1);
        EXPECT_LE(hurt->Injured(), 9);
        EXPECT_TRUE(hurt->playerMatch.injured);
        EXPECT_FALSE(hurt->playerMatch.sentOff);
        EXPECT_TRUE(away->teamMatch.forcedSubstitution);
        const auto& injury = match->eventList.back();
        EXPECT_EQ(injury.eventType, MatchEventType::Injury);
        EXPECT_EQ(injury.player, hurt);
        EXPECT_EQ(injury.team, away);
        EXPECT_EQ(injury.gameTime, 60);
    }
    EXPECT_FALSE(home->teamMatch.forcedSubstitution);
}

TEST_F(MatchEngineTest, ARedCardGoesToTheBehaviourItDraws) {
    MakeMatch();
    ZorbaloOptions::redCardFrequency = 18;  // 324 beats every draw below 300
    struct Case {
        PlayerBehaviour behaviour;
        int low, high;  // red cards in 600 draws that reach the player
    };
    // A fair player is sent off only on a draw of 1 (one in six), a rascal always.
    for (const Case c : {Case{PlayerBehaviour::FairPlay, 60, 145}, Case{PlayerBehaviour::Aggressive, 355, 445},
                         Case{PlayerBehaviour::Rascal, 600, 600}}) {
        auto target = CardLineUp(*home, c.behaviour);
        int cards = 0;
        uint64_t seed = 0;
        for (int n = 0; n < 600; ++n) {
            seed = SeedWithFirstEngineDrawBelow(800, 75, seed + 1);
            platform::Random::Seed(seed);
            target->playerMatch.Reset();
            target->SetSuspended(0);
            home->teamMatch.forcedSubstitution = false;
            const size_t eventsBefore = match->eventList.size();
            if (match->CheckRedCard(*home, 75)) {
                ++cards;
                EXPECT_TRUE(target->playerMatch.RedCard());
                EXPECT_TRUE(target->playerMatch.sentOff);
                EXPECT_GE(target->Suspended(), 1);
                EXPECT_LE(target->Suspended(), 2);
                EXPECT_TRUE(home->teamMatch.forcedSubstitution);
                EXPECT_EQ(match->eventList.back().eventType, MatchEventType::RedCard);
                EXPECT_EQ(match->eventList.back().player, target);
            } else {
                EXPECT_FALSE(target->playerMatch.sentOff);
                EXPECT_EQ(target->Suspended(), 0);
                EXPECT_EQ(match->eventList.size(), eventsBefore);
            }
        }
        EXPECT_GE(cards, c.low) << static_cast<int>(c.behaviour);
        EXPECT_LE(cards, c.high) << static_cast<int>(c.behaviour);
    }
}

TEST_F(MatchEngineTest, ASecondYellowSendsOffForOneMatch) {
    MakeMatch();
    ZorbaloOptions::yellowCardFrequency = 40;
    auto target = CardLineUp(*away, PlayerBehaviour::Fighter);
    const uint64_t seed = SeedWithFirstEngineDrawBelow(400, 80);

    platform::Random::Seed(seed);
    ASSERT_TRUE(match->CheckYellowCard(*away, 80));
    EXPECT_EQ(match->eventList.back().eventType, MatchEventType::YellowCard);
    EXPECT_EQ(target->playerMatch.YellowCards(), 1);
    EXPECT_FALSE(target->playerMatch.sentOff);
    EXPECT_FALSE(away->teamMatch.forcedSubstitution);
    EXPECT_EQ(target->Suspended(), 0);

    platform::Random::Seed(seed);
    ASSERT_TRUE(match->CheckYellowCard(*away, 80));
    EXPECT_EQ(match->eventList.back().eventType, MatchEventType::SecondYellowCard);
    EXPECT_EQ(target->playerMatch.YellowCards(), 2);
    EXPECT_TRUE(target->playerMatch.sentOff);
    EXPECT_FALSE(target->playerMatch.RedCard());
    EXPECT_TRUE(away->teamMatch.forcedSubstitution);
    EXPECT_EQ(target->Suspended(), 1);
}

TEST_F(MatchEngineTest, FormDropsOnThePitchAndGrowsOffIt) {
    MakeMatch();
    for (int t = 1; t <= 300; ++t) match->ChangePlayerDeltaSkill(t);
    for (const auto& team : {home, away}) {
        int moves = 0;
        for (const auto& item : *team->Players()) {
            const auto& p = static_cast<const Player&>(*item);
            if (p.selected == PlayerSelected::Playing)
                EXPECT_LE(p.playerMatch.deltaSkill, 0);
            else
                EXPECT_GE(p.playerMatch.deltaSkill, 0);
            moves += std::abs(p.playerMatch.deltaSkill);
        }
        EXPECT_EQ(moves, 300) << "one player of each club per minute";
    }

    // An empty squad, and a club without a squad list at all: logged, no draw, nothing changes.
    auto empty = ForeignTeam("Empty", {0, 0, 0, 0});
    auto missing = ForeignTeam("Missing", {0, 0, 0, 0});
    missing->SetPlayers(nullptr);
    platform::Random::Seed(9);
    empty->ComputePlayerDeltaSkill();
    missing->ComputePlayerDeltaSkill();
    EXPECT_EQ(CountLogged(LogLevel::Error, "Exception in Team:ComputePlayerDeltaSkill. Team.Name=Empty. "), 1);
    EXPECT_EQ(CountLogged(LogLevel::Error, "Exception in Team:ComputePlayerDeltaSkill. Team.Name=Missing. "), 1);
    EXPECT_EQ(EngineDrawsSince(9), 0);
}

TEST_F(MatchEngineTest, SoundsOfAPresentCoach) {
    MakeMatch();
    GiveCoach(*home, true);
    GiveCoach(*away, false, "Rui");
    auto* sounds = platform::GameObject::Create("Sound")->AddComponent<SoundManager>();
    ASSERT_EQ(SoundManager::instance, sounds);
    dm->soundGoal = dm->gameObject()->AddComponent<platform::AudioSource>();
    dm->soundInjury = dm->gameObject()->AddComponent<platform::AudioSource>();
    dm->soundMatchEvent = dm->gameObject()->AddComponent<platform::AudioSource>();
    // A source that plays takes the effect volume (100 %): the tests start each one at half.
    const auto played = [](platform::AudioSource* source) { return source->volume() == 1.0f; };
    const auto quiet = [&] {
        for (auto* s : {dm->soundGoal, dm->soundInjury, dm->soundMatchEvent}) s->SetVolume(0.5f);
    };

    // A goal of either club sounds when any coach of the match is present.
    dm->matchEventSound = true;
    quiet();
    MakeGoalsCertain(*away, *home);
    ASSERT_TRUE(match->ScoresGoal(*away, *home, 60));
    EXPECT_TRUE(played(dm->soundGoal));

    // An injury sounds for the club's own present coach only.
    ZorbaloOptions::injuryFrequency = 400;
    const uint64_t seed = SeedWithFirstEngineDrawBelow(800, 60);
    quiet();
    platform::Random::Seed(seed);
    ASSERT_TRUE(match->CheckPlayerInjured(*away, 60));
    EXPECT_FALSE(played(dm->soundInjury));
    platform::Random::Seed(seed);
    ASSERT_TRUE(match->CheckPlayerInjured(*home, 60));
    EXPECT_TRUE(played(dm->soundInjury));

    // With event sounds on, cards have no sound of their own.
    ZorbaloOptions::redCardFrequency = 18;
    CardLineUp(*home, PlayerBehaviour::Rascal);
    quiet();
    platform::Random::Seed(seed);
    ASSERT_TRUE(match->CheckRedCard(*home, 60));
    EXPECT_FALSE(played(dm->soundMatchEvent));

    // With the notice instead, the red card sounds only when the card is given.
    dm->matchEventSound = false;
    dm->matchEventAudioNotification = true;
    auto fair = CardLineUp(*home, PlayerBehaviour::FairPlay);
    int given = 0, refused = 0;
    for (uint64_t s = SeedWithFirstEngineDrawBelow(800, 60), n = 0; n < 60;
         s = SeedWithFirstEngineDrawBelow(800, 60, s + 1), ++n) {
        quiet();
        fair->playerMatch.Reset();
        platform::Random::Seed(s);
        const bool card = match->CheckRedCard(*home, 60);
        EXPECT_EQ(played(dm->soundMatchEvent), card);
        (card ? given : refused)++;
    }
    EXPECT_GT(given, 0);
    EXPECT_GT(refused, 0);
}

// ---- Draws of a minute ------------------------------------------------------------------------

TEST_F(MatchEngineTest, AQuietMinuteTakesTheGoalDrawsAndTheFormDraws) {
    MakeMatch();
    SetForces(*home, 100, 100);
    SetForces(*away, 100, 100);
    // Strength 2 each (q = 1) and two goals each: only the one-in-a-thousand draw could still score.
    home->teamMatch.goals = away->teamMatch.goals = 2;
    match->AddEvent(MatchEventType::Goal, 30, *home, home->teamMatch.selectedPlayers->Player(0), 2, 2);
    ZorbaloOptions::injuryOnlyIfCoachHuman = ZorbaloOptions::redCardOnlyIfCoachHuman =
        ZorbaloOptions::yellowCardOnlyIfCoachHuman = true;

    SeedBoth(11);
    match->CheckForMatchEvents(60);
    match->ChangePlayerDeltaSkill(60);
    ASSERT_EQ(match->eventList.size(), 1u) << "choose a seed without the rare goal";
    // Per club: the earliest minute, the chance, the one in a thousand.
    EXPECT_EQ(SharedDrawsSince(11), 6);
    // The disallowed-goal draw and one form draw per club.
    EXPECT_EQ(EngineDrawsSince(11), 3);
}

TEST_F(MatchEngineTest, EveryGateOfAMinuteTakesItsDraws) {
    struct Case {
        const char* what;
        int lineUp;
        bool injuryOnlyHuman, redOnlyHuman, yellowOnlyHuman, humanCoaches;
        int engineDraws;
    };
    // goalFrequency 0: two goal draws per club and no one in a thousand. Then the disallowed-goal draw, two
    // draws per open gate pair (the first always opens at minute 800, the second never with frequency 0), and
    // the two form draws.
    const Case cases[] = {
        {"full line-ups", 11, false, false, false, false, 1 + 4 + 4 + 4 + 2},
        {"eight players still get injuries and cards", 8, false, false, false, false, 1 + 4 + 4 + 4 + 2},
        {"seven players get neither", 7, false, false, false, false, 1 + 2},
        {"injuries for human coaches only", 11, true, false, false, false, 1 + 4 + 4 + 2},
        {"red cards for human coaches only", 11, false, true, false, false, 1 + 4 + 4 + 2},
        {"yellow cards for human coaches only", 11, false, false, true, false, 1 + 4 + 4 + 2},
        {"all for human coaches, who are", 11, true, true, true, true, 1 + 4 + 4 + 4 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeMatch();
        if (c.humanCoaches) {
            GiveCoach(*home, true);
            GiveCoach(*away, true, "Rui");
        }
        for (const auto& team : {home, away}) {
            auto lineUp = std::make_shared<ListOfPlayers>();
            for (int i = 0; i < c.lineUp; ++i) lineUp->Add(team->Players()->Player(i));
            team->teamMatch.selectedPlayers = lineUp;
        }
        match->AddEvent(MatchEventType::YellowCard, 10, *home, home->Players()->Player(0), 0, 0);
        ZorbaloOptions::goalFrequency = ZorbaloOptions::injuryFrequency = ZorbaloOptions::redCardFrequency =
            ZorbaloOptions::yellowCardFrequency = 0;
        ZorbaloOptions::injuryOnlyIfCoachHuman = c.injuryOnlyHuman;
        ZorbaloOptions::redCardOnlyIfCoachHuman = c.redOnlyHuman;
        ZorbaloOptions::yellowCardOnlyIfCoachHuman = c.yellowOnlyHuman;

        SeedBoth(5);
        match->CheckForMatchEvents(kEveryGateOpen);
        match->ChangePlayerDeltaSkill(kEveryGateOpen);
        EXPECT_EQ(match->eventList.size(), 1u);
        EXPECT_EQ(SharedDrawsSince(5), 4);
        EXPECT_EQ(EngineDrawsSince(5), c.engineDraws);
    }
}

TEST_F(MatchEngineTest, ABusyMinuteStopsAtItsEvent) {
    struct Case {
        const char* what;
        MatchEventType event;
        bool eventIsHome;
        int sharedDraws, engineDraws;
    };
    const Case cases[] = {
        // Earliest minute, chance, scorer; nothing of the engine's but the form.
        {"home goal", MatchEventType::Goal, true, 3, 2},
        // The home club's three goal draws first.
        {"away goal", MatchEventType::Goal, false, 3 + 3, 2},
        // Four goal draws and the injured player; disallowed goal, two gates, the days, the form.
        {"home injury", MatchEventType::Injury, true, 4 + 1, 1 + 2 + 1 + 2},
        // The injury gates of both clubs, then the away club's gates, behaviour and suspension.
        {"away red card", MatchEventType::RedCard, false, 4 + 1, 1 + 4 + 2 + 1 + 1 + 2},
        // Injuries and red cards of both clubs, then the two gates; a first yellow has no draw for its length.
        {"home yellow card", MatchEventType::YellowCard, true, 4 + 1, 1 + 4 + 4 + 2 + 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MakeMatch();
        Team& side = c.eventIsHome ? *home : *away;
        Team& other = c.eventIsHome ? *away : *home;
        ZorbaloOptions::goalFrequency = ZorbaloOptions::injuryFrequency = ZorbaloOptions::redCardFrequency =
            ZorbaloOptions::yellowCardFrequency = 0;
        ZorbaloOptions::redCardOnlyIfCoachHuman = false;
        int minute = kEveryGateOpen;
        if (c.event == MatchEventType::Goal) {
            minute = 60;
            MakeGoalsCertain(side, other);
            // Strength 0 for the home club when the away club scores: only its one in a thousand is left.
            if (!c.eventIsHome) SetForces(*home, 0, home->defenseForce);
        }
        if (c.event == MatchEventType::Injury) ZorbaloOptions::injuryFrequency = 400;
        if (c.event == MatchEventType::RedCard) {
            // Only the away club's human coach gets cards, so the home club's red-card draw is not taken.
            ZorbaloOptions::redCardFrequency = 18;
            ZorbaloOptions::redCardOnlyIfCoachHuman = true;
            GiveCoach(side, true);
            CardLineUp(side, PlayerBehaviour::Rascal);
        }
        if (c.event == MatchEventType::YellowCard) ZorbaloOptions::yellowCardFrequency = 40;
        if (c.event != MatchEventType::Goal)
            match->AddEvent(MatchEventType::YellowCard, 10, *home, home->Players()->Player(0), 0, 0);
        const size_t before = match->eventList.size();

        SeedBoth(21);
        match->CheckForMatchEvents(minute);
        match->ChangePlayerDeltaSkill(minute);
        ASSERT_EQ(match->eventList.size(), before + 1);
        EXPECT_EQ(match->eventList.back().eventType, c.event);
        EXPECT_EQ(match->eventList.back().isHome, c.eventIsHome);
        EXPECT_EQ(SharedDrawsSince(21), c.sharedDraws);
        EXPECT_EQ(EngineDrawsSince(21), c.engineDraws);
    }
}

TEST_F(MatchEngineTest, TheInMatchPenaltyCallStandsAlone) {
    MakeMatch();
    struct Case {
        int minute, frequency;
        bool call;
        int draws;
    };
    // 25 x 25 = 625 beats every draw below 600, 0 none; minute 0 never passes the minute gate.
    for (const Case c : {Case{kEveryGateOpen, 25, true, 2}, Case{kEveryGateOpen, 0, false, 2}, Case{0, 25, false, 1}}) {
        ZorbaloOptions::penaltyFrequency = c.frequency;
        home->teamMatch.waitingForInMatchPenalty = false;
        platform::Random::Seed(3);
        EXPECT_EQ(match->CheckPenalty(*home, *away, c.minute), c.call);
        EXPECT_EQ(home->teamMatch.waitingForInMatchPenalty, c.call);
        EXPECT_EQ(EngineDrawsSince(3), c.draws);
    }
    EXPECT_FALSE(away->teamMatch.waitingForInMatchPenalty);
}

TEST_F(MatchEngineTest, APenaltyIsFacedByTheLineUpsKeeper) {
    // A kicker whose own draw is always 0 scores only while the keeper's draw is 0 too: a keeper of skill 1
    // never saves, a player of skill 99 nearly always would.
    auto keeperTeam = ForeignTeam("Keepers", {0, 0, 0, 0});
    auto star = NewPlayer("Outfield Star", PlayerPosition::Forward, 99, false, "ESP");
    star->skill = 99;
    auto keeper = NewPlayer("Weak Keeper", PlayerPosition::Goalkeeper, 1, false, "ESP");
    keeper->skill = 1;
    auto kicker = NewPlayer("Kicker", PlayerPosition::Defender, 1, false, "ESP");
    kicker->skill = 1;
    kicker->aim = 1;  // skill x aim / 2 = 0
    auto weakDefender = NewPlayer("Weak Defender", PlayerPosition::Defender, 1, false, "ESP");
    weakDefender->skill = 1;
    struct Case {
        const char* what;
        std::vector<std::shared_ptr<Player>> lineUp;
    };
    const Case cases[] = {
        {"the keeper, not the line-up's first player", {star, keeper}},
        {"without a keeper, the line-up's first player", {weakDefender, star}},
    };
    for (const Case& c : cases) {
        auto lineUp = std::make_shared<ListOfPlayers>();
        for (const auto& p : c.lineUp) lineUp->Add(p);
        keeperTeam->teamMatch.selectedPlayers = lineUp;
        for (uint64_t seed = 1; seed <= 100; ++seed) {
            Util::SeedRandom(seed);
            EXPECT_NE(kicker->ShootPenalty(*keeperTeam, true), MatchEventType::PenaltyDefended)
                << c.what << ", seed " << seed;
        }
    }
}

// ---- Whole matches ----------------------------------------------------------------------------

TEST_F(MatchEngineTest, ASeededMatchReplaysEventForEvent) {
    struct Record {
        MatchEventType type;
        int minute;
        bool isHome;
        std::string player;
        int goalsHome, goalsAway;
        bool operator==(const Record&) const = default;
    };
    const auto play = [&](uint64_t seed) {
        SeedBoth(seed);
        MakeMatch();
        PlayMinutes(*match, 1, 90);
        std::vector<Record> records;
        for (const auto& e : match->eventList)
            records.push_back({e.eventType, e.gameTime, e.isHome, e.player ? e.player->Name() : "", e.goalsHome,
                               e.goalsAway});
        std::vector<int> form;
        for (const auto& team : {home, away})
            for (const auto& item : *team->Players()) form.push_back(static_cast<const Player&>(*item).playerMatch.deltaSkill);
        return std::pair{records, form};
    };
    ZorbaloOptions::injuryFrequency = ZorbaloOptions::redCardFrequency = ZorbaloOptions::yellowCardFrequency = 10;
    const auto first = play(77);
    const auto second = play(77);
    ASSERT_GE(first.first.size(), 5u) << "a match with something to replay";
    EXPECT_TRUE(first.first == second.first);
    EXPECT_EQ(first.second, second.second);
    EXPECT_FALSE(first.first == play(78).first) << "another seed, another match";
    EXPECT_FALSE(home->teamMatch.waitingForInMatchPenalty || away->teamMatch.waitingForInMatchPenalty)
        << "the minute never calls an in-match penalty";
}

// The mean goals of a 90-minute match with fixed forces as the goal draws give it: per minute each club's
// earliest-minute gate ((t + 1) / 45 in the first half), its chance (a - goals) / 180 and the one in a
// thousand, the away draw only when the home club did not score, and the disallowed goal (10 in 1000) of the
// minute before, never in minutes 46 and 91.
double ModelGoalsPerMatch(int homeStrength, int awayStrength, bool oneInAThousand) {
    constexpr int N = 40;
    const auto at = [](int gh, int ga, int last) { return (static_cast<size_t>(gh) * N + static_cast<size_t>(ga)) * 3 + static_cast<size_t>(last); };
    std::vector<double> p(N * N * 3, 0.0);
    p[at(0, 0, 0)] = 1.0;
    const auto chance = [&](int strength, int goals) {
        const double c = std::clamp((strength - goals) / 180.0, 0.0, 1.0);
        return oneInAThousand ? c + (1.0 - c) * 0.001 : c;
    };
    for (int t = 1; t <= 90; ++t) {
        const double gate = std::min(1.0, (t + 1) / 45.0);
        std::vector<double> next(p.size(), 0.0);
        for (int gh = 0; gh < N - 1; ++gh)
            for (int ga = 0; ga < N - 1; ++ga)
                for (int last = 0; last < 3; ++last) {
                    const double w = p[at(gh, ga, last)];
                    if (w == 0.0) continue;
                    const double ph = gate * chance(homeStrength, gh);
                    const double pa = gate * chance(awayStrength, ga);
                    next[at(gh + 1, ga, 1)] += w * ph;
                    next[at(gh, ga + 1, 2)] += w * (1 - ph) * pa;
                    double rest = w * (1 - ph) * (1 - pa);
                    if (last != 0 && t != 46 && t != 91) {
                        const double taken = rest * 0.01;
                        next[at(last == 1 ? gh - 1 : gh, last == 2 ? ga - 1 : ga, 0)] += taken;
                        rest -= taken;
                    }
                    next[at(gh, ga, 0)] += rest;
                }
        p.swap(next);
    }
    double mean = 0.0;
    for (int gh = 0; gh < N; ++gh)
        for (int ga = 0; ga < N; ++ga)
            for (int last = 0; last < 3; ++last) mean += (gh + ga) * p[at(gh, ga, last)];
    return mean;
}

TEST_F(MatchEngineTest, GoalsPerMatchFollowTheModel) {
    struct Case {
        int frequency;
        int homeAttack, homeDefence, awayAttack, awayDefence;
    };
    // Strengths 5 and 4; 2 and 2; 12 and 10; no goals at all.
    const Case cases[] = {{4, 300, 200, 250, 150}, {4, 100, 100, 100, 100}, {10, 300, 200, 250, 150},
                          {0, 300, 200, 250, 150}};
    constexpr int kMatches = 1500;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.frequency);
        ZorbaloOptions::goalFrequency = c.frequency;
        MakeMatch();
        SetForces(*home, c.homeAttack, c.homeDefence);
        SetForces(*away, c.awayAttack, c.awayDefence);
        const int homeStrength = *Team::GoalStrength(c.homeAttack, c.awayDefence);
        const int awayStrength = *Team::GoalStrength(c.awayAttack, c.homeDefence);
        const double expected = ModelGoalsPerMatch(homeStrength, awayStrength, c.frequency > 0);

        SeedBoth(1000 + static_cast<uint64_t>(c.frequency));
        double sum = 0.0, squares = 0.0;
        for (int m = 0; m < kMatches; ++m) {
            home->teamMatch.goals = away->teamMatch.goals = 0;
            Match game(home, away, nullptr, 2);
            for (int t = 1; t <= 90; ++t) game.CheckForMatchEvents(t);
            const double goals = home->teamMatch.goals + away->teamMatch.goals;
            sum += goals;
            squares += goals * goals;
        }
        const double mean = sum / kMatches;
        const double sd = std::sqrt(std::max(0.0, squares / kMatches - mean * mean));
        // Five standard errors, and never tighter than a twentieth of a goal.
        EXPECT_NEAR(mean, expected, std::max(0.05, 5.0 * sd / std::sqrt(kMatches)))
            << "strengths " << homeStrength << " and " << awayStrength;
        if (c.frequency == 0) {
            EXPECT_EQ(sum, 0.0);
        }
    }
}

} // namespace
} // namespace zorbalo
