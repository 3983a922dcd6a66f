// The club screen's turn: the opening with its start-of-turn checks and dialogs, the header panels, the squad
// rows, the layout, the daily video bonus, and the two ends of the turn (the confirmed line-up, or the
// computer's preparation when the club has no present coach any more).
#include "screens/club/TeamMainView.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/BooleanObj.h"
#include "foundation/CompositeFormat.h"
#include "foundation/LanguageController.h"
#include "foundation/TextCulture.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfPlayers.h"
#include "model/Match.h"
#include "model/Player.h"
#include "model/Stadium.h"
#include "model/Team.h"
#include "online/VideoAds.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/resources/Resources.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "screens/matchday/SubstitutionsView.h"
#include "ui/ResizeCellGroup.h"
#include "ui/ScreenController.h"
#include "ui/SharedTextSize.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/GlobalCalendar.h"

namespace zorbalo {

using platform::GameObject;

namespace {

// Runs a human coach's turn for one club and one match. Initialize stores both, takes the
// start-of-turn money steps and opens the dialogs; the squad rows follow only when the grid
// reports its size. playerObjList ties each player to his row, and ResetView redraws header and
// rows after anything that may have changed them. The turn ends in FinishedPreparingRoutine or
// CheckActiveCoach, which both mark the club prepared before closing. Callbacks given to dialogs
// and other screens test an object reference before they use this screen.
ScreenController* Screens() { return ScreenController::instance; }

// The rows the squad grid keeps in view for the layout groups 1, 2 and 3; 0 for any other group.
int RowsInViewFor(ZorLayoutGroup::ViewLayoutGroup group) {
    switch (group) {
    case ZorLayoutGroup::ViewLayoutGroup::Group1: return 10;
    case ZorLayoutGroup::ViewLayoutGroup::Group2: return 16;
    case ZorLayoutGroup::ViewLayoutGroup::Group3: return 22;
    default: return 0;
    }
}

// A reference that leads to no text is skipped, so the panels can be filled without a check at
// each call.
void SetText(const platform::ComponentRef<platform::Text>& ref, std::string value) {
    if (platform::Text* text = ref.Get()) text->text = std::move(value);
}

// Switches the whole object, so the text keeps its content while it is hidden.
void ShowText(const platform::ComponentRef<platform::Text>& ref, bool shown) {
    if (platform::Text* text = ref.Get()) text->gameObject()->SetActive(shown);
}

} // namespace

// ---- Engine steps ----------------------------------------------------------------------------------------

void TeamMainView::Awake() {
    // This handler is what creates the squad rows. Until the grid calls it for the first time the
    // list is empty and the screen stays transparent.
    RegisterHandler("OnPlayerGridChanged", [this] { OnPlayerGridChanged(); });
    // The menus (TeamMainViewMenus.cpp).
    RegisterHandler("MatchPressed", [this] { MatchPressed(); });
    RegisterHandler("SeasonPressed", [this] { SeasonPressed(); });
    RegisterHandler("FinancePressed", [this] { FinancePressed(); });
    RegisterHandler("ZorbaloPressed", [this] { ZorbaloPressed(); });
    RegisterHandler("OpponentPressed", [this] { OpponentPressed(); });
    RegisterHandler("HideMenu", [this] { HideMenu(); });
    // The salary dialog (TeamMainViewSalary.cpp).
    RegisterHandler("SalaryPickerIncrease1000", [this] { SalaryPickerIncrease1000(); });
    RegisterHandler("SalaryPickerDecrease1000", [this] { SalaryPickerDecrease1000(); });
    RegisterHandler("SalaryPickerIncrease100", [this] { SalaryPickerIncrease100(); });
    RegisterHandler("SalaryPickerDecrease100", [this] { SalaryPickerDecrease100(); });
}

void TeamMainView::OnDestroy() {
    // The video service must never call into a screen that is gone: every handler this screen added goes.
    if (VideoAds* ads = VideoAds::instance) {
        ads->adSuccessfullySeen.RemoveOwner(this);
        ads->adNotSeen.RemoveOwner(this);
    }
    ZorView::OnDestroy();
}

void TeamMainView::Update() {
    DataManager* data = DataManager::instance;
    // The whole game is being stopped: the object is destroyed directly, without marking the club
    // prepared, and the return keeps the rest of the frame's work away from it.
    if (data && data->stopZorbalo) {
        GameObject::Destroy(gameObject());
        return;
    }
    if (LanguageChanged()) ResetView();
    ZorView::Update();
}

void TeamMainView::OnApplicationPause(bool paused) {
    // The engine step comes with true on pausing and false on resuming; only the first saves, and
    // only with the option on.
    if (!paused || !ZorbaloOptions::autoSaveOnPause) return;
    if (DataManager* data = DataManager::instance) data->SaveGame(true, true, {}, false, {});
}

// ---- Opening ---------------------------------------------------------------------------------------------

void TeamMainView::Initialize(std::shared_ptr<Team> team, std::shared_ptr<Match> match) {
    platform::Log::Breadcrumb("TEAM MAIN START");
    // The screen stays hidden until FillPlayerObjectList has made the rows and starts the
    // coroutine that shows it.
    SetViewTransparent(true);
    // With no group set, the first layout check sees a change as soon as a real group is found,
    // and so applies that group's layout.
    ViewLayoutGroup(ViewLayoutGroupType::Undefined);

    currentMatch = std::move(match);
    myTeam = std::move(team);
    if (!myTeam || !currentMatch) {
        platform::Log::Error("TeamMainView::Initialize: no club or no match");
        return;
    }
    // Decided by identity with the home team alone: a club that is not the home team is taken to
    // be the away side.
    myOpponent = currentMatch->homeTeam == myTeam ? currentMatch->awayTeam : currentMatch->homeTeam;

    // A league position of 0 or less counts as no standing, and the panel's points and place are
    // then left empty. The opponent's are shown only if this club has a standing too and the
    // opponent plays in a main division. Both flags are worked out once and hold for the whole
    // turn.
    showMyStanding = myTeam->teamSeason.leaguePosition > 0;
    showOpponentStanding = showMyStanding && myOpponent && myOpponent->division &&
                           myOpponent->division->Type() == DivisionType::Main;

    DataManager* data = DataManager::instance;
    SetText(myStadium, LanguageController::Translate(
                           "TEAM_SEATS", Util::AttendanceString(myTeam->stadium ? myTeam->stadium->NumberSeats() : 0)));
    // The coach's name and the version are written only here; RefreshView does not repeat them,
    // unlike the seats.
    SetText(myCoachName, myTeam->Coach() ? myTeam->Coach()->Name() : std::string());
    SetText(versionText, data ? data->GetGameVersion() : std::string());

    if (ScreenController* controller = Screens()) controller->HideLoadingView();
    // While this is set, CheckCurrentLayoutGroup rebuilds the layout even if neither the group nor
    // the number of rows has changed.
    forceRedrawLayout = true;
    // Must come before the steps below: CheckTeamFinance formats mustSellMsg and the save question
    // shows suggestSaveMsg, both of which are loaded here.
    LoadLanguage();
    Update();

    // A loaded game opens this screen as well, but then the squad is not shuffled, no money dialog
    // opens and no sponsorship is paid. Without a data manager the turn counts as an ordinary one.
    if (!data || !data->isLoadedGame) {
        // CheckTeamFinance walks this list from the front, so it meets the players in random
        // order. The sort by position further down must stay after these checks.
        if (myTeam->Players()) myTeam->Players()->Shuffle();
        // At most one of the two is started: a club that is asked to sell a player is spared the
        // salary check this turn.
        if (!CheckTeamFinance()) CheckPlayerSalaries();
        // Runs whatever the finance check found, and after it. A club at -1,000 that is paid 5,000
        // here has therefore already been asked to sell.
        CheckSponsorship();
    }

    // The ranking is shown at the start of a session, new or loaded. In other turns the points are
    // only sent to the server, and only when the draw gives 0, which keeps most turns free of the
    // request. The draw comes before the test of data, so a number is taken from the generator
    // either way.
    if (data && (data->isNewGame || data->isLoadedGame)) {
        data->CheckRankingPermission();
        StartCoroutine(RankingRoutine(), "TeamMainView.RankingRoutine");
    } else if (platform::Random::Range(0, 10) == 0 && data) {
        data->UpdateCoachPointsInServer(false, false, true);
    }

    // Undoes the shuffle in the club's own list, which other screens are handed too. The rows do
    // not rely on it, as FillPlayerObjectList sorts a copy.
    if (myTeam->Players()) myTeam->Players()->SortByPosition();

    // Asked once the count has reached 10. The count goes back to 0 below whatever the answer, so
    // a No is not followed by the same question next turn. The Yes callback uses nothing of this
    // screen and so needs no check that it is alive.
    if (data && data->matchesWithoutSaving > 9) {
        if (ScreenController* controller = Screens())
            controller->ShowDialogPopUp("SAVELOAD_TITLESAVE", suggestSaveMsg, [] {
                if (ScreenController* c = Screens()) c->ShowSaveLoadView(true, {}, {});
            }, [] {});
        data->matchesWithoutSaving = 0;
    }

    // The bonus belongs to the third league round. A match without a calendar entry never
    // qualifies.
    const bool leagueRoundThree = currentMatch->GetMatchType() == MatchType::League && currentMatch->calEntry &&
                                  currentMatch->calEntry->round == 3;
    // When two human clubs meet, each gets a club screen, but the question should come once. The
    // home club asks; the away club asks only if there is no home club or its coach is missing or
    // not present. With both coaches present the home screen gives true and the away screen false.
    const bool homeOrHomeAbsent =
        currentMatch->homeTeam == myTeam || !currentMatch->homeTeam || !currentMatch->homeTeam->Coach() ||
        !currentMatch->homeTeam->Coach()->Present(ZorbaloOptions::SimulationFlag::TeamManagement);
    if (leagueRoundThree && homeOrHomeAbsent && VideoAds::DailyAdAvailable()) AskToShowDailyAd();

#ifndef NDEBUG
    platform::Log::Debugf("{}: TeamMainView:Initialize() END", Util::CurrentTimeString());
#endif
}

void TeamMainView::LoadLanguage() {
    // Without a language controller the texts loaded earlier stay as they are.
    if (!LanguageController::instance) return;
    bestFormationText = LanguageController::Translate("TEAM_BESTFORMATION");
    // The limits are written into the message here, as plain digits, so a change of MIN_SALARY or
    // MAX_SALARY reaches the text by itself.
    salaryOutOfBoundsMsg = LanguageController::Translate("FINANCE_SALARYINVALID", std::to_string(MIN_SALARY),
                                                         std::to_string(MAX_SALARY));
    salaryNotAcceptedMsg = LanguageController::Translate("FINANCE_SALARYNOTACCEPTED");
    salaryMustAcceptCantSellMsg = LanguageController::Translate("FINANCE_SALARYMUSTACCEPTCANTSELL");
    salaryMustAcceptNoOffersMsg = LanguageController::Translate("FINANCE_SALARYMUSTACCEPTNOOFFERS");
    cantChangeSalaryMsg = LanguageController::Translate("FINANCE_SALARYUNCHANGEABLE");
    noPlayerSelectedMsg = LanguageController::Translate("FINANCE_SALARYNOTSELECTED");
    forcedPlayerSoldMsg = LanguageController::Translate("FINANCE_FORCEDPLAYERSOLD");
    mustSellMsg = LanguageController::Translate("FINANCE_MUSTSELLPLAYER");
    salaryForcedRaiseMsg = LanguageController::Translate("FINANCE_SALARYRAISEMUSTACCEPT");
    salaryRaiseMsg = LanguageController::Translate("FINANCE_SALARYRAISE");
    salaryRaiseFailedToSell = LanguageController::Translate("FINANCE_SALARYRAISEFAILEDTOSELL");
    salaryRaisePlayerSold = LanguageController::Translate("FINANCE_SALARYRAISEPLAYERSOLD");
    suggestSaveMsg = LanguageController::Translate("SAVE_SUGGESTMSG");
    saveQuitTitle = LanguageController::Translate("TEAM_SAVEQUIT_TITLE");
    saveQuitText = LanguageController::Translate("TEAM_SAVEQUIT_MESSAGE");
    Util::UpdateLanguage();
}

// ---- Start-of-turn money steps ---------------------------------------------------------------------------

bool TeamMainView::CheckTeamFinance() {
    // A balance of exactly 0 is not a debt; -1 is.
    if (!myTeam || myTeam->Money() >= 0 || !myTeam->Players()) return false;
    std::shared_ptr<Player> found;
    for (int i = 0; i < myTeam->Players()->Count() && !found; ++i) {
        const std::shared_ptr<Player> player = myTeam->Players()->Get(i);
        // One player who may be sold and has a bidder is enough. Without this test the forced sale
        // could open with no row to press, and its back button stays disabled until somebody is
        // sold.
        if (player && myTeam->CanSellPlayer(*player) == SellPlayer::OK && player->BestOfferTeam()) found = player;
    }
    // A club in debt with nobody to sell goes on with its turn, and the false lets Initialize
    // check the salaries instead.
    if (!found) return false;
    const std::string coach = myTeam->Coach() ? myTeam->Coach()->Name() : std::string();
    // The message takes the coach's name as its first argument and the club's as its second; a
    // club without a coach gives an empty name.
    const std::string text = CompositeFormat::FormatWith(mustSellMsg, coach, myTeam->Name()).text;
    if (ScreenController* controller = Screens()) {
        const platform::ObjectRef self = gameObject()->Ref();
        controller->ShowInfoPopUp(text, [this, self] {
            if (self.Alive()) ShowForcedPlayerSell();
        });
    }
    // True means that a sale is due, and Initialize then leaves out the salary check.
    return true;
}

void TeamMainView::ShowForcedPlayerSell() {
    ScreenController* controller = Screens();
    if (!controller || !myTeam) return;
    const platform::ObjectRef self = gameObject()->Ref();
    // The true makes the sale a forced one. When the sell screen closes, the reset redraws the
    // money and the rows, which the sale has changed.
    controller->ShowPlayerSellView(myTeam->Players(), myTeam, true, [this, self] {
        if (self.Alive()) ResetView();
    });
}

bool TeamMainView::CheckSponsorship() {
    if (!myTeam) return false;
    // Read before the payment, so the dialog names the amount as it stood when the payment was
    // made. Zero or less pays nothing and opens no dialog.
    const int64_t value = myTeam->GetSponsorshipValue();
    if (value <= 0) return false;
    myTeam->PaySponsorship();
    if (ScreenController* controller = Screens())
        controller->ShowDialogPopUp("TEAM_SPONSORSHIP_TITLE",
                                    LanguageController::Translate("TEAM_SPONSORSHIP_DESC", Util::MoneyString(value)),
                                    Action{});
    return true;
}

// ---- The daily video bonus -------------------------------------------------------------------------------

void TeamMainView::AskToShowDailyAd() {
    HideMenu();
    ScreenController* controller = Screens();
    if (!controller) return;
    // The question may still be open when this screen is gone, so Yes tests the reference first.
    const platform::ObjectRef self = gameObject()->Ref();
    controller->ShowDialogPopUp("VIDEO_BONUS_TITLE", "VIDEO_BONUS_WIN_COINS_DESC", [this, self] {
        if (self.Alive()) ShowDailyAd();
    }, [] {});
}

void TeamMainView::ShowDailyAd() {
    platform::Analytics::CustomEvent("ShowDailyAd", {});
    VideoAds* ads = VideoAds::instance;
    if (!ads) return; // no service: no video, nothing granted
    // Both handlers are added before the video starts, so a result that comes at once is not
    // missed. They are filed under this screen and a name: RemoveVideoAdsCallbacks takes them out
    // by name after a result, and OnDestroy takes out all of this owner's if the screen goes
    // first.
    ads->adSuccessfullySeen.Add(this, "DailyAdSuccessfullySeen", [this] { DailyAdSuccessfullySeen(); });
    ads->adNotSeen.Add(this, "RemoveVideoAdsCallbacks", [this] { RemoveVideoAdsCallbacks(); });
    ads->ShowAd();
}

void TeamMainView::DailyAdSuccessfullySeen() {
    // The handlers go first, so a second report of the same video cannot pay the coins twice.
    RemoveVideoAdsCallbacks();
    const int coins =
        Util::GetRandomInt(DataManager::REWARD_VIDEO_AD_COINS_MIN, DataManager::REWARD_VIDEO_AD_COINS_MAX + 1);
    ZorbaloOptions::totalCoins += coins;
    // Written at once, as the day is: ending the game before the next save must not lose the coins.
    ZorbaloOptions::SaveOptions();
    // The day is stored only here, after a video seen to its end; one broken off only removes the
    // handlers.
    if (VideoAds* ads = VideoAds::instance) ads->SaveDailyAdDay();
    if (ScreenController* controller = Screens())
        controller->ShowDialogPopUp("VIDEO_BONUS_TITLE",
                                    LanguageController::Translate("VIDEO_BONUS_WIN_COINS_CONFIRM", coins), Action{});
}

void TeamMainView::RemoveVideoAdsCallbacks() {
    if (VideoAds* ads = VideoAds::instance) {
        // The names must match those given in ShowDailyAd letter for letter, or the handlers stay
        // registered.
        ads->adSuccessfullySeen.Remove(this, "DailyAdSuccessfullySeen");
        ads->adNotSeen.Remove(this, "RemoveVideoAdsCallbacks");
    }
}

// ---- Ranking ---------------------------------------------------------------------------------------------

platform::Task TeamMainView::RankingRoutine() {
    if (DataManager* data = DataManager::instance) data->UpdateCoachPointsInServer(false, false, true);
    // The points are sent in any case, but the ranking opens only over a club screen that is still
    // visible.
    if (CheckTeamMainActive()) {
        if (ScreenController* controller = Screens()) {
            const platform::ObjectRef self = gameObject()->Ref();
            // The ranking asks this question later, when the club screen may be gone. It therefore
            // captures only the reference and looks the component up again each time; a destroyed
            // screen answers false.
            controller->ShowRankingView(true, false, [self] {
                const GameObject* object = self.Get();
                const auto* view = object ? object->GetComponent<TeamMainView>() : nullptr;
                return view && view->CheckTeamMainActive();
            });
        }
    }
    // Nothing follows this wait, but a function that returns a Task needs a co_await or co_return
    // to be a coroutine.
    co_await platform::NextFrame{};
}

bool TeamMainView::CheckTeamMainActive() const {
    const GameObject* object = gameObject();
    // Destruction is tested before activity, and activeInHierarchy is also false when a parent of
    // the screen is switched off.
    return object && !object->IsDestroyed() && object->activeInHierarchy();
}

// ---- Header panels ---------------------------------------------------------------------------------------

void TeamMainView::ResetView() {
    ZorView::ResetView();
    // The messages are loaded again before anything is redrawn, so later dialogs use the new
    // language as well. Before the rows exist the last step finds none and does nothing.
    LoadLanguage();
    RefreshView();
    UpdatePlayerList();
}

void TeamMainView::ReloadElementsConfig() { ZorView::ReloadElementsConfig(); }

void TeamMainView::RefreshView() {
    if (!myTeam || !currentMatch) return;
    DataManager* data = DataManager::instance;
    const int season = data ? data->properties.currentSeasonNumber : 1;
    const std::string entryTitle = currentMatch->calEntry ? currentMatch->calEntry->GetTitle() : std::string();
    // The season counter and the match's calendar title, two spaces apart. Without a calendar
    // entry the second part is empty; without a data manager the season is 1.
    SetText(titleText, CompositeFormat::FormatWith("{0}  {1}",
                                                   LanguageController::Translate("SEASON_COUNTER_TITLE", season),
                                                   entryTitle)
                           .text);

    // The seats can change during the turn (the stadium screen closes through here).
    SetText(myStadium, LanguageController::Translate(
                           "TEAM_SEATS", Util::AttendanceString(myTeam->stadium ? myTeam->stadium->NumberSeats() : 0)));

    // Ordinals are formed differently in each language, so OrdinalString is told which one; with
    // none active the default language is used.
    const std::string language = LanguageController::activeLanguage.value_or(std::string(LanguageController::DEFAULT_LANGUAGE));
    // One routine fills both panels, so they follow the same rules. A missing club leaves its
    // panel untouched.
    const auto panel = [&](const std::shared_ptr<Team>& club, const platform::ComponentRef<platform::Image>& shirt,
                           const platform::ComponentRef<platform::Text>& name,
                           const platform::ComponentRef<platform::Text>& country,
                           const platform::ComponentRef<platform::Text>& division,
                           const platform::ComponentRef<platform::Text>& points,
                           const platform::ComponentRef<platform::Text>& position,
                           const platform::ComponentRef<platform::Image>& morale, bool standing) {
        if (!club) return;
        club->DrawLogoOnImage(shirt.Get());
        SetText(name, TextCulture::ToUpper(club->Name()));
        SetText(country, club->nationality);
        SetText(division, club->division ? club->division->GetName() : std::string());
        if (platform::Image* image = morale.Get()) image->color = club->GetMoraleColor();
        if (standing) {
            const int clubPoints = club->teamSeason.points;
            // Only exactly 1 takes the singular text; 0 and 2 take the plural.
            SetText(points, LanguageController::Translate(clubPoints == 1 ? "TEAM_POINT" : "TEAM_POINTS", clubPoints));
            SetText(position, LanguageController::Translate(
                                  "TEAM_PLACING", Util::OrdinalString(club->teamSeason.leaguePosition, language)));
        } else {
            // Emptied explicitly, so that no placeholder of the template stays in a panel without
            // a standing.
            SetText(points, {});
            SetText(position, {});
        }
    };
    // The fields named for the home side hold this coach's club and those named for the away side
    // hold the opponent, wherever the match is played. The venue is told by the homeAway text
    // alone.
    panel(myTeam, matchHomeTeamShirt, matchHomeTeamName, matchHomeCountry, matchHomeDivision, matchHomePoints,
          matchHomePosition, moraleImage, showMyStanding);
    panel(myOpponent, matchAwayTeamShirt, matchAwayTeamName, matchAwayCountry, matchAwayDivision, matchAwayPoints,
          matchAwayPosition, opponentMoraleImage, showOpponentStanding);

    const bool playsHome = currentMatch->CheckTeamPlaysHome(*myTeam);
    SetText(homeAway, LanguageController::Translate(playsHome ? "TEAM_HOME" : "TEAM_AWAY"));
    std::string firstLeg;
    if (currentMatch->GetMatchType() == MatchType::CupSecondLeg && currentMatch->homeTeam && currentMatch->awayTeam) {
        // The competition's number is the index into each club's first-leg goals. The score is
        // written in the order of today's match: 2 for today's home club and 1 for the away club
        // are passed as 2 and 1, although the first leg was played the other way round.
        const auto cup = static_cast<size_t>(currentMatch->Competition());
        const auto& home = currentMatch->homeTeam->teamSeason.goalsFirstLeg;
        const auto& away = currentMatch->awayTeam->teamSeason.goalsFirstLeg;
        if (cup < home.size()) firstLeg = LanguageController::Translate("MATCH_RESULT", home[cup], away[cup]);
    }
    // Written even when empty, so matches other than a second leg show no score here.
    SetText(firstLegScore, firstLeg);
    UpdateFinancesPanel();
}

void TeamMainView::UpdateFinancesPanel() {
    if (!myTeam || !currentMatch) return;
    SetText(bankAmount, Util::MoneyString(myTeam->Money()));
    SetText(salariesAmount, Util::MoneyString(myTeam->GetTotalSalaries()));
    // The ticket price concerns the home club, and in a single-leg cup match both clubs. In other
    // away matches the amount and its caption are hidden together, and the amount is not written.
    const bool tickets =
        currentMatch->CheckTeamPlaysHome(*myTeam) || currentMatch->GetMatchType() == MatchType::CupSingleLeg;
    if (tickets) SetText(ticketsAmount, Util::MoneyString(currentMatch->ticketPrice));
    ShowText(ticketsAmount, tickets);
    ShowText(ticketsAmountTitle, tickets);
}

// ---- The squad -------------------------------------------------------------------------------------------

void TeamMainView::OnPlayerGridChanged() {
    // The true forces a new layout, since the cell size has changed even if the group has not.
    CheckCurrentLayoutGroup(true);
    // Only the first successful call makes the rows; later changes of size just lay them out
    // again. If the fill had to give up, listFilled stays false and the next change tries once
    // more.
    if (!listFilled) {
        FillPlayerObjectList();
        UpdatePlayerList();
        ResetViewOnRequest();
    }
    forceRedrawLayout = true;
    ForceRearrangeElements();
}

void TeamMainView::FillPlayerObjectList() {
    platform::RectTransform* grid = playerGroup.Get();
    if (!grid || !playerPrefab19 || !myTeam || !myTeam->Players()) return;
    // A separate list of the same players is sorted, so drawing the rows leaves the order of the
    // club's own list alone.
    ListOfPlayers sorted;
    for (int i = 0; i < myTeam->Players()->Count(); ++i) sorted.Add(myTeam->Players()->Get(i));
    sorted.SortByPosition();

    // Cleared before the old rows are destroyed, so no entry is left pointing at one of them.
    playerObjList.clear();
    GameObject* parent = grid->gameObject();
    // Goes backwards, so the indices still to come stay valid even if a destroyed child leaves the
    // parent at once.
    for (int i = parent->ChildCount() - 1; i >= 0; --i) GameObject::Destroy(parent->Child(i));
    // One prepared base is cloned for each player and destroyed after the loop, as it is no row
    // itself.
    GameObject* base = PreparePrefabBase(grid, playerPrefab19.Get());
    if (!base) return;
    ReloadElementsConfig(base);
    bool darkenThis = false;
    bool darkenNext = false;
    for (int i = 0; i < sorted.Count(); ++i) {
        const std::shared_ptr<Player> player = sorted.Get(i);
        if (!player) continue;
        GameObject* row = platform::Template::Clone(base, parent);
        if (!row) continue;
        // Both flags live outside the loop, and missing players are skipped before this call, so
        // the shading alternates over the rows really made.
        DarkenListBackgroundObj(row, darkenThis, darkenNext);
        // Must be stored before UpdatePlayerObject, which finds the row through this map.
        playerObjList[player] = row->Ref();
        UpdatePlayerObject(player);
    }
    GameObject::Destroy(base);
    listFilled = true;
    ForceRearrangeElements();
    StartCoroutine(ISetViewTransparent(false), "TeamMainView.ISetViewTransparent");
}

void TeamMainView::UpdatePlayerList() {
    if (!myTeam || !myTeam->Players()) return;
    // Walks the squad, not the rows: a player without a row is passed over by UpdatePlayerObject.
    for (int i = 0; i < myTeam->Players()->Count(); ++i) UpdatePlayerObject(myTeam->Players()->Get(i));
}

void TeamMainView::UpdatePlayerObject(const std::shared_ptr<Player>& player) {
    if (!player || !myTeam) return;
    const auto found = playerObjList.find(player);
    if (found == playerObjList.end()) return;
    // The map holds references, so a row destroyed in the meantime gives null here and is left
    // alone.
    GameObject* row = found->second.Get();
    if (!row) return;

    Util::SetGameObjectText(row, "Position", player->PositionCode());
    Util::SetGameObjectText(row, "Name", player->Name());
    Util::SetGameObjectText(row, "Nationality", player->Nationality());
    Util::SetGameObjectText(row, "Skill", std::to_string(player->skill));
    Util::SetGameObjectText(row, "Behaviour", player->BehaviourDesc());
    // The child called "Value" shows the player's salary.
    Util::SetGameObjectText(row, "Value", Util::MoneyString(player->Salary()));
    std::string goals;
    if (currentMatch) {
        const auto& scored = player->playerSeason.goalsScored;
        // The index picks the goals of the competition this match belongs to. One outside the list
        // leaves the column empty, and so does a count of 0, so only scorers stand out.
        const int index = currentMatch->StrikersListIndex();
        if (index >= 0 && static_cast<size_t>(index) < scored.size()) goals = std::to_string(scored[static_cast<size_t>(index)]);
    }
    Util::SetGameObjectText(row, "Goals", goals == "0" ? std::string() : goals);

    // The injury or suspension mark; a suspension wins.
    Util::SetGameObjectText(row, "Suspended/Text", std::string());
    platform::Image* mark = Util::GetGameObjectImage(row, "Suspended/Icon");
    // Hidden first, because the row is reused: a player who has recovered since the last redraw
    // must lose his mark.
    if (mark) mark->gameObject()->SetActive(false);
    if (mark && player->Injured() > 0) {
        mark->sprite = injuryIcon;
        mark->gameObject()->SetActive(true);
        Util::SetGameObjectText(row, "Suspended/Text", std::to_string(player->Injured()));
    }
    // Comes after the injury so that it replaces both picture and number: a player injured for 2
    // and suspended for 1 shows the red card and 1.
    if (mark && player->Suspended() > 0) {
        mark->sprite = redCardIcon;
        mark->gameObject()->SetActive(true);
        Util::SetGameObjectText(row, "Suspended/Text", std::to_string(player->Suspended()));
    }

    // The lock mark, which explains itself when tapped.
    const std::shared_ptr<platform::Sprite> lock = player->GetLockedIcon(*myTeam);
    if (platform::Image* icon = Util::GetGameObjectImage(row, "Icon")) {
        icon->sprite = lock;
        icon->gameObject()->SetActive(lock != nullptr);
        if (auto* button = icon->gameObject()->GetComponent<platform::Button>()) {
            // The template's handler name and any earlier action are removed on each redraw, so an
            // icon without a lock does nothing when pressed.
            button->handlerName.clear();
            button->onClick = {};
            if (lock) button->onClick = [] { Player::ShowLockedLegend(); };
        }
    }
    if (auto* button = row->GetComponent<platform::Button>()) {
        button->handlerName.clear();
        // The action is assigned, not added, so repeated redraws leave one per row. It holds a
        // share of the player, and RunIfOpen stands between the press and PlayerSelected.
        button->onClick = [this, player] {
            RunIfOpen("PlayerSelected", [this, player] { PlayerSelected(player, false); });
        };
    }
    row->SetActive(true);
}

// ---- Layout ----------------------------------------------------------------------------------------------

void TeamMainView::CheckCurrentLayoutGroup() { CheckCurrentLayoutGroup(false); }

void TeamMainView::CheckCurrentLayoutGroup(bool redraw) {
    // Remembered before the base class runs, as its check may change the group.
    const ViewLayoutGroupType before = ViewLayoutGroup();
    ZorView::CheckCurrentLayoutGroup();
    ResizeCellGroup* sizer = playerGroupResize.Get();
    const int previousRows = sizer ? sizer->maxElementsInView : 0;
    const int wanted = RowsInViewFor(ViewLayoutGroup());
    // A group without a number of its own keeps the present one. Going from group 1 to group 2
    // changes 10 rows to 16 and lays the screen out again; a move to an unlisted group keeps the
    // 10.
    const int rows = wanted > 0 ? wanted : previousRows;
    if (ViewLayoutGroup() != before || forceRedrawLayout || rows != previousRows || redraw) {
        // The number of rows must be stored before the layout is updated and rearranged.
        if (sizer) sizer->maxElementsInView = rows;
        UpdateComponentLayoutGroup();
        forceRedrawLayout = true;
        ForceRearrangeElements();
    }
}

void TeamMainView::ForceRearrangeElements() { ZorView::ForceRearrangeElements(3, Action{}); }

void TeamMainView::ApplyLayouts() {
    ZorView::ApplyLayouts();
    platform::RectTransform* buttons = mainButtons.Get();
    if (!buttons) return;
    if (auto* grid = buttons->gameObject()->GetComponent<platform::GridLayoutGroup>()) {
        const platform::UiRect rect = platform::RectTransform::RectOf(buttons->gameObject());
        grid->constraint = platform::GridConstraint::FixedRowCount;
        grid->constraintCount = 1;
        // Five equal buttons and the four gaps between them fill the width: at 1000 wide with gaps
        // of 10, each is (1000 - 40) / 5 = 192. A sixth button would need both numbers changed.
        grid->cellSize = {(rect.width - 4.0f * grid->spacing.x) / 5.0f, rect.height};
    }
    // The main buttons' labels, and the squad's column captions, each read as one set: one size for all.
    platform::LayoutRebuilder::Rebuild(buttons->gameObject());
    // Collected after the rebuild above, so that the shared size is fitted to the new cells and
    // not to the old ones.
    std::vector<platform::Text*> labels;
    for (int i = 0; i < buttons->gameObject()->ChildCount(); ++i)
        if (platform::Text* label = Util::GetGameObjectText(buttons->gameObject()->Child(i), "Text"))
            labels.push_back(label);
    SharedTextSize::Apply(labels);
    // The captions are a set of their own, so their size does not depend on the buttons' labels. A
    // screen without this header skips the step.
    if (const GameObject* header = gameObject()->FindPath("SquadHeader")) {
        std::vector<platform::Text*> captions;
        for (int i = 0; i < header->ChildCount(); ++i)
            if (auto* caption = header->Child(i)->GetComponent<platform::Text>()) captions.push_back(caption);
        SharedTextSize::Apply(captions);
    }
}

// ---- The normal end of the turn --------------------------------------------------------------------------

void TeamMainView::FormationSelected(int index) {
    if (!myTeam) return;
    // An index outside the table, such as -1, leaves this empty, and SetPlayersByFormation is then
    // called without a formation.
    std::optional<std::string_view> formation;
    if (index >= 0 && static_cast<size_t>(index) < DataManager::formations.size())
        formation = DataManager::formations[static_cast<size_t>(index)];
    // The line-up is set before the selection screen opens, so the coach starts from it and can
    // still change it there.
    myTeam->SetPlayersByFormation(nullptr, formation);
    if (ScreenController* controller = Screens()) {
        const platform::ObjectRef self = gameObject()->Ref();
        // The selection runs as a coroutine of this screen. The turn goes on to its end only
        // through the callback, which the coach's confirmation there is meant to reach.
        StartCoroutine(controller->ShowSubstitutionView(currentMatch, myTeam, SubstitutionsViewRunMode::SelectPlayers,
                                                        [this, self] {
                                                            if (self.Alive()) OnFormationSelectedPressed();
                                                        },
                                                        false, -1),
                       "TeamMainView.ShowSubstitutionView");
    }
    // Stands outside the check of the controller, so the menu closes in either case.
    HideMenu();
}

void TeamMainView::OnFormationSelectedPressed() {
    StartCoroutine(FinishedPreparingRoutine(), "TeamMainView.FinishedPreparingRoutine");
}

platform::Task TeamMainView::FinishedPreparingRoutine() {
    if (ScreenController* controller = Screens()) controller->ShowLoadingView();
    // One frame passes so that the loading view can be drawn before the club screen closes.
    co_await platform::NextFrame{};
    // Marked before Close, as in CheckActiveCoach, so the club is already prepared when its screen
    // goes away.
    if (myTeam) myTeam->teamMatch.SetPrepared(true);
    platform::Log::Breadcrumb("TEAM MAIN CLOSE");
    Close();
}

// ---- The other end of the turn ---------------------------------------------------------------------------

void TeamMainView::CheckActiveCoach() {
    if (!myTeam) return;
    // A coach who is still present keeps his turn, and the screen stays open. A club with no coach
    // at all counts as having none present.
    if (myTeam->Coach() && myTeam->Coach()->Present(ZorbaloOptions::SimulationFlag::TeamManagement)) return;
    // The computer prepares the club for the match, since nobody is left to confirm a line-up, and
    // only then is the club marked prepared.
    myTeam->PrepareMatchByComputer(currentMatch.get());
    myTeam->teamMatch.SetPrepared(true);
    platform::Log::Breadcrumb("TEAM MAIN CLOSE");
    Close();
}

platform::Task TeamMainView::TryCoachResign() {
    // Shared with TryFireCoach, which reports the result through it. It starts as false, so
    // without a data manager the resignation counts as denied.
    auto resigned = std::make_shared<BooleanObj>(false);
    std::vector<FireCoach> flags{FireCoach::Resign, FireCoach::Unemployed, FireCoach::MustFire};
    if (DataManager* data = DataManager::instance)
        co_await StartCoroutine(data->TryFireCoach(myTeam, nullptr, resigned, std::move(flags)),
                                "TeamMainView.TryFireCoach");
    ScreenController* controller = Screens();
    if (!controller) co_return;
    const std::string title = LanguageController::Translate("COACH_RESIGN");
    if (resigned->Value()) {
        const platform::ObjectRef self = gameObject()->Ref();
        // The turn ends only after the message has been dismissed. CheckActiveCoach then looks at
        // the coach again and hands the match to the computer if none is present.
        controller->ShowDialogPopUp(title, "COACH_RESIGN_ACCEPTED", [this, self] {
            if (self.Alive()) CheckActiveCoach();
        });
    } else {
        controller->ShowDialogPopUp(title, "COACH_RESIGN_DENIED", Action{});
    }
}

// ---- Template --------------------------------------------------------------------------------------------

void TeamMainView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("titleText", titleText);
    f.Ref("versionText", versionText);
    f.Ref("myStadium", myStadium);
    f.Ref("myCoachName", myCoachName);
    f.Ref("matchHomeTeamShirt", matchHomeTeamShirt);
    f.Ref("matchHomeTeamName", matchHomeTeamName);
    f.Ref("matchHomeCountry", matchHomeCountry);
    f.Ref("matchHomeDivision", matchHomeDivision);
    f.Ref("matchHomePoints", matchHomePoints);
    f.Ref("matchHomePosition", matchHomePosition);
    f.Ref("moraleImage", moraleImage);
    f.Ref("matchAwayTeamShirt", matchAwayTeamShirt);
    f.Ref("matchAwayTeamName", matchAwayTeamName);
    f.Ref("matchAwayCountry", matchAwayCountry);
    f.Ref("matchAwayDivision", matchAwayDivision);
    f.Ref("matchAwayPoints", matchAwayPoints);
    f.Ref("matchAwayPosition", matchAwayPosition);
    f.Ref("opponentMoraleImage", opponentMoraleImage);
    f.Ref("homeAway", homeAway);
    f.Ref("firstLegScore", firstLegScore);
    f.Ref("bankAmount", bankAmount);
    f.Ref("salariesAmount", salariesAmount);
    f.Ref("ticketsAmount", ticketsAmount);
    f.Ref("ticketsAmountTitle", ticketsAmountTitle);
    f.Ref("playerGroup", playerGroup);
    f.Ref("playerGroupResize", playerGroupResize);
    f.Ref("playersScroll", playersScroll);
    f.RefObject("playerPrefab19", playerPrefab19);
    f.Ref("mainButtons", mainButtons);
    f.RefObject("menuPanel", menuPanel);
    f.Ref("menuGroup", menuGroup);
    f.RefObject("menuItemPrefab", menuItemPrefab);
    f.RefObject("changeSalaryPanel", changeSalaryPanel);
    f.RefObject("salaryPanelContent", salaryPanelContent);
    f.RefObject("salaryPicker", salaryPicker);
    f.Ref("proposeSalaryBtn", proposeSalaryBtn);
    f.Ref("cancelSalaryBtn", cancelSalaryBtn);
    // A colour missing from the template keeps its default. One that is given is read over a copy
    // of that default and turned back into the model's own colour type.
    const auto colour = [&](std::string_view key, Color& out) {
        if (!f.Has(key)) return;
        platform::UiColor value(out.r, out.g, out.b, out.a);
        f.Get(key, value);
        out = Color{value.r, value.g, value.b, value.a};
    };
    colour("selectedColor", selectedColor);
    colour("unselectedColor", unselectedColor);
    // An empty or missing name keeps the present picture. A name that leads to none is reported as
    // a template error, and the picture is then null.
    const auto picture = [&](std::string_view key, std::shared_ptr<platform::Sprite>& out) {
        std::string name;
        f.Get(key, name);
        if (name.empty()) return;
        out = platform::Resources::LoadSprite(name);
        if (!out) ctx.Error(std::string(key) + ": no picture \"" + name + "\"");
    };
    picture("injuryIcon", injuryIcon);
    picture("redCardIcon", redCardIcon);
    picture("devMessageImage", devMessageImage);
    // Lists the names read above once more; a field added there must be added here too, or it is
    // reported as unknown.
    ReportUnknownFields(
        fields, ctx,
        {"titleText", "versionText", "myStadium", "myCoachName", "matchHomeTeamShirt", "matchHomeTeamName",
         "matchHomeCountry", "matchHomeDivision", "matchHomePoints", "matchHomePosition", "moraleImage",
         "matchAwayTeamShirt", "matchAwayTeamName", "matchAwayCountry", "matchAwayDivision", "matchAwayPoints",
         "matchAwayPosition", "opponentMoraleImage", "homeAway", "firstLegScore", "bankAmount", "salariesAmount",
         "ticketsAmount", "ticketsAmountTitle", "playerGroup", "playerGroupResize", "playersScroll",
         "playerPrefab19", "injuryIcon", "redCardIcon", "mainButtons", "menuPanel", "menuGroup", "menuItemPrefab",
         "devMessageImage", "changeSalaryPanel", "salaryPanelContent", "salaryPicker", "proposeSalaryBtn",
         "cancelSalaryBtn", "selectedColor", "unselectedColor"});
}

} // namespace zorbalo
