// The template names of the game's screens: a template's component "type" is the class name.
#include "screens/RegisterScreens.h"

#include "platform/ui/Template.h"
#include "screens/club/AboutView.h"
#include "screens/club/BankView.h"
#include "screens/club/PlayerBuyView.h"
#include "screens/club/PlayerListView.h"
#include "screens/club/PlayerMarketView.h"
#include "screens/club/PlayerSellView.h"
#include "screens/club/ScoreView.h"
#include "screens/club/StadiumView.h"
#include "screens/club/TeamMainView.h"
#include "screens/club/TicketsView.h"
#include "screens/frontend/CoachesView.h"
#include "screens/frontend/EditTeamsView.h"
#include "screens/frontend/MenuManager.h"
#include "screens/frontend/RankingPrefab.h"
#include "screens/frontend/RankingView.h"
#include "screens/frontend/SaveLoadView.h"
#include "screens/matchday/CoachHistoryView.h"
#include "screens/matchday/CoachNewsView.h"
#include "screens/matchday/CupDrawView.h"
#include "screens/matchday/EndOfSeasonView.h"
#include "screens/matchday/LeagueCalendarView.h"
#include "screens/matchday/MatchEventPrefab.h"
#include "screens/matchday/MatchResumePrefab.h"
#include "screens/matchday/MatchResumeView.h"
#include "screens/matchday/MatchesView.h"
#include "screens/matchday/StandingsView.h"
#include "screens/matchday/SubstitutionsView.h"
#include "screens/matchday/TitlesView.h"
#include "ui/RegisterUiComponents.h"

namespace zorbalo {

void RegisterScreens() {
    RegisterUiComponents();
    platform::TemplateRegistry::Register<AboutView>("AboutView");
    platform::TemplateRegistry::Register<BankView>("BankView");
    platform::TemplateRegistry::Register<CoachesView>("CoachesView");
    platform::TemplateRegistry::Register<CoachHistoryView>("CoachHistoryView");
    platform::TemplateRegistry::Register<CoachNewsView>("CoachNewsView");
    platform::TemplateRegistry::Register<CupDrawView>("CupDrawView");
    platform::TemplateRegistry::Register<EditTeamsView>("EditTeamsView");
    platform::TemplateRegistry::Register<EndOfSeasonView>("EndOfSeasonView");
    platform::TemplateRegistry::Register<LeagueCalendarView>("LeagueCalendarView");
    platform::TemplateRegistry::Register<MatchEventPrefab>("MatchEventPrefab");
    platform::TemplateRegistry::Register<MatchResumePrefab>("MatchResumePrefab");
    platform::TemplateRegistry::Register<MatchResumeView>("MatchResumeView");
    platform::TemplateRegistry::Register<MatchesView>("MatchesView");
    platform::TemplateRegistry::Register<MenuManager>("MenuManager");
    platform::TemplateRegistry::Register<PlayerBuyView>("PlayerBuyView");
    platform::TemplateRegistry::Register<PlayerListView>("PlayerListView");
    platform::TemplateRegistry::Register<PlayerMarketView>("PlayerMarketView");
    platform::TemplateRegistry::Register<PlayerSellView>("PlayerSellView");
    platform::TemplateRegistry::Register<RankingPrefab>("RankingPrefab");
    platform::TemplateRegistry::Register<RankingView>("RankingView");
    platform::TemplateRegistry::Register<SaveLoadView>("SaveLoadView");
    platform::TemplateRegistry::Register<ScoreView>("ScoreView");
    platform::TemplateRegistry::Register<StadiumView>("StadiumView");
    platform::TemplateRegistry::Register<StandingsView>("StandingsView");
    platform::TemplateRegistry::Register<SubstitutionsView>("SubstitutionsView");
    platform::TemplateRegistry::Register<TeamMainView>("TeamMainView");
    platform::TemplateRegistry::Register<TicketsView>("TicketsView");
    platform::TemplateRegistry::Register<TitlesView>("TitlesView");
}

} // namespace zorbalo
