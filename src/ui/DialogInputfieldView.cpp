// The one-line text dialog.
#include "ui/DialogInputfieldView.h"

#include <utility>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "ui/ScreenController.h"

namespace zorbalo {

// Prepares a text prompt and runs the answer the player gives. Awake registers the yes handler by
// name, Initialize fills in the captions and takes both actions, and a press then runs the
// matching action and closes the view. The yes action waits in a field until YesButton reads it,
// while the no action lives inside the button's own click closure.
void DialogInputfieldView::Awake() { RegisterHandler("YesButton", [this] { YesButton(); }); }

void DialogInputfieldView::Initialize(const std::string& headerKey, const std::string& titleKey,
                                      const std::string& placeholderKey,
                                      std::function<void(const std::string&)> yesAction, Action noAction) {
    if (platform::Text* t = header.Get()) t->text = LanguageController::Translate(headerKey);
    if (platform::Text* t = title.Get()) t->text = LanguageController::Translate(titleKey);
    if (platform::Text* t = placeholder.Get()) t->text = LanguageController::Translate(placeholderKey);
    if (platform::Button* no = noButton.Get()) {
        no->onClick = [this, noAction = std::move(noAction)] {
            RunIfOpen("NoButton", [this, &noAction] {
                // Held on the stack while it runs: an action that calls Initialize assigns a new
                // onClick, and the stored noAction goes with the old one.
                const Action run = noAction;
                if (run) run();
                Close();
            });
        };
    }
    yesButtonAction = std::move(yesAction);
    ResetView();
}

void DialogInputfieldView::YesButton() {
    // A missing input field counts as a blank answer, so the yes action is not run then.
    const std::string entered = inputfield ? inputfield->text() : std::string();
    if (Util::TrimWhiteSpace(entered).empty()) {
        if (ScreenController::instance) {
            ScreenController::instance->ShowDialogPopUp("GEN_ERROR", "RANKING_ERROR_INVALID_NAME", Action{});
        } else {
            platform::Log::Warning("DialogInputfieldView: a blank name was refused (no screen controller to say so)");
        }
    } else if (yesButtonAction) {
        // A copy, since the action may call Initialize and so overwrite yesButtonAction during its
        // own call.
        const std::function<void(const std::string&)> run = yesButtonAction;
        run(entered);
    }
    Close();
}

void DialogInputfieldView::ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx) {
    const platform::TemplateFields f(fields, ctx);
    f.Ref("header", header);
    f.Ref("title", title);
    f.Ref("placeholder", placeholder);
    f.Ref("inputfield", inputfield);
    f.Ref("noButton", noButton);
    f.Ref("yesButton", yesButton);
    ReportUnknownFields(fields, ctx, {"header", "title", "placeholder", "inputfield", "noButton", "yesButton"});
}

} // namespace zorbalo
