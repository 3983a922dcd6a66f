#include "world/RankingCopy.h"

#include <filesystem>
#include <system_error>

#include "foundation/ZorbaloOptions.h"
#include "platform/log/Log.h"
#include "platform/storage/DataFolder.h"

namespace zorbalo {

std::string RankingCopy::Path() {
    const std::filesystem::path& folder = platform::DataFolder::Path();
    if (folder.empty()) return {};
    return folder.string() + "/" + std::string(FILE_NAME);
}

void RankingCopy::EraseSavedRankingAndFollows() {
    // Without a data folder (tools, some tests) there is no copy: a bare "/Ranking.data" is never touched.
    if (const std::string path = Path(); !path.empty()) {
        std::error_code error;
        std::filesystem::remove(path, error);
        if (error) platform::Log::Warningf("RankingCopy: could not delete {}: {}", path, error.message());
    }
    ZorbaloOptions::followGuidsToSendToServer.clear();
    ZorbaloOptions::unfollowGuidsToSendToServer.clear();
    ZorbaloOptions::SaveOptions();
}

} // namespace zorbalo
