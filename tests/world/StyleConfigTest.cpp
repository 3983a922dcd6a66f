// Reading the style configuration: comments, keys and values, repeated keys, "#" references in both orders and
// in loops, the lookup over a dictionary of its own, and the colour and font fields the data manager takes
// from it.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/CompositeFormat.h"
#include "foundation/Util.h"
#include "platform/resources/Resources.h"
#include "platform/resources/ResourceFolder.h"
#include "world/DataManager.h"
#include "world/StyleConfig.h"
#include "world/WorldFixture.h"

namespace zorbalo {
namespace {

using testing::WorldTest;
using platform::LogLevel;

// Feeds short style texts to StyleConfig::Read and checks the dictionary entries and warnings that
// come out. ValueOf is the window on those entries: it tells an absent key from one stored without
// a value. Later tests pass such dictionaries on to StyleConfig::Lookup, which writes its answers
// back into them. The last group goes through a resource file and DataManager::ParseConfigFile,
// which fills the static DataManager::configDictionary and then the manager's own fields. As that
// dictionary outlives a manager, its fixture empties it after each test.
std::optional<std::string> ValueOf(const ConfigDictionary& dictionary, const std::string& key) {
    const auto found = dictionary.find(key);
    // An entry may hold nullopt, so absence needs a text of its own; returning nullopt here would
    // make the two look alike.
    if (found == dictionary.end()) return std::string("<missing>");
    return found->second;
}

class StyleConfigReadTest : public WorldTest {};

TEST_F(StyleConfigReadTest, LinesCommentsKeysAndValues) {
    // The entry put in beforehand shows that Read empties the dictionary it is given before
    // filling it.
    ConfigDictionary dictionary{{"stale", "entry"}};
    const auto order = StyleConfig::Read(";A:comment\n"
                                         " ;B:not a comment\n"
                                         "Empty:\n"
                                         "Two:first:second\n"
                                         "no colon here\n"
                                         "\n"
                                         "Spaced key : spaced value \r\n"
                                         "Last:line without end",
                                         dictionary);
    EXPECT_EQ(ValueOf(dictionary, "stale"), "<missing>");
    EXPECT_EQ(ValueOf(dictionary, ";A"), "<missing>");
    // A semicolon starts a comment in the first column only. With a space before it the line is an
    // ordinary entry, and the space and the semicolon both belong to the key.
    EXPECT_EQ(ValueOf(dictionary, " ;B"), "not a comment");
    EXPECT_EQ(ValueOf(dictionary, "Empty"), "");
    // The value ends at the second colon, so ":second" is dropped.
    EXPECT_EQ(ValueOf(dictionary, "Two"), "first");
    // Blanks around the key and the value are kept, while the carriage return before the line feed
    // is not. Trimming keys is left to ParseConfigFile.
    EXPECT_EQ(ValueOf(dictionary, "Spaced key "), " spaced value ");
    EXPECT_EQ(ValueOf(dictionary, "Last"), "line without end");
    // Read returns the stored keys in line order. The comment, the line without a colon and the
    // empty line add nothing to it.
    EXPECT_EQ(order, (std::vector<std::string>{" ;B", "Empty", "Two", "Spaced key ", "Last"}));
}

TEST_F(StyleConfigReadTest, TheFirstLineOfAKeyWins) {
    ConfigDictionary dictionary;
    // Keys are case-sensitive, so "key" is a second entry and not a repeat of "Key".
    StyleConfig::Read("Key:one\nKey:two\nkey:three\n", dictionary);
    EXPECT_EQ(ValueOf(dictionary, "Key"), "one");
    EXPECT_EQ(ValueOf(dictionary, "key"), "three");
    EXPECT_EQ(CountLogged(LogLevel::Warning,
                          "configDictionary already contains key Key. Ignoring new entry at line Key:two"),
              1);
}

TEST_F(StyleConfigReadTest, ReferencesResolveAgainstEarlierLinesOnly) {
    ConfigDictionary dictionary;
    StyleConfig::Read("#Base:1;2;3\n"
                      "#Alias:#Base\n"
                      "Uses:#Alias\n"
                      "Early:#Later\n"
                      "#Later:4;5;6\n",
                      dictionary);
    // #Alias was resolved when its own line was read, so it holds the numbers and not "#Base";
    // Uses then needs a single step.
    EXPECT_EQ(ValueOf(dictionary, "#Alias"), "1;2;3");
    EXPECT_EQ(ValueOf(dictionary, "Uses"), "1;2;3");
    // #Later is defined one line too late. Despite the "not processed" in the warning, the entry
    // is stored with its raw reference, which a later lookup can still follow.
    EXPECT_EQ(ValueOf(dictionary, "Early"), "#Later");
    EXPECT_EQ(CountLogged(LogLevel::Warning,
                          "No entry found in configDictionary for key #Later. Line Early:#Later not processed."),
              1);
}

TEST_F(StyleConfigReadTest, AReferenceLoopStopsAndIsStoredUnresolved) {
    // Both lines store a reference the reader could not resolve yet; the third line's chain then runs
    // #X -> #Y -> #Y ... and must stop.
    ConfigDictionary dictionary;
    StyleConfig::Read("#X:#Y\n#Y:#X\nColour:#Y\n", dictionary);
    EXPECT_EQ(ValueOf(dictionary, "#Y"), "#Y");
    // Just the leading "#" is checked, which leaves open at which key of the loop the reader gives
    // up.
    EXPECT_TRUE(ValueOf(dictionary, "Colour")->starts_with('#'));
    EXPECT_EQ(CountLogged(LogLevel::Warning, "reference loop"), 1);
}

// "#K0" -> "#K1" -> ... -> "#K<steps>", whose value is "end".
ConfigDictionary ReferenceChain(int steps) {
    // Filled directly and not through Read, so no link is resolved or warned about beforehand. A
    // chain of 1 step has two entries: "#K0" holding "#K1", and "#K1" holding "end".
    ConfigDictionary dictionary;
    for (int i = 0; i < steps; ++i)
        dictionary.emplace("#K" + std::to_string(i), "#K" + std::to_string(i + 1));
    dictionary.emplace("#K" + std::to_string(steps), "end");
    return dictionary;
}

TEST_F(StyleConfigReadTest, ALongReferenceChainStopsAsALoopDoes) {
    // Every line leads to a later one, so each is stored unresolved and the last line's chain runs through
    // them all.
    std::string text;
    for (int i = 0; i < 1000; ++i)
        text += "#K" + std::to_string(i) + ":#K" + std::to_string(i + 1) + "\n";
    text += "#K1000:end\nColour:#K0\nShort:#K998\n";
    ConfigDictionary dictionary;
    StyleConfig::Read(text, dictionary);
    // Following "#K0" gives "#K1" after one step and "#K64" after 64, where the reader stops and
    // stores the reference it has reached. "#K998" needs three steps, through "#K999" and
    // "#K1000", and so arrives at "end".
    EXPECT_EQ(ValueOf(dictionary, "Colour"), "#K64");
    EXPECT_EQ(ValueOf(dictionary, "Short"), "end");
    EXPECT_EQ(CountLogged(LogLevel::Warning, "reference loop at key #K64. Line Colour:#K0"), 1);
}

// A lookup that followed every step by recursion would overflow the stack on the longest of these.
TEST_F(StyleConfigReadTest, TheLookupFollowsAChainOf64StepsAndNoMore) {
    struct Case {
        int steps;
        std::optional<std::string> expected;
    };
    // 64 and 65 sit on either side of the limit: from "#K0", 64 steps end exactly at "#K64", which
    // holds "end" in the first chain and one more reference in the second.
    for (const Case& c : {Case{1, "end"}, Case{64, "end"}, Case{65, "default"}, Case{20000, "default"}}) {
        SCOPED_TRACE(c.steps);
        ConfigDictionary dictionary = ReferenceChain(c.steps);
        // The log runs on through all the cases of this test, so each case compares with the count
        // before its own lookup.
        const int loopsBefore = CountLogged(LogLevel::Warning, "Style reference loop: \"#K0\" leads on");
        EXPECT_EQ(StyleConfig::Lookup(dictionary, "#K0", "", false, "default"), c.expected);
        EXPECT_EQ(CountLogged(LogLevel::Warning, "Style reference loop: \"#K0\" leads on"),
                  loopsBefore + (c.expected == "end" ? 0 : 1));
        // Every key on the way is answered from the dictionary next time; only the first falls back to the
        // default.
        EXPECT_EQ(ValueOf(dictionary, "#K0"), c.expected);
        const bool resolved = c.expected == "end";
        // In the chains that are too long, nullopt means that "#K1" is still present but its "#K2"
        // was replaced by an entry without a value. Had the key been removed, ValueOf would give
        // "<missing>".
        EXPECT_EQ(ValueOf(dictionary, "#K1"), resolved ? std::optional<std::string>("end") : std::nullopt);
    }
}

// A key template is filled as the composite formatter fills it, whether or not it takes the short way of a
// single plain "{0}".
TEST(StyleConfigTemplateTest, AKeyIsFilledAsTheFormatterFillsIt) {
    for (const std::string_view keyTemplate :
         {"Button.{0}.TextColor", "{0}", "{0}.Font", "Plain.Key", "", "{0}.{0}.Color", "{{0}}.X", "A.{0}}", "A.{1}",
          "A.{0,3}", "A.{ 0}", "A.{0", "}.{0}", "{0}{"}) {
        // The formatter's result is the yardstick, so no expected texts are listed.
        // "Button.{0}.TextColor" filled with "Green" becomes "Button.Green.TextColor".
        const FormatResult formatted = CompositeFormat::FormatWith(keyTemplate, "Green");
        const std::optional<std::string> filled = StyleConfig::FillTemplate(keyTemplate, "Green");
        // Both must also agree on which templates are rejected: FillTemplate returns nullopt where
        // the formatter reports a failure.
        EXPECT_EQ(filled.has_value(), formatted.ok) << keyTemplate;
        // A failed EXPECT does not end the test, so this guard keeps an empty optional from being
        // dereferenced.
        if (filled && formatted.ok) {
            EXPECT_EQ(*filled, formatted.text) << keyTemplate;
        }
    }
}

TEST_F(StyleConfigReadTest, ReadingTheSameTextAgainGivesTheSameDictionary) {
    // B takes the value of #A at once, while C keeps "#D" because that line follows it; both kinds
    // of entry must come out the same.
    const std::string text = "#A:1;1;1\nB:#A\nC:#D\n#D:x\n";
    ConfigDictionary first;
    ConfigDictionary second{{"leftover", std::nullopt}};
    StyleConfig::Read(text, first);
    StyleConfig::Read(text, second);
    EXPECT_EQ(first, second);
}

// The screens' lookup works on the dictionary it is given, so a text read on its own can be looked up too.
TEST_F(StyleConfigReadTest, TheLookupFallsBackAndCachesInTheDictionaryItIsGiven) {
    // Emptied first, so that the check at the end can show that these lookups did not write to the
    // shared dictionary.
    DataManager::configDictionary.clear();
    ConfigDictionary dictionary;
    StyleConfig::Read("#Red:255;0;0\nButton.*.TextColor:#Red\n*.Small.FontSize:18\n", dictionary);
    // There is no "Button.Green.TextColor", so the entry with "*" in place of the argument
    // answers. Its "#Red" was already resolved by Read.
    EXPECT_EQ(StyleConfig::Lookup(dictionary, "Button.{0}.TextColor", "Green", true, std::nullopt), "255;0;0");
    // Here the "*" stands for the first part of the key: "Label.Small.FontSize" is answered by
    // "*.Small.FontSize", and the default 12 is not used.
    EXPECT_EQ(StyleConfig::Lookup(dictionary, "Label.{0}.FontSize", "Small", true, "12"), "18");
    EXPECT_EQ(StyleConfig::Lookup(dictionary, "Label.{0}.FontSize", "Big", false, "12"), "12");
    EXPECT_EQ(ValueOf(dictionary, "Button.Green.TextColor"), "255;0;0");
    // A default is stored under the filled key as well, so a later lookup of that key finds 12
    // whatever default it passes.
    EXPECT_EQ(ValueOf(dictionary, "Label.Big.FontSize"), "12");
    EXPECT_TRUE(DataManager::configDictionary.empty());
}

// Gives each test a data manager whose configuration is a text the test supplies. Parse may be
// called again within a test, as it overwrites the same resource file.
class ParseConfigFileTest : public WorldTest {
protected:
    void SetUp() override {
        // The base must come first: it starts the engine in which the data manager's object is
        // created.
        WorldTest::SetUp();
        resources_ = std::make_unique<platform::testing::ResourceFolder>();
        resources_->CopyShippedFont("Fonts/Test.ttf");
        manager = MakeDataManager();
        // Set after the manager is made, since it is a field of that instance. The name has no
        // extension; the file written by Parse is "Config/Test.txt".
        manager->configFile19 = "Config/Test";
    }
    void TearDown() override {
        DataManager::configDictionary.clear();
        resources_.reset();
        WorldTest::TearDown();
    }
    void Parse(std::string_view text) {
        resources_->WriteText("Config/Test.txt", text);
        manager->ParseConfigFile();
    }

    // Points to a component on an engine object; the fixture does not delete it.
    DataManager* manager = nullptr;

private:
    std::unique_ptr<platform::testing::ResourceFolder> resources_;
};

TEST_F(ParseConfigFileTest, AppliesColoursAndFontsByTrimmedUpperCaseKey) {
    Parse("#Gold:230;180;60\n"
          "COLOR_OBSCURE_LIST_DARK:0;0;0;64\n"
          " color_obscure_list_light :255;255;255;14\n"
          "COLOR_COACH_HUMAN:#Gold\n"
          "MENUITEM_TITLE_FONT:Fonts/Test\n"
          "MENUITEM_CANCEL_FONT:Fonts/Missing\n"
          "Button.*.TextColor:1;2;3\n");
    // Channels are divided by 255, so a fourth number of 64 gives an alpha of 64/255. With three
    // numbers, as in #Gold, alpha is 1.
    EXPECT_EQ(manager->COLOR_OBSCURE_LIST_DARK, (Color{0, 0, 0, 64 / 255.0f}));
    EXPECT_EQ(manager->COLOR_OBSCURE_LIST_LIGHT, (Color{1, 1, 1, 14 / 255.0f}));
    EXPECT_EQ(manager->COLOR_COACH_HUMAN, (Color{230 / 255.0f, 180 / 255.0f, 60 / 255.0f, 1}));
    // ASSERT and not EXPECT, because the next line dereferences the font.
    ASSERT_NE(manager->MenuItem_Title_Font, nullptr);
    EXPECT_EQ(manager->MenuItem_Title_Font->name(), "Fonts/Test");
    EXPECT_EQ(manager->MenuItem_Cancel_Font, nullptr);
    // Other keys stay in the dictionary for the screens' lookups.
    EXPECT_EQ(DataManager::configDictionary.at("Button.*.TextColor"), "1;2;3");
}

TEST_F(ParseConfigFileTest, AReferenceStoredUnresolvedIsStillAppliedAndTheLastSpellingWins) {
    Parse("COLOR_CLOCK_NORMAL:#Green\n"
          "#Green:46;160;90\n"
          "COLOR_STADIUM_FULL:10;10;10\n"
          "color_stadium_full :20;20;20\n");
    // The dictionary keeps the raw reference, as #Green comes later in the text. The colour is
    // still right because fields are applied once the whole text has been read.
    EXPECT_EQ(DataManager::configDictionary.at("COLOR_CLOCK_NORMAL"), "#Green");
    EXPECT_EQ(manager->COLOR_CLOCK_NORMAL, (Color{46 / 255.0f, 160 / 255.0f, 90 / 255.0f, 1}));
    // The two spellings differ in case and in a trailing blank, so the dictionary holds both and
    // the rule that the first line wins does not apply. Trimmed and in upper case they name one
    // field, and the later 20;20;20 overwrites 10;10;10.
    EXPECT_EQ(manager->COLOR_STADIUM_FULL, (Color{20 / 255.0f, 20 / 255.0f, 20 / 255.0f, 1}));
}

TEST_F(ParseConfigFileTest, FaultsAreLoggedAndLeaveTheFieldAlone) {
    // Taken before parsing, as the test is about the field keeping whatever it held and not about
    // a particular colour.
    const Color before = manager->COLOR_CLOCK_ENDING;
    Parse("COLOR_CLOCK_ENDING:1;2\n"
          "COLOR_CLOCK_FINISHED:#Nowhere\n");
    EXPECT_EQ(manager->COLOR_CLOCK_ENDING, before);
    EXPECT_EQ(CountLogged(LogLevel::Error,
                          "Error applying color. DataManager.ParseConfigFile(). string=COLOR_CLOCK_ENDING; value=1;2"),
              1);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Key not found: #Nowhere"), 1);
}

TEST_F(ParseConfigFileTest, WithoutAConfigurationTheDictionaryIsOnlyEmptied) {
    Parse("A:1\n");
    // Without this the final check for an empty dictionary would prove nothing.
    ASSERT_FALSE(DataManager::configDictionary.empty());
    const Color before = manager->COLOR_GOALS_FIRST_LEG;
    manager->configFile19.clear();
    manager->ParseConfigFile();
    EXPECT_TRUE(DataManager::configDictionary.empty());
    EXPECT_EQ(manager->COLOR_GOALS_FIRST_LEG, before);
}

} // namespace
} // namespace zorbalo
