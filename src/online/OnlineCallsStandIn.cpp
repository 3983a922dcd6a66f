// Stand-in until the command calls and the address builders land: no command address can be built, so every
// call fails before it starts, as it would with no server to reach. Removed when the real calls are merged.
#include "online/OnlineUtil.h"
#include "online/ZorbaloUrlManager.h"
#include "platform/log/Log.h"

namespace zorbalo {

std::string ZorbaloUrlManager::GetCommandUrl(std::string_view myCommand, std::string_view) {
    platform::Log::Warningf("ZorbaloUrlManager.GetCommandUrl({}): stand-in, no address", myCommand);
    return {};
}

platform::TaskRef OnlineUtil::StartCall(platform::GameObject*, std::string, RecordsCallback, Callback,
                                        Callback onFailed) {
    platform::Log::Warning("OnlineUtil.Call: stand-in, nothing sent");
    if (onFailed) onFailed();
    return {};
}

} // namespace zorbalo
