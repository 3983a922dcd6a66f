// The persistent data folder: preferences, logs and saved games live here. It is SDL's per-user folder, or
// the folder given with --data-dir.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zorbalo::platform {

class DataFolder {
public:
    // Uses `dir` (created with its parents when missing) or, without one, SDL's per-user folder. False, with
    // the reason logged, when the folder cannot be created or written; Path() is then empty.
    static bool Init(std::optional<std::filesystem::path> dir);

    static const std::filesystem::path& Path();

    // The temporary cache folder, "cache" in the data folder, for files handed to other programs (a shared
    // picture); made when missing. Empty, with `error` saying why, without a data folder or when it cannot be
    // made.
    static std::filesystem::path CacheFolder(std::string* error = nullptr);
    static constexpr std::string_view CACHE_FOLDER_NAME = "cache";

    // Locks the folder of Init for the rest of the process (DataFolderLock), before anything in it is changed.
    // False, with `error` saying why, when another copy of the game holds it.
    static bool Lock(std::string* error = nullptr);

    // Bytes free for us on the folder's file system; -1 when that cannot be read or there is no folder, with
    // `error` saying why.
    static int64_t FreeSpaceBytes(std::string* error = nullptr);
    // Tests put the free space they need here (a number of bytes, or -1 for "cannot be read"); none gives the
    // file system's answer again.
    static void SetFreeSpaceForTests(std::optional<int64_t> bytes);

    // Removes the "*.zortmp" files a crash left in the folder and in its direct subfolders; returns how many.
    static int RemoveStaleTemporaryFiles();
};

} // namespace zorbalo::platform
