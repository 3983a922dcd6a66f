// A club's money: the one booking operation with the season balance and the bounded statement, pending money
// for the next season, salaries, the history lengths, the money ratio, the computer's stadium growth, the
// gate records and the sponsorship.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>

#include <fmt/format.h>

#include "model/Coach.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "world/DataManager.h"

namespace zorbalo {

namespace {

// The season totals wrap like the 64-bit sums they stand for instead of overflowing.
void AddWrapping(int64_t& total, int64_t amount) {
    total = static_cast<int64_t>(static_cast<uint64_t>(total) + static_cast<uint64_t>(amount));
}

// |amount| through single precision: the nearest float, its sign dropped, truncated back. Exact up to 2^24.
int64_t AbsoluteThroughFloat(int64_t amount) {
    const float magnitude = std::fabs(static_cast<float>(amount));
    // 2^63 itself (from the most negative amounts) has no 64-bit value; it stops at the largest.
    if (magnitude >= 9223372036854775808.0f) return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(magnitude);
}

constexpr int64_t kSponsorshipBase = 500000;
constexpr int64_t kSponsorshipStep = 250000;

} // namespace

// ---- Booking ---------------------------------------------------------------------------------------------

void Team::MoneyTransaction(int64_t amount, TransactionType type, bool pendingForNextSeason, ParameterList args) {
    if (pendingForNextSeason) {
        MoneyPendingTransaction(amount, type, std::move(args));
        return;
    }
    if (static_cast<int32_t>(type) > static_cast<int32_t>(TransactionType::Sponsorship)) type = TransactionType::Other;

    TeamSeasonBalance& balance = teamSeason.seasonBalance;
    if (type != TransactionType::InitialMoney) {
        const int64_t a = AbsoluteThroughFloat(amount);
        // The category follows the type, not the sign; only Other is split by the sign.
        switch (type) {
        case TransactionType::TicketsLeague:
        case TransactionType::TicketsNationalCup:
        case TransactionType::TicketsInternationalCup: AddWrapping(balance.inTickets, a); break;
        case TransactionType::Salaries: AddWrapping(balance.outSalaries, a); break;
        case TransactionType::PlayerSold: AddWrapping(balance.inPlayersSold, a); break;
        case TransactionType::PlayerBought: AddWrapping(balance.outPlayerBought, a); break;
        case TransactionType::Stadium: AddWrapping(balance.outStadium, a); break;
        case TransactionType::Prize: AddWrapping(balance.inPrizes, a); break;
        case TransactionType::Sponsorship: AddWrapping(balance.inSponsorship, a); break;
        case TransactionType::Other: AddWrapping(amount > 0 ? balance.inOther : balance.outOther, a); break;
        case TransactionType::InitialMoney: break;
        }
        AddWrapping(amount > 0 ? balance.totalIn : balance.totalOut, a);
    }
    AddWrapping(balance.totalBalance, amount);
    teamBank->AddTransaction(amount, type, std::move(args));
}

void Team::MoneyTransaction(const PendingTransaction& pendingTransaction) {
    MoneyTransaction(pendingTransaction.Amount(), pendingTransaction.Type(), false, pendingTransaction.Parameters());
}

void Team::MoneyPendingTransaction(int64_t amount, TransactionType type, ParameterList args) {
    pendingBankTransactions->Add(std::make_shared<PendingTransaction>(amount, type, std::move(args)));
}

void Team::ProcessPendingTransactions() {
    if (!pendingBankTransactions) return;
    for (const auto& item : *pendingBankTransactions) MoneyTransaction(static_cast<const PendingTransaction&>(*item));
    pendingBankTransactions->Clear();
}

void Team::PaySalaries() { MoneyTransaction(-totalSalaries, TransactionType::Salaries, false); }

void Team::InitBank(int64_t initialAmount) { teamBank->InitBank(initialAmount); }

// ---- History lengths and money ratio --------------------------------------------------------------------

void Team::SetHistoryDataLength() {
    try {
        const bool longLists = ZorbaloOptions::allListsMaxSize || (Coach() && Coach()->human);
        if (teamBank && teamBank->transactions)
            teamBank->transactions->ChangeMaxLength(longLists ? DataManager::TRANSACTIONS_LENGTH_HUMAN_MAX
                                                              : DataManager::TRANSACTIONS_LENGTH_COMPUTER_MAX);
        if (teamTicketIncomeList)
            teamTicketIncomeList->ChangeMaxLength(longLists ? DataManager::TICKETINCOME_LENGTH_HUMAN_MAX
                                                            : DataManager::TICKETINCOME_LENGTH_COMPUTER_MAX);
        if (Coach() && Coach()->coachEvents)
            Coach()->coachEvents->ChangeMaxLength(longLists ? DataManager::COACH_EVENTS_LENGTH_HUMAN_MAX
                                                            : DataManager::COACH_EVENTS_LENGTH_COMPUTER_MAX);
    } catch (const std::exception& e) {
        platform::Log::Breadcrumb(fmt::format("Team::SetHistoryDataLength exception {}", e.what()));
    }
}

void Team::UpdateMoneyRatio() {
    const int64_t money = Money();
    if (money <= 0) {
        moneyRatio = 0.01f;
        return;
    }
    // A club without salaries (no squad in play) is measured as if it paid 1.
    const int64_t salaries = totalSalaries != 0 ? totalSalaries : 1;
    moneyRatio = static_cast<float>(money) / (10.0f * static_cast<float>(salaries));
}

// ---- Stadium and gates -----------------------------------------------------------------------------------

void Team::TryBuildStadium() {
    if (stadium->OccupancyRate() < 0.8) return;
    const int64_t money = Money();
    // Money over salaries above 3 in single precision; no salaries pass with any money and fail without.
    const bool richEnough = totalSalaries == 0 ? money > 0
                                               : static_cast<float>(money) / static_cast<float>(totalSalaries) > 3.0f;
    if (!richEnough || !stadium->MayIncreaseNumberSeats()) return;
    const int64_t price = stadium->GetNewBenchPrice();
    if (price >= money - 3 * totalSalaries) return;
    stadium->IncreaseNumberSeats(DataManager::STADIUM_SEATS_BLOCK_SIZE);
    MoneyTransaction(-price, TransactionType::Stadium, false);
}

void Team::AddTicketIncome(const std::shared_ptr<zorbalo::Team>& team, CompetitionType matchCompetition,
                           int64_t ticketPrice, int64_t attendance, int64_t ticketSales) {
    teamTicketIncomeList->Add(std::make_shared<TicketIncome>(team, DataManager::GetCompetitionName(matchCompetition),
                                                             ticketPrice, attendance, ticketSales));
}

// ---- Sponsorship -----------------------------------------------------------------------------------------

int64_t Team::GetSponsorshipValue() const {
    if (teamSeason.ReceivedSponsorship()) return 0;
    const DataManager* dm = DataManager::instance;
    const int days = dm ? dm->properties.globalCalendar.Count() : 0;
    // Without a calendar there are no days left to pay for.
    if (days <= 0) return kSponsorshipBase;
    const float n = static_cast<float>(days);
    const float d = static_cast<float>(dm->properties.gameDay.currentCalendarDay);
    // The calendar days still to come, in single precision; none once the calendar is over.
    const float left = std::max(0.0f, (1.0f - d / n) * n);
    const float blocks = std::ceil(std::sqrt(left) * static_cast<float>(averageSkill) / 40.0f);
    // The rest in 32-bit whole numbers, wrapping as they would.
    const uint32_t value = static_cast<uint32_t>(static_cast<int32_t>(blocks)) * static_cast<uint32_t>(kSponsorshipStep) +
                           static_cast<uint32_t>(kSponsorshipBase);
    return static_cast<int32_t>(value);
}

int64_t Team::PaySponsorship() {
    const int64_t value = GetSponsorshipValue();
    if (value > 0) {
        MoneyTransaction(value, TransactionType::Sponsorship, false);
        teamSeason.SetReceivedSponsorship(true);
    }
    return value;
}

} // namespace zorbalo
