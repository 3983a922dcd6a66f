// A club's money: bookings into the season balance and the account, the cap and debt, the statement and its
// texts, pending money across a season change, the history lengths and the money ratio.
#include <gtest/gtest.h>

#include "model/CoachMoneyFixture.h"

namespace zorbalo {
namespace {

using T = TransactionType;

class BankTest : public testing::CoachMoneyTest {
protected:
    // The twelve totals in their declared order.
    static std::vector<int64_t> Totals(Team::TeamSeasonBalance& balance) {
        struct Collect {
            std::vector<int64_t> values;
            void operator()(std::string_view, int64_t& v) { values.push_back(v); }
        } collect;
        balance.Fields(collect);
        return collect.values;
    }
};

TEST_F(BankTest, EachBookingCountsInTheCategoryOfItsTypeThroughSinglePrecision) {
    // Order: inTickets, inPlayersSold, inPrizes, inSponsorship, inOther, outSalaries, outPlayerBought,
    // outStadium, outOther, totalIn, totalOut, totalBalance.
    struct Case {
        const char* what;
        int64_t amount;
        TransactionType type;
        std::vector<int64_t> totals;
        TransactionType booked;
    };
    const Case cases[] = {
        {"a sale past 2^24", 123456789, T::PlayerSold, {0, 123456792, 0, 0, 0, 0, 0, 0, 0, 123456792, 0, 123456789},
         T::PlayerSold},
        {"a negative sale stays a sale but is an expense", -1000, T::PlayerSold,
         {0, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 1000, -1000}, T::PlayerSold},
        {"salaries of 0", 0, T::Salaries, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, T::Salaries},
        {"a cup gate", 70000, T::TicketsNationalCup, {70000, 0, 0, 0, 0, 0, 0, 0, 0, 70000, 0, 70000},
         T::TicketsNationalCup},
        {"type 13 earning", 500, static_cast<T>(13), {0, 0, 0, 0, 500, 0, 0, 0, 0, 500, 0, 500}, T::Other},
        {"type 13 spending", -500, static_cast<T>(13), {0, 0, 0, 0, 0, 0, 0, 0, 500, 0, 500, -500}, T::Other},
        {"initial money only moves the balance", 2000000, T::InitialMoney, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2000000},
         T::InitialMoney},
        {"a seat block", -2000000, T::Stadium, {0, 0, 0, 0, 0, 0, 0, 2000000, 0, 0, 2000000, -2000000}, T::Stadium},
    };
    for (const Case& c : cases) {
        auto team = NewTeam("Club");
        team->MoneyTransaction(c.amount, c.type, false);
        EXPECT_EQ(Totals(team->teamSeason.seasonBalance), c.totals) << c.what;
        EXPECT_EQ(team->Money(), c.amount) << c.what;
        ASSERT_EQ(team->NumBankTransactions(), 1) << c.what;
        const auto line = team->TeamBank()->transactions->Get(0);
        EXPECT_EQ(line->Type(), c.booked) << c.what;
        EXPECT_EQ(line->Amount(), c.amount) << c.what;
        EXPECT_EQ(line->CurrentBalance(), c.amount) << c.what;
    }
}

TEST_F(BankTest, TheBalanceIsCappedAboveButAcceptsDebt) {
    auto team = NewTeam("Rich");
    team->TeamBank()->AddMoney(999999999000);
    team->MoneyTransaction(5000, T::PlayerSold, false);
    EXPECT_EQ(team->Money(), 999999999999);
    const auto line = team->TeamBank()->transactions->Last();
    EXPECT_EQ(line->Amount(), 5000) << "the line records the amount asked";
    EXPECT_EQ(line->CurrentBalance(), 999999999999);

    auto poor = NewTeam("Poor");
    SetSalaries(*poor, 300000);
    poor->PaySalaries();
    poor->PaySalaries();
    EXPECT_EQ(poor->Money(), -600000);
    EXPECT_EQ(poor->teamSeason.seasonBalance.outSalaries, 600000);
    EXPECT_EQ(poor->teamSeason.seasonBalance.totalOut, 600000);
    poor->TeamBank()->AddMoney(INT64_MIN);
    EXPECT_EQ(poor->Money(), INT64_MIN) << "a sum past the 64-bit range stops at its end";
}

TEST_F(BankTest, InitialMoneyGoesStraightIntoTheAccount) {
    UseEnglishTexts();
    auto team = NewTeam("New");
    team->InitBank(2000000);
    EXPECT_EQ(team->Money(), 2000000);
    ASSERT_EQ(team->NumBankTransactions(), 1);
    const auto line = team->TeamBank()->transactions->Get(0);
    EXPECT_EQ(line->Type(), T::InitialMoney);
    EXPECT_EQ(line->GetDescription(), "Initial money (new game)");
    EXPECT_EQ(Totals(team->teamSeason.seasonBalance), std::vector<int64_t>(12, 0));
}

TEST_F(BankTest, PendingMoneyIsBookedWhenTheNextSeasonBegins) {
    auto team = ClubWithCoach("Winners", true);
    team->MoneyTransaction(400, T::Sponsorship, false);
    team->MoneyTransaction(10000000, T::Prize, true);
    team->MoneyPendingTransaction(-300, static_cast<T>(13));
    EXPECT_EQ(team->Money(), 400);
    EXPECT_EQ(team->NumBankTransactions(), 1);
    EXPECT_EQ(team->teamSeason.seasonBalance.inPrizes, 0);
    ASSERT_EQ(team->PendingBankTransactions()->Count(), 2);
    EXPECT_EQ(team->PendingBankTransactions()->Get(1)->Type(), static_cast<T>(13)) << "kept as raised";

    team->BeginSeason();
    const auto& balance = team->teamSeason.seasonBalance;
    EXPECT_EQ(balance.inSponsorship, 0) << "the old season's balance was reset first";
    EXPECT_EQ(balance.inPrizes, 10000000);
    EXPECT_EQ(balance.outOther, 300);
    EXPECT_EQ(balance.totalBalance, 10000000 - 300);
    EXPECT_EQ(team->Money(), 400 + 10000000 - 300);
    ASSERT_EQ(team->NumBankTransactions(), 3);
    EXPECT_EQ(team->TeamBank()->transactions->Get(1)->Type(), T::Prize);
    EXPECT_EQ(team->TeamBank()->transactions->Get(2)->Type(), T::Other);
    EXPECT_EQ(team->PendingBankTransactions()->Count(), 0);
}

TEST_F(BankTest, AFullStatementDropsItsOldestLines) {
    auto team = ClubWithCoach("Busy", true);
    for (int i = 1; i <= 51; ++i) team->MoneyTransaction(i, T::TicketsLeague, false);
    ASSERT_EQ(team->NumBankTransactions(), 50);
    EXPECT_EQ(team->TeamBank()->transactions->Get(0)->Amount(), 2);
    EXPECT_EQ(team->TeamBank()->transactions->Last()->Amount(), 51);
    EXPECT_EQ(team->teamSeason.seasonBalance.inTickets, 51 * 52 / 2) << "the balance forgets nothing";
}

TEST_F(BankTest, HistoryLengthsFollowTheCoachAndTheOption) {
    auto team = ClubWithCoach("Lists", true);
    auto& human = *team->Coach();
    for (int i = 0; i < 8; ++i) {
        team->MoneyTransaction(100 + i, T::Other, false);
        team->AddTicketIncome(nullptr, CompetitionType::League, 10, 1000 + i, 10000);
        human.AddEvent(CoachEventType::Hired, {team.get()});
    }
    ASSERT_EQ(human.coachEvents->Count(), 8);

    human.human = false;
    team->SetHistoryDataLength();
    EXPECT_EQ(team->NumBankTransactions(), 5);
    EXPECT_EQ(team->TeamBank()->transactions->Get(0)->Amount(), 103) << "the newest five stay";
    EXPECT_EQ(team->teamTicketIncomeList->Count(), 5);
    EXPECT_EQ(team->teamTicketIncomeList->Get(0)->Attendance(), 1003);
    EXPECT_EQ(human.coachEvents->Count(), 5);
    EXPECT_EQ(human.coachEvents->MaxLength(), 5);

    ZorbaloOptions::allListsMaxSize = true;
    team->SetHistoryDataLength();
    EXPECT_EQ(team->TeamBank()->transactions->MaxLength(), 50);
    EXPECT_EQ(team->teamTicketIncomeList->MaxLength(), 50);
    EXPECT_EQ(human.coachEvents->MaxLength(), 30);
    EXPECT_EQ(team->NumBankTransactions(), 5) << "a longer list brings nothing back";

    ZorbaloOptions::allListsMaxSize = false;
    auto noCoach = NewTeam("No coach");
    noCoach->SetHistoryDataLength();
    EXPECT_EQ(noCoach->TeamBank()->transactions->MaxLength(), 5);
}

TEST_F(BankTest, TheMoneyRatioMeasuresTheBalanceAgainstTenMatchDaysOfSalaries) {
    struct Case {
        int64_t money, salaries;
        float ratio;
    };
    for (const Case& c : {Case{0, 100000, 0.01f}, Case{-5, 100000, 0.01f}, Case{2000000, 100000, 2.0f},
                          Case{1000000, 1000000, 0.1f}, Case{50, 0, 5.0f}}) {
        auto team = NewTeam("Ratio");
        SetSalaries(*team, c.salaries);
        team->TeamBank()->AddMoney(c.money);
        team->UpdateMoneyRatio();
        EXPECT_FLOAT_EQ(team->moneyRatio, c.ratio) << c.money << "/" << c.salaries;
    }
}

TEST_F(BankTest, StatementTexts) {
    UseEnglishTexts();
    auto team = ClubWithCoach("Texts", true);
    auto opponent = NewTeam("Rivals");
    auto player = NewPlayer("Rui Costa", PlayerPosition::Midfield);
    SetSalaries(*team, 1000);
    team->MoneyTransaction(5000, T::TicketsLeague, false, {std::string("Rivals")});
    team->MoneyTransaction(9000, T::PlayerSold, false, {player.get()});
    team->MoneyTransaction(-9000, T::PlayerBought, false, {player.get()});
    team->PaySalaries();
    team->MoneyTransaction(-1, T::Stadium, false);
    team->Coach()->AddEvent(CoachEventType::CupWon, {CompetitionType::InternationalCup});
    team->ProcessPendingTransactions();
    team->MoneyTransaction(7, static_cast<T>(20), false);
    const std::vector<std::string> expected = {
        "League gate against Rivals", "Sale of Rui Costa", "Signing of Rui Costa", "Salaries", "Stadium expansion",
        "Prize: International Cup winners", "Other"};
    std::vector<std::string> texts;
    for (const auto& item : *team->TeamBank()->transactions) texts.push_back(static_cast<const Transaction&>(*item).GetDescription());
    EXPECT_EQ(texts, expected);
}

} // namespace
} // namespace zorbalo
