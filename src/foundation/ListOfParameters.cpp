// Registration, lookups and the section structure of a form's rows.
#include "foundation/ListOfParameters.h"

#include <fmt/format.h>

#include "foundation/LanguageController.h"

namespace zorbalo {

// The dash is stored with the prefix, so MakeId only has to join the parts: prefix "Form" is kept
// as "Form-" and gives "Form-Button0003". A prefix that is present but empty still adds the dash;
// only an absent one leaves identifiers bare.
ListOfParameters::ListOfParameters(std::optional<std::string> prefix) {
    if (prefix) parameterPrefix = *prefix + "-";
}

// A linear scan with an exact, case-sensitive comparison; the earliest row wins. The cast relies
// on the list holding nothing but ZorParameter rows. The result shares ownership with the list, so
// a change made through it changes the row itself.
ListOfParameters::Entry ListOfParameters::FindParameterById(std::string_view id) const {
    for (const auto& item : items_) {
        auto* p = static_cast<ZorParameter*>(item.get());
        if (p->id == id) return std::static_pointer_cast<ZorParameter>(item);
    }
    return nullptr;
}

// Append stores the name after translation, so this must be given the text as shown, not its key,
// and in the language that was active when the row was registered. Names need not be unique: a
// later row with the same name is not reached.
ListOfParameters::Entry ListOfParameters::FindParameterByDisplayName(std::string_view name) const {
    for (const auto& item : items_) {
        auto* p = static_cast<ZorParameter*>(item.get());
        if (p->displayName == name) return std::static_pointer_cast<ZorParameter>(item);
    }
    return nullptr;
}

bool ListOfParameters::GetParameterValue(std::string_view id, bool defaultValue) const {
    const Entry p = FindParameterById(id);
    if (!p) return defaultValue;
    // The kind held must match exactly, with no conversion: a row holding the integer 1 gives the
    // default, not true.
    if (const bool* b = std::get_if<bool>(&p->value)) return *b;
    return defaultValue;
}

int ListOfParameters::GetParameterValue(std::string_view id, int defaultValue) const {
    const Entry p = FindParameterById(id);
    if (!p) return defaultValue;
    if (const int32_t* i = std::get_if<int32_t>(&p->value)) return *i;
    // A 64-bit value is accepted only when it fits an int, so it is never cut short: 70000 comes
    // back as 70000, while 3000000000 gives the default.
    if (const int64_t* l = std::get_if<int64_t>(&p->value); l && *l >= INT32_MIN && *l <= INT32_MAX)
        return static_cast<int>(*l);
    return defaultValue;
}

float ListOfParameters::GetParameterValue(std::string_view id, float defaultValue) const {
    const Entry p = FindParameterById(id);
    if (!p) return defaultValue;
    // An integer is not widened here: a row holding int 2 gives the default, not 2.0.
    if (const float* f = std::get_if<float>(&p->value)) return *f;
    return defaultValue;
}

std::optional<std::string> ListOfParameters::GetParameterValue(std::string_view id,
                                                               std::optional<std::string> defaultValue) const {
    const Entry p = FindParameterById(id);
    if (!p) return defaultValue;
    if (const std::string* s = std::get_if<std::string>(&p->value)) return *s;
    // A row that exists but holds nothing answers none, even when the caller passed a default. The
    // default is left for a missing row or one holding another kind, such as a number.
    if (std::holds_alternative<std::monostate>(p->value)) return std::nullopt;
    return defaultValue;
}

DropDownValue ListOfParameters::GetParameterValue(std::string_view id) const {
    const Entry p = FindParameterById(id);
    if (p) {
        if (const DropDownValue* d = std::get_if<DropDownValue>(&p->value)) return *d;
    }
    return DropDownValue{};
}

ListOfParameters::Entry ListOfParameters::RegisterParameter(const std::string& id, std::string_view displayName,
                                                            bool value, bool radioButton) {
    return RegisterParameter(id, displayName, value, radioButton, nullptr);
}

ListOfParameters::Entry ListOfParameters::RegisterParameter(const std::string& id, std::string_view displayName,
                                                            bool value, bool radioButton,
                                                            OptionValueChanged onValueChanged) {
    // Both types hold a plain bool, so the bool form of GetParameterValue reads a radio button and
    // a check row alike; only the row type tells them apart. The two -1 fill the bounds, which
    // this form does not take.
    return RegisterParameter(id, displayName, ParameterValue(value),
                             radioButton ? ZorParameterType::RadioButton : ZorParameterType::Bool, -1, -1,
                             TextAlignment::MiddleCenter, std::move(onValueChanged));
}

ListOfParameters::Entry ListOfParameters::RegisterParameter(const std::string& id, std::string_view displayName,
                                                            std::optional<std::string> value,
                                                            TextAlignment alignment) {
    // Without a text, v stays default-constructed instead of becoming "", so that no text and an
    // empty text remain two different values when the row is read back.
    ParameterValue v;
    if (value) v = std::move(*value);
    return RegisterParameter(id, displayName, std::move(v), ZorParameterType::String, -1, -1, alignment, nullptr);
}

ListOfParameters::Entry ListOfParameters::RegisterParameter(const std::string& id, std::string_view displayName,
                                                            float value) {
    return RegisterParameter(id, displayName, ParameterValue(value), ZorParameterType::Float, -1, -1,
                             TextAlignment::MiddleCenter, nullptr);
}

ListOfParameters::Entry ListOfParameters::RegisterParameter(const std::string& id, std::string_view displayName,
                                                            int value) {
    // The value is stored as int32_t, the kind that the int form of GetParameterValue tries first.
    return RegisterParameter(id, displayName, ParameterValue(int32_t{value}), ZorParameterType::Int, -1, -1,
                             TextAlignment::MiddleCenter, nullptr);
}

ListOfParameters::Entry ListOfParameters::RegisterParameter(const std::string& id, std::string_view displayName,
                                                            int value, int minValue, int maxValue) {
    return RegisterParameter(id, displayName, value, minValue, maxValue, nullptr);
}

ListOfParameters::Entry ListOfParameters::RegisterParameter(const std::string& id, std::string_view displayName,
                                                            int value, int minValue, int maxValue,
                                                            OptionValueChanged onValueChanged) {
    return RegisterParameter(id, displayName, ParameterValue(int32_t{value}), ZorParameterType::Slider, minValue,
                             maxValue, TextAlignment::MiddleCenter, std::move(onValueChanged));
}

ListOfParameters::Entry ListOfParameters::RegisterParameter(const std::string& id, std::string_view displayName,
                                                            DropDownValue value) {
    return RegisterParameter(id, displayName, ParameterValue(std::move(value)), ZorParameterType::DropDownList, -1,
                             -1, TextAlignment::MiddleCenter, nullptr);
}

ListOfParameters::Entry ListOfParameters::RegisterParameter(const std::string& id, std::string_view displayName,
                                                            ParameterValue value, ZorParameterType type) {
    return RegisterParameter(id, displayName, std::move(value), type, -1, -1, TextAlignment::MiddleCenter, nullptr);
}

ListOfParameters::Entry ListOfParameters::RegisterParameter(const std::string& id, std::string_view displayName,
                                                            ParameterValue value, ZorParameterType type,
                                                            TextAlignment alignment) {
    return RegisterParameter(id, displayName, std::move(value), type, -1, -1, alignment, nullptr);
}

ListOfParameters::Entry ListOfParameters::RegisterParameter(const std::string& id, std::string_view displayName,
                                                            ParameterValue value, ZorParameterType type,
                                                            OptionValueChanged onValueChanged) {
    return RegisterParameter(id, displayName, std::move(value), type, -1, -1, TextAlignment::MiddleCenter,
                             std::move(onValueChanged));
}

ListOfParameters::Entry ListOfParameters::RegisterParameter(const std::string& id, std::string_view displayName,
                                                            ParameterValue value, ZorParameterType type,
                                                            int minValue, int maxValue) {
    return RegisterParameter(id, displayName, std::move(value), type, minValue, maxValue,
                             TextAlignment::MiddleCenter, nullptr);
}

ListOfParameters::Entry ListOfParameters::RegisterParameter(const std::string& id, std::string_view displayName,
                                                            ParameterValue value, ZorParameterType type,
                                                            int minValue, int maxValue,
                                                            OptionValueChanged onValueChanged) {
    return RegisterParameter(id, displayName, std::move(value), type, minValue, maxValue,
                             TextAlignment::MiddleCenter, std::move(onValueChanged));
}

ListOfParameters::Entry ListOfParameters::RegisterParameter(const std::string& id, std::string_view displayName,
                                                            ParameterValue value, ZorParameterType type,
                                                            int minValue, int maxValue, TextAlignment alignment,
                                                            OptionValueChanged onValueChanged) {
    // An empty identifier skips the search, so such a call adds a new row each time, and repeating
    // it does not update the earlier one.
    if (!id.empty()) {
        if (Entry existing = FindParameterById(id)) {
            // The name, type, bounds, alignment and callback passed with this call are dropped,
            // and the row keeps its place, section and number. The callback is not run by this
            // assignment, and lastParameterNumber does not advance.
            existing->value = std::move(value);
            return existing;
        }
    }
    return Append(id.empty() ? MakeId("Parameter") : id, displayName, std::move(value), type, minValue, maxValue,
                  alignment, std::move(onValueChanged));
}

// No search comes first, so each call appends. To reach the button later, keep the returned row or
// look up its made identifier, which depends on how many rows stood before it.
ListOfParameters::Entry ListOfParameters::RegisterButtonParameter(std::string_view displayName, ButtonConfig config) {
    return Append(MakeId("Button"), displayName, ParameterValue(std::move(config)), ZorParameterType::Button, -1, -1,
                  TextAlignment::MiddleCenter, nullptr);
}

ListOfParameters::Entry ListOfParameters::RegisterReadOnlyParameter(std::string_view displayName,
                                                                    ParameterValue value) {
    return RegisterReadOnlyParameter(displayName, std::move(value), TextAlignment::MiddleCenter);
}

ListOfParameters::Entry ListOfParameters::RegisterReadOnlyParameter(std::string_view displayName,
                                                                    ParameterValue value, TextAlignment alignment) {
    return Append(MakeId("ReadOnly"), displayName, std::move(value), ZorParameterType::ReadOnly, -1, -1, alignment,
                  nullptr);
}

// The order matters. EndSection runs first, while an empty previous section's title is still the
// last row. The section number rises before the title is registered, so the title belongs to its
// own section. The counter is reset after it, so the title takes the next number of the old
// section: after a title and rows 0 and 1, the new title gets 2 and its first row 0.
void ListOfParameters::StartSection(std::string_view displayName) {
    EndSection();
    ++lastSectionId;
    RegisterParameter(std::string(), displayName, ParameterValue(), ZorParameterType::SectionTitle);
    lastParameterNumber = 0;
    // The name is kept as passed, untranslated, while the title row holds the translation. Only
    // the sub-section's name is reset: lastSubSectionId stays, so rows before the next sub-title
    // still carry the previous sub-section number.
    lastSectionName = std::string(displayName);
    lastSectionSubName.reset();
}

// Unlike StartSection, this neither restarts the row numbers nor removes a sub-title left without
// rows. The sub-title takes a number itself: row 0, sub-title 1, next row 2.
void ListOfParameters::StartSubSection(std::string_view displayName) {
    ++lastSubSectionId;
    RegisterParameter(std::string(), displayName, ParameterValue(), ZorParameterType::SectionSubTitle);
    lastSectionSubName = std::string(displayName);
}

// Only the last row is looked at, so a title followed by just a sub-title stays. The last section
// of a form has no StartSection after it, so the caller must call this to drop its title if it got
// no rows. Rows registered afterwards still carry the same section number. The empty check must
// come first, because back() needs an element.
void ListOfParameters::EndSection() {
    if (!items_.empty() && static_cast<ZorParameter*>(items_.back().get())->type == ZorParameterType::SectionTitle)
        RemoveAt(Count() - 1);
}

std::string ListOfParameters::MakeId(std::string_view kind) const {
    // One count serves all kinds, so a button after three other rows is "Button0003" whatever they
    // were. Four digits are a minimum width. Nothing is reserved: the identifier changes only once
    // a row is added, and after EndSection removes a title, the next made number is the one that
    // title had.
    return fmt::format("{}{}{:04}", parameterPrefix.value_or(""), kind, Count());
}

ListOfParameters::Entry ListOfParameters::Append(std::string id, std::string_view displayName, ParameterValue value,
                                                 ZorParameterType type, int minValue, int maxValue,
                                                 TextAlignment alignment, OptionValueChanged onValueChanged) {
    // The name is translated once, here, so a later change of language does not reach rows already
    // in the list through this code. A name that is not a key of the table passes through,
    // trimmed.
    auto entry = std::make_shared<ZorParameter>(std::move(id), LanguageController::Translate(displayName),
                                                std::move(value), type, minValue, maxValue, alignment,
                                                std::move(onValueChanged));
    // Rows added before the first StartSection or StartSubSection carry -1 here.
    entry->sectionId = lastSectionId;
    entry->subSectionId = lastSubSectionId;
    // The row takes the current number and the counter then moves on, so title, button and
    // read-only rows use up numbers as well.
    entry->number = lastParameterNumber++;
    Add(entry);
    return entry;
}

} // namespace zorbalo
