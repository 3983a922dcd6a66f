// The league calendar screen: the two header panels, the two lists filled on their grids' first change, and
// one round's row per side.
#include "screens/matchday/LeagueCalendarView.h"

#include <string>
#include <utility>

#include <fmt/format.h>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "foundation/ZorList.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "screens/matchday/ListRows.h"
#include "world/CalendarTableEntry.h"

namespace zorbalo {

using platform::GameObject;

namespace {

void ShowClub(const GameObject* panel, const std::shared_ptr<Team>& team) {
    if (!panel || !team) return;
    if (platform::Text* name = Util::GetGameObjectText(panel, "Team")) name->text = team->Name();
    team->DrawLogoOnImage(Util::GetGameObjectImage(panel, "Shirt"));
}

std::string CellSizeOf(const platform::RectTransform* grid) {
    const auto* layout = grid ? grid->gameObject()->GetComponent<platform::GridLayoutGroup>() : nullptr;
    if (!layout) return "(0, 0)";
    return fmt::format("({}, {})", layout->cellSize.x, layout->cellSize.y);
}

} // namespace

void LeagueCalendarView::Awake() {
    RegisterHandler("OnMyGridChanged", [this] { OnMyGridChanged(); });
    RegisterHandler("OnOpponentGridChanged", [this] { OnOpponentGridChanged(); });
    RegisterHandler("BackPressed", [this] { BackPressed(); });
}

void LeagueCalendarView::Initialize(std::shared_ptr<Team> team, std::shared_ptr<Team> opponent,
                                    std::shared_ptr<ZorList> table) {
    SetViewTransparent(true);
    ShowClub(myNameObj.Get(), team);
    ShowClub(opponentNameObj.Get(), opponent);
    myTeam = std::move(team);
    opponentTeam = std::move(opponent);
    calendarTable = std::move(table);
    goalSeparator = LanguageController::Translate("GEN_GOAL_SEPARATOR");
    ZorView::ResetView();
    Update();
}

void LeagueCalendarView::OnMyGridChanged() {
    platform::RectTransform* grid = myTeamGroupParent.Get();
    platform::Log::Debug("LeagueCalendarView::MyGridChanged. New size: " + CellSizeOf(grid));
    CheckCurrentLayoutGroup();
    if (!myTeamListFilled) FillOpponents(grid, true);
}

void LeagueCalendarView::OnOpponentGridChanged() {
    platform::RectTransform* grid = opponentTeamGroupParent.Get();
    platform::Log::Debug("LeagueCalendarView::OpponentGridChanged. New size: " + CellSizeOf(grid));
    CheckCurrentLayoutGroup();
    if (!opponentTeamListFilled) FillOpponents(grid, false);
}

void LeagueCalendarView::FillOpponents(platform::RectTransform* grid, bool mySide) {
    if (!grid || !calendarRowPrefab19) return;
    {
        ListRows rows(*this, grid, calendarRowPrefab19.Get());
        if (!rows.Ready()) return;
        const int count = calendarTable ? calendarTable->Count() : 0;
        for (int i = 0; i < count; ++i) {
            const auto* entry = dynamic_cast<const CalendarTableEntry*>((*calendarTable)[i].get());
            if (!entry) continue;
            GameObject* row = rows.NewRow();
            if (!row) continue;
            if (mySide)
                FillOpponent(row, entry->team1, entry->home1, entry->goalsFor1, entry->goalsAgainst1,
                             entry->played);
            else
                FillOpponent(row, entry->team2, entry->home2, entry->goalsFor2, entry->goalsAgainst2,
                             entry->played);
        }
    }
    (mySide ? myTeamListFilled : opponentTeamListFilled) = true;
    ForceRearrangeElements();
    StartCoroutine(ISetViewTransparent(false), "LeagueCalendarView.ISetViewTransparent");
}

void LeagueCalendarView::FillOpponent(GameObject* row, const std::shared_ptr<Team>& opponent, bool home,
                                      int goalsFor, int goalsAgainst, bool played) const {
    if (!opponent) return;
    if (platform::Text* name = Util::GetGameObjectText(row, "Team")) {
        name->text = opponent->Name();
        name->color = opponent->GetCoachTextColor();
    }
    opponent->DrawLogoOnImage(Util::GetGameObjectImage(row, "Shirt"));
    if (platform::Text* where = Util::GetGameObjectText(row, "HomeAway"))
        where->text = LanguageController::Translate(home ? "LEAGUECALENDAR_HOME" : "LEAGUECALENDAR_AWAY");
    const auto set = [row](std::string_view child, std::string value) {
        if (platform::Text* text = Util::GetGameObjectText(row, child)) text->text = std::move(value);
    };
    set("GoalsFor", played ? std::to_string(goalsFor) : std::string());
    set("GoalsSeparator", played ? goalSeparator : std::string());
    set("GoalsAgainst", played ? std::to_string(goalsAgainst) : std::string());
}

void LeagueCalendarView::BackPressed() { Close(); }

void LeagueCalendarView::Update() {
    if (LanguageChanged()) ZorView::ResetView();
    ZorView::Update();
}

void LeagueCalendarView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.RefObject("calendarRowPrefab19", calendarRowPrefab19);
    f.RefObject("myNameObj", myNameObj);
    f.RefObject("opponentNameObj", opponentNameObj);
    f.Ref("myTeamGroupParent", myTeamGroupParent);
    f.Ref("opponentTeamGroupParent", opponentTeamGroupParent);
    ReportUnknownFields(fields, ctx,
                        {"calendarRowPrefab19", "myNameObj", "opponentNameObj", "myTeamGroupParent",
                         "opponentTeamGroupParent"});
}

} // namespace zorbalo
