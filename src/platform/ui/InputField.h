// A one-line text input: holds the entered text and shows it in its text element, or, while it is empty, its
// placeholder element instead. A press selects it and it takes the keyboard (KeyboardInput.h): typed text goes
// in at the caret, the editing keys move and delete, Enter ends the edit, Escape ends it with the text it had
// when selected. Losing the selection (a press elsewhere) ends the edit too. While selected, the shown text has
// a caret mark "|" at the caret. A text longer than its element scrolls sideways to keep the caret in sight
// inside the text element's rectangle (the field's inner margin lies around it) and is cut at that rectangle's
// sides; without the caret it shows from its start.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/ObjectRef.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace zorbalo::platform {

enum class InputContentType { Standard, IntegerNumber, DecimalNumber };

class InputField : public Selectable {
public:
    // The element that shows the entered text, and the one shown while there is none (both usually children).
    ComponentRef<Text> textComponent;
    ComponentRef<Text> placeholder;
    // Runs with the text when an edit ends; set by code, it runs instead of the handler named "onEndEdit".
    std::function<void(const std::string&)> onEndEdit;
    std::string endEditHandler;
    // Runs with the text after each change by typing; instead of the handler named "onValueChanged".
    std::function<void(const std::string&)> onValueChanged;
    std::string valueChangedHandler;
    // At most this many characters (code points); 0 for no limit.
    int characterLimit = 0;
    InputContentType contentType = InputContentType::Standard;
    bool readOnly = false;

    const std::string& text() const { return text_; }
    // Sets the text (cut to the limit) and updates the two elements; reports nothing. The caret goes to the end.
    void SetText(std::string value);
    // Ends an edit: runs onEndEdit (or its handler) with the text, when interactable.
    void EndEdit();
    // Takes or gives up the keyboard, as a press on it or elsewhere would.
    void Activate();
    void Deactivate();
    bool isFocused() const { return IsSelected(); }
    // The caret as a byte offset into the text (always at a character boundary).
    size_t caretPosition() const { return caret_; }
    // The middle of the caret mark as it shows, in canvas units from the left side of the text element's
    // rectangle; nothing while no caret shows. Measured once a frame, after the keys of the frame.
    std::optional<float> CaretX() const { return caretX_; }

    void OnClick(const PointerEvent&) override { Activate(); }
    void OnSelect() override;
    void OnDeselect() override;
    void Start() override { Refresh(); }
    void Update() override;

    void ReadTemplate(const nlohmann::json& fields, TemplateContext& ctx);

private:
    void Refresh();
    // Scrolls the shown text (Text::scrollX) so that the caret lies inside the text element's rectangle.
    void FollowCaret();
    void TakeKeys();
    void Insert(std::string_view typed);
    void Changed();
    std::string text_;
    std::string original_; // when selected, for Escape
    size_t caret_ = 0;
    bool shownFocus_ = false;
    std::optional<float> caretX_;
    // What the last measure saw, so that an unchanged field is not measured again.
    struct Measured {
        std::string text, font;
        size_t caret = 0;
        bool focused = false;
        int width = 0, height = 0, fontSize = 0, minSize = 0, maxSize = 0;
        bool bestFit = false;
        int alignment = 0;
        float scale = 0;
        friend bool operator==(const Measured&, const Measured&) = default;
    };
    Measured measured_;
};

} // namespace zorbalo::platform
