// The part of a club that is its identity and its people: the squad it owns, its coach, its names and its
// morale, plus the salary total that the squad bookkeeping keeps. Names are kept in Unicode NFC and cut by
// UTF-16 units, as every name of the game.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/ZorObject.h"
#include "platform/nrbf/FieldMarks.h"

namespace zorbalo {

class Coach;
class ListOfPlayers;

class TeamBase : public ZorObject {
public:
    int32_t morale = 50;

    // changedName when set, else originalName ("" before any name).
    const std::string& Name() const;
    // Cut to TEAM_NAME_LENGTH_MAX units; also sets the short name when there is none and the original name
    // when there is none; none or the original name clears the change.
    void SetName(std::optional<std::string> value);
    const std::optional<std::string>& MiniName() const { return miniName; }
    // None is ignored; otherwise stored cut to TEAM_MININAME_LENGTH_MAX units.
    void SetMiniName(std::optional<std::string> value);
    const std::optional<std::string>& OriginalName() const { return originalName; }
    const std::optional<std::string>& ChangedName() const { return changedName; }
    // Name() with every space made a no-break space, so that screens never break a club name.
    std::string ScreenName() const;

    const std::shared_ptr<ListOfPlayers>& Players() const { return players; }
    // Makes this club the list's owner; the squad counters are not touched.
    void SetPlayers(std::shared_ptr<ListOfPlayers> value);

    const std::shared_ptr<zorbalo::Coach>& Coach() const { return coach; }
    // Detaches the old coach (when he points here), resets the morale, links the new one both ways and
    // sizes the club's history lists for him.
    void SetCoach(std::shared_ptr<zorbalo::Coach> value);
    void ResetMorale();
    void SetComputerCoach();
    void SetHumanCoach(const std::string& coachName);

    template <class V> void Fields(V& v) {
        ZorObject::Fields(v);
        v("players", players, required);
        v("coach", coach);
        v("miniName", miniName);
        v("originalName", originalName);
        v("changedName", changedName);
        v("morale", morale);
        v("totalSalaries", totalSalaries);
    }

protected:
    // Only Team derives from it (SetCoach relies on that).
    explicit TeamBase(bool generateID) : ZorObject(generateID) {}
    explicit TeamBase(ForReadingTag tag) : ZorObject(tag) {}

    int64_t totalSalaries = 0;

private:
    std::shared_ptr<ListOfPlayers> players;
    std::shared_ptr<zorbalo::Coach> coach;
    std::optional<std::string> miniName;
    std::optional<std::string> originalName;
    std::optional<std::string> changedName;
};

} // namespace zorbalo
