// The desktop's local form of the system share sheet. A phone would offer the file to its apps; a desktop has no
// share sheet, so this writes what would have been shared, the file's path, the subject and the text, as one
// line at the end of "share.log" in the data folder, and does nothing else.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zorbalo::platform {

class LocalShareSheet {
public:
    LocalShareSheet() = delete;

    static constexpr std::string_view LOG_FILE_NAME = "share.log";

    // Appends `<local date-time> file "<path>" subject "<subject>" text "<text>"` to share.log. False, with
    // `error` saying why, without a data folder or when the log cannot be written.
    static bool Share(const std::filesystem::path& file, std::string_view subject, std::string_view text,
                      std::string* error = nullptr);
};

} // namespace zorbalo::platform
