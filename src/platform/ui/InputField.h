// A one-line text input: holds the entered text and shows it in its text element, or, while it is empty,
// shows its placeholder element instead. Typing is not wired yet (keyboard and SDL text input come with the
// rest of the toolkit); code and tests set the text and end the edit.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace zorbalo::platform {

class InputField : public Component {
public:
    // The element that shows the entered text, and the one shown while there is none (both usually children).
    ComponentRef<Text> textComponent;
    ComponentRef<Text> placeholder;
    // Runs with the text when an edit ends.
    std::function<void(const std::string&)> onEndEdit;
    bool interactable = true;

    const std::string& text() const { return text_; }
    // Sets the text and updates the two elements; does not run onEndEdit.
    void SetText(std::string value);
    // Ends an edit: runs onEndEdit with the text (when interactable).
    void EndEdit();

    void Start() override { Refresh(); }

private:
    void Refresh();
    std::string text_;
};

} // namespace zorbalo::platform
