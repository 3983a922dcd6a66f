// The input field's text, its keyboard editing, and what its two text elements show.
#include "platform/ui/InputField.h"

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/ui/HandlerHost.h"
#include "platform/ui/KeyboardInput.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Template.h"

namespace zorbalo::platform {
namespace {

bool IsContinuation(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

size_t CodePoints(std::string_view s) {
    size_t n = 0;
    for (char c : s)
        n += IsContinuation(c) ? 0 : 1;
    return n;
}

// The longest prefix with at most `limit` code points.
size_t PrefixBytes(std::string_view s, size_t limit) {
    size_t n = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        if (!IsContinuation(s[i])) {
            if (n == limit) return i;
            ++n;
        }
    }
    return s.size();
}

bool Allowed(InputContentType type, std::string_view current, size_t caret, char c) {
    switch (type) {
    case InputContentType::Standard: return true;
    case InputContentType::IntegerNumber:
        return (c >= '0' && c <= '9') || (c == '-' && caret == 0 && current.find('-') == std::string_view::npos);
    case InputContentType::DecimalNumber:
        return (c >= '0' && c <= '9') || (c == '-' && caret == 0 && current.find('-') == std::string_view::npos) ||
               (c == '.' && current.find('.') == std::string_view::npos);
    }
    return true;
}

void Report(GameObject* sender, const std::function<void(const std::string&)>& action, const std::string& handler,
            const std::string& text) {
    if (action) {
        auto run = action;
        run(text);
    } else if (!handler.empty()) {
        const std::string name = handler;
        DispatchHandler(sender, name, HandlerArgs{sender, text});
    }
}

} // namespace

void InputField::SetText(std::string value) {
    if (characterLimit > 0) value.resize(PrefixBytes(value, static_cast<size_t>(characterLimit)));
    text_ = std::move(value);
    caret_ = text_.size();
    Refresh();
}

void InputField::EndEdit() {
    if (!IsInteractable()) return;
    Report(gameObject(), onEndEdit, endEditHandler, text_);
}

void InputField::Activate() {
    if (IsInteractable()) PointerInput::Select(this);
}

void InputField::Deactivate() {
    if (IsSelected()) PointerInput::Select(nullptr);
}

void InputField::OnSelect() {
    original_ = text_;
    caret_ = text_.size();
    Refresh();
}

void InputField::OnDeselect() {
    Refresh();
    EndEdit();
}

void InputField::Insert(std::string_view typed) {
    std::string accepted;
    for (size_t i = 0; i < typed.size(); ++i) {
        const char c = typed[i];
        if (c == '\n' || c == '\r' || c == '\t') continue; // one line
        if (!Allowed(contentType, text_, caret_ + accepted.size(), c)) continue;
        accepted += c;
    }
    if (characterLimit > 0) {
        const size_t have = CodePoints(text_);
        const size_t room = have >= static_cast<size_t>(characterLimit) ? 0 : characterLimit - have;
        accepted.resize(PrefixBytes(accepted, room));
    }
    if (accepted.empty()) return;
    text_.insert(caret_, accepted);
    caret_ += accepted.size();
    Changed();
}

void InputField::Changed() {
    Refresh();
    Report(gameObject(), onValueChanged, valueChangedHandler, text_);
}

void InputField::Update() {
    Selectable::Update();
    const bool focused = IsSelected();
    if (focused != shownFocus_) Refresh();
    if (!focused || !IsInteractable() || readOnly) return;
    for (const KeyboardEvent& e : KeyboardInput::events) {
        if (!IsSelected()) break; // an action deselected it
        if (!e.isKey) {
            Insert(e.text);
            continue;
        }
        switch (e.key) {
        case EditKey::Backspace:
            if (caret_ > 0) {
                size_t from = caret_ - 1;
                while (from > 0 && IsContinuation(text_[from])) --from;
                text_.erase(from, caret_ - from);
                caret_ = from;
                Changed();
            }
            break;
        case EditKey::Delete:
            if (caret_ < text_.size()) {
                size_t to = caret_ + 1;
                while (to < text_.size() && IsContinuation(text_[to])) ++to;
                text_.erase(caret_, to - caret_);
                Changed();
            }
            break;
        case EditKey::Left:
            while (caret_ > 0 && IsContinuation(text_[--caret_])) {
            }
            Refresh();
            break;
        case EditKey::Right:
            if (caret_ < text_.size()) {
                ++caret_;
                while (caret_ < text_.size() && IsContinuation(text_[caret_])) ++caret_;
            }
            Refresh();
            break;
        case EditKey::Home:
            caret_ = 0;
            Refresh();
            break;
        case EditKey::End:
            caret_ = text_.size();
            Refresh();
            break;
        case EditKey::Enter: Deactivate(); break;
        case EditKey::Escape:
            text_ = original_;
            caret_ = text_.size();
            Deactivate();
            break;
        case EditKey::Tab: break;
        }
    }
}

void InputField::Refresh() {
    const bool focused = IsSelected();
    shownFocus_ = focused;
    if (Text* shown = textComponent.Get()) {
        shown->richText = false; // typed "<" is text
        shown->text = text_;
        if (focused) shown->text.insert(std::min(caret_, text_.size()), "|");
    }
    if (Text* hint = placeholder.Get()) {
        const bool showHint = text_.empty() && !focused;
        // The placeholder's own object is switched, unless it shares the object with the field or its text.
        GameObject* object = hint->gameObject();
        if (object != gameObject() && (!textComponent.Get() || textComponent->gameObject() != object)) {
            object->SetActive(showHint);
        } else {
            hint->enabled = showHint;
        }
    }
}

void InputField::ReadTemplate(const nlohmann::json& json, TemplateContext& ctx) {
    ReadSelectable(json, ctx);
    TemplateFields f(json, ctx);
    f.Ref("textComponent", textComponent);
    f.Ref("placeholder", placeholder);
    f.Get("onEndEdit", endEditHandler);
    f.Get("onValueChanged", valueChangedHandler);
    f.Get("characterLimit", characterLimit);
    f.GetEnum("contentType", contentType,
              {{"Standard", InputContentType::Standard}, {"IntegerNumber", InputContentType::IntegerNumber},
               {"DecimalNumber", InputContentType::DecimalNumber}});
    f.Get("readOnly", readOnly);
    std::string initial;
    f.Get("text", initial);
    ctx.AfterBuild([this, initial] { SetText(initial); });
}

} // namespace zorbalo::platform
