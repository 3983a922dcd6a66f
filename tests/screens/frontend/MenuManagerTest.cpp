// The start menu: its start, the league picker with its sliders, its refusals and its acceptance, the exit with
// its ask-again box, options and language, the names editor's opening, and the information message.
#include "screens/frontend/MenuManager.h"

#include <chrono>
#include <filesystem>
#include <iterator>

#include "foundation/BooleanObj.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "world/Calendars.h"
#include "online/FakePing.h"
#include "online/RunFramesUntil.h"
#include "online/ZorbaloUrlManager.h"
#include "support/LoopbackCommandServer.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "screens/frontend/EditTeamsView.h"
#include "screens/frontend/StartMenuFixture.h"
#include "ui/PickerScrollList.h"
#include "world/DataManager.h"

namespace zorbalo::testing {
namespace {

using platform::Prefs;

// Drives the start menu headless through the UI harness: the tests open it, press buttons and drag
// sliders by their object path, run frames, then read back texts, options, stored preferences and
// log lines. Options and world data are static or held by a shared instance, so a test sets them
// before it opens the menu or the picker that reads them. Frames have to run between a press and a
// check wherever a panel has to appear or a world has to be built. The helpers reach the league
// panel's picker and its two sliders.
class MenuManagerTest : public StartMenuTest {
protected:
    // Looked up anew on each call, as the sliders below are. The acceptance test destroys the
    // canvas's children and opens the menu again for each case, so a pointer kept in the fixture
    // would outlive its object.
    PickerScrollList* Picker() const {
        return UiHarness::FindComponent<PickerScrollList>("Canvas/LeaguePanel/Content/PickerColumn/Viewport");
    }
    platform::Slider* TeamsSlider() const {
        return UiHarness::FindComponent<platform::Slider>("Canvas/LeaguePanel/Content/TeamsSlider");
    }
    platform::Slider* DivisionsSlider() const {
        return UiHarness::FindComponent<platform::Slider>("Canvas/LeaguePanel/Content/DivisionsSlider");
    }
    // The picker moved to the nation's entry.
    void PickLeague(MenuManager& menu, const std::string& code) {
        // An entry's position in possibleLeagues is also its position in the picker, so the index
        // found here can be scrolled to directly. With an unknown code the picker stays where it
        // is and the check at the end fails.
        for (size_t i = 0; i < menu.possibleLeagues.size(); ++i)
            if (menu.possibleLeagues[i].first == code) Picker()->ScrollToItem(static_cast<int>(i));
        harness->RunFrames(SHOW_FRAMES);
        // A failed ASSERT leaves only this helper, not the test that called it, so the calling
        // test would carry on with the wrong league selected.
        ASSERT_EQ(menu.SelectedLeague(), code);
    }
};

TEST_F(MenuManagerTest, ItStartsClearingTheCoverWithItsTextsInTheActiveLanguage) {
    // The cover is made fully opaque first, so the alpha of 0 found below must come from the
    // menu's start and not from a cover that was clear already.
    controller->SetAlpha(1.0f);
    MenuManager* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_FLOAT_EQ(controller->blackForeground->color.a, 0.0f);
    EXPECT_EQ(CountLogged(platform::LogLevel::Breadcrumb, "MAIN MENU START"), 1);
    EXPECT_EQ(UiHarness::ReadText("Canvas/MenuGroup/Play/Button/Text"), "Play");
    // Read from the translations in the active language, not the defaults in the code.
    EXPECT_EQ(menu->quitConfirmText, "Do you really want to leave the game?");
    EXPECT_EQ(menu->playText, LanguageController::Translate("MENU_PLAYTEXT"));
    // The refusal text is filled in when it is shown, so the translation has to keep its {1}
    // placeholder.
    EXPECT_NE(menu->leagueTeamNumberErrorMsg.find("{1}"), std::string::npos);
    // The update badge follows its option, which a first start reads as set.
    EXPECT_TRUE(Shown("Canvas/MenuGroup/Editor/UpdateAvailable"));
    // Changing the option alone redraws nothing here; UpdateButtons reads it again and hides the
    // badge.
    ZorbaloOptions::updateAvailable = false;
    menu->UpdateButtons();
    EXPECT_FALSE(Shown("Canvas/MenuGroup/Editor/UpdateAvailable"));
    EXPECT_FALSE(Shown("Canvas/SocialButton"));
    EXPECT_TRUE(Shown("Canvas/MenuGroup/Exit"));
}

TEST_F(MenuManagerTest, PlayWithoutASavedGameOpensTheLeaguePickerAtTheDefaultCountry) {
    OpenMenu();
    // Counted after the menu has opened, so the difference of one belongs to Play alone and not to
    // events sent at the start.
    const int64_t events = platform::Analytics::Count();
    OpenLeaguePicker();
    EXPECT_EQ(platform::Analytics::Count(), events + 1);
    EXPECT_EQ(platform::Analytics::LastName(), "PlayPressed");
    // No play dialog: there is no saved game.
    EXPECT_EQ(UiHarness::Find("_Canvas/DialogPopUpSimple"), nullptr);
    MenuManager* menu = UiHarness::FindComponent<MenuManager>("Canvas");
    // Neighbours are compared pair by pair from index 1, and a result of 0 is accepted, so two
    // equal names would still count as ordered.
    ASSERT_EQ(menu->possibleLeagues.size(), 12u);
    // In the order of the translated names, every one an entry of the picker.
    for (size_t i = 1; i < menu->possibleLeagues.size(); ++i)
        EXPECT_LE(TextCulture::Compare(LanguageController::Translate("NAC_" + menu->possibleLeagues[i - 1].first),
                                       LanguageController::Translate("NAC_" + menu->possibleLeagues[i].first)),
                  0);
    EXPECT_EQ(Picker()->ItemCount(), 12);
    EXPECT_EQ(menu->SelectedLeague(), "ENG"); // English's default country
    EXPECT_EQ(UiHarness::ReadText("Canvas/LeaguePanel/Content/Title/Text"), "Choose your league");
    ASSERT_TRUE(harness->Press("Canvas/LeaguePanel/Content/NextButton"));
    harness->RunFrames(SHOW_FRAMES);
    // Only a change is checked, because the league that follows ENG depends on the order of the
    // translated names.
    EXPECT_NE(menu->SelectedLeague(), "ENG");
}

TEST_F(MenuManagerTest, ThePickerStartsAtTheLastLeagueElseTheDefaultCountryElseTheFirst) {
    // The result is an index into this list: POR is 2, ENG is 1 and ARG is 0. Each step below
    // takes away one source, so the choice falls from the last league to the language's default
    // country and then to the first entry.
    const std::vector<std::pair<std::string, int>> leagues{{"ARG", 32}, {"ENG", 88}, {"POR", 80}};
    ZorbaloOptions::lastChoiceLeague = "POR";
    EXPECT_EQ(MenuManager::StartingLeague(leagues), 2);
    ZorbaloOptions::lastChoiceLeague = "XYZ"; // no longer offered
    EXPECT_EQ(MenuManager::StartingLeague(leagues), 1);
    // XYZ above covered a stored league that is not in the list; from here on there is no stored
    // league at all.
    ZorbaloOptions::lastChoiceLeague.reset();
    UseLanguage("ES"); // its default country "ESP" is not offered here
    EXPECT_EQ(MenuManager::StartingLeague(leagues), 0);
}

// The slider's value is a position in Calendars::divisionConfigurations, not a number of clubs.
// Position 3 stands for 8 clubs, 5 for 12 and 8 for 20, so moving the slider by one need not
// change the clubs by one.
TEST_F(MenuManagerTest, TheClubsSliderHoldsAConfigurationIndexFromEightClubsOn) {
    EXPECT_EQ(MenuManager::TeamsSliderMin(), 3);
    EXPECT_EQ(MenuManager::TeamsSliderMax(), 8);
    // A last choice in clubs is turned into a slider position: 12 gives 5 and 20 gives 8. Choices
    // below eight clubs (7, 6, or 0) all start at the minimum, 3.
    const struct {
        int lastChoice;
        int start;
    } cases[] = {{12, 5}, {8, 3}, {20, 8}, {6, 3}, {7, 3}, {0, 3}};
    for (const auto& c : cases) EXPECT_EQ(MenuManager::TeamsSliderStart(c.lastChoice), c.start) << c.lastChoice;

    // Set before the picker opens, because the sliders take their range and starting value from
    // these options at that moment.
    ZorbaloOptions::lastChoiceTeamsPerDivision = 12;
    ZorbaloOptions::numDivisionsMin = 5;
    ZorbaloOptions::numDivisionsMax = 27;
    OpenMenu();
    OpenLeaguePicker();
    // Both labels are right as the pop-up opens.
    EXPECT_FLOAT_EQ(TeamsSlider()->value(), 5.0f);
    EXPECT_FLOAT_EQ(TeamsSlider()->minValue, 3.0f);
    EXPECT_FLOAT_EQ(TeamsSlider()->maxValue, 8.0f);
    EXPECT_EQ(UiHarness::ReadText("Canvas/LeaguePanel/Content/TeamsCaption/Value"), "12");
    EXPECT_FLOAT_EQ(DivisionsSlider()->minValue, 5.0f);
    EXPECT_FLOAT_EQ(DivisionsSlider()->maxValue, 27.0f);
    // The caption shows one less than the slider's value: 27 reads as 26 here, and after the drag
    // to the left end 5 reads as 4.
    EXPECT_EQ(UiHarness::ReadText("Canvas/LeaguePanel/Content/DivisionsCaption/Value"), "26");

    // Dragged to either end.
    const auto* teams = UiHarness::Find("Canvas/LeaguePanel/Content/TeamsSlider");
    // The drag starts at the slider's centre and goes 400 to the side, far enough to end at the
    // limit, so the exact pixel width of the slider does not matter.
    const platform::PointerPosition middle = UiHarness::CenterOf(teams);
    harness->DragBetween(middle, {middle.x + 400, middle.y});
    EXPECT_FLOAT_EQ(TeamsSlider()->value(), 8.0f);
    // One drag updates two stores in different units: the world's properties keep the position, 8,
    // while the option keeps the clubs that position stands for, 20.
    EXPECT_EQ(DataManager::instance->properties.divisionConfigurationIndex, 8);
    EXPECT_EQ(ZorbaloOptions::lastChoiceTeamsPerDivision, 20);
    EXPECT_EQ(UiHarness::ReadText("Canvas/LeaguePanel/Content/TeamsCaption/Value"), "20");
    const auto* divisions = UiHarness::Find("Canvas/LeaguePanel/Content/DivisionsSlider");
    const platform::PointerPosition at = UiHarness::CenterOf(divisions);
    harness->DragBetween(at, {at.x - 400, at.y});
    EXPECT_EQ(ZorbaloOptions::numDivisionsMax, 5);
    EXPECT_EQ(UiHarness::ReadText("Canvas/LeaguePanel/Content/DivisionsCaption/Value"), "4");
}

TEST_F(MenuManagerTest, ADivisionsValueOutsideTheRangeOpensClampedIntoIt) {
    // The stored value 2 lies below the minimum 4. Opening the picker has to raise the slider to 4
    // and also write 4 back to the option, so that the label (4 - 1 = 3) and the stored value
    // agree without the player touching anything.
    ZorbaloOptions::numDivisionsMin = 4;
    ZorbaloOptions::numDivisionsMax = 2;
    OpenMenu();
    OpenLeaguePicker();
    EXPECT_FLOAT_EQ(DivisionsSlider()->value(), 4.0f);
    EXPECT_EQ(ZorbaloOptions::numDivisionsMax, 4);
    EXPECT_EQ(UiHarness::ReadText("Canvas/LeaguePanel/Content/DivisionsCaption/Value"), "3");
}

TEST_F(MenuManagerTest, ALeagueTooSmallForTheChosenClubsIsRefusedAndABigEnoughOneAccepted) {
    // The largest configuration that the clubs can fill: 17 clubs are enough for 16 but not for
    // 18, and 88 clubs stop at 20, the largest configuration there is.
    EXPECT_EQ(MenuManager::LargestConfigurationFor(17), 16);
    EXPECT_EQ(MenuManager::LargestConfigurationFor(88), 20);
    // The cases sit on both sides of the limit. With 17 clubs, position 6 needs 16 and passes,
    // while 7 needs 18 and is refused; with exactly 18 clubs, position 7 passes, so an equal
    // number is enough.
    const struct {
        int builtInClubs;
        int sliderIndex; // 16, 18 or 20 clubs per division
        bool accepted;
    } cases[] = {{17, 6, true}, {17, 7, false}, {17, 8, false}, {18, 7, true}};
    for (const auto& c : cases) {
        // Every case runs the same checks, so the trace names the one that failed.
        SCOPED_TRACE(std::to_string(c.builtInClubs) + " clubs, slider " + std::to_string(c.sliderIndex));
        MenuManager* menu = OpenMenu();
        OpenLeaguePicker();
        PickLeague(*menu, "SCO");
        // The club count is overwritten in the menu's own list, through a reference, so the
        // outcome does not depend on how many Scottish clubs the game comes with. OK judges the
        // choice by this entry.
        for (auto& [code, clubs] : menu->possibleLeagues)
            if (code == "SCO") clubs = c.builtInClubs;
        TeamsSlider()->SetValue(static_cast<float>(c.sliderIndex));
        const int writes = static_cast<int>(Prefs::FileWriteCount());
        // The first case is accepted and stores SCO. Without clearing both the option and the
        // stored key, the refused cases after it would find that old value and fail, and the last
        // accepted case would pass without storing anything.
        ZorbaloOptions::lastChoiceLeague.reset();
        Prefs::DeleteKey("lastChoiceLeague");
        ASSERT_TRUE(harness->Press("Canvas/LeaguePanel/Content/OKButton"));
        if (c.accepted) {
            EXPECT_FALSE(Shown("Canvas/LeaguePanel"));
            EXPECT_EQ(ZorbaloOptions::lastChoiceLeague, std::optional<std::string>("SCO"));
            EXPECT_EQ(Prefs::GetString("lastChoiceLeague"), "SCO");
            // Stored as clubs per division, not as the slider's position: position 6 is stored as
            // 16.
            EXPECT_EQ(Prefs::GetInt("lastChoiceTeamsPerDivision"), Calendars::divisionConfigurations[c.sliderIndex]);
            // The coaches screen exists before the new world does, and the loading overlay above it holds the
            // pointer until the world is built.
            EXPECT_NE(UiHarness::Find("_Canvas/CoachesView"), nullptr);
            EXPECT_EQ(Canvas()->NewestChild()->name, "LoadingView");
            // The checks above must come before any frame has run, since two frames later the
            // world is built and the overlay is gone. The world's nationality and clubs per
            // division are therefore checked only after these frames.
            harness->RunFrames(2);
            EXPECT_EQ(UiHarness::Find("_Canvas/LoadingView"), nullptr);
            EXPECT_EQ(DataManager::instance->properties.mainNationality, "SCO");
            EXPECT_EQ(DataManager::instance->TeamsPerDivision(), Calendars::divisionConfigurations[c.sliderIndex]);
        } else {
            EXPECT_TRUE(Shown("Canvas/LeaguePanel"));
            // The number in the text is the largest configuration the league can fill, not its
            // club count: 17 clubs give 16, whether 18 or 20 were asked for.
            EXPECT_EQ(UiHarness::ReadText("_Canvas/DialogPopUpSimple/Panel/Description"),
                      "Scotland has clubs for at most 16 per division. Choose fewer clubs per division.");
            EXPECT_FALSE(ZorbaloOptions::lastChoiceLeague.has_value());
            EXPECT_FALSE(Prefs::HasKey("lastChoiceLeague"));
            EXPECT_EQ(UiHarness::Find("_Canvas/CoachesView"), nullptr);
            (void)writes;
        }
        // Back to a fresh menu for the next case.
        for (int i = Canvas()->ChildCount() - 1; i >= 0; --i)
            if (Canvas()->Child(i)->name != "BlackForeground") platform::GameObject::Destroy(Canvas()->Child(i));
        harness->RunFrames(1);
    }
}

TEST_F(MenuManagerTest, ANewGameNeverListsTheCoachesOfTheGameLeftBefore) {
    MenuManager* menu = OpenMenu();
    OpenLeaguePicker();
    PickLeague(*menu, "ENG");
    // A game left to the menu: its world, with its human coach, is still in memory.
    DataManager::instance->BuildNewGame("POR");
    // The same coach object is given to a club and added to the list of all coaches, so the old
    // world holds him in both places, as a running game does.
    auto old = std::make_shared<Coach>("Old Coach", -1, 0, true);
    DataManager::instance->allTeams->Get(0)->SetCoach(old);
    DataManager::instance->allCoaches->Add(old);
    ASSERT_TRUE(harness->Press("Canvas/LeaguePanel/Content/OKButton"));
    // Fetched without running a frame, because this is the risky moment: the coaches screen is
    // already there while the old world, with its human coach, can still be read. Running frames
    // first would let the new world hide a list filled from the old one.
    auto* view = UiHarness::FindComponent<CoachesView>("_Canvas/CoachesView");
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->humanCoachList.Count(), 0);
    EXPECT_TRUE(view->selectedCoachesButtonList.empty());
    // The add flow is open at once (the recorded old coach offered), and Play is not.
    EXPECT_TRUE(Shown("_Canvas/CoachesView/RecordedCoachPanel"));
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_FALSE(Shown("_Canvas/CoachesView/PlayButton"));
    // By now the new world has replaced the old one, and it starts without human coaches.
    EXPECT_TRUE(DataManager::instance->allCoaches->GetAllHumanCoaches().Empty());
}

TEST_F(MenuManagerTest, ExitAsksWhileItsFlagIsSetAndStoresTheBoxBeforeTheGameEnds) {
    OpenMenu();
    ASSERT_TRUE(harness->Press("Canvas/MenuGroup/Exit/Button"));
    harness->RunFrames(SHOW_FRAMES);
    const std::string dialog = "_Canvas/DialogPopUpCheckBox/Panel/";
    ASSERT_NE(UiHarness::Find("_Canvas/DialogPopUpCheckBox"), nullptr);
    EXPECT_EQ(UiHarness::ReadText(dialog + "CheckBox/Label"), "Always ask");
    // The press on Exit may only ask; nothing ends until the question is answered.
    EXPECT_FALSE(platform::Engine::QuitRequested());
    // Unticked, then yes: stored as false (and written out) before the game ends.
    ASSERT_TRUE(harness->Press(dialog + "CheckBox"));
    ASSERT_TRUE(harness->Press(dialog + "Buttons/YesButton"));
    EXPECT_TRUE(platform::Engine::QuitRequested());
    // The fallback passed here is true, so a result of false can only come from the stored flag.
    EXPECT_FALSE(ZorbaloOptions::GetFlag(ZorbaloOptions::Flags::confirmQuit, true));
    // Nothing may wait to be written at this point, because no later frame can be relied on once
    // the quit is requested.
    EXPECT_FALSE(Prefs::IsDirty());
}

TEST_F(MenuManagerTest, ExitWithItsFlagOffEndsAtOnceAndNoKeepsTheGame) {
    MenuManager* menu = OpenMenu();
    ASSERT_TRUE(harness->Press("Canvas/MenuGroup/Exit/Button"));
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_TRUE(harness->Press("_Canvas/DialogPopUpCheckBox/Panel/Buttons/NoButton"));
    EXPECT_FALSE(platform::Engine::QuitRequested());
    // Answering No with the box left ticked leaves the flag on, so the next Exit asks again.
    EXPECT_TRUE(ZorbaloOptions::GetFlag(ZorbaloOptions::Flags::confirmQuit, true));

    ZorbaloOptions::SetFlag(ZorbaloOptions::Flags::confirmQuit, false);
    // The first dialog has to be gone before ExitPressed is called; otherwise the lookup at the
    // end could find that one and say nothing about the second exit.
    harness->RunFrames(SHOW_FRAMES);
    menu->ExitPressed();
    EXPECT_TRUE(platform::Engine::QuitRequested());
    EXPECT_EQ(UiHarness::Find("_Canvas/DialogPopUpCheckBox"), nullptr);
}

TEST_F(MenuManagerTest, LanguageAndOptionsOpenTheirFormsAndTheMenuRedrawsInTheNewLanguage) {
    OpenMenu();
    ASSERT_TRUE(harness->Press("Canvas/MenuGroup/Language/Button"));
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_TRUE(harness->Press("_Canvas/ParametersView/GridPanel/Viewport/Content/PT-PT/ParameterCheckbox"));
    ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
    EXPECT_EQ(LanguageController::activeLanguage, std::optional<std::string>("PT-PT"));
    EXPECT_EQ(Prefs::GetString(LanguageController::ACTIVE_LANGUAGE_KEY), "PT-PT");
    // Util holds the money template outside the menu's texts, so a change of language has to
    // refresh it as well.
    EXPECT_EQ(Util::moneyStringTemplate, LanguageController::Translate("**MONEY_STRING_TEMPLATE"));
    // The language is already active and stored at this point, but the menu's own labels are read
    // only after these frames.
    harness->RunFrames(2);
    EXPECT_EQ(UiHarness::ReadText("Canvas/MenuGroup/Options/Button/Text"), "Opções");
    EXPECT_EQ(UiHarness::FindComponent<MenuManager>("Canvas")->quitConfirmText, "Quer mesmo sair do jogo?");

    ASSERT_TRUE(harness->Press("Canvas/MenuGroup/Options/Button"));
    harness->RunFrames(SHOW_FRAMES);
    // Language and Options both open a ParametersView, so the title tells which form is showing,
    // and also that it uses the new language.
    EXPECT_EQ(UiHarness::ReadText("_Canvas/ParametersView/TitleBar/Title"), "Opções");
}

TEST_F(MenuManagerTest, AboutAndRankingOpenTheirScreens) {
    OpenMenu();
    ASSERT_TRUE(harness->Press("Canvas/MenuGroup/About/Button"));
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_NE(UiHarness::Find("_Canvas/AboutView"), nullptr);
    // The about screen is taken down directly and a frame is run, so that Ranking is pressed on a
    // menu with nothing above it.
    platform::GameObject::Destroy(UiHarness::Find("_Canvas/AboutView"));
    harness->RunFrames(1);
    ASSERT_TRUE(harness->Press("Canvas/MenuGroup/Ranking/Button"));
    // The ranking screen is recognised by the line it logs when initialised, which also pins the
    // arguments the menu passes.
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "RankingView.Initialize: loading overlay true, warnings true, check before showing false"), 1);
}

TEST_F(MenuManagerTest, TheNamesEditorOpensOnEveryBuiltInClubAndEmptiesTheWorldWhenLeft) {
    // A full world is built first, so the empty club list right after the press shows that the
    // press itself clears it, before the editor opens.
    DataManager::instance->BuildNewGame("SCO");
    OpenMenu();
    ASSERT_TRUE(harness->Press("Canvas/MenuGroup/Editor/Button"));
    EXPECT_TRUE(DataManager::instance->allTeams->Empty());
    EXPECT_NE(UiHarness::Find("_Canvas/LoadingView"), nullptr);
    // A tenth of a second later the editor opens on every built-in club and hides the overlay once they are
    // listed.
    harness->RunFrames(10 + SHOW_FRAMES + 24);
    const auto* editor = UiHarness::FindComponent<EditTeamsView>("_Canvas/EditTeamsView");
    ASSERT_TRUE(editor);
    EXPECT_TRUE(editor->clearOnExit);
    // The expected number is counted from the resource folder, so a new club file needs no change
    // here. Every directory entry counts, so a file in that folder that is not a club would break
    // the comparison.
    const auto clubFiles = std::distance(
        std::filesystem::directory_iterator(std::filesystem::path(ZORBALO_RESOURCES_DIR) / "BasicTeams"),
        std::filesystem::directory_iterator());
    EXPECT_EQ(DataManager::instance->allTeams->Count(), clubFiles);
    EXPECT_EQ(UiHarness::Find("_Canvas/LoadingView"), nullptr);

    ASSERT_TRUE(harness->Press("_Canvas/EditTeamsView/BackButton"));
    harness->RunFrames(2);
    EXPECT_EQ(UiHarness::Find("_Canvas/EditTeamsView"), nullptr);
    EXPECT_TRUE(DataManager::instance->allTeams->Empty());
    EXPECT_TRUE(DataManager::instance->allPlayers->Empty());
    // The press has to succeed, which shows that the menu can be used again after the editor has
    // closed.
    EXPECT_TRUE(harness->Press("Canvas/MenuGroup/Options/Button"));
}

// ---- The information message -------------------------------------------------------------------------------

TEST_F(MenuManagerTest, TheInformationMinutesCountFrom2015WithTheFractionDropped) {
    using namespace std::chrono;
    // Midnight at the start of 2015 in UTC is minute 0. 119 seconds are one full minute, with 59
    // seconds dropped, and three minutes into 2 January is 1440 + 3 = 1443.
    const sys_days epoch = year{2015} / January / 1;
    EXPECT_EQ(MenuManager::MinutesSince2015(epoch), 0);
    EXPECT_EQ(MenuManager::MinutesSince2015(epoch + seconds(119)), 1);
    EXPECT_EQ(MenuManager::MinutesSince2015(sys_days{year{2015} / January / 2} + minutes(3)), 1443);
}

TEST_F(MenuManagerTest, TheInformationReplyIsReadFromTheFirstInfoElementOnly) {
    // Within the first info element a later infotext replaces an earlier one, giving B and b,
    // while a second info element is ignored. A caption outside infotext does not count, and
    // neither does an element whose name merely begins with "info". Cut, malformed or empty
    // replies give empty texts instead of an error.
    const struct {
        const char* reply;
        const char* caption;
        const char* link;
    } cases[] = {
        {"<info><infotext><caption>News</caption><link>news1</link></infotext></info>", "News", "news1"},
        {"<r><info><infotext><caption>A</caption></infotext><infotext><caption>B</caption><link>b</link></infotext>"
         "</info><info><infotext><caption>C</caption></infotext></info></r>",
         "B", "b"},
        {"<info><caption>outside</caption><infotext><link>x</link></infotext></info>", "", "x"},
        {"<information><infotext><caption>no</caption></infotext></information>", "", ""},
        {"<info></info>", "", ""},
        {"<info><infotext><caption>cut", "", ""},
        {"not xml at all", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const MenuManager::InfoText info = MenuManager::ReadInfoReply(c.reply);
        EXPECT_EQ(info.caption, c.caption) << c.reply;
        EXPECT_EQ(info.link, c.link) << c.reply;
    }
}

TEST_F(MenuManagerTest, TheInformationTaskSkipsWithinItsIntervalAndEndsWithoutAConnection) {
    const int now = MenuManager::MinutesSince2015(std::chrono::system_clock::now());
    // Ten minutes have passed of an interval of 1440, so this start must skip the request, and it
    // must do so before the connection is even checked.
    ZorbaloOptions::retrieveInfoLastTimestamp = now - 10;
    ZorbaloOptions::retrieveInfoInterval = 1440;
    ZorbaloOptions::mainMenuInfoTextCaption = "Stored news";
    OpenMenu();
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "Skip RetrieveInfo. currentTime:"), 1);
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "CheckConnectionToMasterServer"), 0);
    // The stored caption still shows.
    EXPECT_TRUE(Shown("Canvas/InfoButton"));
    EXPECT_EQ(UiHarness::ReadText("Canvas/InfoButton/Text"), "Stored news");

    // With the interval 0 every start asks; without a connection nothing is asked or stored.
    logged.clear();
    ZorbaloOptions::retrieveInfoInterval = 0;
    // The local server records what is asked of it, so the empty request list below shows that the
    // menu sent nothing.
    LoopbackCommandServer server;
    ASSERT_TRUE(server.Install());
    server.SetTestPage("");
    FakePingService::Install(FakePingService::CANNOT_SEND);
    platform::GameObject::Create("ZorbaloUrlManager")->AddComponent<ZorbaloUrlManager>();
    controller->ShowMainMenu();
    // Waits until the ping line has been logged six times, then runs more frames, so that a
    // request sent after the last ping would still be noticed.
    ASSERT_TRUE(RunFramesUntil([&] { return CountLogged(platform::LogLevel::Debug, "CheckConnectionToMasterServer: ping") == 6; }));
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "Skip RetrieveInfo"), 0);
    EXPECT_TRUE(server.Http().RequestsTo(LoopbackCommandServer::CommandPath("retrieveinfo")).empty());
    // A failed connection must leave the time of the last retrieval alone; moving it would make
    // later starts skip although no reply had arrived.
    EXPECT_EQ(ZorbaloOptions::retrieveInfoLastTimestamp, now - 10);
    EXPECT_EQ(ZorbaloOptions::mainMenuInfoTextCaption, std::optional<std::string>("Stored news"));
    FakePingService::Uninstall();
}

TEST_F(MenuManagerTest, TheInformationIsAskedOfTheServerAndItsReplyShown) {
    ZorbaloOptions::retrieveInfoInterval = 0;
    LoopbackCommandServer server;
    ASSERT_TRUE(server.Install());
    server.SetRetrieveInfo("<info><infotext><caption>Cup weekend</caption><link>cup-news</link></infotext></info>");
    FakePingService::Install(0);
    platform::GameObject::Create("ZorbaloUrlManager")->AddComponent<ZorbaloUrlManager>();
    // Taken before the menu opens, so the stored time can only be equal or later, even if the
    // minute changes while the reply is on its way.
    const int now = MenuManager::MinutesSince2015(std::chrono::system_clock::now());
    OpenMenu();
    ASSERT_TRUE(RunFramesUntil([] { return ZorbaloOptions::mainMenuInfoTextCaption == "Cup weekend"; }));
    EXPECT_EQ(ZorbaloOptions::mainMenuInfoTextLink, std::optional<std::string>("cup-news"));
    EXPECT_GE(ZorbaloOptions::retrieveInfoLastTimestamp, now);
    EXPECT_TRUE(Shown("Canvas/InfoButton"));
    EXPECT_EQ(UiHarness::ReadText("Canvas/InfoButton/Text"), "Cup weekend");
    const auto asked = server.Http().RequestsTo(LoopbackCommandServer::CommandPath("retrieveinfo"));
    // An ASSERT, because the lines below read the first element.
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].Param("filler"), "0");
    EXPECT_EQ(asked[0].Param("lang"), "EN");
    EXPECT_FALSE(asked[0].HasParam("gri")) << "no request id";

    // A server error stores nothing and says what went wrong.
    server.SetFault("retrieveinfo", LoopbackFault{.status = 500});
    server.SetRetrieveInfo("<info><infotext><caption>Never</caption></infotext></info>");
    logged.clear();
    controller->ShowMainMenu();
    // The awaited text has to match the logged warning letter for letter, address included; if the
    // wording changes in the menu, this wait runs out.
    ASSERT_TRUE(RunFramesUntil([&] { return CountLogged(platform::LogLevel::Warning, "Error MenuManger::RetrieveInfo().\nURL:" + server.Origin() + "/commands/retrieveinfo.asp?filler=0") == 1; }));
    EXPECT_EQ(CountLogged(platform::LogLevel::Warning, "\nError:"), 1);
    EXPECT_EQ(ZorbaloOptions::mainMenuInfoTextCaption, std::optional<std::string>("Cup weekend"));
    FakePingService::Uninstall();
}

TEST_F(MenuManagerTest, AStoredReplySetsTheInformationButton) {
    MenuManager* menu = OpenMenu();
    // The reply is handed over directly, with no server involved. The button's text is read
    // without running a frame, so storing a reply has to update the button at once.
    menu->StoreInfoReply("<info><infotext><caption>Season news</caption><link>news</link></infotext></info>", 500);
    EXPECT_EQ(ZorbaloOptions::retrieveInfoLastTimestamp, 500);
    EXPECT_EQ(UiHarness::ReadText("Canvas/InfoButton/Text"), "Season news");
    harness->RunFrames(SHOW_FRAMES);
    // Pressed, the server's page of the link opens once the online check finds a connection.
    FakePingService::Install(0);
    platform::GameObject::Create("ZorbaloUrlManager")->AddComponent<ZorbaloUrlManager>();
    ASSERT_TRUE(harness->Press("Canvas/InfoButton"));
    harness->RunFrames(2);
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "/appl.asp?loc=news&filler=0&lang=EN"), 1);
    FakePingService::Uninstall();

    // A caption without a link: the button shows and does nothing.
    menu->StoreInfoReply("<info><infotext><caption>Just a note</caption></infotext></info>", 501);
    harness->RunFrames(2);
    ASSERT_TRUE(harness->Press("Canvas/InfoButton"));
    harness->RunFrames(2);
    // The log has not been cleared, so the one line counted is from the first press, and a second
    // page opened by this press would make it two.
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "/appl.asp?loc="), 1);
    // No infotext: an empty caption hides the button.
    menu->StoreInfoReply("<info/>", 502);
    // The caption is stored as an empty string, not left unset, so the earlier "Just a note" is
    // overwritten and the button goes away.
    EXPECT_FALSE(Shown("Canvas/InfoButton"));
    EXPECT_EQ(ZorbaloOptions::mainMenuInfoTextCaption, std::optional<std::string>(""));
}

} // namespace
} // namespace zorbalo::testing
