// The canvas's scale and placement on the drawable area, and the hand-off to the pointer pass.
#include "platform/ui/Canvas.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/PointerInput.h"
#include "platform/ui/Template.h"

namespace zorbalo::platform {
namespace {

uint64_t nextCreation = 1;
int layoutHook = 0;

void Collect(GameObject* object, std::vector<Canvas*>& out) {
    if (!object->activeInHierarchy()) return;
    if (auto* canvas = object->GetComponent<Canvas>()) {
        if (canvas->enabled) out.push_back(canvas);
        return; // a canvas inside a canvas is an ordinary rectangle of the outer one
    }
    for (int i = 0; i < object->ChildCount(); ++i)
        Collect(object->Child(i), out);
}

} // namespace

Canvas::Canvas() : creation_(nextCreation++) {}

void Canvas::Awake() {
    // The layout pass (grids, size fitters, scroll views) runs once at the end of every frame that has a canvas.
    // Shutdown forgets every hook, so the hook is put back whenever a canvas appears; removing an id that is no
    // longer there does nothing.
    Engine::RemoveEndOfFrameHook(layoutHook);
    layoutHook = Engine::AddEndOfFrameHook([] { LayoutRebuilder::RebuildAll(); });
}

std::vector<Canvas*> Canvas::TopLevelInDrawOrder() {
    std::vector<Canvas*> canvases;
    for (int i = 0; i < Engine::RootCount(); ++i)
        Collect(Engine::Root(i), canvases);
    std::stable_sort(canvases.begin(), canvases.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder != b->sortingOrder ? a->sortingOrder < b->sortingOrder : a->creation_ < b->creation_;
    });
    return canvases;
}

Canvas* Canvas::TopLevelOf(const GameObject* object) {
    Canvas* found = nullptr;
    for (const GameObject* o = object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

CanvasMapping Canvas::MappingOf(const GameObject* object) {
    if (const Canvas* canvas = TopLevelOf(object)) return canvas->MappingFor(Screen::width, Screen::height);
    CanvasMapping m;
    m.width = static_cast<float>(Screen::width);
    m.height = static_cast<float>(Screen::height);
    return m;
}

void Canvas::ReadTemplate(const nlohmann::json& json, TemplateContext& ctx) {
    TemplateFields f(json, ctx);
    Vec2 reference{referenceResolution.width, referenceResolution.height};
    f.Get("referenceResolution", reference);
    referenceResolution = {reference.x, reference.y};
    f.GetEnum("scaleMode", scaleMode, {{"Expand", CanvasScaleMode::Expand}, {"Letterbox", CanvasScaleMode::Letterbox}});
    f.Get("sortingOrder", sortingOrder);
}

CanvasMapping Canvas::MappingFor(int pixelWidth, int pixelHeight) const {
    const float pw = static_cast<float>(pixelWidth);
    const float ph = static_cast<float>(pixelHeight);
    const float rw = referenceResolution.width;
    const float rh = referenceResolution.height;
    CanvasMapping m;
    if (!(rw > 0 && rh > 0) || pw <= 0 || ph <= 0) {
        m.width = pw > 0 ? pw : std::max(rw, 0.0f);
        m.height = ph > 0 ? ph : std::max(rh, 0.0f);
        return m;
    }
    m.scale = std::min(pw / rw, ph / rh);
    if (scaleMode == CanvasScaleMode::Expand) {
        m.width = pw / m.scale;
        m.height = ph / m.scale;
    } else {
        m.width = rw;
        m.height = rh;
        m.offsetX = (pw - rw * m.scale) / 2;
        m.offsetY = (ph - rh * m.scale) / 2;
    }
    return m;
}

void Canvas::Update() {
    if (PointerInput::FirstCanvas() == this) PointerInput::Process();
}

bool Canvas::IsTopLevel(const GameObject* object) {
    if (!object || !object->GetComponent<Canvas>()) return false;
    for (const GameObject* p = object->parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

} // namespace zorbalo::platform
