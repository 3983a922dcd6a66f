// The coaches screen.
#include "screens/frontend/CoachesView.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/BooleanObj.h"
#include "foundation/CompositeFormat.h"
#include "foundation/LanguageController.h"
#include "foundation/SoundManager.h"
#include "foundation/TextCulture.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyboardInput.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/ListOfDivisions.h"

namespace zorbalo {

using platform::GameObject;

namespace {

// Lists the human coaches of the world, adds new ones from a typed name or a stored record, and in
// a running game removes them or sends them on vacation. Adding runs from AddPressed over
// PrepareAddHumanCoach and AddHumanCoach to InsertNewCoach, with a club picked or drawn on the way
// unless the game is running. Between those steps the pending coach lives in coachName, coachGuid
// and newCoach, because dialogs and panels interrupt the path. Three maps from coach to row mirror
// the grid, and UpdateButtons derives the visible buttons from them and from the open panels, so
// it has to follow a change to either.
void DestroyChildren(platform::RectTransform* parent) {
    if (!parent) return;
    GameObject* group = parent->gameObject();
    for (int i = 0; i < group->ChildCount(); ++i)
        if (GameObject* child = group->Child(i); !child->IsDestroyed()) GameObject::Destroy(child);
}

// Tolerates null and leaves an object alone that is already in the wanted state, so callers can
// pass references unchecked and repeat the call freely.
void SetActive(GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

template <class T> void SetActive(const platform::ComponentRef<T>& ref, bool active) {
    if (T* component = ref.Get()) SetActive(component->gameObject(), active);
}

// An unset reference counts as inactive, which lets PanelOpen and BackPressed ask about panels the
// template did not supply.
bool IsActive(const platform::ObjectRef& ref) {
    const GameObject* object = ref.Get();
    return object && object->activeSelf();
}

// The button of a row's child, its template binding replaced by code.
void OnChildClick(GameObject* row, std::string_view child, std::function<void()> action) {
    // An empty child name means that the row itself is the button.
    platform::Button* button = child.empty() ? row->GetComponent<platform::Button>() : Util::GetGameObjectButton(row, child);
    if (!button) return;
    button->handlerName.clear();
    button->onClick = std::move(action);
}

// Compares object identity, not name or GUID: a coach who merely carries the same name as one in
// the world's list does not count.
bool WorldHolds(const Coach* coach) {
    const DataManager* dm = DataManager::instance;
    if (!dm || !coach) return false;
    for (const auto& item : *dm->allCoaches)
        if (item.get() == coach) return true;
    return false;
}

} // namespace

// This object is handed to the check box dialog, and StoreClubChoice reads the answer from it. The
// false is a placeholder until PrepareAddHumanCoach loads the stored flag.
CoachesView::CoachesView() : askChooseInitialTeam(std::make_shared<BooleanObj>(false)) {}

void CoachesView::Awake() {
    RegisterHandler("AddPressed", [this] { AddPressed(); });
    RegisterHandler("PlayPressed", [this] { PlayPressed(); });
    RegisterHandler("BackPressed", [this] { BackPressed(); });
}

void CoachesView::Initialize(CoachManagerViewMode viewMode, Action closeOK, Action closeCancel) {
    platform::Log::Breadcrumb("COACHES START");
    SetViewTransparent(true);
    mode = viewMode;
    onCloseOK = std::move(closeOK);
    onCloseCancel = std::move(closeCancel);
    invalidCoachText = LanguageController::Translate("LOGIN_INVALIDCOACHNAME");
    if (platform::InputField* input = coachNameInput.Get()) {
        input->characterLimit = DataManager::COACH_NAME_LENGTH_MAX;
        input->onValueChanged = [this](const std::string& text) { OnNameChanged(text); };
        // Ending the edit adds nobody. A typed name is taken by the add button, or by the Enter
        // key that Update looks for.
        input->onEndEdit = [](const std::string&) {};
    }
    FillCoachList();
    // With coaches present the screen opens on the list. Without one it goes straight to adding,
    // where AddPressed chooses between the recorded coaches and the name input.
    if (humanCoachList.Count() > 0)
        DisableInputField();
    else
        AddPressed();
    SetActive(inputNameParent.Get(), true);
    // Cleared ahead of the UpdateButtons call below, which would otherwise keep the name entry
    // hidden as in a social game.
    if (mode == CoachManagerViewMode::Login && DataManager::instance)
        DataManager::instance->properties.isSocialGame = false;
    gameObject()->SetActive(true);
    UpdateButtons();
    ResetView();
    ForceRearrangeElements();
    Update();
}

// ---- The coach list ----------------------------------------------------------------------------------------

void CoachesView::FillCoachList() {
    DestroyChildren(coachGroupParent.Get());
    // The maps refer to the rows just destroyed, so they are emptied together with the grid.
    // AddCoachRow refills them through Register.
    selectedCoachesButtonList.clear();
    unemployedCoachButtonList.clear();
    vacationCoachButtonList.clear();
    // The screen works on its own list of the human coaches. A coach added later therefore has to
    // go into this list and into the world's, as InsertNewCoach does.
    humanCoachList = DataManager::instance ? DataManager::instance->allCoaches->GetAllHumanCoaches() : ListOfCoaches();
    if (coachGroupParent && coachRowPrefab19) {
        // One base row is prepared from the prefab, cloned for each coach and destroyed after the
        // loop, so that it does not stay in the grid as an extra row.
        GameObject* base = PreparePrefabBase(coachGroupParent.Get(), coachRowPrefab19.Get());
        if (base) {
            ReloadElementsConfig(base);
            bool darkenThis = false;
            bool darkenNext = false;
            for (int i = 0; i < humanCoachList.Count(); ++i) {
                // Rows alternate starting with a light one: rows 0, 1, 2 and 3 get false, true,
                // false, true. InsertNewCoach continues the same pattern from the count.
                darkenThis = darkenNext;
                darkenNext = !darkenNext;
                AddCoachRow(base, humanCoachList.Coach(i), darkenThis);
            }
            GameObject::Destroy(base);
        }
    }
    UpdateButtons();
    ForceRearrangeElements();
    StartCoroutine(ZorLayoutProblem(), "CoachesView.ZorLayoutProblem");
    // Takes back the transparency that Initialize set before the rows were built.
    StartCoroutine(ISetViewTransparent(false), "CoachesView.ISetViewTransparent");
}

GameObject* CoachesView::AddCoachRow(const GameObject* base, const std::shared_ptr<Coach>& coach, bool darken) {
    if (!base || !coach || !coachGroupParent) return nullptr;
    GameObject* row = platform::Template::Clone(base, coachGroupParent->gameObject());
    if (!row) return nullptr;
    row->name = coach->Name();
    row->SetActive(true);
    DarkenListBackgroundObj(row, darken);
    ShowCoachName(row, *coach);
    if (platform::Text* team = Util::GetGameObjectText(row, "TeamName"))
        team->text = coach->MyTeam() ? coach->MyTeam()->Name() : std::string();
    coach->DrawLogoOnImage(Util::GetGameObjectImage(row, "Shirt"));
    // The vacation click keeps this reference instead of the raw pointer, because a refill of the
    // list destroys the row. OnCoachVacation tests it before use.
    const platform::ObjectRef ref = row->Ref();
    // The clicks hold the coach by shared pointer, so he stays alive as long as his row's buttons
    // do.
    OnChildClick(row, "RemoveButton", [this, coach] { RunIfOpen("RemoveCoach", [this, coach] { RemoveCoach(coach); }); });
    OnChildClick(row, "VacationButton", [this, coach, ref] {
        RunIfOpen("OnCoachVacation", [this, coach, ref] { OnCoachVacation(coach, ref); });
    });
    Register(coach, ref);
    return row;
}

// Also called on an existing row when a vacation starts or ends, so the text and the colour are
// both written afresh from the coach's present state.
void CoachesView::ShowCoachName(GameObject* row, const Coach& coach) {
    platform::Text* name = Util::GetGameObjectText(row, "CoachName");
    if (!name) return;
    name->text = coach.onVacation ? LanguageController::Translate("COACH_VACATION", coach.Name()) : coach.Name();
    name->color = coach.GetCoachTextColor();
}

// Files the row under exactly one of the three maps. The coach is erased from all of them first,
// since his state may have changed since the last call. Vacation outranks the club: a coach with a
// club who goes on vacation moves from the selected map to the vacation map, and returns to the
// selected one when he comes back.
void CoachesView::Register(const std::shared_ptr<Coach>& coach, platform::ObjectRef row) {
    selectedCoachesButtonList.erase(coach);
    unemployedCoachButtonList.erase(coach);
    vacationCoachButtonList.erase(coach);
    RowList& list = coach->onVacation ? vacationCoachButtonList
                    : coach->MyTeam() ? selectedCoachesButtonList
                                      : unemployedCoachButtonList;
    list[coach] = row;
}

// Coaches on vacation are left out; the row buttons depend on this.
int CoachesView::ActiveCoaches() const {
    return static_cast<int>(selectedCoachesButtonList.size() + unemployedCoachButtonList.size());
}

// The smaller of the fixed maximum and the number of clubs in a division. Without a data manager
// the result is 0, which hides the name entry.
int CoachesView::CoachLimit() {
    const int perDivision = DataManager::instance ? DataManager::instance->TeamsPerDivision() : 0;
    return std::min(static_cast<int>(DataManager::HUMAN_COACHES_MAX), perDivision);
}

bool CoachesView::PanelOpen() const { return IsActive(teamPanel) || IsActive(recordedCoachPanel); }

void CoachesView::UpdateButtons() {
    const bool social = DataManager::instance && DataManager::instance->properties.isSocialGame;
    SetActive(inputNameParent.Get(), !social && humanCoachList.Count() < CoachLimit());

    const bool inGame = mode == CoachManagerViewMode::InGame;
    // Two active coaches are needed before one may be removed or sent away, so that one remains.
    // With two active coaches, sending one on vacation leaves a count of 1, and the remaining
    // coach's row loses both buttons.
    const bool rowButtons = inGame && ActiveCoaches() >= 2;
    bool worldCoach = false;
    for (const RowList* list : {&selectedCoachesButtonList, &unemployedCoachButtonList})
        for (const auto& [coach, row] : *list) {
            worldCoach = worldCoach || WorldHolds(coach.get());
            Util::SetGameObjectActive(row.Get(), "RemoveButton", rowButtons);
            Util::SetGameObjectActive(row.Get(), "VacationButton", rowButtons);
        }
    // A vacationer keeps the vacation button, since the same button brings him back. He cannot be
    // removed until he has returned.
    for (const auto& [coach, row] : vacationCoachButtonList) {
        Util::SetGameObjectActive(row.Get(), "RemoveButton", false);
        Util::SetGameObjectActive(row.Get(), "VacationButton", true);
    }
    // Play needs an active coach of the world's own coach list: one that a new game's build emptied away
    // cannot start a game.
    const bool panel = PanelOpen();
    SetActive(playButton, !inGame && worldCoach && !panel);
    // This condition is the exact opposite of the one for Play, so one of the two buttons is on at
    // a time. At login with a world coach, Play shows; opening a panel swaps it for Back. In game,
    // Back stays on throughout.
    SetActive(backButton, inGame || panel || !worldCoach);
    ForceRearrangeElements();
}

// ---- Adding a coach ----------------------------------------------------------------------------------------

void CoachesView::AddPressed() {
    // The add button has two roles. While the name input is open, a press takes the typed name;
    // otherwise it starts the adding.
    if (doingNewCoachByInputField) {
        const platform::InputField* input = coachNameInput.Get();
        const std::string name(Util::TrimWhiteSpace(input ? input->text() : std::string()));
        // The name was trimmed first, so one made of blanks is refused like an empty one. The
        // input stays open for another try.
        if (name.empty()) {
            if (ScreenController::instance) ScreenController::instance->ShowInfoPopUp(invalidCoachText, Action{});
            return;
        }
        DisableInputField();
        // An empty GUID marks a typed coach. DropNewCoach relies on this to tell him from one
        // picked out of the records.
        coachGuid.clear();
        coachName = name;
        PrepareAddHumanCoach();
        return;
    }
    const DataManager* dm = DataManager::instance;
    // The panel of recorded coaches is worth opening only if a record exists whose GUID is not yet
    // in the list. If each recorded coach is already there, the name input opens directly.
    bool recordedOutside = false;
    if (dm)
        for (const auto& [guid, name] : dm->allRecordedCoaches)
            recordedOutside = recordedOutside || !humanCoachList.ContainsCoachGuid(guid);
    if (recordedOutside)
        FillRecordedCoachesPanel();
    else
        AtivateNewCoach();
}

void CoachesView::AtivateNewCoach() {
    // From here on AddPressed reads the input instead of starting again, and BackPressed closes
    // the input instead of the screen.
    doingNewCoachByInputField = true;
    SetActive(recordedCoachPanel.Get(), false);
    SetActive(coachNameInput, true);
    SetActive(coachNameTitle, true);
    if (platform::InputField* input = coachNameInput.Get()) input->Activate();
    ForceRearrangeElements();
    UpdateButtons();
}

// Ends the typing mode but leaves the text in the field; InsertNewCoach empties it once the coach
// is in.
void CoachesView::DisableInputField() {
    doingNewCoachByInputField = false;
    if (platform::InputField* input = coachNameInput.Get()) input->Deactivate();
    SetActive(coachNameInput, false);
    SetActive(coachNameTitle, false);
}

void CoachesView::OnNameChanged(const std::string& text) {
    // Names are counted in UTF-16 units, as every name of the game, and never cut inside a surrogate pair.
    if (TextCulture::Utf16Length(text) <= DataManager::COACH_NAME_LENGTH_MAX) return;
    // The shortened text passes the length test above, so a further change report caused by this
    // call would end there.
    if (platform::InputField* input = coachNameInput.Get())
        input->SetText(TextCulture::CutToUtf16Units(text, DataManager::COACH_NAME_LENGTH_MAX));
}

void CoachesView::PlayClick() {
    if (SoundManager::instance && DataManager::instance)
        SoundManager::instance->PlaySound(DataManager::instance->soundDefaultClick);
}

void CoachesView::FillRecordedCoachesPanel() {
    DestroyChildren(recordedCoachGroupParent.Get());
    SetActive(recordedCoachPanel.Get(), true);
    GameObject* base = recordedCoachGroupParent && recordedCoachRowPrefab19
                           ? PreparePrefabBase(recordedCoachGroupParent.Get(), recordedCoachRowPrefab19.Get())
                           : nullptr;
    if (!base) {
        UpdateButtons();
        return;
    }
    ReloadElementsConfig(base);
    GameObject* group = recordedCoachGroupParent->gameObject();

    std::vector<std::pair<std::string, std::string>> recorded; // GUID, name
    // Coaches already in the list are left out, so the same record cannot be added twice through
    // this panel.
    if (const DataManager* dm = DataManager::instance)
        for (const auto& [guid, name] : dm->allRecordedCoaches)
            if (!humanCoachList.ContainsCoachGuid(guid)) recorded.emplace_back(guid, name);
    // Sorted by name under the game's own text order. Records with equal names keep the order in
    // which they were collected.
    std::stable_sort(recorded.begin(), recorded.end(),
                     [](const auto& a, const auto& b) { return TextCulture::Less(a.second, b.second); });

    bool darkenThis = false;
    bool darkenNext = false;
    const auto newRow = [&](const std::string& name, const std::string& guid) {
        GameObject* row = platform::Template::Clone(base, group);
        if (!row) return row;
        row->name = guid.empty() ? "NewCoach" : guid;
        row->SetActive(true);
        DarkenListBackgroundObj(row, darkenThis, darkenNext);
        Util::SetGameObjectText(row, "Name", name);
        Util::SetGameObjectText(row, "Guid", guid);
        return row;
    };
    // The first row stands for a new coach and sits above the sorted records. It has no GUID and
    // no record behind it, so its delete button is hidden.
    if (GameObject* first = newRow(LanguageController::Translate("COACHES_PANEL_NEW_COACH"), "")) {
        Util::SetGameObjectActive(first, "DeleteButton", false);
        OnChildClick(first, "", [this] {
            RunIfOpen("NewCoachPressed", [this] {
                PlayClick();
                AtivateNewCoach();
            });
        });
    }
    for (const auto& entry : recorded) {
        // Named copies: the clicks capture them.
        const std::string guid = entry.first;
        const std::string name = entry.second;
        GameObject* row = newRow(name, guid);
        if (!row) continue;
        const platform::ObjectRef ref = row->Ref();
        OnChildClick(row, "DeleteButton", [this, ref, guid] {
            RunIfOpen("DeleteRecordedCoach", [this, ref, guid] {
                PlayClick();
                // The row and the GUID wait in members while the dialog is open, because
                // DeleteRecordedCoachConfirmed takes no arguments and reads them from there.
                toBeDeletedObj = ref;
                toBeDeletedGuid = guid;
                if (ScreenController::instance)
                    ScreenController::instance->ShowDialogPopUp(
                        "COACH_PANEL_REMOVE_COACH_TITLE", "COACH_PANEL_REMOVE_COACH_DESC",
                        [this, self = platform::ComponentRef<CoachesView>(this)] {
                            // The dialog can outlive this screen. The reference is tested before
                            // the captured this is used.
                            if (self.Get()) DeleteRecordedCoachConfirmed();
                        },
                        Action{});
            });
        });
        OnChildClick(row, "", [this, guid, name] {
            RunIfOpen("RecordedCoachPressed", [this, guid, name] {
                PlayClick();
                DisableInputField();
                // The record's GUID travels with the name, so the coach made from them keeps his
                // recorded identity, and DropNewCoach leaves his record in place if the club
                // choice is abandoned.
                coachGuid = guid;
                coachName = name;
                SetActive(recordedCoachPanel.Get(), false);
                PrepareAddHumanCoach();
            });
        });
    }
    GameObject::Destroy(base);
    ForceRearrangeElements();
    UpdateButtons();
}

// Removes just the one row and its record, without rebuilding the panel, then clears the two
// pending members so that they do not refer to something already deleted.
void CoachesView::DeleteRecordedCoachConfirmed() {
    GameObject::Destroy(toBeDeletedObj.Get());
    if (DataManager::instance) DataManager::instance->DeleteRecordedCoach(toBeDeletedGuid);
    toBeDeletedObj = {};
    toBeDeletedGuid.clear();
}

void CoachesView::PrepareAddHumanCoach() {
    askChooseInitialTeam->Value(ZorbaloOptions::GetFlag(ZorbaloOptions::Flags::askChooseInitialTeam, true));
    // The club question is put for the first human coach alone, and only while its flag is on. A
    // second coach gets no question: the stored chooseInitialTeam decides for him.
    if (humanCoachList.Count() == 0 && askChooseInitialTeam->Value() && ScreenController::instance) {
        const platform::ComponentRef<CoachesView> self(this);
        ScreenController::instance->ShowDialogPopUpCheckBox(
            LanguageController::Translate("GEN_CHOOSE_TEAM"), LanguageController::Translate("FLAG_CHOOSE_INITIAL_TEAM"),
            ZorbaloOptions::GetFlagText(ZorbaloOptions::Flags::askChooseInitialTeam),
            [self] {
                if (CoachesView* view = self.Get()) view->WillChooseInitialTeam();
            },
            [self] {
                if (CoachesView* view = self.Get()) view->RandomInitialTeam();
            },
            askChooseInitialTeam);
        // Nothing more happens here; the path goes on from one of the two dialog answers, which
        // both end in AddHumanCoach.
        return;
    }
    AddHumanCoach();
}

namespace {
// The answer to the club question: the flag from the check box, and the choice stored at once.
void StoreClubChoice(const BooleanObj& askAgain, bool choose) {
    ZorbaloOptions::SetFlag(ZorbaloOptions::Flags::askChooseInitialTeam, askAgain.Value());
    ZorbaloOptions::chooseInitialTeam = choose;
    ZorbaloOptions::ManageChooseInitialTeam(Util::ManageOption::WriteToCache, nullptr);
}
} // namespace

// The choice is stored before AddHumanCoach runs, because that method and ClubCandidates read
// chooseInitialTeam to decide between the panel and the draw.
void CoachesView::WillChooseInitialTeam() {
    StoreClubChoice(*askChooseInitialTeam, true);
    AddHumanCoach();
}

void CoachesView::RandomInitialTeam() {
    StoreClubChoice(*askChooseInitialTeam, false);
    AddHumanCoach();
}

ListOfTeams CoachesView::ClubCandidates() {
    const DataManager* dm = DataManager::instance;
    // The argument is the stored choice turned round: true when the club will be drawn at random,
    // false when the user picks it from the panel.
    return dm ? dm->allTeams->GetTeamsForHumanCoaches(!ZorbaloOptions::chooseInitialTeam) : ListOfTeams();
}

void CoachesView::AddHumanCoach() {
    auto coach = std::make_shared<Coach>(coachName, -1, 0, true, coachGuid);
    // In a running game the coach joins at once without a club being assigned here. TeamPressed
    // and its exchange of divisions are passed over.
    if (mode == CoachManagerViewMode::InGame) {
        InsertNewCoach(coach);
        return;
    }
    // Keeps the coach while the club panel is open. TeamPressed lets go of him when a club is
    // taken, and DropNewCoach when the user goes back.
    newCoach = coach;
    ListOfTeams candidates = ClubCandidates();
    if (ZorbaloOptions::chooseInitialTeam) {
        candidates.SortByName();
        ShowTeamSelectPanel(std::move(candidates));
        return;
    }
    // One uniform pick of the shared generator, even from a list of one, so that a seeded game replays.
    const std::shared_ptr<Team> drawn = candidates.RandomItem();
    // Without a free club the coach cannot be placed, so he is dropped again and the list stays as
    // it was.
    if (!drawn) {
        platform::Log::Error("CoachesView: no club is free for a new coach");
        DropNewCoach();
        UpdateButtons();
        return;
    }
    TeamPressed(coach, drawn);
}

void CoachesView::ShowTeamSelectPanel(ListOfTeams candidates) {
    GameObject* panel = teamPanel.Get();
    if (!panel) return;
    // The panel is made transparent before it is activated, so that its rows are not seen while
    // the layout is still moving. The callback at the end of FillTeamPanel shows it.
    SetGameObjectTransparent(panel, true);
    SetActive(panel, true);
    FillTeamPanel(candidates);
    UpdateButtons();
}

void CoachesView::FillTeamPanel(const ListOfTeams& candidates) {
    DestroyChildren(teamGroupParent.Get());
    GameObject* base = teamGroupParent && teamRowPrefab19
                           ? PreparePrefabBase(teamGroupParent.Get(), teamRowPrefab19.Get())
                           : nullptr;
    if (base) {
        ReloadElementsConfig(base);
        // Loaded once and shared by the rows below that need it.
        std::shared_ptr<platform::Sprite> mark = humanIcon.empty() ? nullptr : Util::LoadSprite(humanIcon);
        bool darkenThis = false;
        bool darkenNext = false;
        for (int i = 0; i < candidates.Count(); ++i) {
            const std::shared_ptr<Team> team = candidates.Get(i);
            GameObject* row = platform::Template::Clone(base, teamGroupParent->gameObject());
            if (!row) continue;
            row->name = team->Name();
            row->SetActive(true);
            DarkenListBackgroundObj(row, darkenThis, darkenNext);
            if (platform::Text* name = Util::GetGameObjectText(row, "Name")) {
                name->text = team->Name();
                name->color = team->GetCoachTextColor();
            }
            team->DrawLogoOnImage(Util::GetGameObjectImage(row, "Shirt"));
            // A club that already has a human coach is listed with the mark, but its button is
            // switched off and it gets no click action, so it cannot be taken from him.
            const bool human = team->Coach() && team->Coach()->human;
            Util::SetGameObjectActive(row, "Icon", human);
            if (human) {
                if (platform::Image* icon = Util::GetGameObjectImage(row, "Icon")) icon->sprite = mark;
                if (auto* button = row->GetComponent<platform::Button>()) button->interactable = false;
                continue;
            }
            OnChildClick(row, "", [this, team] {
                RunIfOpen("TeamPressed", [this, team] {
                    PlayClick();
                    // newCoach is read at the time of the click, not captured. Once the coach has
                    // been placed or dropped it is null, and TeamPressed returns without doing
                    // anything.
                    TeamPressed(newCoach, team);
                });
            });
        }
        GameObject::Destroy(base);
    }
    if (auto* scroll = teamPanel ? teamPanel->GetComponentInChildren<platform::ScrollRect>(true) : nullptr)
        scroll->SetVerticalNormalizedPosition(1.0f);
    forceRearrange = 0;
    // Calls the base class version, which accepts a callback; this class's own method passes an
    // empty one. The callback holds a reference and tests it, as the view may be gone by then.
    ZorView::ForceRearrangeElements(REARRANGE_FRAMES, [self = platform::ComponentRef<CoachesView>(this)] {
        if (CoachesView* view = self.Get()) view->RemoveTeamPanelTransparency();
    });
}

void CoachesView::RemoveTeamPanelTransparency() {
    if (GameObject* panel = teamPanel.Get()) SetGameObjectTransparent(panel, false);
}

void CoachesView::TeamPressed(std::shared_ptr<Coach> coach, std::shared_ptr<Team> team) {
    DataManager* dm = DataManager::instance;
    if (!coach || !team || !dm) return;
    // A regional club changes places with a randomly drawn computer club of the last main
    // division, so that the coach starts in a main division. If club A is regional and D is drawn,
    // D goes down and A goes up. Where no computer club can be drawn, A stays regional.
    if (team->division && team->division->Type() == DivisionType::Regional) {
        const ListOfDivisions mains = dm->allDivisions->GetMainDivisions();
        const std::shared_ptr<Division> lastMain = mains.Last() ? mains.Division(mains.Count() - 1) : nullptr;
        std::shared_ptr<Division> regional;
        // The club knows its division by plain pointer, so the shared pointer that owns it is
        // looked up in the list.
        for (int i = 0; i < dm->allDivisions->Count() && !regional; ++i)
            if (dm->allDivisions->Division(i).get() == team->division) regional = dm->allDivisions->Division(i);
        if (lastMain && regional) {
            // Clubs led by a human coach are kept out of the draw, so that another user's club is
            // not moved down by this exchange.
            ListOfTeams computerClubs;
            for (int i = 0; i < lastMain->teams.Count(); ++i)
                if (const auto club = lastMain->teams.Get(i); !(club->Coach() && club->Coach()->human))
                    computerClubs.Add(club);
            if (const std::shared_ptr<Team> drawn = computerClubs.RandomItem()) {
                // Both clubs leave before either joins, so neither division exceeds its size on
                // the way. With 18 clubs each, both drop to 17 and return to 18.
                lastMain->RemoveTeam(drawn);
                regional->RemoveTeam(team);
                lastMain->AddTeam(team);
                regional->AddTeam(drawn);
            }
        }
    }
    // The club is set before the row is built, since AddCoachRow prints the coach's club and
    // Register files the row by it.
    team->SetCoach(coach);
    SetActive(teamPanel.Get(), false);
    // The coach came in by value, so he survives this reset even when the caller passed newCoach
    // itself.
    newCoach.reset();
    InsertNewCoach(coach);
}

void CoachesView::InsertNewCoach(const std::shared_ptr<Coach>& coach) {
    if (!coach) return;
    if (coachGroupParent && coachRowPrefab19) {
        GameObject* base = PreparePrefabBase(coachGroupParent.Get(), coachRowPrefab19.Get());
        if (base) {
            ReloadElementsConfig(base);
            // The count before the add is the new row's index. With three coaches listed, the new
            // row is number 3, and 3 % 2 == 1 makes it dark, following the light row 2.
            AddCoachRow(base, coach, humanCoachList.Count() % 2 == 1);
            GameObject::Destroy(base);
        }
    }
    // Added after the row, because the shading above uses the old count. UpdateButtons below needs
    // the coach in the world's list too, or he would not count for Play.
    humanCoachList.Add(coach);
    if (DataManager::instance) DataManager::instance->allCoaches->Add(coach);
    if (platform::InputField* input = coachNameInput.Get()) input->SetText("");
    UpdateButtons();
}

void CoachesView::DropNewCoach() {
    // A typed coach recorded himself when he was made; he never played, so the record forgets him again.
    if (newCoach && coachGuid.empty() && DataManager::instance)
        DataManager::instance->DeleteRecordedCoach(newCoach->MyGUID());
    newCoach.reset();
}

// ---- In game -----------------------------------------------------------------------------------------------

void CoachesView::RemoveCoach(const std::shared_ptr<Coach>& coach) {
    if (!coach) return;
    // Clearing the flag is the whole removal: the refill asks the world for its human coaches
    // again and no longer finds him. His object stays in the world's list.
    coach->human = false;
    FillCoachList();
    UpdateButtons();
}

void CoachesView::OnCoachVacation(const std::shared_ptr<Coach>& coach, platform::ObjectRef row) {
    if (!coach) return;
    // The same click serves both directions, leaving and coming back.
    coach->onVacation = !coach->onVacation;
    if (GameObject* object = row.Get()) ShowCoachName(object, *coach);
    // Moves the row to the map that fits the new state. UpdateButtons counts the active coaches
    // from the maps, so it has to come afterwards.
    Register(coach, row);
    UpdateButtons();
}

// ---- Closing -----------------------------------------------------------------------------------------------

void CoachesView::PlayPressed() {
#ifndef NDEBUG
    platform::Log::Debugf("{0}: CoachesView:PlayPressed()", Util::CurrentTimeString());
#endif
    // Chosen before Close, which runs whatever onClose holds.
    onClose = onCloseOK;
    Close();
}

// Goes back one step at a time: the recorded coaches panel first, then the club panel, then the
// name input. With none of them open, the screen itself closes.
void CoachesView::BackPressed() {
    if (IsActive(recordedCoachPanel)) {
        SetActive(recordedCoachPanel.Get(), false);
        UpdateButtons();
        return;
    }
    if (IsActive(teamPanel)) {
        SetActive(teamPanel.Get(), false);
        // Leaving the club panel abandons the coach who was waiting for a club, so he must not
        // remain in newCoach.
        DropNewCoach();
        UpdateButtons();
        return;
    }
    if (doingNewCoachByInputField) {
        DisableInputField();
        UpdateButtons();
        return;
    }
    // At login, going back cancels. In game there is no Play button, so Back is the normal way out
    // and reports success.
    onClose = mode == CoachManagerViewMode::Login ? onCloseCancel : onCloseOK;
    Close();
}

void CoachesView::Close() {
    platform::Log::Breadcrumb("COACHES CLOSE");
    ZorView::Close();
    if (onClose) {
        // Run from a copy, so that the action stays intact while it runs even if it assigns
        // onClose anew or destroys this view.
        const Action run = onClose;
        run();
    }
}

void CoachesView::ForceRearrangeElements() { ZorView::ForceRearrangeElements(REARRANGE_FRAMES, Action{}); }

// Started by FillCoachList to repeat the button and layout pass after a short delay, once the new
// rows have been in place for a while.
platform::Task CoachesView::ZorLayoutProblem() {
    co_await Util::Wait(LAYOUT_PROBLEM_DELAY_SECONDS);
    UpdateButtons();
    ForceRearrangeElements();
}

void CoachesView::Update() {
    if (LanguageChanged()) ResetView();
    // A held Return key adds one coach: the input is emptied after the first add.
    platform::InputField* input = coachNameInput.Get();
    if (input && !input->text().empty() && !IsClosed()) {
        // Looks through the keyboard events for an Enter key, whether or not others came with it.
        const bool enter = std::any_of(platform::KeyboardInput::events.begin(), platform::KeyboardInput::events.end(),
                                       [](const platform::KeyboardEvent& e) {
                                           return e.isKey && e.key == platform::EditKey::Enter;
                                       });
        if (enter) {
            AddPressed();
            // The field is fetched again, since AddPressed may have set off actions that removed
            // it. Emptying it loses nothing: AddPressed has already copied an accepted name into
            // coachName, even if the club question is still open.
            if (platform::InputField* still = coachNameInput.Get()) still->SetText("");
        }
    }
    ZorView::Update();
}

void CoachesView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("coachGroupParent", coachGroupParent);
    f.RefObject("teamPanel", teamPanel);
    f.Ref("teamGroupParent", teamGroupParent);
    f.RefObject("recordedCoachPanel", recordedCoachPanel);
    f.Ref("recordedCoachGroupParent", recordedCoachGroupParent);
    f.RefObject("inputNameParent", inputNameParent);
    f.Ref("addButton", addButton);
    f.Ref("coachNameInput", coachNameInput);
    f.Ref("coachNameText", coachNameText);
    f.Ref("coachNamePlaceholder", coachNamePlaceholder);
    f.Ref("coachNameTitle", coachNameTitle);
    f.Ref("playButton", playButton);
    f.Ref("backButton", backButton);
    f.Get("humanIcon", humanIcon);
    f.RefObject("coachRowPrefab19", coachRowPrefab19);
    f.RefObject("teamRowPrefab19", teamRowPrefab19);
    f.RefObject("recordedCoachRowPrefab19", recordedCoachRowPrefab19);
    // The names listed here have to match the fields read above. A field added there and forgotten
    // here would be reported as unknown.
    ReportUnknownFields(fields, ctx,
                        {"coachGroupParent", "teamPanel", "teamGroupParent", "recordedCoachPanel",
                         "recordedCoachGroupParent", "inputNameParent", "addButton", "coachNameInput", "coachNameText",
                         "coachNamePlaceholder", "coachNameTitle", "playButton", "backButton", "humanIcon",
                         "coachRowPrefab19", "teamRowPrefab19", "recordedCoachRowPrefab19"});
}

} // namespace zorbalo
