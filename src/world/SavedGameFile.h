// The saved game's file: twenty messages, the version first, then the game-wide record's values, then the
// world's eight lists in one object array. Decode reads and checks everything without touching the game, so
// that a refused file changes nothing and the fuzz target can read any bytes; Install then puts a decoded
// file in place of the world.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/nrbf/NrbfFormat.h"
#include "world/GameProperties.h"
#include "world/SavedClasses.h"

namespace zorbalo {

class DataManager;

class SavedGameFile {
public:
    SavedGameFile() = delete;

    // Everything a file holds, decoded and checked, not yet in place.
    struct Contents {
        std::string version;
        GameProperties::Loaded properties;
        SavedWorld world;
        // The largest object id of the world read.
        int64_t largestId = 0;
    };

    // The version text first, then the record's values (GameProperties::Save), then the world.
    static platform::NrbfResult Encode(DataManager& dm, std::vector<uint8_t>& out);
    // Reads all twenty values; refuses a version this build does not read, a list that is none, and bytes past
    // the last value. Touches nothing outside `contents`.
    static platform::NrbfResult Decode(std::span<const uint8_t> bytes, Contents& contents);
    // Only the first value: the version text.
    static platform::NrbfResult DecodeVersion(std::span<const uint8_t> bytes, std::string& version);
    // Empties the world and puts the decoded one in its place: the record's values, the id counter (the larger of
    // the one saved and the largest id read), the eight lists. The relinking is the caller's next step.
    static void Install(DataManager& dm, Contents&& contents);

    // What a refused version says, for the log and the load screen.
    static constexpr std::string_view VERSIONS_DONT_MATCH = "Savegame Versions don't match!";
};

} // namespace zorbalo
