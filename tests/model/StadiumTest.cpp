// The stadium's seats and occupancy, the computer's seat blocks, the gate records, the sponsorship and the
// season balance's reset.
#include <gtest/gtest.h>

#include "foundation/LanguageController.h"
#include "model/CoachMoneyFixture.h"
#include "world/GlobalCalendar.h"

namespace zorbalo {
namespace {

class StadiumTest : public testing::CoachMoneyTest {
protected:
    static void SetOccupancy(Stadium& stadium, double rate) {
        testing::SetStoredField<double> set{"occupancyRate", rate};
        stadium.Fields(set);
        ASSERT_DOUBLE_EQ(stadium.OccupancyRate(), rate);
    }

    // A calendar of that many days, the current day at `day`.
    void UseCalendar(int days, int day) {
        dm->properties.globalCalendar.Clear();
        for (int i = 0; i < days; ++i)
            dm->properties.globalCalendar.Add(
                std::make_shared<GlobalCalendarEntry>(MatchType::League, CompetitionType::League, i + 1, false));
        dm->properties.gameDay.currentCalendarDay = day;
    }
};

TEST_F(StadiumTest, SeatsComeInWholeBlocksUpToTheMaximum) {
    struct Case {
        int requested, seats;
    };
    for (const Case c : {Case{17499, 15000}, Case{0, 5000}, Case{123456, 100000}, Case{-20000, 5000},
                         Case{25252, 25000}, Case{5000, 5000}}) {
        Stadium stadium;
        stadium.SetNumberSeats(c.requested);
        EXPECT_EQ(stadium.NumberSeats(), c.seats) << c.requested;
    }

    Stadium growing;
    growing.SetNumberSeats(5000);
    struct Price {
        int seats;
        int64_t price;
    };
    const Price prices[] = {{5000, 1000000},  {15000, 1000000}, {20000, 2000000}, {45000, 2000000},
                            {50000, 3000000}, {65000, 3000000}, {70000, 4000000}, {95000, 4000000}};
    size_t next = 0;
    while (growing.MayIncreaseNumberSeats()) {
        if (next < std::size(prices) && growing.NumberSeats() == prices[next].seats) {
            EXPECT_EQ(growing.GetNewBenchPrice(), prices[next].price) << prices[next].seats;
            ++next;
        }
        growing.IncreaseNumberSeats(DataManager::STADIUM_SEATS_BLOCK_SIZE);
    }
    EXPECT_EQ(next, std::size(prices));
    EXPECT_EQ(growing.NumberSeats(), 100000);
    growing.IncreaseNumberSeats(DataManager::STADIUM_SEATS_BLOCK_SIZE);
    EXPECT_EQ(growing.NumberSeats(), 100000);
    growing.IncreaseNumberSeats(2147483647);
    EXPECT_EQ(growing.NumberSeats(), 100000) << "no overflow on a huge increase";
}

TEST_F(StadiumTest, TheOccupancyFollowsTheGatesAndTheSeatChanges) {
    Stadium stadium;
    stadium.UpdateOccupancyRate(20000);
    EXPECT_EQ(stadium.OccupancyRate(), 0.5) << "a stadium without seats is left alone";

    stadium.SetNumberSeats(0);
    EXPECT_EQ(stadium.NumberSeats(), 5000);
    EXPECT_EQ(stadium.OccupancyRate(), 0.5) << "a request of no seats does not scale";
    stadium.IncreaseNumberSeats(20000);
    ASSERT_EQ(stadium.NumberSeats(), 25000);
    stadium.UpdateOccupancyRate(20000);
    // 0.5 x the single-precision 0.9, plus 20,000 x 0.1 / 25,000 in single precision.
    EXPECT_DOUBLE_EQ(stadium.OccupancyRate(), 0.5 * 0.89999997615814209 + 0.079999998211860657);
    EXPECT_NE(stadium.OccupancyRate(), 0.53);

    SetOccupancy(stadium, 0.8);
    stadium.SetNumberSeats(50000);
    EXPECT_DOUBLE_EQ(stadium.OccupancyRate(), 0.4) << "the same crowd fills the larger stadium half as much";
    stadium.SetNumberSeats(30000);
    EXPECT_DOUBLE_EQ(stadium.OccupancyRate(), 0.4 * 50000 / 30000);

    for (int i = 0; i < 200; ++i) stadium.UpdateOccupancyRate(30000);
    EXPECT_NEAR(stadium.OccupancyRate(), 1.0, 1e-5) << "full houses lead to 1";

    auto club = NewTeam("New club");
    EXPECT_EQ(club->stadium->NumberSeats(), 25000);
    EXPECT_EQ(club->stadium->OccupancyRate(), 0.0) << "a new club starts from an empty stadium";
}

TEST_F(StadiumTest, AComputerClubBuysASeatBlockOnlyWhenFullAndRichEnough) {
    struct Case {
        const char* what;
        double occupancy;
        int64_t money, salaries;
        int seats;
        bool builds;
    };
    const Case cases[] = {
        {"full and rich", 0.8, 10000000, 2000000, 25000, true},
        {"the reserve of three salaries", 0.8, 8000000, 2000000, 25000, false},
        {"not full enough", 0.79, 10000000, 2000000, 25000, false},
        {"money exactly three salaries", 0.9, 6000000, 2000000, 5000, false},
        {"no salaries, some money", 0.9, 1500000, 0, 5000, true},
        {"no salaries, no money", 0.9, 0, 0, 5000, false},
        {"in debt", 0.9, -1, 0, 5000, false},
        {"already at the maximum", 0.95, 100000000, 1000000, 100000, false},
    };
    for (const Case& c : cases) {
        auto team = NewTeam("Builder");
        SetSalaries(*team, c.salaries);
        team->stadium->SetNumberSeats(c.seats);
        SetOccupancy(*team->stadium, c.occupancy);
        team->TeamBank()->AddMoney(c.money);
        const int64_t price = team->stadium->GetNewBenchPrice();
        team->TryBuildStadium();
        EXPECT_EQ(team->stadium->NumberSeats(), c.builds ? c.seats + 5000 : c.seats) << c.what;
        EXPECT_EQ(team->Money(), c.builds ? c.money - price : c.money) << c.what;
        EXPECT_EQ(team->teamSeason.seasonBalance.outStadium, c.builds ? price : 0) << c.what;
        EXPECT_EQ(team->NumBankTransactions(), c.builds ? 1 : 0) << c.what;
    }
}

TEST_F(StadiumTest, TheSponsorshipShrinksWithTheCalendarAndIsPaidOncePerSeason) {
    auto team = NewTeam("Sponsored");
    team->averageSkill = 60;
    struct Case {
        int days, day;
        int64_t value;
    };
    for (const Case c : {Case{50, 0, 3250000}, Case{50, 25, 2500000}, Case{50, 49, 1000000}, Case{50, 50, 500000},
                         Case{50, 60, 500000}, Case{0, 0, 500000}, Case{0, 3, 500000}}) {
        UseCalendar(c.days, c.day);
        EXPECT_EQ(team->GetSponsorshipValue(), c.value) << c.day << " of " << c.days;
    }

    UseCalendar(50, 25);
    EXPECT_EQ(team->PaySponsorship(), 2500000);
    EXPECT_EQ(team->PaySponsorship(), 0) << "once per season";
    EXPECT_EQ(team->GetSponsorshipValue(), 0);
    EXPECT_EQ(team->Money(), 2500000);
    EXPECT_EQ(team->NumBankTransactions(), 1);
    EXPECT_EQ(team->teamSeason.seasonBalance.inSponsorship, 2500000);

    team->BeginSeason();
    team->averageSkill = 60;
    EXPECT_EQ(team->GetSponsorshipValue(), 2500000) << "a new season pays again";
}

TEST_F(StadiumTest, AGateKeepsTheCompetitionNameOfItsDay) {
    UseEnglishTexts();
    auto home = ClubWithCoach("Home", true);
    auto away = NewTeam("Away");
    home->AddTicketIncome(away, CompetitionType::NationalCup, 12, 20000, 240000);
    LanguageController::instance->SetLanguage("ES");
    home->AddTicketIncome(away, CompetitionType::League, 10, 15000, 150000);
    ASSERT_EQ(home->teamTicketIncomeList->Count(), 2);
    const auto first = home->teamTicketIncomeList->Get(0);
    EXPECT_EQ(first->MatchType(), "National Cup");
    EXPECT_EQ(first->OpponentTeam(), away);
    EXPECT_EQ(first->TicketPrice(), 12);
    EXPECT_EQ(first->Attendance(), 20000);
    EXPECT_EQ(first->Income(), 240000);
    EXPECT_EQ(home->teamTicketIncomeList->Get(1)->MatchType(), "Liga");

    for (int i = 0; i < 60; ++i) home->AddTicketIncome(away, CompetitionType::League, 10, i, 0);
    EXPECT_EQ(home->teamTicketIncomeList->Count(), 50);
    EXPECT_EQ(home->teamTicketIncomeList->Last()->Attendance(), 59) << "the newest stays";
}

TEST_F(StadiumTest, TheSeasonBalanceResetClearsAllTwelveTotals) {
    auto team = NewTeam("Reset");
    for (TransactionType type : {TransactionType::TicketsLeague, TransactionType::PlayerSold, TransactionType::Prize,
                                 TransactionType::Sponsorship, TransactionType::Other})
        team->MoneyTransaction(1000, type, false);
    for (TransactionType type : {TransactionType::Salaries, TransactionType::PlayerBought, TransactionType::Stadium,
                                 TransactionType::Other})
        team->MoneyTransaction(-1000, type, false);
    auto& balance = team->teamSeason.seasonBalance;
    struct Collect {
        std::vector<int64_t> values;
        void operator()(std::string_view, int64_t& v) { values.push_back(v); }
    };
    Collect before;
    balance.Fields(before);
    EXPECT_EQ(before.values, (std::vector<int64_t>{1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 1000, 5000, 4000,
                                                   1000}));
    balance.Reset();
    Collect after;
    balance.Fields(after);
    EXPECT_EQ(after.values, std::vector<int64_t>(12, 0));
}

} // namespace
} // namespace zorbalo
