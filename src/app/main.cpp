// The game's entry point: parses the command line and starts the engine.
#include "platform/log/Log.h"

int main() {
    zorbalo::platform::Log::Debug("zorbalo");
    return 0;
}
