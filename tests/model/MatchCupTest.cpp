// Cup ties: when a match may end, aggregate and away goals (and a second leg whose first leg was skipped),
// the winner decided only where play ends, the skill-weighted draw, the shoot-out's catch-up rule and sudden
// death, the takers' order and rotation, sides without takers, in-match penalties, and whole cup days through
// the headless driver (extra time, shoot-outs, the loser leaving the cup).
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "model/CupMatchFixture.h"

namespace zorbalo {
namespace {

using W = MatchCupRoundWinner;
using testing::CupMatchTest;

constexpr auto kNational = CompetitionType::NationalCup;

// Asks the match as the match-day screen does once the clock has played `minute`.
bool CanTerminateAt(Match& m, bool mustTerminate, int minute) {
    m.minutesPlayed = minute;
    return m.CanTerminate(mustTerminate);
}

TEST_F(CupMatchTest, LeagueMatchesAndFirstLegsMayAlwaysEndAndAFriendlyNever) {
    struct Case {
        MatchType type;
        CompetitionType competition;
        bool canEnd;
    };
    for (const Case c : {Case{MatchType::League, CompetitionType::League, true},
                         Case{MatchType::CupFirstLeg, kNational, true},
                         Case{MatchType::CupFirstLeg, CompetitionType::InternationalCup, true},
                         Case{MatchType::League, CompetitionType::None, false}}) {
        auto m = Fixture(c.type, c.competition);
        SetScore(*m, 1, 1);
        for (int minute : {30, 90, 120}) {
            EXPECT_EQ(CanTerminateAt(*m, false, minute), c.canEnd)
                << EnumName(c.competition) << " at " << minute;
            EXPECT_EQ(CanTerminateAt(*m, true, minute), c.canEnd);
        }
        EXPECT_EQ(m->matchCupRoundWinner, W::None) << "no winner outside a deciding cup match";
    }
}

// Each row: first-leg goals of this match's home and away clubs, this match's score, and the winner at 90
// minutes with shoot-outs on (None: extra time follows).
TEST_F(CupMatchTest, AggregateThenAwayGoalsDecideASecondLegAtFullTime) {
    struct Case {
        const char* what;
        int homeFirstLeg, awayFirstLeg, home, away;
        W winner;
    };
    const Case cases[] = {
        // X won the first leg 2:1 at home; Y wins 1:0 at home: 2:2, Y's one away goal against none.
        {"away goal of the first leg", 1, 2, 1, 0, W::Home},
        {"away goal of the second leg", 1, 0, 1, 2, W::Away},
        {"higher aggregate", 0, 3, 2, 0, W::Away},
        {"higher aggregate at home", 2, 0, 0, 1, W::Home},
        // 1:0 and 1:0: level, no away goals on either side.
        {"level without away goals", 0, 1, 1, 0, W::None},
        {"level with equal away goals", 1, 2, 2, 1, W::None},
    };
    for (const Case& c : cases) {
        auto m = Fixture(MatchType::CupSecondLeg, kNational, c.what);
        SetFirstLeg(*m, kNational, c.homeFirstLeg, c.awayFirstLeg);
        SetScore(*m, c.home, c.away);
        EXPECT_EQ(CanTerminateAt(*m, false, 90), c.winner != W::None) << c.what;
        EXPECT_EQ(m->matchCupRoundWinner, c.winner) << c.what;
    }
}

TEST_F(CupMatchTest, ASecondLegWithoutItsFirstLegIsDecidedAsASingleMatch) {
    // 1:1 in the second leg: against a played 0:0 first leg the away side goes through on its away goal.
    auto played = Fixture(MatchType::CupSecondLeg, kNational, "Played");
    SetFirstLeg(*played, kNational, 0, 0);
    SetScore(*played, 1, 1);
    EXPECT_TRUE(CanTerminateAt(*played, false, 90));
    EXPECT_EQ(played->matchCupRoundWinner, W::Away);

    // The option skipped the first leg (the draw still cleared the goals to 0): a level single match.
    ZorbaloOptions::playNationalCupFirstLeg = false;
    auto skipped = Fixture(MatchType::CupSecondLeg, kNational, "Skipped");
    SetFirstLeg(*skipped, kNational, 0, 0);
    SetScore(*skipped, 1, 1);
    EXPECT_FALSE(CanTerminateAt(*skipped, false, 90));
    EXPECT_EQ(skipped->matchCupRoundWinner, W::None);
    SetScore(*skipped, 1, 2);
    EXPECT_TRUE(CanTerminateAt(*skipped, false, 90));
    EXPECT_EQ(skipped->matchCupRoundWinner, W::Away);
    ZorbaloOptions::playNationalCupFirstLeg = true;

    // A club without first-leg goals (-1) never had a first leg either: its -1 is no away goal.
    auto none = Fixture(MatchType::CupSecondLeg, kNational, "None");
    SetFirstLeg(*none, kNational, -1, -1);
    SetScore(*none, 1, 1);
    EXPECT_FALSE(CanTerminateAt(*none, false, 90));
    EXPECT_EQ(none->matchCupRoundWinner, W::None);
}

TEST_F(CupMatchTest, ATieIsNeverDecidedInTheMiddleOfPlay) {
    for (bool shootouts : {true, false}) {
        ZorbaloOptions::penaltiesShootoutEnabled = shootouts;
        auto leading = Fixture(MatchType::CupSingleLeg, kNational, "Leading");
        SetScore(*leading, 3, 0);
        auto level = Fixture(MatchType::CupSingleLeg, kNational, "Level");
        for (int minute : {1, 45, 60, 89, 91, 105, 119}) {
            EXPECT_FALSE(CanTerminateAt(*leading, false, minute)) << minute;
            EXPECT_FALSE(CanTerminateAt(*level, false, minute)) << minute;
        }
        EXPECT_EQ(leading->matchCupRoundWinner, W::None);
        EXPECT_EQ(level->matchCupRoundWinner, W::None);
        // The other side catches up before full time: the tie is still open at 90 with shoot-outs on.
        SetScore(*leading, 3, 3);
        EXPECT_EQ(CanTerminateAt(*leading, false, 90), !shootouts);
        // A forced end decides at any minute.
        SetScore(*level, 0, 1);
        EXPECT_TRUE(CanTerminateAt(*level, true, 60));
        EXPECT_EQ(level->matchCupRoundWinner, W::Away);
    }
}

TEST_F(CupMatchTest, ALevelTieGetsTheWeightedDrawWithoutShootoutsOrWhenItMustEnd) {
    struct Case {
        bool shootouts;
        bool mustTerminate;
        int minute;
        bool decided;
    };
    for (const Case c :
         {Case{false, false, 90, true}, Case{true, false, 90, false}, Case{true, false, 120, false},
          Case{true, true, 120, true}, Case{false, false, 120, true}}) {
        ZorbaloOptions::penaltiesShootoutEnabled = c.shootouts;
        auto m = Fixture(MatchType::CupSingleLeg, kNational);
        SetScore(*m, 2, 2);
        EXPECT_EQ(CanTerminateAt(*m, c.mustTerminate, c.minute), c.decided)
            << c.shootouts << c.mustTerminate << c.minute;
        // A decided tie stays decided whatever happens afterwards.
        const W first = m->matchCupRoundWinner;
        SetScore(*m, 0, 5);
        m->minutesPlayed = 120;
        m->CheckCupRoundWinner(true);
        if (c.decided) {
            EXPECT_EQ(m->matchCupRoundWinner, first);
        }
    }
}

TEST_F(CupMatchTest, TheWeightedDrawFollowsTheAverageSkills) {
    auto m = Fixture(MatchType::CupSingleLeg, kNational);
    m->homeTeam->averageSkill = 75;
    m->awayTeam->averageSkill = 25;
    int home = 0;
    constexpr int kDraws = 8000;
    for (int i = 0; i < kDraws; ++i)
        home += m->ChooseRandomCupMatchWinner() == W::Home;
    // 0.75 with a standard error of about 0.005.
    EXPECT_NEAR(static_cast<double>(home) / kDraws, 0.75, 0.025);

    const uint64_t seed = 99;
    SeedBoth(seed);
    (void)m->ChooseRandomCupMatchWinner();
    EXPECT_EQ(SharedDrawsSince(seed), 1) << "one draw of the shared generator";

    m->homeTeam->averageSkill = 0;
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(m->ChooseRandomCupMatchWinner(), W::Away);
}

// The counters after a kick and whether the shoot-out goes on; a decided one names the winner.
TEST_F(CupMatchTest, TheShootoutEndsOnTheCatchUpRuleOrInSuddenDeath) {
    struct Case {
        const char* what;
        int homeShot, homeGoals, awayShot, awayGoals;
        bool goesOn;
        W winner;
    };
    const Case cases[] = {
        {"first kick", 1, 1, 0, 0, true, W::None},
        {"3:0 after three each: the away side can reach 2", 3, 3, 3, 0, false, W::Home},
        {"3:0 after three home kicks and two away", 3, 3, 2, 0, true, W::None},
        {"4:1 after the home side's fourth", 4, 4, 3, 1, false, W::Home},
        {"0:2 with three home kicks against two", 3, 0, 2, 2, true, W::None},
        {"0:3 with one home kick left", 4, 0, 3, 3, false, W::Away},
        {"0:4 after four each", 4, 0, 4, 4, false, W::Away},
        {"level after five each", 5, 3, 5, 3, true, W::None},
        {"the home side's fifth kick leaves a catch-up", 5, 4, 4, 3, true, W::None},
        {"the home side's sixth never ends it", 6, 5, 5, 4, true, W::None},
        {"the answer that differs ends it", 6, 5, 6, 4, false, W::Home},
        {"the answer that levels goes on", 6, 5, 6, 5, true, W::None},
        {"later in sudden death", 9, 7, 9, 8, false, W::Away},
    };
    for (const Case& c : cases) {
        auto m = Fixture(MatchType::CupSingleLeg, kNational, c.what);
        m->PreparePenaltyShootout();
        auto& h = m->homeTeam->teamMatch;
        auto& a = m->awayTeam->teamMatch;
        h.penaltiesShot = c.homeShot;
        h.penaltyShootoutGoals = c.homeGoals;
        a.penaltiesShot = c.awayShot;
        a.penaltyShootoutGoals = c.awayGoals;
        EXPECT_EQ(m->CheckFinishedPenalties(), c.goesOn) << c.what;
        EXPECT_EQ(m->matchCupRoundWinner, c.winner) << c.what;
        const auto expectHome =
            c.goesOn ? PenaltyShootoutStatus::Shooting
                     : (c.winner == W::Home ? PenaltyShootoutStatus::Won : PenaltyShootoutStatus::Lost);
        const auto expectAway =
            c.goesOn ? PenaltyShootoutStatus::Shooting
                     : (c.winner == W::Away ? PenaltyShootoutStatus::Won : PenaltyShootoutStatus::Lost);
        EXPECT_EQ(h.penaltyShootoutStatus, expectHome) << c.what;
        EXPECT_EQ(a.penaltyShootoutStatus, expectAway) << c.what;
    }
}

TEST_F(CupMatchTest, TakersKickByGoalSkillInTurnAndTheCallTakesTheResult) {
    auto m = Fixture(MatchType::CupSingleLeg, kNational);
    SetScore(*m, 2, 2);
    Team& home = *m->homeTeam;
    const int squadBefore = home.NumPlayersTotal();
    m->PreparePenaltyShootout();
    const auto& takers = *home.teamMatch.penaltyPlayers;
    ASSERT_EQ(takers.Count(), home.teamMatch.selectedPlayers->Count());
    EXPECT_EQ(takers.MyTeam(), nullptr);
    for (int i = 1; i < takers.Count(); ++i)
        EXPECT_GE(takers.Player(i - 1)->GoalSkill(), takers.Player(i)->GoalSkill());
    EXPECT_EQ(home.teamMatch.penaltyShootoutStatus, PenaltyShootoutStatus::Shooting);
    EXPECT_EQ(m->awayTeam->teamMatch.penaltyShootoutStatus, PenaltyShootoutStatus::Shooting);

    const int n = takers.Count();
    std::vector<std::shared_ptr<Player>> order;
    for (int i = 0; i < n; ++i)
        order.push_back(takers.Player(i));
    // More kicks than takers: the first taker comes round again.
    for (int kick = 0; kick < n + 2; ++kick) {
        const auto taker = takers.Player(0);
        EXPECT_EQ(taker, order[static_cast<size_t>(kick % n)]) << kick;
        m->eventList.emplace_back(MatchEventType::PenaltyPlayer, 120, m->homeTeam, taker, -1, -1, true);
        const size_t events = m->eventList.size();
        m->ShootPenaltyForComputer(true, 120);
        ASSERT_EQ(m->eventList.size(), events) << "the call is rewritten, not followed";
        const auto& result = m->eventList.back();
        EXPECT_GE(static_cast<int>(result.eventType), static_cast<int>(MatchEventType::PenaltyGoalShootout));
        EXPECT_LE(static_cast<int>(result.eventType), static_cast<int>(MatchEventType::PenaltyPost));
        EXPECT_EQ(result.player, taker);
        EXPECT_EQ(result.goalsHome, 2);
        EXPECT_EQ(result.goalsAway, 2);
    }
    EXPECT_EQ(home.teamMatch.penaltiesShot, n + 2);
    int scored = 0;
    for (const auto& e : m->eventList)
        scored += e.eventType == MatchEventType::PenaltyGoalShootout;
    EXPECT_EQ(home.teamMatch.penaltyShootoutGoals, scored);
    EXPECT_EQ(home.teamMatch.goals, 2) << "shoot-out goals never count as match goals";
    EXPECT_EQ(home.NumPlayersTotal(), squadBefore);

    // A kick without a call of the side becomes an event of its own; the newest event stays as it was.
    m->AddEvent(MatchEventType::Goal, 118, *m->awayTeam, m->awayTeam->teamMatch.selectedPlayers->Player(0), 2,
                2);
    m->ShootPenaltyForComputer(true, 120);
    ASSERT_GE(m->eventList.size(), 2u);
    EXPECT_EQ(m->eventList[m->eventList.size() - 2].eventType, MatchEventType::Goal);
    EXPECT_NE(m->eventList.back().eventType, MatchEventType::Goal);
}

TEST_F(CupMatchTest, ASideWithoutTakersMissesAndAShootoutAlwaysEnds) {
    ListOfMatches day;
    auto oneSided = Fixture(MatchType::CupSingleLeg, kNational, "One");
    oneSided->homeTeam->teamMatch.selectedPlayers = std::make_shared<ListOfPlayers>();
    auto noneAtAll = Fixture(MatchType::CupSingleLeg, kNational, "None");
    noneAtAll->homeTeam->teamMatch.selectedPlayers = std::make_shared<ListOfPlayers>();
    noneAtAll->awayTeam->teamMatch.selectedPlayers = std::make_shared<ListOfPlayers>();
    day.Add(oneSided);
    day.Add(noneAtAll);

    testing::MatchDayDriver driver(day);
    driver.Shootout(120);
    // The away side kicks against an empty line-up (no goalkeeper) and wins; the home side never scores.
    EXPECT_EQ(oneSided->homeTeam->teamMatch.penaltyShootoutGoals, 0);
    EXPECT_GT(oneSided->homeTeam->teamMatch.penaltiesShot, 0);
    EXPECT_EQ(oneSided->matchCupRoundWinner, W::Away);
    EXPECT_EQ(oneSided->awayTeam->teamMatch.penaltyShootoutStatus, PenaltyShootoutStatus::Won);
    // Nobody can kick: five misses each, one of sudden death each, then the weighted draw.
    EXPECT_EQ(noneAtAll->homeTeam->teamMatch.penaltiesShot, 6);
    EXPECT_EQ(noneAtAll->awayTeam->teamMatch.penaltiesShot, 6);
    EXPECT_NE(noneAtAll->matchCupRoundWinner, W::None);
    for (const auto& e : noneAtAll->eventList)
        EXPECT_EQ(e.eventType, MatchEventType::PenaltyOver);
}

TEST_F(CupMatchTest, AnInMatchPenaltyCountsOnlyAGoalAndRecordsOnlyAGoal) {
    std::set<bool> seen;
    for (uint64_t seed = 1; seed < 200 && seen.size() < 2; ++seed) {
        SeedBoth(seed);
        auto m = Fixture(MatchType::League, CompetitionType::League, std::to_string(seed));
        SetScore(*m, 1, 0);
        const auto taker = m->awayTeam->teamMatch.selectedPlayers->Player(3);
        const int before = taker->playerMatch.goalsScored;
        const MatchEventType result = m->ShootPenalty(false, taker, true, 70);
        const bool goal = result == MatchEventType::PenaltyGoalInMatch;
        seen.insert(goal);
        EXPECT_NE(result, MatchEventType::PenaltyGoalShootout);
        EXPECT_EQ(m->awayTeam->teamMatch.goals, goal ? 1 : 0);
        EXPECT_EQ(taker->playerMatch.goalsScored, before + (goal ? 1 : 0));
        EXPECT_EQ(m->awayTeam->teamMatch.penaltiesShot, 0);
        if (goal) {
            ASSERT_EQ(m->eventList.size(), 1u);
            const auto& e = m->eventList.back();
            EXPECT_EQ(e.eventType, MatchEventType::PenaltyGoalInMatch);
            EXPECT_EQ(e.gameTime, 70);
            EXPECT_EQ(e.goalsHome, 1);
            EXPECT_EQ(e.goalsAway, 1);
            EXPECT_FALSE(e.isHome);
        } else {
            EXPECT_TRUE(m->eventList.empty());
        }
    }
    EXPECT_EQ(seen.size(), 2u) << "both a goal and a miss were seen";
}

// Whole cup days without goals (every tie level): extra time, then a shoot-out or the weighted draw.
TEST_F(CupMatchTest, ALevelCupDayPlaysExtraTimeThenShootoutsOrTheDraw) {
    ZorbaloOptions::goalFrequency = 0;
    struct Case {
        bool alwaysView;
        bool shootouts;
        bool expectShootout;
    };
    for (const Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        ZorbaloOptions::penaltiesShootoutAlwaysView = c.alwaysView;
        ZorbaloOptions::penaltiesShootoutEnabled = c.shootouts;
        ListOfMatches day;
        auto league = Fixture(MatchType::League, CompetitionType::League, "L");
        auto firstLeg = Fixture(MatchType::CupFirstLeg, kNational, "F");
        auto tie = Fixture(MatchType::CupSingleLeg, kNational, "T");
        EnterCup(*tie, kNational);
        for (const auto& m : {league, firstLeg, tie})
            day.Add(m);

        testing::MatchDayDriver driver(day);
        driver.PlayMinutes(1, 90);
        driver.EndMatches(false);
        if (!c.shootouts) {
            // Without shoot-outs the level tie is drawn for at once: no extra time.
            EXPECT_TRUE(day.Empty());
            EXPECT_NE(tie->matchCupRoundWinner, W::None);
            continue;
        }
        ASSERT_EQ(day.Count(), 1) << "the league match and the first leg end at 90";
        EXPECT_EQ(day.Get(0), tie);
        EXPECT_EQ(league->homeTeam->teamSeason.points, 1) << "finished: the draw is in the table";
        driver.PlayMinutes(91, 120);
        driver.EndMatches(!c.alwaysView);
        EXPECT_EQ(day.Empty(), !c.expectShootout);
        if (c.expectShootout) {
            driver.Shootout(120);
            EXPECT_GT(driver.ShootoutRounds(), 0);
            while (!day.Empty())
                day.Remove(day.Last());
            const bool homeWon = tie->homeTeam->teamMatch.penaltyShootoutStatus == PenaltyShootoutStatus::Won;
            EXPECT_EQ(tie->matchCupRoundWinner, homeWon ? W::Home : W::Away);
        }
        EXPECT_EQ(tie->homeTeam->teamMatch.goals, 0);
        EXPECT_EQ(tie->awayTeam->teamMatch.goals, 0);
        ASSERT_NE(tie->matchCupRoundWinner, W::None);
        const auto& loser = tie->matchCupRoundWinner == W::Home ? tie->awayTeam : tie->homeTeam;
        const auto& winner = tie->matchCupRoundWinner == W::Home ? tie->homeTeam : tie->awayTeam;
        EXPECT_EQ(loser->teamSeason.isInCup[0], IsInCup::Eliminated);
        EXPECT_EQ(winner->teamSeason.isInCup[0], IsInCup::Playing);
        EXPECT_FALSE(dm->cupTeams[0]->Contains(loser));
        EXPECT_TRUE(dm->cupTeams[0]->Contains(winner));
    }
}

// The whole clock through the driver: a short match ends every tie at its last minute (the lead through, the
// level one by the draw); at full length a level tie plays extra time and goes to a shoot-out only with a
// coach present, else the draw decides it at 120.
TEST_F(CupMatchTest, TheDriversClockEndsOpenTiesByTheDrawOrAShootout) {
    ZorbaloOptions::goalFrequency = 0;
    struct Case {
        int duration;
        bool presentCoach;
        int lastMinute;
        bool shootout;
    };
    for (const Case c : {Case{60, false, 60, false}, Case{60, true, 60, false}, Case{90, false, 120, false},
                         Case{90, true, 120, true}}) {
        ZorbaloOptions::matchDuration = c.duration;
        const std::string name = std::to_string(c.duration) + (c.presentCoach ? "P" : "");
        auto leading = Fixture(MatchType::CupSingleLeg, kNational, "Lead" + name);
        SetScore(*leading, 1, 0);
        auto level = Fixture(MatchType::CupSingleLeg, kNational, "Level" + name);
        if (c.presentCoach) GiveCoach(*level->awayTeam, true);
        ListOfMatches day;
        day.Add(leading);
        day.Add(level);
        testing::MatchDayDriver(day).Play();
        EXPECT_TRUE(day.Empty()) << name;
        EXPECT_EQ(leading->matchCupRoundWinner, W::Home) << name;
        EXPECT_EQ(leading->minutesPlayed, c.duration < 90 ? c.duration : 90) << name;
        EXPECT_NE(level->matchCupRoundWinner, W::None) << name;
        EXPECT_EQ(level->minutesPlayed, c.lastMinute) << name;
        EXPECT_EQ(level->homeTeam->teamMatch.penaltiesShot > 0, c.shootout) << name;
        EXPECT_EQ(level->homeTeam->teamMatch.goals + level->awayTeam->teamMatch.goals, 0) << name;
    }
}

// Where no shoot-out follows the last minute (a short clock, or shoot-outs off), every remaining match is
// finished, even a friendly that may never end by itself; it gets no shoot-out.
TEST_F(CupMatchTest, TheClocksLastMinuteFinishesEveryRemainingMatch) {
    struct Case {
        int duration;
        bool shootouts;
        int lastMinute;
    };
    for (const Case c : {Case{60, true, 60}, Case{90, false, 120}}) {
        ZorbaloOptions::matchDuration = c.duration;
        ZorbaloOptions::penaltiesShootoutEnabled = c.shootouts;
        auto friendly =
            Fixture(MatchType::League, CompetitionType::None, "Friendly" + std::to_string(c.duration));
        ListOfMatches day;
        day.Add(friendly);
        ASSERT_FALSE(friendly->homeTeam->shallAnalyseCoachDismiss);
        testing::MatchDayDriver(day).Play();
        EXPECT_TRUE(day.Empty()) << c.duration;
        EXPECT_EQ(friendly->minutesPlayed, c.lastMinute) << c.duration;
        EXPECT_EQ(friendly->homeTeam->teamMatch.penaltyShootoutStatus, PenaltyShootoutStatus::None);
        EXPECT_TRUE(friendly->homeTeam->shallAnalyseCoachDismiss) << "finished: its post-match step ran";
    }
}

// Many seeded shoot-outs: each ends, by the catch-up rule within five kicks or in sudden death after equal
// kicks, with the winner the side with more shoot-out goals and the match score untouched.
TEST_F(CupMatchTest, SeededShootoutsEndEarlyOrInSuddenDeath) {
    std::map<std::string, int> endings;
    for (uint64_t seed = 1; seed <= 120; ++seed) {
        SeedBoth(seed);
        ListOfMatches day;
        auto m = Fixture(MatchType::CupSingleLeg, kNational, std::to_string(seed));
        SetScore(*m, 1, 1);
        day.Add(m);
        testing::MatchDayDriver(day).Shootout(120);
        const auto& h = m->homeTeam->teamMatch;
        const auto& a = m->awayTeam->teamMatch;
        ASSERT_NE(m->matchCupRoundWinner, W::None);
        EXPECT_NE(h.penaltyShootoutGoals, a.penaltyShootoutGoals);
        EXPECT_EQ(m->matchCupRoundWinner == W::Home, h.penaltyShootoutGoals > a.penaltyShootoutGoals);
        EXPECT_EQ(h.goals, 1);
        EXPECT_EQ(a.goals, 1);
        EXPECT_EQ(static_cast<int>(m->eventList.size()), h.penaltiesShot + a.penaltiesShot);
        for (const auto& e : m->eventList) {
            EXPECT_NE(e.eventType, MatchEventType::PenaltyPlayer) << "every call took its result";
            EXPECT_EQ(e.goalsHome, 1);
        }
        if (h.penaltiesShot <= 5) {
            EXPECT_GE(h.penaltiesShot - a.penaltiesShot, 0);
            EXPECT_LE(h.penaltiesShot - a.penaltiesShot, 1);
            ++endings["early"];
        } else {
            EXPECT_EQ(h.penaltiesShot, a.penaltiesShot);
            EXPECT_EQ(std::abs(h.penaltyShootoutGoals - a.penaltyShootoutGoals), 1);
            ++endings["sudden death"];
        }
    }
    EXPECT_GT(endings["early"], 0);
    EXPECT_GT(endings["sudden death"], 0);
}

} // namespace
} // namespace zorbalo
