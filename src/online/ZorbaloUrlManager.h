// The command server's addresses and the online check. Until the online work is built this is a stand-in: the
// online check reports that there is no connection, so that nothing in the game tries to reach the server.
#pragma once

#include <memory>

#include "platform/engine/Task.h"

namespace zorbalo {

class BooleanObj;

class ZorbaloUrlManager {
public:
    ZorbaloUrlManager() = delete;

    // The online check: when the task ends, canConnect tells whether the server can be reached. Stand-in until
    // the online work: it logs, waits one frame and reports no connection.
    static platform::Task CheckConnectionToMasterServer(std::shared_ptr<BooleanObj> canConnect);
};

} // namespace zorbalo
