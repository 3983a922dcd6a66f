// The league table of one division at a time, paged through a list of divisions, with an optional count-down
// that ends the screen's wait by itself. Opening it sorts every listed division's club list by league position
// in place. A tap on a club's row opens that club's squad list and holds the count-down until it closes. Only
// ScreenController::ShowDivisionStandingsView creates it, and destroys it once the back flag is set.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class Button;
class RectTransform;
class TemplateContext;
class Text;
} // namespace platform

class BooleanObj;
class Division;
class ListOfDivisions;
class ResizeCellGroup;
class Team;

class StandingsView : public ZorView {
public:
    // The frames of a re-layout pass after the table is filled.
    static constexpr int32_t REARRANGE_FRAMES = 4;

    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ComponentRef<platform::RectTransform> standingsGroup;
    platform::ComponentRef<platform::Text> standingsTitle;
    platform::ComponentRef<platform::Text> standingsSubtitle;
    platform::ComponentRef<platform::Text> seasonText;
    platform::ComponentRef<platform::Button> prevButton;
    platform::ComponentRef<platform::Button> nextButton;
    platform::ComponentRef<ResizeCellGroup> rcGroup;
    platform::ObjectRef standingsRowPrefab19;
    platform::ComponentRef<platform::RectTransform> standingsGroupParent;

    // ---- State --------------------------------------------------------------------------------------------
    // Set by the back button or by the count-down; shared with the controller's wait, which reads it after
    // the screen is gone.
    std::shared_ptr<BooleanObj> backPressed;
    int currentDivisionIndex = -1;
    std::shared_ptr<ListOfDivisions> divisions;
    float secondsToClose = 0.0f;
    float secondsTimer = 0.0f;
    bool pauseTimer = false;
    std::shared_ptr<Team> baseTeam;
    bool listFilled = false;

    StandingsView();
    void Awake() override;

    void Initialize(const std::shared_ptr<Division>& divisionToShow, std::shared_ptr<ListOfDivisions> divisionList,
                    int roundNumber, std::shared_ptr<Team> forTeam);
    // Keeps the seconds as the full and the remaining time; only more than 0 starts the count-down.
    void StartTimeToClose(float seconds);
    // Yields a frame at a time until the flag is set or the screen's object is gone.
    static platform::Task WaitForInput(std::shared_ptr<BooleanObj> flag, platform::ObjectRef screen);

    // Bound in the template.
    void NextButtonPressed();
    void PreviousButtonPressed();
    void BackButtonPressed();
    void OnGridChanged();
    // A row's tap: the club's squad list, with the count-down held until it closes.
    void TeamPressed(const std::shared_ptr<Team>& team);
    void RestartTimer();

    void RefreshView();
    void LoadStandings();

    void ResetView() override;
    using ZorView::ResetView;
    void ForceRearrangeElements() override;
    using ZorView::ForceRearrangeElements;
    void Update() override;

    // Fields: "standingsGroup", "standingsTitle", "standingsSubtitle", "seasonText", "prevButton",
    // "nextButton", "rcGroup", "standingsRowPrefab19", "standingsGroupParent" (each {"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    platform::Task TimeToClose();
    platform::TaskRef timeToClose_;
};

} // namespace zorbalo
