// The end-of-season screen: its places filled at opening (the absent ones hidden), the count-down that presses
// its back button, and the back button that ends the controller's wait and closes the screen.
#include "screens/matchday/EndOfSeasonView.h"

#include <string>

#include "foundation/BooleanObj.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"

namespace zorbalo {

namespace {

template <class T> void Hide(const platform::ComponentRef<T>& part) {
    if (T* component = part.Get()) component->gameObject()->SetActive(false);
}

// The club's shirt, its name and its coach's name in the coach's colour.
void ShowClub(const std::shared_ptr<Team>& team, const platform::ComponentRef<platform::Image>& shirt,
              const platform::ComponentRef<platform::Text>& name, const platform::ComponentRef<platform::Text>& coach) {
    team->DrawShirtOnImage(shirt.Get());
    if (platform::Text* text = name.Get()) text->text = team->Name();
    CompetitionView::SetCoachName(coach.Get(), team->Coach().get());
}

} // namespace

void EndOfSeasonView::Awake() { RegisterHandler("BackButtonPressed", [this] { BackButtonPressed(); }); }

void EndOfSeasonView::Initialize(const std::shared_ptr<Team>& leagueWinner, const std::shared_ptr<Team>& league2nd,
                                 const std::shared_ptr<Team>& league3rd,
                                 const std::shared_ptr<Team>& cupNationalWinner,
                                 const std::shared_ptr<Team>& cupInternationalWinner,
                                 const std::shared_ptr<Team>& bestAttack) {
    platform::Log::Breadcrumb("ENDOFSEASON START");
    ResetView();
    FillInfo(leagueWinner, league2nd, league3rd, cupNationalWinner, cupInternationalWinner, bestAttack);
    Update();
    gameObject()->SetActive(true);
}

void EndOfSeasonView::FillInfo(const std::shared_ptr<Team>& leagueWinner, const std::shared_ptr<Team>& league2nd,
                               const std::shared_ptr<Team>& league3rd, const std::shared_ptr<Team>& cupNationalWinner,
                               const std::shared_ptr<Team>& cupInternationalWinner,
                               const std::shared_ptr<Team>& bestAttack) {
    if (leagueWinner) ShowClub(leagueWinner, league1Shirt, league1Team, league1Coach);
    if (league2nd) ShowClub(league2nd, league2Shirt, league2Team, league2Coach);
    if (league3rd) {
        ShowClub(league3rd, league3Shirt, league3Team, league3Coach);
    } else {
        Hide(league3Shirt);
        Hide(league3Team);
        Hide(league3Coach);
    }
    if (cupNationalWinner)
        ShowClub(cupNationalWinner, cupNationalTeamShirt, cupNationalTeamName, cupNationalCoach);
    else if (platform::GameObject* panel = panelNationalCup.Get())
        panel->SetActive(false);
    if (cupInternationalWinner)
        ShowClub(cupInternationalWinner, cupInternationalTeamShirt, cupInternationalTeamName, cupInternationalCoach);
    else if (platform::GameObject* panel = panelInternationalCup.Get())
        panel->SetActive(false);
    if (bestAttack) {
        if (platform::Text* text = bestAttackText.Get()) text->text = bestAttack->Name();
        if (platform::Text* text = bestAttackValueText.Get())
            text->text = std::to_string(bestAttack->teamSeason.goalsFor);
    }
}

void EndOfSeasonView::BackButtonPressed() {
    // The count-down and a press in the same frame close the screen once.
    if (IsClosed()) return;
    backPressed->Value(true);
    platform::Log::Breadcrumb("ENDOFSEASON CLOSE");
    Close();
}

void EndOfSeasonView::TimeIsUp() { BackButtonPressed(); }

void EndOfSeasonView::Update() {
    if (LanguageChanged()) ResetView();
    RestartOnPointerPress();
    ZorView::Update();
}

void EndOfSeasonView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("backButton", backButton);
    f.Ref("leagueWinnerText", leagueWinnerText);
    f.Ref("league2ndText", league2ndText);
    f.Ref("league3rdText", league3rdText);
    f.Ref("cupNationalWinnerText", cupNationalWinnerText);
    f.Ref("cupInternationalWinnerText", cupInternationalWinnerText);
    f.Ref("league1Team", league1Team);
    f.Ref("league1Coach", league1Coach);
    f.Ref("league1Shirt", league1Shirt);
    f.Ref("league2Team", league2Team);
    f.Ref("league2Coach", league2Coach);
    f.Ref("league2Shirt", league2Shirt);
    f.Ref("league3Team", league3Team);
    f.Ref("league3Coach", league3Coach);
    f.Ref("league3Shirt", league3Shirt);
    f.Ref("cupNationalTeamName", cupNationalTeamName);
    f.Ref("cupNationalTeamShirt", cupNationalTeamShirt);
    f.Ref("cupNationalCoach", cupNationalCoach);
    f.Ref("cupInternationalTeamName", cupInternationalTeamName);
    f.Ref("cupInternationalTeamShirt", cupInternationalTeamShirt);
    f.Ref("cupInternationalCoach", cupInternationalCoach);
    f.RefObject("panelNationalCup", panelNationalCup);
    f.RefObject("panelInternationalCup", panelInternationalCup);
    f.Ref("bestAttackText", bestAttackText);
    f.Ref("bestAttackValueText", bestAttackValueText);
    ReportUnknownFields(fields, ctx,
                        {"backButton", "leagueWinnerText", "league2ndText", "league3rdText", "cupNationalWinnerText",
                         "cupInternationalWinnerText", "league1Team", "league1Coach", "league1Shirt", "league2Team",
                         "league2Coach", "league2Shirt", "league3Team", "league3Coach", "league3Shirt",
                         "cupNationalTeamName", "cupNationalTeamShirt", "cupNationalCoach",
                         "cupInternationalTeamName", "cupInternationalTeamShirt", "cupInternationalCoach",
                         "panelNationalCup", "panelInternationalCup", "bestAttackText", "bestAttackValueText"});
}

} // namespace zorbalo
