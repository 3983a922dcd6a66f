// The transfer search: a human coach sets his criteria (name, position, behaviour, skill range, stars only,
// his own nationality only), gets at most 50 players of other clubs that are for sale, orders them by one of
// eight fields and buys one of them. The criteria are the coach's own search record, kept with the game, so he
// finds his last search again. Opened by ScreenController::ShowPlayerBuyView from the club screen's finance
// menu.
//
// The screen shows one of two panels: the search panel with the criteria, and the result panel with the rows.
// The position, behaviour, sort field and sort order are chosen in pickers (radio rows in the parameter grid).
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/Util.h"
#include "model/Coach.h"
#include "platform/engine/ObjectRef.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class InputField;
class RectTransform;
class Slider;
class TemplateContext;
class Text;
class Toggle;
} // namespace platform

class ListOfParameters;
class ListOfPlayers;
class Player;
class Team;

class PlayerBuyView : public ZorView {
public:
    using SortField = Coach::PlayerSearchSortCriteria::SortField;
    using SortOrder = Coach::PlayerSearchSortCriteria::SortOrder;

    static constexpr int NUM_SORT_FIELDS = 8;
    static constexpr int NUM_SORT_ORDERS = 2;
    // The names of the sort fields and orders in value order; their texts are "SORT_FIELD_<NAME>" and
    // "SORT_ORDER_<NAME>" with the name in upper case.
    static constexpr std::array<std::string_view, NUM_SORT_FIELDS> SORT_FIELD_NAMES = {
        "Name", "Skill", "Price", "Star", "Position", "Nationality", "Team", "Behaviour"};
    static constexpr std::array<std::string_view, NUM_SORT_ORDERS> SORT_ORDER_NAMES = {"Ascending", "Descending"};

    // ---- Set in the template ------------------------------------------------------------------------------
    platform::ObjectRef searchPanelObj;
    // The rows of the criteria; its active children are shaded alternately.
    platform::ObjectRef optionsGroup;
    platform::ComponentRef<platform::InputField> playerNameField;
    platform::ComponentRef<platform::Toggle> starPlayerToggle;
    platform::ComponentRef<platform::Toggle> nationalityToggle;
    platform::ComponentRef<platform::Slider> minSkillSlider;
    platform::ComponentRef<platform::Slider> maxSkillSlider;
    platform::ComponentRef<platform::Text> minSkillValue;
    platform::ComponentRef<platform::Text> maxSkillValue;
    // The age range's ranges come from the template; their values go nowhere.
    platform::ComponentRef<platform::Slider> minAgeSlider;
    platform::ComponentRef<platform::Slider> maxAgeSlider;
    platform::ComponentRef<platform::Text> minAgeValue;
    platform::ComponentRef<platform::Text> maxAgeValue;
    // The position filter's description, and its code: 0 for any position, else the position's value + 1.
    platform::ComponentRef<platform::Text> txtPositionDesc;
    platform::ComponentRef<platform::Text> txtPositionValue;
    // The same for the behaviour (FairPlay, value 1, is "2").
    platform::ComponentRef<platform::Text> txtBehaviourDesc;
    platform::ComponentRef<platform::Text> txtBehaviourValue;
    platform::ComponentRef<platform::Text> txtSortField;
    platform::ComponentRef<platform::Text> txtSortOrder;
    // The club's money and the result cap, seen above both panels.
    platform::ComponentRef<platform::Text> moneyTotal;
    platform::ComponentRef<platform::Text> searchLimit;
    platform::ObjectRef playersFoundObj;
    // The grid the result rows go under, and the row copied for each player (children "Value", "Team",
    // "Position", "Name", "Nationality", "Skill", "Behaviour", "GoalsScored", "Suspended" and a button).
    platform::ComponentRef<platform::RectTransform> playersGroupParent;
    platform::ObjectRef playerRowPrefab19;

    // ---- State --------------------------------------------------------------------------------------------
    std::shared_ptr<Coach> coach;
    Action onCloseView;
    // The player of the purchase in progress.
    std::shared_ptr<Player> selectedPlayer;
    // A purchase dialog is open: a second row press is ignored.
    bool isBuying = false;
    // The last result, over the world's players; none before the first search.
    std::shared_ptr<ListOfPlayers> playersFound;
    // The rows of the current result exist.
    bool listFilled = false;

    // The pickers' selections, rebuilt from the record each time a picker opens: any, then the four positions;
    // any, then the six behaviours; one per sort field; one per sort order.
    static inline std::array<bool, 5> positionSelected{};
    static inline std::array<bool, 7> behaviourSelected{};
    static inline std::array<bool, NUM_SORT_FIELDS> sortFieldSelected{};
    static inline std::array<bool, NUM_SORT_ORDERS> sortOrderSelected{};

    void Awake() override;

    // Opens on the search panel with the coach's criteria (a first opening gives him the default record).
    void Initialize(std::shared_ptr<Coach> coach, Action onCloseView);

    // The money and limit texts again; ends any purchase in progress.
    void ResetView() override;
    using ZorView::ResetView;
    // A pass of 3 frames at once, whatever is pending.
    void ForceRearrangeElements() override;
    using ZorView::ForceRearrangeElements;

    // ---- Bound in the template ----------------------------------------------------------------------------
    // Reads the criteria into the record, searches and shows the result (or says that nobody was found).
    void ApplySearch();
    // Back to the search panel.
    void SearchPressed();
    void SearchBackPressed();
    // Runs the closing action, then closes the screen.
    void BackPressed();
    // The four pickers.
    void PositionPressed();
    void BehaviourPressed();
    void OnSortFieldClick();
    void OnSortOrderClick();
    // Each shows its slider's value and keeps the minimum at most the maximum.
    void OnMinSkillValueChange();
    void OnMaxSkillValueChange();
    void OnMinAgelValueChange();
    void OnMaxAgeValueChange();
    // The result grid's change of cell size: builds the rows when they are not built yet.
    void OnGridChanged();

    // A result row's press: starts the purchase of that player.
    void PlayerSelected(const std::shared_ptr<Player>& player);
    // The purchase's outcome, called by the buying club.
    void BuyPlayerConfirmed();
    void BuyPlayerCancelled();

    // Sorts the result by the record's criteria and builds its rows.
    void RefreshPlayerList();

    // The pickers' rows made (CreateParameter) or read back (ReadParameter), each into its selection array.
    static void ManagePositions(Util::ManageOption mode, ListOfParameters& list);
    static void ManageBehaviours(Util::ManageOption mode, ListOfParameters& list);
    static void ManageSortFields(Util::ManageOption mode, ListOfParameters& list);
    static void ManageSortOrders(Util::ManageOption mode, ListOfParameters& list);

    // The pickers' save actions.
    void PositionsSaved(ListOfParameters& list);
    void BehavioursSaved(ListOfParameters& list);
    void SortFieldsSaved(ListOfParameters& list);
    void SortOrdersSaved(ListOfParameters& list);

    void Update() override;

    // Fields: every field of "Set in the template" by its name ({"$ref"} each).
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    Coach::PlayerSearchOptions& Options() const { return *coach->searchOptions; }
    Team* BuyingTeam() const;
    void FillPositionTexts();
    void FillBehaviourTexts();
    void FillSortTexts();
    void ShowSearchPanel();
    void ShowResultPanel();
    // Opens a picker of the parameter grid over the list the manager made; the save action runs only while
    // the screen is still open.
    void OpenPicker(std::string_view title, void (*manage)(Util::ManageOption, ListOfParameters&),
                    void (PlayerBuyView::*saved)(ListOfParameters&));
    // The grid has reported its cell size once: from then on a search builds its rows at once.
    bool gridSized_ = false;
};

} // namespace zorbalo
