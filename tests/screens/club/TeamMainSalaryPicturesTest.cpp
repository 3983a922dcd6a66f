// Pictures of the club screen's money dialogs at the three window sizes: a player's raise demand, the forced
// sale of a club in debt and the salary dialog with its picker.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "TeamMainFixture.h"

#include "foundation/Util.h"
#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "platform/ui/RectTransform.h"
#include "ui/PickerScrollList.h"
#include "world/DataManager.h"

namespace zorbalo::testing {
namespace {

// Each test brings the club screen to one state and hands its checks to SaveAtThreeSizes as a
// callback that gets the size's label. The callbacks look up pop-ups and rectangles afresh, so
// each check sees the layout of its own window size.
class SalaryPicturesTest : public TeamMainTest {
protected:
    // The rectangle of a child of the salary dialog, in canvas units.
    platform::UiRect RectIn(TeamMainView* view, const std::string& path) const {
        platform::GameObject* object = view->changeSalaryPanel->FindPath(path);
        // A missing child gives an empty rectangle, which Inside rejects, so a wrong path fails
        // the check instead of passing unnoticed.
        return object ? platform::RectTransform::RectOf(object) : platform::UiRect{};
    }
    // Allows half a unit of rounding at each edge: for an outer x of 100 and width of 400, an
    // inner left edge at 99.6 passes and one at 99.4 fails, and the right edge may reach 500.5. An
    // empty inner rectangle is never inside.
    static bool Inside(const platform::UiRect& inner, const platform::UiRect& outer) {
        return inner.width > 0 && inner.height > 0 && inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f &&
               inner.x + inner.width <= outer.x + outer.width + 0.5f &&
               inner.y + inner.height <= outer.y + outer.height + 0.5f;
    }
};

TEST_F(SalaryPicturesTest, ARaiseDemand) {
    MakeWorld();
    TeamMainView* view = Open();
    ASSERT_NE(view, nullptr);
    // Clears the dialogs of the opening, so that the newest pop-up later on is the raise demand.
    ClubTurn::AnswerAll(*harness);
    const auto player = human->Players()->Player(6);
    // Locks the whole squad and then frees one player, so that the demand can only be his and the
    // text can be checked for his name. The loop locks him as well, so the unlocking has to come
    // after it.
    for (const auto& item : *human->Players()) std::static_pointer_cast<Player>(item)->SetLockedFor(1);
    player->SetLockedFor(0);
    player->ChangeSalaryWithoutBlocking(800);
    view->CheckPlayerSalaries();
    harness->RunFrames(ClubTurn::kShowFrames);
    SaveAtThreeSizes("ClubRaiseDemand", [&](const std::string& size) {
        DialogPopUpView* popUp = ClubTurn::TopPopUp();
        ASSERT_NE(popUp, nullptr) << size;
        EXPECT_EQ(ClubTurn::TitleOf(popUp), "Salary raise") << size;
        const std::string text = ClubTurn::TextOf(popUp);
        EXPECT_NE(text.find(player->Name()), std::string::npos) << size << ": " << text;
        EXPECT_NE(text.find(Util::MoneyString(800)), std::string::npos) << size << ": " << text;
        // The demanded sum is read from the view, not fixed here; the field holds -1 while there
        // is no demand.
        EXPECT_NE(text.find(Util::MoneyString(view->playerSalaryDemand)), std::string::npos) << size;
        EXPECT_TRUE(ClubTurn::Offers(popUp, ClubTurn::Answer::Yes) && ClubTurn::Offers(popUp, ClubTurn::Answer::No));
    });
}

TEST_F(SalaryPicturesTest, TheForcedSaleOfAClubInDebt) {
    MakeWorld();
    // Replaces the money from MakeWorld before the screen opens, because the message of the forced
    // sale comes with the opening.
    human->InitBank(-3'000'000);
    const auto player = human->Players()->Player(4);
    // The offer holds a bare pointer to the bidder; the fixture's divisions keep that club alive.
    player->SetBestOfferTeam(divisions[0]->teams.Get(2).get());
    player->SetBestOfferValue(40000);
    // No AnswerAll after this one: it would press OK on the forced sale's message too, and there
    // would be nothing left to picture.
    TeamMainView* view = Open();
    ASSERT_NE(view, nullptr);
    // The dialogs opened after the forced sale's message (the sponsorship) stand above it: answered first.
    for (int i = 0; i < 5 && ClubTurn::TopPopUp() && ClubTurn::TextOf(ClubTurn::TopPopUp()).find(human->Name()) ==
                                                         std::string::npos;
         ++i) {
        // The loop knows the forced sale's message by the club's name in its text and stops there
        // without answering it. Any pop-up above it must offer OK, or the test ends here. Five
        // rounds are the limit; if the message is still covered after them, the checks below fail.
        ASSERT_TRUE(ClubTurn::Press(*harness, ClubTurn::TopPopUp(), ClubTurn::Answer::Ok));
        harness->RunFrames(ClubTurn::kShowFrames);
    }
    SaveAtThreeSizes("ClubForcedSale", [&](const std::string& size) {
        DialogPopUpView* popUp = ClubTurn::TopPopUp();
        ASSERT_NE(popUp, nullptr) << size;
        const std::string text = ClubTurn::TextOf(popUp);
        EXPECT_NE(text.find(human->Coach()->Name()), std::string::npos) << size << ": " << text;
        EXPECT_NE(text.find(human->Name()), std::string::npos) << size << ": " << text;
        EXPECT_TRUE(ClubTurn::Offers(popUp, ClubTurn::Answer::Ok)) << size;
    });
    EXPECT_EQ(view->playerSalaryDemand, -1) << "no raise demand in the turn of a forced sale";
}

TEST_F(SalaryPicturesTest, TheSalaryDialog) {
    MakeWorld();
    TeamMainView* view = Open();
    ASSERT_NE(view, nullptr);
    ClubTurn::AnswerAll(*harness);
    const auto player = human->Players()->Player(6);
    // The thousands (12) and the hundreds (3) differ, so a picker that mixed them up would not
    // give 12300 back.
    player->ChangeSalaryWithoutBlocking(12300);
    // Stands in for choosing the player in the list, and has to come before the press, which opens
    // the dialog for the selected player.
    view->selectedPlayer = player;
    view->ChangeSalaryPressed();
    harness->RunFrames(ClubTurn::kShowFrames);
    SaveAtThreeSizes("ClubSalaryDialog", [&](const std::string& size) {
        ASSERT_TRUE(view->changeSalaryPanel->activeInHierarchy()) << size;
        // Nothing has touched the picker yet, so it must start at the player's current salary.
        EXPECT_EQ(view->PickedSalary(), 12300) << size;
        const platform::UiRect content = RectIn(view, "Content");
        for (const char* part : {"Content/SalaryPanelMain/PlayerNameText", "Content/SalaryPanelMain/CurrentSalaryText",
                                 "Content/SalaryPanelMain/SalaryArea/Increase1000",
                                 "Content/SalaryPanelMain/SalaryArea/Decrease100",
                                 "Content/SalaryPanelMain/SalaryArea/SalaryPicker/ColumnList/FirstColumn",
                                 "Content/SalaryPanelMain/SalaryArea/SalaryPicker/ColumnList/SecondColumn",
                                 "Content/ProposeButton", "Content/CancelButton"})
            EXPECT_TRUE(Inside(RectIn(view, part), content)) << size << ": " << part << " outside the dialog";
        const auto text = [&](const char* path) {
            // The path uses the screen object's own name. A missing text gives "?", which fails
            // the comparison below rather than dereferencing null.
            auto* t = UiHarness::FindComponent<platform::Text>(std::string("_Canvas/") + view->gameObject()->name +
                                                               "/ChangeSalaryPanel/Content/SalaryPanelMain/" + path);
            return t ? t->text : std::string("?");
        };
        EXPECT_EQ(text("PlayerNameText"), player->Name());
        EXPECT_EQ(text("CurrentSalaryText"), "Current salary: " + Util::MoneyString(12300));
    });
}

} // namespace
} // namespace zorbalo::testing
