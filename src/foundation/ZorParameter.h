// One row of a form or table that the parameter grid draws: its type, value, identifier and place in the
// section structure. Forms are described as data (a ListOfParameters of these) so that one generic screen
// draws the options screen, the language picker, read-only tables and pickers alike.
// It lives in the foundation, below the grid that draws it (ui/ParametersView), because the options and the
// player's legend, which lie below the UI, build these rows.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "foundation/OptionValue.h"
#include "foundation/ZorObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Text.h"

namespace zorbalo {

// What a row shows and edits. The values are part of the contract with the grid and the options engine.
enum class ZorParameterType : int32_t {
    Unknown = 0,
    Bool = 1,
    RadioButton = 2, // exclusive within its section and sub-section
    String = 3,
    Int = 4,
    Float = 5,
    SectionTitle = 6,
    SectionSubTitle = 7,
    Slider = 8,
    ReadOnly = 9,
    DropDownList = 10,
    Button = 11,
    Icon = 12,
};

// What the options engine may do with an option; the grid itself never reads them.
enum class ZorParameterPermissions : int32_t {
    WriteToCache = 0,
    EditablePublic = 1,
    EditableTester = 2,
    EditableAuthor = 3,
    ReadFromCache = 4,
    DeleteFromCache = 5,
    LimitedInt = 6,
    ResetBeforeEdit = 7,
    ResetToDefaultValue = 8,
    RadioButton = 9,
};

// Where a row's value text sits: the toolkit's text anchor, so the grid hands it on as it is.
using TextAlignment = platform::TextAnchor;

// A drop-down row: the selected index and the texts offered. A lookup that finds no row gives (-1, none).
struct DropDownValue {
    int selectedIndex = -1;
    std::optional<std::vector<std::string>> options;
    friend bool operator==(const DropDownValue&, const DropDownValue&) = default;
};

// A picture shown by a row, by its resource name; the grid loads it through the resource cache.
struct ParameterSprite {
    std::string resourceName;
    friend bool operator==(const ParameterSprite&, const ParameterSprite&) = default;
};

// A Button row's second text and button.
struct ButtonConfig {
    ButtonConfig() = default;
    ButtonConfig(std::string text, bool isActive, ParameterSprite buttonIcon, std::function<void()> onPressed)
        : secondText(std::move(text)), active(isActive), icon(std::move(buttonIcon)),
          onButtonPressed(std::move(onPressed)) {}

    std::string secondText;
    TextAlignment textAlignment = TextAlignment::MiddleRight;
    bool active = false;
    ParameterSprite icon;
    std::function<void()> onButtonPressed;

    // Actions cannot be compared; two configurations showing the same are equal.
    friend bool operator==(const ButtonConfig& a, const ButtonConfig& b) {
        return a.secondText == b.secondText && a.textAlignment == b.textAlignment && a.active == b.active &&
               a.icon == b.icon;
    }
};

// The value a row holds: none, a boolean, a whole number, a real, a text, a drop-down's choice, a button's
// configuration or a picture. Which one goes with which type is in ZorParameterType's comments and the grid.
using ParameterValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, DropDownValue,
                                    ButtonConfig, ParameterSprite>;

// The text a read-only row shows for a value: texts as they are, numbers in decimal, booleans as "True" or
// "False", none as "".
std::string ParameterValueText(const ParameterValue& value);

class ZorParameter : public ZorObject {
public:
    using Permissions = std::vector<ZorParameterPermissions>;

    ZorParameter(std::string id, std::string displayName, ParameterValue value, ZorParameterType type,
                 Permissions permissions = {});
    ZorParameter(std::string id, std::string displayName, ParameterValue value, ZorParameterType type, int minValue,
                 int maxValue, TextAlignment alignment, Permissions permissions = {});
    ZorParameter(std::string id, std::string displayName, ParameterValue value, ZorParameterType type, int minValue,
                 int maxValue, TextAlignment alignment, OptionValueChanged onValueChanged,
                 Permissions permissions = {});

    // Whether the permission set holds that member.
    static bool HasPermission(std::span<const ZorParameterPermissions> permissions,
                              ZorParameterPermissions thisPermission);
    static bool HasPermission(std::initializer_list<ZorParameterPermissions> permissions,
                              ZorParameterPermissions thisPermission) {
        return HasPermission(std::span<const ZorParameterPermissions>(permissions.begin(), permissions.size()),
                             thisPermission);
    }
    bool HasPermission(ZorParameterPermissions thisPermission) const {
        return HasPermission(permissions, thisPermission);
    }

    // The grid reads edited values back only into rows that may be saved: titles and read-only rows hold
    // nothing the user can change.
    bool MaySave() const;

    std::string GetName() const override { return displayName; }

    // The grid writes edited values back here.
    ParameterValue value;
    ZorParameterType type;
    std::string id;
    int sectionId = -1;
    int subSectionId = -1;
    int number = -1;
    std::string displayName;
    int minIntValue = -1;
    int maxIntValue = -1;
    TextAlignment alignment = TextAlignment::MiddleCenter;
    // Called by the grid when a check box or slider changes, with the new boolean or whole number.
    OptionValueChanged OnValueChanged;
    // Kept for rows that want it; nothing calls it.
    std::function<ParameterValue()> OnButtonPressed;
    Permissions permissions;
    // Kept for rows that want it; nothing reads it.
    ParameterSprite buttonIcon;

    // The scene object that shows this row, set by the grid when it makes the row.
    platform::GameObject* RowObject() const { return rowObject_.Get(); }
    void SetRowObject(platform::GameObject* row) { rowObject_ = platform::ObjectRef(row); }

private:
    platform::ObjectRef rowObject_;
};

} // namespace zorbalo
