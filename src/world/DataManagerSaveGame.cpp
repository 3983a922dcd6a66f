// Saving and loading the game. A save is written whole to "savegame.temp" beside the saved games, flushed
// and renamed over "<name>.bin"; only then are the automatic save and a replaced file deleted, so a save
// never costs the previous one, whether the program is killed or the disk fills. A load decodes and checks
// the whole file before it touches the world, so a damaged file changes nothing.
#include <algorithm>
#include <filesystem>
#include <span>
#include <system_error>
#include <utility>

#include "foundation/LanguageController.h"
#include "foundation/ScreenControllerInterface.h"
#include "foundation/SoundManager.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfMatches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "world/DataManager.h"
#include "world/ListOfDivisions.h"
#include "world/RankingCopy.h"
#include "world/SavedGameFile.h"

namespace zorbalo {
namespace {

namespace fs = std::filesystem;

// The version text is a few bytes; a first value longer than this is not a saved game of ours.
constexpr size_t kVersionBytesMax = 256;
// One spelling for building a path, counting a name's length and recognising a file in the folder,
// so the three agree. The dot belongs to it, as it does in what path::extension() returns.
constexpr std::string_view kExtension = ".bin";
constexpr int64_t kBytesPerMegabyte = 1048576;

// An information pop-up with a text already translated; without a screen (tests, tools) the log keeps it.
void Inform(const std::string& text) {
    if (ScreenControllerInterface::instance) ScreenControllerInterface::instance->ShowInfoPopUp(text, {});
    else platform::Log::Infof("Information: {}", text);
}

std::span<const uint8_t> AsBytes(const std::string& s) {
    // A view without a copy: the string has to outlive the span.
    return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// The path lexically, so that "a/./b.bin" and "a/b.bin" are one file.
fs::path Normal(const fs::path& p) {
    return p.lexically_normal();
}

// A file the save may delete: a saved game ("*.bin") directly inside the saved-games folder.
bool IsSavedGameOfTheFolder(const fs::path& path) {
    // Normalised first, so a path that climbs out with ".." is judged by the folder it really
    // names, not by how its text begins.
    const fs::path p = Normal(path);
    // The folder as a saved game's parent, whether its path ends in a separator or not.
    const fs::path folder = Normal(fs::path(DataManager::SAVELOAD_PATH) / "x.bin").parent_path();
    return p.parent_path() == folder && p.extension() == kExtension &&
           DataManager::IsValidSaveGameName(p.stem().string());
}

// Clean-up once the new file is in place, so a failure is only logged and cannot turn the save
// into a failed one. A file that does not exist is no error for fs::remove and passes silently.
void RemoveAfterSave(const fs::path& path, const fs::path& written, std::string_view what) {
    // Without this test, a game saved under the automatic save's own name, or over the file it
    // replaces, would delete what was just written.
    if (Normal(path) == Normal(written)) return;
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) platform::Log::Warningf("The save is in place, but {} {} could not be deleted: {}", what, path.string(),
                                    ec.message());
}

} // namespace

std::string DataManager::ActiveSaveGameVersion() {
    return std::string(CURRENT_SAVE_GAME_VERSION);
}

// An exact match against the list, with no notion of newer or older: a version loads only if its
// text is listed.
bool DataManager::GameVersionAllowed(std::string_view gameVersion) {
    return std::find(ALLOWED_GAME_VERSIONS.begin(), ALLOWED_GAME_VERSIONS.end(), gameVersion) !=
           ALLOWED_GAME_VERSIONS.end();
}

bool DataManager::IsValidSaveGameName(std::string_view name) {
    // The limit is in bytes and includes the four of ".bin"; a letter that takes two bytes in
    // UTF-8 counts twice.
    if (name.empty() || name.size() + kExtension.size() > SAVE_FILE_NAME_BYTES_MAX) return false;
    for (const char c : name) {
        // Where char is signed, the bytes of non-ASCII letters are negative and would fall below
        // 0x20; unsigned, they pass and such names stay allowed.
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return false;
        if (std::string_view("/\\:*?<>|\"").find(c) != std::string_view::npos) return false;
    }
    return true;
}

// Joins without checking the name; SaveGameAs validates it before it comes here.
std::string DataManager::SavedGamePath(std::string_view name) {
    return (fs::path(SAVELOAD_PATH) / (std::string(name) + std::string(kExtension))).string();
}

// The reverse of SavedGamePath: "saves/cup.bin" gives "cup". The last four characters are cut
// without being compared, so the path has to be one that ends in the extension.
std::string DataManager::SavedGameName(std::string_view path) {
    const size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (name.size() >= kExtension.size()) name.remove_suffix(kExtension.size());
    return std::string(name);
}

bool DataManager::HasEnoughSpace() {
    std::string why;
    const int64_t bytes = platform::DataFolder::FreeSpaceBytes(&why);
    // A negative count means the free space could not be found out. That does not block the save;
    // a disk that is really full makes the write itself fail.
    if (bytes < 0) {
        platform::Log::Errorf("Error Disk Utils {}", why);
        return true;
    }
    // Whole megabytes, rounded down: 2621440 bytes (2.5 MB) count as 2.
    const int64_t megabytes = bytes / kBytesPerMegabyte;
    platform::Log::Infof("FREE SPACE {}", megabytes);
    const int64_t needed = ZorbaloOptions::hugeTestFreeSpaceRequired ? FREE_SPACE_REQUIRED_IN_MB_HUGE_TEST
                                                                     : FREE_SPACE_REQUIRED_IN_MB_STANDARD;
    if (megabytes >= needed) return true;
    Inform(LanguageController::Translate("SAVEGAME_NOTENOUGHDISKSPACE"));
    return false;
}

void DataManager::SaveGame(bool isAutoSave, bool, std::function<void()> onSave, bool isOverwrite,
                           std::string overwritePath) {
    // The name of the last successful save or, failing that, the automatic name. So an automatic
    // save after a named one goes into that named file. A manual save with no name yet passes an
    // empty one, which SaveGameAs refuses and reports.
    const std::string name = saveFileName && !saveFileName->empty() ? *saveFileName
                             : isAutoSave                          ? std::string(AUTOSAVE_DEFAULT_NAME)
                                                                   : std::string();
    SaveGameAs(name, isAutoSave, std::move(onSave), isOverwrite, overwritePath);
}

bool DataManager::SaveGameAs(const std::string& name, bool isAutoSave, std::function<void()> onSave,
                             bool isOverwrite, const std::string& overwritePath) {
    if (!HasEnoughSpace()) return false;
    // Must come before Encode, which reads this manager, so that the properties hold the current
    // ID counter by then.
    properties.lastUsedID = ZorObject::lastUsedID;
    // Each failure below ends here: always logged, but an automatic save interrupts the player
    // only if the option asks for it. The space check above shows its own pop-up instead.
    auto failed = [&](const std::string& why) {
        platform::Log::Errorf("ERROR Saving - {}", why);
        if (!isAutoSave || ZorbaloOptions::autoSaveWarnOnError)
            Inform(LanguageController::Translate("SAVELOAD_SAVEFAILED"));
        return false;
    };
    if (!IsValidSaveGameName(name)) return failed("\"" + name + "\" is not a name a saved game can have");
    // Checked before anything is written, since this path is deleted after the save: a wrong one
    // stops the save with all files as they were.
    if (isOverwrite && !IsSavedGameOfTheFolder(overwritePath))
        return failed("the file to replace, " + overwritePath + ", is not a saved game of " + SAVELOAD_PATH);

    std::error_code ec;
    fs::create_directories(SAVELOAD_PATH, ec);
    if (ec) return failed("the folder " + SAVELOAD_PATH + " cannot be made: " + ec.message());
    std::vector<uint8_t> bytes;
    // Encoded completely in memory first, so a failure here has not touched the existing save.
    if (platform::NrbfResult r = SavedGameFile::Encode(*this, bytes); !r) return failed(r.error);
    const fs::path target = SavedGamePath(name);
    std::string why;
    if (!platform::WriteFileAtomically(
            target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), &why,
            SAVE_TEMPORARY_FILE_NAME))
        return failed(why);

    // The new file is in place: from here on the save has succeeded, whatever the clean-up meets.
    saveFileName = name;
    RemoveAfterSave(SavedGamePath(AUTOSAVE_DEFAULT_NAME), target, "the automatic save");
    if (isOverwrite) RemoveAfterSave(overwritePath, target, "the replaced save");
    // Runs before the count of matches without saving is reset, so the callback still finds the
    // old count.
    if (onSave) onSave();
    if (!isAutoSave) Inform(LanguageController::Translate("SAVELOAD_SAVESUCCESS"));
    matchesWithoutSaving = 0;
    SaveCoachGuids();
    return true;
}

void DataManager::DeleteAutoSaveFile() {
    std::error_code ec;
    fs::remove(SavedGamePath(AUTOSAVE_DEFAULT_NAME), ec);
}

// With no human coach the stored list becomes empty, replacing that of the previous game.
void DataManager::SaveCoachGuids() {
    std::string guids;
    const ListOfCoaches humans = allCoaches->GetAllHumanCoaches();
    for (int i = 0; i < humans.Count(); ++i) {
        if (!guids.empty()) guids += ',';
        guids += humans.Get(i)->MyGUID();
    }
    ZorbaloOptions::lastGameCoachGuids = guids;
    ZorbaloOptions::SaveOptions();
}

bool DataManager::CheckSaveGameVersion(const std::string& filePath) {
    std::string why;
    // Only the start of the file is read, which keeps checking a whole folder of saves cheap.
    const auto start = platform::ReadFileStart(filePath, kVersionBytesMax, &why);
    std::string version;
    if (start) {
        if (platform::NrbfResult r = SavedGameFile::DecodeVersion(AsBytes(*start), version); !r) why = r.error;
    }
    if (!start || !why.empty()) {
        platform::Log::Errorf("ERROR CheckSaveGameVersion - {}", why);
        return false;
    }
    if (GameVersionAllowed(version)) return true;
    platform::Log::Infof("Loading {} - Saved game Version {} not compatible!", filePath, version);
    return false;
}

std::vector<std::string> DataManager::SavedGameFiles() {
    std::vector<std::string> files;
    std::error_code ec;
    // The error_code forms do not throw: a missing folder gives an empty list, and an error while
    // stepping ends the list with what was found so far. The order is whatever the file system
    // delivers.
    for (fs::directory_iterator it(SAVELOAD_PATH, ec), end; !ec && it != end; it.increment(ec)) {
        // Exactly ".bin": not ".bin2", not ".BIN", not the temporary file.
        if (it->path().extension() != kExtension || !it->is_regular_file(ec)) continue;
        files.push_back(it->path().string());
    }
    return files;
}

bool DataManager::HasSavedGames() {
    std::error_code ec;
    if (!fs::is_directory(SAVELOAD_PATH, ec)) return false;
    // Stops at the first file with an allowed version; a folder holding only incompatible saves
    // counts as having none.
    for (const std::string& file : SavedGameFiles())
        if (CheckSaveGameVersion(file)) return true;
    return false;
}

bool DataManager::ReadSavedGame(const std::string& filePath, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error != nullptr) *error = why;
        return false;
    };
    std::string why;
    const auto bytes = platform::ReadWholeFile(filePath, &why);
    if (!bytes) return fail(why);
    SavedGameFile::Contents contents;
    if (platform::NrbfResult r = SavedGameFile::Decode(AsBytes(*bytes), contents); !r) {
        if (r.error == SavedGameFile::VERSIONS_DONT_MATCH)
            platform::Log::Infof("Loading {} - {}", filePath, SavedGameFile::VERSIONS_DONT_MATCH);
        return fail(r.error);
    }
    // Copied out because the next line moves the contents away, and AfterLoad still needs the
    // version.
    const std::string version = contents.version;
    // The first change to the world. Every return of false lies above this line; a new check that
    // can fail belongs there too.
    SavedGameFile::Install(*this, std::move(contents));
    allTeams->PostLoad();
    allPlayers->PostLoad();
    allCoaches->PostLoad();
    allMatches->PostLoad();
    // Sets each club's pointer back to its division, so it needs the divisions and their clubs
    // installed.
    allDivisions->PostLoad();
    properties.AfterLoad(version);
    platform::Log::Infof("last id {}", properties.lastUsedID);
    LoadChangedNames(CHANGEDNAMES_PATH, std::nullopt);
    return true;
}

// Reads no file itself: ReadSavedGame must have succeeded before. The flag is set ahead of the
// scene change.
void DataManager::StartLoadedGame() {
    isLoadedGame = true;
    RankingCopy::EraseSavedRankingAndFollows();
    if (SoundManager::instance) SoundManager::instance->FadeCurrentMusic();
    platform::Engine::LoadScene(GAME_SCENE);
}

} // namespace zorbalo
