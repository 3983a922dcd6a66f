// The ordered rows of one form or table that the parameter grid shows, with the section structure that groups
// them and makes radio buttons exclusive. Callers build a list through the registration operations and, after
// the grid has saved it, find the edited values again by the rows' identifiers.
// Below the UI for the same reason as ZorParameter: the options and the game build forms as data.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/OptionValue.h"
#include "foundation/ZorList.h"
#include "foundation/ZorParameter.h"

namespace zorbalo {

class ListOfParameters : public ZorListOf<ZorParameter> {
public:
    using Entry = std::shared_ptr<ZorParameter>;

    // With a prefix, the identifiers the list makes itself start with "<prefix>-".
    explicit ListOfParameters(std::optional<std::string> parameterPrefix = std::nullopt);

    int LastSectionId() const { return lastSectionId; }
    int LastSubSectionId() const { return lastSubSectionId; }
    const std::optional<std::string>& LastSectionName() const { return lastSectionName; }
    const std::optional<std::string>& LastSubSectionName() const { return lastSectionSubName; }

    // The row at that position (bounds-checked).
    Entry Parameter(int index) const { return Get(index); }
    // The first row with that identifier (or translated display name), or none.
    Entry FindParameterById(std::string_view id) const;
    Entry FindParameterByDisplayName(std::string_view name) const;

    // The value of the row with that identifier, or the default when no row has it or the row holds another
    // kind of value. A text row may hold none.
    bool GetParameterValue(std::string_view id, bool defaultValue) const;
    int GetParameterValue(std::string_view id, int defaultValue) const;
    float GetParameterValue(std::string_view id, float defaultValue) const;
    std::optional<std::string> GetParameterValue(std::string_view id, std::optional<std::string> defaultValue) const;
    // Keeps a literal default from turning into a boolean.
    std::optional<std::string> GetParameterValue(std::string_view id, const char* defaultValue) const {
        return GetParameterValue(id, std::optional<std::string>(defaultValue));
    }
    // A drop-down row's choice, or (-1, none).
    DropDownValue GetParameterValue(std::string_view id) const;

    // Registration. Every form translates displayName. When a row with the given identifier exists, only its
    // value is replaced (so a caller updates a form by registering the same identifiers again); otherwise the
    // row is appended in the current section with the next number. An empty identifier makes one:
    // "<prefix>Parameter0007", from the number of rows before it. Each form returns the row it added or
    // updated.
    Entry RegisterParameter(const std::string& id, std::string_view displayName, bool value, bool radioButton);
    Entry RegisterParameter(const std::string& id, std::string_view displayName, bool value, bool radioButton,
                            OptionValueChanged onValueChanged);
    Entry RegisterParameter(const std::string& id, std::string_view displayName, std::optional<std::string> value,
                            TextAlignment alignment);
    Entry RegisterParameter(const std::string& id, std::string_view displayName, float value);
    Entry RegisterParameter(const std::string& id, std::string_view displayName, int value);
    // A Slider row.
    Entry RegisterParameter(const std::string& id, std::string_view displayName, int value, int minValue,
                            int maxValue);
    Entry RegisterParameter(const std::string& id, std::string_view displayName, int value, int minValue,
                            int maxValue, OptionValueChanged onValueChanged);
    Entry RegisterParameter(const std::string& id, std::string_view displayName, DropDownValue value);
    // A row of the given type; for Icon the value is the picture and displayName the key of its label.
    Entry RegisterParameter(const std::string& id, std::string_view displayName, ParameterValue value,
                            ZorParameterType type);
    Entry RegisterParameter(const std::string& id, std::string_view displayName, ParameterValue value,
                            ZorParameterType type, TextAlignment alignment);
    Entry RegisterParameter(const std::string& id, std::string_view displayName, ParameterValue value,
                            ZorParameterType type, OptionValueChanged onValueChanged);
    Entry RegisterParameter(const std::string& id, std::string_view displayName, ParameterValue value,
                            ZorParameterType type, int minValue, int maxValue);
    Entry RegisterParameter(const std::string& id, std::string_view displayName, ParameterValue value,
                            ZorParameterType type, int minValue, int maxValue, OptionValueChanged onValueChanged);
    // The full form, where the others end.
    Entry RegisterParameter(const std::string& id, std::string_view displayName, ParameterValue value,
                            ZorParameterType type, int minValue, int maxValue, TextAlignment alignment,
                            OptionValueChanged onValueChanged);

    // Identifier "<prefix>Button0003".
    Entry RegisterButtonParameter(std::string_view displayName, ButtonConfig config);
    // Identifier "<prefix>ReadOnly0003"; the value is shown by its text form.
    Entry RegisterReadOnlyParameter(std::string_view displayName, ParameterValue value);
    Entry RegisterReadOnlyParameter(std::string_view displayName, ParameterValue value, TextAlignment alignment);

    // Ends the previous section, then appends a title row; the rows after it are numbered from 0.
    void StartSection(std::string_view displayName);
    // Sub-section numbers count on across sections.
    void StartSubSection(std::string_view displayName);
    // Removes a trailing title row, so that a section without rows does not appear. Its number is not given
    // back.
    void EndSection();

private:
    // "<prefix><kind>0007" from the number of rows now in the list.
    std::string MakeId(std::string_view kind) const;
    Entry Append(std::string id, std::string_view displayName, ParameterValue value, ZorParameterType type,
                 int minValue, int maxValue, TextAlignment alignment, OptionValueChanged onValueChanged);

    // Emptying the list (Clear) keeps these, so a list emptied and filled again in the same order gets the same
    // identifiers again.
    int lastSectionId = -1;
    int lastSubSectionId = -1;
    int lastParameterNumber = 0;
    std::optional<std::string> lastSectionName;
    std::optional<std::string> lastSectionSubName;
    std::optional<std::string> parameterPrefix;
};

} // namespace zorbalo
