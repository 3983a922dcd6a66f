// The stadium through the harness: the price of the next block at each size of stadium, the buy button enabled
// exactly when the money covers the price (equal money included), a purchase asked for and booked at the price
// shown, the full stadium, and Back with its closing action.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ui/Button.h"
#include "screens/club/FinanceScreensFixture.h"
#include "screens/club/StadiumView.h"

namespace zorbalo::testing {
namespace {

constexpr const char* kScreen = "_Canvas/StadiumView";
// The question stands directly on the canvas beside the stadium screen, not inside it, so its path
// does not start with kScreen.
constexpr const char* kYes = "_Canvas/DialogPopUpSimple/Panel/Buttons/YesButton";

class StadiumViewTest : public FinanceScreensTest {
protected:
    // Makes a new club for each call and runs frames until the screen has settled, so that a press
    // right after it lands. Every lookup goes by path, so a test closes the screen it has open
    // before calling this again.
    StadiumView* Open(int seats, int64_t money) {
        club = MakeHumanClub("Clube Alvorada", seats, money);
        closed = 0;
        controller->ShowStadiumView(club, [this] { ++closed; });
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        return UiHarness::FindComponent<StadiumView>(kScreen);
    }
    static std::string Shown(const char* child) { return UiHarness::ReadText(std::string(kScreen) + "/" + child); }
    static bool BuyEnabled() { return UiHarness::FindComponent<platform::Button>(std::string(kScreen) + "/BuyButton")->interactable; }
    // Find has to return hidden objects too, since its result is dereferenced here even when the
    // price is expected to be hidden. A failed Find elsewhere in these tests therefore means that
    // the object is gone, not just hidden.
    static bool PriceShown() { return UiHarness::Find(std::string(kScreen) + "/InfoPanel/SeatCostValue")->activeSelf(); }

    int closed = 0;
};

TEST_F(StadiumViewTest, EachBlockCostsWhatItsStadiumSizeSaysAndEqualMoneyBuysIt) {
    struct Case {
        int seats;
        int64_t price;
    };
    // 15000 and 20000 are one block apart and pin the step from 1 to 2 million exactly. 95000 is
    // the last size with room for a block: 95000 + 5000 = 100000, the full stadium.
    for (const Case& c : {Case{5000, 1000000}, Case{15000, 1000000}, Case{20000, 2000000}, Case{50000, 3000000},
                          Case{70000, 4000000}, Case{95000, 4000000}}) {
        SCOPED_TRACE(c.seats);
        ASSERT_TRUE(Open(c.seats, c.price));
        EXPECT_EQ(Shown("InfoPanel/SeatCostHeader"), "Price of 5,000 new seats");
        EXPECT_EQ(Shown("InfoPanel/SeatCostValue"), Util::MoneyString(c.price));
        EXPECT_EQ(Shown("InfoPanel/CashValue"), Util::MoneyString(c.price));
        EXPECT_TRUE(BuyEnabled()) << "the money equals the price";

        ASSERT_TRUE(harness->Press(std::string(kScreen) + "/BuyButton"));
        ASSERT_TRUE(harness->Press(kYes));
        EXPECT_EQ(club->stadium->NumberSeats(), c.seats + 5000);
        EXPECT_EQ(club->Money(), 0);
        // The newest entry is the purchase, whatever was booked before it. At 15000 seats it must
        // be -1000000; a price read after the growth to 20000 would book -2000000.
        const auto booked = club->TeamBank()->transactions->Get(club->TeamBank()->transactions->Count() - 1);
        EXPECT_EQ(booked->Type(), TransactionType::Stadium);
        EXPECT_EQ(booked->Amount(), -c.price) << "paid at the price shown, before the seats grew";
        EXPECT_TRUE(booked->Parameters().empty());
        // The season's balance keeps the expense as a positive sum, while the bank's entry is
        // negative.
        EXPECT_EQ(club->teamSeason.seasonBalance.outStadium, c.price);
        EXPECT_EQ(Shown("InfoPanel/SeatsValue"), Util::AttendanceString(c.seats + 5000));
        EXPECT_EQ(Shown("InfoPanel/CashValue"), Util::MoneyString(0));
        EXPECT_FALSE(BuyEnabled());
        EXPECT_TRUE(UiHarness::Find(kScreen)) << "the screen stays open for more";

        // Closes the screen before the next case opens one under the same path. The count must be
        // exactly 1, as Open reset it.
        harness->Press(std::string(kScreen) + "/BackButton");
        harness->RunFrames(2);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(UiHarness::Find(kScreen));
    }
}

TEST_F(StadiumViewTest, ShortOfMoneyOrFullThereIsNothingToBuy) {
    // One unit short of the 3000000 that a block costs at 50000 seats.
    ASSERT_TRUE(Open(50000, 2999999));
    EXPECT_FALSE(BuyEnabled());
    EXPECT_TRUE(PriceShown());
    // Even pressed from code, the purchase is not offered.
    const int screens = LiveScreens();
    // A direct call passes by the disabled button, so the handler itself has to refuse.
    UiHarness::FindComponent<StadiumView>(kScreen)->OnBuySeatsPressed();
    harness->RunFrames(1);
    EXPECT_EQ(LiveScreens(), screens);
    UiHarness::FindComponent<StadiumView>(kScreen)->BackPressed();
    harness->RunFrames(2);

    // The block costs 4000000, so 6000000 stays. That would pay for another block, which leaves
    // the full stadium as the only reason to refuse.
    StadiumView* view = Open(95000, 10000000);
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/BuyButton"));
    ASSERT_TRUE(harness->Press(kYes));
    EXPECT_EQ(club->stadium->NumberSeats(), 100000);
    EXPECT_EQ(Shown("InfoPanel/SeatCostHeader"), "The stadium cannot grow any further");
    EXPECT_FALSE(PriceShown());
    EXPECT_FALSE(BuyEnabled()) << "money left, but no room";
    EXPECT_EQ(club->Money(), 6000000);
    view->OnBuySeatsPressed();
    harness->RunFrames(1);
    EXPECT_FALSE(UiHarness::Find("_Canvas/DialogPopUpSimple"));

    // A new language redraws the figures' headings.
    UseLanguage("ES");
    harness->RunFrames(2);
    EXPECT_EQ(Shown("InfoPanel/SeatCostHeader"), "El estadio no puede crecer más");

    // No is no purchase.
    view->BackPressed();
    harness->RunFrames(2);
    // The language is still Spanish here; the buttons are found by object name, so their captions
    // do not matter.
    Open(30000, 5000000);
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/BuyButton"));
    ASSERT_TRUE(harness->Press("_Canvas/DialogPopUpSimple/Panel/Buttons/NoButton"));
    EXPECT_EQ(club->stadium->NumberSeats(), 30000);
    EXPECT_EQ(club->Money(), 5000000);
}

} // namespace
} // namespace zorbalo::testing
