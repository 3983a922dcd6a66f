// libFuzzer target for the preferences file: any bytes in place of prefs.json, opened as at start-up. Opening
// may not crash; a file that reads is kept where it is, one that does not is set aside; either way a value set
// afterwards is saved and read back cleanly. Seeds: tests/fuzz/corpus/prefs/.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "QuietLogs.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"

using namespace zorbalo::platform;

namespace {

namespace fs = std::filesystem;

// A folder of this process's own, made for each input and removed after it (libFuzzer ends without running the
// exit handlers); in memory where the system has such a folder, since every input is written and flushed.
fs::path Folder() {
    static const fs::path folder =
        (fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path()) /
        ("zorbalo-prefs-fuzz-" + std::to_string(::getpid()));
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    zorbalo::fuzz::QuietLogs();
    fs::create_directories(Folder());
    const fs::path file = Folder() / Prefs::FILE_NAME;
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    int errors = 0;
    const auto old = Log::SetListener([&errors](LogLevel level, std::string_view) {
        if (level == LogLevel::Error) ++errors;
    });
    Prefs::Open(file);
    const bool read = errors == 0;
    if (read != fs::exists(file)) std::abort(); // a file that did not read must be set aside, and only that

    Prefs::SetString("fuzz", "checked");
    if (!Prefs::FlushIfDirty()) std::abort();
    Prefs::Close();
    errors = 0;
    Prefs::Open(file);
    if (errors != 0 || Prefs::GetString("fuzz") != "checked") std::abort();
    Prefs::Close();
    Log::SetListener(old);
    fs::remove_all(Folder());
    return 0;
}
