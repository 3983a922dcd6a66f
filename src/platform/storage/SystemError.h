// The text of the last failed system call (errno), for the messages of the file and lock code.
#pragma once

#include <cerrno>
#include <string>
#include <system_error>

namespace zorbalo::platform {

inline std::string LastSystemError() {
    return std::error_code(errno, std::system_category()).message();
}

} // namespace zorbalo::platform
