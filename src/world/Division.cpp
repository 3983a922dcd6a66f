// A division's type and its counts, its target skills by league place and its translated names.
#include "world/Division.h"

#include <algorithm>

#include "foundation/LanguageController.h"
#include "world/DataManager.h"
#include "world/GameProperties.h"

namespace zorbalo {

namespace {

// The counts are indexed by type; a number outside the enumeration (a damaged saved game) counts nowhere.
void CountDivision(DivisionType type, int delta) {
    const auto index = static_cast<size_t>(type);
    if (index < GameProperties::numDivisionsByType.size()) GameProperties::numDivisionsByType[index] += delta;
}

// The letter of a main division: 1 is "A", 2 is "B" ...
std::string DivisionLetter(int32_t number) {
    const int32_t code = number + 64;
    return code > 32 && code < 127 ? std::string(1, static_cast<char>(code)) : std::string("?");
}

} // namespace

Division::Division(int32_t number, DivisionType type) : ZorObject(false), number(number), type_(type) {
    CountDivision(type, +1);
}

void Division::SetType(DivisionType value) {
    CountDivision(type_, -1);
    type_ = value;
    CountDivision(type_, +1);
}

int Division::GetTargetSkillForPosition(int position) const {
    const double target = targetSkillFirst - 2.0 * deltaSkillByPosition * (position - 1);
    // Clamped before the truncation so that a place far below the division's size cannot leave the int range;
    // within [1, 99] the two orders give the same whole number.
    return static_cast<int>(std::clamp(target, static_cast<double>(DataManager::PLAYER_SKILL_MIN),
                                       static_cast<double>(DataManager::PLAYER_SKILL_MAX)));
}

void Division::ComputeTargetSkills() {
    constexpr int max = DataManager::PLAYER_SKILL_MAX;
    constexpr int min = DataManager::PLAYER_SKILL_MIN;
    const int n = teams.Count();
    // An empty division has no places to step through.
    auto perClub = [n](double range) { return n > 0 ? range / n : 0.0; };

    switch (type_) {
    case DivisionType::International:
        targetSkillFirst = max;
        deltaSkillByPosition = perClub(max - min);
        return;
    case DivisionType::Regional:
        targetSkillFirst = static_cast<int32_t>(max * 0.2);
        deltaSkillByPosition = perClub(targetSkillFirst - min);
        return;
    case DivisionType::Main:
        break;
    }
    if (number <= 2) {
        targetSkillFirst = max - (number - 1) * n;
        deltaSkillByPosition = 1.0;
        return;
    }
    // Below the second division the range left by the first two is shared out, in single precision. A count
    // of main divisions that cannot hold this one (only a damaged game) shares it out once.
    const int numMain = GameProperties::numDivisionsByType[static_cast<size_t>(DivisionType::Main)];
    const int shares = std::max(1, numMain - 2);
    const float x = static_cast<float>(max - 2 * n - 1) / static_cast<float>(shares);
    targetSkillFirst = static_cast<int32_t>(static_cast<float>(max - 2 * n) - x * static_cast<float>(number - 3));
    deltaSkillByPosition = perClub(static_cast<double>(x));
}

std::string Division::GetName() const {
    switch (type_) {
    case DivisionType::Main:
        return LanguageController::Translate("DIVISION_NAME", number, DivisionLetter(number));
    case DivisionType::Regional:
        return LanguageController::Translate("DIVISION_REGIONAL");
    case DivisionType::International:
        return LanguageController::Translate("DIVISION_INTERNATIONAL");
    }
    return {};
}

std::string Division::GetShortName() const {
    switch (type_) {
    case DivisionType::Main:
        return LanguageController::Translate("DIVISION_NAME_SHORT", number, DivisionLetter(number));
    case DivisionType::Regional:
        return LanguageController::Translate("DIVISION_REGIONAL_SHORT");
    case DivisionType::International:
        return LanguageController::Translate("DIVISION_INTERNATIONAL_SHORT");
    }
    return {};
}

} // namespace zorbalo
