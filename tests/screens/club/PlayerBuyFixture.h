// What the transfer search's tests share: a human coach's club with money, computer clubs whose squads are on
// the market at their direct prices, every player in the world's list club by club, and the screen opened
// through the controller with paths to its parts.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "model/ListOfPlayers.h"
#include "model/ListOfTeams.h"
#include "model/Player.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "screens/club/FinanceScreensFixture.h"
#include "screens/club/PlayerBuyView.h"
#include "ui/ParametersView.h"

namespace zorbalo::testing {

class PlayerBuyTest : public FinanceScreensTest {
protected:
    static constexpr const char* kScreen = "_Canvas/PlayerBuyView";
    static constexpr const char* kOptions = "_Canvas/PlayerBuyView/SearchPanel/Options/";
    static constexpr const char* kRows = "_Canvas/PlayerBuyView/PlayersFoundPanel/TablePanel/Viewport/Content";
    static constexpr const char* kPicker = "_Canvas/ParametersView";
    static constexpr const char* kPickerContent = "_Canvas/ParametersView/GridPanel/Viewport/Content";
    static constexpr const char* kPickerRows = "_Canvas/ParametersView/GridPanel/Viewport/Content/";
    static constexpr const char* kDialog = "_Canvas/DialogPopUpSimple/Panel/";

    void TearDown() override {
        rivals.clear();
        FinanceScreensTest::TearDown();
    }

    // The buying club first in the world's list, then `clubs` computer clubs of 25 players each, all of whose
    // players are for sale.
    void MakeMarket(int clubs, int64_t money) {
        club = MakeHumanClub("Clube Alvorada", 20000, money);
        AddToWorld(club);
        for (int i = 0; i < clubs; ++i) {
            auto rival = MakeClub(fmt::format("Rival {}", i));
            rival->UpdateDirectSellPrices();
            for (int p = 0; p < rival->Players()->Count(); ++p)
                ASSERT_GT(rival->Players()->Player(p)->directSellPrice, 0) << rival->Name() << " " << p;
            AddToWorld(rival);
            rivals.push_back(rival);
        }
    }
    void AddToWorld(const std::shared_ptr<Team>& team) {
        dataManager->allTeams->Add(team);
        for (int p = 0; p < team->Players()->Count(); ++p) dataManager->allPlayers->Add(team->Players()->Player(p));
    }

    PlayerBuyView* Open() {
        closed = 0;
        controller->ShowPlayerBuyView(club->Coach(), [this] { ++closed; });
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        return UiHarness::FindComponent<PlayerBuyView>(kScreen);
    }
    // The search button, then frames enough for the rows and their fade-in.
    void Search() {
        ASSERT_TRUE(harness->Press(std::string(kScreen) + "/SearchPanel/SearchButton"));
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
    }
    static std::vector<platform::GameObject*> Rows() { return ListRowsAt(kRows); }
    // The names of the rows, in order.
    static std::vector<std::string> RowNames() {
        std::vector<std::string> names;
        for (const platform::GameObject* row : Rows()) names.push_back(CellText(row, "Name"));
        return names;
    }
    static std::string Option(const std::string& path) { return UiHarness::ReadText(kOptions + path); }
    static platform::Slider* SliderAt(const std::string& row) {
        return UiHarness::FindComponent<platform::Slider>(kOptions + row + "/Slider");
    }
    static bool PanelShown(const char* panel) {
        const platform::GameObject* object = UiHarness::Find(std::string(kScreen) + "/" + panel);
        return object && object->activeSelf();
    }

    // In an open picker: presses the row with that key, then the picker's back button, which saves it.
    void Choose(const std::string& key) {
        ASSERT_TRUE(harness->Press(kPickerRows + key + "/ParameterCheckbox")) << key;
        ASSERT_TRUE(harness->Press(std::string(kPicker) + "/BackButton"));
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
    }
    static bool Marked(const std::string& key) {
        auto* toggle = UiHarness::FindComponent<platform::Toggle>(kPickerRows + key + "/ParameterCheckbox");
        return toggle && toggle->isOn();
    }

    std::vector<std::shared_ptr<Team>> rivals;
    int closed = 0;
};

} // namespace zorbalo::testing
