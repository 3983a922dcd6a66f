// The form-row model: identifiers the list makes, re-registration, the section structure and its numbering,
// lookups by identifier with their defaults, and translated display names.
#include "foundation/ListOfParameters.h"

#include <gtest/gtest.h>

#include "foundation/LanguageController.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace zorbalo {
namespace {

using Type = ZorParameterType;

// The number in a made identifier is the count of rows already in the list, and rows with a given
// id count too. The empty id on "B" asks for a made one: "a" is row 0, so "B" gets 0001; "c" is
// row 2, so the read-only row gets 0003.
TEST(ListOfParameters, MadeIdentifiersCarryThePrefixAndTheRowCount) {
    ListOfParameters legend("Legend");
    ListOfParameters plain;
    // Both lists get the same five rows, so the title passed to the constructor is the only thing
    // that can change their identifiers.
    for (ListOfParameters* list : {&legend, &plain}) {
        list->RegisterParameter("a", "A", 1);
        list->RegisterParameter("", "B", true, false);
        list->RegisterParameter("c", "C", 2.5f);
        list->RegisterReadOnlyParameter("D", ParameterValue(std::string("value")));
        list->RegisterButtonParameter("E", ButtonConfig("second", true, ParameterSprite{"Art/x"}, nullptr));
    }
    EXPECT_EQ(legend.Parameter(1)->id, "Legend-Parameter0001");
    EXPECT_EQ(legend.Parameter(3)->id, "Legend-ReadOnly0003");
    EXPECT_EQ(legend.Parameter(4)->id, "Legend-Button0004");
    EXPECT_EQ(plain.Parameter(1)->id, "Parameter0001");
    EXPECT_EQ(plain.Parameter(3)->id, "ReadOnly0003");

    // Emptied and filled again in the same order, a list gives the same identifiers.
    plain.Clear();
    // Row "a" takes index 0 again, so the next made number is 1. Had the five earlier rows still
    // counted, it would be 6.
    plain.RegisterParameter("a", "A", 1);
    EXPECT_EQ(plain.RegisterReadOnlyParameter("D", ParameterValue(5))->id, "ReadOnly0001");
}

// The second call differs in everything: name, value, radio button flag and a missing handler.
// Just its value may reach the row, so the name "First", the type Bool and the first handler have
// to survive.
TEST(ListOfParameters, RegisteringAnIdAgainReplacesOnlyTheValue) {
    ListOfParameters list;
    bool called = false;
    list.RegisterParameter("soundEnabled", "First", true, false, [&](const OptionValue&) { return called = true; });
    list.RegisterParameter("soundEnabled", "Second", false, true);
    ASSERT_EQ(list.Count(), 1);
    const auto row = list.Parameter(0);
    EXPECT_EQ(row->displayName, "First");
    EXPECT_EQ(row->type, Type::Bool);
    // The default passed here is true, so false can only have come from the row.
    EXPECT_FALSE(list.GetParameterValue("soundEnabled", true));
    ASSERT_TRUE(row->OnValueChanged);
    row->OnValueChanged(OptionValue(true));
    EXPECT_TRUE(called);
}

// A dropped title still uses up its section id: A takes 0, B 1, C 2 and D 3, which is why the
// first title left in the list has section 1.
TEST(ListOfParameters, SectionsNumberTheirRowsAndDropEmptyTitles) {
    ListOfParameters list;
    list.RegisterParameter("before", "Before", 0);
    list.StartSection("A");
    list.StartSection("B"); // A had no rows: its title goes
    list.RegisterParameter("b0", "B0", true, false);
    list.StartSubSection("Sub");
    list.RegisterParameter("b2", "B2", true, true);
    list.StartSection("C");
    list.StartSubSection("Sub C");
    list.RegisterParameter("c1", "C1", 5, 0, 10);
    list.StartSection("D");
    list.EndSection();

    struct Expect {
        Type type;
        const char* name;
        int section, subSection, number;
    };
    // A section title is stamped with the running values before they restart. C's title therefore
    // has number 3, following B0 (0), Sub (1) and B2 (2), and still has subsection 0 from B.
    // Numbers restart after a section title but not after a subtitle, so Sub C is 0 and C1 is 1.
    // Subsection ids run on across sections: Sub is 0, Sub C is 1.
    const std::vector<Expect> expected = {
        {Type::Int, "Before", -1, -1, 0},
        {Type::SectionTitle, "B", 1, -1, 0},
        {Type::Bool, "B0", 1, -1, 0},
        {Type::SectionSubTitle, "Sub", 1, 0, 1},
        {Type::RadioButton, "B2", 1, 0, 2},
        {Type::SectionTitle, "C", 2, 0, 3},
        {Type::SectionSubTitle, "Sub C", 2, 1, 0},
        {Type::Slider, "C1", 2, 1, 1},
    };
    ASSERT_EQ(list.Count(), static_cast<int>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        const auto row = list.Parameter(static_cast<int>(i));
        EXPECT_EQ(row->type, expected[i].type) << i;
        EXPECT_EQ(row->displayName, expected[i].name) << i;
        EXPECT_EQ(row->sectionId, expected[i].section) << i;
        EXPECT_EQ(row->subSectionId, expected[i].subSection) << i;
        EXPECT_EQ(row->number, expected[i].number) << i;
    }
    EXPECT_EQ(list.Parameter(7)->minIntValue, 0);
    EXPECT_EQ(list.Parameter(7)->maxIntValue, 10);
    // D lost its title row for want of rows, yet the list still remembers its name and id. The
    // subsection name is absent because starting D cleared "Sub C".
    EXPECT_EQ(list.LastSectionName(), "D");
    EXPECT_EQ(list.LastSubSectionName(), std::nullopt);
    EXPECT_EQ(list.LastSectionId(), 3);
}

TEST(ListOfParameters, LookupsGiveTheRowsValueOrTheDefault) {
    ListOfParameters list;
    list.RegisterParameter("flag", "Flag", false, false);
    list.RegisterParameter("count", "Count", 12);
    list.RegisterParameter("name", "Name", std::optional<std::string>("Zorbalo FC"), TextAlignment::MiddleRight);
    list.RegisterParameter("none", "None", std::optional<std::string>(), TextAlignment::MiddleRight);
    list.RegisterParameter("pick", "Pick", DropDownValue{1, std::vector<std::string>{"a", "b"}});

    EXPECT_FALSE(list.GetParameterValue("flag", true));
    EXPECT_TRUE(list.GetParameterValue("missing", true));
    EXPECT_EQ(list.GetParameterValue("count", -1), 12);
    EXPECT_EQ(list.GetParameterValue("missing", -1), -1);
    EXPECT_EQ(list.GetParameterValue("name", "default"), "Zorbalo FC");
    // A row that holds an absent text is still a found row, so its absence is returned and not the
    // default. The default is for a missing row, as the next check shows.
    EXPECT_EQ(list.GetParameterValue("none", "default"), std::nullopt);
    EXPECT_EQ(list.GetParameterValue("missing", "default"), "default");
    // The extra parentheses keep the commas inside the braces from being read as separate macro
    // arguments.
    EXPECT_EQ(list.GetParameterValue("pick"), (DropDownValue{1, std::vector<std::string>{"a", "b"}}));
    EXPECT_EQ(list.GetParameterValue("missing"), DropDownValue{});
    EXPECT_EQ(list.GetParameterValue("missing").selectedIndex, -1);
    // Asked with another kind than the row holds: the default.
    EXPECT_EQ(list.GetParameterValue("flag", 7), 7);
    EXPECT_EQ(list.FindParameterById("name")->alignment, TextAlignment::MiddleRight);
    EXPECT_EQ(list.FindParameterByDisplayName("Count")->id, "count");
}

TEST(ListOfParameters, OnlyEditableRowsMaySave) {
    // The value is left empty throughout, so the answer depends on the row type alone.
    for (Type t : {Type::Bool, Type::RadioButton, Type::String, Type::Int, Type::Float, Type::Slider,
                   Type::DropDownList, Type::Button, Type::Icon})
        EXPECT_TRUE(ZorParameter("x", "x", ParameterValue(), t).MaySave()) << static_cast<int>(t);
    for (Type t : {Type::Unknown, Type::SectionTitle, Type::SectionSubTitle, Type::ReadOnly})
        EXPECT_FALSE(ZorParameter("x", "x", ParameterValue(), t).MaySave()) << static_cast<int>(t);
    const ZorParameterPermissions perms[] = {ZorParameterPermissions::EditablePublic,
                                             ZorParameterPermissions::LimitedInt};
    EXPECT_TRUE(ZorParameter::HasPermission(perms, ZorParameterPermissions::LimitedInt));
    EXPECT_FALSE(ZorParameter::HasPermission(perms, ZorParameterPermissions::WriteToCache));
}

TEST(ListOfParameters, DisplayNamesAreTranslatedWhenRegistered) {
    platform::Engine::Init({.headless = true});
    auto* language = platform::GameObject::Create("Language")->AddComponent<LanguageController>();
    language->translationText = "KEY;EN\nGEN_LEGEND;Legend\nOPTIONS_TITLE;Options\n";
    // The language has to be chosen before the table is filled, and the table filled before any
    // row is registered, since a row resolves its name at registration.
    LanguageController::activeLanguage = "EN";
    language->Fill_Translation();

    ListOfParameters list;
    // A name is looked up with or without the "ID:" prefix, and a text that is no key stays as it
    // is.
    list.StartSection("ID:OPTIONS_TITLE");
    list.RegisterParameter("x", "GEN_LEGEND", 1);
    list.RegisterReadOnlyParameter("not a key", ParameterValue(3));
    EXPECT_EQ(list.Parameter(0)->displayName, "Options");
    EXPECT_EQ(list.Parameter(1)->displayName, "Legend");
    EXPECT_EQ(list.Parameter(2)->displayName, "not a key");
    EXPECT_EQ(ParameterValueText(list.Parameter(2)->value), "3");

    platform::Engine::Shutdown();
    // The active language is static and outlives the engine, so it is emptied here to keep "EN"
    // from leaking into later tests in the same process.
    LanguageController::activeLanguage = std::string();
}

} // namespace
} // namespace zorbalo
