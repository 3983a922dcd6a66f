// The base of every styled component of the screens: each names a style family (its base style) and a style,
// and reads its properties (colours, pictures, fonts, sizes, flags) from the style configuration, the
// dictionary the data manager parses at start-up. The lookup here adds the fallbacks through "*", the "#"
// references and the cache that every styled component and the layouts share.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace zorbalo {

namespace platform {
class Image;
class RectTransform;
class Text;
class TemplateContext;
class TemplateFields;
} // namespace platform

struct Color;

// How a picture fills its rectangle, as the style configuration writes it ("Simple", "Sliced", "Tiled",
// "Filled", in any case).
enum class ImageDrawType { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };

std::string_view ImageDrawTypeName(ImageDrawType type);
// Without regard to case; nothing for any other word.
std::optional<ImageDrawType> ParseImageDrawType(std::string_view name);

class ZorComponent : public platform::Component {
public:
    enum class DeviceTypeVisibility { All = 0, Standalone = 1, Portable = 2 };
    // The orientations a layout applies in.
    enum class OrientationApplication { Both = 0, None = 1, Portrait = 2, Landscape = 3 };

    DeviceTypeVisibility deviceTypeVisibility = DeviceTypeVisibility::All;
    // The style family; each kind fills in its own when this is empty.
    std::string baseStyle;
    // For the template's author; nothing reads it.
    std::string myTag;

    // Restyles the element; the screens call it on every reset, so it gives the same result every time.
    virtual void ReloadElementConfig() {}
    // The game counts as running on a portable device: elements meant only for a standalone one are hidden.
    virtual bool VisibleOnThisDevice() const;

    // The style value of keyTemplate with `value` in place of "{0}" ("Button" + ".{0}.TextColor" and
    // "Green"). A missing key falls back, when allowBaseTemplateValue, to Base.*.Property, then *.Style.Property
    // and *.*.Property; a value "#KEY" stands for the value of KEY (itself a template); the word "null" reached
    // that way means no value. Whatever is found, or the default, is stored under the key, so the next lookup
    // of the same key is answered at once (and a first caller's default holds for later callers). A chain of
    // references that comes back to a key it already passed stops with a warning and gives the default.
    static std::optional<std::string> GetStyleValue(std::string_view keyTemplate, std::string_view value,
                                                    bool allowBaseTemplateValue,
                                                    std::optional<std::string> defaultValue);
    // A literal default would otherwise choose the bool form.
    static std::optional<std::string> GetStyleValue(std::string_view keyTemplate, std::string_view value,
                                                    bool allowBaseTemplateValue, const char* defaultValue) {
        return GetStyleValue(keyTemplate, value, allowBaseTemplateValue,
                             defaultValue ? std::optional<std::string>(defaultValue) : std::nullopt);
    }
    // True exactly when the value found (or the default, written "True"/"False") is "true" in any case.
    static bool GetStyleValue(std::string_view keyTemplate, std::string_view value, bool allowBaseTemplateValue,
                              bool defaultValue);
    // The value read as a draw type's name; a value that names none gives the default.
    static ImageDrawType GetStyleValue(std::string_view keyTemplate, std::string_view value,
                                       bool allowBaseTemplateValue, ImageDrawType defaultValue);

    // Looks up the four outline properties of the style (with the "*" fallbacks, no default) and applies them.
    static void AddOutline(platform::Text* text, std::string_view baseStyle, std::string_view componentStyle);
    // enabled "1" turns the text's outline on (colour and distances changed only where given), another whole
    // number turns it off, anything else leaves it as it is.
    static void AddOutline(platform::Text* text, const std::optional<std::string>& enabled,
                           const std::optional<std::string>& colour, const std::optional<std::string>& distanceX,
                           const std::optional<std::string>& distanceY);

protected:
    // ---- What the styled kinds share ------------------------------------------------------------------------
    // The style value of this component's base style: "Base.{0}.Property" with the style name.
    std::optional<std::string> StyleValue(std::string_view property, std::string_view style,
                                          std::optional<std::string> defaultValue = std::nullopt) const;
    // A colour value; false (with a warning) when it is none or does not parse.
    static bool ParseStyleColor(const std::optional<std::string>& value, Color& out);
    // Shows the picture of that resource name (a missing one leaves the image without a sprite).
    static void SetSprite(platform::Image& image, const std::string& resourceName);
    static void RemoveSprite(platform::Image& image);
    static void SetDrawType(platform::Image& image, ImageDrawType type);
    // The language tag rule: the first "ID:" text met becomes the tag, and the tag's translation is shown.
    static void ApplyLanguageTag(std::string& languageTag, platform::Text& text);
    // The smaller side of the screen canvas, which the percentage sizes are taken of.
    static float SmallerScreenSide();
    // The element's width or height, the other side and its pivot's place kept.
    static void SetWidth(platform::RectTransform& rt, float width);
    static void SetHeight(platform::RectTransform& rt, float height);

    // A draw type field of a template ("Simple", "Sliced", "Tiled", "Filled" or its number).
    static void ReadImageDrawType(const platform::TemplateFields& fields, std::string_view key, ImageDrawType& out);
    // A colour field of a template (the forms the toolkit reads).
    static void ReadColor(const platform::TemplateFields& fields, std::string_view key, Color& out);

    // Template fields of every styled component: "deviceTypeVisibility" ("All", "Standalone", "Portable"),
    // "baseStyle", "myTag" and "enabled"; each key read is added to `known`.
    void ReadComponentFields(const platform::TemplateFields& fields, std::vector<std::string_view>& known);
    // A template error for each field of the component's object that is not in `known` (and is not "type"),
    // so that a misspelt field does not pass unnoticed.
    static void ReportUnknownFields(const nlohmann::json& fields, platform::TemplateContext& ctx,
                                    const std::vector<std::string_view>& known);

    // The element's own components of kind T, or with `withChildren` those of the element and every
    // descendant, inactive ones included.
    template <class T> std::vector<T*> Elements(bool withChildren) const {
        std::vector<T*> found;
        if (withChildren) {
            CollectInTree(gameObject(), found, true);
        } else if (T* own = gameObject()->GetComponent<T>()) {
            found.push_back(own);
        }
        return found;
    }

public:
    // Every component of kind T on the object and its descendants, depth first, the object before its
    // children; objects inactive in the hierarchy only with includeInactive.
    template <class T>
    static void CollectInTree(const platform::GameObject* object, std::vector<T*>& found, bool includeInactive) {
        if (!object || (!includeInactive && !object->activeInHierarchy())) return;
        for (T* component : object->GetComponents<T>()) found.push_back(component);
        for (int i = 0; i < object->ChildCount(); ++i) CollectInTree(object->Child(i), found, includeInactive);
    }
    template <class T> static std::vector<T*> CollectInTree(const platform::GameObject* object, bool includeInactive) {
        std::vector<T*> found;
        CollectInTree(object, found, includeInactive);
        return found;
    }

    // The style reload of a whole screen: every styled component of the object and its descendants (inactive
    // ones included), kind by kind in the order backgrounds, buttons, labels, titles, scrollbars, images, text
    // labels, layouts, dialog-button layouts. A component of two kinds (a title is an image, a dialog-button
    // layout is a layout) is reloaded once for each.
    static void ReloadStyledComponents(const platform::GameObject* object);
};

// The number forms of style values.
namespace style {
// A 32-bit whole number with blanks around it allowed; nothing otherwise.
std::optional<int> ParseInt(std::string_view text);
// A real number written with "." ; nothing otherwise.
std::optional<float> ParseFloat(std::string_view text);
} // namespace style

} // namespace zorbalo
