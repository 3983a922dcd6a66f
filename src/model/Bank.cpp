// A club's account: the capped balance, the bounded statement and the statement texts.
#include "model/Bank.h"

#include <array>
#include <limits>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "foundation/CompositeFormat.h"
#include "foundation/LanguageController.h"
#include "model/Coach.h"
#include "model/Player.h"
#include "model/Team.h"
#include "world/GameConstants.h"

namespace zorbalo {

namespace {

constexpr std::array<std::string_view, 11> kTransactionTypes = {
    "TicketsLeague", "TicketsNationalCup", "TicketsInternationalCup", "Salaries", "PlayerSold", "PlayerBought",
    "Stadium",       "Prize",              "InitialMoney",            "Other",    "Sponsorship"};

// What a parameter reads as on the statement: names stay names (a name is no translation key, and a player
// shows as himself rather than as the word his record's class name would give); every other text form goes
// through the translations, so that the initial money's key becomes its text.
std::string StatementArgument(const CoachEventParameter& parameter) {
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, CompetitionType> || std::is_same_v<T, DivisionType>) {
                return LanguageController::Translate(EnumName(value));
            } else if constexpr (std::is_same_v<T, int32_t>) {
                return fmt::format("{}", value);
            } else if constexpr (std::is_same_v<T, std::string>) {
                return LanguageController::Translate(value);
            } else {
                const ZorObject* object = nullptr;
                if constexpr (std::is_same_v<T, const ZorObject*>)
                    object = value;
                else
                    object = value.get();
                if (!object) return {};
                if (const auto* player = dynamic_cast<const Player*>(object)) return player->Name();
                if (const auto* team = dynamic_cast<const Team*>(object)) return team->Name();
                return LanguageController::Translate(object->GetName());
            }
        },
        parameter);
}

} // namespace

std::string_view EnumName(TransactionType value) {
    const auto index = static_cast<size_t>(value);
    return index < kTransactionTypes.size() ? kTransactionTypes[index] : std::string_view{};
}

Transaction::Transaction(TransactionType type, int64_t amount, int64_t currentBalance, ParameterList args)
    : ZorObject(false), type(type), parameters(std::move(args)), amount(amount), currentBalance(currentBalance) {}

std::string Transaction::GetDescription() const {
    std::vector<FormatArg> args;
    args.reserve(parameters.size());
    for (size_t i = 0; i < parameters.size(); ++i) {
        if (type == TransactionType::Prize) {
            const auto* event = dynamic_cast<const Coach::CoachEvent*>(ParameterObject(parameters[i]));
            args.emplace_back(i == 0 && event ? event->GetTransactionText() : std::string());
        } else {
            args.emplace_back(StatementArgument(parameters[i]));
        }
    }
    return LanguageController::TranslateArgs("TEAM_BALANCE_" + UpperEnumName(type), args);
}

BankBase::BankBase()
    : ZorObject(false),
      transactions(std::make_shared<ZorListOf<Transaction, ZorLimitedList>>(GameConstants::TRANSACTIONS_LENGTH_HUMAN_MAX)) {}

void BankBase::AddMoney(int64_t amount) {
    int64_t sum = 0;
    if (__builtin_add_overflow(money, amount, &sum))
        sum = amount > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    money = sum > GameConstants::BANK_AMOUNT_MAX ? GameConstants::BANK_AMOUNT_MAX : sum;
}

void BankBase::AddTransaction(int64_t amount, TransactionType type, ParameterList args) {
    AddMoney(amount);
    transactions->Add(std::make_shared<Transaction>(type, amount, money, std::move(args)));
}

void BankBase::InitBank(int64_t initialMoney) {
    AddTransaction(initialMoney, TransactionType::InitialMoney, {std::string("ID:BANK_INITIAL_MONEY")});
}

} // namespace zorbalo
