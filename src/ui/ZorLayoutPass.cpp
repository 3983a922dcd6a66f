// The layout pass over an object tree: which layouts take part, the cycles until nothing moves, the copies
// of templated layouts and the dialog buttons; and the checked form that reports what is wrong with a
// screen's layout.
#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/ui/Canvas.h"
#include "ui/ZorLayout.h"
#include "ui/ZorLayoutButton.h"
#include "ui/ZorLayoutPassScreen.h"

namespace zorbalo {

using platform::GameObject;

namespace {

// Repeats the layouts of a tree until they stop moving or a limit is reached, since one element's
// place may depend on another's. The list form is the inner loop; the tree form sorts the layouts
// into plain and templated, cycles over both, lets copies follow their masters and then centres
// the buttons. One template dictionary carries the masters from the cycles to the copies. The
// checked form prepares groups and styles, runs the tree form several times and then inspects the
// resulting rectangles.
constexpr int kMaxCycles = 5;
constexpr int kMaxPasses = 5;
constexpr int kMaxButtonPasses = 2;
// A view lays itself out on its first three frames.
constexpr int kViewFrames = 3;
// Rounding and the coarse rule's threshold leave elements up to a unit past where they were meant to be.
constexpr float kTolerance = 1.0f;

// Builds the path upwards and stops once the root is included, as in "MsgDlgView/Panel/ButtonYes".
// For the root itself it is just the name.
std::string PathOf(const GameObject* object, const GameObject* root) {
    std::string path = object->name;
    for (const GameObject* p = object->parent(); p && object != root; p = p->parent()) {
        path = p->name + "/" + path;
        if (p == root) break;
    }
    return path;
}

// Does not stop at the first match, so the outermost top-level canvas wins. The object itself is a
// candidate, and the result is null when there is none.
const GameObject* TopCanvasOf(const GameObject* object) {
    const GameObject* found = nullptr;
    for (const GameObject* p = object; p; p = p->parent())
        if (platform::Canvas::IsTopLevel(p)) found = p;
    return found;
}

} // namespace

// Returns true when the layouts are still moving, the opposite sense of the tree form. An empty
// list returns false after one pass.
bool ZorLayout::ApplyLayouts(const std::vector<ZorLayout*>& list, LayoutTemplateDictionary& dictionary,
                             LayoutRectsDictionary* rects, ScreenOrientation orientation, bool applyTemplate,
                             bool applyOnMaster) {
    bool changed = false;
    for (int pass = 0; pass < kMaxPasses; ++pass) {
        // Reset for each pass, so the result speaks of the last pass alone.
        changed = false;
        for (ZorLayout* layout : list) {
            const bool moved = applyTemplate
                                   ? layout->ApplyTemplated(applyOnMaster, &dictionary, rects, orientation, false)
                                   : layout->ApplyForced(&dictionary, rects, orientation, false);
            changed = moved || changed;
        }
        if (!changed) return false;
    }
    return changed;
}

bool ZorLayout::ApplyLayouts(GameObject* object, bool overrideOrientationCheck, LayoutRectsDictionary* rects) {
    // Nothing to lay out counts as settled.
    if (!object) return true;
    // Holds the screen size until the function returns, for the cycles, the copies and the buttons
    // alike.
    const ZorLayoutPassScreen screen;
    const ScreenOrientation orientation = Util::GetPerceivedOrientation();

    std::vector<ZorLayout*> plain;
    std::vector<ZorLayout*> templated;
    for (ZorLayout* layout : CollectInTree<ZorLayout>(object, false)) {
        if (!layout->gameObject()->activeInHierarchy() || !layout->IsApplicable(orientation, overrideOrientationCheck))
            continue;
        (layout->useTemplate ? templated : plain).push_back(layout);
    }

    LayoutTemplateDictionary dictionary;
    bool stillChanging = false;
    for (int cycle = 0; cycle < kMaxCycles; ++cycle) {
        // The two results are stored before they are combined, so the templated list runs even
        // when the plain one is still moving. Another cycle follows only if a list still moved in
        // its fifth pass, which allows up to 25 passes per list.
        const bool plainChanging = ApplyLayouts(plain, dictionary, rects, orientation, false, false);
        const bool templatedChanging = ApplyLayouts(templated, dictionary, rects, orientation, true, true);
        stillChanging = plainChanging || templatedChanging;
        if (!stillChanging) break;
    }
    // Needs the dictionary the masters have just filled, so it comes after the cycles and before
    // the clearing below.
    ApplyLayouts(templated, dictionary, rects, orientation, true, false);

    // Dialog buttons are built inactive at times: they are centred whether shown or not.
    const std::vector<ZorLayoutButton*> buttons = CollectInTree<ZorLayoutButton>(object, true);
    dictionary.Clear();
    for (int pass = 0; pass < kMaxButtonPasses; ++pass) {
        bool changed = false;
        // Apply stands before the || so that it is called for every button; the other way round,
        // the first move would skip the rest.
        for (ZorLayoutButton* button : buttons) changed = button->Apply(&dictionary, rects, orientation, false) || changed;
        if (!changed) break;
    }
    dictionary.Clear();
    // Moves by the copies or the buttons do not count here.
    return !stillChanging;
}

bool ZorLayout::ApplyLayouts(GameObject* root, std::vector<LayoutError>& errors) {
    if (!root) return true;
    const size_t before = errors.size();

    // With Undefined, only layouts that name no group of their own take part in the pass.
    const ViewLayoutGroup group = root->GetComponent<ZorLayoutGroup>()
                                      ? ZorLayoutGroup::ForScreen(platform::Screen::width, platform::Screen::height)
                                      : ViewLayoutGroup::Undefined;
    for (ZorLayoutGroup* layoutGroup : CollectInTree<ZorLayoutGroup>(root, false)) layoutGroup->viewLayoutGroup = group;
    for (ZorLayout* layout : CollectInTree<ZorLayout>(root, true)) layout->UpdateLayoutGroup(group);
    // Must precede the pass, because the styles replace fields the placement reads, and the style
    // check below uses the counts this leaves.
    ReloadStyledComponents(root);

    bool settled = true;
    // Each run overwrites the result, so a tree that settles by the third frame is no fault.
    for (int frame = 0; frame < kViewFrames; ++frame) settled = ApplyLayouts(root, false, nullptr);
    if (!settled)
        errors.push_back({root->name, "the layouts still move after " + std::to_string(kMaxCycles) + " cycles"});

    const ScreenOrientation orientation = Util::GetPerceivedOrientation();
    for (ZorLayout* layout : CollectInTree<ZorLayout>(root, false)) {
        GameObject* object = layout->gameObject();
        // The same filter as in the pass, so elements it did not lay out are not judged.
        if (!object->activeInHierarchy() || !layout->IsApplicable(orientation, false)) continue;
        const std::string path = PathOf(object, root);

        if (!layout->layoutStyle.empty() && layout->StyleValuesFound() == 0)
            errors.push_back({path, "the layout style \"" + layout->baseStyle + "." + layout->layoutStyle +
                                        "\" has no entry in the style configuration"});

        const platform::UiRect r = platform::RectTransform::RectOf(object);
        // Tested first because comparisons with a value that is not a number are false, and such a
        // rectangle would slip through the checks below.
        if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height)) {
            errors.push_back({path, "its rectangle is not a number"});
            continue;
        }
        // A width of -0.4 is put down to rounding; one of -1.5 is reported.
        if (r.width < -kTolerance || r.height < -kTolerance) {
            errors.push_back({path, "its size is negative (" + std::to_string(r.width) + " by " +
                                        std::to_string(r.height) + ")"});
            continue;
        }
        const GameObject* canvas = TopCanvasOf(object);
        // Without a canvas above it, or when it is that canvas, the element has nothing to be
        // compared with.
        if (!canvas || canvas == object) continue;
        const platform::UiRect area = platform::RectTransform::RectOf(canvas);
        // On a canvas from 0 to 1080, a right edge at 1080.9 passes and one at 1081.5 is reported.
        if (r.xMin() < area.xMin() - kTolerance || r.yMin() < area.yMin() - kTolerance ||
            r.xMax() > area.xMax() + kTolerance || r.yMax() > area.yMax() + kTolerance)
            errors.push_back({path, "it reaches outside the screen: x " + std::to_string(r.xMin()) + " to " +
                                        std::to_string(r.xMax()) + ", y " + std::to_string(r.yMin()) + " to " +
                                        std::to_string(r.yMax()) + " on a screen of " +
                                        std::to_string(area.width) + " by " + std::to_string(area.height)});
    }
    // Compared with the count at the start, so faults the caller had already collected do not
    // matter.
    return errors.size() == before;
}

} // namespace zorbalo
