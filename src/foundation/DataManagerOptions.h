// The data manager's own options: its match-event sound switches and the step that resizes every club's
// history lists when the options screen is saved. They live below the world so that the options table can
// read and write them; the data manager refers to these fields and sets the resize step.
#pragma once

#include <functional>

namespace zorbalo {

struct DataManagerOptions {
    // While matchEventSound is off, every match event sounds one general notice.
    static inline bool matchEventAudioNotification = true;
    // Goals and injuries sound their own sounds, other events none.
    static inline bool matchEventSound = true;
    // Set by the data manager while it holds a club list: applies the history lengths to every club at once,
    // so that a change of allListsMaxSize takes effect when the options screen is saved.
    static inline std::function<void()> applyHistoryDataLength;
};

} // namespace zorbalo
