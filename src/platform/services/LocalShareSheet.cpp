// The share sheet's desktop form: one line in share.log per share.
#include "platform/services/LocalShareSheet.h"

#include <fmt/format.h>

#include "platform/log/LogFileOpen.h"
#include "platform/services/Clock.h"
#include "platform/storage/DataFolder.h"

namespace zorbalo::platform {

bool LocalShareSheet::Share(const std::filesystem::path& file, std::string_view subject, std::string_view text,
                            std::string* error) {
    if (DataFolder::Path().empty()) {
        if (error) *error = "there is no data folder for " + std::string(LOG_FILE_NAME);
        return false;
    }
    return AppendLogLine(DataFolder::Path() / LOG_FILE_NAME,
                         fmt::format("{} file \"{}\" subject \"{}\" text \"{}\"", LocalDateTimeFileStamp(),
                                     file.string(), subject, text),
                         error);
}

} // namespace zorbalo::platform
