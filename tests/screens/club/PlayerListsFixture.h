// What the tests of the sell screen, the squad list and the transfer log share: the finance screens' fixture
// (harness, controller, clubs of 25 players in position order, a human coach's club), bids put on players,
// the rows of a list by their player's name, and the yes/no and OK pop-ups answered as a coach answers them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "model/Team.h"
#include "platform/ui/Button.h"
#include "screens/club/FinanceScreensFixture.h"

namespace zorbalo::testing {

class PlayerListsTest : public FinanceScreensTest {
protected:
    static constexpr const char* kPopUp = "_Canvas/DialogPopUpSimple";

    void TearDown() override {
        bidders.clear();
        FinanceScreensTest::TearDown();
    }

    // A computer club in the world's list that bids; with money below zero it will offer nothing when asked
    // again.
    std::shared_ptr<Team> MakeBidder(const std::string& name, int64_t money) {
        auto team = MakeClub(name);
        team->InitBank(money);
        dataManager->allTeams->Add(team);
        bidders.push_back(team);
        return team;
    }
    static void Bid(Player& player, Team& bidder, int64_t value) {
        player.SetBestOfferTeam(&bidder);
        player.SetBestOfferValue(value);
    }
    static std::shared_ptr<Player> PlayerAt(const Team& team, int index) { return team.Players()->Player(index); }

    // The live rows' "Name" texts, in order.
    static std::vector<std::string> RowNames(const std::string& grid, const char* child = "Name") {
        std::vector<std::string> names;
        for (platform::GameObject* row : ListRowsAt(grid)) names.push_back(CellText(row, child));
        return names;
    }
    // The live row whose child shows `name`, or nullptr.
    static platform::GameObject* RowOf(const std::string& grid, const std::string& name,
                                       const char* child = "Name") {
        for (platform::GameObject* row : ListRowsAt(grid))
            if (CellText(row, child) == name) return row;
        return nullptr;
    }
    // Taps a row where it shows, one frame.
    void TapRow(platform::GameObject* row) { harness->TapAt(UiHarness::CenterOf(row)); }

    // The open pop-up (the newest), its text, and a press of one of its buttons ("YesButton", "NoButton",
    // "OkButton") followed by a frame.
    static int OpenPopUps() {
        int count = 0;
        platform::GameObject* canvas = UiHarness::Find("_Canvas");
        for (int i = 0; canvas && i < canvas->ChildCount(); ++i)
            if (canvas->Child(i)->name == "DialogPopUpSimple" && !canvas->Child(i)->IsDestroyed()) ++count;
        return count;
    }
    static std::string PopUpText() { return UiHarness::ReadText(std::string(kPopUp) + "/Panel/Description"); }
    void Answer(const char* button) {
        harness->RunFrames(2);
        ASSERT_TRUE(harness->Press(std::string(kPopUp) + "/Panel/Buttons/" + button));
        harness->RunFrames(1);
    }

    std::vector<std::shared_ptr<Team>> bidders;
};

} // namespace zorbalo::testing
