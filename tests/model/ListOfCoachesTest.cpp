// The coach list: lookups, filters, the dismissal candidates in their employment priority, the sorts and the
// hooks over every coach.
#include <gtest/gtest.h>

#include "model/CoachMoneyFixture.h"

namespace zorbalo {
namespace {

class ListOfCoachesTest : public testing::CoachMoneyTest {
protected:
    std::shared_ptr<Coach> Add(ListOfCoaches& list, const std::string& name, double skill, bool employed,
                               int morale = 70, int matches = 10) {
        auto coach = std::make_shared<Coach>(name, static_cast<int>(list.Count()) + 1, 50);
        coach->SetMySkill(skill);
        if (employed) {
            auto club = NewTeam(name + " club");
            club->SetCoach(coach);
            club->morale = morale;
            clubs.push_back(club);
        }
        coach->matchesInTeam = matches;
        list.Add(coach);
        return coach;
    }

    static std::vector<std::string> Names(const ListOfCoaches& list) {
        std::vector<std::string> names;
        for (const auto& item : list) names.push_back(static_cast<const Coach&>(*item).Name());
        return names;
    }

    std::vector<std::shared_ptr<Team>> clubs;
};

TEST_F(ListOfCoachesTest, LookupsAndFilters) {
    ListOfCoaches list;
    auto a = Add(list, "A", 50, true);
    auto b = Add(list, "B", 50, false);
    auto human = std::make_shared<Coach>("H", -1, 0, true);
    list.Add(human);

    EXPECT_EQ(list.Coach(1), b);
    EXPECT_EQ(list.Coach(3), nullptr);
    EXPECT_EQ(list.Coach(-1), nullptr);
    EXPECT_EQ(list.FindCoachByID(b->ID()), b);
    EXPECT_EQ(list.FindCoachByID(-1), nullptr) << "every coach has an id";
    EXPECT_EQ(list.FindCoachByDBCoachID(1), a);
    EXPECT_EQ(list.FindCoachByDBCoachID(-1), human);
    EXPECT_EQ(list.FindHumanCoach(), human);
    EXPECT_EQ(Names(list.GetAllHumanCoaches()), (std::vector<std::string>{"H"}));
    EXPECT_EQ(Names(list.GetAllUnemployedCoaches()), (std::vector<std::string>{"B", "H"}));
    b->titles[2] = 1;
    EXPECT_EQ(Names(list.GetAllCoachesWithTitles()), (std::vector<std::string>{"B"}));

    ListOfCoaches employed;
    Add(employed, "E", 50, true);
    EXPECT_EQ(employed.GetAllUnemployedCoaches().Count(), 0);

    ListOfTeams notCoaches;
    notCoaches.Add(NewTeam("Club"));
    EXPECT_THROW(ListOfCoaches{std::vector<ZorList::Item>(notCoaches.begin(), notCoaches.end())}, std::invalid_argument);
    const ListOfCoaches copy(std::vector<ZorList::Item>(list.begin(), list.end()));
    EXPECT_EQ(copy.Coach(0), a) << "the same coaches, not copies";
}

TEST_F(ListOfCoachesTest, DismissalCandidatesComeEmployedFirstBySkill) {
    ListOfCoaches list;
    Add(list, "free star", 80, false, 0, 0);
    Add(list, "employed weak", 20, true);
    Add(list, "low morale", 90, true, 69);
    Add(list, "employed strong", 70, true);
    Add(list, "free weak", 10, false, 0, 0);
    Add(list, "new in his club", 95, true, 70, 9);
    Add(list, "employed middle", 40, true);
    const std::vector<std::string> all = {"employed strong", "employed middle", "employed weak", "free star", "free weak"};
    EXPECT_EQ(Names(list.AvailableCoachesBasic(0)), all);
    EXPECT_EQ(Names(list.AvailableCoachesBasic(-3)), all);
    EXPECT_EQ(Names(list.AvailableCoachesBasic(7)), all);
    EXPECT_EQ(Names(list.AvailableCoachesBasic(2)), (std::vector<std::string>{"employed strong", "employed middle"}));
    EXPECT_EQ(list.Count(), 7) << "the list itself is not touched";
}

TEST_F(ListOfCoachesTest, HiringFiltersForOneClub) {
    ListOfCoaches list;
    Add(list, "employed", 50, true);
    auto free = Add(list, "free", 50, false);
    Add(list, "free but weak", 10, false);
    auto target = NewTeam("Target");
    target->averageSkill = 60;
    EXPECT_EQ(Names(list.AvailableSubstituteCoaches(*target, nullptr, {})),
              (std::vector<std::string>{"employed", "free"}));
    const std::vector<FireCoach> mustFire = {FireCoach::MustFire};
    EXPECT_EQ(Names(list.AvailableUnemployedCoaches(*target, mustFire)),
              (std::vector<std::string>{"free", "free but weak"}));
    EXPECT_EQ(mustFire.size(), 1u);
    ZorList pending;
    pending.Add(std::make_shared<Coach::Invitation>(free, target, false));
    EXPECT_EQ(Names(list.AvailableSubstituteCoaches(*target, &pending, {})), (std::vector<std::string>{"employed"}));
}

TEST_F(ListOfCoachesTest, Sorts) {
    ListOfCoaches list;
    auto a = Add(list, "a", 30, false);
    auto b = Add(list, "b", 60, false);
    auto c = Add(list, "c", 45, false);
    a->titles = {0, 0, 1, 0};
    b->titles = {5, 0, 0, 0};
    c->titles = {1, 3, 2, 0};
    a->totalSocialPoints = 10;
    b->coachSeason.seasonPoints = 25;
    c->totalSocialPoints = 5;
    c->coachSeason.seasonPoints = 15;

    list.SortByTitles();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"c", "a", "b"})) << "league titles count first";
    list.SortByTotalTitles();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"c", "b", "a"}));
    list.SortByCurrentSocialPointsDesc();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"b", "c", "a"}));
    list.SortBySkillDesc();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"b", "c", "a"}));

    // Equal league titles: the national cup decides, then the international cup.
    ListOfCoaches ties;
    Add(ties, "x", 50, false)->titles = {1, 0, 2, 0};
    Add(ties, "y", 50, false)->titles = {2, 0, 2, 0};
    Add(ties, "z", 50, false)->titles = {2, 1, 2, 0};
    ties.SortByTitles();
    EXPECT_EQ(Names(ties), (std::vector<std::string>{"z", "y", "x"}));
}

TEST_F(ListOfCoachesTest, CountsGuidsAndHooks) {
    ListOfCoaches list;
    auto a = Add(list, "a", 50, true);
    auto b = Add(list, "b", 50, false);
    auto c = Add(list, "c", 50, false);
    for (int i = 0; i < 3; ++i) a->AddEvent(CoachEventType::Hired);
    for (int i = 0; i < 30; ++i) c->AddEvent(CoachEventType::Fired);
    EXPECT_EQ(list.NumCoachEvents(), 33);

    EXPECT_FALSE(list.HasPresentCoach(ZorbaloOptions::SimulationFlag::Other));
    EXPECT_TRUE(list.HasNonPresentCoach(ZorbaloOptions::SimulationFlag::Other));
    // A computer coach turned into a human one has no GUID until it is read.
    b->human = true;
    EXPECT_TRUE(list.HasPresentCoach(ZorbaloOptions::SimulationFlag::Other));
    EXPECT_FALSE(list.ContainsCoachGuid("not a guid"));
    EXPECT_EQ(b->MyGUID().size(), 36u);
    EXPECT_TRUE(list.ContainsCoachGuid(b->MyGUID()));

    a->coachSeason.seasonPoints = 4;
    list.EndOfSeason();
    EXPECT_EQ(a->totalSocialPoints, 4);
    list.BeginSeason();
    EXPECT_EQ(a->coachSeason.seasonPoints, 0);
    list.PostDay();
    EXPECT_DOUBLE_EQ(c->MySkill(), 48.95) << "every coach's day";
}

} // namespace
} // namespace zorbalo
