// Stand-ins for the saved game, until the saved games are built. The save writes nothing and says so, and leaves
// the count of match days since the last save as it is, so that no caller is told of a save that did not happen;
// with nothing ever saved, there is no saved game to offer.
#include "platform/log/Log.h"
#include "world/DataManager.h"

namespace zorbalo {

void DataManager::SaveGame(bool isAutoSave, bool, std::function<void()>, bool, std::string) {
    platform::Log::Warningf("DataManager.SaveGame: stand-in, nothing was saved (automatic: {})", isAutoSave);
}

bool DataManager::HasSavedGames() {
    platform::Log::Infof("DataManager.HasSavedGames: stand-in, no saved games yet");
    return false;
}

} // namespace zorbalo
