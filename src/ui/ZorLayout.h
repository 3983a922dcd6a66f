// The layout component: places and sizes an element's rectangle in percent of a reference area (the screen
// canvas, or a given rectangle) so that one screen template fits phones of every shape in portrait and in
// landscape. Edges can be fixed percentages, glued to the area's margins, glued to or aligned with other
// elements; each layout belongs to a layout group and to the orientations it applies in, so an element can
// carry several. The pass over a tree applies them all again and again until nothing moves.
//
// Template fields (a component { "type": "ZorLayout", ... }), each optional, named as the members below:
//   "baseStyle", "layoutStyle", "deviceTypeVisibility" ("All", "Standalone", "Portable"), "myTag", "enabled",
//   "layoutId", "useTemplate", "layoutKey", "isMasterTemplate", "visible", "active",
//   "viewLayoutGroup" ("Undefined", "Group1" .. "Group4"; also "layoutGroup"),
//   "layoutApplication" ("Both", "None", "Portrait", "Landscape"),
//   "glueTopMargin", "glueBottomMargin", "glueLeftMargin", "glueRightMargin", "resizeHeightOnGlue",
//   "resizeWidthOnGlue", "sizeRelativeToScreen", "useTopExtraMargin" (true/false),
//   "newLeftPos", "newRightPos", "newWidth", "newTopPos", "newBottomPos", "newHeight", "marginTop",
//   "marginBottom", "marginLeft", "marginRight", "marginTopExtraIPhoneX" (whole numbers, percent),
//   references {"$ref": path} to a node with a rectangle: "glueTopElement", "glueBottomElement",
//   "glueLeftElement", "glueRightElement" (also "glueTop" ...), "alignTopWith", "alignBottomWith",
//   "alignLeftWith", "alignRightWith", "parentCanvas", "myRectTransform".
// A ZorLayoutButton adds "autoLayout" ("None", "Single", "Double1", "Double2", "Triple1", "Triple2", "Triple3").
// An unknown field is a template error.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "foundation/Util.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/RectTransform.h"
#include "ui/LayoutTemplateDictionary.h"
#include "ui/ZorComponent.h"
#include "ui/ZorLayoutGroup.h"

namespace zorbalo {

namespace platform {
class TemplateContext;
class TemplateFields;
} // namespace platform

// A fault the layout pass found in a laid-out tree: where ("MsgDlgView/ButtonYes") and what.
struct LayoutError {
    std::string path;
    std::string message;
};

class ZorLayout : public ZorComponent {
public:
    using ViewLayoutGroup = ZorLayoutGroup::ViewLayoutGroup;
    using RectRef = platform::ComponentRef<platform::RectTransform>;

    // Which quantity a change writes.
    enum class PositionChange { Min = 0, Max = 1, AnchoredPosition = 2, SizeDelta = 3 };

    static constexpr std::string_view DEFAULT_BASE_STYLE = "ZorLayoutStyle";

    int layoutId = 0;
    RectRef myRectTransform;
    bool useTemplate = false;
    std::string layoutStyle;
    RectRef parentCanvas;
    bool visible = true;
    bool active = true;
    ViewLayoutGroup runtimeLayoutGroup = ViewLayoutGroup::Undefined;
    std::string layoutKey;
    bool isMasterTemplate = false;
    ViewLayoutGroup viewLayoutGroup = ViewLayoutGroup::Undefined;
    OrientationApplication layoutApplication = OrientationApplication::Both;
    bool glueTopMargin = false;
    bool glueBottomMargin = false;
    bool glueLeftMargin = false;
    bool glueRightMargin = false;
    bool resizeHeightOnGlue = false;
    bool resizeWidthOnGlue = false;
    RectRef glueTopElement;
    RectRef glueBottomElement;
    RectRef glueLeftElement;
    RectRef glueRightElement;
    int newLeftPos = -1;
    int newRightPos = -1;
    int newWidth = -1;
    int newTopPos = -1;
    int newBottomPos = -1;
    int newHeight = -1;
    bool sizeRelativeToScreen = false;
    RectRef alignTopWith;
    RectRef alignBottomWith;
    RectRef alignLeftWith;
    RectRef alignRightWith;
    int marginTop = 0;
    int marginBottom = 0;
    int marginLeft = 0;
    int marginRight = 0;
    // Kept for the templates and the style configuration; no placement reads them.
    bool useTopExtraMargin = false;
    int marginTopExtraIPhoneX = 0;
    platform::Vec2 otherOffsetMin{};
    platform::Vec2 otherOffsetMax{};
    float canvasWidth = 0.0f;
    float canvasHeight = 0.0f;
    float screenWidth = 0.0f;
    float screenHeight = 0.0f;

    ZorLayout();

    // Reads the layout style (base style and layoutStyle, no "*" fallbacks): the glue flags, the positions
    // and the margins it names replace the fields. A layout of the default base without a layoutStyle has
    // none.
    void ReloadElementConfig() override;

    bool IsApplicable(ScreenOrientation orientation, bool overrideOrientationCheck) const;
    // ApplyForced when active and applicable; false otherwise.
    virtual bool Apply(LayoutTemplateDictionary* dictionary, LayoutRectsDictionary* rects,
                       ScreenOrientation orientation, bool overrideOrientationCheck);
    // For layouts of a template group (useTemplate): the first of a key to move becomes the master and lays
    // itself out (with applyOnMaster); the others copy the master's rectangle (without).
    virtual bool ApplyTemplated(bool applyOnMaster, LayoutTemplateDictionary* dictionary,
                                LayoutRectsDictionary* rects, ScreenOrientation orientation,
                                bool overrideOrientationCheck);
    // Computes and writes the geometry, whatever the group, orientation or device; true when anything moved.
    virtual bool ApplyForced(LayoutTemplateDictionary* dictionary, LayoutRectsDictionary* rects,
                             ScreenOrientation orientation, bool overrideOrientationCheck);

    // The view's group for this layout (list screens call it for the rows they make).
    void UpdateLayoutGroup(ViewLayoutGroup group);

    // How many of its style's properties the last ReloadElementConfig found.
    int StyleValuesFound() const { return styleValuesFound_; }

    void ReadTemplate(const nlohmann::json& fields, platform::TemplateContext& ctx);

    // ---- The pass over an object tree -----------------------------------------------------------------------
    // The layouts of the object and its active descendants that apply now are laid out in up to 5 cycles
    // (plain ones, then the masters of template groups), then the copies follow their masters, then the
    // dialog buttons are centred (2 passes at most). False when the last cycle was still moving things. The
    // view base runs it for its own object with its rects dictionary, and raises its rearrangement count.
    static bool ApplyLayouts(platform::GameObject* object, bool overrideOrientationCheck,
                             LayoutRectsDictionary* rects);
    // One pass-set over a list: up to 5 passes, ending at the first that moves nothing (false); after the
    // fifth, whether that one still moved something.
    static bool ApplyLayouts(const std::vector<ZorLayout*>& list, LayoutTemplateDictionary& dictionary,
                             LayoutRectsDictionary* rects, ScreenOrientation orientation, bool applyTemplate,
                             bool applyOnMaster);
    // A screen's layout as a view shows it, checked: the view's group for the screen's size spread over the
    // tree (when its root carries a ZorLayoutGroup, as a view's does), every style reloaded, the pass run as on
    // a view's first three frames, and then each fault appended to `errors`: layouts that do not settle, a
    // laid-out element with a size that is negative or not a number, or reaching outside its canvas, a layout
    // style with no entry in the style configuration. True when it found none.
    static bool ApplyLayouts(platform::GameObject* root, std::vector<LayoutError>& errors);

protected:
    // Reads the fields of this class; the dialog-button layout adds its own.
    void ReadLayoutFields(const platform::TemplateFields& fields, std::vector<std::string_view>& known);
    platform::RectTransform* OwnRect() const;

private:
    int styleValuesFound_ = 0;
};

} // namespace zorbalo
