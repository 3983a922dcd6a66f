// The pop-up with fixed buttons: yes/no, OK, yes/no/cancel with a more-information button, the world-ranking
// consent, and the yes/no and OK forms with a check box. Its buttons run the caller's actions and the pop-up
// closes itself; nobody waits for it. Three templates use it: the simple one (yes, no, OK), the one with a
// check box, and the one with three buttons.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "foundation/BooleanObj.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class Button;
class TemplateContext;
class Text;
class Toggle;
} // namespace platform

class DialogPopUpView : public ZorView {
public:
    // Set in the template.
    platform::ObjectRef titleObj;
    platform::ComponentRef<platform::Text> titleText;
    platform::ComponentRef<platform::Text> description;
    platform::ComponentRef<platform::Text> checkBoxText;
    platform::ComponentRef<platform::Button> yesButton;
    platform::ComponentRef<platform::Button> noButton;
    platform::ComponentRef<platform::Button> okButton;
    platform::ComponentRef<platform::Button> cancelButton;
    platform::ObjectRef moreInfoButton;
    platform::ComponentRef<platform::Toggle> checkBoxButton;

    Action yesAction;
    Action noAction;
    Action okAction;
    Action cancelAction;
    Action moreInfoAction;
    std::shared_ptr<BooleanObj> cbChecked;

    // The check box's state (false without a check box).
    bool IsChecked() const;
    void IsChecked(bool value);

    void Awake() override;

    // Yes/no: the keys are translated.
    void Initialize(const std::string& titleKey, const std::string& textKey, Action newYesAction, Action newNoAction);
    // OK: the keys are translated.
    void Initialize(const std::string& titleKey, const std::string& textKey, Action newOkAction);
    // Yes, no, cancel: texts as given; the buttons as in the template, the cancel button bound here.
    void Initialize(const std::string& title, const std::string& text, Action newYesAction, Action newNoAction,
                    Action newCancelAction);
    // The ranking consent: texts as given; more information shown, cancel hidden.
    void InitializeRankingPermission(const std::string& title, const std::string& text, Action newYesAction,
                                     Action newMoreInfoAction);
    // With a check box that starts in the holder's state and writes it back when answered: yes/no, then OK.
    void Initialize(const std::string& title, const std::string& text, const std::string& checkBoxTextValue,
                    Action newYesAction, Action newNoAction, std::shared_ptr<BooleanObj> checkBoxState);
    void Initialize(const std::string& title, const std::string& text, const std::string& checkBoxTextValue,
                    Action newOkAction, std::shared_ptr<BooleanObj> checkBoxState);

    // The handlers the template's buttons are bound to.
    void YesPressed();
    void NoPressed();
    void OkPressed();
    void CancelPressed();
    // Runs its action; the pop-up stays open.
    void MoreInfoPressed();
    // The state is read when the pop-up is answered.
    void CheckBoxPressed() {}

    // Makes the pop-up active before the base reset.
    void ResetView() override;
    using ZorView::ResetView;
    void Update() override;

    // Fields: "titleObj", "moreInfoButton" (nodes), "titleText", "description", "checkBoxText" (Text),
    // "yesButton", "noButton", "okButton", "cancelButton" (Button), "checkBoxButton" (Toggle), each a {"$ref"}.
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

private:
    // ResetView and one frame's update, as every form begins.
    void Begin();
    void ShowTexts(const std::string& title, const std::string& text);
    // The check-box forms' start: the texts, then the check box in the holder's state.
    void BeginWithCheckBox(const std::string& title, const std::string& text, const std::string& checkBoxTextValue,
                           std::shared_ptr<BooleanObj> checkBoxState);
    // The answers of a yes/no and of an OK pop-up: their actions and buttons, more information hidden.
    void AskYesNo(Action newYesAction, Action newNoAction);
    void AskOk(Action newOkAction);
    static void Show(const platform::ComponentRef<platform::Button>& button, bool shown);
    void Answer(const Action& action, bool writeCheckBox);
};

} // namespace zorbalo
