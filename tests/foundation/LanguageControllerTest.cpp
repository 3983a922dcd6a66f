// The translation service on small tables: the header and empty-cell rules, lookups with "ID:", arguments and
// line breaks, aliases, the faults a hand-written table has (each skipped with its line number while the rest
// loads), the stored language, and a change of language reaching every text and the money texts.
#include "foundation/LanguageController.h"

#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "foundation/OptionsFixture.h"
#include "foundation/TranslateText.h"
#include "platform/storage/TempFolder.h"

namespace zorbalo {
namespace {

using platform::LogLevel;
using platform::Prefs;

class LanguageControllerTest : public testing::OptionsFixture {};

TEST_F(LanguageControllerTest, TheLanguagesColumnFollowsTheHeader) {
    struct Case {
        const char* table;
        const char* language;
        const char* key;
        const char* expected;
    };
    const std::vector<Case> cases = {
        // A code standing twice: the later column wins.
        {"KEY;EN;PT-PT;EN\nK;one;um;three", "EN", "K", "three"},
        // Empty cells of a line are dropped before counting, and a short line gives its last text onwards.
        {"KEY;EN;PT-PT;ES\nK;one;;tres", "PT-PT", "K", "tres"},
        {"KEY;EN;PT-PT;ES\nK;one;;tres", "ES", "K", "tres"},
        {"KEY;EN;PT-PT;ES\nK;one;;tres", "EN", "K", "one"},
        // An empty header cell keeps the later columns in place.
        {"KEY;EN;;ES\nK;one;dos;tres", "ES", "K", "tres"},
        // Codes are trimmed, keys and texts are not.
        {"KEY; EN ;ES\r\nK;one ;uno\r\n", "EN", "K", "one "},
        {"KEY;EN;\tES \r\r\nK;one;uno\r\n", "ES", "K", "uno"},
        {"KEY;EN\n\n\nK;one\n\n", "EN", "K", "one"},
    };
    for (const Case& c : cases) {
        LanguageController* controller = WithLanguage(c.table, c.language);
        EXPECT_EQ(controller->Get_Translation(c.key), c.expected) << c.table << " / " << c.language;
        EXPECT_EQ(LanguageController::activeLanguage, c.language);
    }
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);

    LanguageController* controller = WithLanguage("KEY;EN;;ES; \nK;one;dos;tres", "ES");
    EXPECT_EQ(controller->languagesSupported, (std::vector<std::string>{"EN", "ES"}));
    controller = WithLanguage("KEY;EN;PT-PT;EN\nK;a;b;c", "EN");
    EXPECT_EQ(controller->languagesSupported, (std::vector<std::string>{"EN", "PT-PT", "EN"}));
}

TEST_F(LanguageControllerTest, LookupsTrimHandleIdAndFormat) {
    LanguageController* controller = WithLanguage("KEY;EN\n"
                                                  "GREETING;Hello\n"
                                                  "TWO_LINES;first\\nsecond\n"
                                                  "GOALS;{0} goals\n"
                                                  "SCORE;{0} - {1}\n"
                                                  "BRACES;{{literal}} {0}\n"
                                                  "ID:;the ID key\n",
                                                  "EN");
    struct Case {
        const char* key;
        const char* expected;
    };
    const std::vector<Case> withoutArguments = {
        {"GREETING", "Hello"},
        {"  GREETING \t", "Hello"},
        {"ID:GREETING", "Hello"},
        {"ID:", "the ID key"},
        {"ID:ABSENT_KEY", "ABSENT_KEY"},
        {" plain text ", "plain text"},
        {"TWO_LINES", "first\nsecond"},
        {"GOALS", "{0} goals"},
        {"BRACES", "{{literal}} {0}"},
    };
    for (const Case& c : withoutArguments) EXPECT_EQ(controller->Get_Translation(c.key), c.expected) << c.key;
    EXPECT_EQ(controller->Get_Translation("GOALS", 3), "3 goals");
    EXPECT_EQ(controller->Get_Translation("ID:SCORE", 2, std::string("1")), "2 - 1");
    EXPECT_EQ(controller->Get_Translation("BRACES", "x"), "{literal} x");
    EXPECT_EQ(controller->Get_TranslationOrNone(std::nullopt), std::nullopt);
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);

    // A placeholder beyond the arguments: the key, and the error in the log.
    EXPECT_EQ(controller->Get_Translation("ID:SCORE", 2), "SCORE");
    ASSERT_EQ(CountLogged(LogLevel::Error, "Get_Translation() error for string: SCORE"), 1);
    EXPECT_EQ(logged.back().second, "Get_Translation() error for string: SCORE");

    controller->skipTranslationsForIds = true;
    EXPECT_EQ(controller->Get_Translation(" ID:GREETING "), "ID:GREETING");
    EXPECT_EQ(controller->Get_Translation("GREETING"), "Hello");
}

TEST_F(LanguageControllerTest, AliasesTakeTheirTargetsTextInTheActiveLanguage) {
    const std::string table = "KEY;EN;PT-PT\n"
                              "BUTTON_OK;*OK\n" // the alias mark is in cell 1 for every language
                              "OK;OK;Aceitar\n"
                              "CONFIRM;**BUTTON_OK;**BUTTON_OK\n"
                              "NOTE;Line\\nbreak;Linha\\nquebra\n"
                              "NOTE_ALIAS;*NOTE;*NOTE\n";
    LanguageController* controller = WithLanguage(table, "PT-PT");
    EXPECT_EQ(controller->Get_Translation("BUTTON_OK"), "Aceitar");
    EXPECT_EQ(controller->Get_Translation("CONFIRM"), "Aceitar");
    EXPECT_EQ(controller->Get_Translation("NOTE_ALIAS"), "Linha\nquebra");
    controller = WithLanguage(table, "EN");
    EXPECT_EQ(controller->Get_Translation("BUTTON_OK"), "OK");
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);
}

TEST_F(LanguageControllerTest, BadLinesAreSkippedWithTheirNumberAndTheRestLoads) {
    LanguageController* controller = WithLanguage("KEY;EN\n"
                                                  "FIRST;first\n"
                                                  "NO_TEXT;;\n"          // line 3
                                                  "FIRST;again\n"        // line 4
                                                  "LOST;*MISSING\n"      // line 5
                                                  "EARLY;*LATE\n"        // aliases may name an alias of an earlier line only
                                                  "LATE;*FIRST\n"
                                                  "TWICE;*FIRST\n"
                                                  "TWICE;plain later\n"  // line 9: the alias came first
                                                  ";;;\n"                // no cells at all: not a fault
                                                  "LAST;last\n",
                                                  "EN");
    EXPECT_EQ(controller->Get_Translation("FIRST"), "first");
    EXPECT_EQ(controller->Get_Translation("LATE"), "first");
    EXPECT_EQ(controller->Get_Translation("TWICE"), "first");
    EXPECT_EQ(controller->Get_Translation("LAST"), "last");
    EXPECT_EQ(controller->Get_Translation("NO_TEXT"), "NO_TEXT");
    EXPECT_EQ(controller->Get_Translation("LOST"), "LOST");
    EXPECT_EQ(controller->Get_Translation("EARLY"), "EARLY");
    EXPECT_EQ(CountLogged(LogLevel::Error), 5);
    EXPECT_EQ(CountLogged(LogLevel::Error, "Fill_Translation() Exception. Line=3\nKey=NO_TEXT\n"), 1);
    EXPECT_EQ(CountLogged(LogLevel::Error, "Fill_Translation() Exception. Line=4\nKey=FIRST\n"), 1);
    EXPECT_EQ(CountLogged(LogLevel::Error, "Fill_Translation() Exception. Line=5\nKey=LOST\n"), 1);
    EXPECT_EQ(CountLogged(LogLevel::Error, "Fill_Translation() Exception. Line=6\nKey=EARLY\n"), 1);
    EXPECT_EQ(CountLogged(LogLevel::Error, "Fill_Translation() Exception. Line=9\nKey=TWICE\n"), 1);

    // A table text without a header line loads nothing and is reported in the same form.
    controller->Fill_Translation("\n\r\n");
    EXPECT_EQ(controller->TranslationCount(), 0u);
    EXPECT_EQ(controller->Get_Translation("FIRST"), "FIRST");
    EXPECT_EQ(CountLogged(LogLevel::Error, "Fill_Translation() Exception. Line=1\nKey=\n"), 1);
}

TEST_F(LanguageControllerTest, ALanguageTheTableLacksClearsTheStoredChoice) {
    LanguageController* controller = WithLanguage("KEY;EN;ES\nHELLO;Hello;Hola", "ES");
    controller->SetLanguage("ES");
    EXPECT_EQ(Prefs::GetString("activeLanguage"), "ES");

    controller->SetLanguage("FR");
    EXPECT_EQ(LanguageController::activeLanguage, std::nullopt);
    EXPECT_TRUE(Prefs::HasKey("activeLanguage"));
    EXPECT_EQ(Prefs::GetString("activeLanguage", "unset"), "");
    // No key shows for want of a language: the default language's texts stand in.
    EXPECT_EQ(controller->Get_Translation("HELLO"), "Hello");
    EXPECT_EQ(CountLogged(LogLevel::Warning, "\"FR\""), 1);
    // Codes compare exactly.
    controller->SetLanguage("es");
    EXPECT_EQ(LanguageController::activeLanguage, std::nullopt);
    EXPECT_EQ(controller->Get_Translation("HELLO"), "Hello");
}

TEST_F(LanguageControllerTest, AStoredLanguageTheTableLacksStartsAsNoChoiceInTheDefaultLanguage) {
    // The default language is not the first column, so that standing in for the lost choice is its doing.
    const std::string table = "KEY;ES;EN\nHELLO;Hola;Hello";
    LanguageController* controller = MakeLanguageController(table);
    struct Case {
        const char* stored;
        bool warned; // "" is how the game itself stores no choice
    };
    const std::vector<Case> cases = {{"XX", true}, {"en", true}, {" EN ", true}, {"", false}};
    for (const Case& c : cases) {
        logged.clear();
        Prefs::SetString("activeLanguage", c.stored);
        controller->StartController();
        EXPECT_TRUE(LanguageController::NoLanguageChosen()) << c.stored;
        EXPECT_EQ(controller->Get_Translation("HELLO"), "Hello") << c.stored;
        EXPECT_EQ(controller->languagesSupported, (std::vector<std::string>{"ES", "EN"})) << c.stored;
        EXPECT_EQ(CountLogged(LogLevel::Warning, fmt::format("\"{}\" is not in the translation table", c.stored)),
                  c.warned ? 1 : 0)
            << c.stored;
        EXPECT_EQ(CountLogged(LogLevel::Warning), c.warned ? 1 : 0) << c.stored;
        EXPECT_EQ(Prefs::GetString("activeLanguage", "unset"), "") << c.stored;
        // The next start is an ordinary first start: nothing more is logged.
        logged.clear();
        controller->StartController();
        EXPECT_EQ(CountLogged(LogLevel::Warning), 0) << c.stored;
    }

    // A table without the default language shows its first language meanwhile.
    controller->translationText = "KEY;PT-PT;ES\nHELLO;Ola;Hola";
    Prefs::SetString("activeLanguage", "XX");
    controller->StartController();
    EXPECT_TRUE(LanguageController::NoLanguageChosen());
    EXPECT_EQ(controller->Get_Translation("HELLO"), "Ola");
    EXPECT_EQ(CountLogged(LogLevel::Warning, "\"XX\" is not in the translation table"), 1);
}

TEST_F(LanguageControllerTest, StartUsesTheStoredLanguageOrLoadsEnglishWithoutAChoice) {
    const std::string table = "KEY;EN;ES\nHELLO;Hello;Hola";
    LanguageController* controller = MakeLanguageController(table);
    controller->StartController();
    EXPECT_EQ(controller->Get_Translation("HELLO"), "Hello");
    EXPECT_EQ(LanguageController::activeLanguage, std::nullopt);
    EXPECT_FALSE(Prefs::HasKey("activeLanguage"));

    Prefs::SetString("activeLanguage", "ES");
    controller->StartController();
    EXPECT_EQ(controller->Get_Translation("HELLO"), "Hola");
    EXPECT_EQ(LanguageController::activeLanguage, "ES");

    // Stored empty counts as no choice.
    Prefs::SetString("activeLanguage", "");
    controller->StartController();
    EXPECT_EQ(LanguageController::activeLanguage, std::nullopt);
    EXPECT_EQ(controller->Get_Translation("HELLO"), "Hello");
}

TEST_F(LanguageControllerTest, SingularOrPluralTakesTheSingularOnlyForOne) {
    LanguageController* controller =
        WithLanguage("KEY;EN\nPLAYER_ONE;{0} player\nPLAYER_MANY;{0} players\n", "EN");
    const std::vector<std::pair<int, const char*>> cases = {
        {1, "1 player"}, {0, "0 players"}, {2, "2 players"}, {-1, "-1 players"}};
    for (const auto& [count, expected] : cases)
        EXPECT_EQ(controller->SingularOrPlural(count, "PLAYER_ONE", "PLAYER_MANY", count), expected) << count;
}

TEST_F(LanguageControllerTest, AMissingTableShowsKeysWithOneError) {
    const std::filesystem::path previousRoot = platform::Resources::Root();
    platform::testing::TempFolder empty;
    platform::Resources::SetRoot(empty.Path());

    LanguageController* controller = MakeLanguageController(std::nullopt);
    controller->StartController();
    Prefs::SetString("activeLanguage", "ES");
    controller->StartController();
    EXPECT_EQ(controller->Get_Translation("ID:OPTIONS_TITLE"), "OPTIONS_TITLE");
    EXPECT_EQ(controller->Get_Translation("GOALS", 2), "GOALS");
    EXPECT_EQ(CountLogged(LogLevel::Error), 1);
    // The stored choice survives: the table is missing, not the language.
    EXPECT_EQ(Prefs::GetString("activeLanguage"), "ES");

    platform::Resources::SetRoot(previousRoot);
}

TEST_F(LanguageControllerTest, AChangeOfLanguageReachesEveryTextAndTheMoneyTexts) {
    const std::string table = "KEY;EN;PT-PT;ES\n"
                              "**MONEY_SYMBOL;GBP;EUR;ARS\n"
                              "**MONEY_STRING_TEMPLATE;{1} {0};{0} {1};{1}{0}\n"
                              "HELLO;Hello;Ola;Hola\n"
                              "BYE;Bye;Adeus;Adios\n"
                              "OK_ALIAS;*HELLO;*HELLO;*HELLO\n";
    LanguageController* controller = MakeLanguageController(table);
    struct Expect {
        const char* language;
        std::vector<std::string> texts; // HELLO, BYE, OK_ALIAS
        const char* money;
    };
    const std::vector<Expect> languages = {
        {"PT-PT", {"Ola", "Adeus", "Ola"}, "1,234\u00A0EUR"},
        {"ES", {"Hola", "Adios", "Hola"}, "ARS1,234"},
        {"EN", {"Hello", "Bye", "Hello"}, "GBP\u00A01,234"},
    };
    for (const Expect& e : languages) {
        // As the language buttons do it.
        controller->SetLanguage(e.language);
        Util::UpdateLanguage();
        EXPECT_EQ(controller->Get_Translation("HELLO"), e.texts[0]) << e.language;
        EXPECT_EQ(controller->Get_Translation("BYE"), e.texts[1]) << e.language;
        EXPECT_EQ(controller->Get_Translation("OK_ALIAS"), e.texts[2]) << e.language;
        EXPECT_EQ(Util::MoneyString(1234), e.money) << e.language;
        EXPECT_EQ(Prefs::GetString("activeLanguage"), e.language);
    }
}

TEST_F(LanguageControllerTest, SceneLabelsAreTranslatedOnceWhenTheSceneIsBuilt) {
    LanguageController* controller = WithLanguage("KEY;EN;ES\nTITLE;Title;T\xC3\xADtulo\nBACK;Back;Volver\n", "ES");
    platform::GameObject* scene = platform::GameObject::Create("Menu");
    auto* byKey = platform::GameObject::Create("Title", scene)->AddComponent<platform::Text>();
    auto* byOwnText = platform::GameObject::Create("Back", scene)->AddComponent<platform::Text>();
    byKey->text = "placeholder";
    byOwnText->text = "ID:BACK";
    scene->AddComponent<TranslateText>(std::vector<TranslateText::Texts>{{byKey, "TITLE"}, {byOwnText, ""}});
    EXPECT_EQ(byKey->text, "T\xC3\xADtulo");
    EXPECT_EQ(byOwnText->text, "Volver");
    // Such labels stay in the language they were built in.
    controller->SetLanguage("EN");
    EXPECT_EQ(byOwnText->text, "Volver");
}

TEST_F(LanguageControllerTest, EveryLanguageOfTheShippedTableLoadsCleanly) {
    const std::filesystem::path previousRoot = platform::Resources::Root();
    platform::Resources::SetRoot(ZORBALO_RESOURCES_DIR);
    LanguageController* controller = MakeLanguageController(std::nullopt);
    LanguageController::activeLanguage = std::string(LanguageController::DEFAULT_LANGUAGE);
    controller->Fill_Translation();
    const std::vector<std::string> languages = controller->languagesSupported;
    EXPECT_EQ(languages, (std::vector<std::string>{"EN", "PT-PT", "PT-BR", "ES"}));
    for (const std::string& language : languages) {
        controller->SetLanguage(language);
        Util::UpdateLanguage();
        EXPECT_EQ(LanguageController::activeLanguage, language);
        EXPECT_GT(controller->TranslationCount(), 50u) << language;
        EXPECT_NE(controller->Get_Translation("ID:OPTIONS_TITLE"), "OPTIONS_TITLE") << language;
        EXPECT_NE(Util::moneySymbol, "**MONEY_SYMBOL") << language;
        EXPECT_NE(Util::MoneyString(5).find(Util::moneySymbol), std::string::npos) << language;
    }
    EXPECT_EQ(CountLogged(LogLevel::Error), 0);
    platform::Resources::SetRoot(previousRoot);
}

} // namespace
} // namespace zorbalo
