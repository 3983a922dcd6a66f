// The data folder is checked for writing at start-up with a probe file, so that a read-only or full folder
// is reported once, clearly, rather than as a failed save much later.
#include "platform/storage/DataFolder.h"

#include <limits>
#include <string>
#include <system_error>

#include <SDL.h>

#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolderLock.h"

namespace zorbalo::platform {
namespace {

namespace fs = std::filesystem;

fs::path& CurrentPath() {
    static fs::path path;
    return path;
}

bool IsOurTemporaryFile(const fs::directory_entry& entry) {
    std::error_code ec;
    const std::string name = entry.path().filename().string();
    return entry.symlink_status(ec).type() == fs::file_type::regular &&
           name.ends_with(TEMPORARY_FILE_EXTENSION);
}

// Visits the entries of one folder; errors are logged and end the walk of that folder only.
template <class Visit> void ForEachEntry(const fs::path& folder, Visit visit) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        visit(*it);
    if (ec) Log::Warningf("Could not list folder {}: {}", folder.string(), ec.message());
}

} // namespace

fs::path DataFolder::CacheFolder(std::string* error) {
    if (CurrentPath().empty()) {
        if (error) *error = "there is no data folder";
        return {};
    }
    const fs::path folder = CurrentPath() / CACHE_FOLDER_NAME;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec || !fs::is_directory(folder, ec)) {
        if (error)
            *error = "the cache folder " + folder.string() + " could not be made: " +
                     (ec ? ec.message() : std::string("something else is in its place"));
        return {};
    }
    return folder;
}

bool DataFolder::Init(std::optional<fs::path> dir) {
    CurrentPath().clear();
    fs::path folder;
    if (dir) {
        if (dir->empty()) {
            Log::Error("The data folder given is an empty path");
            return false;
        }
        std::error_code ec;
        fs::create_directories(*dir, ec);
        if (ec || !fs::is_directory(*dir, ec)) {
            Log::Errorf("The data folder {} could not be created: {}", dir->string(),
                        ec ? ec.message() : std::string("something else is in its place"));
            return false;
        }
        folder = fs::absolute(*dir, ec);
        if (ec) folder = *dir;
    } else {
        char* pref = SDL_GetPrefPath("Zorbalo", "Zorbalo");
        if (pref == nullptr) {
            Log::Errorf("The per-user data folder could not be created: {}", SDL_GetError());
            return false;
        }
        folder = pref;
        SDL_free(pref);
    }

    // The atomic write gives the probe's temporary file our ending; a probe left by a crash is replaced and
    // removed at the next start.
    std::string why;
    const fs::path probe = folder / ".write-probe";
    if (!WriteFileAtomically(probe, "probe", &why)) {
        Log::Errorf("The data folder {} cannot be written. {}", folder.string(), why);
        return false;
    }
    std::error_code ec;
    if (!fs::remove(probe, ec) || ec) {
        Log::Errorf("The data folder {} does not let files be removed: {}", folder.string(), ec.message());
        return false;
    }
    CurrentPath() = folder;
    return true;
}

const fs::path& DataFolder::Path() {
    return CurrentPath();
}

bool DataFolder::Lock(std::string* error) {
    // Held until the process ends; the kernel lets it go then, however the process ends. A process that starts
    // the game again on the same folder (the tests do) already holds it.
    static std::optional<DataFolderLock> held;
    static fs::path heldFolder;
    if (Path().empty()) {
        if (error != nullptr) *error = "there is no data folder to lock";
        return false;
    }
    if (held && heldFolder == Path()) return true;
    auto lock = DataFolderLock::Take(Path(), error);
    if (!lock) return false;
    held = std::move(lock);
    heldFolder = Path();
    return true;
}

namespace {
std::optional<int64_t>& FreeSpaceForTests() {
    static std::optional<int64_t> bytes;
    return bytes;
}
} // namespace

void DataFolder::SetFreeSpaceForTests(std::optional<int64_t> bytes) {
    FreeSpaceForTests() = bytes;
}

int64_t DataFolder::FreeSpaceBytes(std::string* error) {
    auto unknown = [&](const std::string& why) -> int64_t {
        if (error != nullptr) *error = why;
        return -1;
    };
    if (const auto& forTests = FreeSpaceForTests()) {
        if (*forTests < 0) return unknown("the free space cannot be read (set by a test)");
        return *forTests;
    }
    if (Path().empty()) return unknown("there is no data folder");
    std::error_code ec;
    const fs::space_info info = fs::space(Path(), ec);
    if (ec) return unknown(ec.message());
    if (info.available == static_cast<std::uintmax_t>(-1)) return unknown("the file system does not tell");
    if (info.available > static_cast<std::uintmax_t>(std::numeric_limits<int64_t>::max()))
        return std::numeric_limits<int64_t>::max();
    return static_cast<int64_t>(info.available);
}

int DataFolder::RemoveStaleTemporaryFiles() {
    if (Path().empty()) return 0;
    int removed = 0;
    auto removeIfOurs = [&](const fs::directory_entry& entry) {
        if (!IsOurTemporaryFile(entry)) return;
        std::error_code ec;
        if (fs::remove(entry.path(), ec)) {
            ++removed;
            Log::Debugf("Removed stale temporary file {}", entry.path().string());
        } else if (ec) {
            Log::Warningf("Could not remove stale temporary file {}: {}", entry.path().string(),
                          ec.message());
        }
    };
    ForEachEntry(Path(), [&](const fs::directory_entry& entry) {
        std::error_code ec;
        // A linked folder may be anywhere on the disk: only real subfolders are ours to clean.
        if (entry.symlink_status(ec).type() == fs::file_type::directory)
            ForEachEntry(entry.path(), removeIfOurs);
        else
            removeIfOurs(entry);
    });
    return removed;
}

} // namespace zorbalo::platform
