// The view base: the frame-counted layout passes, the group choice, the style reloads, the transparency of a
// screen that is still being laid out, list rows and their shading, and handler dispatch that stops at a closed
// view.
#include "ui/ZorView.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/LanguageController.h"
#include "platform/engine/Screen.h"
#include "platform/log/Log.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "ui/ZorComponent.h"
#include "ui/ZorLayout.h"
#include "world/DataManager.h"

namespace zorbalo {

using platform::GameObject;

namespace {

// Whole pixel counts convert to float exactly at screen sizes, so Update can compare two sizes
// with == and needs no tolerance.
ZorView::ScreenSize CurrentScreenSize() {
    return {static_cast<float>(platform::Screen::width), static_cast<float>(platform::Screen::height)};
}

} // namespace

// ---- The operations screens override ----------------------------------------------------------------------

void ZorView::Close() {
    // Set before the destruction, because the object lives on until the end of the frame and a
    // second press in that time must already find the view closed.
    closed_ = true;
    GameObject::Destroy(gameObject());
}

void ZorView::ReloadElementsConfig() {
    // Recorded here and not in the overload for a single object, so restyling one row does not
    // count as restyling the view. Once it is stored, Update sees equal sizes and restyles once
    // per size change.
    styledScreenSize_ = CurrentScreenSize();
    ReloadElementsConfig(gameObject());
}

void ZorView::ReloadElementsConfig(GameObject* object) { ZorComponent::ReloadStyledComponents(object); }

// The plain reset spreads the group only when it changed or a redraw was forced; passing true
// spreads it in any case, for instance to layouts added since.
void ZorView::ResetView(bool updateComponentLayoutGroup) {
    ResetView();
    if (updateComponentLayoutGroup) UpdateComponentLayoutGroup();
}

void ZorView::ResetView() {
    // Falls back to an empty string just as LanguageChanged does, so a view reset without an
    // active language does not count as changed. Without a language service the old value stays.
    if (LanguageController::instance) currentViewLanguage = LanguageController::activeLanguage.value_or("");
    CheckCurrentLayoutGroup();
    ReloadElementsConfig();
}

void ZorView::CheckCurrentLayoutGroup() {
    // Read before ComputeLayoutGroup, which overwrites the view's group.
    const ViewLayoutGroupType before = ViewLayoutGroup();
    ComputeLayoutGroup();
    if (ViewLayoutGroup() != before || forceRedrawLayout) {
        UpdateComponentLayoutGroup();
        ForceRearrangeElements();
        // Cleared once used; otherwise each later check would spread the group again and ask for
        // another pass.
        forceRedrawLayout = false;
    }
}

void ZorView::ForceRearrangeElements(int newValue, Action onComplete) {
    // With 2 frames left, a request for 5 leaves the count at 2. Its action is still queued and
    // runs when those 2 frames are over.
    if (forceRearrange == 0) forceRearrange = newValue;
    if (onComplete) rearrangeActions.push_back(std::move(onComplete));
}

void ZorView::ForceRearrangeElements(Action onComplete) {
    ForceRearrangeElements(DEFAULT_REARRANGE_FRAMES, std::move(onComplete));
}

void ZorView::ForceRearrangeElements() { ForceRearrangeElements(DEFAULT_REARRANGE_FRAMES, Action{}); }

void ZorView::ResetViewOnRequest() {
    // Parsed first, so that the style reload inside ResetView already works with the new
    // configuration.
    if (DataManager::instance) DataManager::instance->ParseConfigFile();
    forceRedrawLayout = true;
    ResetView();
    // The forced group check in the base ResetView has already started a pass, and this call then
    // changes nothing; it counts when an override leaves that check out.
    ForceRearrangeElements();
}

// A new view on a 1080 x 1920 screen differs from the stored (0, 0), so the count becomes 3. This
// frame and the next two lay out, taking it to 2, 1 and 0, and the queued actions run in the
// third. After that a frame costs only the size comparisons until something asks for a new pass.
void ZorView::Update() {
    const ScreenSize now = CurrentScreenSize();
    // Styled sizes are percentages of the screen: restyle for a new size before laying out again.
    if (styledScreenSize_ != ScreenSize{} && now != styledScreenSize_) ReloadElementsConfig();
    if (now != lastScreenSize) ForceRearrangeElements();
    if (forceRearrange <= 0) return;
    CheckCurrentLayoutGroup();
    ApplyLayouts();
    lastScreenSize = now;
    if (forceRearrange > 0) DecreaseForceRearrange();
}

void ZorView::ApplyLayouts() { ApplyLayouts(gameObject(), false); }

void ZorView::ApplyLayouts(GameObject* object, bool overrideOrientationCheck) {
    if (!object) return;
    // Inside a running pass the count is already 1 or more, so this changes nothing and the pass
    // still ends. When idle it goes from 0 to 1, and the next Update lays out the whole view.
    if (forceRearrange < 1) forceRearrange = 1;
    ZorLayout::ApplyLayouts(object, overrideOrientationCheck, &layoutRectsDictionary);
}

// ---- Layout group and pass --------------------------------------------------------------------------------

void ZorView::ComputeLayoutGroup() {
    ViewLayoutGroup(ZorLayoutGroup::ForScreen(platform::Screen::width, platform::Screen::height));
}

void ZorView::UpdateComponentLayoutGroup() {
    const ViewLayoutGroupType group = ViewLayoutGroup();
    // Layouts are collected with inactive objects included, unlike the layout groups, so one that
    // is activated later already has the right group.
    for (ZorLayoutGroup* layoutGroup : ZorComponent::CollectInTree<ZorLayoutGroup>(gameObject(), false))
        layoutGroup->viewLayoutGroup = group;
    for (ZorLayout* layout : ZorComponent::CollectInTree<ZorLayout>(gameObject(), true))
        layout->UpdateLayoutGroup(group);
}

void ZorView::DecreaseForceRearrange() {
    const int32_t before = forceRearrange;
    // Stored before the actions run: an action that asks for a new pass finds 0 and can start it,
    // and its count is not overwritten afterwards.
    forceRearrange = before - 1;
    if (before != 1) return;
    // An action may queue another (or close the view): run the ones queued so far from a list of their own.
    std::vector<Action> actions = std::move(rearrangeActions);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly; actions queued
    // from here on wait for the next pass.
    rearrangeActions.clear();
    for (const Action& action : actions) action();
}

// ---- Transparency -----------------------------------------------------------------------------------------

bool ZorView::SetViewTransparent(bool transparent) { return SetGameObjectTransparent(gameObject(), transparent); }

bool ZorView::SetGameObjectTransparent(GameObject* object, bool transparent) {
    auto* group = object ? object->GetComponent<platform::CanvasGroup>() : nullptr;
    if (!group) return false;
    // Opacity alone would leave an invisible object that still takes presses, so the three values
    // change together.
    group->alpha = transparent ? 0.0f : 1.0f;
    group->interactable = !transparent;
    group->blocksRaycasts = !transparent;
    return true;
}

platform::Task ZorView::ISetViewTransparent(bool transparent) {
    co_await platform::Seconds{TRANSPARENT_WAIT_SECONDS};
    SetViewTransparent(transparent);
}

platform::Task ZorView::ISetGameObjectTransparent(platform::ObjectRef object, bool transparent) {
    co_await platform::Seconds{TRANSPARENT_WAIT_SECONDS};
    // The reference is resolved only after the wait; if it yields null by then, nothing is
    // changed.
    SetGameObjectTransparent(object.Get(), transparent);
}

platform::Task ZorView::FadeInOutObject(platform::ObjectRef object, float time, float interval) {
    if (!object) co_await platform::NextFrame{};
    // The division is cut to a whole number: time 1 and interval 0.3 give 3 toggles. An interval
    // of 0 or less gives none, which also avoids dividing by zero.
    const int toggles = interval > 0.0f ? static_cast<int>(time / interval) : 0;
    for (int i = 0; i < toggles; ++i) {
        // Resolved anew for each toggle, since the object may go away between two waits.
        if (GameObject* target = object.Get()) target->SetActive(!target->activeSelf());
        co_await platform::Seconds{interval};
    }
    gameObject()->SetActive(true);
}

// ---- List rows --------------------------------------------------------------------------------------------

namespace {

// The copy of a row template sized to the cells of the grid on the group's object.
GameObject* CopyRow(platform::RectTransform* groupTransform, const GameObject* rowTemplate) {
    if (!rowTemplate) {
        platform::Log::Error("PreparePrefabBase: no row template");
        return nullptr;
    }
    GameObject* row = platform::Template::Clone(rowTemplate, nullptr);
    if (!row) return nullptr;
    const auto* grid =
        groupTransform ? groupTransform->gameObject()->GetComponent<platform::GridLayoutGroup>() : nullptr;
    // Without a grid or a rect transform the row keeps the size of its template.
    if (auto* rect = row->GetComponent<platform::RectTransform>(); rect && grid) rect->sizeDelta = grid->cellSize;
    return row;
}

} // namespace

GameObject* ZorView::PreparePrefabBase(platform::RectTransform* groupTransform, const GameObject* rowTemplate) {
    GameObject* row = CopyRow(groupTransform, rowTemplate);
    if (!row) return nullptr;
    // The row is not yet below the view, so UpdateComponentLayoutGroup would not reach it. The
    // group has to be set before the layouts are applied.
    for (ZorLayout* layout : ZorComponent::CollectInTree<ZorLayout>(row, true))
        layout->UpdateLayoutGroup(ViewLayoutGroup());
    ApplyLayouts(row, false);
    return row;
}

GameObject* ZorView::PreparePrefabBase(LayoutRectsDictionary& rects, int32_t& nextId,
                                       platform::RectTransform* groupTransform, const GameObject* rowTemplate) {
    GameObject* row = CopyRow(groupTransform, rowTemplate);
    if (!row) return nullptr;
    for (ZorLayout* layout : ZorComponent::CollectInTree<ZorLayout>(row, true)) {
        layout->UpdateLayoutGroup(ViewLayoutGroup());
        // `nextId` belongs to the caller and carries on from row to row: starting at 1, a row with
        // three layouts takes 1, 2 and 3, and the next row begins at 4. A row that could not be
        // copied uses up no number.
        layout->layoutId = nextId++;
        rects.AddKey(layout->layoutId);
    }
    ApplyLayouts(row, false);
    return row;
}

void ZorView::DarkenListBackgroundObj(GameObject* row, bool darken) {
    GameObject* background = row ? row->FindPath("DisplayBackground") : nullptr;
    auto* image = background ? background->GetComponent<platform::Image>() : nullptr;
    if (!image) return;
    if (!DataManager::instance) {
        platform::Log::Warning("DarkenListBackgroundObj: no data manager, so no list colours");
        return;
    }
    image->color = darken ? DataManager::instance->COLOR_OBSCURE_LIST_DARK : DataManager::instance->COLOR_OBSCURE_LIST_LIGHT;
}

void ZorView::DarkenListBackgroundObj(GameObject* row, bool& darkenThis, bool& darkenNext) {
    // From false, false the first row gets false and leaves true for the second, which leaves
    // false for the third. The flags move on even if the row has no background, so the rows after
    // it keep their shade.
    darkenThis = darkenNext;
    darkenNext = !darkenNext;
    DarkenListBackgroundObj(row, darkenThis);
}

// ---- Handlers and input -----------------------------------------------------------------------------------

void ZorView::RegisterHandler(std::string name, std::function<void()> handler) {
    handlers_.Register(std::move(name), std::move(handler));
}

void ZorView::RegisterHandler(std::string name, platform::HandlerTable::Handler handler) {
    handlers_.Register(std::move(name), std::move(handler));
}

bool ZorView::InvokeHandler(std::string_view name, const platform::HandlerArgs& args) {
    if (IsClosed()) {
        platform::Log::Debugf("{}: closed, \"{}\" ignored", gameObject()->name, name);
        // True reports the name as handled, although nothing ran.
        return true;
    }
    return handlers_.Invoke(name, args);
}

// The pointer is tested before IsDestroyed is called on it. The last test covers an object
// destroyed without Close, where `closed_` is still false.
bool ZorView::IsClosed() const { return closed_ || !gameObject() || gameObject()->IsDestroyed(); }

bool ZorView::RunIfOpen(std::string_view what, const Action& action) {
    if (IsClosed()) {
        platform::Log::Debugf("{}: closed, \"{}\" ignored", gameObject()->name, what);
        return false;
    }
    if (action) action();
    // True means the view was open, not that something ran: an empty action gives true as well.
    return true;
}

void ZorView::ReportUnknownFields(const nlohmann::json& fields, platform::TemplateContext& ctx,
                                  std::initializer_list<std::string_view> known) {
    if (!fields.is_object()) return;
    for (const auto& [key, value] : fields.items()) {
        // "type" is accepted for every view, so callers need not list it. The loop goes on after
        // an error and reports each unknown field.
        if (key == "type" || std::find(known.begin(), known.end(), key) != known.end()) continue;
        ctx.Error("the view has no field \"" + key + "\"");
    }
}

// Stays true until ResetView stores the active language, so a screen that redraws on it must go
// through that reset or it would redraw on every check.
bool ZorView::LanguageChanged() const {
    return LanguageController::instance &&
           currentViewLanguage != LanguageController::activeLanguage.value_or("");
}

} // namespace zorbalo
