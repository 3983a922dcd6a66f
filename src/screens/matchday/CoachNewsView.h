// The coach news of the day: firings, resignations, invitations and hirings in the order they happened, one
// row per item and two for a firing followed by a hiring or an invitation. An optional count-down on game
// time closes it by itself, starting again from the full time on every press; closing it (count-down or back
// button) empties the list it shows, so each item is shown once. Only ScreenController::ShowCoachNews creates
// it; the screen destroys itself, and the controller's wait reads the back flag after it has gone.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "screens/matchday/CompetitionView.h"

namespace zorbalo {

namespace platform {
class RectTransform;
class TemplateContext;
} // namespace platform

class ZorList;

class CoachNewsView : public CompetitionView {
public:
    // The frames of a re-layout pass after the list is filled.
    static constexpr int32_t REARRANGE_FRAMES = 4;

    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ObjectRef newsRowPrefab19;
    // The grid; the rows are created directly under it.
    platform::ComponentRef<platform::RectTransform> newsGroupParent;

    // ---- State --------------------------------------------------------------------------------------------
    // The back flag and the count-down (whose hold nothing on this screen sets) are the base's.
    // The CoachEventNews items shown: the caller's list itself (the game's news), emptied on closing.
    std::shared_ptr<ZorList> localNews;
    bool listFilled = false;

    void Awake() override;

    void Initialize(std::shared_ptr<ZorList> news);
    // Bound in the template.
    void BackButtonPressed();
    void OnGridChanged();

    void LoadNews();

    // Empties the news shown, then destroys the screen.
    void Close() override;
    void ForceRearrangeElements() override;
    using ZorView::ForceRearrangeElements;
    // With no re-layout frames pending, it asks for a pass first.
    void ApplyLayouts() override;
    using ZorView::ApplyLayouts;
    void Update() override;

    // Fields: "newsRowPrefab19", "newsGroupParent" (each {"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

protected:
    // At 0 the back flag is set and the screen closes itself.
    void TimeIsUp() override;
};

} // namespace zorbalo
