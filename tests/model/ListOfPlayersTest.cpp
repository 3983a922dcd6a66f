// Player lists: copies, finds, the transfer-market search and the sorts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ZorbaloOptions.h"
#include "model/ModelFixture.h"

namespace zorbalo {
namespace {

using ListOfPlayersTest = testing::ModelTest;

std::vector<std::string> Names(const ListOfPlayers& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.Count(); ++i) names.push_back(list.Player(i)->Name());
    return names;
}

TEST_F(ListOfPlayersTest, CopiesHaveNoOwnerAndCanSkipUnavailablePlayers) {
    auto team = NewTeam("Copy", {1, 2, 2, 1});
    team->Players()->Player(1)->SetInjured(3);
    ListOfPlayers available(*team->Players(), 3, true);
    EXPECT_EQ(Names(available), (std::vector<std::string>{"Copy 1", "Copy 3", "Copy 4"}));
    EXPECT_EQ(available.MyTeam(), nullptr);
    ListOfPlayers all(*team->Players(), 0, false);
    EXPECT_EQ(all.Count(), 6);
    all.Clear();
    EXPECT_EQ(team->NumPlayersTotal(), 6) << "emptying a copy changes no club";
    EXPECT_EQ(team->Players()->Player(0)->Team(), team.get());
    EXPECT_EQ(team->Players()->Player(6), nullptr);
    EXPECT_EQ(team->Players()->Player(-1), nullptr);
}

TEST_F(ListOfPlayersTest, Finds) {
    ListOfPlayers list;
    auto a = NewPlayer("A", PlayerPosition::Defender, 50, false, "POR", 101);
    auto b = NewPlayer("B", PlayerPosition::Forward, 50, false, "BRA", 102);
    list.Add(a);
    list.Add(b);
    EXPECT_EQ(list.FindPlayerByDBPlayerID(102), b);
    EXPECT_EQ(list.FindPlayerByDBPlayerID(7), nullptr);
    EXPECT_EQ(list.FindPlayerByID(static_cast<int>(a->ID())), a);
    EXPECT_EQ(list.GetFirstPlayerByPosition(PlayerPosition::Forward), b);
    EXPECT_EQ(list.GetFirstPlayerByPosition(PlayerPosition::Goalkeeper), nullptr);
    EXPECT_EQ(list.GetPlayersByPosition(PlayerPosition::Defender).Count(), 1);
    EXPECT_EQ(list.GetPlayer("BRA"), b);
    EXPECT_EQ(list.GetPlayer("ARG"), a);
    EXPECT_EQ(ListOfPlayers().GetPlayer("ARG"), nullptr);
}

// Three clubs in the world: the searching club, a computer club and a club played on this device.
class TransferSearchTest : public ListOfPlayersTest {
protected:
    void SetUp() override {
        ListOfPlayersTest::SetUp();
        mine = AddClub("Mine", "POR", false);
        market = AddClub("Market", "POR", false);
        humans = AddClub("Humans", "ESP", true);
    }

    std::shared_ptr<Team> AddClub(const std::string& name, const std::string& nationality, bool human) {
        auto team = NewTeam(name, {4, 12, 12, 8}, nationality);
        team->SetCoach(std::make_shared<Coach>(name + " coach", 1, 50, human));
        int price = 100000;
        for (const auto& item : *team->Players()) {
            auto& p = static_cast<Player&>(*item);
            p.directSellPrice = price;
            p.SetNationality(nationality);
            price += 100000;
            dm->allPlayers->Add(item);
        }
        dm->allTeams->Add(team);
        return team;
    }

    ListOfPlayers Search(const Coach::PlayerSearchOptions& options, int maxSize = DataManager::PLAYERSEARCH_SIZE_MAX) {
        return dm->allPlayers->GetPlayersBySearch(options, mine.get(), maxSize);
    }

    std::shared_ptr<Team> mine, market, humans;
};

TEST_F(TransferSearchTest, DefaultsFindSellablePlayersOfOtherComputerClubs) {
    const Coach::PlayerSearchOptions defaults;
    EXPECT_EQ(defaults.priceIntervals[5], (Coach::PlayerSearchOptions::PriceInterval{3000000, -1}));
    EXPECT_EQ(defaults.sortCriteria.sortField, Coach::PlayerSearchSortCriteria::SortField::Price);
    market->Players()->Player(3)->directSellPrice = 0;
    market->Players()->Player(4)->SetLockedFor(2);
    const ListOfPlayers found = Search(defaults);
    EXPECT_EQ(found.Count(), 34) << "36 of the market club, less the unpriced and the locked one";
    for (const auto& item : found) {
        const auto& p = static_cast<const Player&>(*item);
        EXPECT_EQ(p.Team(), market.get());
        EXPECT_GT(p.directSellPrice, 0);
        EXPECT_EQ(p.LockedFor(), 0);
    }
    EXPECT_EQ(found.MyTeam(), nullptr);

    // A club on this device stays out unless its coach is simulated or away.
    humans->Coach()->onVacation = true;
    EXPECT_EQ(Search(defaults).Count(), 50) << "at most 50";
    EXPECT_EQ(Search(defaults, 10).Count(), 10);
    EXPECT_EQ(Names(Search(defaults, 3)), (std::vector<std::string>{"Market 1", "Market 2", "Market 3"}))
        << "the first matches in list order";
    humans->Coach()->onVacation = false;
    ZorbaloOptions::simulationMode = ZorbaloOptions::SimulationMode::Total;
    EXPECT_EQ(Search(defaults).Count(), 50);
}

TEST_F(TransferSearchTest, PriceBandsIncludeTheirBounds) {
    struct Case {
        int band;
        int64_t price;
        bool found;
    };
    const std::vector<Case> cases = {{5, 3000000, true}, {5, 2999999, false}, {1, 1, true},
                                     {1, 100000, true},  {1, 100001, false},  {2, 100000, true},
                                     {2, 500001, false}, {0, 999999999, true}};
    auto probe = market->Players()->Player(0);
    for (const Case& c : cases) {
        for (const auto& item : *market->Players()) static_cast<Player&>(*item).directSellPrice = 0;
        probe->directSellPrice = c.price;
        Coach::PlayerSearchOptions options;
        options.priceIntervalIndex = c.band;
        EXPECT_EQ(Search(options).Count(), c.found ? 1 : 0) << "band " << c.band << " price " << c.price;
    }
}

TEST_F(TransferSearchTest, NameTextIgnoresCaseInEveryScript) {
    const std::vector<std::string> names = {"XABY", "Kabo", "Oba", "\xC3\x89MILE", "\xD0\x90\xD0\xBD\xD0\xB4\xD1\x80\xD0\xB5\xD0\xB9"};
    for (size_t i = 0; i < names.size(); ++i) market->Players()->Player(static_cast<int>(i))->SetName(names[i]);
    struct Case {
        std::string text;
        std::vector<std::string> found;
    };
    const std::vector<Case> cases = {
        {"ab", {"XABY", "Kabo"}},
        {"\xC3\xA9mi", {"\xC3\x89MILE"}},  // émi
        {"Emi", {}},                        // an accent makes another letter
        {"\xD0\x90\xD0\x9D\xD0\x94", {"\xD0\x90\xD0\xBD\xD0\xB4\xD1\x80\xD0\xB5\xD0\xB9"}},  // АНД
        {"e\xCC\x81mi", {"\xC3\x89MILE"}},  // typed decomposed
        {"nobody at all", {}},
    };
    for (const Case& c : cases) {
        Coach::PlayerSearchOptions options;
        options.playerName = c.text;
        EXPECT_EQ(Names(Search(options)), c.found) << c.text;
    }
}

TEST_F(TransferSearchTest, FiltersOnSkillStarPositionBehaviourAndNationality) {
    auto star = market->Players()->Player(20);
    star->SetIsStar(true);
    star->skill = 80;
    Coach::PlayerSearchOptions options;
    options.starPlayer = true;
    EXPECT_EQ(Search(options).Count(), 1);

    options = {};
    options.minSkill = 80;
    options.maxSkill = 80;
    EXPECT_EQ(Names(Search(options)), (std::vector<std::string>{star->Name()}));

    options = {};
    options.filterByPosition = true;
    options.playerPosition = PlayerPosition::Goalkeeper;
    EXPECT_EQ(Search(options).Count(), 4);

    options = {};
    options.filterByBehaviour = true;
    options.playerBehaviour = market->Players()->Player(0)->Behaviour();
    const ListOfPlayers sameBehaviour = Search(options);
    EXPECT_GT(sameBehaviour.Count(), 0);
    for (const auto& item : sameBehaviour)
        EXPECT_EQ(static_cast<const Player&>(*item).Behaviour(), options.playerBehaviour);

    humans->Coach()->onVacation = true;
    options = {};
    options.filterByNationality = true;
    options.maxSkill = 99;
    const ListOfPlayers sameNation = Search(options, 100);
    EXPECT_EQ(sameNation.Count(), 36) << "only the searching club's nationality";
    for (const auto& item : sameNation) EXPECT_EQ(static_cast<const Player&>(*item).Team(), market.get());
}

TEST_F(ListOfPlayersTest, Sorts) {
    ListOfPlayers list;
    auto a = NewPlayer("Zeca", PlayerPosition::Forward, 70, false);
    auto b = NewPlayer("\xC3\x81lvaro", PlayerPosition::Defender, 40, true);
    auto c = NewPlayer("Bruno", PlayerPosition::Defender, 55, false);
    a->SetSalary(100);  // salaries in the other order than the skills
    b->SetSalary(900);
    c->SetSalary(500);
    a->directSellPrice = 300;
    b->directSellPrice = 100;
    c->directSellPrice = 200;
    for (const auto& p : {a, b, c}) list.Add(p);

    list.SortBySalaryAsc();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"\xC3\x81lvaro", "Bruno", "Zeca"})) << "by skill";
    list.SortBySalaryDesc();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Zeca", "Bruno", "\xC3\x81lvaro"}));
    list.SortByPosition();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"\xC3\x81lvaro", "Bruno", "Zeca"}));

    using Criteria = Coach::PlayerSearchSortCriteria;
    struct Case {
        Criteria::SortField field;
        Criteria::SortOrder order;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {Criteria::SortField::Name, Criteria::SortOrder::Ascending, {"\xC3\x81lvaro", "Bruno", "Zeca"}},
        {Criteria::SortField::Name, Criteria::SortOrder::Descending, {"Zeca", "Bruno", "\xC3\x81lvaro"}},
        {Criteria::SortField::Price, Criteria::SortOrder::Ascending, {"\xC3\x81lvaro", "Bruno", "Zeca"}},
        {Criteria::SortField::Skill, Criteria::SortOrder::Descending, {"Zeca", "Bruno", "\xC3\x81lvaro"}},
        {Criteria::SortField::Position, Criteria::SortOrder::Descending, {"Zeca", "?", "?"}},
        {Criteria::SortField::Star, Criteria::SortOrder::Ascending, {"?", "?", "\xC3\x81lvaro"}},
        {Criteria::SortField::Star, Criteria::SortOrder::Descending, {"\xC3\x81lvaro", "?", "?"}},
    };
    for (const Case& c : cases) {
        list.SortByPlayerSearchOptions(Criteria{c.field, c.order});
        const std::vector<std::string> got = Names(list);
        for (size_t i = 0; i < got.size(); ++i) {
            if (c.names[i] != "?") {
                EXPECT_EQ(got[i], c.names[i]) << static_cast<int>(c.field) << " at " << i;
            }
        }
    }
    const std::vector<std::string> before = Names(list);
    list.SortByPlayerSearchOptions(Criteria{static_cast<Criteria::SortField>(42), Criteria::SortOrder::Ascending});
    EXPECT_EQ(Names(list), before) << "an unknown field leaves the list alone";
}

TEST_F(ListOfPlayersTest, SortsByClubName) {
    auto north = NewTeam("Norte", {0, 0, 0, 1});
    auto south = NewTeam("\xC3\x81guia", {0, 0, 0, 1});
    ListOfPlayers list;
    list.Add(north->Players()->Player(0));
    list.Add(south->Players()->Player(0));
    list.SortByPlayerSearchOptions({Coach::PlayerSearchSortCriteria::SortField::Team,
                                    Coach::PlayerSearchSortCriteria::SortOrder::Ascending});
    EXPECT_EQ(list.Player(0)->Team(), south.get());
}

} // namespace
} // namespace zorbalo
