// The saved game's file read and written through the game's saved-class table.
#include "world/SavedGameFile.h"

#include <algorithm>
#include <memory>
#include <set>
#include <type_traits>
#include <utility>

#include "foundation/ZorList.h"
#include "foundation/ZorObject.h"
#include "platform/log/Log.h"
#include "platform/nrbf/Nrbf.h"
#include "world/DataManager.h"

namespace zorbalo {
namespace {

using platform::NrbfResult;

// Follows the stored, owning fields of the world read, each object once, for the largest object id.
class LargestId {
public:
    int64_t largest = 0;

    template <class T> void Walk(T& object) {
        if constexpr (requires(T& t, LargestId& v) { t.Fields(v); }) object.Fields(*this);
        if constexpr (std::is_base_of_v<ZorList, T>) Items(object);
    }

    template <class F, class... Marks> void operator()(std::string_view name, F& field, Marks...) {
        if constexpr ((std::is_same_v<Marks, NotStoredMark> || ...)) {
            return;
        } else if constexpr (std::is_same_v<F, int64_t>) {
            if (name == "objID") largest = std::max(largest, field);
        } else {
            Follow(field);
        }
    }

private:
    template <class F> void Follow(F& field) {
        if constexpr (requires(F& t, LargestId& v) { t.Fields(v); }) {
            Walk(field);
        } else if constexpr (requires { typename F::element_type; field.get(); field.use_count(); }) {
            using E = typename F::element_type;
            if constexpr (!std::is_const_v<E>)
                if (field && seen_.insert(field.get()).second) Walk(*field);
        } else if constexpr (requires { typename F::value_type; field.begin(); } &&
                             !std::is_same_v<F, std::string>) {
            for (auto& element : field) Follow(element);
        }
    }

    template <class E, class Base> void Items(ZorListOf<E, Base>& list) {
        for (const auto& item : list)
            if (item && seen_.insert(item.get()).second) Walk(static_cast<E&>(*item));
    }
    void Items(ZorList& list) {
        for (const auto& item : list)
            if (item) largest = std::max(largest, item->ID());
    }

    std::set<const void*> seen_;
};

// Value 20 must hold every list: the game never holds none in their place.
NrbfResult CheckWorld(const SavedWorld& world) {
    if (!world.coaches || !world.players || !world.teams || !world.matches || !world.divisions ||
        !world.tradedPlayers)
        return {"value 20: a world list is none"};
    for (const auto& cup : world.cupTeams)
        if (!cup) return {"value 20: a cup's list of clubs is none"};
    for (const auto& list : world.strikers)
        if (!list) return {"value 20: a best-striker list is none"};
    return {};
}

} // namespace

NrbfResult SavedGameFile::Encode(DataManager& dm, std::vector<uint8_t>& out) {
    const std::string version = DataManager::ActiveSaveGameVersion();
    platform::NrbfWriter writer(SavedClasses());
    if (NrbfResult r = writer.Write(out, version); !r) return r;
    if (NrbfResult r = dm.properties.Save(writer, out, version); !r) return r;
    return writer.Write(out, SavedWorldLists(dm.allCoaches, dm.allPlayers, dm.allTeams, dm.allMatches,
                                             dm.allDivisions, dm.cupTeams, dm.tradedPlayers, dm.strikers));
}

NrbfResult SavedGameFile::DecodeVersion(std::span<const uint8_t> bytes, std::string& version) {
    platform::NrbfReader reader(SavedClasses());
    size_t offset = 0;
    return reader.Read(bytes, offset, version);
}

NrbfResult SavedGameFile::Decode(std::span<const uint8_t> bytes, Contents& contents) {
    platform::NrbfReader reader(SavedClasses());
    size_t offset = 0;
    if (NrbfResult r = reader.Read(bytes, offset, contents.version); !r) return {"value 1: " + r.error};
    if (!DataManager::GameVersionAllowed(contents.version)) return {std::string(VERSIONS_DONT_MATCH)};
    // The record is read through its own field list, from a record that is never changed.
    GameProperties reading;
    if (NrbfResult r = reading.DoLoad(reader, bytes, offset, contents.version, contents.properties); !r) return r;
    SavedWorld world;
    if (NrbfResult r = reader.Read(bytes, offset, world.Lists()); !r) return {"value 20: " + r.error};
    if (NrbfResult r = CheckWorld(world); !r) return r;
    if (offset != bytes.size())
        return {"byte " + std::to_string(offset) + ": bytes follow the last value of the saved game"};
    LargestId walk;
    walk.Walk(*world.coaches);
    walk.Walk(*world.players);
    walk.Walk(*world.teams);
    walk.Walk(*world.matches);
    walk.Walk(*world.divisions);
    contents.largestId = walk.largest;
    contents.world = std::move(world);
    return {};
}

void SavedGameFile::Install(DataManager& dm, Contents&& contents) {
    dm.ClearData();
    contents.properties.Apply(dm.properties);
    // New objects must never take the id of one loaded.
    const int64_t saved = dm.properties.lastUsedID;
    if (contents.largestId > saved)
        platform::Log::Warningf("The saved game's id counter {} is below its largest id {}; counting on from that",
                                saved, contents.largestId);
    ZorObject::lastUsedID = std::max(saved, contents.largestId);
    SavedWorld& w = contents.world;
    dm.allCoaches = std::move(w.coaches);
    dm.allPlayers = std::move(w.players);
    dm.allTeams = std::move(w.teams);
    dm.allMatches = std::move(w.matches);
    dm.allDivisions = std::move(w.divisions);
    dm.cupTeams = std::move(w.cupTeams);
    dm.tradedPlayers = std::move(w.tradedPlayers);
    dm.strikers = std::move(w.strikers);
}

} // namespace zorbalo
