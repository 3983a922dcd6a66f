// The pause overlay of the match day: OK goes back to the matches, options and coaches open their screens
// above it. Its back flag is shared with the screen controller's waiting routine, so the routine sees it set
// even when the overlay closed itself in the same step. Its two captions show at one size, the largest at which
// both fit (a long translation of one makes both smaller, not only itself).
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Task.h"
#include "foundation/BooleanObj.h"
#include "ui/ZorView.h"

namespace zorbalo {

class Team;

class PauseView : public ZorView {
public:
    std::shared_ptr<BooleanObj> backPressed = std::make_shared<BooleanObj>(false);
    // Kept for the match day's club; nothing reads it.
    std::shared_ptr<Team> myTeam;

    void Awake() override;

    void Initialize();

    // Bound to the overlay's buttons.
    void OKPressed();
    void OptionsPressed();
    void CoachesPressed();

    // Ends at the first check (one at once, then one per frame) that finds the flag set.
    static platform::Task WaitForInput(std::shared_ptr<BooleanObj> back);
    platform::Task WaitForInput() const { return WaitForInput(backPressed); }

    void ResetView() override;
    using ZorView::ResetView;
    void Update() override;

    // No fields: everything it needs is its buttons' bindings.
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    void MatchCaptionSizes();
    // What the captions' sizes were last matched for, so that an unchanged overlay is not measured again.
    std::string matchedFor_;
};

} // namespace zorbalo
