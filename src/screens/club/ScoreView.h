// The coach score of a social game: at the end of a season, the human coach's ranking points so far, those of
// the season and the new total. Only a social game shows it, and nothing makes a game social yet, so in play
// the screen never opens. ScreenController::ShowCoachScoreView creates it and waits for its close button.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "foundation/BooleanObj.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class TemplateContext;
}

class Coach;

class ScoreView : public ZorView {
public:
    // ---- Set in the template ------------------------------------------------------------------------------
    // The block with the children "Name", "CurrentScore", "SeasonScore" and "NewScore".
    platform::ObjectRef coachObj;

    // ---- State --------------------------------------------------------------------------------------------
    // Set by the close button; shared with the controller's wait, which reads it after the screen is gone.
    std::shared_ptr<BooleanObj> backPressed = std::make_shared<BooleanObj>(false);

    void Awake() override;

    // Reset, fill and run once; the controller does these steps itself, so nothing calls it.
    void Initialize();
    // The first human coach of the world and his scores; false (nothing filled) when there is none.
    bool FillCoachScore();
    // Yields a frame at a time until the flag is set or the screen's object is gone.
    static platform::Task WaitForInput(std::shared_ptr<BooleanObj> flag, platform::ObjectRef screen);

    // Bound in the template.
    void ClosePressed();

    void ResetView() override;
    using ZorView::ResetView;
    void Update() override;

    // Fields: "coachObj" ({"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);
};

} // namespace zorbalo
