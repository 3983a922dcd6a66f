// A footballer's salary with its lock, injuries, suspensions and club links, and the cached row icons.
#include "model/PlayerBase.h"

#include <algorithm>

#include "foundation/Util.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "model/Team.h"
#include "world/DataManager.h"

namespace zorbalo {

PlayerBase::PlayerBase() : ZorObject(true) {}

void PlayerBase::SetSalary(int64_t newSalary) {
    if (team) team->PlayerSalaryChanged(static_cast<Player&>(*this), salary, newSalary);
    // Also when the amount does not change: every agreed salary restarts the lock.
    if (salary != 0) lockedFor = DataManager::NUM_MATCHES_BLOCKED_BY_SALARY;
    salary = newSalary;
}

void PlayerBase::ChangeSalaryWithoutBlocking(int64_t newSalary) {
    if (team) team->PlayerSalaryChanged(static_cast<Player&>(*this), salary, newSalary);
    salary = newSalary;
}

void PlayerBase::SetTeam(zorbalo::Team* newTeam) {
    team = newTeam;
    teamID = newTeam ? newTeam->ID() : 0;
}

void PlayerBase::SetInjured(int value) { injured = std::max(0, value); }
void PlayerBase::SetSuspended(int value) { suspended = std::max(0, value); }
void PlayerBase::SetLockedFor(int value) { lockedFor = std::max(0, value); }

void PlayerBase::SetSoldToTeam(zorbalo::Team* value) {
    soldToTeam = value;
    soldToTeamID = value ? value->ID() : 0;
}

void PlayerBase::SetBestOfferTeam(zorbalo::Team* value) {
    bestOfferTeam = value;
    bestOfferTeamID = value ? value->ID() : 0;
}

namespace {

zorbalo::Team* WorldTeamByID(int64_t id) {
    const DataManager* dm = DataManager::instance;
    if (id == 0 || !dm || !dm->allTeams) return nullptr;
    return dm->allTeams->FindTeamByID(id).get();
}

} // namespace

void PlayerBase::PostLoad() {
    ZorObject::PostLoad();
    soldToTeam = WorldTeamByID(soldToTeamID);
    bestOfferTeam = WorldTeamByID(bestOfferTeamID);
}

void Player::PostLoad() {
    PlayerBase::PostLoad();
    team = WorldTeamByID(teamID);
    teamID = team ? team->ID() : 0;
}

namespace {

std::shared_ptr<platform::Sprite> CachedIcon(std::shared_ptr<platform::Sprite>& slot, const char* resource) {
    if (!slot) slot = Util::LoadSprite(resource);
    return slot;
}

} // namespace

std::shared_ptr<platform::Sprite> PlayerBase::LockedIconSold() {
    static std::shared_ptr<platform::Sprite> icon;
    return CachedIcon(icon, "Art/Icons/Player sold");
}
std::shared_ptr<platform::Sprite> PlayerBase::LockedIconGreen() {
    static std::shared_ptr<platform::Sprite> icon;
    return CachedIcon(icon, "Art/Icons/icon_lockedGreen");
}
std::shared_ptr<platform::Sprite> PlayerBase::LockedIconYellow() {
    static std::shared_ptr<platform::Sprite> icon;
    return CachedIcon(icon, "Art/Icons/icon_lockedYellow");
}
std::shared_ptr<platform::Sprite> PlayerBase::LockedIconRed() {
    static std::shared_ptr<platform::Sprite> icon;
    return CachedIcon(icon, "Art/Icons/icon_lockedRed");
}
std::shared_ptr<platform::Sprite> PlayerBase::LockedIconBlue() {
    static std::shared_ptr<platform::Sprite> icon;
    return CachedIcon(icon, "Art/Icons/icon_lockedBlue");
}
std::shared_ptr<platform::Sprite> PlayerBase::IconSell() {
    static std::shared_ptr<platform::Sprite> icon;
    return CachedIcon(icon, "Art/Icons/icon_sell");
}
std::shared_ptr<platform::Sprite> PlayerBase::IconChangeSalary() {
    static std::shared_ptr<platform::Sprite> icon;
    return CachedIcon(icon, "Art/Icons/icon_salary");
}
std::shared_ptr<platform::Sprite> PlayerBase::HealInjuryIcon() {
    static std::shared_ptr<platform::Sprite> icon;
    return CachedIcon(icon, "Art/Icons/icon_heal");
}
std::shared_ptr<platform::Sprite> PlayerBase::RemoveRedCardIcon() {
    static std::shared_ptr<platform::Sprite> icon;
    return CachedIcon(icon, "Art/Icons/icon_liftSuspension");
}

} // namespace zorbalo
