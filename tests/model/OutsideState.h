// What making or reading saved objects may not change outside them: the id counter, the next draw of each
// generator (both reseeded before the action, so that any draw it takes shows), the division counts, the coaches
// recorded as played by a human, and the lines logged.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <ostream>

#include <fmt/format.h>

#include "foundation/Util.h"
#include "foundation/ZorObject.h"
#include "platform/random/Random.h"
#include "world/DataManager.h"
#include "world/GameProperties.h"

namespace zorbalo::testing {

struct OutsideState {
    int64_t lastUsedID;
    double shared;
    float engine;
    std::array<int32_t, 3> divisions;
    int recordedCoaches;
    size_t logLines;

    bool operator==(const OutsideState&) const = default;

    // Reseeds both generators, runs the action, then looks: a draw the action took shifts the next draws.
    template <class Log, class F> static OutsideState After(const DataManager& dm, const Log& logged, F&& action) {
        Util::SeedRandom(77);
        platform::Random::Seed(78);
        action();
        return {ZorObject::lastUsedID, Util::GetRandomDouble(), platform::Random::value(),
                GameProperties::numDivisionsByType, dm.allRecordedCoaches.Count(), logged.size()};
    }

    friend std::ostream& operator<<(std::ostream& out, const OutsideState& s) {
        return out << fmt::format("id {}, draws {} and {}, divisions {},{},{}, recorded coaches {}, log lines {}",
                                  s.lastUsedID, s.shared, s.engine, s.divisions[0], s.divisions[1], s.divisions[2],
                                  s.recordedCoaches, s.logLines);
    }
};

} // namespace zorbalo::testing
