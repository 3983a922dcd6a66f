// The player card: its rows and their buttons for sellable, locked, sold, injured and suspended players, the
// reports its presses send back (each press once), the rewarded videos that heal and lift suspensions, and the
// pictures of the card at the three window sizes.
#include "screens/club/PlayerDetailsView.h"

#include <memory>
#include <string>
#include <vector>

#include "online/VideoAds.h"
#include "platform/resources/Sprite.h"
#include "platform/services/LocalRewardedVideo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/club/FinanceScreensFixture.h"
#include "ui/ParametersView.h"

namespace zorbalo::testing {
namespace {

using platform::LocalRewardedVideo;
using Action = PlayerDetailsView::ReturnAction;

// Sets up one club, a rival bidder and a sellable defender, opens his card through the player and
// collects what the card reports. Tests change the player, call Refill so that the card reads him
// again, then check rows or press their buttons. The helpers compare against the member player, so
// a test that moves to another player must assign that member before it refills or checks.
class PlayerDetailsViewTest : public FinanceScreensTest {
protected:
    // One call of the card's callback. The card pointer is kept only to be compared with the open
    // card's object.
    struct Report {
        Action action;
        std::shared_ptr<Player> player;
        platform::GameObject* card;
    };

    void SetUp() override {
        FinanceScreensTest::SetUp();
        // The video state is static and outlives a test, so it is reset here and again in
        // TearDown. Otherwise an armed video could give a later test a heal button it does not
        // expect.
        LocalRewardedVideo::ResetForTests();
        // The tests reach this component through VideoAds::instance, so it has to exist before a
        // card offers or plays a video.
        platform::GameObject::Create("VideoAds")->AddComponent<VideoAds>();
        club = MakeHumanClub("Clube Azul", 12000, 900000);
        bidder = MakeClub("Clube Rival");
        // A defender of a full squad: nothing keeps him from being sold.
        player = club->Players()->Player(5);
        player->SetName("Tiago Moura");
        player->SetSalary(4500);
        player->Unlock();
        harness->RunFrames(1);
    }
    void TearDown() override {
        // The pointers held here are dropped before the base class takes its own set-up down.
        card = nullptr;
        player.reset();
        bidder.reset();
        FinanceScreensTest::TearDown();
        LocalRewardedVideo::ResetForTests();
    }

    // Without a bidder the value is set but the team is null. The card then shows the amount with
    // no button beside it.
    void Bid(int64_t value, bool withBidder = true) {
        player->SetBestOfferValue(value);
        player->SetBestOfferTeam(withBidder ? bidder.get() : nullptr);
    }

    // Opens the card the way the club screen does, through the player.
    PlayerDetailsView* Open(bool withCallback = true) {
        if (withCallback)
            player->ShowDetails([this](platform::GameObject* c, std::shared_ptr<Player> p, Action a) {
                // The callback's arguments arrive as card, player, action, while Report stores
                // action, player, card. Reports are appended in order of arrival, and the tests
                // clear the list themselves where they need a fresh count.
                reports.push_back({a, std::move(p), c});
            });
        else
            player->ShowDetails(nullptr);
        harness->RunFrames(SHOW_FRAMES);
        platform::GameObject* screen = NewestScreen();
        // The result is null when no screen opened or the newest one holds no card. That is why
        // tests wrap the call in ASSERT_NE before they use the card.
        card = screen ? screen->GetComponent<PlayerDetailsView>() : nullptr;
        return card;
    }
    // The caller changed the player: the card shows him again.
    void Refill() {
        // This hands over the member player, whichever one it is now, and runs enough frames for
        // the card to be redrawn.
        card->ReInitialize(player);
        harness->RunFrames(SHOW_FRAMES);
    }

    // The entry with this label (translated), the nth of that label.
    std::shared_ptr<ZorParameter> Entry(std::string_view key, int nth = 0) const {
        const std::string label = LanguageController::Translate(key);
        for (int i = 0; i < card->playerParameters->Count(); ++i) {
            auto entry = card->playerParameters->Parameter(i);
            // The counter goes down only on a matching label, because the comparison before it
            // short-circuits. GEN_GOALS appears twice: with nth 1 the season row matches first and
            // lowers the counter to 0, then the history row is returned.
            if (entry->displayName == label && nth-- == 0) return entry;
        }
        return nullptr;
    }
    // A missing row or text gives a marker string instead of a null dereference, so a failed
    // comparison says which part was absent.
    std::string Shown(std::string_view key, int nth = 0) const {
        auto entry = Entry(key, nth);
        platform::GameObject* row = entry ? entry->RowObject() : nullptr;
        if (!row) return "<no row>";
        // A row with a button keeps its text under a different child than a read-only row, so the
        // path depends on the entry's type.
        const bool button = entry->type == ZorParameterType::Button;
        auto* text = UiHarness::FindComponent<platform::Text>(
            UiHarness::RootPath(row) + (button ? "/ParameterButton/SecondText" : "/ParameterReadOnly/Text"));
        return text ? text->text : "<no text>";
    }
    // Looks only at the first row with this label. The result is null when the entry, its row
    // object or the button child is missing.
    platform::GameObject* RowButton(std::string_view key) const {
        auto entry = Entry(key);
        return entry && entry->RowObject() ? entry->RowObject()->FindPath("ParameterButton/Button") : nullptr;
    }
    // A missing row also gives false, so a false result alone does not prove that the row exists.
    // The tests read the row's text as well.
    bool ButtonShown(std::string_view key) const {
        platform::GameObject* b = RowButton(key);
        return b && b->activeInHierarchy();
    }
    std::string IconOf(std::string_view key) const {
        platform::GameObject* b = RowButton(key);
        auto* image = b ? b->GetComponent<platform::Image>() : nullptr;
        return image && image->sprite ? image->sprite->name() : "<none>";
    }
    void PressRow(std::string_view key) {
        platform::GameObject* b = RowButton(key);
        // A fatal assertion in a void helper leaves only the helper. The calling test goes on, so
        // its own checks after a failed press may fail too.
        ASSERT_TRUE(b && b->activeInHierarchy()) << key;
        ASSERT_TRUE(b->GetComponent<platform::Button>()->Press()) << key;
        harness->RunFrames(SHOW_FRAMES);
    }
    // The path starts at the open card's own root, so a press by path goes to this card and not to
    // another screen.
    std::string CardPath(std::string_view child) const {
        return UiHarness::RootPath(card->gameObject()) + "/" + std::string(child);
    }
    // The legend of the lock icons is the newest screen.
    bool LegendOpen() const {
        platform::GameObject* screen = NewestScreen();
        // The card itself carries a ParametersView as well, so it is ruled out first. After that
        // the translated title decides whether the newest screen is the legend.
        if (!screen || screen == card->gameObject()) return false;
        auto* grid = screen->GetComponent<ParametersView>();
        return grid && grid->titleText.Get() && grid->titleText->text == LanguageController::Translate("GEN_LEGEND");
    }
    // Exactly one report since the last clear, of this action, with the player shown, from the card.
    void ExpectOneReport(Action action) {
        // Stops here on a wrong count, so that reports[0] is not read from an empty list.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].action, action);
        EXPECT_EQ(reports[0].player, player);
        EXPECT_EQ(reports[0].card, card->gameObject());
    }
    // A locked button opens the legend and reports nothing; the legend is closed again.
    void ExpectTheLegendAndNoReport() {
        EXPECT_TRUE(reports.empty());
        // Must be fatal: if no legend were open, the next line would act on the card itself or on
        // a null screen. Closing the legend leaves the card on top for the next case.
        ASSERT_TRUE(LegendOpen());
        NewestScreen()->GetComponent<ParametersView>()->OnBackPressed();
        harness->RunFrames(2);
    }
    void Answer(std::string_view button) {
        ASSERT_TRUE(harness->Press("_Canvas/DialogPopUpSimple/Panel/Buttons/" + std::string(button)));
        harness->RunFrames(SHOW_FRAMES);
    }
    std::string DialogText() const {
        return UiHarness::ReadText("_Canvas/DialogPopUpSimple/Panel/Description");
    }

    std::shared_ptr<Team> bidder;
    std::shared_ptr<Player> player;
    // Not owned. It is valid only while the card's screen lives and is set again by each Open.
    PlayerDetailsView* card = nullptr;
    std::vector<Report> reports;
};

TEST_F(PlayerDetailsViewTest, TheCardDrawsOnTheTemplatesGridInTheGivenOrder) {
    Bid(250000);
    // The five history numbers all differ, so a value drawn in the wrong row is noticed.
    player->history.matchesPlayed = 41;
    player->history.goalsScored = 7;
    player->history.yellowCards = 5;
    player->history.redCards = 1;
    player->history.injuries = 2;
    // The season's goals are spread over several lists and the card shows their sum: 2 + 1 + 0 and
    // so on gives the 3 expected below.
    player->playerSeason.goalsScored = {2, 1, 0, 0, 0, 0, 0, 0};
    ASSERT_NE(Open(), nullptr);

    // The card is a grid to a type lookup, but draws through the template's own one.
    ParametersView* grid = card->parametersView.Get();
    ASSERT_NE(grid, nullptr);
    // The cast compiles because the card derives from ParametersView. The pointers must still
    // differ: two components sit on one object, and the lookup by type has to find the template's
    // grid, not the card.
    EXPECT_NE(grid, static_cast<ParametersView*>(card));
    EXPECT_EQ(grid, card->gameObject()->GetComponent<ParametersView>());
    EXPECT_EQ(grid->allParameters, card->playerParameters);
    EXPECT_EQ(grid->ViewMode(), GridViewMode::Reduced);
    EXPECT_EQ(grid->titleText->text, LanguageController::Translate("PLAYER_DETAILS_TITLE"));
    EXPECT_TRUE(grid->previousButton->activeSelf());
    EXPECT_TRUE(grid->nextButton->activeSelf());

    // The labels are gathered in list order, headings included. Comparing whole vectors catches a
    // missing, extra or swapped row at once.
    std::vector<std::string> labels;
    for (int i = 0; i < card->playerParameters->Count(); ++i)
        labels.push_back(card->playerParameters->Parameter(i)->displayName);
    std::vector<std::string> expected;
    for (const char* key : {"GEN_PLAYER", "GEN_NAME", "GEN_POSITION", "GEN_SKILL", "GEN_NATIONALITY", "GEN_BEHAVIOUR",
                            "GEN_FINANCIAL_DATA", "PLAYER_MARKET_VALUE", "GEN_SALARY", "PLAYER_CONDITION",
                            "PLAYER_INJURED", "PLAYER_SUSPENDED", "GEN_SEASON", "GEN_GOALS", "PLAYER_TITLE_HISTORY",
                            "GEN_MATCHES", "GEN_GOALS", "GEN_YELLOW_CARDS", "GEN_RED_CARDS", "GEN_INJURIES"})
        expected.push_back(LanguageController::Translate(key));
    EXPECT_EQ(labels, expected);

    EXPECT_EQ(Shown("GEN_NAME"), "Tiago Moura");
    EXPECT_EQ(Shown("GEN_POSITION"), Player::GetPositionDesc(player->position));
    EXPECT_EQ(Shown("GEN_SKILL"), std::to_string(player->skill));
    EXPECT_EQ(Shown("GEN_NATIONALITY"), "ESP");
    EXPECT_EQ(Shown("GEN_BEHAVIOUR"), Player::GetBehaviourDesc(player->Behaviour()));
    EXPECT_EQ(Shown("GEN_SALARY"), Util::MoneyString(4500));
    EXPECT_EQ(Shown("GEN_GOALS", 0), "3") << "the season's goals of every list";
    EXPECT_EQ(Shown("GEN_MATCHES"), "41");
    EXPECT_EQ(Shown("GEN_GOALS", 1), "7");
    EXPECT_EQ(Shown("GEN_YELLOW_CARDS"), "5");
    EXPECT_EQ(Shown("GEN_RED_CARDS"), "1");
    EXPECT_EQ(Shown("GEN_INJURIES"), "2");

    // Another player in the same card: the same list object, redrawn into the same rows.
    const ListOfParameters* list = card->playerParameters.get();
    // Taken before the refill, so that the comparison afterwards shows the row object was reused
    // and not rebuilt.
    platform::GameObject* nameRow = Entry("GEN_NAME")->RowObject();
    player = club->Players()->Player(6);
    Refill();
    EXPECT_EQ(card->playerParameters.get(), list);
    EXPECT_EQ(grid->allParameters.get(), list);
    EXPECT_EQ(Entry("GEN_NAME")->RowObject(), nameRow);
    EXPECT_EQ(Shown("GEN_NAME"), player->Name());
    EXPECT_EQ(card->myPlayer, player);
}

// One card stays open through the whole table and is refilled for each case. A case fixes the bid,
// the lock and the sale, then names the text, button and icon expected and what a press does.
TEST_F(PlayerDetailsViewTest, TheMarketValueShowsTheBestBidAndSellsOnlyWhatTheClubMaySell) {
    ASSERT_NE(Open(), nullptr);
    struct Case {
        const char* what;
        int64_t bid;
        bool withBidder;
        int lockedFor;
        bool sold;
        std::string shown;
        bool button;
        std::string icon;
        bool sells; // else the press opens the legend
    };
    // Icon names are read from the getters the game uses, so the table does not repeat sprite
    // names.
    const std::string sell = PlayerBase::IconSell()->name();
    const std::string yellow = PlayerBase::LockedIconYellow()->name();
    const std::string green = PlayerBase::LockedIconGreen()->name();
    const std::string soldIcon = PlayerBase::LockedIconSold()->name();
    // The amount changes format at 10,000: 9,999 is expected from MoneyString and 10,000 from
    // MoneyStringThousand. A lock or a sale keeps the button but swaps its icon, and only the sell
    // icon leads to a sale.
    for (const Case& c : {
             Case{"no bid", 0, false, 0, false, Util::MoneyString(0), false, "", false},
             Case{"a bid without a bidder", 50000, false, 0, false, Util::MoneyStringThousand(50000), false, "", false},
             Case{"9,999 in full", 9999, true, 0, false, Util::MoneyString(9999), true, sell, true},
             Case{"10,000 in thousands", 10000, true, 0, false, Util::MoneyStringThousand(10000), true, sell, true},
             Case{"thousands truncate", 123999, true, 0, false, Util::MoneyStringThousand(123999), true, sell, true},
             Case{"locked for two matches", 80000, true, 2, false, Util::MoneyStringThousand(80000), true, yellow, false},
             Case{"locked for one more match", 80000, true, 1, false, Util::MoneyStringThousand(80000), true, green, false},
             Case{"sold", 80000, true, 0, true, Util::MoneyStringThousand(80000), true, soldIcon, false},
         }) {
        SCOPED_TRACE(c.what);
        // The player is shared by all cases, so bid, lock and buyer are all set again each time.
        // Otherwise the lock or sale of one case would leak into the next.
        Bid(c.bid, c.withBidder);
        player->SetLockedFor(c.lockedFor);
        player->SetSoldToTeam(c.sold ? bidder.get() : nullptr);
        Refill();
        EXPECT_EQ(Shown("PLAYER_MARKET_VALUE"), c.shown);
        EXPECT_EQ(ButtonShown("PLAYER_MARKET_VALUE"), c.button);
        // Without a button there is no icon to compare and nothing to press.
        if (!c.button) continue;
        EXPECT_EQ(IconOf("PLAYER_MARKET_VALUE"), c.icon);
        // Drops the report of an earlier case, since both checks below count from an empty list.
        reports.clear();
        PressRow("PLAYER_MARKET_VALUE");
        if (c.sells) {
            ExpectOneReport(Action::Sell);
            EXPECT_FALSE(LegendOpen());
        } else {
            ExpectTheLegendAndNoReport();
        }
    }
    // Short of players the club may not sell either: the red lock.
    Bid(80000);
    // The last case left the player marked as sold. Lock and buyer are cleared so that only the
    // size of the squad can block the sale.
    player->SetLockedFor(0);
    player->SetSoldToTeam(nullptr);
    // Starts at index 10 to leave the shown player, taken from index 5, in the club. It sells one
    // man at a time and stops as soon as the club may no longer sell him, or when the list ends.
    for (int i = 10; i < club->Players()->Count() && club->CanSellPlayer(*player) == SellPlayer::OK; ++i)
        club->PlayerSold(*club->Players()->Player(i), 0, bidder.get());
    // Guards against a loop that ran out of players first, in which case the checks below would
    // prove nothing.
    ASSERT_NE(club->CanSellPlayer(*player), SellPlayer::OK);
    Refill();
    EXPECT_NE(IconOf("PLAYER_MARKET_VALUE"), sell);
    PressRow("PLAYER_MARKET_VALUE");
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(LegendOpen());
}

// The limit differs from that of a sale: with one match of lock left the salary can still be
// changed, while the market value button already opens the legend. From two matches on, or once he
// is sold, both are closed.
TEST_F(PlayerDetailsViewTest, TheSalaryChangesUnlessLockedForMoreThanOneMatchOrSold) {
    ASSERT_NE(Open(), nullptr);
    struct Case {
        int lockedFor;
        bool sold;
        bool changes;
    };
    for (const Case& c : {Case{0, false, true}, Case{1, false, true}, Case{2, false, false}, Case{0, true, false}}) {
        SCOPED_TRACE(::testing::Message() << "lockedFor " << c.lockedFor << (c.sold ? ", sold" : ""));
        player->SetLockedFor(c.lockedFor);
        player->SetSoldToTeam(c.sold ? bidder.get() : nullptr);
        Refill();
        // The button is there in every case. A lock changes its icon and what the press does, not
        // whether it shows.
        ASSERT_TRUE(ButtonShown("GEN_SALARY"));
        // Compares two truth values, so it fails both when the change icon is missing and when it
        // appears on a locked salary.
        EXPECT_EQ(IconOf("GEN_SALARY") == PlayerBase::IconChangeSalary()->name(), c.changes);
        reports.clear();
        PressRow("GEN_SALARY");
        if (c.changes) {
            ExpectOneReport(Action::ChangeSalary);
            // The card is hidden but still alive after the report, so the same card can be
            // refilled and shown again.
            EXPECT_EQ(Opacity(card->gameObject()->name), 0.0f) << "the salary dialog stands alone";
            Refill();
            EXPECT_EQ(Opacity(card->gameObject()->name), 1.0f) << "refilled, the card shows again";
        } else {
            ExpectTheLegendAndNoReport();
        }
    }
}

TEST_F(PlayerDetailsViewTest, InjuryAndSuspensionReadInMatchesAndOfferAVideoOnlyWhenOneIsReady) {
    ASSERT_NE(Open(), nullptr);
    struct Case {
        int matches;
        bool videoReady;
        std::string shown;
        bool button;
    };
    // A button needs both a condition and a ready video: 0 matches with a video gives none, and
    // neither does 1 match without one. The cases 1 and 3 also cover the singular and plural text.
    for (const Case& c : {Case{0, true, "No", false}, Case{1, false, "1 match", false}, Case{1, true, "1 match", true},
                          Case{3, true, "3 matches", true}}) {
        for (const char* row : {"PLAYER_INJURED", "PLAYER_SUSPENDED"}) {
            SCOPED_TRACE(::testing::Message() << row << " " << c.matches << (c.videoReady ? " with a video" : ""));
            // Reset for each row, because a video armed for an earlier one would still be ready in
            // a case that expects none.
            LocalRewardedVideo::ResetForTests();
            if (c.videoReady) LocalRewardedVideo::ArmForTests(LocalRewardedVideo::Outcome::Finished);
            const bool injury = std::string_view(row) == "PLAYER_INJURED";
            // Only one of the two conditions is set at a time, so the other row must read "No" and
            // have no button. This catches rows that mix up their values.
            player->SetInjured(injury ? c.matches : 0);
            player->SetSuspended(injury ? 0 : c.matches);
            Refill();
            EXPECT_EQ(Shown(row), c.shown);
            EXPECT_EQ(ButtonShown(row), c.button);
            EXPECT_EQ(Shown(injury ? "PLAYER_SUSPENDED" : "PLAYER_INJURED"), "No");
            EXPECT_FALSE(ButtonShown(injury ? "PLAYER_SUSPENDED" : "PLAYER_INJURED"));
            if (c.button) {
                EXPECT_EQ(IconOf(row), injury ? PlayerBase::HealInjuryIcon()->name() : PlayerBase::RemoveRedCardIcon()->name());
            }
        }
    }
    // Four buttons, four pictures.
    const std::vector<std::string> icons = {PlayerBase::IconSell()->name(), PlayerBase::IconChangeSalary()->name(),
                                            PlayerBase::HealInjuryIcon()->name(), PlayerBase::RemoveRedCardIcon()->name()};
    // Compares each pair once: four names give six comparisons.
    for (size_t i = 0; i < icons.size(); ++i)
        for (size_t j = i + 1; j < icons.size(); ++j) EXPECT_NE(icons[i], icons[j]);
}

// The reports are not cleared between presses, so the counts 1, 2 and 3 show that no press
// reported twice.
TEST_F(PlayerDetailsViewTest, EachPressOfPreviousNextAndBackReportsOnce) {
    ASSERT_NE(Open(), nullptr);
    ASSERT_TRUE(harness->Press(CardPath("NextButton")));
    harness->RunFrames(1);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].action, Action::Next);
    EXPECT_EQ(reports[0].player, player);

    // The caller moves on one player and refills the card.
    player = club->Players()->Player(6);
    // The card only reports Next and does not move on by itself. Whoever receives the report picks
    // the player and fills the card again.
    card->ReInitialize(player);
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_TRUE(harness->Press(CardPath("PreviousButton")));
    harness->RunFrames(1);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1].action, Action::Previous);
    EXPECT_EQ(reports[1].player, player);

    ASSERT_TRUE(harness->Press(CardPath("BackButton")));
    // Checked before any frame runs, so the report has to come during the press itself. The screen
    // gets two frames to go away.
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[2].action, Action::Close);
    // Close carries no player, so ExpectOneReport, which compares with the member player, does not
    // fit here.
    EXPECT_EQ(reports[2].player, nullptr);
    harness->RunFrames(2);
    EXPECT_EQ(LiveScreens(), 0) << "the grid's back closes the card";
}

TEST_F(PlayerDetailsViewTest, WithoutACallbackThePressesReportNothingAndBackStillCloses) {
    controller->ShowPlayerDetailsView(nullptr, {});
    harness->RunFrames(1);
    EXPECT_EQ(LiveScreens(), 0) << "no player, no card";

    // Without a bid and a bidder the market value row has no button, and the press below would
    // fail.
    Bid(90000);
    ASSERT_NE(Open(false), nullptr);
    ASSERT_TRUE(harness->Press(CardPath("NextButton")));
    // Pressing each kind of button shows that an empty callback is checked for and not called.
    PressRow("PLAYER_MARKET_VALUE");
    PressRow("GEN_SALARY");
    EXPECT_TRUE(reports.empty());
    ASSERT_TRUE(harness->Press(CardPath("BackButton")));
    harness->RunFrames(2);
    EXPECT_EQ(LiveScreens(), 0);
}

// Each pass opens a new card, answers Yes to the question and checks what the chosen outcome
// leaves behind. In the Skipped and Failed cases the reported action and the empty completeKey are
// fillers, as they are read only after a watched video.
TEST_F(PlayerDetailsViewTest, AWatchedVideoReportsAndConfirmsAndOneNotWatchedDropsTheSubscriptions) {
    struct Case {
        const char* row;
        LocalRewardedVideo::Outcome outcome;
        Action reported;
        const char* titleKey;
        const char* completeKey;
    };
    for (const Case& c : {
             Case{"PLAYER_INJURED", LocalRewardedVideo::Outcome::Finished, Action::Heal, "VIDEO_HEAL_INJURY_DESC",
                  "VIDEO_HEAL_INJURY_COMPLETE"},
             Case{"PLAYER_SUSPENDED", LocalRewardedVideo::Outcome::Finished, Action::RemoveSuspension,
                  "VIDEO_REMOVE_SUSPENSION_DESC", "VIDEO_REMOVE_SUSPENSION_COMPLETE"},
             Case{"PLAYER_INJURED", LocalRewardedVideo::Outcome::Skipped, Action::Close, "VIDEO_HEAL_INJURY_DESC", ""},
             Case{"PLAYER_SUSPENDED", LocalRewardedVideo::Outcome::Failed, Action::Close,
                  "VIDEO_REMOVE_SUSPENSION_DESC", ""},
         }) {
        SCOPED_TRACE(::testing::Message() << c.row << " " << static_cast<int>(c.outcome));
        LocalRewardedVideo::ResetForTests();
        // Armed before the card opens, because the heal and suspension buttons appear only when a
        // video is ready as the rows are filled.
        LocalRewardedVideo::ArmForTests(c.outcome);
        player->SetInjured(2);
        // Both conditions are set, so whichever row the case names has its button.
        player->SetSuspended(2);
        ASSERT_NE(Open(), nullptr);
        // Closing the card at the end of the previous pass reported Close. Clearing keeps that
        // report out of this pass.
        reports.clear();
        PressRow(c.row);
        EXPECT_EQ(DialogText(), LanguageController::Translate(c.titleKey));
        Answer("YesButton");
        const bool watched = c.outcome == LocalRewardedVideo::Outcome::Finished;
        if (watched) {
            ExpectOneReport(c.reported);
            EXPECT_EQ(DialogText(), LanguageController::Translate(c.completeKey));
            Answer("OkButton");
        } else {
            EXPECT_TRUE(reports.empty());
        }
        // Both events must be empty whatever the outcome. A handler left behind by a skipped video
        // could otherwise answer for a later one.
        EXPECT_TRUE(VideoAds::instance->adSuccessfullySeen.Empty());
        EXPECT_TRUE(VideoAds::instance->adNotSeen.Empty());
        EXPECT_FALSE(LocalRewardedVideo::IsReady(VideoAds::PLACEMENT)) << "the video was shown";
        ASSERT_TRUE(harness->Press(CardPath("BackButton")));
        harness->RunFrames(2);
    }

    // No to the question: no video, nothing subscribed.
    LocalRewardedVideo::ResetForTests();
    LocalRewardedVideo::ArmForTests(LocalRewardedVideo::Outcome::Finished);
    // The player still has the two matches of injury from the last pass, since this callback only
    // records reports. So the heal button shows without setting them again.
    ASSERT_NE(Open(), nullptr);
    reports.clear();
    PressRow("PLAYER_INJURED");
    Answer("NoButton");
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(VideoAds::instance->adSuccessfullySeen.Empty());
    EXPECT_TRUE(LocalRewardedVideo::IsReady(VideoAds::PLACEMENT)) << "still unused";
}

// With the immediate outcome of the other tests the card is still there when the video ends. Here
// the video keeps running, so the card can be destroyed between subscribing and the result.
TEST_F(PlayerDetailsViewTest, ACardDestroyedDuringItsVideoIsNotCalledBack) {
    // In a window the outcome comes when the panel ends, after the card may be gone.
    LocalRewardedVideo::SetWindowedForTests(true);
    VideoAds::instance->LoadNewAd();
    player->SetSuspended(3);
    ASSERT_NE(Open(), nullptr);
    PressRow("PLAYER_SUSPENDED");
    Answer("YesButton");
    ASSERT_TRUE(LocalRewardedVideo::IsShowing());
    // Subscriptions are found by the card's pointer and a name. Checking them first shows that the
    // empty events further down come from the card's end and not from a missing subscription.
    EXPECT_TRUE(VideoAds::instance->adSuccessfullySeen.Has(card, "RedCardAdSuccessfullySeen"));
    EXPECT_TRUE(VideoAds::instance->adNotSeen.Has(card, "RemoveRedCardVideoAdsCallbacks"));

    // From here on the member card points to a destroyed component, so it must not be used again
    // in this test.
    platform::GameObject::Destroy(card->gameObject());
    harness->RunFrames(1);
    EXPECT_TRUE(VideoAds::instance->adSuccessfullySeen.Empty());
    EXPECT_TRUE(VideoAds::instance->adNotSeen.Empty());
    // Runs the panel to its end, with 64 frames for each second of the video and four to spare. A
    // length of 2 seconds would give 132 frames.
    harness->RunFrames(static_cast<int>(LocalRewardedVideo::SHOW_SECONDS * 64) + 4);
    EXPECT_FALSE(LocalRewardedVideo::IsShowing());
    EXPECT_TRUE(reports.empty());
}

TEST_F(PlayerDetailsViewTest, PicturesOfASellableALockedAndAnInjuredPlayer) {
    struct Case {
        const char* name;
        // Runs before the card opens, so the card's first fill already shows this state. The
        // player is shared, so changes add up from case to case.
        std::function<void()> prepare;
        const char* buttonRow; // the row whose button the picture must show
        bool buttonShown;
    };
    for (const Case& c : {
             Case{"PlayerCardSellable", [&] { Bid(1250000); }, "PLAYER_MARKET_VALUE", true},
             Case{"PlayerCardLocked",
                  [&] {
                      Bid(640000);
                      player->SetLockedFor(6);
                  },
                  "PLAYER_MARKET_VALUE", true},
             Case{"PlayerCardInjuredWithVideo",
                  [&] {
                      // Lifts the lock left by the case before. The bid of 640000 stays, so this
                      // picture also has a player with an offer.
                      player->SetLockedFor(0);
                      player->SetInjured(4);
                      LocalRewardedVideo::ArmForTests(LocalRewardedVideo::Outcome::Finished);
                  },
                  "PLAYER_INJURED", true},
         }) {
        SCOPED_TRACE(c.name);
        c.prepare();
        ASSERT_NE(Open(), nullptr);
        // The checks run again at each window size, so a button, name or layout that breaks at
        // only one of them is reported with that size.
        SaveAtThreeSizes(c.name, [&](const std::string& size) {
            SCOPED_TRACE(size);
            EXPECT_EQ(ButtonShown(c.buttonRow), c.buttonShown);
            EXPECT_EQ(Shown("GEN_NAME"), "Tiago Moura");
            EXPECT_EQ(Opacity(card->gameObject()->name), 1.0f);
            EXPECT_TRUE(UiHarness::GeometryErrors(card->gameObject()).empty());
        });
        // Closes this card before the next case opens its own, so that cards do not pile up.
        ASSERT_TRUE(harness->Press(CardPath("BackButton")));
        harness->RunFrames(2);
    }
}

} // namespace
} // namespace zorbalo::testing
