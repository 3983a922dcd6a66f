// The club screen's menus: the items each menu holds and their looks, the formations the available players can
// fill, what each entry opens, the read-only tables, the local ranking, the calendar, leaving the game and the
// test dialogs.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "foundation/ListOfParameters.h"
#include "foundation/ZorObject.h"
#include "model/ListOfPlayers.h"
#include "model/TicketIncome.h"
#include "model/Player.h"
#include "online/VideoAds.h"
#include "platform/engine/Engine.h"
#include "platform/services/LocalRewardedVideo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/club/TeamMainFixture.h"
#include "ui/MsgDlgView.h"
#include "screens/frontend/EditTeamsView.h"
#include "screens/frontend/SaveLoadView.h"
#include "screens/matchday/LeagueCalendarView.h"
#include "screens/matchday/StandingsView.h"
#include "world/CalendarTableEntry.h"
#include "world/GlobalCalendar.h"
#include "world/TeamCalendar.h"
#include "ui/ParametersView.h"
#include "world/DataManager.h"
#include "world/Division.h"
#include "world/GameProperties.h"

namespace zorbalo::testing {
namespace {

// The helpers find menu entries by the name of their game object, which is the text key or label
// the entry was made with, so the checks do not depend on the active language. A test calls
// MakeWorld first, since OpenScreen needs the human club, and then reads the menu straight from
// the view's menuGroup.
class TeamMainViewMenusTest : public TeamMainTest {
protected:
    // The club screen of the human club, its opening dialogs answered.
    TeamMainView* OpenScreen() {
        // Dialogs that come up with the club screen would lie on top and be taken by TopPopUp for
        // the one a test expects, so they are answered here and two frames run before the view is
        // handed over. A null result is passed on, and the tests stop on it with ASSERT_TRUE.
        TeamMainView* view = Open();
        if (!view) return nullptr;
        ClubTurn::AnswerAll(*harness);
        harness->RunFrames(2);
        return view;
    }

    // The live items of the open menu, in order.
    static std::vector<platform::GameObject*> Items(const TeamMainView& view) {
        // Tests rebuild a menu and read it again without running a frame in between, so the group
        // can still hold children already marked as destroyed. They are skipped, or the entries of
        // the previous menu would be counted with the new ones. The order is the child order,
        // which the list comparisons rely on.
        std::vector<platform::GameObject*> items;
        const platform::GameObject* group = view.menuGroup->gameObject();
        for (int i = 0; i < group->ChildCount(); ++i)
            if (platform::GameObject* child = group->Child(i); !child->IsDestroyed()) items.push_back(child);
        return items;
    }
    // Gives object names and not the displayed labels; ItemText is the one to use for what the
    // player reads.
    static std::vector<std::string> ItemNames(const TeamMainView& view) {
        std::vector<std::string> names;
        for (const auto* item : Items(view)) names.push_back(item->name);
        return names;
    }
    // Returns the first live item of that name, or nullptr. The nullptr is a result in its own
    // right: several tests use it to show that a menu leaves an entry out.
    static platform::GameObject* Item(const TeamMainView& view, const std::string& name) {
        for (auto* item : Items(view))
            if (item->name == name) return item;
        return nullptr;
    }
    // A missing item and an item without a text both give "<no item>", so a comparison fails with
    // a readable value instead of dereferencing null.
    static std::string ItemText(const TeamMainView& view, const std::string& name) {
        platform::GameObject* item = Item(view, name);
        const auto* text = item ? item->GetComponentInChildren<platform::Text>(true) : nullptr;
        return text ? text->text : std::string("<no item>");
    }
    // Clicks the item's button as a tap would (items below the panel's scroll view included).
    static bool Click(const TeamMainView& view, const std::string& name) {
        // The result says that a button was found and pressed, not that the entry reacted. A
        // disabled entry also returns true, so the caller has to check the effect itself.
        platform::GameObject* item = Item(view, name);
        auto* button = item ? item->GetComponent<platform::Button>() : nullptr;
        if (!button) {
            // ADD_FAILURE records the failure and lets the function go on to its return. The
            // ASSERT macros cannot be used here, because they need a function that returns void.
            ADD_FAILURE() << "no menu item \"" << name << "\"";
            return false;
        }
        button->Press();
        return true;
    }
    static bool MenuShown(const TeamMainView& view) { return view.menuPanel->activeSelf(); }

    // The newest screen on the canvas with that component, or nullptr.
    template <class V> static V* Newest() {
        // Takes the last element of what OnCanvas lists for that type. With none on the canvas it
        // gives nullptr, which the formation test uses to show that no line-up screen was opened.
        const auto all = ClubTurn::OnCanvas<V>();
        return all.empty() ? nullptr : all.back();
    }
    // The rows of the newest parameter grid as "label|value" ("# title" for a section title).
    std::vector<std::string> TableRows() {
        // Callers click an entry and ask for its rows at once, so the frame is run here.
        // TableTitle runs none, which is why the tests call it after TableRows.
        harness->RunFrames(1);
        auto* grid = Newest<ParametersView>();
        std::vector<std::string> rows;
        // With no grid on the canvas the single row "<no table>" makes the comparison fail with a
        // clear message.
        if (!grid) return {"<no table>"};
        for (const auto& item : *grid->allParameters) {
            const auto* row = static_cast<const ZorParameter*>(item.get());
            // A section title has no value, so it gets the "# " mark instead of a bar. The title
            // "Income" becomes "# Income", while the parameter "Tickets" with the value 1000
            // becomes "Tickets|€ 1,000", with a no-break space after the euro sign.
            if (row->type == ZorParameterType::SectionTitle)
                rows.push_back("# " + row->displayName);
            else
                rows.push_back(row->displayName + "|" + ParameterValueText(row->value));
        }
        return rows;
    }
    std::string TableTitle() {
        auto* grid = Newest<ParametersView>();
        return grid && grid->titleText ? grid->titleText->text : std::string("<no table>");
    }

    // Makes every player of the position beyond the first `available` unavailable (injured or suspended).
    void LeaveAvailable(PlayerPosition position, int available) {
        // The count rises for each player of the position once the first ones are passed over, and
        // its parity picks the reason. With available = 1 and three players, the first stays, the
        // second brings seen to 2 and is suspended, and the third brings it to 3 and is injured.
        // So both reasons occur as soon as two are out. Nobody is made available again here, so
        // the caller must clear old injuries and suspensions first.
        int seen = 0;
        for (const auto& item : *human->Players()) {
            auto* player = static_cast<Player*>(item.get());
            if (player->position != position) continue;
            if (seen++ < available) continue;
            if (seen % 2)
                player->SetInjured(3);
            else
                player->SetSuspended(3);
        }
    }
};

// ---- Match menu -------------------------------------------------------------------------------------------

struct FormationCase {
    // One squad situation and the formations it allows. The name goes into the trace, so a failure
    // inside the loop tells which situation it belongs to.
    const char* name;
    // These are the players left available in each position, used as upper limits: a position with
    // fewer players than its number simply keeps all of them.
    int keepers, defenders, midfielders, forwards;
    // Must follow the order of the full formation list, because the test collects the enabled
    // entries in that order and compares the two vectors as a whole.
    std::vector<std::string> enabled;
};

TEST_F(TeamMainViewMenusTest, TheFormationsAreEnabledByThePlayersAvailableInEveryPositionGoalkeeperIncluded) {
    // The order is the one the menu must show. The digits are defenders, midfielders and forwards,
    // and each entry adds up to ten, the goalkeeper being the eleventh player.
    const std::vector<std::string> all = {"3-3-4", "3-4-3", "3-5-2", "4-2-4", "4-3-3", "4-4-2",
                                          "4-5-1", "5-3-2", "5-4-1", "5-5-0", "6-3-1", "6-4-0"};
    // A formation is enabled when each of its numbers is covered and a goalkeeper is there. With 6
    // defenders, 5 midfielders and no forward, 5-5-0 and 6-4-0 fit, while 6-3-1 already fails for
    // want of a forward. With 2 defenders nothing fits, since the smallest number of defenders in
    // the list is 3. Without a goalkeeper nothing fits, however full the other positions are.
    const FormationCase cases[] = {
        {"the full squad", 3, 8, 8, 6, all},
        {"both goalkeepers out", 0, 8, 8, 6, {}},
        {"3-3-4 exactly", 1, 3, 3, 4, {"3-3-4"}},
        {"one defender short of 3-3-4", 1, 2, 3, 4, {}},
        {"no forwards", 1, 6, 5, 0, {"5-5-0", "6-4-0"}},
    };
    // The world is made once and its squad reused for each case, so the loop has to undo the
    // previous case before it sets up the next.
    MakeWorld();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& item : *human->Players()) {
            auto* player = static_cast<Player*>(item.get());
            // Both states are cleared because LeaveAvailable uses both. If one were left, players
            // put out by the previous case would stay out and the numbers of this case would not
            // hold.
            player->SetInjured(0);
            player->SetSuspended(0);
        }
        LeaveAvailable(PlayerPosition::Goalkeeper, c.keepers);
        LeaveAvailable(PlayerPosition::Defender, c.defenders);
        LeaveAvailable(PlayerPosition::Midfield, c.midfielders);
        LeaveAvailable(PlayerPosition::Forward, c.forwards);
        // The screen is opened after the squad is set and closed at the end of the loop, so the
        // entries are always judged on this case's players.
        TeamMainView* view = OpenScreen();
        ASSERT_TRUE(view);
        view->MatchPressed();
        // The whole menu is compared, fifteen items in all: the title, the best line-up, the
        // twelve formations and the closing item. An extra or misplaced entry therefore fails as
        // well.
        std::vector<std::string> expectedNames = {"TEAM_MATCHBUTTON", view->bestFormationText};
        expectedNames.insert(expectedNames.end(), all.begin(), all.end());
        expectedNames.push_back("TEAM_CLOSEPANEL");
        EXPECT_EQ(ItemNames(*view), expectedNames);
        EXPECT_EQ(ItemText(*view, "TEAM_MATCHBUTTON"), "Match");
        const Color standard = dataManager->MenuItem_Standard_TextColor;
        const Color disabled = dataManager->MenuItem_Disabled_TextColor;
        std::vector<std::string> enabled;
        for (const auto& formation : all) {
            const auto* text = Item(*view, formation)->GetComponentInChildren<platform::Text>(true);
            EXPECT_EQ(text->text, formation);
            // The text colour is what tells an enabled entry from a disabled one here. A colour
            // that is neither of the two fails on its own, so a wrongly styled entry cannot pass
            // as disabled.
            const bool isStandard = text->color == platform::UiColor(standard);
            EXPECT_TRUE(isStandard || text->color == platform::UiColor(disabled)) << formation;
            if (isStandard) enabled.push_back(formation);
        }
        EXPECT_EQ(enabled, c.enabled);
        // A disabled formation cannot be chosen: the menu stays and no line-up screen opens.
        if (c.enabled.size() < all.size()) {
            // Picks the first formation that is not enabled. In the "3-3-4 exactly" case that is
            // "3-4-3", in the case without forwards it is "3-3-4". The full squad has no such
            // entry, which is why the size is compared first: otherwise the search would end at
            // all.end() and be dereferenced.
            const auto off = std::find_if(all.begin(), all.end(), [&](const std::string& f) {
                return std::find(c.enabled.begin(), c.enabled.end(), f) == c.enabled.end();
            });
            ASSERT_TRUE(Click(*view, *off));
            harness->RunFrames(2);
            EXPECT_TRUE(MenuShown(*view));
            EXPECT_FALSE(Newest<SubstitutionsView>());
        }
        // The best line-up is always there to pick.
        EXPECT_EQ(ItemText(*view, view->bestFormationText), "Best line-up");
        EXPECT_EQ(Item(*view, view->bestFormationText)->GetComponentInChildren<platform::Text>(true)->color,
                  platform::UiColor(standard));
        // Without closing, the next case would open a second club screen beside this one.
        view->Close();
        harness->RunFrames(2);
    }
}

TEST_F(TeamMainViewMenusTest, PickingAFormationFromTheMatchMenuOpensItsLineUpAndEndsTheTurn) {
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    // Pressed through its path on the canvas rather than by calling MatchPressed, so the wiring of
    // the button itself is covered too.
    ASSERT_TRUE(harness->Press("_Canvas/TeamMainView/MainButtons/MatchButton"));
    harness->RunFrames(2);
    ASSERT_TRUE(MenuShown(*view));
    ASSERT_TRUE(Click(*view, "4-4-2"));
    harness->RunFrames(ClubTurn::kShowFrames);
    // The line-up of 1-4-4-2: one goalkeeper, four defenders, four midfielders and two forwards.
    std::array<int, 4> starting{};
    // The array is indexed by the numeric value of the position, so the expected {1, 4, 4, 2} also
    // relies on the order goalkeeper, defender, midfield, forward. Players whose state is not
    // Playing are left out of the count.
    for (const auto& item : *human->Players()) {
        const auto* player = static_cast<const Player*>(item.get());
        if (player->selected == PlayerSelected::Playing) ++starting[static_cast<size_t>(player->position)];
    }
    EXPECT_EQ(starting, (std::array<int, 4>{1, 4, 4, 2}));
    EXPECT_FALSE(MenuShown(*view));
    ASSERT_TRUE(ClubTurn::ConfirmLineUp(*harness));
    // Waits for the club to be prepared, but for twenty frames at most, so that a turn that does
    // not end gives a failed check and not an endless loop.
    for (int i = 0; i < 20 && !human->teamMatch.Prepared(); ++i) harness->RunFrames(1);
    EXPECT_TRUE(human->teamMatch.Prepared());
}

// ---- Items and their looks ----------------------------------------------------------------------------------

TEST_F(TeamMainViewMenusTest, EachItemKindTakesItsStyleOnTheTextAndEveryImageAndOnlyPressableKindsHaveATransition) {
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    view->ShowMenu(TeamMainView::Menu::Season); // no career events yet: the history entry is disabled
    // Confirms what the disabled style below depends on: with an event already present the history
    // entry would take the standard style.
    ASSERT_FALSE(human->Coach()->HasEvents());
    // The finance menu's video bonus is the one highlighted entry; its item is made here beside the others.
    view->AddMenuItem("VIDEO_BONUS_TITLE", nullptr, TeamMainView::MenuItemFormat::Highlight);
    // The font is held by reference to the data manager's own pointer, so the table must not
    // outlive dataManager. Each row names one item as the sample of its kind.
    struct Case {
        const char* item;
        const std::shared_ptr<platform::FontFace>& font;
        Color text, background;
        bool transition;
    };
    const DataManager& dm = *dataManager;
    // The title is the one kind without a transition, as it is a heading. A disabled entry keeps
    // its transition even though pressing it has no effect, so the transition must not be read as
    // a sign that an entry is enabled.
    const Case cases[] = {
        {"TEAM_SEASONBUTTON", dm.MenuItem_Title_Font, dm.MenuItem_Title_TextColor, dm.MenuItem_Title_BackgroundColor,
         false},
        {"TEAM_CALENDAR", dm.MenuItem_Standard_Font, dm.MenuItem_Standard_TextColor,
         dm.MenuItem_Standard_BackgroundColor, true},
        {"TEAM_ZORBALOCOACHHISTORYBUTTON", dm.MenuItem_Disabled_Font, dm.MenuItem_Disabled_TextColor,
         dm.MenuItem_Disabled_BackgroundColor, true},
        {"TEAM_CLOSEPANEL", dm.MenuItem_Cancel_Font, dm.MenuItem_Cancel_TextColor, dm.MenuItem_Cancel_BackgroundColor,
         true},
        {"VIDEO_BONUS_TITLE", dm.MenuItem_Highlight_Font, dm.MenuItem_Highlight_TextColor,
         dm.MenuItem_Highlight_BackgroundColor, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        platform::GameObject* item = Item(*view, c.item);
        ASSERT_TRUE(item);
        const auto* text = item->GetComponentInChildren<platform::Text>(true);
        EXPECT_EQ(text->color, platform::UiColor(c.text));
        // Stops here if the font is not set, because the next line calls name() on it.
        ASSERT_TRUE(c.font);
        EXPECT_EQ(text->font, c.font->name());
        // The background colour has to reach the images on the item itself and the one on its
        // "Background" child. Both are gathered in one list, so an image that keeps its old colour
        // is noticed wherever it sits.
        std::vector<platform::Image*> images = item->GetComponents<platform::Image>();
        images.push_back(item->FindPath("Background")->GetComponent<platform::Image>());
        for (const auto* image : images) EXPECT_EQ(image->color, platform::UiColor(c.background));
        const auto* button = item->GetComponent<platform::Button>();
        // Having a transition means here that the pressed colour differs from the normal one.
        EXPECT_EQ(button->colors.pressed != button->colors.normal, c.transition);
    }
    EXPECT_EQ(ItemText(*view, "TEAM_CLOSEPANEL"), "Close");

    // Without a video ready the finance menu has no video bonus entry.
    view->ShowMenu(TeamMainView::Menu::Finance);
    // The highlighted entry was added to the season menu by hand. Showing another menu replaces
    // the items, so it must be gone, and the finance menu must not bring one of its own.
    EXPECT_FALSE(Item(*view, "VIDEO_BONUS_TITLE")) << "no video is ready";

    // A press on the disabled history entry does nothing; the title does nothing either; closing hides.
    view->ShowMenu(TeamMainView::Menu::Season);
    ASSERT_TRUE(Click(*view, "TEAM_ZORBALOCOACHHISTORYBUTTON"));
    ASSERT_TRUE(Click(*view, "TEAM_SEASONBUTTON"));
    // The frames give a screen that was wrongly opened the time to appear, so that its absence
    // afterwards means something.
    harness->RunFrames(2);
    EXPECT_TRUE(MenuShown(*view));
    EXPECT_FALSE(UiHarness::Find("_Canvas/CoachHistoryView"));
    ASSERT_TRUE(Click(*view, "TEAM_CLOSEPANEL"));
    // Checked without running a frame: closing hides the panel at once.
    EXPECT_FALSE(MenuShown(*view));

    // With an event the entry opens the history.
    human->Coach()->AddEvent(CoachEventType::Hired, {static_cast<const ZorObject*>(human.get())});
    // The menu is built again after the event was added, as the look and the reaction of the entry
    // belong to the items made by ShowMenu.
    view->ShowMenu(TeamMainView::Menu::Season);
    ASSERT_TRUE(Click(*view, "TEAM_ZORBALOCOACHHISTORYBUTTON"));
    harness->RunFrames(ClubTurn::kShowFrames);
    EXPECT_TRUE(UiHarness::Find("_Canvas/CoachHistoryView"));
    EXPECT_FALSE(MenuShown(*view));
}

TEST_F(TeamMainViewMenusTest, TheFinanceMenuOffersTheHighlightedVideoBonusOnlyWhileTodaysVideoIsReady) {
    // The local video state is static and outlives a single test. It is reset at the start, so
    // that a video armed elsewhere does not count, and again at the end, so that the one armed
    // here does not reach the next test.
    platform::LocalRewardedVideo::ResetForTests();
    // The component has to exist before the menu is asked for the bonus; VideoAds::instance is
    // used further down to mark the day's video as seen.
    platform::GameObject::Create("VideoAds")->AddComponent<VideoAds>();
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    view->FinancePressed();
    EXPECT_FALSE(Item(*view, "VIDEO_BONUS_TITLE")) << "no video ready";

    // Arming the video does not touch a menu that is already shown, so the test presses the
    // finance button again to get a freshly built one.
    platform::LocalRewardedVideo::ArmForTests(platform::LocalRewardedVideo::Outcome::Finished);
    view->FinancePressed();
    // Index 0 is the menu's title, so index 1 is the first entry that can be pressed.
    ASSERT_EQ(ItemNames(*view)[1], "VIDEO_BONUS_TITLE") << "first after the title";
    EXPECT_EQ(Item(*view, "VIDEO_BONUS_TITLE")->GetComponentInChildren<platform::Text>(true)->color,
              platform::UiColor(dataManager->MenuItem_Highlight_TextColor));
    ASSERT_TRUE(Click(*view, "VIDEO_BONUS_TITLE"));
    harness->RunFrames(ClubTurn::kShowFrames);
    EXPECT_FALSE(MenuShown(*view));
    EXPECT_EQ(ClubTurn::TitleOf(ClubTurn::TopPopUp()), LanguageController::Translate("VIDEO_BONUS_TITLE"));
    ClubTurn::AnswerAll(*harness);

    // Today's bonus once seen, the entry is gone although a video is ready.
    VideoAds::instance->SaveDailyAdDay();
    // The video is still meant to be ready at this point, so the missing entry shows that the
    // day's limit counts on its own and not just the state of the video.
    view->FinancePressed();
    EXPECT_FALSE(Item(*view, "VIDEO_BONUS_TITLE"));
    platform::LocalRewardedVideo::ResetForTests();
}

// ---- What each entry opens ----------------------------------------------------------------------------------

struct EntryCase {
    // One entry of a menu and what a click on it must lead to. Each row sets either screen or
    // logged and leaves the other null.
    TeamMainView::Menu menu;
    const char* item;
    // The screen the entry opens on the controller's canvas, or (with no screen) the log line of a service.
    const char* screen;
    // Looked for among warnings and information messages alike. The test expects exactly one more
    // such line after the click, so a service that is called twice fails as well.
    const char* logged;
    // Whether the menu panel is still shown after the click. Most entries hide it; in the table it
    // stays for the testers' page and for the developer entries other than the one that sends the
    // points.
    bool menuStays;
};

TEST_F(TeamMainViewMenusTest, EveryEntryOpensItsScreenThroughTheController) {
    using M = TeamMainView::Menu;
    // Several entries name the same "ParametersView", so those rows show that a table opens, not
    // which one. The contents of the balance, the prizes, the points table, the internal
    // parameters and the coach ranking are checked in tests of their own.
    const EntryCase cases[] = {
        {M::Season, "TEAM_SEASONSTANDINGSBUTTON", "StandingsView", nullptr, false},
        {M::Season, "TEAM_ZORBALOCUPDRAWBUTTON", "CupDrawView", nullptr, false},
        {M::Season, "TEAM_CALENDAR", "LeagueCalendarView", nullptr, false},
        {M::Season, "TEAM_STRIKERS_SEASON", "ParametersView", nullptr, false},
        {M::Season, "TEAM_STRIKERS_EVER", "ParametersView", nullptr, false},
        {M::Season, "PLAYER_MARKET", "PlayerMarketView", nullptr, false},
        {M::Season, "WINNERS", "TitlesView", nullptr, false},
        {M::Season, "COACHRANKING_TITLE", "ParametersView", nullptr, false},
        {M::Finance, "TEAM_FINANCEPLAYERBUYBUTTON", "PlayerBuyView", nullptr, false},
        {M::Finance, "TEAM_FINANCEBANKBUTTON", "BankView", nullptr, false},
        {M::Finance, "TEAM_FINANCESTADIUMBUTTON", "StadiumView", nullptr, false},
        {M::Finance, "TEAM_FINANCETICKETSBUTTON", "TicketsView", nullptr, false},
        {M::Finance, "MENU_TEAMSEASONBALANCE", "ParametersView", nullptr, false},
        {M::Finance, "MENU_PRIZES", "ParametersView", nullptr, false},
        {M::Finance, "MENU_TEAMPLAYEROFFERS", "PlayerSellView", nullptr, false},
        {M::Zorbalo, "TEAM_ZORBALOOPTIONSBUTTON", "ParametersView", nullptr, false},
        {M::Zorbalo, "TEAM_ZORBALOSAVEBUTTON", "SaveLoadView", nullptr, false},
        {M::Zorbalo, "TEAM_ZORBALOCOACHESBUTTON", "CoachesView", nullptr, false},
        {M::Zorbalo, "TEAM_ZORBALOSHOWPARAMETERSBUTTON", "ParametersView", nullptr, false},
        {M::Zorbalo, "OPTIONS_LANGUAGEBUTTON", "ParametersView", nullptr, false},
        {M::Zorbalo, "COACH_POINTSTABLE", "ParametersView", nullptr, false},
        {M::Zorbalo, "MENU_ABOUT", "AboutView", nullptr, false},
        {M::Zorbalo, "TEAM_ZORBALOEXITBUTTON", "DialogPopUpThree", nullptr, false},
        {M::Facebook, "FACEBOOK_TESTERS_PAGE", nullptr, "OpenPageAppl(\"fb-testers\")", true},
        {M::Developer, "MENU_COACH_NEWS", "CoachNewsView", nullptr, true},
        {M::Developer, "ENDOFSEASON_TITLE", "EndOfSeasonView", nullptr, true},
        {M::Developer, "MENU_SEND_ERROR", nullptr, "SendError", true},
        {M::Developer, "MENU_SEND_RANKING_POINTS", "DialogPopUpSimple", nullptr, false},
    };
    MakeWorld();
    // The developer's samples draw on the world's clubs.
    for (const auto& club : divisions[0]->teams) dataManager->allTeams->Add(club);
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        // Earlier cases may have written the same line, so the count before the click is kept and
        // compared as a difference.
        const int loggedBefore = c.logged ? CountLogged(platform::LogLevel::Warning, c.logged) +
                                                CountLogged(platform::LogLevel::Info, c.logged)
                                          : 0;
        view->ShowMenu(c.menu);
        ASSERT_TRUE(Click(*view, c.item));
        harness->RunFrames(ClubTurn::kShowFrames);
        EXPECT_EQ(MenuShown(*view), c.menuStays);
        platform::GameObject* screen = c.screen ? UiHarness::Find(std::string("_Canvas/") + c.screen) : nullptr;
        // The sum over both levels must have grown by one. For a row without a log text this is
        // simply false and is not looked at.
        const bool logged = c.logged && CountLogged(platform::LogLevel::Warning, c.logged) +
                                                CountLogged(platform::LogLevel::Info, c.logged) ==
                                            loggedBefore + 1;
        if (c.screen) {
            ASSERT_TRUE(screen) << "no " << c.screen;
        } else {
            EXPECT_TRUE(logged);
        }
        if (screen) {
            EXPECT_TRUE(screen->activeInHierarchy());
            // The next case may open a screen of the same name: the strikers of the season and
            // those of all time both use "ParametersView". If this one stayed, the search would
            // find it and the next case would pass without its entry doing anything.
            platform::GameObject::Destroy(screen);
        }
        harness->RunFrames(2);
        // An entry that shows the loading overlay must also take it away again, or the club screen
        // would stay covered.
        EXPECT_FALSE(UiHarness::Find("_Canvas/LoadingView"));
    }
    // The club screen is still the one on the canvas.
    EXPECT_EQ(ClubTurn::ClubScreens().size(), 1u);
}

TEST_F(TeamMainViewMenusTest, TheSubMenusReplaceTheMenuOnTheSamePanelAndTheDumpMenuHoldsOnlyTheClosingItem) {
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    view->ZorbaloPressed();
    // Compares all names in order, so an entry that is added, dropped or moved has to be changed
    // here too.
    EXPECT_EQ(ItemNames(*view),
              (std::vector<std::string>{"TEAM_ZORBALOBUTTON", "TEAM_ZORBALO_DEVELOPERMENU", "FACEBOOK",
                                        "TEAM_ZORBALOTEAMEDITORBUTTON", "TEAM_ZORBALOOPTIONSBUTTON",
                                        "TEAM_ZORBALOSAVEBUTTON", "TEAM_ZORBALOCOACHESBUTTON",
                                        "TEAM_ZORBALOSHOWPARAMETERSBUTTON", "OPTIONS_LANGUAGEBUTTON",
                                        "COACH_POINTSTABLE", "MENU_ABOUT", "TEAM_ZORBALOEXITBUTTON",
                                        "TEAM_CLOSEPANEL"}));
    // The entry that leads to a submenu and the title of that submenu share one name, so
    // "FACEBOOK" is clicked in the middle of one list and then expected at the head of the next.
    // The same holds for the developer menu.
    ASSERT_TRUE(Click(*view, "FACEBOOK"));
    harness->RunFrames(1);
    EXPECT_EQ(ItemNames(*view),
              (std::vector<std::string>{"FACEBOOK", "FACEBOOK_OFFICIAL_PAGE", "FACEBOOK_PLAYERS_PAGE",
                                        "FACEBOOK_TESTERS_PAGE", "FACEBOOK_TOMARO_PAGE", "TEAM_CLOSEPANEL"}));
    view->ZorbaloPressed();
    ASSERT_TRUE(Click(*view, "TEAM_ZORBALO_DEVELOPERMENU"));
    harness->RunFrames(1);
    EXPECT_EQ(ItemNames(*view),
              (std::vector<std::string>{"TEAM_ZORBALO_DEVELOPERMENU", "TEAM_DUMPMENU", "MENU_COACH_NEWS",
                                        "ENDOFSEASON_TITLE", "MENU_UNLOCK_ALL_PLAYERS", "MENU_SEND_ERROR",
                                        "MsgDlgView Info", "MsgDlgView YesNo", "MsgDlgView Custom",
                                        "VIDEO_BONUS_TITLE", "MENU_SEND_RANKING_POINTS", "TEAM_CLOSEPANEL"}));
    // The name of this entry is itself the label the player sees, spaces included.
    EXPECT_EQ(ItemText(*view, "MsgDlgView YesNo"), "MsgDlgView YesNo");
    ASSERT_TRUE(Click(*view, "TEAM_DUMPMENU"));
    harness->RunFrames(1);
    // This menu has no title, so the closing item is the whole list. The panel must stay up all
    // the same, which leaves the player a way out.
    EXPECT_EQ(ItemNames(*view), std::vector<std::string>{"TEAM_CLOSEPANEL"});
    EXPECT_TRUE(MenuShown(*view));

    // A social game has no coaches entry; the season menu's resignation follows the coach's rules.
    dataManager->properties.isSocialGame = true;
    // The flag is changed while the screen is open, and the menu built afterwards must already
    // follow it.
    view->ZorbaloPressed();
    EXPECT_FALSE(Item(*view, "TEAM_ZORBALOCOACHESBUTTON"));
    view->SeasonPressed();
    EXPECT_EQ(ItemNames(*view),
              (std::vector<std::string>{"TEAM_SEASONBUTTON", "TEAM_SEASONSTANDINGSBUTTON", "TEAM_ZORBALOCUPDRAWBUTTON",
                                        "TEAM_ZORBALOCOACHHISTORYBUTTON", "TEAM_CALENDAR", "TEAM_STRIKERS_SEASON",
                                        "TEAM_STRIKERS_EVER", "PLAYER_MARKET", "WINNERS", "COACHRANKING_TITLE",
                                        "COACH_RESIGN", "TEAM_CLOSEPANEL"}));
    // The test does not fix whether the coach may resign but asks the coach and expects the
    // matching colour, so it holds for either answer.
    const bool canResign = human->Coach()->CanResign();
    EXPECT_EQ(Item(*view, "COACH_RESIGN")->GetComponentInChildren<platform::Text>(true)->color,
              platform::UiColor(canResign ? dataManager->MenuItem_Standard_TextColor
                                          : dataManager->MenuItem_Disabled_TextColor));
}

TEST_F(TeamMainViewMenusTest, UnlockingAllPlayersAndTheNamesEditorReturnToTheClubScreen) {
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    // The salaries are set first so that there is a lock to remove. The check on the first player
    // confirms it; without a lock, the zeros expected after the click would prove nothing.
    for (const auto& item : *human->Players()) static_cast<Player*>(item.get())->SetSalary(5000);
    ASSERT_GT(human->Players()->Get(0)->LockedFor(), 0);
    view->ShowMenu(TeamMainView::Menu::Developer);
    ASSERT_TRUE(Click(*view, "MENU_UNLOCK_ALL_PLAYERS"));
    for (const auto& item : *human->Players()) EXPECT_EQ(static_cast<Player*>(item.get())->LockedFor(), 0);

    // The names editor: the menu hidden and the loading overlay at once, the editor a tenth of a second later
    // on the running game's clubs, which it keeps when left (writing the names file in a folder of the test's).
    for (const auto& team : divisions[0]->teams) dataManager->allTeams->Add(team);
    // The path is a static value shared by all tests of the process, so it is kept and put back
    // after the editor has been left. The process number in the file name keeps test runs going on
    // at the same time from writing to one file.
    const std::string previousNamesPath = DataManager::CHANGEDNAMES_PATH;
    const std::filesystem::path namesFile =
        std::filesystem::temp_directory_path() / ("zorbalo-editor-in-game-" + std::to_string(::getpid()) + ".csv");
    DataManager::CHANGEDNAMES_PATH = namesFile.string();
    view->ZorbaloPressed();
    ASSERT_TRUE(Click(*view, "TEAM_ZORBALOTEAMEDITORBUTTON"));
    // These three checks run before any frame: the menu is gone and the overlay is up at once,
    // while the editor itself is still to come.
    EXPECT_FALSE(MenuShown(*view));
    EXPECT_TRUE(UiHarness::Find("_Canvas/LoadingView"));
    EXPECT_FALSE(UiHarness::Find("_Canvas/EditTeamsView"));
    harness->RunFrames(10 + 16 + 24);
    const auto* editor = UiHarness::FindComponent<EditTeamsView>("_Canvas/EditTeamsView");
    ASSERT_TRUE(editor);
    EXPECT_FALSE(editor->clearOnExit);
    // The four clubs are counted with the editor open and again after it is left. Together with
    // clearOnExit being false, this shows that the editor works on the running game's list and
    // does not empty it.
    EXPECT_EQ(dataManager->allTeams->Count(), 4);
    EXPECT_FALSE(UiHarness::Find("_Canvas/LoadingView"));
    ASSERT_TRUE(harness->Press("_Canvas/EditTeamsView/BackButton"));
    harness->RunFrames(2);
    DataManager::CHANGEDNAMES_PATH = previousNamesPath;
    // remove returns true only if there was a file to delete, so this line cleans up and at the
    // same time proves that leaving the editor wrote the names to the redirected path.
    EXPECT_TRUE(std::filesystem::remove(namesFile));
    EXPECT_FALSE(UiHarness::Find("_Canvas/EditTeamsView"));
    EXPECT_EQ(dataManager->allTeams->Count(), 4);
    EXPECT_EQ(ClubTurn::ClubScreens().size(), 1u);
}

TEST_F(TeamMainViewMenusTest, AChosenLanguageRedrawsTheClubScreenAndTheOpponentAndRankingButtonsAskTheirScreens) {
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    view->ZorbaloPressed();
    ASSERT_TRUE(Click(*view, "OPTIONS_LANGUAGEBUTTON"));
    harness->RunFrames(ClubTurn::kShowFrames);
    EXPECT_FALSE(MenuShown(*view));
    // The choice is made by calling the static callback as the picker would, so it has to be set
    // before it is used on the next line.
    ASSERT_TRUE(ScreenController::AfterLanguageSelected) << "the picker reports the choice to the club screen";
    ScreenController::AfterLanguageSelected("ES");
    EXPECT_EQ(LanguageController::activeLanguage, std::optional<std::string>("ES"));
    // The view keeps its own note of the language it was drawn in. The callback must bring that up
    // to date along with the active language, and the next menu must then come out in Spanish.
    EXPECT_EQ(view->currentViewLanguage, "ES");
    view->SeasonPressed();
    EXPECT_EQ(ItemText(*view, "TEAM_SEASONBUTTON"), "Temporada");

    // The opponent's squad: its list screen.
    view->OpponentPressed();
    harness->RunFrames(ClubTurn::kShowFrames);
    EXPECT_TRUE(UiHarness::Find("_Canvas/PlayerListView"));
    EXPECT_FALSE(MenuShown(*view));
    // For the ranking the log line is what is checked, not a screen on the canvas. The count is
    // taken beforehand so that the one call below is what raises it.
    const int rankings = CountLogged(platform::LogLevel::Info, "RankingView.Initialize: loading overlay true, warnings true, check before showing false");
    view->OnWorldRankingPressed();
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, "RankingView.Initialize: loading overlay true, warnings true, check before showing false"), rankings + 1);
}

// ---- Resigning ---------------------------------------------------------------------------------------------

TEST_F(TeamMainViewMenusTest, TheResignationAsksWithItsCostAndOnlyYesStartsTheResignation) {
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    // Called directly rather than through the menu, because the entry there is disabled when the
    // coach may not resign, and the question has to appear in either case.
    view->AskCoachResign();
    harness->RunFrames(ClubTurn::kShowFrames);
    DialogPopUpView* question = ClubTurn::TopPopUp();
    ASSERT_TRUE(question);
    EXPECT_EQ(ClubTurn::TitleOf(question), "Resign");
    // The question must name the price. It is the same -50 that the points table lists for a
    // resignation.
    EXPECT_NE(ClubTurn::TextOf(question).find("-50"), std::string::npos) << ClubTurn::TextOf(question);
    ASSERT_TRUE(ClubTurn::Press(*harness, question, ClubTurn::Answer::No));
    harness->RunFrames(ClubTurn::kShowFrames);
    EXPECT_TRUE(ClubTurn::PopUps().empty()) << "no does nothing";
    // Declining must leave the coach with his club. Without this check, an empty pop-up list alone
    // would not show that nothing was started.
    EXPECT_EQ(human->Coach()->MyTeam(), human.get());

    view->AskCoachResign();
    harness->RunFrames(ClubTurn::kShowFrames);
    ASSERT_TRUE(ClubTurn::Press(*harness, ClubTurn::TopPopUp(), ClubTurn::Answer::Yes));
    harness->RunFrames(ClubTurn::kShowFrames);
    // Yes started the resignation: the club's answer is its accepted or denied message.
    const std::string answer = ClubTurn::TextOf(ClubTurn::TopPopUp());
    // The test does not control which way the club decides, so either message counts. Any other
    // text means that the Yes did not start the resignation.
    EXPECT_TRUE(answer == LanguageController::Translate("COACH_RESIGN_ACCEPTED") ||
                answer == LanguageController::Translate("COACH_RESIGN_DENIED"))
        << answer;
}

// ---- The information tables ----------------------------------------------------------------------------------

TEST_F(TeamMainViewMenusTest, TheSeasonBalanceListsIncomeExpensesAndSummaryInOrder) {
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    Team::TeamSeasonBalance& b = human->teamSeason.seasonBalance;
    // The nine amounts all differ, so a row that reads the wrong field shows a wrong number. The
    // totals are set by hand because the fields are written directly, and they agree with the
    // parts: income 15,000, expenses 6,000 + 7,000 + 8,000 + 9,000 = 30,000, balance -15,000.
    b.inTickets = 1000, b.inPlayersSold = 2000, b.inPrizes = 3000, b.inSponsorship = 4000, b.inOther = 5000;
    b.outSalaries = 6000, b.outPlayerBought = 7000, b.outStadium = 8000, b.outOther = 9000;
    b.totalIn = 15000, b.totalOut = 30000, b.totalBalance = -15000;
    view->FinancePressed();
    ASSERT_TRUE(Click(*view, "MENU_TEAMSEASONBALANCE"));
    // "Other" appears once under income and once under expenses, so its place and its value are
    // what tell the two rows apart. The character between the euro sign and the number is a
    // no-break space; an ordinary space would not match.
    EXPECT_EQ(TableRows(), (std::vector<std::string>{
                               "# Income", "Tickets|€\u00A01,000", "Players sold|€\u00A02,000", "Prizes|€\u00A03,000",
                               "Sponsorship|€\u00A04,000", "Other|€\u00A05,000", "# Expenses", "Salaries|€\u00A06,000",
                               "Players bought|€\u00A07,000", "Stadium expansion|€\u00A08,000", "Other|€\u00A09,000",
                               "# Summary", "Income|€\u00A015,000", "Expenses|€\u00A030,000", "Balance|€\u00A0-15,000"}));
    EXPECT_EQ(TableTitle(), "Season balance");
}

TEST_F(TeamMainViewMenusTest, ThePrizesListOnlyPrizesAboveZeroWithABestStrikerRowPerPayingDivision) {
    MakeWorld();
    // A second main division pays its best striker; the international division pays nothing.
    auto second = std::make_shared<Division>(2, DivisionType::Main);
    auto international = std::make_shared<Division>(3, DivisionType::International);
    // Both divisions are added before the screen is opened. Division 2 then gets its own scorer
    // row with half of the first division's 3,000,000, and the international division gets none.
    // The row for the International Cup is the prize of that competition and not of this division.
    dataManager->allDivisions->Add(second);
    dataManager->allDivisions->Add(international);
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    view->FinancePressed();
    ASSERT_TRUE(Click(*view, "MENU_PRIZES"));
    EXPECT_EQ(TableRows(), (std::vector<std::string>{
                               "# Winners", "League champions|€\u00A010,000,000", "International Cup winners|€\u00A015,000,000",
                               "National Cup winners|€\u00A05,000,000", "League runners-up|€\u00A03,000,000",
                               "Third in the league|€\u00A01,000,000", "# Top scorers of the season",
                               "Top scorer (Division 1)|€\u00A03,000,000", "Top scorer (Division 2)|€\u00A01,500,000",
                               "Top scorer (International Cup)|€\u00A05,000,000", "Top scorer (National Cup)|€\u00A02,000,000"}));
    EXPECT_EQ(TableTitle(), "Prizes");
}

TEST_F(TeamMainViewMenusTest, ThePointsTableListsEveryEventThatGivesPointsInItsOrder) {
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    view->ZorbaloPressed();
    ASSERT_TRUE(Click(*view, "COACH_POINTSTABLE"));
    // With two clubs per division; hiring, dismissal, invitation and defeats give no points and have no row.
    ASSERT_EQ(dataManager->TeamsPerDivision(), 2);
    // The points are those for divisions of two clubs, which is why that size is asserted first; a
    // fixture with other divisions would need its own numbers. Losses such as the -10 for
    // relegation are listed too, so a row depends on the points not being zero and not on their
    // sign.
    EXPECT_EQ(TableRows(), (std::vector<std::string>{
                               "League champions!|10", "National Cup winners|6", "International Cup winners|20",
                               "League runners-up|4", "Third in the league|2", "Top scorer (League)|4",
                               "Top scorer (National Cup)|4", "Top scorer (International Cup)|6", "Promoted|10",
                               "Relegated|-10", "Home win|2", "Home draw|1", "Away win|3", "Away draw|2",
                               "Resigned|-50"}));
    EXPECT_EQ(TableTitle(), "Points table");
}

TEST_F(TeamMainViewMenusTest, TheInternalParametersShowTheEconomyTheWorldsSizesAndTheIdCounter) {
    MakeWorld();
    for (const auto& club : divisions[0]->teams) dataManager->allTeams->Add(club);
    // The uneven price level shows the formatting: 1234.5678 must appear as "1,234.57", rounded to
    // two decimals and with a thousands separator. The values are kept by GameProperties beyond
    // this test, so the last line puts them back to 1.0 and 0.0.
    GameProperties::SetEconomy(1234.5678, 3.25);
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    auto visitor = divisions[0]->teams.Get(1);
    // One gate record and one coach event are added so that their rows must show 1. Rows left at 0
    // alone could not tell a real count from a missing one.
    human->teamTicketIncomeList->Add(std::make_shared<TicketIncome>(visitor, "League", 20, 4800, 96000));
    human->Coach()->AddEvent(CoachEventType::Hired, {static_cast<const ZorObject*>(human.get())});
    view->ZorbaloPressed();
    ASSERT_TRUE(Click(*view, "TEAM_ZORBALOSHOWPARAMETERSBUTTON"));
    // Read after the click, when the visitor's record, the event and the table have been made, so
    // that it can be compared with the value the table shows.
    const std::string lastId = std::to_string(ZorObject::lastUsedID);
    EXPECT_EQ(TableRows(), (std::vector<std::string>{
                               "# Finances", "Price level|1,234.57", "Inflation|3.25", "# Database", "Clubs|4",
                               "Divisions|1", "Clubs per division|2", "# Data usage",
                               "Bank transactions|" + std::to_string(dataManager->allTeams->NumBankTransactions()),
                               "Gate income records|1", "Coach events|1", "Player transfers|0", "Coach news|0",
                               "Last winners|0", "# Internal variables", "ZorObject.lastUsedID|" + lastId}));
    EXPECT_EQ(TableTitle(), "Internal parameters");
    GameProperties::SetEconomy(1.0, 0.0);
}

TEST_F(TeamMainViewMenusTest, TheLocalRankingShowsTheTopTwentyAndEveryHumanBelowWithHisTrueRankAndLeavesTheWorldsOrder) {
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    // 30 coaches listed weakest first, so that the table's order is not the list's; humans end up 4th, 22nd
    // and 30th (the fixture's own human coach is one of them).
    dataManager->allCoaches->Clear();
    // One human lies inside the top twenty and two below it. Rank 22 follows a gap at 21 and rank
    // 30 follows a longer one, so the test sees that ranks are kept and not renumbered.
    const std::vector<int> humanRanks = {4, 22, 30};
    // With i = 0 the rank is 30, so the weakest coach is added first and the strongest last. A
    // table that merely copied the list would come out upside down.
    for (int i = 0; i < 30; ++i) {
        const int rank = 30 - i;
        std::shared_ptr<Coach> coach;
        if (rank == 4) {
            // The club's own coach takes rank 4 and brings his own name and human flag, which is
            // why the expected list asks him for the name instead of building "Coach 4".
            coach = human->Coach();
        } else {
            coach = std::make_shared<Coach>("Coach " + std::to_string(rank), 3000 + i, 50, false);
            coach->human = std::find(humanRanks.begin(), humanRanks.end(), rank) != humanRanks.end();
        }
        // The table shows the sum of both values. For rank 4 that is 1000 - 40 + 3 = 963. The
        // season points are the same for all thirty, so they show up in the number without
        // changing the order.
        coach->totalSocialPoints = 1000 - 10 * rank;
        coach->coachSeason.seasonPoints = 3;
        dataManager->allCoaches->Add(coach);
    }
    // A copy of the pointers in their present order, taken before the ranking is opened. If the
    // ranking sorted the world's own list, the comparison at the end would fail.
    const std::vector<ZorList::Item> before = dataManager->allCoaches->Items();
    view->SeasonPressed();
    ASSERT_TRUE(Click(*view, "COACHRANKING_TITLE"));
    std::vector<std::string> expected;
    for (int rank = 1; rank <= 30; ++rank) {
        const bool isHuman = std::find(humanRanks.begin(), humanRanks.end(), rank) != humanRanks.end();
        // Leaves the first twenty plus the humans at 22 and 30, twenty-two rows in all. The row
        // for rank 22 is "<color=yellow>22 Coach 22</color>|783", from 1000 - 220 + 3.
        if (rank > 20 && !isHuman) continue;
        const std::string name = rank == 4 ? human->Coach()->Name() : "Coach " + std::to_string(rank);
        const std::string label = std::to_string(rank) + " " + name;
        expected.push_back((isHuman ? "<color=yellow>" + label + "</color>" : label) + "|" +
                           std::to_string(1000 - 10 * rank + 3));
    }
    EXPECT_EQ(TableRows(), expected);
    EXPECT_EQ(TableTitle(), "Coach ranking");
    EXPECT_EQ(dataManager->allCoaches->Items(), before) << "the world's coach order is left as it was";
}

TEST_F(TeamMainViewMenusTest, TheLeagueCalendarPairsBothClubsDaysAndIsBuiltOnce) {
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    auto opponent = match->awayTeam;
    auto other = divisions[0]->teams.Get(2);
    // The own club has three league days, the opponent two.
    for (int round = 1; round <= 3; ++round) {
        // Rounds 1 to 3 go to the own club, rounds 1 and 2 to the opponent as well. All of these
        // days are played against the same third club, so that club is expected on both sides of
        // the table as long as both have a day.
        GlobalCalendarEntry day(MatchType::League, CompetitionType::League, round, round == 3);
        human->teamSeason.calendar->Add(std::make_shared<TeamCalendarEntry>(day, other, round % 2 == 1));
        if (round < 3) opponent->teamSeason.calendar->Add(std::make_shared<TeamCalendarEntry>(day, other, false));
    }
    view->SeasonPressed();
    ASSERT_TRUE(Click(*view, "TEAM_CALENDAR"));
    harness->RunFrames(ClubTurn::kShowFrames);
    // Held in a shared pointer of its own, so that the later checks can compare the object itself
    // and not just its contents.
    const std::shared_ptr<ZorList> table = view->calendarTable;
    ASSERT_TRUE(table);
    // The table is as long as the longer of the two calendars: three own days against two of the
    // opponent give three rows, the last with an empty second side.
    ASSERT_EQ(table->Count(), 3);
    const auto* first = static_cast<const CalendarTableEntry*>(table->Items()[0].get());
    const auto* last = static_cast<const CalendarTableEntry*>(table->Items()[2].get());
    EXPECT_EQ(first->team1, other);
    EXPECT_EQ(first->team2, other);
    EXPECT_EQ(last->team1, other);
    EXPECT_FALSE(last->team2) << "the opponent has no third day";
    auto* screen = UiHarness::FindComponent<LeagueCalendarView>("_Canvas/LeagueCalendarView");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->calendarTable, table);
    // The first calendar screen has to be gone before the second is opened, or the later search
    // could find the old one, which holds the same table anyway.
    screen->Close();
    harness->RunFrames(2);

    // A day added later does not show: the second use takes the same table.
    human->teamSeason.calendar->Add(std::make_shared<TeamCalendarEntry>(
        GlobalCalendarEntry(MatchType::League, CompetitionType::League, 4, false), other, true));
    view->SeasonPressed();
    ASSERT_TRUE(Click(*view, "TEAM_CALENDAR"));
    harness->RunFrames(ClubTurn::kShowFrames);
    // The calendar now has four days, but the view must still hold the very same table with three
    // rows. It is built at the first use and then kept for as long as the view lives.
    EXPECT_EQ(view->calendarTable, table);
    EXPECT_EQ(table->Count(), 3);
    screen = UiHarness::FindComponent<LeagueCalendarView>("_Canvas/LeagueCalendarView");
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->calendarTable, table);
}

TEST_F(TeamMainViewMenusTest, TheStandingsShowTheRoundOfTheLastPlayedLeagueDayBeforeToday) {
    // One day of the season before today, reduced to what the search for the round depends on.
    struct Day {
        CompetitionType competition;
        int round;
        bool played;
    };
    // An expected value of 0 stands for no round, in which case the title carries no number at
    // all.
    struct Case {
        const char* name;
        std::vector<Day> before;
        int expected;
    };
    // The search goes back from today and skips what does not fit. After league round 5 and a cup
    // day it must give 5, not the cup's 1. After round 5 and an unplayed round 6 it must give 5 as
    // well.
    const Case cases[] = {
        {"the season's first day", {}, 0},
        {"two league rounds played", {{CompetitionType::League, 1, true}, {CompetitionType::League, 2, true}}, 2},
        {"a cup day last", {{CompetitionType::League, 5, true}, {CompetitionType::NationalCup, 1, true}}, 5},
        {"an unplayed league day last", {{CompetitionType::League, 5, true}, {CompetitionType::League, 6, false}}, 5},
    };
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    GlobalCalendar& calendar = dataManager->properties.globalCalendar;
    // The calendar is emptied for each case, and this shared pointer keeps today's entry alive so
    // that it can be added again as the last day. The calendar must hold at least one day at this
    // point.
    const auto today = calendar.Get(calendar.Count() - 1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        calendar.Clear();
        for (const Day& d : c.before) {
            auto entry = std::make_shared<GlobalCalendarEntry>(MatchType::League, d.competition, d.round, false);
            entry->played = d.played;
            calendar.Add(entry);
        }
        // Today's day itself (played or not) does not count.
        today->round = 9;
        // Today is marked as played in round 9, a number no case expects. If the search began at
        // today and not at the day before, the title would say round 9.
        today->played = true;
        calendar.Add(today);
        // Today is the last entry, so its index equals the number of days before it: with two
        // earlier days it is 2, on the season's first day it is 0.
        dataManager->properties.gameDay.currentCalendarDay = calendar.Count() - 1;
        view->SeasonPressed();
        ASSERT_TRUE(Click(*view, "TEAM_SEASONSTANDINGSBUTTON"));
        harness->RunFrames(ClubTurn::kShowFrames);
        auto* standings = UiHarness::FindComponent<StandingsView>("_Canvas/StandingsView");
        ASSERT_TRUE(standings);
        EXPECT_EQ(standings->standingsTitle->text,
                  c.expected == 0 ? "League table" : "League table, round " + std::to_string(c.expected));
        ASSERT_TRUE(standings->divisions);
        // The standings must open on the human club's own division. Its pointer is compared,
        // because the index alone says nothing about which division lies there.
        EXPECT_EQ(standings->divisions->Get(standings->currentDivisionIndex).get(), human->division);
        EXPECT_EQ(standings->baseTeam, human);
        // The next case looks for a standings screen by the same path, so this one is closed and
        // given two frames to go.
        standings->Close();
        harness->RunFrames(2);
    }
}

// ---- Leaving the game ----------------------------------------------------------------------------------------

// The points sent on leaving: not a new season, no messages, sent whether due or not.
constexpr const char* kExitPoints =
    "UpdateCoachPointsInServer(newSeason: false, showInfoAndWarnings: false, forceSend: true)";

// Leaving can delete the automatic save and change the scene. The fixture therefore sends saved
// games to a folder of its own and provides a start menu scene, so that these tests do not touch
// real saves and can tell by the active scene's name whether the game was left.
class TeamMainViewLeavingTest : public TeamMainViewMenusTest {
protected:
    // The base class is set up first. The old path is read before it is overwritten, as TearDown
    // needs it.
    void SetUp() override {
        TeamMainViewMenusTest::SetUp();
        previousSavePath_ = DataManager::SAVELOAD_PATH;
        saveFolder_ = std::filesystem::temp_directory_path() / ("zorbalo-leaving-" + std::to_string(::getpid()));
        std::filesystem::create_directories(saveFolder_);
        DataManager::SAVELOAD_PATH = saveFolder_.string();
        // The scene holds nothing but an empty canvas. That is enough here, since the tests ask
        // for its name and not for its contents.
        platform::Engine::RegisterScene("Menu19", [] { platform::GameObject::Create("Canvas"); });
    }
    // The path is put back before the folder is deleted, so it no longer points to a folder that
    // is gone, and the base class is taken down last, in the reverse order of SetUp.
    void TearDown() override {
        DataManager::SAVELOAD_PATH = previousSavePath_;
        std::filesystem::remove_all(saveFolder_);
        TeamMainViewMenusTest::TearDown();
    }
    // The automatic save's file, made as a previous turn would have left it.
    std::filesystem::path MakeAutoSave() {
        const std::filesystem::path file = DataManager::SavedGamePath(DataManager::AUTOSAVE_DEFAULT_NAME);
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete when the path is returned. Its text does not matter: the tests ask only whether
        // the file exists.
        std::ofstream(file) << "saved";
        return file;
    }
    // Opens the game menu's exit question and answers it.
    void Leave(TeamMainView& view, ClubTurn::Answer answer) {
        // Goes the player's way: game menu, exit entry, question, answer. The ASSERT macros leave
        // the current function, which is why this returns void, and a failure here does not end
        // the calling test.
        view.ZorbaloPressed();
        ASSERT_TRUE(Click(view, "TEAM_ZORBALOEXITBUTTON"));
        harness->RunFrames(ClubTurn::kShowFrames);
        DialogPopUpView* question = ClubTurn::TopPopUp();
        ASSERT_TRUE(question);
        EXPECT_EQ(ClubTurn::TitleOf(question), view.saveQuitTitle);
        EXPECT_EQ(ClubTurn::TextOf(question), view.saveQuitText);
        ASSERT_TRUE(ClubTurn::Press(*harness, question, answer));
        // One frame is enough for the answer to be handled. The tests that expect the start menu
        // run two more before they look at the scene.
        harness->RunFrames(1);
    }

private:
    std::string previousSavePath_;
    std::filesystem::path saveFolder_;
};

TEST_F(TeamMainViewLeavingTest, CancelKeepsPlaying) {
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    const auto autoSave = MakeAutoSave();
    Leave(*view, ClubTurn::Answer::Cancel);
    // The menu is hidden although the game goes on: the click on the exit entry closes it, and
    // cancelling does not bring it back.
    EXPECT_FALSE(MenuShown(*view));
    EXPECT_FALSE(dataManager->stopZorbalo);
    EXPECT_TRUE(std::filesystem::exists(autoSave));
    EXPECT_FALSE(UiHarness::Find("_Canvas/SaveLoadView"));
    EXPECT_NE(platform::Engine::ActiveSceneName(), "Menu19");
}

TEST_F(TeamMainViewLeavingTest, LeavingWithoutSavingDeletesTheAutomaticSaveAndGoesToTheStartMenu) {
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    const auto autoSave = MakeAutoSave();
    // Taken before the question is answered, so that the difference afterwards is one sending of
    // the points for one exit.
    const int sentBefore = CountLogged(platform::LogLevel::Info, kExitPoints);
    Leave(*view, ClubTurn::Answer::No);
    EXPECT_TRUE(dataManager->stopZorbalo);
    EXPECT_FALSE(std::filesystem::exists(autoSave));
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, kExitPoints), sentBefore + 1);
    // The flag is set with the answer, while the change of scene and the end of the club screen
    // need further frames.
    harness->RunFrames(2);
    EXPECT_EQ(platform::Engine::ActiveSceneName(), "Menu19");
    EXPECT_TRUE(ClubTurn::ClubScreens().empty()) << "the club screen ends itself once the game stops";
}

TEST_F(TeamMainViewLeavingTest, LeavingWithSavingOpensTheSaveScreenAndLeavesOnlyAfterASave) {
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    const auto autoSave = MakeAutoSave();
    Leave(*view, ClubTurn::Answer::Yes);
    harness->RunFrames(ClubTurn::kShowFrames);
    auto* save = UiHarness::FindComponent<SaveLoadView>("_Canvas/SaveLoadView");
    ASSERT_TRUE(save);
    EXPECT_TRUE(save->isSaveMode);
    // With no back action set, leaving the save screen without saving has nothing to run that
    // could end the game.
    EXPECT_FALSE(save->onBack) << "leaving the save screen keeps the game running";
    EXPECT_FALSE(dataManager->stopZorbalo);
    ASSERT_TRUE(save->onSave);
    // Taken when the save screen is already open, so the line counted below comes from onSave and
    // not from opening the screen.
    const int sentBefore = CountLogged(platform::LogLevel::Info, kExitPoints);
    save->onSave(); // as the screen runs it after a successful save
    EXPECT_TRUE(dataManager->stopZorbalo);
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, kExitPoints), sentBefore + 1);
    EXPECT_TRUE(std::filesystem::exists(autoSave)) << "a saved game keeps the automatic save";
    harness->RunFrames(2);
    EXPECT_EQ(platform::Engine::ActiveSceneName(), "Menu19");
}

// ---- The developer's test dialogs --------------------------------------------------------------------------

TEST_F(TeamMainViewMenusTest, TheTestDialogsShowThePictureAndEachCanBeClosedTheCustomOneByItsOneOkButton) {
    // One sample dialog: its menu entry, the buttons it must have in this order, and the one used
    // to close it.
    struct Case {
        const char* item;
        std::vector<std::string> buttons;
        const char* press;
    };
    const Case cases[] = {
        {"MsgDlgView Info", {"ButtonOK"}, "ButtonOK"},
        {"MsgDlgView YesNo", {"ButtonYes", "ButtonNo"}, "ButtonNo"},
        {"MsgDlgView Custom", {"ButtonOK"}, "ButtonOK"},
    };
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->devMessageImage);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        view->ShowMenu(TeamMainView::Menu::Developer);
        ASSERT_TRUE(Click(*view, c.item));
        harness->RunFrames(ClubTurn::kShowFrames);
        auto* dialog = UiHarness::FindComponent<MsgDlgImgView>("_Canvas/MsgDlgImgView");
        ASSERT_TRUE(dialog);
        EXPECT_EQ(dialog->titleText->text, "Message title");
        EXPECT_EQ(dialog->mainText->text, "Message text");
        // The picture must be the view's own image, which was checked for null before the loop;
        // otherwise two null values would compare as equal.
        EXPECT_EQ(dialog->imageSprite, view->devMessageImage);
        std::vector<std::string> buttons;
        // Each entry of the dialog's list points to the button made for it, and the object name of
        // that button is also what the press below uses in its path.
        for (const auto& info : dialog->buttons) buttons.push_back(info->myButton->gameObject()->name);
        EXPECT_EQ(buttons, c.buttons);
        // The menu stays open under the dialog, unlike with most entries that open a screen.
        EXPECT_TRUE(MenuShown(*view));
        ASSERT_TRUE(harness->Press(std::string("_Canvas/MsgDlgImgView/") + c.press));
        harness->RunFrames(2);
        // Each dialog must be gone before the next case, since all three have the same name on the
        // canvas.
        EXPECT_FALSE(UiHarness::Find("_Canvas/MsgDlgImgView"));
    }
}

TEST_F(TeamMainViewMenusTest, SendingTheRankingPointsNeedsTheConsent) {
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    // Not a new season, with messages, sent whether due or not.
    const char* sent = "(newSeason: false, showInfoAndWarnings: true, forceSend: true)";
    // The consent is a static option, so it is set outright for each half of the test instead of
    // relying on its previous value.
    ZorbaloOptions::playWorldRanking = false;
    view->ShowMenu(TeamMainView::Menu::Developer);
    ASSERT_TRUE(Click(*view, "MENU_SEND_RANKING_POINTS"));
    harness->RunFrames(ClubTurn::kShowFrames);
    EXPECT_EQ(ClubTurn::TitleOf(ClubTurn::TopPopUp()), "Permission denied");
    // Counted in total and not as a difference: without consent there must be no such line at all,
    // and after it is given exactly one.
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, sent), 0);
    // Removes the refusal, so that the next TopPopUp is the message of the second attempt and not
    // this one.
    ClubTurn::AnswerAll(*harness);

    ZorbaloOptions::playWorldRanking = true;
    view->ShowMenu(TeamMainView::Menu::Developer);
    ASSERT_TRUE(Click(*view, "MENU_SEND_RANKING_POINTS"));
    harness->RunFrames(ClubTurn::kShowFrames);
    EXPECT_EQ(CountLogged(platform::LogLevel::Info, sent), 1);
    // The shipped servers cannot be reached: the send fails and says so.
    EXPECT_EQ(ClubTurn::TitleOf(ClubTurn::TopPopUp()), "Send ranking points");
    // The failed sending is also noted on the coach, so it is known beyond the message the player
    // closes.
    EXPECT_TRUE(human->Coach()->errorSendingPoints);
}

} // namespace
} // namespace zorbalo::testing
