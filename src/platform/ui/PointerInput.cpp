// The pointer pass: a walk of the canvases in draw order that finds the topmost target under the pointer, and
// the press that waits for its release.
#include "platform/ui/PointerInput.h"

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace zorbalo::platform {
namespace {

// The button that went down and waits for its release; the handle lets it die with its object meanwhile.
ComponentRef<Button> pressed;

struct Hit {
    const GameObject* target = nullptr;
};

bool IsTarget(const GameObject* object) {
    if (const auto* button = object->GetComponent<Button>(); button && button->enabled) return true;
    for (const Image* image : object->GetComponents<Image>())
        if (image->enabled && image->raycastTarget) return true;
    return false;
}

// Later matches overwrite earlier ones: the last drawn target wins.
void Walk(const GameObject* object, const UiRect& parentRect, Vec2 point, Hit& hit) {
    if (!object->activeInHierarchy()) return;
    const auto* rt = object->GetComponent<RectTransform>();
    const UiRect rect = rt ? rt->RectIn(parentRect) : parentRect;
    if (IsTarget(object) && rect.Contains(point)) hit.target = object;
    for (int i = 0; i < object->ChildCount(); ++i)
        Walk(object->Child(i), rect, point, hit);
}

// Top-level canvases in draw order; each is hit-tested in its own units.
void WalkCanvases(const GameObject* object, PointerPosition pixel, Hit& hit) {
    if (!object->activeInHierarchy()) return;
    if (const Canvas* canvas = object->GetComponent<Canvas>()) {
        if (!canvas->enabled) return; // a disabled canvas is neither drawn nor hit
        const CanvasMapping m = canvas->MappingFor(Screen::width, Screen::height);
        const UiRect area{0, 0, m.width, m.height};
        const Vec2 point = m.ToCanvas(pixel);
        if (IsTarget(object) && area.Contains(point)) hit.target = object;
        for (int i = 0; i < object->ChildCount(); ++i)
            Walk(object->Child(i), area, point, hit);
        return;
    }
    for (int i = 0; i < object->ChildCount(); ++i)
        WalkCanvases(object->Child(i), pixel, hit);
}

Canvas* FindCanvas(const GameObject* object) {
    if (!object->activeInHierarchy()) return nullptr;
    if (auto* canvas = object->GetComponent<Canvas>()) return canvas->enabled ? canvas : nullptr;
    for (int i = 0; i < object->ChildCount(); ++i)
        if (Canvas* found = FindCanvas(object->Child(i))) return found;
    return nullptr;
}

} // namespace

Button* PointerInput::ButtonAt(PointerPosition pixel) {
    Hit hit;
    for (int i = 0; i < Engine::RootCount(); ++i)
        WalkCanvases(Engine::Root(i), pixel, hit);
    for (const GameObject* o = hit.target; o; o = o->parent()) {
        if (auto* button = o->GetComponent<Button>(); button && button->enabled) return button;
        if (o->GetComponent<Canvas>() && Canvas::IsTopLevel(o)) break;
    }
    return nullptr;
}

Canvas* PointerInput::FirstCanvas() {
    for (int i = 0; i < Engine::RootCount(); ++i)
        if (Canvas* canvas = FindCanvas(Engine::Root(i))) return canvas;
    return nullptr;
}

void PointerInput::Process() {
    if (Input::primaryPointerDown) pressed = ButtonAt(Input::pointerPosition);
    if (Input::primaryPointerUp) {
        Button* down = pressed.Get();
        pressed = {};
        if (down && ButtonAt(Input::pointerPosition) == down) down->Press();
    }
}

} // namespace zorbalo::platform
