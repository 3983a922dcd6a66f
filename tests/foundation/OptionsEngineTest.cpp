// The options engine, one mode at a time: what each permission allows, how each kind is stored and read back,
// the clamping of limited integers, absent texts, values of the wrong kind in the store, and the rows it puts
// on a form and reads back from it.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/OptionsFixture.h"
#include "foundation/ListOfParameters.h"

namespace zorbalo {
namespace {

using platform::LogLevel;
using platform::Prefs;
using Mode = Util::ManageOption;
using P = ZorParameterPermissions;
using Perms = std::vector<P>;

// Every case goes through the same preference key, so tests with several cases have to empty the
// store between them.
class OptionsEngineTest : public testing::OptionsFixture {
protected:
    // Calls one mode with no section, no subsection and no change handler. A label is given by
    // default because an option without one is treated as hidden, and then neither creates a row
    // nor reads one.
    static OptionValue Run(Mode mode, const OptionValue& current, const OptionValue& defaultValue, const Perms& perms,
                           int minValue = -1, int maxValue = -1, ListOfParameters* list = nullptr,
                           std::optional<std::string_view> label = "ID:LABEL") {
        return Util::ManageOneOption(mode, "key", label, std::nullopt, std::nullopt, current, defaultValue, list,
                                     minValue, maxValue, OptionValueChanged(), perms);
    }
};

const Perms kRead = {P::ReadFromCache};
// The limits passed to a call count only together with LimitedInt; with kRead the same limits are
// ignored.
const Perms kReadLimited = {P::ReadFromCache, P::LimitedInt};

TEST_F(OptionsEngineTest, ReadFromCacheByKindAndPermission) {
    struct Case {
        const char* what;
        std::function<void()> store;
        OptionValue current, defaultValue;
        Perms perms;
        int minValue, maxValue;
        OptionValue expected;
    };
    // Limits apply to the stored value and to the default alike: 250 becomes 100, -3 becomes 0,
    // and a missing key with default 500 also gives 100. A stored integer reads as a boolean by
    // being non-zero, so 7 is true. An empty stored text is ambiguous and the default settles it:
    // with a present default it reads as "", with an absent default as absent.
    const std::vector<Case> cases = {
        {"no permission: the default, not the current value", [] { Prefs::SetInt("key", 1); }, true, false, {}, -1, -1,
         false},
        {"bool stored 7", [] { Prefs::SetInt("key", 7); }, false, false, kRead, -1, -1, true},
        {"bool stored 0", [] { Prefs::SetInt("key", 0); }, true, true, kRead, -1, -1, false},
        {"bool missing", [] {}, false, true, kRead, -1, -1, true},
        {"limited above", [] { Prefs::SetInt("key", 250); }, 0, 50, kReadLimited, 0, 100, 100},
        {"limited below", [] { Prefs::SetInt("key", -3); }, 0, 50, kReadLimited, 0, 100, 0},
        {"limited missing default outside", [] {}, 0, 500, kReadLimited, 0, 100, 100},
        {"unlimited keeps any value", [] { Prefs::SetInt("key", 250); }, 0, 50, kRead, 0, 100, 250},
        {"16-bit field reads as 32-bit", [] { Prefs::SetInt("key", 70000); }, int16_t{1}, int16_t{2}, kRead, -1, -1,
         70000},
        {"int missing", [] {}, 3, 9, kRead, -1, -1, 9},
        {"real", [] { Prefs::SetFloat("key", 0.5f); }, 1.0, 2.0, kRead, -1, -1, 0.5},
        {"text", [] { Prefs::SetString("key", "POR"); }, "ESP", "ENG", kRead, -1, -1, "POR"},
        {"text missing, default present", [] {}, OptionValue(), "", kRead, -1, -1, ""},
        {"text stored empty, default present", [] { Prefs::SetString("key", ""); }, "x", "y", kRead, -1, -1, ""},
        {"text missing, default absent", [] {}, "x", OptionValue(), kRead, -1, -1, OptionValue()},
        {"text stored empty, default absent", [] { Prefs::SetString("key", ""); }, "x", OptionValue(), kRead, -1, -1,
         OptionValue()},
        {"absent current is a text", [] { Prefs::SetString("key", "POR"); }, OptionValue(), OptionValue(), kRead, -1,
         -1, "POR"},
    };
    for (const Case& c : cases) {
        // All cases share one key, so a value left by the case before would turn a "missing" case
        // into a stored one.
        Prefs::DeleteAll();
        c.store();
        EXPECT_EQ(Run(Mode::ReadFromCache, c.current, c.defaultValue, c.perms, c.minValue, c.maxValue), c.expected)
            << c.what;
    }
    // The log is not cleared between the cases, so this covers them all: a missing key, a clamped
    // value or a number beyond 16 bits is no reason to warn.
    EXPECT_EQ(CountLogged(LogLevel::Warning), 0);
}

TEST_F(OptionsEngineTest, AStoredValueOfTheWrongKindReadsAsTheDefaultWithAWarning) {
    struct Case {
        const char* what;
        std::function<void()> store;
        OptionValue current, defaultValue;
    };
    // Each stored value could be converted, such as the real 3.0 to the integer 3, but the kind
    // has to match exactly. The defaults differ from what a conversion would give, so 7 shows that
    // none took place.
    const std::vector<Case> cases = {
        {"bool stored as text", [] { Prefs::SetString("key", "yes"); }, false, true},
        {"int stored as real", [] { Prefs::SetFloat("key", 3.0f); }, 1, 7},
        {"text stored as int", [] { Prefs::SetInt("key", 4); }, "x", "default"},
        {"real stored as text", [] { Prefs::SetString("key", "0.5"); }, 1.0, 2.0},
    };
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        // The log is emptied per case because exactly one warning naming the key is expected from
        // each.
        logged.clear();
        c.store();
        EXPECT_EQ(Run(Mode::ReadFromCache, c.current, c.defaultValue, kRead), c.defaultValue) << c.what;
        EXPECT_EQ(CountLogged(LogLevel::Warning, "\"key\""), 1) << c.what;
    }
}

TEST_F(OptionsEngineTest, WriteToCacheStoresEachKindAndRefusesWhatDoesNotFit) {
    const Perms write = {P::WriteToCache};
    Run(Mode::WriteToCache, true, false, {});
    EXPECT_FALSE(Prefs::HasKey("key")) << "no permission, nothing written";

    struct Case {
        OptionValue value;
        std::function<void()> check;
    };
    // Each check reads with a fallback that differs from the expected value, so a write that never
    // happened would show. An absent text is stored as an empty string and not left out: reading
    // gives "" where a missing key would give "unset".
    const std::vector<Case> cases = {
        {true, [] { EXPECT_EQ(Prefs::GetInt("key", -1), 1); }},
        {false, [] { EXPECT_EQ(Prefs::GetInt("key", -1), 0); }},
        {int16_t{-12}, [] { EXPECT_EQ(Prefs::GetInt("key", -1), -12); }},
        {INT32_MIN, [] { EXPECT_EQ(Prefs::GetInt("key", -1), INT32_MIN); }},
        {int64_t{123456}, [] { EXPECT_EQ(Prefs::GetInt("key", -1), 123456); }},
        {0.25, [] { EXPECT_EQ(Prefs::GetFloat("key", -1.0f), 0.25f); }},
        {"POR", [] { EXPECT_EQ(Prefs::GetString("key", "unset"), "POR"); }},
        {OptionValue(), [] { EXPECT_EQ(Prefs::GetString("key", "unset"), ""); }},
    };
    for (const Case& c : cases) {
        Prefs::DeleteAll();
        // Writing hands the current value back unchanged, even where the stored form is narrower,
        // as with the 64-bit 123456 kept as a 32-bit integer.
        EXPECT_EQ(Run(Mode::WriteToCache, c.value, OptionValue(), write), c.value);
        c.check();
    }
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);

    // An absent text written and read back is absent again.
    Run(Mode::WriteToCache, OptionValue(), OptionValue(), write);
    // The round trip works because the default is absent too. With a present default the stored
    // empty text would read back as "".
    EXPECT_EQ(Run(Mode::ReadFromCache, OptionValue(), OptionValue(), kRead), OptionValue());

    // Cutting a 64-bit value to 32 bits would store another number: it is refused and the old value stays.
    Prefs::SetInt("key", 5);
    // 1 << 33 has all of its low 32 bits clear, so cutting it would store 0. The real 1e300 is
    // likewise far beyond the range of a float. Each refusal logs one error naming the key, hence
    // the count of 2.
    Run(Mode::WriteToCache, int64_t{1} << 33, OptionValue(), write);
    Run(Mode::WriteToCache, 1e300, OptionValue(), write);
    EXPECT_EQ(Prefs::GetInt("key", -1), 5);
    EXPECT_EQ(CountLogged(LogLevel::Error, "\"key\""), 2);
}

TEST_F(OptionsEngineTest, ResetAndDeleteFollowTheirPermissions) {
    EXPECT_EQ(Run(Mode::ResetDefaultValue, 3, 9, {P::ResetToDefaultValue}), 9);
    // Without the permission a reset gives the current value 3 back, not the default 9.
    EXPECT_EQ(Run(Mode::ResetDefaultValue, 3, 9, {P::ReadFromCache}), 3);

    Prefs::SetInt("key", 1);
    // Deleting touches only the store, so the current value 3 comes back whether or not the key
    // was removed. Permission to read and write does not include permission to delete.
    EXPECT_EQ(Run(Mode::DeleteFromCache, 3, 9, {P::ReadFromCache, P::WriteToCache}), 3);
    EXPECT_TRUE(Prefs::HasKey("key"));
    EXPECT_EQ(Run(Mode::DeleteFromCache, 3, 9, {P::DeleteFromCache}), 3);
    EXPECT_FALSE(Prefs::HasKey("key"));
}

TEST_F(OptionsEngineTest, CreateParameterAddsOneRowOfTheRightType) {
    using T = ZorParameterType;
    const Perms shown = {P::EditablePublic};
    struct Case {
        const char* what;
        OptionValue current, defaultValue;
        Perms perms;
        T type;
        ParameterValue value;
        OptionValue returned;
    };
    // The current value and the default differ in most cases, so the row shows which one was used;
    // ResetBeforeEdit puts the default both on the form and in the result. The row may hold
    // another kind than the option: a 16-bit 7 is shown as a 32-bit 7 but returned as 16-bit. 1 <<
    // 40 is a power of two, so a float holds it exactly, and the returned value stays 64-bit.
    const std::vector<Case> cases = {
        {"bool", true, false, shown, T::Bool, true, true},
        {"radio button", false, true, {P::EditablePublic, P::RadioButton}, T::RadioButton, false, false},
        {"reset before edit shows the default", true, false, {P::EditablePublic, P::ResetBeforeEdit}, T::Bool, false,
         false},
        {"limited int is a slider", 12, 5, {P::EditablePublic, P::LimitedInt}, T::Slider, int32_t{12}, 12},
        {"int", 12, 5, shown, T::Int, int32_t{12}, 12},
        {"16-bit int", int16_t{7}, int16_t{5}, shown, T::Int, int32_t{7}, int16_t{7}},
        {"64-bit int is shown as a real", int64_t{1} << 40, int64_t{0}, shown, T::Float,
         static_cast<float>(int64_t{1} << 40), int64_t{1} << 40},
        {"text", "POR", "ENG", shown, T::String, std::string("POR"), "POR"},
        {"absent text", OptionValue(), "ENG", shown, T::String, ParameterValue(), OptionValue()},
    };
    for (const Case& c : cases) {
        // Each case needs its own list. In a shared one the second "key" would replace only the
        // value of the first row and keep its type.
        ListOfParameters list;
        EXPECT_EQ(Run(Mode::CreateParameter, c.current, c.defaultValue, c.perms, 1, 50, &list), c.returned) << c.what;
        ASSERT_EQ(list.Count(), 1) << c.what;
        const auto row = list.Parameter(0);
        EXPECT_EQ(row->id, "key") << c.what;
        // No translation is loaded here, so the label falls back to its own text without the "ID:"
        // prefix.
        EXPECT_EQ(row->displayName, "LABEL") << c.what;
        EXPECT_EQ(row->type, c.type) << c.what;
        EXPECT_TRUE(row->value == c.value) << c.what;
        // The limits 1 and 50 are passed in every case, but only the slider is checked for
        // carrying them.
        if (c.type == T::Slider) {
            EXPECT_EQ(row->minIntValue, 1);
            EXPECT_EQ(row->maxIntValue, 50);
        }
        if (c.type == T::String) {
            EXPECT_EQ(row->alignment, TextAlignment::MiddleRight);
        }
    }

    // Nothing without a list, a label or the permission to be shown.
    ListOfParameters list;
    EXPECT_EQ(Run(Mode::CreateParameter, true, false, shown), true);
    EXPECT_EQ(Run(Mode::CreateParameter, true, false, shown, -1, -1, &list, std::nullopt), true);
    // RadioButton only picks the type of a row; without EditablePublic no row is made at all.
    EXPECT_EQ(Run(Mode::CreateParameter, true, false, {P::ReadFromCache, P::RadioButton}, -1, -1, &list), true);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(OptionsEngineTest, CreateParameterStartsEachSectionAndSubSectionOnce) {
    ListOfParameters list;
    const ZorParameterPermissions shown[] = {P::EditablePublic};
    const ZorParameterPermissions hidden[] = {P::ReadFromCache};
    // Uses the shorter overload, without limits and change handler, because only the titles matter
    // here.
    auto add = [&](const char* key, std::optional<std::string_view> section, std::optional<std::string_view> sub,
                   Util::OptionPermissions perms) {
        Util::ManageOneOption(Mode::CreateParameter, key, "Label", section, sub, true, false, &list, perms);
    };
    // A hidden option must not start its section or subsection, so neither of these titles may
    // turn up below.
    add("hiddenFirst", "ID:NEVER_SHOWN", "ID:NEVER_SUB", hidden);
    add("a", "ID:SECTION_A", std::nullopt, shown);
    add("b", "ID:SECTION_A", "ID:SUB_1", shown);
    add("c", "ID:SECTION_A", "ID:SUB_1", shown);
    add("d", "ID:SECTION_B", "ID:SUB_1", shown); // a new section repeats its sub-title
    add("e", std::nullopt, "ID:SUB_2", shown);   // no section: the sub-title is not looked at

    std::vector<std::string> rows;
    // The list hands out its items by a more general type, so the cast is needed to reach the
    // type, name and id of a row.
    for (const auto& item : list) {
        const auto& row = static_cast<const ZorParameter&>(*item);
        rows.push_back(row.type == ZorParameterType::SectionTitle      ? "# " + row.displayName
                       : row.type == ZorParameterType::SectionSubTitle ? "## " + row.displayName
                                                                       : row.id);
    }
    // "b" brings SUB_1 and "c" repeats both names, so no title comes between them. At "d" the new
    // section clears the remembered subtitle, so SUB_1 is written again although its name has not
    // changed. "e" adds only its row, and SUB_2 never appears.
    EXPECT_EQ(rows, (std::vector<std::string>{"# SECTION_A", "a", "## SUB_1", "b", "c", "# SECTION_B", "## SUB_1", "d",
                                              "e"}));
}

TEST_F(OptionsEngineTest, ReadParameterTakesTheRowOrKeepsTheValue) {
    ListOfParameters list;
    list.RegisterParameter("flag", "Flag", false, false);
    list.RegisterParameter("count", "Count", 17, 0, 20);
    list.RegisterParameter("text", "Text", std::optional<std::string>("edited"), TextAlignment::MiddleRight);
    list.RegisterParameter("none", "None", std::optional<std::string>(), TextAlignment::MiddleRight);
    // The permissions are empty throughout: reading a form back needs none, only a label and a
    // list.
    auto read = [&](const char* key, const OptionValue& current, const OptionValue& defaultValue,
                    std::optional<std::string_view> label = "Label") {
        return Util::ManageOneOption(Mode::ReadParameter, key, label, std::nullopt, std::nullopt, current,
                                     defaultValue, &list, Util::OptionPermissions());
    };
    // Current value and default are both true, so false can only come from the row.
    EXPECT_EQ(read("flag", true, true), false);
    EXPECT_EQ(read("count", 3, 5), 17);
    EXPECT_EQ(read("text", "old", "default"), "edited");
    // A row with an absent text is an answer in itself and replaces "old" with absent, unlike a
    // missing row, which leaves "old" in place.
    EXPECT_EQ(read("none", "old", "default"), OptionValue());
    // An option without a row on the form keeps its value rather than falling back to its default.
    EXPECT_EQ(read("missing", 3, 5), 3);
    EXPECT_EQ(read("missing", "old", "default"), "old");
    // Hidden options (no label) keep theirs too; without a list the default comes back.
    EXPECT_EQ(read("flag", true, true, std::nullopt), true);
    // The current value is true and the default false, so this result tells the case without a
    // list from the hidden option above, which kept its current value.
    EXPECT_EQ(Util::ManageOneOption(Mode::ReadParameter, "flag", "Label", std::nullopt, std::nullopt, true, false,
                                    nullptr, Util::OptionPermissions()),
              false);
}

TEST_F(OptionsEngineTest, PlainReadersClampAndDefault) {
    // The store is still empty here, so both readers give their defaults.
    EXPECT_EQ(Util::ReadOptionValue("n", 4), 4);
    EXPECT_TRUE(Util::ReadOptionValue("b", true));
    Prefs::SetInt("n", 250);
    Prefs::SetInt("b", 0);
    EXPECT_EQ(Util::ReadOptionValue("n", 4), 250);
    EXPECT_EQ(Util::ReadOptionValue("n", 4, 0, 100), 100);
    // The default goes through the limits as well: -5 becomes 0.
    EXPECT_EQ(Util::ReadOptionValue("missing", -5, 0, 100), 0);
    // A stored 0 counts as a value and wins over the default true.
    EXPECT_FALSE(Util::ReadOptionValue("b", true));
}

} // namespace
} // namespace zorbalo
