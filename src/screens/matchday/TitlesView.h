// Two pages of titles: the winners of every past season the game keeps (newest on top; each row the league's,
// the national cup's and the international cup's club with its coach of the time), and every coach with a
// title with his numbers of league, national cup and international cup titles. Each list fills once, when its
// grid first reports its size, and the screen shows then. Only ScreenController::ShowTitlesView creates it;
// nobody waits for it, and its back button closes it.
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
} // namespace platform

class ZorLimitedList;

class TitlesView : public CompetitionView {
public:
    // ---- Set in the template ------------------------------------------------------------------------------
    // The row templates: a season's winners and a coach's titles.
    platform::ObjectRef lastWinnersPrefab19;
    platform::ObjectRef coachTitlesPrefab19;
    // The parents of the rows.
    platform::ComponentRef<platform::RectTransform> lastWinnersGroup;
    platform::ComponentRef<platform::RectTransform> coachTitlesGroup;
    // The two pages.
    platform::ObjectRef lastWinnersPanel;
    platform::ObjectRef coachTitlesPanel;
    platform::ComponentRef<platform::Button> prevButton;
    platform::ComponentRef<platform::Button> nextButton;
    // The two grids.
    platform::ComponentRef<platform::RectTransform> lastWinnersGroupParent;
    platform::ComponentRef<platform::RectTransform> coachTitlesGroupParent;

    // ---- State --------------------------------------------------------------------------------------------
    // 0 the winners page, 1 the coaches page.
    int currentViewIndex = 0;
    bool lastWinnersListFilled = false;
    bool coachTitlesListfilled = false;
    // The game's own list of LastWinnersRecord, oldest first; not copied.
    const ZorLimitedList* lastWinnersList = nullptr;
    // The back flag and the count-down (which no caller starts) are the base's.

    void Awake() override;

    void Initialize();

    // Bound in the template.
    void NextButtonPressed();
    void PreviousButtonPressed();
    void BackButtonPressed();
    void OnLastWinnersGridChanged();
    void OnCoachTitlesGridChanged();

    // The page shown, the paging buttons' states, and the view restyled and laid out again.
    void RefreshView();
    void FillListLastWinners();
    void FillListCoachTitles();

    void Update() override;

    // Fields: each of the template's fields above by its name ({"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

protected:
    // At 0 the screen closes.
    void TimeIsUp() override;

private:
    void FinishFill(bool& filled);
};

} // namespace zorbalo
