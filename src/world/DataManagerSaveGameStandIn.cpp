// A stand-in for writing the saved game, until the saved games are built: it saves nothing and says so, and
// leaves the count of match days since the last save as it is, so that no caller is told of a save that did not
// happen.
#include "platform/log/Log.h"
#include "world/DataManager.h"

namespace zorbalo {

void DataManager::SaveGame(bool isAutoSave, bool, std::function<void()>, bool, std::string) {
    platform::Log::Warningf("DataManager.SaveGame: stand-in, nothing was saved (automatic: {})", isAutoSave);
}

} // namespace zorbalo
