// The online check's stand-in, until the online work is built.
#include "online/ZorbaloUrlManager.h"

#include "foundation/BooleanObj.h"
#include "platform/log/Log.h"

namespace zorbalo {

platform::Task ZorbaloUrlManager::CheckConnectionToMasterServer(std::shared_ptr<BooleanObj> canConnect) {
    platform::Log::Info("ZorbaloUrlManager.CheckConnectionToMasterServer: stand-in, no connection");
    if (canConnect) canConnect->Value(false);
    co_await platform::NextFrame{};
}

} // namespace zorbalo
