// The match summary answered as a player answers it, for the walks through a season with a present coach: once
// a summary has shown for some frames, its Next, and again for each further match it shows, until it closes.
#pragma once

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "screens/matchday/MatchResumeView.h"
#include "support/UiHarness.h"

namespace zorbalo::testing {

struct MatchResumeAnswer {
    static constexpr const char* kPath = "_Canvas/MatchResumeView";

    platform::ObjectRef shown;
    int frames = 0;
    // The summaries opened and the presses of Next, over the walk.
    int summaries = 0;
    int presses = 0;

    // Called once a frame: true in a frame in which it pressed Next.
    bool Step(UiHarness& harness, int showFrames = 4) {
        auto* view = UiHarness::FindComponent<MatchResumeView>(kPath);
        if (!view || view->IsClosed()) {
            shown = {};
            frames = 0;
            return false;
        }
        if (view->gameObject() != shown.Get()) {
            shown = view->gameObject()->Ref();
            frames = 0;
            ++summaries;
        }
        if (++frames < showFrames) return false;
        frames = 0;
        ++presses;
        return harness.Press(std::string(kPath) + "/NextButton");
    }
};

} // namespace zorbalo::testing
