// The line-up and substitution screen: its opening, the situation it is in, the three player lists and the
// event list, the taps with their rules, the exchanges with their validity and confirmation, and leaving.
#include "screens/matchday/SubstitutionsView.h"

#include <utility>

#include "foundation/BooleanObj.h"
#include "foundation/CompositeFormat.h"
#include "foundation/LanguageController.h"
#include "foundation/ScreenControllerInterface.h"
#include "model/ListOfPlayers.h"
#include "model/Match.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "ui/ScreenController.h"

namespace zorbalo {

using platform::GameObject;

namespace {

using Status = SubstitutionsView::SubstitutionModeStatus;
using Criteria = SubstitutionsView::HasPlayerInListCriteria;

bool IsKeeper(const Player& p) { return p.position == PlayerPosition::Goalkeeper; }

void SetText(GameObject* row, std::string_view child, std::string value) {
    GameObject* object = row ? row->FindPath(child) : nullptr;
    if (auto* text = object ? object->GetComponent<platform::Text>() : nullptr) text->text = std::move(value);
}

platform::Image* ImageOf(GameObject* row, std::string_view child) {
    GameObject* object = row ? row->FindPath(child) : nullptr;
    return object ? object->GetComponent<platform::Image>() : nullptr;
}

void DestroyChildren(platform::RectTransform* grid) {
    if (!grid) return;
    GameObject* parent = grid->gameObject();
    for (int i = 0; i < parent->ChildCount(); ++i)
        if (GameObject* child = parent->Child(i); child && !child->IsDestroyed()) GameObject::Destroy(child);
}

} // namespace

// ---- Opening ---------------------------------------------------------------------------------------------

void SubstitutionsView::Awake() {
    RegisterHandler("PlayPressed", [this] { PlayPressed(); });
    RegisterHandler("BackPressed", [this] { BackPressed(); });
    RegisterHandler("OnGridChanged", [this] { OnGridChanged(); });
}

void SubstitutionsView::Initialize(std::shared_ptr<Team> team, RunMode mode, Action playAction, bool wait,
                                   int minute, std::shared_ptr<Match> match) {
    SetViewTransparent(true);
    myTeam = std::move(team);
    runMode = mode;
    onPlayPressed = std::move(playAction);
    waitForInput = std::make_shared<BooleanObj>(wait);
    currentMatch = std::move(match);
    gameTime = minute;
    if (const ScreenControllerInterface* pictures = ScreenControllerInterface::instance) {
        injuryIcon = pictures->injuredEventIcon;
        redCardIcon = pictures->redCardEventIcon;
        yellowCardIcon = pictures->yellowCardEventIcon;
        secondYellowCardIcon = pictures->secondYellowCardEventIcon;
    }
    std::string_view titleKey = "SUBSTITUTES_TITLE_SUBSTITUTIONS";
    if (runMode == RunMode::SelectPlayers) {
        if (GameObject* events = eventsListObj.Get()) events->SetActive(false);
        titleKey = "SUBSTITUTES_TITLE_SELECTPLAYERS";
    } else {
        UpdateMatchEventList();
    }
    if (platform::Text* title = titleText.Get()) title->text = LanguageController::Translate(titleKey);
    ResetView();
    Update();
}

platform::Task SubstitutionsView::WaitForInput(std::shared_ptr<BooleanObj> flag, platform::ObjectRef screen) {
    if (!flag) co_return;
    while (flag->Value()) {
        // A screen taken away some other way (a scene load, its owner) will never clear the flag.
        const GameObject* object = screen.Get();
        if (!object || object->IsDestroyed()) co_return;
        co_await platform::NextFrame{};
    }
}

void SubstitutionsView::ResetView() {
    ZorView::ResetView();
    confirmSubstitutionMsg = LanguageController::Translate("SUBSTITUTES_CONFIRMSUBMSG");
    invalidSubstitutionMsg = LanguageController::Translate("SUBSTITUTES_INVALIDSUBMSG");
    invalidSelectionMsg = LanguageController::Translate("SUBSTITUTES_INVALIDSELECTMSG");
}

void SubstitutionsView::Update() {
    if (LanguageChanged()) ResetView();
    ZorView::Update();
}

void SubstitutionsView::OnGridChanged() {
    CheckCurrentLayoutGroup();
    if (!playerListFilled) UpdateView();
}

// ---- Situation and view ----------------------------------------------------------------------------------

bool SubstitutionsView::HasPlayerInList(const ListOfPlayers* list, HasPlayerInListCriteria criteria) {
    if (!list) return false;
    for (int i = 0; i < list->Count(); ++i) {
        const std::shared_ptr<Player> p = list->Player(i);
        if (!p) continue;
        const bool keeper = IsKeeper(*p);
        const bool injured = p->Injured() > 0;
        bool found = false;
        switch (criteria) {
        case Criteria::Keeper: found = keeper; break;
        case Criteria::Field: found = !keeper; break;
        case Criteria::Suspended: found = p->Suspended() > 0; break;
        case Criteria::Injured: found = injured; break;
        case Criteria::KeeperInjured: found = keeper && injured; break;
        case Criteria::FieldInjured: found = !keeper && injured; break;
        }
        if (found) return true;
    }
    return false;
}

void SubstitutionsView::ComputeSubstitutionModeStatus() {
    if (runMode != RunMode::Substitutions || !myTeam) {
        modeStatus = Status::Standard;
        return;
    }
    const ListOfPlayers* playing = myTeam->teamMatch.selectedPlayers.get();
    const ListOfPlayers* bench = myTeam->teamMatch.substitutePlayers.get();
    const bool left = myTeam->teamMatch.numSubstitutionsAvailable > 0;
    const bool benchFilled = bench && bench->Count() > 0;
    if (HasPlayerInList(playing, Criteria::Suspended))
        modeStatus = Status::RedCard;
    else if (HasPlayerInList(playing, Criteria::Injured))
        modeStatus = left && benchFilled && (HasPlayerInList(playing, Criteria::KeeperInjured) ||
                                             HasPlayerInList(bench, Criteria::Field))
                         ? Status::InjuredWithSubstitute
                         : Status::InjuredNoSubstitute;
    else if (!HasPlayerInList(playing, Criteria::Keeper) && HasPlayerInList(bench, Criteria::Keeper) && left)
        modeStatus = Status::NoKeeper;
    else
        modeStatus = left ? Status::Standard : Status::NoMoreSubstitutions;
}

std::string SubstitutionsView::StatusKeyName(SubstitutionModeStatus status) {
    switch (status) {
    case Status::Standard: return "STANDARD";
    case Status::RedCard: return "REDCARD";
    case Status::NoKeeper: return "NOKEEPER";
    case Status::InjuredWithSubstitute: return "INJUREDWITHSUBSTITUTE";
    case Status::InjuredNoSubstitute: return "INJUREDNOSUBSTITUTE";
    case Status::NoMoreSubstitutions: return "NOMORESUBSTITUTIONS";
    }
    return "STANDARD";
}

std::string SubstitutionsView::GetHelpText() const {
    switch (runMode) {
    case RunMode::ReadOnly: return {};
    case RunMode::SelectPlayers: return LanguageController::Translate("SUBSTITUTES_HELP_SELECTPALYERS");
    case RunMode::Substitutions: break;
    }
    return LanguageController::Translate("SUBSTITUTES_HELP_" + StatusKeyName(modeStatus));
}

void SubstitutionsView::UpdateView() {
    ComputeSubstitutionModeStatus();
    const ListOfPlayers* unused = myTeam ? myTeam->teamMatch.unusedPlayers.get() : nullptr;
    showUnusedPlayers = runMode == RunMode::SelectPlayers && unused && unused->Count() > 0;
    FillPlayerLists();
    if (!showUnusedPlayers)
        if (platform::RectTransform* grid = unusedParent.Get())
            if (GameObject* viewport = grid->gameObject()->parent())
                if (GameObject* panel = viewport->parent()) panel->SetActive(false);
    const bool selecting = runMode == RunMode::SelectPlayers;
    if (GameObject* play = playButton.Get()) play->SetActive(selecting);
    if (GameObject* back = backButton.Get()) back->SetActive(selecting);
    if (GameObject* done = doneButton.Get())
        done->SetActive(!selecting &&
                        (modeStatus == Status::Standard || modeStatus == Status::NoMoreSubstitutions));
    if (platform::Text* help = subsDescription.Get()) help->text = GetHelpText();
}

// ---- Lists -----------------------------------------------------------------------------------------------

std::shared_ptr<ListOfPlayers> SubstitutionsView::GetTheList(int listNumber) const {
    if (!myTeam) return nullptr;
    switch (listNumber) {
    case 1: return myTeam->teamMatch.selectedPlayers;
    case 2: return myTeam->teamMatch.substitutePlayers;
    case 3: return myTeam->teamMatch.unusedPlayers;
    default: return nullptr;
    }
}

SubstitutionsView::RowMap& SubstitutionsView::RowsOf(int listNumber) {
    if (listNumber == 1) return playingObjList;
    if (listNumber == 2) return substituteObjList;
    return unusedObjList;
}

void SubstitutionsView::FillPlayerLists() {
    selectedPlaying = selectedSubstitute = selectedUnused = nullptr;
    for (int n = 1; n <= 3; ++n)
        if (const auto list = GetTheList(n)) list->SortByPosition();
    playingObjList.clear();
    substituteObjList.clear();
    unusedObjList.clear();

    platform::RectTransform* grids[3] = {playingParent.Get(), substitutesParent.Get(), unusedParent.Get()};
    bool darkenThis = false;
    bool darkenNext = false;
    const int shown = showUnusedPlayers ? 3 : 2;
    for (int n = 1; n <= shown; ++n) {
        platform::RectTransform* grid = grids[n - 1];
        const auto list = GetTheList(n);
        if (!grid || !list || !playerObjPrefab19) continue;
        DestroyChildren(grid);
        GameObject* base = PreparePrefabBase(grid, playerObjPrefab19.Get());
        if (!base) continue;
        ReloadElementsConfig(base);
        RowMap& rows = RowsOf(n);
        for (int i = 0; i < list->Count(); ++i) {
            const std::shared_ptr<Player> player = list->Player(i);
            if (!player) continue;
            GameObject* row = CreatePlayerObj(grid, base, player);
            if (!row) continue;
            DarkenListBackgroundObj(row, darkenThis, darkenNext);
            rows[player.get()] = row->Ref();
        }
        GameObject::Destroy(base);
    }
    playerListFilled = true;
    ForceRearrangeElements();
    StartCoroutine(ISetViewTransparent(false), "SubstitutionsView.ISetViewTransparent");
}

GameObject* SubstitutionsView::CreatePlayerObj(platform::RectTransform* parent, const GameObject* rowBase,
                                               const std::shared_ptr<Player>& player) {
    GameObject* row = platform::Template::Clone(rowBase, parent->gameObject());
    if (!row) return nullptr;
    row->SetActive(true);
    SetText(row, "Name", player->GetName());
    SetText(row, "Position", player->PositionCode());
    SetText(row, "Skill", std::to_string(player->skill));
    if (platform::Image* icon = ImageOf(row, "Icon")) {
        const Player::PlayerMatch& m = player->playerMatch;
        std::shared_ptr<platform::Sprite> sprite;
        if (m.sentOff && m.YellowCards() > 1)
            sprite = secondYellowCardIcon;
        else if (m.sentOff)
            sprite = redCardIcon;
        else if (player->Injured() > 0)
            sprite = injuryIcon;
        else if (m.YellowCards() >= 1)
            sprite = yellowCardIcon;
        if (sprite) {
            icon->enabled = true;
            icon->sprite = std::move(sprite);
            icon->color = platform::UiColor{1, 1, 1, 1};
        }
    }
    if (platform::Image* selected = ImageOf(row, "SelectedBackground")) selected->enabled = false;
    if (auto* button = row->GetComponentInChildren<platform::Button>(true)) {
        button->handlerName.clear();
        button->onClick = [this, player] {
            RunIfOpen("OnPlayerSelected", [this, player] { OnPlayerSelected(player); });
        };
    }
    return row;
}

void SubstitutionsView::UpdateMatchEventList() {
    platform::RectTransform* grid = eventsParent.Get();
    if (!grid || !eventObjPrefab19 || !currentMatch) return;
    DestroyChildren(grid);
    GameObject* base = PreparePrefabBase(grid, eventObjPrefab19.Get());
    if (!base) return;
    ReloadElementsConfig(base);
    bool darkenThis = false;
    bool darkenNext = false;
    const auto& events = currentMatch->eventList;
    for (auto e = events.rbegin(); e != events.rend(); ++e) {
        GameObject* row = platform::Template::Clone(base, grid->gameObject());
        if (!row) continue;
        row->SetActive(true);
        DarkenListBackgroundObj(row, darkenThis, darkenNext);
        if (platform::Image* icon = ImageOf(row, "Icon")) {
            icon->sprite = e->GetSprite();
            icon->color = icon->sprite ? platform::UiColor{1, 1, 1, 1} : platform::UiColor{1, 1, 1, 0};
        }
        SetText(row, "Description", e->GetTextDescription(true, false));
        SetText(row, "GameTime", CompositeFormat::FormatWith("{0}'", e->gameTime).text);
        SetText(row, "Goals", e->ShowGoals() ? e->GetGoalsDescription(true) : std::string());
    }
    GameObject::Destroy(base);
    ForceRearrangeElements();
    StartCoroutine(ISetViewTransparent(false), "SubstitutionsView.ISetViewTransparent");
}

// ---- Taps ------------------------------------------------------------------------------------------------

std::shared_ptr<Player>* SubstitutionsView::SelectionOf(const Player& player, int& listNumber) {
    std::shared_ptr<Player>* selections[3] = {&selectedPlaying, &selectedSubstitute, &selectedUnused};
    for (int n = 1; n <= 3; ++n) {
        const auto list = GetTheList(n);
        if (list && list->Contains(&player)) {
            listNumber = n;
            return selections[n - 1];
        }
    }
    listNumber = 0;
    return nullptr;
}

void SubstitutionsView::SetSelectedBackground(const RowMap& rows, const Player* player, bool shown) const {
    if (!player) return;
    const auto found = rows.find(player);
    if (found == rows.end()) return;
    if (platform::Image* image = ImageOf(found->second.Get(), "SelectedBackground")) image->enabled = shown;
}

void SubstitutionsView::SwitchSelectedElement(std::shared_ptr<Player>& selection,
                                              const std::shared_ptr<Player>& player) {
    const RowMap& rows = &selection == &selectedPlaying      ? playingObjList
                         : &selection == &selectedSubstitute ? substituteObjList
                                                              : unusedObjList;
    SetSelectedBackground(rows, selection.get(), false);
    if (selection == player) {
        selection = nullptr;
        return;
    }
    selection = player;
    SetSelectedBackground(rows, player.get(), true);
}

void SubstitutionsView::DeselectAll() {
    selectedPlaying = selectedSubstitute = selectedUnused = nullptr;
    for (const RowMap* rows : {&playingObjList, &substituteObjList, &unusedObjList})
        for (const auto& [player, row] : *rows)
            if (platform::Image* image = ImageOf(row.Get(), "SelectedBackground")) image->enabled = false;
}

void SubstitutionsView::Reject(const std::string& message) {
    if (ScreenController* controller = ScreenController::instance) controller->ShowDialogPopUp("", message, {});
    DeselectAll();
}

void SubstitutionsView::RemoveWithoutReplacement(const std::shared_ptr<Player>& player) {
    if (const auto playing = GetTheList(1)) playing->Remove(player.get());
    UpdateView();
}

void SubstitutionsView::OnPlayerSelected(std::shared_ptr<Player> player) {
    if (!player || runMode == RunMode::ReadOnly || modeStatus == Status::NoMoreSubstitutions) return;
    int listNumber = 0;
    std::shared_ptr<Player>* selection = SelectionOf(*player, listNumber);
    if (!selection) return;
    SwitchSelectedElement(*selection, player);

    bool reject = false;
    switch (modeStatus) {
    case Status::Standard:
        if ((selectedPlaying && selectedSubstitute) || (selectedPlaying && selectedUnused) ||
            (selectedSubstitute && selectedUnused))
            SubstitutePlayer();
        break;
    case Status::RedCard:
        if (selectedPlaying && selectedPlaying->Suspended() > 0)
            RemoveWithoutReplacement(player);
        else
            reject = true;
        break;
    case Status::NoKeeper:
        if (selectedSubstitute && !IsKeeper(*selectedSubstitute))
            reject = true;
        else if (selectedSubstitute && selectedPlaying)
            SubstitutePlayer();
        break;
    case Status::InjuredWithSubstitute:
        if (!selectedPlaying || selectedPlaying->Injured() <= 0)
            reject = true;
        else if (selectedSubstitute)
            SubstitutePlayer();
        break;
    case Status::InjuredNoSubstitute:
        if (selectedPlaying && selectedPlaying->Injured() > 0)
            RemoveWithoutReplacement(player);
        else
            reject = true;
        break;
    case Status::NoMoreSubstitutions: break;
    }
    if (reject) Reject(invalidSelectionMsg);
    ComputeSubstitutionModeStatus();
}

// ---- Exchanges -------------------------------------------------------------------------------------------

bool SubstitutionsView::IsValidSubstitution(const Player& out, const Player& in) const {
    const bool keeperPlaying = HasPlayerInList(GetTheList(1).get(), Criteria::Keeper);
    const bool keeperOnBench = HasPlayerInList(GetTheList(2).get(), Criteria::Keeper);
    if (keeperPlaying && !IsKeeper(out)) return !IsKeeper(in);
    if ((keeperPlaying && out.Injured() <= 0) || keeperOnBench) return IsKeeper(in);
    return true;
}

void SubstitutionsView::SubstitutePlayer() {
    const int from = selectedPlaying ? 1 : 2;
    const int to = selectedUnused ? 3 : 2;
    const std::shared_ptr<Player> out = selectedPlaying ? selectedPlaying : selectedSubstitute;
    const std::shared_ptr<Player> in = selectedUnused ? selectedUnused : selectedSubstitute;
    if (!out || !in || from == to) return;
    if (from == 2) {
        SwapPlayers(GetTheList(from), out, GetTheList(to), in);
        return;
    }
    if (!IsValidSubstitution(*out, *in)) {
        Reject(invalidSubstitutionMsg);
        return;
    }
    if (runMode != RunMode::Substitutions) {
        SwapPlayers(GetTheList(from), out, GetTheList(to), in);
        return;
    }
    ScreenController* controller = ScreenController::instance;
    if (!controller) return;
    const std::string text =
        CompositeFormat::FormatWith(confirmSubstitutionMsg, out->Name(), out->PositionDesc(), out->skill,
                                    in->Name(), in->PositionDesc(), in->skill)
            .text;
    const platform::ObjectRef self = gameObject()->Ref();
    controller->ShowDialogPopUp(
        "SUBSTITUTES_TITLE_SUBSTITUTION", text,
        [this, self, out, in] {
            if (self.Alive()) OnUserConfirm(out, in);
        },
        [this, self] {
            if (self.Alive()) OnUserCancel();
        });
}

void SubstitutionsView::OnUserConfirm(const std::shared_ptr<Player>& out, const std::shared_ptr<Player>& in) {
    out->selected = PlayerSelected::None;
    in->selected = PlayerSelected::Playing;
    in->playerMatch.played = true;
    SwapPlayers(GetTheList(1), out, GetTheList(2), in);
    UpdateMatchEventList();
}

void SubstitutionsView::OnUserCancel() { DeselectAll(); }

void SubstitutionsView::SwapPlayers(const std::shared_ptr<ListOfPlayers>& fromList,
                                    const std::shared_ptr<Player>& fromPlayer,
                                    const std::shared_ptr<ListOfPlayers>& toList,
                                    const std::shared_ptr<Player>& toPlayer) {
    if (!fromList || !toList || !fromPlayer || !toPlayer) return;
    if (runMode == RunMode::Substitutions) {
        if (currentMatch && myTeam) {
            fromList->RemoveWithEvent(*currentMatch, *myTeam, fromPlayer, gameTime);
            toList->Remove(toPlayer.get());
            fromList->AddWithEvent(*currentMatch, *myTeam, toPlayer, gameTime);
            --myTeam->teamMatch.numSubstitutionsAvailable;
        }
    } else {
        fromList->Remove(fromPlayer.get());
        toList->Remove(toPlayer.get());
        fromList->Add(toPlayer);
        toList->Add(fromPlayer);
        // Each moved player takes the role of the list he joins: the match's form step reads it.
        const auto roleOf = [this](const std::shared_ptr<ListOfPlayers>& list) {
            if (list == GetTheList(1)) return PlayerSelected::Playing;
            if (list == GetTheList(2)) return PlayerSelected::Substitute;
            return PlayerSelected::Unused;
        };
        toPlayer->selected = roleOf(fromList);
        fromPlayer->selected = roleOf(toList);
    }
    UpdateView();
}

// ---- Leaving ---------------------------------------------------------------------------------------------

void SubstitutionsView::PlayPressed() { StartCoroutine(CloseAndLoad(), "SubstitutionsView.CloseAndLoad"); }

void SubstitutionsView::BackPressed() {
    if (waitForInput) waitForInput->Value(false);
    Close();
}

platform::Task SubstitutionsView::CloseAndLoad() {
    if (myTeam) myTeam->ComputeAverageAttackDefence();
    if (onPlayPressed) {
        const Action action = onPlayPressed;
        action();
    }
    if (waitForInput) waitForInput->Value(false);
    if (runMode == RunMode::SelectPlayers)
        if (ScreenController* controller = ScreenController::instance) controller->ShowLoadingView();
    Close();
    co_await platform::NextFrame{};
}

// ---- Template --------------------------------------------------------------------------------------------

void SubstitutionsView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.RefObject("eventsListObj", eventsListObj);
    f.RefObject("playButton", playButton);
    f.RefObject("doneButton", doneButton);
    f.RefObject("backButton", backButton);
    f.Ref("subsDescription", subsDescription);
    f.Ref("titleText", titleText);
    f.RefObject("playerObjPrefab19", playerObjPrefab19);
    f.RefObject("eventObjPrefab19", eventObjPrefab19);
    f.Ref("playingParent", playingParent);
    f.Ref("substitutesParent", substitutesParent);
    f.Ref("unusedParent", unusedParent);
    f.Ref("eventsParent", eventsParent);
    ReportUnknownFields(fields, ctx,
                        {"eventsListObj", "playButton", "doneButton", "backButton", "subsDescription", "titleText",
                         "playerObjPrefab19", "eventObjPrefab19", "playingParent", "substitutesParent",
                         "unusedParent", "eventsParent"});
}

} // namespace zorbalo
