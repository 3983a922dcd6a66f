// Stand-in for the data manager's start before the first frame, which does not exist yet: it runs the start
// order the rest of the game relies on, before anything else reads an option. The translation service starts
// with the stored language, then every option is read, then the money texts of that language are copied. Run
// the other way round, the language chooser would open on every start. It moves into the data manager's start
// when that is built.
#pragma once

#include "platform/engine/Component.h"

namespace zorbalo {

class StartUpStandIn : public platform::Component {
public:
    // Before every other start of the first scene (the splash looks at the language in its start).
    static constexpr int START_ORDER = -1000;
    int StartOrder() const override { return START_ORDER; }

    void Start() override;

    // The start order itself, for hosts and tests that have no scene.
    static void RunStartOrder();
};

} // namespace zorbalo
