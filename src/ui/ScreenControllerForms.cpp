// The screen controller's operations that build the content of the screen they open: the parameter editor and
// the coach ranking over a list, the options editor, the language picker, and the dialogs of the human
// coaches' career (invitations and dismissals, and the announcements of flagged career events).
#include <utility>

#include "foundation/LanguageController.h"
#include "foundation/ZorList.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/services/Device.h"
#include "foundation/BooleanObj.h"
#include "ui/DlgViewButtonInfo.h"
#include "foundation/ListOfParameters.h"
#include "ui/MsgDlgView.h"
#include "ui/ParametersView.h"
#include "ui/ScreenController.h"
#include "world/DataManager.h"
#include "world/Division.h"

namespace zorbalo {

namespace {

// One permission set serves every language row, both when ManageLanguages creates the rows and
// when it reads them back, so the two passes describe the same kind of row.
constexpr ZorParameterPermissions kLanguageRow[] = {
    ZorParameterPermissions::ReadFromCache, ZorParameterPermissions::WriteToCache,
    ZorParameterPermissions::DeleteFromCache, ZorParameterPermissions::EditablePublic,
    ZorParameterPermissions::RadioButton};

} // namespace

// ---- The parameter editor --------------------------------------------------------------------------------

void ScreenController::ShowParameterEditor(std::string_view title, std::shared_ptr<ListOfParameters> parametersList,
                                           std::function<void(ListOfParameters&)> onSaveParameters,
                                           GridViewMode viewMode) {
    // When the form cannot be created, the caller gets no signal: the routine just returns and the
    // save action never runs. Callers must not count on the callback.
    auto* view = CreateScreen<ParametersView>(parametersViewPrefab19);
    if (!view) return;
    view->gameObject()->SetActive(true);
    view->Initialize(title, std::move(parametersList), std::move(onSaveParameters), viewMode, false);
}

// The title is a std::string by value, unlike the string_view of the overload that returns at
// once: a coroutine's frame has to own its text, since the caller's string may be gone when the
// body runs.
platform::Task ScreenController::ShowParameterEditor(std::string title, std::shared_ptr<ListOfParameters> parametersList,
                                                     std::function<void(ListOfParameters&)> onSaveParameters,
                                                     float secondsToClose, GridViewMode viewMode) {
    auto* view = CreateScreen<ParametersView>(parametersViewPrefab19);
    if (!view) co_return;
    view->gameObject()->SetActive(true);
    view->Initialize(title, std::move(parametersList), std::move(onSaveParameters), viewMode, false);
    view->StartTimeToClose(secondsToClose);
    // Waited for on the controller: the form closes (and frees) itself. The wait is started before it is
    // awaited, so that no temporary with a destructor stands in the co_await expression.
    const platform::TaskRef wait = platform::StartTask(
        gameObject(), ParametersView::WaitForInput(view->backPressed, view->gameObject()), "ParametersView.WaitForInput");
    // From here on view may point to a destroyed form, so nothing after the wait may use it.
    co_await wait;
}

void ScreenController::ShowParameterEditor(Action returnAction) { ShowOptionsView(std::move(returnAction)); }

void ScreenController::ShowCoachRanking(std::string_view title, std::shared_ptr<ListOfParameters> parametersList) {
    auto* view = CreateScreen<ParametersView>(parametersViewPrefab19);
    if (!view) return;
    view->gameObject()->SetActive(true);
    // The null save action and the final true are what set this call apart from the parameter
    // editor's, which passes false there.
    view->Initialize(title, std::move(parametersList), nullptr, GridViewMode::Normal, true);
}

// ---- The options editor ----------------------------------------------------------------------------------

void ScreenController::ShowOptionsView(Action returnAction) {
    // Stored before the form opens, because the form's save callback only reaches this field. One
    // field serves all openings: a second editor opened over the first also changes what the first
    // runs on saving.
    optionsReturnAction = std::move(returnAction);
    auto list = std::make_shared<ListOfParameters>();
    ZorbaloOptions::ManageOptions(Util::ManageOption::CreateParameter, list.get());
    // The lambda holds a bare pointer to the controller, so the controller must outlive the form.
    // The form shares ownership of the list, which therefore survives the end of this method.
    ShowParameterEditor("ID:OPTIONS_TITLE", list,
                        [this](ListOfParameters& saved) { ParameterEditorDefaultReturn(saved); },
                        GridViewMode::Normal);
}

void ScreenController::ParameterEditorDefaultReturn(ListOfParameters& parametersList) {
    // The options are stored first, so the return action already works with the new values.
    ZorbaloOptions::ParametersSaved(parametersList);
    if (optionsReturnAction) {
        // A copy is called, not the field: the action may open the options editor again, which
        // assigns optionsReturnAction and would destroy the function while it is still running.
        const Action afterwards = optionsReturnAction;
        afterwards();
    }
}

// ---- The language picker ---------------------------------------------------------------------------------

std::string ScreenController::SystemLanguagePreselection() {
    // The code is compared whole, so just the bare "es" and "pt" match; "fr", for example, ends at
    // "EN".
    const std::string system = platform::SystemLanguageCode();
    if (system == "es") return "ES";
    if (system == "pt") return "PT-BR";
    return "EN";
}

void ScreenController::SelectLanguage(std::string_view /*title*/, std::function<void(const std::string&)> onClick,
                                      std::vector<std::string> flagsToShow) {
    // In memory only: the choice is stored by the caller's callback.
    if (LanguageController::NoLanguageChosen()) LanguageController::activeLanguage = SystemLanguagePreselection();
    // These fields are static and shared by every picker, so opening a second one replaces the
    // first one's codes and callback. They must be filled before ManageLanguages runs, which
    // builds the rows from them.
    AfterLanguageSelected = std::move(onClick);
    languageFlagsToShow = std::move(flagsToShow);
    const std::string active = LanguageController::activeLanguage.value_or("");
    languageSelected.assign(languageFlagsToShow.size(), false);
    // With EN, ES and PT-BR offered and ES active, this gives false, true, false. If the active
    // language is not among the codes offered, no row starts selected.
    for (size_t i = 0; i < languageFlagsToShow.size(); ++i) languageSelected[i] = languageFlagsToShow[i] == active;

    auto list = std::make_shared<ListOfParameters>();
    ManageLanguages(Util::ManageOption::CreateParameter, *list);
    // The save callback is a static method and carries no state of its own; it finds the codes,
    // the selection and the caller's callback in the static fields set above.
    ShowParameterEditor("ID:OPTIONS_SELECTLANGUAGETITLE", list, &ScreenController::OnLanguageSelected,
                        GridViewMode::Normal);
}

platform::Task ScreenController::ISelectLanguage(std::string title, std::function<void(const std::string&)> onClick,
                                                 std::vector<std::string> flagsToShow) {
    // The task ends while the picker is still open. Its end says nothing about the choice, which
    // arrives through onClick alone.
    SelectLanguage(title, std::move(onClick), std::move(flagsToShow));
    co_await platform::NextFrame{};
}

void ScreenController::ManageLanguages(Util::ManageOption mode, ListOfParameters& listOfParameters) {
    // Bounded by the shorter of the two vectors, so neither is read past its end should their
    // sizes ever differ.
    for (size_t i = 0; i < languageSelected.size() && i < languageFlagsToShow.size(); ++i) {
        const std::string& code = languageFlagsToShow[i];
        const std::string name = LanguageController::Translate("**LANGUAGE_" + code);
        // The language code is the row's key in both modes, which is how the reading pass finds
        // the rows the creating pass made. The cast is needed because an element of vector<bool>
        // is a proxy object, not a bool.
        const OptionValue value =
            Util::ManageOneOption(mode, code, name, "ID:OPTIONS_LANGUAGEBUTTON", std::nullopt,
                                  OptionValue(static_cast<bool>(languageSelected[i])), OptionValue(false),
                                  &listOfParameters, kLanguageRow);
        // After a ReadParameter pass languageSelected holds the state of the form's rows, which
        // OnLanguageSelected then searches.
        languageSelected[i] = value.AsBool();
    }
}

void ScreenController::OnLanguageSelected(ListOfParameters& listOfParameters) {
    ManageLanguages(Util::ManageOption::ReadParameter, listOfParameters);
    std::string chosen;
    // The first selected row in the caller's order wins: false, true, true over EN, ES, PT-BR
    // gives ES.
    for (size_t i = 0; i < languageSelected.size() && i < languageFlagsToShow.size(); ++i) {
        if (languageSelected[i]) {
            chosen = languageFlagsToShow[i];
            break;
        }
    }
    // No row selected keeps the language in use (at the first start, the preselected one): an empty language
    // would leave every text showing its key.
    if (chosen.empty()) chosen = LanguageController::activeLanguage.value_or("");
    if (AfterLanguageSelected) {
        // Copied before the call, because the callback may open the picker again and so replace
        // AfterLanguageSelected while it runs.
        const auto callback = AfterLanguageSelected;
        callback(chosen);
    }
}

// ---- The human coaches' career ---------------------------------------------------------------------------

platform::Task ScreenController::ShowCoachEventView(CoachEventType eventType, std::shared_ptr<Coach> coach,
                                                    std::shared_ptr<Team> team, std::shared_ptr<BooleanObj> accepted,
                                                    std::shared_ptr<BooleanObj> decided) {
    // Shared between the dialog, the wait and this routine, so the answer can still be read once
    // the dialog is gone. Void stands for not answered yet.
    auto holder = std::make_shared<MsgDlgReturnObj>(MsgDlgReturn::Void);
    auto* view = CreateScreen<MsgDlgImgView>(messageWithImageViewPrefab19);
    if (!view) {
        // The coach search polls `decided`: without a dialog it must not wait for ever.
        if (decided) decided->Value(true);
        // accepted is left untouched on this path, so the value the caller put there beforehand
        // counts as the answer.
        co_return;
    }
    std::string title;
    std::string text;
    std::shared_ptr<platform::Sprite> picture;
    // These defaults stay in force for a dismissal, which sets neither a type nor buttons of its
    // own.
    MsgDlgView::MsgDlgType type = MsgDlgView::MsgDlgType::Info;
    MsgDlgView::Buttons buttons;
    const std::string coachName = coach ? coach->Name() : std::string();
    const std::string clubName = team ? team->Name() : std::string();
    if (eventType == CoachEventType::Invited) {
        // A missing club or division gives an empty name, and a missing club position 0, so the
        // text can still be built.
        const std::string divisionName = team && team->division ? team->division->GetName() : std::string();
        const int position = team ? team->teamSeason.leaguePosition : 0;
        title = LanguageController::Translate("COACHEVENT_INVITEDTITLE");
        text = LanguageController::Translate(coach && coach->TryingToFire() ? "COACHEVENT_FIREDINVITEDTEXT"
                                                                             : "COACHEVENT_INVITEDTEXT",
                                             coachName, clubName, divisionName, position);
        picture = coachInvitedMessageImage;
        type = MsgDlgView::MsgDlgType::Custom;
        buttons.push_back(std::make_shared<DlgViewButtonInfo>(std::nullopt, "Yes", MsgDlgReturn::Yes,
                                                              ZorLayoutButton::AutoLayout::Triple1));
        buttons.push_back(std::make_shared<DlgViewButtonInfo>(std::nullopt, "No", MsgDlgReturn::No,
                                                              ZorLayoutButton::AutoLayout::Triple2));
        // The squad of the inviting club, above the dialog; the question stays open.
        buttons.push_back(std::make_shared<DlgViewButtonInfo>(
            std::nullopt, "Team", MsgDlgReturn::Custom1, ZorLayoutButton::AutoLayout::Triple3, false,
            [this, team] { ShowPlayerListView(team, nullptr); }));
    } else if (eventType == CoachEventType::Fired) {
        title = LanguageController::Translate("COACHEVENT_FIREDTITLE");
        text = LanguageController::Translate("COACHEVENT_FIREDTEXT", coachName, clubName);
        picture = coachFiredMessageImage;
    }
    view->Initialize(type, title, text, picture, nullptr, holder, buttons);
    // The wait looks at the holder and not at the view, so it does not depend on the dialog
    // staying alive.
    const platform::TaskRef wait = platform::StartTask(gameObject(), MsgDlgView::WaitForInput(holder),
                                                       "MsgDlgView.WaitForInput");
    co_await wait;
    // Yes gives decided true and accepted true, No gives true and false. No suspension lies
    // between the two writes, so a task on the same thread that polls decided finds accepted up to
    // date as well.
    if (decided) decided->Value(holder->Value != MsgDlgReturn::Void);
    if (accepted) accepted->Value(holder->Value == MsgDlgReturn::Yes);
}

platform::Task ScreenController::AnnounceCoachEvents() {
    if (!DataManager::instance) co_return;
    // Held here: a load while a dialog is open replaces the data manager's list, not this one.
    const std::shared_ptr<ListOfCoaches> coaches = DataManager::instance->allCoaches;
    for (int c = 0; coaches && c < coaches->Count(); ++c) {
        const std::shared_ptr<Coach> coach = coaches->Coach(c);
        if (!coach || !coach->coachEvents) continue;
        // Fetched once per coach, so the loop does not switch lists if the coach's field changes
        // during a dialog. The count is read again on each pass, so events appended meanwhile are
        // reached too.
        const auto events = coach->coachEvents;
        for (int e = 0; e < events->Count(); ++e) {
            const std::shared_ptr<Coach::CoachEvent> event = events->Get(e);
            if (!event) continue;
            if (event->shallAnnounce && coach->Present(ZorbaloOptions::SimulationFlag::Other)) {
                // Each event needs a fresh holder: a reused one would still carry the previous
                // answer.
                auto holder = std::make_shared<MsgDlgReturnObj>(MsgDlgReturn::Void);
                if (auto* view = CreateScreen<MsgDlgImgView>(messageWithImageViewPrefab19)) {
                    view->Initialize(MsgDlgView::MsgDlgType::Info, event->GetTitleText(),
                                     event->GetMessageText(coach->Name()), event->GetMessageImage(),
                                     event->GetMessageSound(), holder);
                    const platform::TaskRef wait = platform::StartTask(
                        gameObject(), MsgDlgView::WaitForInput(holder), "MsgDlgView.WaitForInput");
                    // Waiting inside the loop is what keeps the dialogs one after the other.
                    co_await wait;
                }
            }
            // Cleared after the wait, so the flag is still up while its dialog is open. An event
            // whose dialog could not be created loses it too and is not announced later.
            event->shallAnnounce = false;
        }
    }
}

} // namespace zorbalo
