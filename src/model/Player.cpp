// A footballer: construction and hidden traits, names, skills and weights, fair salary and price, the
// season, match and day steps, the penalty kick, the names-file row and the player rows of the screens.
#include "model/Player.h"

#include "foundation/ScreenControllerInterface.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/format.h>

#include "foundation/CompositeFormat.h"
#include "foundation/LanguageController.h"
#include "foundation/TextCulture.h"
#include "foundation/Util.h"
#include "model/ListOfPlayers.h"
#include "model/Team.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "foundation/ListOfParameters.h"
#include "foundation/ZorParameter.h"
#include "world/DataManager.h"

namespace zorbalo {

namespace {

const std::string emptyName;

// The range of aim a position can get from a checksum in [0, PLAYER_AIM_MAX): a typed name with the one
// negative checksum is brought back into it.
struct AimRange {
    int min;
    int max;
};

AimRange AimRangeOf(PlayerPosition position) {
    const int p = static_cast<int>(position);
    AimRange range{INT32_MAX, INT32_MIN};
    for (int c = 0; c < DataManager::PLAYER_AIM_MAX; ++c) {
        const int aim = (p * (c + 1)) ^ 2;
        range.min = std::min(range.min, aim);
        range.max = std::max(range.max, aim);
    }
    return range;
}

// The name of a value, or its number when it has none.
template <class E> std::string NameOrNumber(E value) {
    const std::string_view name = EnumName(value);
    return name.empty() ? std::to_string(static_cast<int>(value)) : std::string(name);
}

} // namespace

// ---- Nested records ---------------------------------------------------------------------------

void Player::PlayerMatch::SetYellowCards(int value) {
    yellowCards = value;
    if (value >= 2) sentOff = true;
}

void Player::PlayerMatch::SetRedCard(bool value) {
    sentOff = true;
    redCard = value;
}

void Player::PlayerMatch::Reset() { *this = PlayerMatch{}; }

void Player::PlayerSeason::Reset(const Player* /*p*/) {
    const DataManager* dm = DataManager::instance;
    const int lists = dm ? std::max(0, static_cast<int>(dm->properties.numStrikersLists)) : 0;
    goalsScored.assign(static_cast<size_t>(lists), 0);
}

int Player::PlayerSeason::TotalGoalsInSeason() const {
    int total = 0;
    for (int goals : goalsScored) total += goals;
    return total;
}

// ---- Construction -----------------------------------------------------------------------------

Player::Player(ForReadingTag tag) : PlayerBase(tag) {}

Player::Player(std::string_view name, bool isStar, PlayerPosition position, std::string nationality, int skill,
               int dbPlayerID) {
    behaviour = PlayerBehaviour::Standard;
    // The traits count UTF-16 units: the same name in another normal form must give the same player.
    const std::string nfcName = TextCulture::ToNfc(name);
    SetName(nfcName);
    this->position = position;
    this->isStar = isStar;
    this->nationality = std::move(nationality);
    this->skill = std::clamp(skill, DataManager::PLAYER_SKILL_MIN, DataManager::PLAYER_SKILL_MAX);
    SetSalary(GetFairSalary(this->skill + 3, DataManager::PLAYER_SALARY_MAX));
    this->dbPlayerID = dbPlayerID;

    const AimRange aimRange = AimRangeOf(position);
    const int aimSum = Util::GetCheckSum("AIM" + nfcName, DataManager::PLAYER_AIM_MAX);
    aim = std::clamp((static_cast<int>(position) * (aimSum + 1)) ^ 2, aimRange.min, aimRange.max);
    sickness = std::clamp(Util::GetCheckSum("SICK" + nfcName, DataManager::PLAYER_SICKNESS_MAX) + 1, 1,
                          DataManager::PLAYER_SICKNESS_MAX);
    behaviour = static_cast<PlayerBehaviour>(std::clamp(Util::GetCheckSum("BEHAVIOUR" + nfcName, 7),
                                                        static_cast<int>(PlayerBehaviour::FairPlay),
                                                        static_cast<int>(PlayerBehaviour::Rascal)));
}

// ---- Names ------------------------------------------------------------------------------------

const std::string& Player::Name() const {
    if (changedName) return *changedName;
    if (originalName) return *originalName;
    return emptyName;
}

void Player::SetName(std::string_view value) {
    std::string cut = TextCulture::CutToUtf16Units(TextCulture::ToNfc(value), DataManager::PLAYER_NAME_LENGTH_MAX);
    if (!originalName) originalName = cut;
    if (cut == *originalName)
        changedName.reset();
    else
        changedName = std::move(cut);
    lowerCaseGeneration_ = 0;
}

const std::string& Player::LowerCaseName() const {
    const uint64_t generation = TextCulture::Generation();
    if (lowerCaseGeneration_ != generation) {
        lowerCaseName_ = TextCulture::ToLower(Name());
        lowerCaseGeneration_ = generation;
    }
    return lowerCaseName_;
}

std::string Player::GetName() const { return isStar ? Name() + "*" : Name(); }

std::string Player::GetPositionCode(PlayerPosition position) {
    return LanguageController::Translate("PLAYER_POSITION_CODE_" + Util::ToUpperAscii(NameOrNumber(position)));
}

std::string Player::GetPositionDesc(PlayerPosition position) {
    return LanguageController::Translate("PLAYER_POSITION_DESC_" + Util::ToUpperAscii(NameOrNumber(position)));
}

std::string Player::GetBehaviourDesc(PlayerBehaviour behaviour) {
    return LanguageController::Translate("PLAYER_BEHAVIOUR_" + Util::ToUpperAscii(NameOrNumber(behaviour)));
}

// ---- Skills and weights -----------------------------------------------------------------------

int Player::GetGameSkill() const {
    int gameSkill = skill;
    if (team && nationality == team->nationality) gameSkill += 3;
    if (isStar) gameSkill += 3;
    return gameSkill;
}

int Player::GetSelectionWeight(int criteria) const {
    int weight = 1;
    switch (static_cast<PlayerWeightCriteria>(criteria)) {
    case PlayerWeightCriteria::Goal: weight = skill * aim; break;
    case PlayerWeightCriteria::Card: weight = static_cast<int>(behaviour) ^ 2; break;
    case PlayerWeightCriteria::Injury: weight = sickness ^ 2; break;
    default: break;
    }
    return std::max(0, weight);
}

// ---- Money ------------------------------------------------------------------------------------

namespace {

// skill^1.4 for every skill a player can have, made once by the same pow: the same numbers, without a pow for
// every salary and price of the transfer market.
double SkillPower(int skill) {
    static const std::array<double, DataManager::PLAYER_SKILL_MAX + 1> powers = [] {
        std::array<double, DataManager::PLAYER_SKILL_MAX + 1> table{};
        for (size_t s = 0; s < table.size(); ++s) table[s] = std::pow(static_cast<double>(s), 1.4);
        return table;
    }();
    if (skill >= 0 && skill <= DataManager::PLAYER_SKILL_MAX) return powers[static_cast<size_t>(skill)];
    return std::pow(static_cast<double>(skill), 1.4);
}

} // namespace

int64_t Player::GetFairSalary(int skill, int64_t maxSalary) {
    const double a = (GameProperties::PriceLevel() * SkillPower(skill) + 100.0) / 100.0;
    // Halves to even: nearbyint in the default rounding mode.
    int64_t salary = static_cast<int64_t>(std::nearbyint(a)) * 100;
    if (salary < DataManager::PLAYER_SALARY_MIN) salary = DataManager::PLAYER_SALARY_MIN;
    if (salary > maxSalary) salary = maxSalary;
    return salary;
}

int64_t Player::GetFairSalary(int skill, const zorbalo::Team* team, int64_t maxSalary) {
    const int64_t fair = GetFairSalary(skill, maxSalary);
    if (!team || !(team->moneyRatio > 0.0f)) return fair;
    const double adjusted = static_cast<double>(fair) * static_cast<double>(std::sqrt(team->moneyRatio));
    return static_cast<int64_t>(std::max(100.0, adjusted));
}

int64_t Player::MyFairSalary() const { return GetFairSalary(skill, DataManager::PLAYER_SALARY_MAX); }

int64_t Player::MyFairInitSalary() const { return GetFairSalary(skill + 3, DataManager::PLAYER_SALARY_MAX); }

int64_t Player::FairPrice() const {
    const int64_t fair = GetFairSalary(skill, DataManager::PLAYER_SALARY_MAX);
    double value = static_cast<double>(fair * skill * 4);
    if (isStar) value *= 1.3;
    // The price goes through single precision before it is rounded, halves to even.
    const float single = static_cast<float>(value);
    return static_cast<int64_t>(std::nearbyint(single));
}

bool Player::CanChangeSalary(bool spontaneous) const {
    return soldToTeam == nullptr && lockedFor <= (spontaneous ? 0 : 1);
}

// ---- Season, match and day steps --------------------------------------------------------------

void Player::BeginSeason() { playerSeason.Reset(this); }

void Player::EndOfSeason() { SetLockedFor(0); }

void Player::ResetMatch() { playerMatch.Reset(); }

void Player::PostMatch(int targetPlayerSkill, int strikersListIndex) {
    const int starBonus = isStar ? DataManager::PLAYER_SKILL_STAR_INCREASE : 0;
    lockedFor = std::max(lockedFor - 1, 0);
    if (strikersListIndex >= 0 && strikersListIndex < static_cast<int>(playerSeason.goalsScored.size()))
        playerSeason.goalsScored[static_cast<size_t>(strikersListIndex)] += playerMatch.goalsScored;
    else
        platform::Log::Errorf("Player::PostMatch: {} has no best-striker list {}", Name(), strikersListIndex);
    history.goalsScored += playerMatch.goalsScored;
    if (playerMatch.injured) ++history.injuries;
    if (playerMatch.played) ++history.matchesPlayed;
    if (playerMatch.RedCard()) ++history.redCards;
    history.yellowCards += playerMatch.YellowCards();
    ChangeSkillAfterMatch(targetPlayerSkill + starBonus);
    suspended = std::max(suspended - 1, 0);
}

void Player::ChangeSkillAfterMatch(int targetPlayerSkill) {
    if (Util::GetRandomInt(2) != 0) return;
    if (playerMatch.deltaSkill >= 1 && skill < targetPlayerSkill)
        ++skill;
    else if (playerMatch.deltaSkill < 0 && skill > targetPlayerSkill - 5)
        --skill;
    skill = std::clamp(skill, DataManager::PLAYER_SKILL_MIN, DataManager::PLAYER_SKILL_MAX);
}

void Player::PostDay() { SetInjured(injured - 1); }

void Player::ComputeLoss() { playerLoss = team ? static_cast<double>(team->PlayerLoss(*this)) : 0.0; }

MatchEventType Player::ShootPenalty(const zorbalo::Team& opponent, bool inMatchPenalty) const {
    // The line-up's first goalkeeper, else its first player: a computer club's line-up starts with its best
    // player of any position, so its first player is not always the one in goal.
    const auto& lineUp = opponent.teamMatch.selectedPlayers;
    std::shared_ptr<zorbalo::Player> goalkeeper = lineUp ? lineUp->GetFirstPlayerByPosition(PlayerPosition::Goalkeeper) : nullptr;
    if (!goalkeeper && lineUp) goalkeeper = lineUp->Player(0);
    // All three draws are always taken, in this order.
    const int a = Util::GetRandomInt(std::max(0, skill * aim / 2));
    const int b = Util::GetRandomInt(goalkeeper ? std::max(0, goalkeeper->GetGameSkill()) : 0);
    const int c = Util::GetRandomInt(std::max(0, aim + 20));
    if (c == 0) return Util::GetRandomInt(20) == 0 ? MatchEventType::PenaltyPost : MatchEventType::PenaltyOver;
    if (c <= 2) return MatchEventType::PenaltyOver;
    if (c <= 5) return MatchEventType::PenaltySide;
    if (b > a) return MatchEventType::PenaltyDefended;
    return inMatchPenalty ? MatchEventType::PenaltyGoalInMatch : MatchEventType::PenaltyGoalShootout;
}

// ---- Names file -------------------------------------------------------------------------------

void Player::WriteChangedName(std::ostream& out) const {
    if (changedName && dbPlayerID > 0)
        out << "Player;" << dbPlayerID << ';' << originalName.value_or("") << ';' << *changedName << '\n';
}

// ---- Player rows ------------------------------------------------------------------------------

void Player::FillPrefab(platform::GameObject* row) const {
    if (!row) return;
    Util::SetGameObjectText(row, "Position", GetPositionCode(position));
    Util::SetGameObjectText(row, "Name", GetName());
    Util::SetGameObjectText(row, "Nationality", nationality);
    Util::SetGameObjectText(row, "Skill", std::to_string(skill));
    Util::SetGameObjectText(row, "Behaviour", GetBehaviourDesc(behaviour));

    const int goals = playerSeason.TotalGoalsInSeason();
    Util::SetGameObjectText(row, "GoalsScored", goals > 0 ? std::to_string(goals) : std::string());
    if (platform::Image* image = Util::GetGameObjectImage(row, "GoalsScored")) image->enabled = goals > 0;

    platform::Image* suspendedImage = Util::GetGameObjectImage(row, "Suspended");
    Util::SetGameObjectText(row, "Suspended", "");
    if (suspendedImage) suspendedImage->enabled = false;
    const DataManager* dm = DataManager::instance;
    if (injured > 0) {
        if (suspendedImage) {
            suspendedImage->sprite = dm ? dm->injuryIcon : nullptr;
            suspendedImage->enabled = true;
        }
        Util::SetGameObjectText(row, "Suspended", std::to_string(injured));
    }
    // A suspension wins over an injury.
    if (suspended > 0) {
        if (suspendedImage) {
            suspendedImage->sprite = dm ? dm->redCardIcon : nullptr;
            suspendedImage->enabled = true;
        }
        Util::SetGameObjectText(row, "Suspended", std::to_string(suspended));
    }
}

void Player::FillPrefabTeamAndValue(platform::GameObject* row, const zorbalo::Team* team, const std::string& valueStr) {
    if (!row) return;
    if (team)
        Util::SetGameObjectText(row, "Team", team->Name());
    else
        Util::SetGameObjectActive(row, "Team", false);
    Util::SetGameObjectText(row, "Value", valueStr);
}

void Player::FillPrefabForSale(platform::GameObject* row) const {
    FillPrefabTeamAndValue(row, bestOfferTeam, Util::MoneyString(bestOfferValue));
    FillPrefab(row);
}

void Player::FillPrefabForBuy(platform::GameObject* row, bool isForSale, SellPlayer canSell, bool includeTeam) const {
    std::string value;
    if (isForSale)
        value = Util::MoneyString(directSellPrice);
    else if (canSell == SellPlayer::Sold)
        value = LanguageController::Translate(fmt::format("CANSELLPLAYER_{}_ABBV", Util::ToUpperAscii(EnumName(canSell))));
    else
        value = LanguageController::Translate("PLAYERBUY_NOTFORSALE");
    FillPrefabTeamAndValue(row, includeTeam ? team : nullptr, value);
    FillPrefab(row);
}

std::shared_ptr<platform::Sprite> Player::GetLockedIcon(SellPlayer sellPlayer, bool canChangeSalary) {
    switch (sellPlayer) {
    case SellPlayer::OK: return nullptr;
    case SellPlayer::Locked: return canChangeSalary ? LockedIconGreen() : LockedIconYellow();
    case SellPlayer::Sold: return LockedIconSold();
    case SellPlayer::MinTotalPlayers:
    case SellPlayer::MinFieldPlayers:
    case SellPlayer::MinGoalKeepers: return LockedIconRed();
    }
    return nullptr;
}

std::shared_ptr<platform::Sprite> Player::GetLockedIcon(const zorbalo::Team& myTeam) const {
    return GetLockedIcon(myTeam.CanSellPlayer(*this), lockedFor <= 1 && !soldToTeam);
}

std::shared_ptr<platform::Sprite> Player::GetSellIcon(const zorbalo::Team& myTeam) const {
    if (myTeam.CanSellPlayer(*this) == SellPlayer::OK) return IconSell();
    return GetLockedIcon(myTeam);
}

std::shared_ptr<platform::Sprite> Player::GetChangeSalaryIcon(const zorbalo::Team& myTeam) const {
    if (lockedFor > 1 || soldToTeam) return GetLockedIcon(myTeam);
    return IconChangeSalary();
}

void Player::ShowLockedLegend() {
    if (!ScreenControllerInterface::instance) return;
    ScreenControllerInterface::instance->ShowParameterEditor("GEN_LEGEND",
                                                    std::make_shared<ListOfParameters>(LockedLegendParameters()),
                                                    nullptr, GridViewMode::Enlarged);
}

void Player::ShowDetails(std::function<void(platform::GameObject*, std::shared_ptr<zorbalo::Player>,
                                            PlayerDetailsReturnAction)> callback) {
    if (ScreenControllerInterface::instance)
        ScreenControllerInterface::instance->ShowPlayerDetailsView(shared_from_this(), std::move(callback));
}

ListOfParameters Player::LockedLegendParameters() {
    struct Row {
        const char* id;
        const char* label;
        const char* icon;
    };
    static constexpr Row rows[] = {
        {"playerSold", "PLAYER_LOCKED_SOLD", "Art/Icons/Player sold"},
        {"playerContract", "PLAYER_LOCKED_CONTRACT", "Art/Icons/icon_lockedYellow"},
        {"playerContractLastDay", "PLAYER_LOCKED_CONTRACT_LAST_DAY", "Art/Icons/icon_lockedGreen"},
        {"playerLoakcedMinPlayers", "PLAYER_LOCKED_MIN_TOTAL_PLAYERS", "Art/Icons/icon_lockedRed"},
    };
    ListOfParameters legend;
    for (const Row& row : rows)
        legend.RegisterParameter(row.id, row.label, ParameterSprite{row.icon}, ZorParameterType::Icon);
    return legend;
}

std::string Player::CanSellPlayer_ToString(SellPlayer canSell) {
    const std::string key = fmt::format("CANSELLPLAYER_{}", NameOrNumber(canSell));
    int argument = 0;
    if (canSell == SellPlayer::MinTotalPlayers) argument = 14;
    if (canSell == SellPlayer::MinFieldPlayers) argument = 10;
    const FormatResult result = CompositeFormat::FormatWith(key, argument);
    return result.ok ? result.text : key;
}

} // namespace zorbalo
