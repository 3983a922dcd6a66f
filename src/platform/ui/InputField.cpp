// The input field's text, its keyboard editing, and what its two text elements show.
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/resources/Resources.h"
#include "platform/services/Culture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HandlerHost.h"
#include "platform/ui/KeyboardInput.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Template.h"
#include "platform/ui/TextLayout.h"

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
    case InputContentType::DecimalNumber: {
        // The culture's decimal mark, where it is one character.
        const std::string& mark = Culture::Current().decimalSeparator;
        const char point = mark.size() == 1 ? mark[0] : '.';
        return (c >= '0' && c <= '9') || (c == '-' && caret == 0 && current.find('-') == std::string_view::npos) ||
               (c == point && current.find(point) == std::string_view::npos);
    }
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
        // What is already typed of this chunk counts as much as the text (one decimal mark, one sign).
        if (!Allowed(contentType, text_ + accepted, caret_ + accepted.size(), c)) continue;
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
    if (focused && IsInteractable() && !readOnly) TakeKeys();
    FollowCaret();
}

void InputField::TakeKeys() {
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
        shown->wrap = false;     // one line, which scrolls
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

void InputField::FollowCaret() {
    Text* shown = textComponent.Get();
    if (!shown) {
        caretX_.reset();
        return;
    }
    shown->clipSides = true;
    // Without a caret a left-aligned text shows from its start, which needs no measuring (most fields, most of
    // the time: a form has dozens).
    if (!shownFocus_ && HorizontalOf(shown->alignment) == HorizontalAlign::Left) {
        shown->scrollX = 0;
        caretX_.reset();
        measured_ = {};
        return;
    }
    const GameObject* object = shown->gameObject();
    const float scale = Canvas::MappingOf(object).scale;
    const UiRect rect = RectTransform::RectOf(object);
    Measured now{shown->text,
                 shown->font,
                 caret_,
                 shownFocus_,
                 static_cast<int>(std::lround(rect.width * scale)),
                 static_cast<int>(std::lround(rect.height * scale)),
                 shown->fontSize,
                 shown->bestFitMinSize,
                 shown->bestFitMaxSize,
                 shown->bestFit,
                 static_cast<int>(shown->alignment),
                 scale};
    if (now == measured_) return;
    measured_ = now;
    caretX_.reset();
    if (now.width <= 0 || scale <= 0) return;
    // In pixels, as the renderer draws the text: the size it draws at and the font's widths at that size.
    const int size = TextLayout::ResolvedFontSize(*shown, rect.width, rect.height, scale);
    const auto font = Resources::LoadFont(shown->font, size);
    if (!font) return;
    TtfMetrics metrics(font->handle());
    const auto width = static_cast<float>(now.width);
    const auto line = static_cast<float>(metrics.Width(shown->text, false, false));
    float start = 0; // where the line begins in the rectangle, unscrolled
    switch (HorizontalOf(shown->alignment)) {
    case HorizontalAlign::Center: start = (width - line) / 2; break;
    case HorizontalAlign::Right: start = width - line; break;
    default: break;
    }
    // The caret mark's sides on the unscrolled line; without a caret, the start of the text is what shows.
    const size_t at = std::min(caret_, text_.size());
    const float mark = shownFocus_ ? static_cast<float>(metrics.Width("|", false, false)) : 0.0f;
    const float left = start + (shownFocus_ ? static_cast<float>(metrics.Width(std::string_view(text_).substr(0, at),
                                                                               false, false))
                                            : 0.0f);
    const float right = left + mark;
    float scroll = shown->scrollX * scale;
    if (line <= width) {
        scroll = 0;
    } else {
        if (right - scroll > width) scroll = right - width;
        if (left - scroll < 0) scroll = left;
        // The line always covers the whole rectangle: no gap opens at either end.
        scroll = std::clamp(scroll, start, start + line - width);
    }
    shown->scrollX = scroll / scale;
    if (shownFocus_) caretX_ = (left + mark / 2 - scroll) / scale;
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
