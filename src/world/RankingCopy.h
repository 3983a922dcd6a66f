// The world ranking's local copy, "Ranking.data" in the data folder: the last ranking the server sent, kept so
// that the ranking screen can show it at once. A new game and a loaded game start without it, and without the
// follows and unfollows that were waiting to reach the server.
#pragma once

#include <string>
#include <string_view>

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
};

} // namespace zorbalo
