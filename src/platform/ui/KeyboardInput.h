// The keyboard and the mouse wheel of the current frame, for the UI: typed text (SDL text input, already
// composed into UTF-8 by the system's input method), the editing keys, and wheel notches. The host fills it from
// the window's events before each frame and empties it after; a test fills it itself. The selected input field
// reads it in its Update.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/RectTransform.h"

namespace zorbalo::platform {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter, Escape, Tab };

struct KeyboardEvent {
    std::string text; // typed text, or empty for a key
    EditKey key = EditKey::Enter;
    bool isKey = false;
};

struct KeyboardInput {
    static inline std::vector<KeyboardEvent> events;
    static inline Vec2 wheel{}; // notches this frame: x to the right, y away from the user

    static void Type(std::string text) { events.push_back({std::move(text), EditKey::Enter, false}); }
    static void Press(EditKey key) { events.push_back({{}, key, true}); }
    static void Clear() {
        events.clear();
        wheel = {};
    }
};

} // namespace zorbalo::platform
