// The match summary's panel: one match's clubs, scores, events and gate, and the video's doubled gate.
#include "screens/matchday/MatchResumePrefab.h"

#include <string>
#include <utility>

#include "foundation/Util.h"
#include "model/Match.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "screens/matchday/MatchEventPrefab.h"

namespace zorbalo {

using platform::GameObject;

namespace {

void SetText(const platform::ComponentRef<platform::Text>& field, std::string value) {
    if (platform::Text* text = field.Get()) text->text = std::move(value);
}

void ShowClub(Team& team, const platform::ComponentRef<platform::Image>& logo,
              const platform::ComponentRef<platform::Text>& name, const platform::ComponentRef<platform::Text>& score) {
    if (platform::Image* image = logo.Get()) image->sprite = team.MyLogo() ? team.MyLogo() : team.MyShirt();
    SetText(name, team.Name());
    SetText(score, std::to_string(team.teamMatch.goals));
}

void SetShown(const platform::ObjectRef& object, bool shown) {
    if (GameObject* o = object.Get()) o->SetActive(shown);
}

} // namespace

void MatchResumePrefab::Initialize(std::shared_ptr<Match> match) {
    _match = std::move(match);
    moneyDoubled_ = false;
    GameObject* rows = eventsParent ? eventsParent->gameObject() : nullptr;
    if (rows)
        for (int i = 0; i < rows->ChildCount(); ++i)
            if (GameObject* row = rows->Child(i); !row->IsDestroyed()) GameObject::Destroy(row);
    if (!_match || !_match->homeTeam || !_match->awayTeam) return;
    Match& m = *_match;

    ShowClub(*m.homeTeam, team1Logo, team1Name, team1Score);
    ShowClub(*m.awayTeam, team2Logo, team2Name, team2Score);

    const bool penalties = WasDecidedByPenalties();
    SetText(team1PenaltyScore, penalties ? std::to_string(m.homeTeam->teamMatch.penaltyShootoutGoals) : "");
    SetText(team2PenaltyScore, penalties ? std::to_string(m.awayTeam->teamMatch.penaltyShootoutGoals) : "");
    SetShown(penaltyGroup, penalties);

    // A second leg shows the goals of the first leg, which each club's post-match step kept for it; a second leg
    // whose first leg was not played has none.
    const bool secondLeg = m.IsCupMatch() && m.GetMatchType() == MatchType::CupSecondLeg;
    const auto cup = static_cast<size_t>(m.Competition());
    const int homeFirstLeg = secondLeg ? m.homeTeam->teamSeason.goalsFirstLeg[cup] : -1;
    const int awayFirstLeg = secondLeg ? m.awayTeam->teamSeason.goalsFirstLeg[cup] : -1;
    const bool firstLeg = homeFirstLeg >= 0 && awayFirstLeg >= 0;
    SetText(team1FirstHandScore, firstLeg ? std::to_string(homeFirstLeg) : "");
    SetText(team2FirstHandScore, firstLeg ? std::to_string(awayFirstLeg) : "");
    SetShown(firstLegGroup, firstLeg);

    // Newest first: the last event heads the list.
    if (rows) {
        for (auto e = m.eventList.rbegin(); e != m.eventList.rend(); ++e) {
            const bool showGoals = e->ShowGoals();
            const GameObject* rowTemplate = (showGoals ? eventGoalsPrefab : eventPrefab).Get();
            GameObject* row = rowTemplate ? platform::Template::Clone(rowTemplate, rows) : nullptr;
            if (!row) continue;
            row->SetActive(true);
            if (auto* prefab = row->GetComponent<MatchEventPrefab>())
                prefab->Initialize(e->isHome, e->player ? e->player->Name() : std::string(),
                                   std::to_string(e->gameTime), e->GetSprite(), e->GetGoalsDescription(false),
                                   showGoals);
        }
    }
    ShowGate(false);
}

bool MatchResumePrefab::WasDecidedByPenalties() const {
    if (!_match || !_match->homeTeam || !_match->awayTeam) return false;
    const PenaltyShootoutStatus home = _match->homeTeam->teamMatch.penaltyShootoutStatus;
    const PenaltyShootoutStatus away = _match->awayTeam->teamMatch.penaltyShootoutStatus;
    return (home == PenaltyShootoutStatus::Won && away == PenaltyShootoutStatus::Lost) ||
           (home == PenaltyShootoutStatus::Lost && away == PenaltyShootoutStatus::Won);
}

bool MatchResumePrefab::CanDoubleMoney() const {
    return _match && !moneyDoubled_ && _match->GateOfPresentCoaches() > 0;
}

int64_t MatchResumePrefab::GiveDoubleMoney() {
    if (!CanDoubleMoney()) return 0;
    moneyDoubled_ = true;
    const int64_t paid = _match->PayGateAgainToPresentCoaches();
    ShowGate(true);
    return paid;
}

void MatchResumePrefab::ShowGate(bool doubled) {
    if (!_match) return;
    SetText(stadiumNumber, Util::AttendanceString(_match->attendance));
    SetText(stadiumTickerSales, Util::MoneyString(_match->TicketSales()) + (doubled ? " x2" : ""));
}

void MatchResumePrefab::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.RefObject("eventPrefab", eventPrefab);
    f.RefObject("eventGoalsPrefab", eventGoalsPrefab);
    f.Ref("team1BackColor", team1BackColor);
    f.Ref("team2BackColor", team2BackColor);
    f.Ref("team1Logo", team1Logo);
    f.Ref("team2Logo", team2Logo);
    f.Ref("team1Name", team1Name);
    f.Ref("team2Name", team2Name);
    f.Ref("team1Score", team1Score);
    f.Ref("team2Score", team2Score);
    f.Ref("team1PenaltyScore", team1PenaltyScore);
    f.Ref("team2PenaltyScore", team2PenaltyScore);
    f.Ref("team1FirstHandScore", team1FirstHandScore);
    f.Ref("team2FirstHandScore", team2FirstHandScore);
    f.Ref("stadiumNumber", stadiumNumber);
    f.Ref("stadiumTickerSales", stadiumTickerSales);
    f.Ref("eventsParent", eventsParent);
    f.RefObject("penaltyGroup", penaltyGroup);
    f.RefObject("firstLegGroup", firstLegGroup);
}

} // namespace zorbalo
