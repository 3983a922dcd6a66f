// A division's ticket price: it follows the division's level and the price level of the economy, and falls
// when the division's clubs are short of money against their salaries.
#include <algorithm>
#include <cmath>

#include "world/Division.h"
#include "world/GameProperties.h"

namespace zorbalo {

namespace {
// The lowest money ratio a division keeps: ComputeMoneyRatio's single-precision floor 0.01f, widened (a
// little below 0.01, so that a division at its floor keeps its price). A damaged saved game may hold less;
// the price must not divide by nothing.
constexpr double kMoneyRatioMin = static_cast<double>(0.01f);
} // namespace

int64_t Division::GetTicketPrice() const {
    const float p = static_cast<float>(targetSkillFirst + 5) * 0.25f *
                    static_cast<float>(GameProperties::PriceLevel()) / 20.0f;
    // No ratio at all (not a number) is read as 1; an endless one lowers the price to the least, 1.
    const double ratio = std::isnan(moneyRatio) ? 1.0 : std::max(moneyRatio, kMoneyRatioMin);
    const double price = std::max(1.0, static_cast<double>(p) / ratio);
    // A price far beyond any gate (only from a damaged record) stays representable.
    return static_cast<int64_t>(std::min(price, 9.0e18));
}

} // namespace zorbalo
