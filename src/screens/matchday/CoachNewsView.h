// The coach news of the day: firings, resignations, invitations and hirings in the order they happened, one
// row per item and two for a firing followed by a hiring or an invitation. An optional count-down on game time
// closes it by itself, starting again from the full time on every press; closing it (count-down or back
// button) empties the list it shows, so each item is shown once. Only ScreenController::ShowCoachNews creates
// it; the screen destroys itself, and the controller's wait reads the back flag after it has gone.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class RectTransform;
class TemplateContext;
} // namespace platform

class BooleanObj;
class ZorList;

class CoachNewsView : public ZorView {
public:
    // The frames of a re-layout pass after the list is filled.
    static constexpr int32_t REARRANGE_FRAMES = 4;

    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ObjectRef newsRowPrefab19;
    // The grid; the rows are created directly under it.
    platform::ComponentRef<platform::RectTransform> newsGroupParent;

    // ---- State --------------------------------------------------------------------------------------------
    float secondsToClose = 0.0f;
    float secondsTimer = 0.0f;
    // Holds the count-down while set; nothing on this screen sets it.
    bool pauseTimer = false;
    // Set by the back button or by the count-down; shared with the controller's wait.
    std::shared_ptr<BooleanObj> backPressed;
    // The CoachEventNews items shown: the caller's list itself (the game's news), emptied on closing.
    std::shared_ptr<ZorList> localNews;
    bool listFilled = false;

    CoachNewsView();
    void Awake() override;

    void Initialize(std::shared_ptr<ZorList> news);
    // Keeps the seconds as the full and the remaining time; only more than 0 starts the count-down.
    void StartTimeToClose(float seconds);
    // Yields a frame at a time until the flag is set or the screen's object is gone.
    static platform::Task WaitForInput(std::shared_ptr<BooleanObj> flag, platform::ObjectRef screen);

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

private:
    platform::TaskRef timeToClose_;
};

} // namespace zorbalo
