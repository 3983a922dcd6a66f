// The league calendar of the human coach's club beside its next opponent's: for every round the opponent, home
// or away, and the score once played. Row i of the table pairs the club's round i (side 1) with the
// opponent's (side 2); a side without an opponent stays as the row template has it. Only
// ScreenController::ShowLeagueCalendar creates it; nobody waits for it, and its back button closes it.
#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class GridLayoutGroup;
class RectTransform;
class TemplateContext;
} // namespace platform

class Team;
class ZorList;

class LeagueCalendarView : public ZorView {
public:
    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ObjectRef calendarRowPrefab19;
    // Header panels, each with a text child "Team" and an image child "Shirt".
    platform::ObjectRef myNameObj;
    platform::ObjectRef opponentNameObj;
    // The two grids; the rows are created directly under them.
    platform::ComponentRef<platform::RectTransform> myTeamGroupParent;
    platform::ComponentRef<platform::RectTransform> opponentTeamGroupParent;

    // ---- State --------------------------------------------------------------------------------------------
    bool myTeamListFilled = false;
    bool opponentTeamListFilled = false;
    std::shared_ptr<Team> myTeam;
    std::shared_ptr<Team> opponentTeam;
    // CalendarTableEntry rows.
    std::shared_ptr<ZorList> calendarTable;
    std::string goalSeparator;

    void Awake() override;

    void Initialize(std::shared_ptr<Team> team, std::shared_ptr<Team> opponent, std::shared_ptr<ZorList> table);

    // Bound in the template.
    void OnMyGridChanged();
    void OnOpponentGridChanged();
    void BackPressed();

    void Update() override;

    // Fields: "calendarRowPrefab19", "myNameObj", "opponentNameObj", "myTeamGroupParent",
    // "opponentTeamGroupParent" (each {"$ref"}).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    // One side's list: side 1 is the human coach's club, side 2 the opponent.
    void FillOpponents(platform::RectTransform* grid, bool mySide);
    void FillOpponent(platform::GameObject* row, const std::shared_ptr<Team>& opponent, bool home, int goalsFor,
                      int goalsAgainst, bool played) const;
};

} // namespace zorbalo
