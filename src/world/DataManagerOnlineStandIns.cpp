// Stand-ins for the data manager's online operations, until the online services are built: each logs what it was
// asked and ends at once, sending nothing and opening nothing.
#include "platform/log/Log.h"
#include "world/DataManager.h"

namespace zorbalo {

void DataManager::UpdateCoachPointsInServer(bool newSeason, bool showInfoAndWarnings, bool forceSend) {
    platform::Log::Infof("DataManager.UpdateCoachPointsInServer: stand-in, nothing sent (newSeason: {}, "
                         "showInfoAndWarnings: {}, forceSend: {})",
                         newSeason, showInfoAndWarnings, forceSend);
}

platform::Task DataManager::OpenPageAppl(std::string linkKey) {
    platform::Log::Infof("DataManager.OpenPageAppl: stand-in, no page opened for \"{}\"", linkKey);
    co_return;
}

void DataManager::CheckRankingPermission() {
    platform::Log::Info("DataManager.CheckRankingPermission: stand-in, no consent asked");
}

platform::Task DataManager::SendError(int32_t errorCode, std::string errorTitle, std::string errorMessage) {
    platform::Log::Infof("DataManager.SendError: stand-in, nothing sent (code {}, \"{}\": \"{}\")", errorCode,
                         errorTitle, errorMessage);
    co_return;
}

} // namespace zorbalo
