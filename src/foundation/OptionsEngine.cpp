// The options engine (Util::ManageOneOption and its plain readers) and the copy of the money texts after a
// change of language. One operation moves an option between its field, the preferences store and a form row,
// so that reading, writing, showing and saving every option are four walks over the same table.
#include <bit>
#include <cfloat>
#include <cmath>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "foundation/ListOfParameters.h"
#include "foundation/ZorParameter.h"

namespace zorbalo {

namespace {

using platform::Prefs;
using Perm = ZorParameterPermissions;

bool Has(Util::OptionPermissions permissions, Perm p) { return ZorParameter::HasPermission(permissions, p); }

// What the probe below can tell apart. Booleans have no kind of their own, because WriteToCache
// stores them as the whole numbers 1 and 0.
enum class StoredKind { Missing, Int, Float, String };

const char* KindName(StoredKind kind) {
    switch (kind) {
    case StoredKind::Int: return "whole number";
    case StoredKind::Float: return "real";
    case StoredKind::String: return "text";
    default: return "nothing";
    }
}

// The store answers a read of another kind with the default it is given, so asking with two different
// defaults tells which kind a key holds.
StoredKind KindOf(std::string_view key) {
    // This test has to come first: a missing key also answers each read with the default it is
    // given, so without it the key would fall through the checks below and pass for a text.
    if (!Prefs::HasKey(key)) return StoredKind::Missing;
    // A key holding the whole number 7 answers 7 both times, while a key of another kind answers 0
    // and then 1.
    if (Prefs::GetInt(key, 0) == Prefs::GetInt(key, 1)) return StoredKind::Int;
    // The bits are compared rather than the numbers, because a stored NaN is not equal to itself
    // and would otherwise be taken for a text.
    if (std::bit_cast<uint32_t>(Prefs::GetFloat(key, 0.0f)) == std::bit_cast<uint32_t>(Prefs::GetFloat(key, 1.0f)))
        return StoredKind::Float;
    // Reached by elimination: the key exists and is neither a whole number nor a real.
    return StoredKind::String;
}

// True when the key holds a value of another kind; the option then reads as its default.
bool WrongKind(std::string_view key, StoredKind wanted) {
    const StoredKind kind = KindOf(key);
    // A missing key is not an error. The reads that follow then return the default they pass,
    // without a warning.
    if (kind == StoredKind::Missing || kind == wanted) return false;
    // Only the log is written here. The stored value stays as it is, so the warning comes back on
    // each read until the key is overwritten or deleted.
    platform::Log::Warningf("The option \"{}\" is stored as a {} where a {} belongs: it takes its default value", key,
                            KindName(kind), KindName(wanted));
    return true;
}

// The kind of the current value, not that of the default or of the stored entry, picks the branch,
// so the field must already hold a value of the right kind. The default is converted to that kind
// where it steps in for a boolean, an integer or a real.
OptionValue ReadFromCache(std::string_view key, const OptionValue& current, const OptionValue& defaultValue,
                          int minIntValue, int maxIntValue, Util::OptionPermissions permissions) {
    // An option that may not be read gets its default as given, neither converted nor limited, and
    // not its current value.
    if (!Has(permissions, Perm::ReadFromCache)) return defaultValue;
    if (current.IsBool()) {
        if (WrongKind(key, StoredKind::Int)) return OptionValue(defaultValue.AsBool());
        return OptionValue(Prefs::GetInt(key, defaultValue.AsBool() ? 1 : 0) != 0);
    }
    // Integers of all widths come back as Int32. A 16- or 64-bit field therefore receives a value
    // that does not compare equal to its old one, even when the number is the same, because
    // OptionValue's equality includes the kind.
    if (current.IsInteger()) {
        const int32_t fallback = defaultValue.AsInt32();
        int32_t value = WrongKind(key, StoredKind::Int) ? fallback : Prefs::GetInt(key, fallback);
        // The limit is applied after the fallback, so it binds the default too: with a range of 0
        // to 40, a default of 50 reads as 40.
        if (Has(permissions, Perm::LimitedInt)) {
            if (value < minIntValue)
                value = minIntValue;
            else if (value > maxIntValue)
                value = maxIntValue;
        }
        return OptionValue(value);
    }
    if (current.IsReal()) {
        const double d = defaultValue.AsReal();
        // Converting a finite double beyond the range of a float is undefined, so such a default
        // is held at the largest float of its sign: 1e39 becomes FLT_MAX. Infinities and NaN
        // convert as they are.
        const float fallback = std::isfinite(d) && std::fabs(d) > FLT_MAX ? (d > 0 ? FLT_MAX : -FLT_MAX)
                                                                          : static_cast<float>(d);
        if (WrongKind(key, StoredKind::Float)) return OptionValue(static_cast<double>(fallback));
        // Reals pass through single precision, so a default of 0.1 comes back as roughly
        // 0.1000000015 and is not equal to the double 0.1.
        return OptionValue(static_cast<double>(Prefs::GetFloat(key, fallback)));
    }
    // A text, or an absent current value.
    if (WrongKind(key, StoredKind::String)) return defaultValue;
    // With a default text present, a stored empty text is a real answer and is returned as an
    // empty text, not as an absent one.
    if (!defaultValue.IsAbsent()) return OptionValue(Prefs::GetString(key, defaultValue.ToString()));
    std::string stored = Prefs::GetString(key, std::string());
    // With an absent default, an empty text means absent. This is the counterpart of WriteToCache,
    // which stores an absent value as an empty text.
    if (stored.empty()) return OptionValue();
    return OptionValue(std::move(stored));
}

// The kind of the value decides the kind of the stored entry, and ReadFromCache expects the same
// pairing. A value that is refused leaves whatever the key held before.
void WriteToCache(std::string_view key, const OptionValue& current, Util::OptionPermissions permissions) {
    if (!Has(permissions, Perm::WriteToCache)) return;
    switch (current.kind()) {
    case OptionValue::Kind::Bool:
    case OptionValue::Kind::Int16:
    case OptionValue::Kind::Int32: Prefs::SetInt(key, current.AsInt32()); break;
    case OptionValue::Kind::Int64:
        // The store keeps 32 bits; cutting the value would store another number.
        if (!current.FitsInt32()) {
            platform::Log::Errorf("The option \"{}\" was not stored: {} does not fit the store's 32 bits", key,
                                  current.AsInt64());
            return;
        }
        Prefs::SetInt(key, current.AsInt32());
        break;
    case OptionValue::Kind::Real: {
        const double d = current.AsReal();
        // Only finite values that are too large are refused, such as 1e39. Infinities and NaN have
        // a float form and are stored.
        if (std::isfinite(d) && std::fabs(d) > FLT_MAX) {
            platform::Log::Errorf("The option \"{}\" was not stored: {} does not fit a single-precision real", key,
                                  d);
            return;
        }
        Prefs::SetFloat(key, static_cast<float>(d));
        break;
    }
    case OptionValue::Kind::Text: Prefs::SetString(key, *current.AsText()); break;
    // The key exists after this, so the absence is recorded as an empty text. It reads back as
    // absent only for an option whose default is absent too.
    case OptionValue::Kind::Absent: Prefs::SetString(key, std::string()); break;
    }
}

// Adds one row to the form and returns the value the row shows. A caller that assigns the result
// to its field therefore resets the field as well when ResetBeforeEdit applies.
OptionValue CreateParameter(std::string_view key, std::optional<std::string_view> displayName,
                            std::optional<std::string_view> sectionTitle,
                            std::optional<std::string_view> sectionSubTitle, const OptionValue& current,
                            const OptionValue& defaultValue, ListOfParameters* list, int minIntValue,
                            int maxIntValue, const OptionValueChanged& onValueChanged,
                            Util::OptionPermissions permissions) {
    // When no row is made the current value is returned untouched, even if ResetBeforeEdit is set.
    if (list == nullptr || !displayName || !Has(permissions, Perm::EditablePublic)) return current;
    const OptionValue& shown = Has(permissions, Perm::ResetBeforeEdit) ? defaultValue : current;

    // A sub-title counts only together with a title; given alone it is ignored.
    if (sectionTitle) {
        const std::string title = LanguageController::Translate(*sectionTitle);
        // The list is compared by the translated title, since that is what StartSection was given.
        // Consecutive options of one section thus share a heading, so the order of the calls
        // shapes the form.
        if (list->LastSectionName() != title) list->StartSection(title);
        // A new section forgets the last sub-title, so the first row of a section repeats its sub-title.
        if (sectionSubTitle) {
            const std::string subTitle = LanguageController::Translate(*sectionSubTitle);
            if (list->LastSubSectionName() != subTitle) list->StartSubSection(subTitle);
        }
    }

    const std::string id(key);
    // The limit is tested before the kind, so a limited option gets the ranged integer row
    // whatever its kind. Only this row and the boolean one receive the change handler; the other
    // rows are registered without it.
    if (Has(permissions, Perm::LimitedInt)) {
        list->RegisterParameter(id, *displayName, static_cast<int>(shown.AsInt32()), minIntValue, maxIntValue,
                                onValueChanged);
    } else if (shown.IsBool()) {
        list->RegisterParameter(id, *displayName, shown.AsBool(), Has(permissions, Perm::RadioButton),
                                onValueChanged);
    } else if (shown.kind() == OptionValue::Kind::Int16 || shown.kind() == OptionValue::Kind::Int32) {
        list->RegisterParameter(id, *displayName, static_cast<int>(shown.AsInt32()));
    } else if (shown.kind() == OptionValue::Kind::Int64) {
        list->RegisterParameter(id, *displayName, static_cast<float>(shown.AsInt64()));
    } else {
        // Reals end up here as well, as text with six decimals: 0.5 is shown as 0.500000. An
        // absent value is passed on as no text, so that it stays distinct from an empty one.
        std::optional<std::string> text = shown.IsAbsent() ? std::nullopt : std::optional(shown.ToString());
        list->RegisterParameter(id, *displayName, std::move(text), TextAlignment::MiddleRight);
    }
    return shown;
}

OptionValue ReadParameter(std::string_view key, std::optional<std::string_view> displayName,
                          const OptionValue& current, const OptionValue& defaultValue, ListOfParameters* list) {
    if (list == nullptr) return defaultValue;
    // CreateParameter makes no row for an option without a display name, so there is nothing to
    // read back.
    if (!displayName) return current;
    const ListOfParameters::Entry row = list->FindParameterById(key);
    // An option that has no row on the form (one that is never shown there, or a form built without it) keeps
    // its value: falling back to the default would undo what other screens set, on every save of the options.
    if (!row) return current;
    if (current.IsBool()) return OptionValue(list->GetParameterValue(key, defaultValue.AsBool()));
    // The result is Int32 for integer fields of all widths, as in ReadFromCache.
    if (current.IsInteger())
        return OptionValue(static_cast<int32_t>(list->GetParameterValue(key, static_cast<int>(defaultValue.AsInt32()))));
    // For the remaining kinds the content of the row decides: a text gives a text, an empty
    // variant gives an absent value, and anything else gives the default.
    if (const std::string* s = std::get_if<std::string>(&row->value)) return OptionValue(*s);
    if (std::holds_alternative<std::monostate>(row->value)) return OptionValue();
    return defaultValue;
}

} // namespace

// The other overloads end here. The field comes in by const reference and is not changed, so a
// caller has to assign the result. Modes with nothing new to report return the field's own value,
// which lets one assignment per option serve every mode.
OptionValue Util::ManageOneOption(ManageOption mode, std::string_view key, std::optional<std::string_view> displayName,
                                  std::optional<std::string_view> sectionTitle,
                                  std::optional<std::string_view> sectionSubTitle, const OptionValue& optionVariable,
                                  const OptionValue& defaultValue, ListOfParameters* listOfParameters,
                                  int minIntValue, int maxIntValue, const OptionValueChanged& OnValueChanged,
                                  OptionPermissions permissions) {
    switch (mode) {
    case ManageOption::ReadFromCache:
        return ReadFromCache(key, optionVariable, defaultValue, minIntValue, maxIntValue, permissions);
    case ManageOption::WriteToCache: WriteToCache(key, optionVariable, permissions); return optionVariable;
    case ManageOption::CreateParameter:
        return CreateParameter(key, displayName, sectionTitle, sectionSubTitle, optionVariable, defaultValue,
                               listOfParameters, minIntValue, maxIntValue, OnValueChanged, permissions);
    case ManageOption::ReadParameter:
        return ReadParameter(key, displayName, optionVariable, defaultValue, listOfParameters);
    case ManageOption::ResetDefaultValue:
        // This reset asks for permission and otherwise keeps the field, whereas ResetStartValue
        // below gives the default without asking.
        return Has(permissions, Perm::ResetToDefaultValue) ? defaultValue : optionVariable;
    case ManageOption::ResetStartValue: return defaultValue;
    case ManageOption::DeleteFromCache:
        // Only the stored entry goes and the field keeps its value. The default appears at the
        // next ReadFromCache, which then finds no key.
        if (Has(permissions, Perm::DeleteFromCache)) Prefs::DeleteKey(key);
        return optionVariable;
    }
    return optionVariable;
}

OptionValue Util::ManageOneOption(ManageOption mode, std::string_view key, std::optional<std::string_view> displayName,
                                  std::optional<std::string_view> sectionTitle,
                                  std::optional<std::string_view> sectionSubTitle, const OptionValue& optionVariable,
                                  const OptionValue& defaultValue, ListOfParameters* listOfParameters,
                                  OptionPermissions permissions) {
    // The bounds of -1 are fillers, looked at only under LimitedInt. With that permission they
    // would turn each value into -1, so a limited option needs an overload that takes a range.
    return ManageOneOption(mode, key, displayName, sectionTitle, sectionSubTitle, optionVariable, defaultValue,
                           listOfParameters, -1, -1, OptionValueChanged(), permissions);
}

OptionValue Util::ManageOneOption(ManageOption mode, std::string_view key, std::optional<std::string_view> displayName,
                                  std::optional<std::string_view> sectionTitle,
                                  std::optional<std::string_view> sectionSubTitle, const OptionValue& optionVariable,
                                  const OptionValue& defaultValue, ListOfParameters* listOfParameters,
                                  int minIntValue, int maxIntValue, OptionPermissions permissions) {
    return ManageOneOption(mode, key, displayName, sectionTitle, sectionSubTitle, optionVariable, defaultValue,
                           listOfParameters, minIntValue, maxIntValue, OptionValueChanged(), permissions);
}

OptionValue Util::ManageOneOption(ManageOption mode, std::string_view key, std::optional<std::string_view> displayName,
                                  std::optional<std::string_view> sectionTitle,
                                  std::optional<std::string_view> sectionSubTitle, const OptionValue& optionVariable,
                                  const OptionValue& defaultValue, ListOfParameters* listOfParameters,
                                  const OptionValueChanged& OnValueChanged, OptionPermissions permissions) {
    return ManageOneOption(mode, key, displayName, sectionTitle, sectionSubTitle, optionVariable, defaultValue,
                           listOfParameters, -1, -1, OnValueChanged, permissions);
}

// Reads by key alone, without asking for permissions. The default is limited as well: a default of
// 0 with a range of 1 to 5 gives 1.
int Util::ReadOptionValue(std::string_view key, int defaultValue, int minValue, int maxValue) {
    const int value = ReadOptionValue(key, defaultValue);
    if (value < minValue) return minValue;
    if (value > maxValue) return maxValue;
    return value;
}

int Util::ReadOptionValue(std::string_view key, int defaultValue) {
    if (WrongKind(key, StoredKind::Int)) return defaultValue;
    return Prefs::GetInt(key, defaultValue);
}

bool Util::ReadOptionValue(std::string_view key, bool defaultValue) {
    // The conditional yields an int, which selects the integer overload; passing the bool itself
    // would make this function call itself without end.
    return ReadOptionValue(key, defaultValue ? 1 : 0) != 0;
}

void Util::UpdateLanguage() {
    // A table without the money texts answers with the keys themselves; the texts in use are better than those.
    std::string moneyTemplate = LanguageController::Translate("**MONEY_STRING_TEMPLATE");
    // Getting the key back means that there is no translation. Each of the two texts is tested by
    // itself, so a table with only one of them replaces just that one.
    if (moneyTemplate != "**MONEY_STRING_TEMPLATE") moneyStringTemplate = std::move(moneyTemplate);
    std::string symbol = LanguageController::Translate("**MONEY_SYMBOL");
    if (symbol != "**MONEY_SYMBOL") moneySymbol = std::move(symbol);
}

} // namespace zorbalo
