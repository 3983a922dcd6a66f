// The base of every screen, dialog and overlay. It keeps the screen laid out (it notices a new screen size,
// picks the layout group for the screen's shape, spreads it over the layouts below and re-applies them during a
// few frames, then runs the actions queued for the end of that pass), reloads the styles below it on request,
// remembers the language it was drawn in so screens can redraw on a change, and offers the small helpers every
// screen uses: invisible-until-laid-out transparency, list rows from a row template, alternating row shading.
//
// It also answers the handler names its template's buttons are bound to (RegisterHandler), and once closed it
// ignores every further press, so that a confirming button can never run its action twice.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Task.h"
#include "platform/ui/HandlerHost.h"
#include "ui/LayoutTemplateDictionary.h"
#include "ui/ZorViewBase.h"

namespace zorbalo {

namespace platform {
class RectTransform;
class TemplateContext;
} // namespace platform

class ZorView : public ZorViewBase, public platform::HandlerHost {
public:
    using Action = std::function<void()>;

    struct ScreenSize {
        float width = 0.0f;
        float height = 0.0f;
        friend bool operator==(const ScreenSize&, const ScreenSize&) = default;
    };

    // How long a screen stays invisible after its initialisation, while its first layout passes run.
    static constexpr float TRANSPARENT_WAIT_SECONDS = 0.2f;
    // The frames of a pass that nobody asked a number for.
    static constexpr int32_t DEFAULT_REARRANGE_FRAMES = 3;

    // The language the view last reset itself in; compared with the active one each frame by screens that show
    // translated texts.
    std::string currentViewLanguage{"EN"};
    // The screen size (pixels) at the last layout pass; (0, 0) at first, so every view lays itself out on its
    // first frame.
    ScreenSize lastScreenSize{};
    // Frames during which the per-frame update still re-applies all layouts.
    int32_t forceRearrange = 0;
    // Set by screens so that the next group check spreads the group again even when it did not change.
    bool forceRedrawLayout = false;
    // Run once, in order, in the frame in which the count reaches 0.
    std::vector<Action> rearrangeActions;
    // The running number of the numbering form of PreparePrefabBase.
    int32_t nextLayoutId = 1;
    // Handed to every layout application of this view.
    LayoutRectsDictionary layoutRectsDictionary;

    int32_t ForceRearrange() const { return forceRearrange; }
    void ForceRearrange(int32_t value) { forceRearrange = value; }

    // ---- The operations screens override (call the base versions from the overrides) -------------------
    // Destroys the view's object (freed at the end of the frame); from now on the view ignores input.
    virtual void Close();
    // The style reload of the whole view (see also the per-frame update: a new screen size restyles it).
    virtual void ReloadElementsConfig();
    // The style reload of an object and everything below it, inactive parts included.
    virtual void ReloadElementsConfig(platform::GameObject* object);
    virtual void ResetView(bool updateComponentLayoutGroup);
    // Remembers the active language, checks the layout group and reloads the styles.
    virtual void ResetView();
    virtual void CheckCurrentLayoutGroup();
    // A pass of newValue frames when none is pending (a pending one is neither lengthened nor cut), and the
    // action queued for its end.
    virtual void ForceRearrangeElements(int newValue, Action onComplete);
    // The two short forms call the one above through the virtual table, so overriding it changes all three.
    virtual void ForceRearrangeElements(Action onComplete);
    virtual void ForceRearrangeElements();
    // Parses the style configuration again, then redraws and re-lays out the whole view; screens call it
    // after filling a list.
    virtual void ResetViewOnRequest();
    void Update() override;
    virtual void ApplyLayouts();
    // The layout pass over an object tree; it always leaves at least one more frame of the view's pass, so a
    // row laid out on its own leads to a full pass of the view on the next frame.
    virtual void ApplyLayouts(platform::GameObject* object, bool overrideOrientationCheck);

    // ---- Layout group and pass ----------------------------------------------------------------------------
    // The group for the screen now: in portrait Group1 below 1500 pixels wide, Group2 from there, in landscape
    // Group3.
    void ComputeLayoutGroup();
    // The view's group to every layout group of the active tree and every layout of the whole tree.
    void UpdateComponentLayoutGroup();
    // One frame of the pass: the frame in which the count goes from 1 to 0 runs the queued actions.
    void DecreaseForceRearrange();

    // ---- Transparency -------------------------------------------------------------------------------------
    // Through the canvas group of the view's own object; false (nothing changed) without one.
    bool SetViewTransparent(bool transparent);
    // Transparent: opacity 0, not interactable, not catching the pointer; otherwise all three back.
    static bool SetGameObjectTransparent(platform::GameObject* object, bool transparent);
    // Wait TRANSPARENT_WAIT_SECONDS, then set the transparency once. Start them on the view.
    platform::Task ISetViewTransparent(bool transparent);
    platform::Task ISetGameObjectTransparent(platform::ObjectRef object, bool transparent);
    // Toggles the object's activity every `interval` seconds, time / interval times, then activates the view.
    platform::Task FadeInOutObject(platform::ObjectRef object, float time, float interval);

    // ---- List rows ----------------------------------------------------------------------------------------
    // A new row copied from the row template (a scene root until the caller parents it): its layouts get the
    // view's group, its size the cell size of the grid on `groupTransform`, and it is laid out once.
    platform::GameObject* PreparePrefabBase(platform::RectTransform* groupTransform,
                                            const platform::GameObject* rowTemplate);
    // The same, also giving each layout of the row the next number of `nextId` as its layout id, added to
    // `rects` as a key.
    platform::GameObject* PreparePrefabBase(LayoutRectsDictionary& rects, int32_t& nextId,
                                            platform::RectTransform* groupTransform,
                                            const platform::GameObject* rowTemplate);
    // Colours the row's direct child "DisplayBackground" with the dark or light list colour of the style
    // configuration; a row without that child is left alone.
    static void DarkenListBackgroundObj(platform::GameObject* row, bool darken);
    // darkenThis takes darkenNext, darkenNext flips, then the row is coloured by darkenThis: called once per
    // row in order with one pair of flags (both false at first), rows alternate light, dark, light ...
    static void DarkenListBackgroundObj(platform::GameObject* row, bool& darkenThis, bool& darkenNext);

    // ---- Handlers and input -------------------------------------------------------------------------------
    void RegisterHandler(std::string name, std::function<void()> handler);
    void RegisterHandler(std::string name, platform::HandlerTable::Handler handler);
    bool HasHandler(std::string_view name) const { return handlers_.Has(name); }
    // A closed view takes every name and does nothing with it, so nothing reaches the screens below.
    bool InvokeHandler(std::string_view name, const platform::HandlerArgs& args) override;
    // Closed by Close(), or its object destroyed by its owner.
    bool IsClosed() const;
    // Runs the action unless the view is closed (then logs what was ignored); the clicks that code sets on
    // the view's buttons go through here.
    bool RunIfOpen(std::string_view what, const Action& action);

    // The language service exists and its active language is not the one this view was drawn in.
    bool LanguageChanged() const;

protected:
    // A template error for each field of a view's component that is not in `known` (nor "type"), so that a
    // misspelt field does not pass unnoticed.
    static void ReportUnknownFields(const nlohmann::json& fields, platform::TemplateContext& ctx,
                                    std::initializer_list<std::string_view> known);

private:
    platform::HandlerTable handlers_;
    bool closed_ = false;
    // The screen size at the view's last whole style reload: sizes in the styles are percentages of the
    // screen, so a view restyles itself when the size changes (a turned phone).
    ScreenSize styledScreenSize_{};
};

} // namespace zorbalo
