// The pointer pass: a walk of the canvases in draw order that finds the topmost target under the pointer, the
// press that waits for its release or turns into a drag, and the selection.
#include "platform/ui/PointerInput.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyboardInput.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace zorbalo::platform {
namespace {

struct PressState {
    ComponentRef<PointerHandler> press;
    ComponentRef<PointerHandler> drag;
    ComponentRef<Selectable> selected;
    PointerPosition start{};
    PointerPosition last{};
    bool down = false;
    bool dragging = false;
    bool eligibleForClick = false;
};

PressState& P() {
    static PressState state;
    return state;
}

bool IsTarget(const GameObject* object) {
    for (int i = 0; i < object->ComponentCount(); ++i) {
        const Component* c = object->ComponentAt(i);
        if (!c->enabled) continue;
        if (dynamic_cast<const Selectable*>(c)) return true;
        if (const auto* image = dynamic_cast<const Image*>(c); image && image->raycastTarget) return true;
        if (const auto* text = dynamic_cast<const Text*>(c); text && text->raycastTarget) return true;
    }
    return false;
}

bool Intersect(const UiRect& a, const UiRect& b, UiRect& out) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
    out = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    return x1 > x0 && y1 > y0;
}

// Later matches overwrite earlier ones: the last drawn target wins.
void Walk(const GameObject* object, const UiRect& parentRect, const UiRect& clip, bool blocking, Vec2 point,
          const GameObject*& hit, bool canvasRoot = false) {
    if (!object->activeInHierarchy()) return;
    for (const CanvasGroup* g : object->GetComponents<CanvasGroup>()) {
        if (!g->enabled) continue;
        blocking = g->ignoreParentGroups ? g->blocksRaycasts : blocking && g->blocksRaycasts;
    }
    const auto* rt = object->GetComponent<RectTransform>();
    // A top-level canvas's rectangle is its area, whatever its RectTransform says.
    const UiRect rect = rt && !canvasRoot ? rt->RectIn(parentRect) : parentRect;
    if (blocking && IsTarget(object) && rect.Contains(point) && clip.Contains(point)) hit = object;
    UiRect childClip = clip;
    if (const auto* mask = object->GetComponent<RectMask>(); mask && mask->enabled)
        if (!Intersect(clip, rect, childClip)) return; // nothing below shows
    for (int i = 0; i < object->ChildCount(); ++i)
        Walk(object->Child(i), rect, childClip, blocking, point, hit);
}

template <class Want> PointerHandler* NearestHandler(const GameObject* from, Want wants) {
    for (const GameObject* o = from; o; o = o->parent()) {
        for (int i = 0; i < o->ComponentCount(); ++i) {
            auto* h = dynamic_cast<PointerHandler*>(o->ComponentAt(i));
            if (h && h->enabled && wants(*h)) return h;
        }
        if (o->GetComponent<Canvas>() && Canvas::IsTopLevel(o)) break;
    }
    return nullptr;
}

PointerEvent EventFor(const PointerHandler* handler, PointerPosition pixel) {
    const CanvasMapping m = Canvas::MappingOf(handler->gameObject());
    PointerEvent e;
    e.pixel = pixel;
    e.position = m.ToCanvas(pixel);
    e.pressPosition = m.ToCanvas(P().start);
    const Vec2 last = m.ToCanvas(P().last);
    e.delta = {e.position.x - last.x, e.position.y - last.y};
    return e;
}

Canvas* FindCanvas(const GameObject* object) {
    if (!object->activeInHierarchy()) return nullptr;
    if (auto* canvas = object->GetComponent<Canvas>()) return canvas->enabled ? canvas : nullptr;
    for (int i = 0; i < object->ChildCount(); ++i)
        if (Canvas* found = FindCanvas(object->Child(i))) return found;
    return nullptr;
}

} // namespace

GameObject* PointerInput::TargetAt(PointerPosition pixel) {
    const GameObject* hit = nullptr;
    for (Canvas* canvas : Canvas::TopLevelInDrawOrder()) {
        const GameObject* root = canvas->gameObject();
        const CanvasMapping m = canvas->MappingFor(Screen::width, Screen::height);
        const UiRect area{0, 0, m.width, m.height};
        Walk(root, area, area, CanvasGroup::BlocksRaycasts(root->parent()), m.ToCanvas(pixel), hit, true);
    }
    return const_cast<GameObject*>(hit);
}

PointerHandler* PointerInput::PressHandlerAt(PointerPosition pixel) {
    const GameObject* target = TargetAt(pixel);
    return target ? NearestHandler(target, [](const PointerHandler& h) { return h.CatchesPress(); }) : nullptr;
}

Button* PointerInput::ButtonAt(PointerPosition pixel) {
    return dynamic_cast<Button*>(PressHandlerAt(pixel));
}

Canvas* PointerInput::FirstCanvas() {
    for (int i = 0; i < Engine::RootCount(); ++i)
        if (Canvas* canvas = FindCanvas(Engine::Root(i))) return canvas;
    return nullptr;
}

Selectable* PointerInput::Selected() {
    return P().selected.Get();
}

void PointerInput::Select(Selectable* selectable) {
    Selectable* old = P().selected.Get();
    if (old == selectable) return;
    P().selected = selectable;
    if (old) old->OnDeselect();
    if (selectable && P().selected.Get() == selectable) selectable->OnSelect();
}

void PointerInput::Process() {
    PressState& s = P();
    const PointerPosition pixel = Input::pointerPosition;
    if (Input::primaryPointerDown) {
        const GameObject* target = TargetAt(pixel);
        PointerHandler* press =
            target ? NearestHandler(target, [](const PointerHandler& h) { return h.CatchesPress(); }) : nullptr;
        PointerHandler* drag =
            target ? NearestHandler(target, [](const PointerHandler& h) { return h.CatchesDrag(); }) : nullptr;
        s.press = press;
        s.drag = drag;
        s.start = s.last = pixel;
        s.down = true;
        s.dragging = false;
        s.eligibleForClick = press != nullptr;
        Select(dynamic_cast<Selectable*>(press));
        if (PointerHandler* h = s.press.Get()) h->OnPointerDown(EventFor(h, pixel));
    }
    if (s.down) {
        PointerHandler* drag = s.drag.Get();
        if (drag && !s.dragging) {
            const float dx = pixel.x - s.start.x, dy = pixel.y - s.start.y;
            if (std::sqrt(dx * dx + dy * dy) >= static_cast<float>(Input::dragThreshold)) {
                s.dragging = true;
                drag->OnBeginDrag(EventFor(drag, pixel));
                if (PointerHandler* press = s.press.Get(); press && press != drag) {
                    s.eligibleForClick = false;
                    press->OnPointerUp(EventFor(press, pixel));
                }
            }
        }
        if (s.dragging && drag && (pixel.x != s.last.x || pixel.y != s.last.y)) drag->OnDrag(EventFor(drag, pixel));
        s.last = pixel;
    }
    if (Input::primaryPointerUp && s.down) {
        if (PointerHandler* drag = s.drag.Get(); drag && s.dragging) drag->OnEndDrag(EventFor(drag, pixel));
        PointerHandler* press = s.press.Get();
        const bool click = press && s.eligibleForClick;
        if (press && s.eligibleForClick) press->OnPointerUp(EventFor(press, pixel));
        if (click && PressHandlerAt(pixel) == press) press->OnClick(EventFor(press, pixel));
        s = PressState{{}, {}, s.selected};
    }
    if (KeyboardInput::wheel.x != 0 || KeyboardInput::wheel.y != 0) {
        if (const GameObject* target = TargetAt(pixel))
            if (PointerHandler* h = NearestHandler(target, [](const PointerHandler& x) { return x.CatchesScroll(); }))
                h->OnScroll(KeyboardInput::wheel);
    }
}

} // namespace zorbalo::platform
