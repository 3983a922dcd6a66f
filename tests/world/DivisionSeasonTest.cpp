// A division's season: fixture slots, positions, the money ratio, its club links, and the end of a season
// with the final standings, the league's top three and promotion and relegation between neighbours.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "LeagueFixture.h"
#include "model/Coach.h"

namespace zorbalo {
namespace {

class DivisionSeasonTest : public testing::LeagueTest {
protected:
    static std::vector<Team*> Clubs(const Division& division) {
        std::vector<Team*> clubs;
        for (const auto& item : division.teams)
            clubs.push_back(static_cast<Team*>(item.get()));
        return clubs;
    }

    static const Coach::CoachEvent* LastEvent(const Team& team) {
        const auto& events = team.Coach()->coachEvents;
        return events && !events->Empty() ? events->Last().get() : nullptr;
    }

    static void ExpectLastEvent(const Team& team, CoachEventType type, const Division* argument) {
        const auto* event = LastEvent(team);
        ASSERT_NE(event, nullptr) << team.Name();
        EXPECT_EQ(event->coachEventType, type) << team.Name();
        if (argument) {
            ASSERT_EQ(event->Parameters().size(), 1u);
            EXPECT_EQ(ParameterObject(event->Parameters()[0]), argument) << team.Name();
        }
    }
};

TEST_F(DivisionSeasonTest, TheEndOfASeasonRanksAwardsAndSwapsNeighbours) {
    UseClubsPerDivision(20);
    dm->properties.mainNationality = "POR";
    AddClubs("POR", 42);
    AddClubs("ESP", 5, 40);
    dm->CreateDivisions();
    ASSERT_EQ(Shape(), "M20 M20 R2 I5");
    const auto d1 = DivisionAt(0), d2 = DivisionAt(1), regional = DivisionAt(2),
               international = DivisionAt(3);
    // Final positions the reverse of the list order, so that the ranking has work to do.
    for (const auto& d : {d1, d2})
        for (int i = 0; i < d->teams.Count(); ++i)
            d->teams.Get(i)->teamSeason.leaguePosition = d->teams.Count() - i;
    auto standings = [](const Division& d) {
        std::vector<Team*> s = Clubs(d);
        std::reverse(s.begin(), s.end());
        return s;
    };
    const auto s1 = standings(*d1), s2 = standings(*d2);
    const auto regionalBefore = Clubs(*regional);
    const auto internationalBefore = Clubs(*international);

    dm->allDivisions->EndOfSeason();

    ExpectLastEvent(*s1[0], CoachEventType::LeagueWon, nullptr);
    ExpectLastEvent(*s1[1], CoachEventType::LeagueSecond, nullptr);
    ExpectLastEvent(*s1[2], CoachEventType::LeagueThird, nullptr);
    EXPECT_EQ(LastEvent(*s1[3]), nullptr);

    // Division 1: its first sixteen, then division 2's top four in their order.
    std::vector<Team*> expected1(s1.begin(), s1.begin() + 16);
    expected1.insert(expected1.end(), s2.begin(), s2.begin() + 4);
    EXPECT_EQ(Clubs(*d1), expected1);
    for (int i = 0; i < 4; ++i)
        ExpectLastEvent(*s2[static_cast<size_t>(i)], CoachEventType::DivisionUp, d1.get());

    // Division 2: division 1's bottom four at the top in their order (the bottom club last of them), its own
    // places 5 to 18, then the two regional clubs; its last two went down.
    const auto clubs2 = Clubs(*d2);
    ASSERT_EQ(clubs2.size(), 20u);
    EXPECT_EQ(std::vector<Team*>(clubs2.begin(), clubs2.begin() + 4),
              std::vector<Team*>(s1.begin() + 16, s1.end()));
    EXPECT_EQ(std::vector<Team*>(clubs2.begin() + 4, clubs2.begin() + 18),
              std::vector<Team*>(s2.begin() + 4, s2.begin() + 18));
    for (int i = 16; i < 20; ++i)
        ExpectLastEvent(*s1[static_cast<size_t>(i)], CoachEventType::DivisionDown, d2.get());
    std::vector<Team*> up(clubs2.begin() + 18, clubs2.end());
    std::sort(up.begin(), up.end());
    std::vector<Team*> regionals = regionalBefore;
    std::sort(regionals.begin(), regionals.end());
    EXPECT_EQ(up, regionals) << "only as many as the regional division holds move";
    for (Team* team : up)
        ExpectLastEvent(*team, CoachEventType::DivisionUp, d2.get());

    EXPECT_EQ(Clubs(*regional), (std::vector<Team*>{s2[18], s2[19]}));
    for (Team* team : Clubs(*regional))
        ExpectLastEvent(*team, CoachEventType::DivisionDown, regional.get());

    // The international division only shuffles.
    auto shuffled = Clubs(*international);
    std::sort(shuffled.begin(), shuffled.end());
    auto before = internationalBefore;
    std::sort(before.begin(), before.end());
    EXPECT_EQ(shuffled, before);
    for (const auto& d : {d1, d2, regional, international})
        for (Team* team : Clubs(*d))
            EXPECT_EQ(team->division, d.get());
}

TEST_F(DivisionSeasonTest, ATwoClubFirstDivisionAwardsTwoPlaces) {
    UseClubsPerDivision(2);
    dm->properties.mainNationality = "POR";
    AddClubs("POR", 2);
    dm->CreateDivisions();
    ASSERT_EQ(Shape(), "M2 I0");
    DivisionAt(0)->teams.Get(0)->teamSeason.leaguePosition = 2;
    DivisionAt(0)->teams.Get(1)->teamSeason.leaguePosition = 1;
    const auto second = DivisionAt(0)->teams.Get(0);
    dm->allDivisions->EndOfSeason();
    EXPECT_EQ(DivisionAt(0)->teams.Get(1), second);
    ExpectLastEvent(*DivisionAt(0)->teams.Get(0), CoachEventType::LeagueWon, nullptr);
    ExpectLastEvent(*second, CoachEventType::LeagueSecond, nullptr);
}

TEST_F(DivisionSeasonTest, SlotsPositionsMoneyRatioAndClubLinks) {
    dm->properties.mainNationality = "POR";
    AddClubs("POR", 12);
    dm->CreateDivisions();
    ASSERT_EQ(Shape(), "M8 R4 I0");
    const auto main = DivisionAt(0), regional = DivisionAt(1);

    dm->allDivisions->BeginSeason();
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(main->teams.Get(i)->teamSeason.leagueRoundPositions,
                  *Calendars::LeagueRoundPositionsOf(3, i));
    EXPECT_EQ(regional->teams.Get(0)->teamSeason.leagueRoundPositions[0], 0)
        << "no fixtures below the main ones";

    // Main: standings order; regional: average skill, equals keeping their places.
    main->teams.Get(5)->teamSeason.points = 3;
    const auto leader = main->teams.Get(5);
    const auto regionalOrder = Clubs(*regional);
    regional->teams.Get(3)->averageSkill = 70;
    const Team* strongest = regional->teams.Get(3).get();
    dm->allDivisions->PostDay();
    EXPECT_EQ(main->teams.Get(0), leader);
    EXPECT_EQ(leader->teamSeason.leaguePosition, 1);
    EXPECT_EQ(main->teams.Get(7)->teamSeason.leaguePosition, 8);
    EXPECT_EQ(Clubs(*regional), (std::vector<Team*>{const_cast<Team*>(strongest), regionalOrder[0],
                                                    regionalOrder[1], regionalOrder[2]}));

    // The ratio moves 2% a day towards the clubs' average and never below 0.01.
    for (const auto& item : main->teams)
        static_cast<Team&>(*item).moneyRatio = 2.0f;
    main->ComputeMoneyRatio();
    EXPECT_FLOAT_EQ(static_cast<float>(main->MoneyRatio()), 1.02f);
    for (const auto& item : main->teams)
        static_cast<Team&>(*item).moneyRatio = 0.0f;
    for (int day = 0; day < 400; ++day)
        main->ComputeMoneyRatio();
    EXPECT_DOUBLE_EQ(main->MoneyRatio(), static_cast<double>(0.01f));

    // A club's link is cleared only by the division it points to; a load relinks every club.
    const auto moved = main->teams.Get(0);
    regional->RemoveTeam(moved);
    EXPECT_EQ(moved->division, main.get());
    main->RemoveTeam(moved);
    EXPECT_EQ(moved->division, nullptr);
    main->InsertTeam(0, moved);
    EXPECT_EQ(main->teams.Get(0), moved);
    for (const auto& item : *dm->allTeams)
        static_cast<Team&>(*item).division = nullptr;
    dm->allDivisions->PostLoad();
    for (const auto& d : {main, regional})
        for (Team* team : Clubs(*d))
            EXPECT_EQ(team->division, d.get());

    EXPECT_EQ(dm->allDivisions->CountByType(DivisionType::Main), 1);
    EXPECT_FALSE(dm->allDivisions->HasHumanCoach());
    main->teams.Get(2)->Coach()->human = true;
    EXPECT_TRUE(main->HasHumanCoach());
    EXPECT_TRUE(dm->allDivisions->HasHumanCoach());
    EXPECT_FALSE(regional->HasHumanCoach());
}

} // namespace
} // namespace zorbalo
