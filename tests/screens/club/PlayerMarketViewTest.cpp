// The transfer log through the harness: empty in a new game, newest first when full, the clubs in their
// coaches' colours and the skill the player was sold at, and a record whose player or clubs are gone.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/Util.h"
#include "model/Coach.h"
#include "platform/ui/Text.h"
#include "screens/club/PlayerListsFixture.h"
#include "screens/club/PlayerMarketView.h"
#include "world/PlayerTransferEvent.h"

namespace zorbalo::testing {
namespace {

// Fills the game's transfer log by hand, opens the log screen and checks its rows against the
// records. The log lives in the data manager and the screen reads it, so a test adds its records
// before it calls Open. The log keeps the oldest record first while the screen shows the newest
// first, so row and record indices run in opposite directions. Texts are read as strings, colours
// from the text component itself.
constexpr const char* kScreen = "_Canvas/PlayerMarketView";
constexpr const char* kRows = "_Canvas/PlayerMarketView/TablePanel/Viewport/Content";

class PlayerMarketViewTest : public PlayerListsTest {
protected:
    PlayerMarketView* Open() {
        controller->ShowPlayerMarketView();
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        return UiHarness::FindComponent<PlayerMarketView>(kScreen);
    }
    // Returns a reference to the game's own list, not a copy, so what a test adds here is what the
    // screen will show.
    ZorLimitedList& Log() { return dataManager->properties.playerTransferEventList; }
    // Gives the component and not its string, because the colour checks need more than CellText
    // returns.
    static platform::Text* Cell(platform::GameObject* row, const char* child) {
        return Util::GetGameObjectText(row, child);
    }
};

TEST_F(PlayerMarketViewTest, ANewGameShowsAnEmptyLogAndBackClosesIt) {
    PlayerMarketView* view = Open();
    ASSERT_TRUE(view);
    // An empty list of rows would look the same before the screen had built anything; the flag
    // shows that the filling has really run.
    EXPECT_TRUE(view->listFilled);
    EXPECT_TRUE(ListRowsAt(kRows).empty());
    EXPECT_FLOAT_EQ(Opacity(kScreen), 1.0f);
    // The back button sets the flag and closes the screen (freed at the end of the frame).
    EXPECT_FALSE(view->backPressed);
    view->BackButtonPressed();
    EXPECT_TRUE(view->backPressed);
    // Closing takes effect at once as a state, but the object can still be asked about it until
    // the next frame removes it.
    EXPECT_TRUE(view->IsClosed());
    harness->RunFrames(1);
    EXPECT_FALSE(UiHarness::Find(kScreen));
    // Pressed where it shows, it is bound.
    ASSERT_TRUE(Open());
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/BackButton"));
    EXPECT_FALSE(UiHarness::Find(kScreen));
}

TEST_F(PlayerMarketViewTest, AFullLogShowsTheNewestTransferFirstWithTheClubsInTheirCoachesColours) {
    club = MakeHumanClub("Sociedade Vale Formoso", 20000, 9000000);
    auto computer = MakeBidder("Atlético Serrano", 5000000);
    // With equal colours the checks below could not notice the seller's and the buyer's colour
    // being swapped.
    ASSERT_NE(club->GetCoachTextColor(), computer->GetCoachTextColor());
    // 32 sales into a log of 30: the two oldest are gone.
    for (int i = 0; i < 32; ++i) {
        // Even numbers sell from the coach's club to the computer club, odd ones the other way, so
        // both colours appear in both columns.
        const auto& from = i % 2 == 0 ? club : computer;
        const auto& to = i % 2 == 0 ? computer : club;
        // The price doubles as a serial number: i = 0 gives 100000 and i = 31 gives 3200000. The
        // remainder by 25 keeps the index inside the squad, so sale 31 takes player 6.
        Log().Add(std::make_shared<PlayerTransferEvent>(PlayerAt(*from, i % 25), from, to, 100000 * (i + 1), 1,
                                                        5000));
    }
    ASSERT_EQ(Log().Count(), 30);
    const auto newest = std::dynamic_pointer_cast<PlayerTransferEvent>(Log()[29]);
    const int soldAt = newest->player->skill;
    // The player's skill is moved after the sale and before the screen opens, so a row that read
    // the player instead of the record would show the wrong number. 99 goes down to 98, other
    // values go up by one; either way it changes.
    newest->player->skill = soldAt == 99 ? 98 : soldAt + 1;
    ASSERT_TRUE(Open());

    const auto rows = ListRowsAt(kRows);
    ASSERT_EQ(rows.size(), 30u);
    ExpectListShading(rows);
    for (size_t r = 0; r < rows.size(); ++r) {
        // Row 0 belongs to record 29 and row 29 to record 0.
        const auto record = std::dynamic_pointer_cast<PlayerTransferEvent>(Log()[29 - static_cast<int>(r)]);
        SCOPED_TRACE(r);
        EXPECT_EQ(CellText(rows[r], "PlayerName"), record->player->GetName());
        EXPECT_EQ(CellText(rows[r], "Price"), Util::MoneyString(record->price));
        EXPECT_EQ(CellText(rows[r], "FromTeam"), record->fromTeam->Name());
        EXPECT_EQ(CellText(rows[r], "ToTeam"), record->toTeam->Name());
        EXPECT_EQ(Cell(rows[r], "FromTeam")->color, platform::UiColor(record->fromTeam->GetCoachTextColor()));
        EXPECT_EQ(Cell(rows[r], "ToTeam")->color, platform::UiColor(record->toTeam->GetCoachTextColor()));
    }
    EXPECT_EQ(CellText(rows[0], "Price"), Util::MoneyString(3200000)) << "the 32nd sale comes first";
    EXPECT_EQ(CellText(rows[29], "Price"), Util::MoneyString(300000)) << "the 3rd is the oldest kept";
    EXPECT_EQ(CellText(rows[0], "Skill"), std::to_string(soldAt)) << "the skill he was sold at";
    EXPECT_EQ(CellText(rows[0], "Position"), newest->player->PositionCode());
    EXPECT_EQ(CellText(rows[0], "Nationality"), newest->player->Nationality());
}

TEST_F(PlayerMarketViewTest, ARecordWhosePlayerAndClubsAreGoneShowsThemEmptyAndUncoloured) {
    club = MakeHumanClub("Sociedade Vale Formoso", 20000, 9000000);
    // Built from text, with ids in front that match nobody in this game. The fourth and fifth
    // fields, 47 and 650000, must come back as Skill and Price.
    Log().Add(std::make_shared<PlayerTransferEvent>(std::string_view("9001;9002;9003;47;650000;2;3000")));
    ASSERT_TRUE(Open());
    const auto rows = ListRowsAt(kRows);
    ASSERT_EQ(rows.size(), 1u);
    // Read from the row template instead of being written as a fixed colour, so the test holds
    // when the screen's look changes.
    const platform::UiColor templateColour =
        Util::GetGameObjectText(UiHarness::Find(std::string(kScreen) + "/RowTemplates/TransferRow"), "FromTeam")->color;
    for (const char* child : {"PlayerName", "Position", "Nationality", "FromTeam", "ToTeam"})
        EXPECT_EQ(CellText(rows[0], child), "") << child;
    EXPECT_EQ(Cell(rows[0], "FromTeam")->color, templateColour);
    EXPECT_EQ(Cell(rows[0], "ToTeam")->color, templateColour);
    // Skill and price are kept in the record itself, so they outlast the player and the clubs.
    EXPECT_EQ(CellText(rows[0], "Skill"), "47");
    EXPECT_EQ(CellText(rows[0], "Price"), Util::MoneyString(650000));
}

} // namespace
} // namespace zorbalo::testing
