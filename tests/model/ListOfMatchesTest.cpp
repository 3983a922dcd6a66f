// The day's match list: removing a match finishes it once, the coach questions, the order of a cup day, and a
// whole seeded league day through the headless driver that replays the same results from the same seed.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/CupMatchFixture.h"

namespace zorbalo {
namespace {

using testing::CupMatchTest;
using Flag = ZorbaloOptions::SimulationFlag;

TEST_F(CupMatchTest, RemovingAMatchFinishesItOnceAndClearingFinishesNothing) {
    ListOfMatches day;
    auto first = Fixture(MatchType::League, CompetitionType::League, "A");
    auto second = Fixture(MatchType::League, CompetitionType::League, "B");
    auto third = Fixture(MatchType::League, CompetitionType::League, "C");
    for (const auto& m : {first, second, third}) {
        SetScore(*m, 1, 0);
        day.Add(m);
    }
    EXPECT_EQ(day.Match(1), second);
    EXPECT_THROW(day.Match(3), std::out_of_range);

    EXPECT_TRUE(day.Remove(first));
    EXPECT_EQ(first->homeTeam->teamSeason.points, 3);
    EXPECT_TRUE(first->homeTeam->shallAnalyseCoachDismiss);
    // A match no longer listed is not finished a second time.
    EXPECT_FALSE(day.Remove(first));
    EXPECT_EQ(first->homeTeam->teamSeason.points, 3);
    EXPECT_EQ(first->homeTeam->teamSeason.goalsFor, 1);

    day.RemoveAt(0);
    EXPECT_EQ(second->homeTeam->teamSeason.points, 3);
    ASSERT_EQ(day.Count(), 1);
    day.Clear();
    EXPECT_EQ(third->homeTeam->teamSeason.points, 0);
    EXPECT_FALSE(third->homeTeam->shallAnalyseCoachDismiss);
}

TEST_F(CupMatchTest, TheListAnswersForHumanAndPresentCoaches) {
    ListOfMatches day;
    auto a = Fixture(MatchType::League, CompetitionType::League, "A");
    auto b = Fixture(MatchType::League, CompetitionType::League, "B");
    day.Add(a);
    day.Add(b);
    EXPECT_FALSE(day.HasCoachHuman());
    EXPECT_FALSE(day.HasCoachPresent(Flag::Match));
    GiveCoach(*b->awayTeam, true);
    EXPECT_TRUE(day.HasCoachHuman());
    EXPECT_TRUE(day.HasCoachPresent(Flag::Match));
    // Matches simulated: the human coach is no longer present for them.
    ZorbaloOptions::simulationFlags[Flag::Match] = true;
    ZorbaloOptions::simulationMode = ZorbaloOptions::SimulationMode::Partial;
    ASSERT_TRUE(ZorbaloOptions::IsSimulationFlagActive(Flag::Match));
    EXPECT_FALSE(day.HasCoachPresent(Flag::Match));
    EXPECT_TRUE(day.HasCoachHuman());
}

TEST_F(CupMatchTest, ACupDayShowsPresentThenHumanCoachesFirstEachInDrawOrder) {
    struct Row {
        const char* name;
        int cupOrder;
        bool homeHuman, awayHuman;
    };
    const Row rows[] = {{"P", 5, false, false}, {"Q", 1, false, true},  {"R", 3, false, false},
                        {"S", 4, true, false},  {"T", 0, false, false}, {"U", 2, false, false}};
    ListOfMatches day;
    for (const Row& r : rows) {
        auto m = Fixture(MatchType::CupSingleLeg, CompetitionType::InternationalCup, r.name);
        m->homeTeam->teamSeason.cupOrder[1] = r.cupOrder;
        if (r.homeHuman) GiveCoach(*m->homeTeam, true);
        if (r.awayHuman) GiveCoach(*m->awayTeam, true);
        day.Add(m);
    }
    auto order = [&day] {
        std::string names;
        for (const auto& item : day)
            names += static_cast<const Match&>(*item).homeTeam->Name()[0];
        return names;
    };
    // Both human coaches present: present first (Q, S by draw order), then the others by draw order.
    day.SortByCoachPresent(CompetitionType::InternationalCup, Flag::Match);
    EXPECT_EQ(order(), "QSTURP");
    // With matches simulated nobody is present: human coaches still come first.
    ZorbaloOptions::simulationMode = ZorbaloOptions::SimulationMode::Total;
    ASSERT_TRUE(ZorbaloOptions::IsSimulationFlagActive(Flag::Match));
    std::reverse(day.begin(), day.end());
    day.SortByCoachPresent(CompetitionType::InternationalCup, Flag::Match);
    EXPECT_EQ(order(), "QSTURP");
    const auto& m = day;
    EXPECT_EQ(ListOfMatches::CompareCoachPresent(*m.Get(0), *m.Get(0), CompetitionType::InternationalCup,
                                                 Flag::Match),
              0);
    EXPECT_EQ(ListOfMatches::CompareCoachPresent(*m.Get(0), *m.Get(2), CompetitionType::InternationalCup,
                                                 Flag::Match),
              -1);
    EXPECT_EQ(ListOfMatches::CompareCoachPresent(*m.Get(3), *m.Get(2), CompetitionType::InternationalCup,
                                                 Flag::Match),
              1);
}

// A league day of eight matches from the same clubs and the same seed, twice: the same events and results.
class LeagueDayTest : public CupMatchTest {
protected:
    std::vector<std::string> PlayDay(uint64_t seed) {
        SeedBoth(seed);
        divisions.clear();
        division = nullptr;
        dm->allMatches->Clear();
        std::vector<std::shared_ptr<Match>> played;
        for (int i = 0; i < 8; ++i) {
            auto m = Fixture(MatchType::League, CompetitionType::League, "M" + std::to_string(i));
            dm->allMatches->Add(m);
            played.push_back(m);
        }
        testing::MatchDayDriver(*dm->allMatches).Play();
        EXPECT_TRUE(dm->allMatches->Empty());
        std::vector<std::string> rows;
        goals = 0;
        for (const auto& m : played) {
            goals += m->homeTeam->teamMatch.goals + m->awayTeam->teamMatch.goals;
            std::string row = m->GetDumpRow();
            for (const auto& e : m->eventList)
                row += fmt::format("|{}:{}:{}", e.gameTime, EnumName(e.eventType), e.player->Name());
            row += fmt::format("|{}:{}:{}", m->homeTeam->teamSeason.points, m->homeTeam->morale,
                               m->homeTeam->Money());
            rows.push_back(row);
        }
        return rows;
    }

    int goals = 0;
};

TEST_F(LeagueDayTest, TheSameSeedPlaysTheSameDayTwice) {
    const auto once = PlayDay(2024);
    const int goalsOnce = goals;
    const auto again = PlayDay(2024);
    EXPECT_EQ(once, again);
    const auto other = PlayDay(7);
    EXPECT_NE(once, other);
    EXPECT_GT(goalsOnce, 0) << "a day of eight matches has goals";
}

} // namespace
} // namespace zorbalo
