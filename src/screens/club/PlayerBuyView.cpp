// The transfer search: the criteria panel, the four pickers, the search, the sorted result rows and the
// purchase of one of them.
#include "screens/club/PlayerBuyView.h"

#include <charconv>
#include <cmath>
#include <span>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "foundation/LanguageController.h"
#include "foundation/ListOfParameters.h"
#include "foundation/ZorParameter.h"
#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "screens/matchday/ListRows.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"

namespace zorbalo {

namespace {

constexpr ZorParameterPermissions kPickerRow[] = {ZorParameterPermissions::RadioButton,
                                                  ZorParameterPermissions::EditablePublic};

constexpr const char* kAny = "any";
constexpr const char* kAnyLabel = "PLAYERBUY_ANY";
constexpr std::array<const char*, 4> kPositionKeys = {"Goalkeeper", "Defender", "Midfield", "Forward"};
constexpr std::array<const char*, 6> kBehaviourKeys = {"FairPlay", "Gentleman", "Standard",
                                                       "Aggressive", "Fighter", "Rascal"};

struct PickerRow {
    std::string key;
    std::string label;
};

// One radio row per entry, made or read back; the selection array holds each row's flag.
void ManageRadioRows(Util::ManageOption mode, ListOfParameters& list, const std::vector<PickerRow>& rows,
                     std::span<bool> selected) {
    for (size_t i = 0; i < rows.size() && i < selected.size(); ++i) {
        const OptionValue value =
            Util::ManageOneOption(mode, rows[i].key, rows[i].label, std::nullopt, std::nullopt,
                                  OptionValue(static_cast<bool>(selected[i])), OptionValue(false), &list, kPickerRow);
        selected[i] = value.AsBool();
    }
}

// Each marked row applied in turn leaves the last one: its index, or -1 when none is marked.
int LastMarked(std::span<const bool> selected) {
    for (size_t i = selected.size(); i-- > 0;)
        if (selected[i]) return static_cast<int>(i);
    return -1;
}

// The first marked row other than the current choice, or -1: choosing the current one again changes nothing.
int FirstOtherMarked(std::span<const bool> selected, int current) {
    for (size_t i = 0; i < selected.size(); ++i)
        if (selected[i] && static_cast<int>(i) != current) return static_cast<int>(i);
    return -1;
}

// "PREFIX_<NAME>" translated, the name in upper case.
std::string NamedText(std::string_view prefix, std::string_view name) {
    return LanguageController::Translate(fmt::format("{}{}", prefix, Util::ToUpperAscii(name)));
}

template <size_t N>
std::vector<PickerRow> NamedRows(std::string_view prefix, const std::array<std::string_view, N>& names) {
    std::vector<PickerRow> rows;
    for (std::string_view name : names) rows.push_back({std::string(name), NamedText(prefix, name)});
    return rows;
}

// The code a filter text holds: 0 for none, else the value + 1. A text that is no whole number, or a code
// outside [0, count], reads as none.
int ReadFilterCode(const platform::Text* text, int count) {
    if (!text) return 0;
    int code = 0;
    const std::string& s = text->text;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), code);
    if (error != std::errc() || end != s.data() + s.size() || code < 0 || code > count) {
        platform::Log::Warningf("PlayerBuyView: the filter code \"{}\" is not valid; no filter", s);
        return 0;
    }
    return code;
}

std::string WholeValue(const platform::Slider* slider) {
    return slider ? std::to_string(static_cast<int>(std::trunc(slider->value()))) : std::string();
}

void SetText(platform::ComponentRef<platform::Text>& ref, std::string value) {
    if (platform::Text* text = ref.Get()) text->text = std::move(value);
}

void SetActive(platform::ObjectRef& ref, bool active) {
    if (platform::GameObject* object = ref.Get()) object->SetActive(active);
}

// A slider's change: its label shows the whole value, and the other end of the range is pulled along when it
// would be passed (the minimum may not lie above the maximum).
void KeepRange(platform::Slider* changed, platform::ComponentRef<platform::Text>& label, platform::Slider* other,
               bool changedIsMinimum) {
    if (!changed) return;
    SetText(label, WholeValue(changed));
    if (!other) return;
    const bool passed = changedIsMinimum ? changed->value() > other->value() : changed->value() < other->value();
    if (passed) other->SetValue(changed->value());
}

} // namespace

void PlayerBuyView::Awake() {
    RegisterHandler("ApplySearch", [this] { ApplySearch(); });
    RegisterHandler("SearchPressed", [this] { SearchPressed(); });
    RegisterHandler("SearchBackPressed", [this] { SearchBackPressed(); });
    RegisterHandler("BackPressed", [this] { BackPressed(); });
    RegisterHandler("PositionPressed", [this] { PositionPressed(); });
    RegisterHandler("BehaviourPressed", [this] { BehaviourPressed(); });
    RegisterHandler("OnSortFieldClick", [this] { OnSortFieldClick(); });
    RegisterHandler("OnSortOrderClick", [this] { OnSortOrderClick(); });
    RegisterHandler("OnMinSkillValueChange", [this] { OnMinSkillValueChange(); });
    RegisterHandler("OnMaxSkillValueChange", [this] { OnMaxSkillValueChange(); });
    RegisterHandler("OnMinAgelValueChange", [this] { OnMinAgelValueChange(); });
    RegisterHandler("OnMaxAgeValueChange", [this] { OnMaxAgeValueChange(); });
    RegisterHandler("OnGridChanged", [this] { OnGridChanged(); });
}

// ---- Opening ---------------------------------------------------------------------------------------------

void PlayerBuyView::Initialize(std::shared_ptr<Coach> forCoach, Action onClose) {
    onCloseView = std::move(onClose);
    coach = std::move(forCoach);
    ResetView();
    if (!coach) {
        platform::Log::Error("PlayerBuyView.Initialize(): no coach; the screen closes");
        Close();
        return;
    }
    if (!coach->searchOptions) coach->searchOptions = std::make_shared<Coach::PlayerSearchOptions>();
    const Coach::PlayerSearchOptions& options = Options();

    if (platform::InputField* name = playerNameField.Get()) name->SetText(options.playerName);
    if (platform::Toggle* star = starPlayerToggle.Get()) star->SetIsOn(options.starPlayer, false);
    if (platform::Toggle* nationality = nationalityToggle.Get())
        nationality->SetIsOn(options.filterByNationality, false);
    FillPositionTexts();
    FillBehaviourTexts();
    for (platform::Slider* slider : {minSkillSlider.Get(), maxSkillSlider.Get()}) {
        if (!slider) continue;
        slider->minValue = static_cast<float>(DataManager::PLAYER_SKILL_MIN);
        slider->maxValue = static_cast<float>(DataManager::PLAYER_SKILL_MAX);
    }
    // The maximum first, so that a minimum above it pulls it along.
    if (platform::Slider* max = maxSkillSlider.Get()) {
        max->SetValue(static_cast<float>(options.maxSkill));
        SetText(maxSkillValue, WholeValue(max));
    }
    if (platform::Slider* min = minSkillSlider.Get()) {
        min->SetValue(static_cast<float>(options.minSkill));
        SetText(minSkillValue, WholeValue(min));
    }
    SetText(minAgeValue, WholeValue(minAgeSlider.Get()));
    SetText(maxAgeValue, WholeValue(maxAgeSlider.Get()));
    FillSortTexts();

    if (platform::GameObject* group = optionsGroup.Get()) {
        bool darkenThis = false, darkenNext = false;
        for (int i = 0; i < group->ChildCount(); ++i)
            if (platform::GameObject* row = group->Child(i); row->activeSelf())
                DarkenListBackgroundObj(row, darkenThis, darkenNext);
    }
    Update();
    gameObject()->SetActive(true);
    ShowSearchPanel();
}

void PlayerBuyView::ResetView() {
    ZorView::ResetView();
    isBuying = false;
    const Team* team = BuyingTeam();
    SetText(moneyTotal, LanguageController::Translate("PLAYERBUY_MONEYTOTAL", Util::MoneyString(team ? team->Money() : 0)));
    SetText(searchLimit, LanguageController::Translate("PLAYERBUY_SEARCHLIMIT", DataManager::PLAYERSEARCH_SIZE_MAX));
    CheckCurrentLayoutGroup();
}

void PlayerBuyView::ForceRearrangeElements() { ForceRearrange(DEFAULT_REARRANGE_FRAMES); }

Team* PlayerBuyView::BuyingTeam() const { return coach ? coach->MyTeam() : nullptr; }

void PlayerBuyView::FillPositionTexts() {
    const Coach::PlayerSearchOptions& options = Options();
    SetText(txtPositionDesc, options.filterByPosition ? Player::GetPositionDesc(options.playerPosition)
                                                      : LanguageController::Translate(kAnyLabel));
    SetText(txtPositionValue,
            std::to_string(options.filterByPosition ? static_cast<int>(options.playerPosition) + 1 : 0));
}

void PlayerBuyView::FillBehaviourTexts() {
    const Coach::PlayerSearchOptions& options = Options();
    SetText(txtBehaviourDesc, options.filterByBehaviour ? Player::GetBehaviourDesc(options.playerBehaviour)
                                                        : LanguageController::Translate(kAnyLabel));
    SetText(txtBehaviourValue,
            std::to_string(options.filterByBehaviour ? static_cast<int>(options.playerBehaviour) + 1 : 0));
}

void PlayerBuyView::FillSortTexts() {
    const Coach::PlayerSearchSortCriteria& sort = Options().sortCriteria;
    const auto field = static_cast<size_t>(sort.sortField);
    const auto order = static_cast<size_t>(sort.sortOrder);
    SetText(txtSortField, field < SORT_FIELD_NAMES.size() ? NamedText("SORT_FIELD_", SORT_FIELD_NAMES[field]) : "");
    SetText(txtSortOrder, order < SORT_ORDER_NAMES.size() ? NamedText("SORT_ORDER_", SORT_ORDER_NAMES[order]) : "");
}

void PlayerBuyView::ShowSearchPanel() {
    forceRedrawLayout = true;
    ForceRearrangeElements();
    SetActive(searchPanelObj, true);
    SetActive(playersFoundObj, false);
}

void PlayerBuyView::ShowResultPanel() {
    SetGameObjectTransparent(playersFoundObj.Get(), true);
    forceRedrawLayout = true;
    ResetView();
    Update();
    SetActive(playersFoundObj, true);
    SetActive(searchPanelObj, false);
}

// ---- Criteria ----------------------------------------------------------------------------------------------

void PlayerBuyView::OnMinSkillValueChange() {
    KeepRange(minSkillSlider.Get(), minSkillValue, maxSkillSlider.Get(), true);
}
void PlayerBuyView::OnMaxSkillValueChange() {
    KeepRange(maxSkillSlider.Get(), maxSkillValue, minSkillSlider.Get(), false);
}
void PlayerBuyView::OnMinAgelValueChange() { KeepRange(minAgeSlider.Get(), minAgeValue, maxAgeSlider.Get(), true); }
void PlayerBuyView::OnMaxAgeValueChange() { KeepRange(maxAgeSlider.Get(), maxAgeValue, minAgeSlider.Get(), false); }

// ---- Pickers -----------------------------------------------------------------------------------------------

void PlayerBuyView::ManagePositions(Util::ManageOption mode, ListOfParameters& list) {
    std::vector<PickerRow> rows = {{kAny, kAnyLabel}};
    for (size_t p = 0; p < kPositionKeys.size(); ++p)
        rows.push_back({kPositionKeys[p], Player::GetPositionDesc(static_cast<PlayerPosition>(p))});
    ManageRadioRows(mode, list, rows, positionSelected);
}

void PlayerBuyView::ManageBehaviours(Util::ManageOption mode, ListOfParameters& list) {
    std::vector<PickerRow> rows = {{kAny, kAnyLabel}};
    for (size_t b = 0; b < kBehaviourKeys.size(); ++b)
        rows.push_back({kBehaviourKeys[b], Player::GetBehaviourDesc(static_cast<PlayerBehaviour>(b + 1))});
    ManageRadioRows(mode, list, rows, behaviourSelected);
}

void PlayerBuyView::ManageSortFields(Util::ManageOption mode, ListOfParameters& list) {
    ManageRadioRows(mode, list, NamedRows("SORT_FIELD_", SORT_FIELD_NAMES), sortFieldSelected);
}

void PlayerBuyView::ManageSortOrders(Util::ManageOption mode, ListOfParameters& list) {
    ManageRadioRows(mode, list, NamedRows("SORT_ORDER_", SORT_ORDER_NAMES), sortOrderSelected);
}

void PlayerBuyView::OpenPicker(std::string_view title, void (*manage)(Util::ManageOption, ListOfParameters&),
                               void (PlayerBuyView::*saved)(ListOfParameters&)) {
    ScreenController* controller = ScreenController::instance;
    if (!controller || !coach) return;
    auto list = std::make_shared<ListOfParameters>();
    manage(Util::ManageOption::CreateParameter, *list);
    const platform::ObjectRef self = gameObject()->Ref();
    controller->ShowParameterEditor(
        title, list,
        [this, self, saved](ListOfParameters& edited) {
            if (self.Alive() && !IsClosed()) (this->*saved)(edited);
        },
        GridViewMode::Normal);
}

void PlayerBuyView::PositionPressed() {
    if (!coach) return;
    const Coach::PlayerSearchOptions& options = Options();
    positionSelected.fill(false);
    positionSelected[options.filterByPosition ? static_cast<size_t>(options.playerPosition) + 1 : 0] = true;
    OpenPicker("ID:PLAYERBUY_POSITION", &PlayerBuyView::ManagePositions, &PlayerBuyView::PositionsSaved);
}

void PlayerBuyView::BehaviourPressed() {
    if (!coach) return;
    const Coach::PlayerSearchOptions& options = Options();
    behaviourSelected.fill(false);
    // Behaviours start at 1, so a behaviour's row is its value.
    behaviourSelected[options.filterByBehaviour ? static_cast<size_t>(options.playerBehaviour) : 0] = true;
    OpenPicker("ID:PLAYERBUY_BEHAVIOUR", &PlayerBuyView::ManageBehaviours, &PlayerBuyView::BehavioursSaved);
}

void PlayerBuyView::OnSortFieldClick() {
    if (!coach) return;
    sortFieldSelected.fill(false);
    sortFieldSelected[static_cast<size_t>(Options().sortCriteria.sortField)] = true;
    OpenPicker("ID:SORT_FIELD_TITLE", &PlayerBuyView::ManageSortFields, &PlayerBuyView::SortFieldsSaved);
}

void PlayerBuyView::OnSortOrderClick() {
    if (!coach) return;
    sortOrderSelected.fill(false);
    sortOrderSelected[static_cast<size_t>(Options().sortCriteria.sortOrder)] = true;
    OpenPicker("ID:SORT_ORDER_TITLE", &PlayerBuyView::ManageSortOrders, &PlayerBuyView::SortOrdersSaved);
}

void PlayerBuyView::PositionsSaved(ListOfParameters& list) {
    ManagePositions(Util::ManageOption::ReadParameter, list);
    Coach::PlayerSearchOptions& options = Options();
    if (const int row = LastMarked(positionSelected); row >= 0) {
        options.filterByPosition = row > 0;
        if (row > 0) options.playerPosition = static_cast<PlayerPosition>(row - 1);
    }
    FillPositionTexts();
}

void PlayerBuyView::BehavioursSaved(ListOfParameters& list) {
    ManageBehaviours(Util::ManageOption::ReadParameter, list);
    Coach::PlayerSearchOptions& options = Options();
    // Behaviours start at 1, so a behaviour's row is its value.
    if (const int row = LastMarked(behaviourSelected); row >= 0) {
        options.filterByBehaviour = row > 0;
        if (row > 0) options.playerBehaviour = static_cast<PlayerBehaviour>(row);
    }
    FillBehaviourTexts();
}

void PlayerBuyView::SortFieldsSaved(ListOfParameters& list) {
    ManageSortFields(Util::ManageOption::ReadParameter, list);
    Coach::PlayerSearchSortCriteria& sort = Options().sortCriteria;
    const int row = FirstOtherMarked(sortFieldSelected, static_cast<int>(sort.sortField));
    if (row < 0) return;
    sort.sortField = static_cast<SortField>(row);
    FillSortTexts();
    RefreshPlayerList();
}

void PlayerBuyView::SortOrdersSaved(ListOfParameters& list) {
    ManageSortOrders(Util::ManageOption::ReadParameter, list);
    Coach::PlayerSearchSortCriteria& sort = Options().sortCriteria;
    const int row = FirstOtherMarked(sortOrderSelected, static_cast<int>(sort.sortOrder));
    if (row < 0) return;
    sort.sortOrder = static_cast<SortOrder>(row);
    FillSortTexts();
    RefreshPlayerList();
}

// ---- Searching and the rows ----------------------------------------------------------------------------------

void PlayerBuyView::ApplySearch() {
    if (!coach || IsClosed()) return;
    Coach::PlayerSearchOptions& options = Options();
    if (const platform::InputField* name = playerNameField.Get()) options.playerName = name->text();
    if (const platform::Toggle* star = starPlayerToggle.Get()) options.starPlayer = star->isOn();
    if (const platform::Toggle* nationality = nationalityToggle.Get())
        options.filterByNationality = nationality->isOn();
    const int position = ReadFilterCode(txtPositionValue.Get(), NUM_PLAYER_POSITIONS);
    options.filterByPosition = position != 0;
    if (position != 0) options.playerPosition = static_cast<PlayerPosition>(position - 1);
    const int behaviour = ReadFilterCode(txtBehaviourValue.Get(), static_cast<int>(kBehaviourKeys.size()) + 1);
    // Code 1 would be behaviour 0, which no player has: it reads as none too.
    options.filterByBehaviour = behaviour > 1;
    if (behaviour > 1) options.playerBehaviour = static_cast<PlayerBehaviour>(behaviour - 1);
    if (const platform::Slider* max = maxSkillSlider.Get()) options.maxSkill = static_cast<int32_t>(max->value());
    if (const platform::Slider* min = minSkillSlider.Get()) options.minSkill = static_cast<int32_t>(min->value());

    const DataManager* dm = DataManager::instance;
    playersFound = std::make_shared<ListOfPlayers>(
        dm && dm->allPlayers ? dm->allPlayers->GetPlayersBySearch(options, BuyingTeam(), DataManager::PLAYERSEARCH_SIZE_MAX)
                             : ListOfPlayers());

    if (playersFound->Count() > 0) {
        listFilled = false;
        ShowResultPanel();
        // Before the grid has ever reported its cell size, its report builds the rows.
        if (gridSized_) RefreshPlayerList();
        return;
    }
    if (ScreenController* controller = ScreenController::instance) {
        const platform::ObjectRef self = gameObject()->Ref();
        controller->ShowInfoPopUp("PLAYERBUY_NOPLAYERSFOUND", [this, self] {
            if (self.Alive() && !IsClosed()) ShowSearchPanel();
        });
    }
}

void PlayerBuyView::OnGridChanged() {
    gridSized_ = true;
    CheckCurrentLayoutGroup();
    if (!listFilled)
        RefreshPlayerList();
    else
        ForceRearrangeElements();
}

void PlayerBuyView::RefreshPlayerList() {
    if (!playersFound || !coach) return;
    playersFound->SortByPlayerSearchOptions(Options().sortCriteria);
    {
        ListRows rows(*this, playersGroupParent.Get(), playerRowPrefab19.Get());
        if (!rows.Ready()) return;
        const platform::ObjectRef self = gameObject()->Ref();
        for (int i = 0; i < playersFound->Count(); ++i) {
            const std::shared_ptr<Player> player = playersFound->Player(i);
            platform::GameObject* row = rows.NewRow();
            if (!row || !player) continue;
            const Team* club = player->Team();
            player->FillPrefabForBuy(row, club && club->IsPlayerForSale(*player),
                                     club ? club->CanSellPlayer(*player) : SellPlayer::OK, true);
            if (platform::Button* button = row->GetComponentInChildren<platform::Button>(true))
                button->onClick = [this, self, player] {
                    if (self.Alive()) RunIfOpen("PlayerBuyView.PlayerSelected", [this, player] { PlayerSelected(player); });
                };
        }
    }
    listFilled = true;
    ForceRearrangeElements();
    StartCoroutine(ISetGameObjectTransparent(playersFoundObj, false), "PlayerBuyView.ISetGameObjectTransparent");
}

// ---- Buying --------------------------------------------------------------------------------------------------

void PlayerBuyView::PlayerSelected(const std::shared_ptr<Player>& player) {
    if (isBuying) {
        platform::Log::Warning("PlayerBuyView.PlayerSelected(): a purchase is in progress; the press is ignored");
        return;
    }
    Team* team = BuyingTeam();
    if (!player || !team) return;
    isBuying = true;
    selectedPlayer = player;
    const platform::ObjectRef self = gameObject()->Ref();
    team->TryBuyPlayerHuman(
        player, player->directSellPrice,
        [this, self] {
            if (self.Alive()) BuyPlayerConfirmed();
        },
        [this, self] {
            if (self.Alive()) BuyPlayerCancelled();
        });
}

void PlayerBuyView::BuyPlayerCancelled() {
    platform::Log::Info("Player buy cancelled");
    isBuying = false;
}

void PlayerBuyView::BuyPlayerConfirmed() {
    isBuying = false;
    const std::string name = selectedPlayer ? selectedPlayer->ChangedName().value_or(
                                                  selectedPlayer->OriginalName().value_or(std::string()))
                                            : std::string();
    if (ScreenController* controller = ScreenController::instance) {
        const platform::ObjectRef self = gameObject()->Ref();
        controller->ShowInfoPopUp(LanguageController::Translate("PLAYERBUY_BOUGHT", name), [this, self] {
            if (self.Alive()) ApplySearch();
        });
    }
    // At once: the new balance shows behind the message.
    ResetView();
}

// ---- Leaving -------------------------------------------------------------------------------------------------

void PlayerBuyView::SearchPressed() { ShowSearchPanel(); }
void PlayerBuyView::SearchBackPressed() { ShowSearchPanel(); }

void PlayerBuyView::BackPressed() {
    if (onCloseView) {
        const Action action = onCloseView;
        action();
    }
    Close();
}

void PlayerBuyView::Update() {
    CheckCurrentLayoutGroup();
    ZorView::Update();
}

void PlayerBuyView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.RefObject("searchPanelObj", searchPanelObj);
    f.RefObject("optionsGroup", optionsGroup);
    f.Ref("playerNameField", playerNameField);
    f.Ref("starPlayerToggle", starPlayerToggle);
    f.Ref("nationalityToggle", nationalityToggle);
    f.Ref("minSkillSlider", minSkillSlider);
    f.Ref("maxSkillSlider", maxSkillSlider);
    f.Ref("minSkillValue", minSkillValue);
    f.Ref("maxSkillValue", maxSkillValue);
    f.Ref("minAgeSlider", minAgeSlider);
    f.Ref("maxAgeSlider", maxAgeSlider);
    f.Ref("minAgeValue", minAgeValue);
    f.Ref("maxAgeValue", maxAgeValue);
    f.Ref("txtPositionDesc", txtPositionDesc);
    f.Ref("txtPositionValue", txtPositionValue);
    f.Ref("txtBehaviourDesc", txtBehaviourDesc);
    f.Ref("txtBehaviourValue", txtBehaviourValue);
    f.Ref("txtSortField", txtSortField);
    f.Ref("txtSortOrder", txtSortOrder);
    f.Ref("moneyTotal", moneyTotal);
    f.Ref("searchLimit", searchLimit);
    f.RefObject("playersFoundObj", playersFoundObj);
    f.Ref("playersGroupParent", playersGroupParent);
    f.RefObject("playerRowPrefab19", playerRowPrefab19);
    ReportUnknownFields(fields, ctx,
                        {"searchPanelObj", "optionsGroup", "playerNameField", "starPlayerToggle", "nationalityToggle",
                         "minSkillSlider", "maxSkillSlider", "minSkillValue", "maxSkillValue", "minAgeSlider",
                         "maxAgeSlider", "minAgeValue", "maxAgeValue", "txtPositionDesc", "txtPositionValue",
                         "txtBehaviourDesc", "txtBehaviourValue", "txtSortField", "txtSortOrder", "moneyTotal",
                         "searchLimit", "playersFoundObj", "playersGroupParent", "playerRowPrefab19"});
}

} // namespace zorbalo
