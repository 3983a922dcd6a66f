// The part of a footballer that holds money and club links: salary with its contract lock, days injured,
// matches suspended, and the clubs he belongs to, was sold to and has the best offer from. The links are
// not stored in the saved game: the ids beside them are, and PostLoad turns those back into links.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/ZorObject.h"
#include "platform/nrbf/FieldMarks.h"

namespace zorbalo {

class Team;
namespace platform {
class Sprite;
}

class PlayerBase : public ZorObject {
public:
    int64_t Salary() const { return salary; }
    // Tells the club first (its salary total follows), then locks the player for
    // NUM_MATCHES_BLOCKED_BY_SALARY matches unless the old salary was 0, then stores the value.
    void SetSalary(int64_t newSalary);
    // As SetSalary without the lock.
    void ChangeSalaryWithoutBlocking(int64_t newSalary);

    // Non-owning: the club owns its squad, not the other way round.
    zorbalo::Team* Team() const { return team; }
    int64_t TeamID() const { return teamID; }
    // Only the club's squad bookkeeping calls it; writes teamID too (0 for none).
    void SetTeam(zorbalo::Team* newTeam);

    int Injured() const { return injured; }
    void SetInjured(int value);
    int Suspended() const { return suspended; }
    void SetSuspended(int value);
    int LockedFor() const { return lockedFor; }
    void SetLockedFor(int value);
    void Unlock() { lockedFor = 0; }

    zorbalo::Team* SoldToTeam() const { return soldToTeam; }
    void SetSoldToTeam(zorbalo::Team* value);
    int64_t SoldToTeamID() const { return soldToTeamID; }
    zorbalo::Team* BestOfferTeam() const { return bestOfferTeam; }
    void SetBestOfferTeam(zorbalo::Team* value);
    int64_t BestOfferTeamID() const { return bestOfferTeamID; }
    int64_t BestOfferValue() const { return bestOfferValue; }
    void SetBestOfferValue(int64_t value) { bestOfferValue = value; }

    // Relinks soldToTeam and bestOfferTeam from their ids in the world's club list.
    void PostLoad() override;

    // The lock and button icons of player rows, loaded once per process.
    static std::shared_ptr<platform::Sprite> LockedIconSold();
    static std::shared_ptr<platform::Sprite> LockedIconGreen();
    static std::shared_ptr<platform::Sprite> LockedIconYellow();
    static std::shared_ptr<platform::Sprite> LockedIconRed();
    static std::shared_ptr<platform::Sprite> LockedIconBlue();
    static std::shared_ptr<platform::Sprite> IconSell();
    static std::shared_ptr<platform::Sprite> IconChangeSalary();
    static std::shared_ptr<platform::Sprite> HealInjuryIcon();
    static std::shared_ptr<platform::Sprite> RemoveRedCardIcon();

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("salary", salary);
        v("team", team, notStored);
        v("teamID", teamID);
        v("injured", injured);
        v("suspended", suspended);
        v("lockedFor", lockedFor);
        v("soldToTeam", soldToTeam, notStored);
        v("soldToTeamID", soldToTeamID);
        v("bestOfferTeam", bestOfferTeam, notStored);
        v("bestOfferTeamID", bestOfferTeamID);
        v("bestOfferValue", bestOfferValue);
    }

protected:
    // Only Player derives from it (the salary setters rely on that). A footballer has an object id.
    PlayerBase();
    explicit PlayerBase(ForReadingTag tag) : ZorObject(tag) {}

    int64_t salary = 0;
    zorbalo::Team* team = nullptr;
    int64_t teamID = 0;
    int32_t injured = 0;
    int32_t suspended = 0;
    int32_t lockedFor = 0;
    zorbalo::Team* soldToTeam = nullptr;
    int64_t soldToTeamID = 0;
    zorbalo::Team* bestOfferTeam = nullptr;
    int64_t bestOfferTeamID = 0;
    int64_t bestOfferValue = 0;
};

} // namespace zorbalo
