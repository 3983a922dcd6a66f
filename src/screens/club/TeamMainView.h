// The club screen: a human coach's turn. The season loop opens it (ScreenController::ShowTeamView) for a club
// whose present coach manages it and waits until the club's match is prepared. On opening it runs the
// start-of-turn checks (the forced sale in debt, a salary demand, the sponsorship), the ranking steps, the save
// suggestion and the daily video bonus, and shows the title, both match panels, the finances and the squad. Its
// menus lead to every other club screen and to read-only tables; its dialogs change salaries and sell players.
// The turn ends when the coach picks a formation and confirms the line-up, or when the club no longer has a
// present coach, in which case the computer prepares the match.
//
// The class is defined in three files: the turn, the panels and the squad (TeamMainView.cpp), the menus and
// information tables (TeamMainViewMenus.cpp), the salary demand, salary and sale dialogs and the player card's
// actions (TeamMainViewSalary.cpp).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "foundation/Color.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class Button;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Sprite;
class TemplateContext;
class Text;
} // namespace platform

class Match;
class Player;
class PickerScrollList;
class ResizeCellGroup;
class Team;
class ZorList;
enum class PlayerDetailsReturnAction : int32_t;

class TeamMainView : public ZorView {
public:
    // The menus the panel shows.
    enum class Menu : int32_t { Match = 0, Season = 1, Finance = 2, Zorbalo = 3, Facebook = 4, Developer = 5, Dump = 6 };
    // The kinds of menu item, each with its style and press behaviour.
    enum class MenuItemFormat : int32_t { Standard = 0, Title = 1, Disabled = 2, Close = 3, Highlight = 4 };

    // The salaries offered and accepted on this screen.
    static constexpr int64_t MIN_SALARY = 100;
    static constexpr int64_t MAX_SALARY = 200000;

    // ---- Set in the template: the turn (TeamMainView.cpp) --------------------------------------------------
    platform::ComponentRef<platform::Text> titleText;
    platform::ComponentRef<platform::Text> versionText;
    platform::ComponentRef<platform::Text> myStadium;
    platform::ComponentRef<platform::Text> myCoachName;
    platform::ComponentRef<platform::Image> matchHomeTeamShirt;
    platform::ComponentRef<platform::Text> matchHomeTeamName;
    platform::ComponentRef<platform::Text> matchHomeCountry;
    platform::ComponentRef<platform::Text> matchHomeDivision;
    platform::ComponentRef<platform::Text> matchHomePoints;
    platform::ComponentRef<platform::Text> matchHomePosition;
    platform::ComponentRef<platform::Image> moraleImage;
    platform::ComponentRef<platform::Image> matchAwayTeamShirt;
    platform::ComponentRef<platform::Text> matchAwayTeamName;
    platform::ComponentRef<platform::Text> matchAwayCountry;
    platform::ComponentRef<platform::Text> matchAwayDivision;
    platform::ComponentRef<platform::Text> matchAwayPoints;
    platform::ComponentRef<platform::Text> matchAwayPosition;
    platform::ComponentRef<platform::Image> opponentMoraleImage;
    platform::ComponentRef<platform::Text> homeAway;
    platform::ComponentRef<platform::Text> firstLegScore;
    platform::ComponentRef<platform::Text> bankAmount;
    platform::ComponentRef<platform::Text> salariesAmount;
    platform::ComponentRef<platform::Text> ticketsAmount;
    platform::ComponentRef<platform::Text> ticketsAmountTitle;
    platform::ComponentRef<platform::RectTransform> playerGroup;
    platform::ComponentRef<ResizeCellGroup> playerGroupResize;
    platform::ComponentRef<platform::ScrollRect> playersScroll;
    platform::ObjectRef playerPrefab19;
    std::shared_ptr<platform::Sprite> injuryIcon;
    std::shared_ptr<platform::Sprite> redCardIcon;
    platform::ComponentRef<platform::RectTransform> mainButtons;

    // ---- Set in the template: the menus (TeamMainViewMenus.cpp) --------------------------------------------
    platform::ObjectRef menuPanel;
    platform::ComponentRef<platform::RectTransform> menuGroup;
    platform::ObjectRef menuItemPrefab;
    std::shared_ptr<platform::Sprite> devMessageImage;

    // ---- Set in the template: the salary dialog (TeamMainViewSalary.cpp) -----------------------------------
    platform::ObjectRef changeSalaryPanel;
    platform::ObjectRef salaryPanelContent;
    platform::ObjectRef salaryPicker;
    platform::ComponentRef<platform::Button> proposeSalaryBtn;
    platform::ComponentRef<platform::Button> cancelSalaryBtn;
    Color selectedColor{1.0f, 1.0f, 1.0f, 1.0f};
    Color unselectedColor{1.0f, 1.0f, 1.0f, 0.0f};

    // ---- Turn state ---------------------------------------------------------------------------------------
    std::shared_ptr<Team> myTeam;
    std::shared_ptr<Team> myOpponent;
    std::map<std::shared_ptr<Player>, platform::ObjectRef> playerObjList;
    bool listFilled = false;
    std::shared_ptr<Match> currentMatch;
    std::shared_ptr<Player> selectedPlayer;
    std::shared_ptr<ZorList> calendarTable;
    bool salaryPickerInitialized = false;
    int64_t playerSalaryDemand = -1;
    bool showMyStanding = false;
    bool showOpponentStanding = false;
    platform::ObjectRef tempSellPlayerDetailsView;
    platform::ObjectRef tempSalaryPlayerDetailsView;

    // Format texts, translated by LoadLanguage (the "#>" texts stand until the first translation).
    std::string bestFormationText = "#>Select best";
    std::string salaryOutOfBoundsMsg = "#>Salary value is invalid!";
    std::string salaryNotAcceptedMsg = "#>Change of salary not acceptable!";
    std::string salaryMustAcceptCantSellMsg = "#>Must accept salary change! Can't Sell";
    std::string salaryMustAcceptNoOffersMsg = "#>Must accept salary change! No Offers";
    std::string cantChangeSalaryMsg = "#>Can't change player salary";
    std::string noPlayerSelectedMsg = "#>Must select a player first";
    std::string forcedPlayerSoldMsg = "#>Player was sold!";
    std::string mustSellMsg = "#>Must sell player";
    std::string salaryForcedRaiseMsg = "#>I demand a raise!! Must accept!";
    std::string salaryRaiseMsg = "#>I demand a raise!! Do you accept?";
    std::string salaryRaiseFailedToSell = "#>Salary raise refused!! Nobody wants me...";
    std::string salaryRaisePlayerSold = "#>Salary raise refused!! Player sold...";
    std::string suggestSaveMsg = "#>Want to save?";
    std::string saveQuitTitle = "#>Save";
    std::string saveQuitText = "#>Save Before Exit?";

    // ================================ The turn (TeamMainView.cpp) ===========================================
    void Awake() override;
    void OnDestroy() override;

    // Opens the turn: the checks, the ranking steps, the save suggestion and the daily bonus, in that order.
    void Initialize(std::shared_ptr<Team> myTeam, std::shared_ptr<Match> currentMatch);
    void ReloadElementsConfig() override;
    using ZorView::ReloadElementsConfig;
    void ResetView() override;
    using ZorView::ResetView;
    void CheckCurrentLayoutGroup() override;
    void CheckCurrentLayoutGroup(bool redraw);
    void ForceRearrangeElements() override;
    using ZorView::ForceRearrangeElements;
    void Update() override;
    void ApplyLayouts() override;
    using ZorView::ApplyLayouts;
    void OnApplicationPause(bool paused) override;

    void LoadLanguage();
    // Title, match panels and finance panel.
    void RefreshView();
    void UpdatePlayerList();
    void UpdatePlayerObject(const std::shared_ptr<Player>& player);
    void UpdateFinancesPanel();
    // The squad grid's size-change event: the rows are built the first time.
    void OnPlayerGridChanged();
    void FillPlayerObjectList();

    // Start-of-turn money steps; each returns whether it fired.
    bool CheckTeamFinance();
    void ShowForcedPlayerSell();
    bool CheckSponsorship();
    // The daily video bonus.
    void AskToShowDailyAd();
    void ShowDailyAd();
    void DailyAdSuccessfullySeen();
    void RemoveVideoAdsCallbacks();
    // The ranking steps of a new or loaded game's first turn.
    platform::Task RankingRoutine();
    bool CheckTeamMainActive() const;

    // The normal end: -1 for the best line-up, else an index of DataManager's formations.
    void FormationSelected(int index);
    void OnFormationSelectedPressed();
    platform::Task FinishedPreparingRoutine();
    // The other end: the club has no present coach any more.
    void CheckActiveCoach();
    platform::Task TryCoachResign();

    // ================================ The menus (TeamMainViewMenus.cpp) =====================================
    void ShowMenu(Menu menu);
    void AddMenuItem(std::string_view label, std::function<void()> action, MenuItemFormat format);
    void AddMenuFormationItem(std::string_view text, int formationIndex, bool enabled);
    void AddMenuCloseItem();
    void HideMenu();
    // Bound in the template.
    void MatchPressed();
    void SeasonPressed();
    void FinancePressed();
    void ZorbaloPressed();
    void OpponentPressed();
    void OpponentTeamPressed();
    void BankPressed();
    void StadiumPressed();
    void TicketsPressed();
    void OnWorldRankingPressed();
    void ShowPanel();
    // Entries.
    void ShowStandings();
    void ShowCalendar();
    void ShowCoachRanking();
    void ShowSeasonBalance();
    void ShowPrizes();
    void ShowPointsTable();
    void ShowInternalParameters();
    void AskCoachResign();
    void OpenTeamEditor();
    void OnTeamsEdited();
    void ChooseLanguage();
    void SetLanguage(const std::string& code);
    void AskExitGame();
    void OnExitSavePressed();
    void ExitSavedSuccess();
    void OnExitOnlyPressed();
    void OnCancelPressed();
    platform::Task MsgDlgViewPressed(int32_t messageType);
    // The local ranking's rows: the first 20 coaches by current social points and every human coach below them,
    // each with his rank. Sorts a copy of the list; the list itself keeps its order.
    static std::shared_ptr<class ListOfParameters> CoachRankingTable(const class ListOfCoaches& coaches);

    // ============ Salary demand, salary and sale dialogs, the card's actions (TeamMainViewSalary.cpp) ========
    void CheckPlayerSalaries();
    void PlayerSelected(const std::shared_ptr<Player>& player, bool autoScroll);
    void OnPlayerDetailsPressed();
    void OnPlayerDetailsReturnAction(platform::GameObject* card, std::shared_ptr<Player> player,
                                     PlayerDetailsReturnAction action);
    void SellOnePlayer(platform::GameObject* card, const std::shared_ptr<Player>& player);
    void SellOnePlayerConfirmed(const std::shared_ptr<Player>& player);
    void ChangeSalaryPressed();
    void SalaryPickerIncrease1000();
    void SalaryPickerDecrease1000();
    void SalaryPickerIncrease100();
    void SalaryPickerDecrease100();
    void ProposeSalaryPressed(const std::shared_ptr<Player>& player);
    void BackSalaryPressed(const std::shared_ptr<Player>& player);
    void ChangeSalaryComplete(const std::shared_ptr<Player>& player);
    // The answers to a refused proposal of a player who may be sold: he gets his demand, or he is sold.
    void PlayerDemandAccepted(const std::shared_ptr<Player>& player);
    void PlayerDemandRefused(const std::shared_ptr<Player>& player);
    // The salary shown by the picker's two columns, or -1 when they show no number.
    int64_t PickedSalary() const;
    // Shows the salary in the picker, kept within MIN_SALARY..MAX_SALARY.
    void ShowSalaryInPicker(int64_t salary);
    // Whether money, in single precision, is at least six times the salaries; a quotient that is not a number
    // is not.
    static bool MoneyCoversSalaries(float money, float salaries);
    // The raise demanded by a player whose fair salary is `fairSalary` (within MIN_SALARY..MAX_SALARY).
    static int64_t SalaryDemandFor(int64_t fairSalary);
    // The row of the auto-scroll: the squad list's new position (1 at the top, 0 at the bottom) for a row of
    // height h at index i of n rows in a view of height v, from the current position.
    static float ScrollPositionToShowRow(float current, float h, int n, int i, float v);

private:
    // Sells the player to his best bidder for the bidder's offer, at the salary the bidder pays for his skill;
    // the bidder, or nullptr (a warning, nothing sold) when no bidder is left.
    Team* SellToBestBidder(const std::shared_ptr<Player>& player);
    PickerScrollList* SalaryPickerColumn(int column) const;
    void FillSalaryPicker();
    void StepSalaryPicker(int64_t step);
    // The action wrapped so that it runs only while this screen lives.
    std::function<void()> WhileAlive(std::function<void()> action);

public:

    // Fields: every element above by its field name ({"$ref"} for objects and components, a sprite resource
    // name for injuryIcon, redCardIcon and devMessageImage, a colour for selectedColor and unselectedColor).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);
};

} // namespace zorbalo
