// The league table of one division at a time, paged through a list of divisions, with an optional count-down
// that ends the screen's wait by itself. Opening it sorts every listed division's club list by league position
// in place. A tap on a club's row opens that club's squad list and holds the count-down until it closes. Only
// ScreenController::ShowDivisionStandingsView creates it, and destroys it once the back flag is set.
#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "screens/matchday/CompetitionView.h"

namespace zorbalo {

namespace platform {
class Button;
class RectTransform;
class TemplateContext;
class Text;
} // namespace platform

class Division;
class ListOfDivisions;
class ResizeCellGroup;
class Team;

class StandingsView : public CompetitionView {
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
    // The back flag, the count-down's times and its hold are the base's.
    int currentDivisionIndex = -1;
    std::shared_ptr<ListOfDivisions> divisions;
    std::shared_ptr<Team> baseTeam;
    bool listFilled = false;

    void Awake() override;

    void Initialize(const std::shared_ptr<Division>& divisionToShow, std::shared_ptr<ListOfDivisions> divisionList,
                    int roundNumber, std::shared_ptr<Team> forTeam);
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

protected:
    // At 0 the back flag is set; the controller destroys the screen.
    void TimeIsUp() override;
};

} // namespace zorbalo
