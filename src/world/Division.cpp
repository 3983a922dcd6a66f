// A division's type and its counts, its clubs, its target skills by league place, the initial skills and
// money of a new game, its season hooks, promotion and relegation, and its translated names.
#include "world/Division.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include "foundation/LanguageController.h"
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "platform/log/Log.h"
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

void Division::AddTeam(const std::shared_ptr<Team>& team) {
    teams.Add(team);
    if (team) team->division = this;
}

void Division::InsertTeam(int index, const std::shared_ptr<Team>& team) {
    teams.Insert(index, team);
    if (team) team->division = this;
}

void Division::RemoveTeam(const std::shared_ptr<Team>& team) {
    if (!team) return;
    teams.Remove(team);
    if (team->division == this) team->division = nullptr;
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
    targetSkillFirst =
        static_cast<int32_t>(static_cast<float>(max - 2 * n) - x * static_cast<float>(number - 3));
    deltaSkillByPosition = perClub(static_cast<double>(x));
}

void Division::Initialize() {
    ComputeTargetSkills();
    SetTeamsInitSkill();
    SetTeamsInitMoney();
}

void Division::SetTeamsInitSkill() {
    for (int i = 0; i < teams.Count(); ++i)
        teams.Get(i)->SetInitSkill(static_cast<int>(targetSkillFirst - deltaSkillByPosition * i));
}

void Division::ComputeTeamInitMoney() {
    teamInitMoney = Player::GetFairSalary(targetSkillFirst, DataManager::PLAYER_SALARY_MAX) * 350;
}

void Division::SetTeamsInitMoney() {
    ComputeTeamInitMoney();
    for (const auto& item : teams)
        static_cast<Team&>(*item).InitBank(teamInitMoney);
}

bool Division::HasHumanCoach() const {
    return teams.HasHumanCoach();
}

bool Division::HasPresentCoach(ZorbaloOptions::SimulationFlag flag) const {
    return teams.HasPresentCoach(flag);
}

void Division::SwapTeams(Division& withDivision, int numTeams) {
    const int k = std::min(numTeams, withDivision.teams.Count());
    if (k <= 0) return;
    // From the bottom club upwards.
    std::vector<std::shared_ptr<Team>> relegated;
    relegated.reserve(static_cast<size_t>(k));
    for (int i = 0; i < k; ++i) {
        auto last = teams.Last();
        if (!last) break;
        RemoveTeam(last);
        relegated.push_back(std::move(last));
    }
    for (int i = 0; i < k; ++i) {
        auto promoted = withDivision.teams.Get(0);
        withDivision.RemoveTeam(promoted);
        AddTeam(promoted);
        if (const auto& coach = promoted->Coach()) coach->AddEvent(CoachEventType::DivisionUp, {this});
    }
    // The bottom club goes in at the top first and each one above it in front of it, so the relegated clubs
    // head the lower division in their old order, the bottom club last of them.
    for (const auto& team : relegated) {
        withDivision.InsertTeam(0, team);
        if (const auto& coach = team->Coach()) coach->AddEvent(CoachEventType::DivisionDown, {&withDivision});
    }
}

void Division::BeginSeason() {
    if (type_ != DivisionType::Main) return;
    const DataManager* dm = DataManager::instance;
    if (!dm) {
        platform::Log::Error("Division.BeginSeason() without a data manager: no fixture slots");
        return;
    }
    for (int i = 0; i < teams.Count(); ++i)
        teams.Get(i)->SetLeagueRoundPositions(dm->properties.divisionConfigurationIndex, i);
}

void Division::ComputeTeamsLeaguePosition() {
    if (type_ == DivisionType::Main)
        teams.SortBySeasonPoints();
    else
        teams.StableSortByAverageSkillDesc();
    for (int i = 0; i < teams.Count(); ++i)
        teams.Get(i)->teamSeason.leaguePosition = i + 1;
}

void Division::ComputeMoneyRatio() {
    const float smoothed = static_cast<float>(moneyRatio) * 0.98f + teams.AverageMoneyRatio() * 0.02f;
    moneyRatio = static_cast<double>(std::max(smoothed, 0.01f));
}

void Division::PostDay() {
    ComputeTeamsLeaguePosition();
    ComputeMoneyRatio();
}

void Division::PostLoad() {
    for (const auto& item : teams)
        static_cast<Team&>(*item).division = this;
}

std::string Division::GetDumpHeader() const {
    return "Division;Ticket price;Money ratio;Teams with debt;Min money ratio;Max money ratio; Min cash; Max "
           "cash;Min num players;Max num players;Target skill first; Delta skill by position";
}

std::string Division::GetDumpRow() const {
    float minRatio = 0.0f, maxRatio = 0.0f;
    int64_t minCash = 0, maxCash = 0;
    int minPlayers = 0, maxPlayers = 0;
    for (int i = 0; i < teams.Count(); ++i) {
        const Team& team = *teams.Get(i);
        const bool first = i == 0;
        minRatio = first ? team.moneyRatio : std::min(minRatio, team.moneyRatio);
        maxRatio = first ? team.moneyRatio : std::max(maxRatio, team.moneyRatio);
        minCash = first ? team.Money() : std::min(minCash, team.Money());
        maxCash = first ? team.Money() : std::max(maxCash, team.Money());
        minPlayers = first ? team.NumPlayersTotal() : std::min(minPlayers, team.NumPlayersTotal());
        maxPlayers = first ? team.NumPlayersTotal() : std::max(maxPlayers, team.NumPlayersTotal());
    }
    return fmt::format("{};{};{:.2f};{};{:.2f};{:.2f};{};{};{};{};{};{:.2f}", GetName(), GetTicketPrice(),
                       moneyRatio, teams.NumTeamsWithDebt(), minRatio, maxRatio, minCash, maxCash, minPlayers,
                       maxPlayers, targetSkillFirst, deltaSkillByPosition);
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
