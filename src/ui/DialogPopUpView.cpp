// The fixed-button pop-ups: their initialisation forms, the handlers of their buttons, and their language
// refresh.
#include "ui/DialogPopUpView.h"

#include <utility>

#include "foundation/LanguageController.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace zorbalo {

// Fills one of several question forms into a shared view and hands the answer back through stored
// actions. Each form starts with Begin, then sets its texts, then its actions and buttons; the
// check-box forms also take a holder shared with the caller. A yes, no, OK or cancel press goes
// through Answer, which can write the box back to the holder, runs the matching action and closes.
// The more-information press runs its action alone. Actions that a form does not set keep their
// earlier value.
bool DialogPopUpView::IsChecked() const {
    const platform::Toggle* toggle = checkBoxButton.Get();
    return toggle && toggle->isOn();
}

// Without a check box this does nothing, and the getter goes on reporting false.
void DialogPopUpView::IsChecked(bool value) {
    if (platform::Toggle* toggle = checkBoxButton.Get()) toggle->SetIsOn(value, false);
}

void DialogPopUpView::Awake() {
    RegisterHandler("YesPressed", [this] { YesPressed(); });
    RegisterHandler("NoPressed", [this] { NoPressed(); });
    RegisterHandler("OkPressed", [this] { OkPressed(); });
    RegisterHandler("CancelPressed", [this] { CancelPressed(); });
    RegisterHandler("MoreInfoPressed", [this] { MoreInfoPressed(); });
    RegisterHandler("CheckBoxPressed", [this] { CheckBoxPressed(); });
}

void DialogPopUpView::Begin() {
    ResetView();
    // Update resets the view a second time when LanguageChanged() reports a change.
    Update();
}

void DialogPopUpView::ShowTexts(const std::string& title, const std::string& text) {
    if (platform::Text* t = titleText.Get()) {
        t->text = title;
        // Without a title the title's panel goes, not only its text.
        if (title.empty() && titleObj) titleObj->SetActive(false);
    }
    if (platform::Text* t = description.Get()) t->text = text;
}

// A button the template does not have is skipped, so AskYesNo and AskOk can switch all three
// buttons without knowing which template is loaded.
void DialogPopUpView::Show(const platform::ComponentRef<platform::Button>& button, bool shown) {
    if (platform::Button* b = button.Get()) b->gameObject()->SetActive(shown);
}

void DialogPopUpView::BeginWithCheckBox(const std::string& title, const std::string& text,
                                        const std::string& checkBoxTextValue,
                                        std::shared_ptr<BooleanObj> checkBoxState) {
    Begin();
    ShowTexts(title, text);
    if (platform::Text* t = checkBoxText.Get()) t->text = checkBoxTextValue;
    // The holder is stored first because the parameter is empty after the move; the next line has
    // to read cbChecked. With a null holder the box starts unticked, and Answer later writes
    // nothing.
    cbChecked = std::move(checkBoxState);
    IsChecked(cbChecked && cbChecked->Value());
}

void DialogPopUpView::AskYesNo(Action newYesAction, Action newNoAction) {
    yesAction = std::move(newYesAction);
    noAction = std::move(newNoAction);
    Show(yesButton, true);
    Show(noButton, true);
    // Hiding OK matters as much as showing the other two: okAction is not cleared here and may
    // still hold the action of an earlier OK form. The cancel button is left as it is.
    Show(okButton, false);
    if (moreInfoButton) moreInfoButton->SetActive(false);
}

void DialogPopUpView::AskOk(Action newOkAction) {
    okAction = std::move(newOkAction);
    Show(okButton, true);
    Show(yesButton, false);
    Show(noButton, false);
    if (moreInfoButton) moreInfoButton->SetActive(false);
}

void DialogPopUpView::Initialize(const std::string& titleKey, const std::string& textKey, Action newYesAction,
                                 Action newNoAction) {
    Begin();
    ShowTexts(LanguageController::Translate(titleKey), LanguageController::Translate(textKey));
    AskYesNo(std::move(newYesAction), std::move(newNoAction));
}

void DialogPopUpView::Initialize(const std::string& titleKey, const std::string& textKey, Action newOkAction) {
    Begin();
    ShowTexts(LanguageController::Translate(titleKey), LanguageController::Translate(textKey));
    AskOk(std::move(newOkAction));
}

void DialogPopUpView::Initialize(const std::string& title, const std::string& text, Action newYesAction,
                                 Action newNoAction, Action newCancelAction) {
    Begin();
    ShowTexts(title, text);
    yesAction = std::move(newYesAction);
    noAction = std::move(newNoAction);
    cancelAction = std::move(newCancelAction);
    // The cancel button gets its click handler in code, under the same name that Awake registers.
    // Since the handler reads cancelAction only when pressed, it runs whatever action is stored at
    // that moment.
    if (platform::Button* cancel = cancelButton.Get())
        cancel->onClick = [this] { RunIfOpen("CancelPressed", [this] { CancelPressed(); }); };
    if (moreInfoButton) moreInfoButton->SetActive(false);
}

void DialogPopUpView::InitializeRankingPermission(const std::string& title, const std::string& text,
                                                  Action newYesAction, Action newMoreInfoAction) {
    Begin();
    ShowTexts(title, text);
    // noAction is not set by this form. In a fresh view it is empty, so pressing no only closes
    // the pop-up.
    yesAction = std::move(newYesAction);
    moreInfoAction = std::move(newMoreInfoAction);
    if (moreInfoButton) moreInfoButton->SetActive(true);
    Show(cancelButton, false);
}

void DialogPopUpView::Initialize(const std::string& title, const std::string& text,
                                 const std::string& checkBoxTextValue, Action newYesAction, Action newNoAction,
                                 std::shared_ptr<BooleanObj> checkBoxState) {
    BeginWithCheckBox(title, text, checkBoxTextValue, std::move(checkBoxState));
    AskYesNo(std::move(newYesAction), std::move(newNoAction));
}

void DialogPopUpView::Initialize(const std::string& title, const std::string& text,
                                 const std::string& checkBoxTextValue, Action newOkAction,
                                 std::shared_ptr<BooleanObj> checkBoxState) {
    BeginWithCheckBox(title, text, checkBoxTextValue, std::move(checkBoxState));
    AskOk(std::move(newOkAction));
}

void DialogPopUpView::Answer(const Action& action, bool writeCheckBox) {
    // The box is written back before the action runs, so the action already sees the new state in
    // the holder. For example, with a holder at false, ticking the box and pressing no gives true
    // by the time noAction is called.
    if (writeCheckBox && checkBoxButton && cbChecked) cbChecked->Value(IsChecked());
    // The pop-up's fields go with it: run a copy of the action, then close.
    const Action run = action;
    // An empty action is allowed: the press then just closes the pop-up.
    if (run) run();
    Close();
}

void DialogPopUpView::YesPressed() { Answer(yesAction, true); }
void DialogPopUpView::NoPressed() { Answer(noAction, true); }
void DialogPopUpView::OkPressed() { Answer(okAction, true); }
// Cancelling passes false, so the caller's holder keeps the state it had when the pop-up opened,
// whatever was ticked since.
void DialogPopUpView::CancelPressed() { Answer(cancelAction, false); }

void DialogPopUpView::MoreInfoPressed() {
    // Copied because the action may initialise this pop-up again and replace moreInfoAction while
    // it is still running.
    const Action run = moreInfoAction;
    if (run) run();
}

void DialogPopUpView::ResetView() {
    gameObject()->SetActive(true);
    ZorView::ResetView();
}

void DialogPopUpView::Update() {
    // This calls the override above, so a language change also makes the object active again. The
    // reset comes before the base update, which then works on the refreshed view in the same
    // frame.
    if (LanguageChanged()) ResetView();
    ZorView::Update();
}

void DialogPopUpView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.RefObject("titleObj", titleObj);
    f.Ref("titleText", titleText);
    f.Ref("description", description);
    f.Ref("checkBoxText", checkBoxText);
    f.Ref("yesButton", yesButton);
    f.Ref("noButton", noButton);
    f.Ref("okButton", okButton);
    f.Ref("cancelButton", cancelButton);
    f.RefObject("moreInfoButton", moreInfoButton);
    f.Ref("checkBoxButton", checkBoxButton);
    // These names have to match the fields read above; a field added there belongs in this list
    // too, or it is reported as unknown.
    ReportUnknownFields(fields, ctx,
                        {"titleObj", "titleText", "description", "checkBoxText", "yesButton", "noButton", "okButton",
                         "cancelButton", "moreInfoButton", "checkBoxButton"});
}

} // namespace zorbalo
