// The world ranking's local copy, "Ranking.data" in the data folder: the last ranking the server sent, kept so
// that the ranking screen can show it at once. A new game and a loaded game start without it, and without the
// follows and unfollows that were waiting to reach the server.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "online/OnlineForms.h"

namespace zorbalo {

class RankingCopy {
public:
    RankingCopy() = delete;

    static constexpr std::string_view FILE_NAME = "Ranking.data";

    // The data folder's path + "/Ranking.data"; "" while there is no data folder.
    static std::string Path();

    // Deletes the copy (a missing file is no error; a failure is logged), empties both pending follow options
    // and stores the options.
    static void EraseSavedRankingAndFollows();

    // ---- The copy's file (RankingCopyFile.cpp) ---------------------------------------------------------------
    // The record name the copy's records carry; stable, since copies written by earlier versions are read.
    static constexpr std::string_view RECORD_CLASS_NAME = "Zorbalo.RankingRecord";

    // Replaces the copy with these records, atomically (the old copy stays whole on a failure); false, with
    // `error` saying why, when it could not be written.
    static bool Write(const std::vector<Get_Ranking>& records, std::string* error = nullptr);
    // The records of the copy; nothing when there is none, and nothing with a warning when it cannot be read
    // (damaged, cut short, another kind of file): such a copy counts as none until the next write replaces it.
    static std::optional<std::vector<Get_Ranking>> Read();
    // The same on the bytes of a copy; `error` says what is wrong with them.
    static std::optional<std::vector<Get_Ranking>> Decode(std::string_view bytes, std::string* error = nullptr);
    static std::string Encode(const std::vector<Get_Ranking>& records);
};

} // namespace zorbalo
