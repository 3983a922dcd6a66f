// The pop-up that asks for one line of text (a coach's name for the online ranking): a header, a question, a
// field with a placeholder, and yes and no. A blank answer is refused with an error pop-up.
#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ObjectRef.h"
#include "ui/ZorView.h"

namespace zorbalo {

namespace platform {
class Button;
class InputField;
class TemplateContext;
class Text;
} // namespace platform

class DialogInputfieldView : public ZorView {
public:
    // Set in the template.
    platform::ComponentRef<platform::Text> header;
    platform::ComponentRef<platform::Text> title;
    platform::ComponentRef<platform::Text> placeholder;
    platform::ComponentRef<platform::InputField> inputfield;
    platform::ComponentRef<platform::Button> noButton;
    platform::ComponentRef<platform::Button> yesButton;

    std::function<void(const std::string&)> yesButtonAction;

    void Awake() override;

    // Shows the translations of the three keys; the no button runs noAction (when given) and closes.
    void Initialize(const std::string& headerKey, const std::string& titleKey, const std::string& placeholderKey,
                    std::function<void(const std::string&)> yesAction, Action noAction);

    // Bound to the yes button: a text that is empty or only blanks shows the "GEN_ERROR" /
    // "RANKING_ERROR_INVALID_NAME" pop-up instead of running the yes action; any other text reaches the yes
    // action exactly as typed. The dialog closes in both cases.
    void YesButton();

    // Fields: "header", "title", "placeholder" (Text), "inputfield" (InputField), "noButton", "yesButton"
    // (Button), each a {"$ref"}.
    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);
};

} // namespace zorbalo
