// The standings screen: its opening with the in-place sort of every listed division, the table of the division
// shown, paging, the row taps that open a squad list, and the count-down that sets the back flag.
#include "screens/matchday/StandingsView.h"

#include <string>
#include <utility>

#include "foundation/BooleanObj.h"
#include "foundation/CompositeFormat.h"
#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "ui/ResizeCellGroup.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/ListOfDivisions.h"

namespace zorbalo {

using platform::GameObject;

void StandingsView::Awake() {
    RegisterHandler("NextButtonPressed", [this] { NextButtonPressed(); });
    RegisterHandler("PreviousButtonPressed", [this] { PreviousButtonPressed(); });
    RegisterHandler("BackButtonPressed", [this] { BackButtonPressed(); });
    RegisterHandler("OnGridChanged", [this] { OnGridChanged(); });
}

// ---- Opening ---------------------------------------------------------------------------------------------

void StandingsView::Initialize(const std::shared_ptr<Division>& divisionToShow,
                               std::shared_ptr<ListOfDivisions> divisionList, int roundNumber,
                               std::shared_ptr<Team> forTeam) {
    SetViewTransparent(true);
    Update();
    baseTeam = std::move(forTeam);
    divisions = std::move(divisionList);
    if (platform::Text* title = standingsTitle.Get())
        title->text = roundNumber <= 0
                          ? LanguageController::Translate("STANDINGS_TITLE_NO_DAY")
                          : CompositeFormat::FormatWith(LanguageController::Translate("STANDINGS_TITLE_WITH_DAY"),
                                                        roundNumber)
                                .text;
    if (platform::Text* subtitle = standingsSubtitle.Get()) subtitle->gameObject()->SetActive(true);
    currentDivisionIndex = 0;
    if (divisions && divisionToShow) {
        const int index = divisions->IndexOf(divisionToShow);
        if (index >= 0) currentDivisionIndex = index;
    }
    if (divisions)
        for (int i = 0; i < divisions->Count(); ++i)
            if (const auto division = divisions->Division(i)) division->teams.SortByLeaguePosition();
    ResetView();
    Update();
}

void StandingsView::ResetView() {
    ZorView::ResetView();
    const int season = DataManager::instance ? DataManager::instance->properties.currentSeasonNumber : 1;
    if (platform::Text* text = seasonText.Get())
        text->text = CompositeFormat::FormatWith(LanguageController::Translate("SEASON_COUNTER_TITLE"), season).text;
}

void StandingsView::OnGridChanged() {
    CheckCurrentLayoutGroup();
    if (!listFilled) RefreshView();
}

void StandingsView::RefreshView() {
    LoadStandings();
    const int count = divisions ? divisions->Count() : 0;
    if (platform::Button* next = nextButton.Get()) next->interactable = currentDivisionIndex < count - 1;
    if (platform::Button* previous = prevButton.Get()) previous->interactable = currentDivisionIndex > 0;
}

// ---- The table -------------------------------------------------------------------------------------------

void StandingsView::LoadStandings() {
    platform::RectTransform* grid = standingsGroupParent.Get();
    platform::RectTransform* group = standingsGroup.Get();
    if (!grid || !group || !standingsRowPrefab19) return;
    GameObject* base = PreparePrefabBase(grid, standingsRowPrefab19.Get());
    if (!base) return;
    ReloadElementsConfig(base);

    const std::shared_ptr<Division> division = divisions ? divisions->Division(currentDivisionIndex) : nullptr;
    if (platform::Text* subtitle = standingsSubtitle.Get()) subtitle->text = division ? division->GetName() : "";
    GameObject* parent = group->gameObject();
    DestroyRows(parent);

    if (division) {
        if (ResizeCellGroup* sizer = rcGroup.Get()) sizer->maxElementsInView = division->teams.Count();
        bool darkenThis = false;
        bool darkenNext = false;
        for (int i = 0; i < division->teams.Count(); ++i) {
            const std::shared_ptr<Team> team = division->teams.Get(i);
            if (!team) continue;
            GameObject* row = platform::Template::Clone(base, parent);
            if (!row) continue;
            row->SetActive(true);
            DarkenListBackgroundObj(row, darkenThis, darkenNext);
            if (auto* button = row->GetComponent<platform::Button>()) {
                button->handlerName.clear();
                button->onClick = [this, team] { RunIfOpen("TeamPressed", [this, team] { TeamPressed(team); }); };
            }
            const Team::TeamSeason& season = team->teamSeason;
            if (platform::Text* position = Util::GetGameObjectText(row, "LeaguePosition"))
                position->text = season.leaguePosition > 0 ? std::to_string(season.leaguePosition) : std::string();
            if (platform::Text* name = Util::GetGameObjectText(row, "Team/Name")) {
                name->text = team->Name();
                name->color = team->GetCoachTextColor();
            }
            team->DrawLogoOnImage(Util::GetGameObjectImage(row, "Team/Shirt"));
            SetNumber(row, "Points", season.points);
            SetNumber(row, "Goals/GoalsFor", season.goalsFor);
            SetNumber(row, "Goals/GoalsAgainst", season.goalsAgainst);
            SetNumber(row, "MatchesWon", season.matchesWon);
            SetNumber(row, "MatchesDrawn", season.matchesDrawn);
            SetNumber(row, "MatchesLost", season.matchesLost);
        }
    }
    if (auto* scroll = gameObject()->GetComponentInChildren<platform::ScrollRect>(true))
        scroll->SetVerticalNormalizedPosition(1.0f);
    GameObject::Destroy(base);
    listFilled = true;
    ForceRearrangeElements();
    StartCoroutine(ISetViewTransparent(false), "StandingsView.ISetViewTransparent");
}

void StandingsView::ForceRearrangeElements() { forceRearrange = REARRANGE_FRAMES; }

// ---- Paging and taps -------------------------------------------------------------------------------------

void StandingsView::NextButtonPressed() {
    secondsTimer = secondsToClose;
    ++currentDivisionIndex;
    RefreshView();
}

void StandingsView::PreviousButtonPressed() {
    secondsTimer = secondsToClose;
    --currentDivisionIndex;
    RefreshView();
}

void StandingsView::BackButtonPressed() { backPressed->Value(true); }

void StandingsView::TeamPressed(const std::shared_ptr<Team>& team) {
    pauseTimer = true;
    ScreenController* controller = ScreenController::instance;
    if (!controller) return;
    const platform::ObjectRef self = gameObject()->Ref();
    controller->ShowPlayerListView(team, baseTeam, [this, self] {
        if (self.Alive()) RestartTimer();
    });
}

void StandingsView::RestartTimer() {
    pauseTimer = false;
    secondsTimer = secondsToClose;
}

// ---- Count-down ------------------------------------------------------------------------------------------

void StandingsView::TimeIsUp() { backPressed->Value(true); }

void StandingsView::Update() {
    if (LanguageChanged()) ResetView();
    RestartOnPointerPress();
    ZorView::Update();
}

// ---- Template --------------------------------------------------------------------------------------------

void StandingsView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("standingsGroup", standingsGroup);
    f.Ref("standingsTitle", standingsTitle);
    f.Ref("standingsSubtitle", standingsSubtitle);
    f.Ref("seasonText", seasonText);
    f.Ref("prevButton", prevButton);
    f.Ref("nextButton", nextButton);
    f.Ref("rcGroup", rcGroup);
    f.RefObject("standingsRowPrefab19", standingsRowPrefab19);
    f.Ref("standingsGroupParent", standingsGroupParent);
    ReportUnknownFields(fields, ctx,
                        {"standingsGroup", "standingsTitle", "standingsSubtitle", "seasonText", "prevButton",
                         "nextButton", "rcGroup", "standingsRowPrefab19", "standingsGroupParent"});
}

} // namespace zorbalo
