// The input field's text and what its two text elements show.
#include "platform/ui/InputField.h"

#include "platform/engine/GameObject.h"

namespace zorbalo::platform {

void InputField::SetText(std::string value) {
    text_ = std::move(value);
    Refresh();
}

void InputField::EndEdit() {
    if (!interactable || !onEndEdit) return;
    auto action = onEndEdit;
    action(text_);
}

void InputField::Refresh() {
    if (Text* shown = textComponent.Get()) shown->text = text_;
    if (Text* hint = placeholder.Get()) {
        // The placeholder's own object is switched, unless it shares the object with the field or its text.
        GameObject* object = hint->gameObject();
        if (object != gameObject() && (!textComponent.Get() || textComponent->gameObject() != object)) {
            object->SetActive(text_.empty());
        } else {
            hint->enabled = text_.empty();
        }
    }
}

} // namespace zorbalo::platform
