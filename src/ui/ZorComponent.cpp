// The styled components' common base: device visibility, template fields, and the style reload of a whole
// screen in the order of kinds the screens rely on.
#include "ui/ZorComponent.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundation/Color.h"
#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "platform/log/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "ui/TextLabelID.h"
#include "ui/ZorBackground.h"
#include "ui/ZorButton.h"
#include "ui/ZorImage.h"
#include "ui/ZorLabel.h"
#include "ui/ZorLayoutButton.h"
#include "ui/ZorScrollbar.h"
#include "ui/ZorTitle.h"

namespace zorbalo {

// Holds the steps the styled kinds share: putting style values on images, texts and rectangles,
// reading template fields, and reloading a whole tree. Style values arrive as optional texts; a
// colour or outline value that is missing or does not parse leaves the element's present one in
// place. Template readers first gather their keys in `known`, and ReportUnknownFields then
// compares the object with that list, so it has to run last. ReloadStyledComponents walks the tree
// once for each kind, and a later kind overwrites what an earlier one set on the same element.
bool ZorComponent::VisibleOnThisDevice() const {
    return deviceTypeVisibility == DeviceTypeVisibility::All || deviceTypeVisibility == DeviceTypeVisibility::Portable;
}

// With base style "Button", style "Green" and property "TextColor" the template is
// "Button.{0}.TextColor", and the lookup starts at Button.Green.TextColor. The base style has to
// be filled in before this call, or the key starts with a dot and names no family.
std::optional<std::string> ZorComponent::StyleValue(std::string_view property, std::string_view style,
                                                    std::optional<std::string> defaultValue) const {
    return GetStyleValue(baseStyle + ".{0}." + std::string(property), style, true, std::move(defaultValue));
}

// Callers pass their own colour field as `out`. It is written only after the parse succeeds, since
// a throw skips the assignment. A missing value returns false without a warning; only a text that
// does not parse is logged.
bool ZorComponent::ParseStyleColor(const std::optional<std::string>& value, Color& out) {
    if (!value) return false;
    try {
        out = Util::ParseColor(*value);
        return true;
    } catch (const std::exception& e) {
        platform::Log::Warningf("The style colour \"{}\" is no colour: {}", *value, e.what());
        return false;
    }
}

void ZorComponent::SetSprite(platform::Image& image, const std::string& resourceName) {
    image.sprite = Util::LoadSprite(resourceName);
    // The name is stored whatever the load gave, so it tells which picture the style asked for.
    image.spriteName = resourceName;
}

void ZorComponent::RemoveSprite(platform::Image& image) {
    image.sprite = nullptr;
    image.spriteName.clear();
}

void ZorComponent::SetDrawType(platform::Image& image, ImageDrawType type) {
    // Converts by number, so ImageDrawType and platform::ImageType must keep the same numbers for
    // the same types; reordering one of them alone would draw pictures the wrong way.
    image.type = static_cast<platform::ImageType>(static_cast<int>(type));
}

void ZorComponent::ApplyLanguageTag(std::string& languageTag, platform::Text& text) {
    // The tag lives in the component, not in the text: a text "ID:PLAY" is replaced by its
    // translation, and a later reload, perhaps in another language, can still translate from the
    // kept tag. A tag that is already set wins over the text's own "ID:".
    if (languageTag.empty() && text.text.starts_with("ID:")) languageTag = text.text;
    if (!languageTag.empty()) text.text = LanguageController::Translate(languageTag);
    Util::ResetText(&text, false);
}

float ZorComponent::SmallerScreenSide() { return std::min(Util::GetScreenWidth(), Util::GetScreenHeight()); }

namespace {
// The part of the parent's side that lies between the anchors: anchors at 0.25 and 0.75 in a
// parent 400 wide give 200, and anchors that coincide give 0.
float ParentSpan(const platform::RectTransform& rt, bool horizontal) {
    const platform::GameObject* parent = rt.gameObject()->parent();
    const platform::UiRect p = platform::RectTransform::RectOf(parent);
    return horizontal ? (rt.anchorMax.x - rt.anchorMin.x) * p.width : (rt.anchorMax.y - rt.anchorMin.y) * p.height;
}
} // namespace

void ZorComponent::SetWidth(platform::RectTransform& rt, float width) {
    // The size delta is added to the anchor span, so the span is taken off first: a width of 300
    // over a span of 200 stores 100, and a width of 150 stores -50. The result holds for the
    // parent's present size; with stretched anchors the element changes again when the parent
    // does.
    rt.sizeDelta.x = width - ParentSpan(rt, true);
}

void ZorComponent::SetHeight(platform::RectTransform& rt, float height) {
    rt.sizeDelta.y = height - ParentSpan(rt, false);
}

void ZorComponent::ReadComponentFields(const platform::TemplateFields& f, std::vector<std::string_view>& known) {
    known.insert(known.end(), {"deviceTypeVisibility", "baseStyle", "myTag", "enabled"});
    f.GetEnum("deviceTypeVisibility", deviceTypeVisibility,
              {{"All", DeviceTypeVisibility::All},
               {"Standalone", DeviceTypeVisibility::Standalone},
               {"Portable", DeviceTypeVisibility::Portable}});
    f.Get("baseStyle", baseStyle);
    f.Get("myTag", myTag);
    f.Get("enabled", enabled);
}

void ZorComponent::ReadImageDrawType(const platform::TemplateFields& f, std::string_view key, ImageDrawType& out) {
    f.GetEnum(key, out,
              {{"Simple", ImageDrawType::Simple},
               {"Sliced", ImageDrawType::Sliced},
               {"Tiled", ImageDrawType::Tiled},
               {"Filled", ImageDrawType::Filled}});
}

void ZorComponent::ReadColor(const platform::TemplateFields& f, std::string_view key, Color& out) {
    // Starts from the present colour and copies all four channels back after the read.
    platform::UiColor c(out.r, out.g, out.b, out.a);
    f.Get(key, c);
    out = {c.r, c.g, c.b, c.a};
}

void ZorComponent::AddOutline(platform::Text* text, std::string_view base, std::string_view componentStyle) {
    const std::string prefix = std::string(base) + ".{0}.";
    // No lookup here has a default, so a property the style leaves out arrives empty and the
    // overload below leaves that part of the outline alone.
    AddOutline(text, GetStyleValue(prefix + "OutlineEnabled", componentStyle, true, std::nullopt),
               GetStyleValue(prefix + "OutlineEffectColor", componentStyle, true, std::nullopt),
               GetStyleValue(prefix + "OutlineEffectDistanceX", componentStyle, true, std::nullopt),
               GetStyleValue(prefix + "OutlineEffectDistanceY", componentStyle, true, std::nullopt));
}

void ZorComponent::AddOutline(platform::Text* text, const std::optional<std::string>& enabled,
                              const std::optional<std::string>& colour, const std::optional<std::string>& distanceX,
                              const std::optional<std::string>& distanceY) {
    if (!text || !enabled) return;
    // The switch is a number, not a word: "1" turns the outline on, "0" or "2" turns it off, and
    // "true" does not parse and so changes nothing.
    const std::optional<int> on = style::ParseInt(*enabled);
    if (!on) return;
    auto* outline = text->gameObject()->GetComponent<platform::Outline>();
    if (*on != 1) {
        // Switched off rather than removed, so its colour and distances are still there when a
        // style turns it on again. A text without an outline does not get one just to have it off.
        if (outline) outline->enabled = false;
        return;
    }
    // An outline already present is used again; adding one on each reload would pile them up on
    // the text.
    if (!outline) outline = text->gameObject()->AddComponent<platform::Outline>();
    outline->enabled = true;
    Color c;
    // Colour, x and y are applied independently: a bad colour does not keep a good distance from
    // being set.
    if (colour && ParseStyleColor(colour, c)) outline->effectColor = c;
    if (distanceX) {
        if (auto x = style::ParseFloat(*distanceX)) outline->effectDistance.x = *x;
    }
    if (distanceY) {
        if (auto y = style::ParseFloat(*distanceY)) outline->effectDistance.y = *y;
    }
}

void ZorComponent::ReportUnknownFields(const nlohmann::json& fields, platform::TemplateContext& ctx,
                                       const std::vector<std::string_view>& known) {
    if (!fields.is_object()) return;
    std::string type = "component";
    // The type only names the component in the message; without a text there, the word "component"
    // stands in.
    if (auto t = fields.find("type"); t != fields.end() && t->is_string()) type = t->get<std::string>();
    for (const auto& [key, value] : fields.items()) {
        // Keys are compared exactly, so "fontsize" is reported even though "fontSize" is known.
        if (key == "type" || std::find(known.begin(), known.end(), key) != known.end()) continue;
        ctx.Error(type + " has no field \"" + key + "\"");
    }
}

namespace {
template <class T> void ReloadKind(const platform::GameObject* object) {
    // The list is complete before the first reload runs, so the walk itself is not disturbed by
    // what a reload does to the tree. The pointers must stay valid until the loop ends: a reload
    // must not destroy a component still waiting in the list.
    for (T* component : ZorComponent::CollectInTree<T>(object, true)) component->ReloadElementConfig();
}
} // namespace

void ZorComponent::ReloadStyledComponents(const platform::GameObject* object) {
    if (!object) return;
    // A title is found again among the images and a dialog-button layout among the layouts: each reloads
    // (through its own override) once per kind it belongs to.
    ReloadKind<ZorBackground>(object);
    ReloadKind<ZorButton>(object);
    // Labels follow buttons, so on a text that both style, the label's colour, size and font are
    // the ones that remain.
    ReloadKind<ZorLabel>(object);
    ReloadKind<ZorTitle>(object);
    ReloadKind<ZorScrollbar>(object);
    // Images follow buttons, so an image styled by both ends with the ZorImage look, and loses its
    // sprite if that style names no texture.
    ReloadKind<ZorImage>(object);
    ReloadKind<TextLabelID>(object);
    ReloadKind<ZorLayout>(object);
    ReloadKind<ZorLayoutButton>(object);
}

} // namespace zorbalo
