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

#include "foundation/ListOfParameters.h"
#include "foundation/ZorObject.h"
#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "screens/club/TeamMainFixture.h"
#include "ui/MsgDlgView.h"
#include "ui/ParametersView.h"
#include "world/DataManager.h"
#include "world/GameProperties.h"

namespace zorbalo::testing {
namespace {

class TeamMainViewMenusTest : public TeamMainTest {
protected:
    // The club screen of the human club, its opening dialogs answered.
    TeamMainView* OpenScreen() {
        TeamMainView* view = Open();
        if (!view) return nullptr;
        ClubTurn::AnswerAll(*harness);
        harness->RunFrames(2);
        return view;
    }

    // The live items of the open menu, in order.
    static std::vector<platform::GameObject*> Items(const TeamMainView& view) {
        std::vector<platform::GameObject*> items;
        const platform::GameObject* group = view.menuGroup->gameObject();
        for (int i = 0; i < group->ChildCount(); ++i)
            if (platform::GameObject* child = group->Child(i); !child->IsDestroyed()) items.push_back(child);
        return items;
    }
    static std::vector<std::string> ItemNames(const TeamMainView& view) {
        std::vector<std::string> names;
        for (const auto* item : Items(view)) names.push_back(item->name);
        return names;
    }
    static platform::GameObject* Item(const TeamMainView& view, const std::string& name) {
        for (auto* item : Items(view))
            if (item->name == name) return item;
        return nullptr;
    }
    static std::string ItemText(const TeamMainView& view, const std::string& name) {
        platform::GameObject* item = Item(view, name);
        const auto* text = item ? item->GetComponentInChildren<platform::Text>(true) : nullptr;
        return text ? text->text : std::string("<no item>");
    }
    // Clicks the item's button as a tap would (items below the panel's scroll view included).
    static bool Click(const TeamMainView& view, const std::string& name) {
        platform::GameObject* item = Item(view, name);
        auto* button = item ? item->GetComponent<platform::Button>() : nullptr;
        if (!button) {
            ADD_FAILURE() << "no menu item \"" << name << "\"";
            return false;
        }
        button->Press();
        return true;
    }
    static bool MenuShown(const TeamMainView& view) { return view.menuPanel->activeSelf(); }

    // The newest screen on the canvas with that component, or nullptr.
    template <class V> static V* Newest() {
        const auto all = ClubTurn::OnCanvas<V>();
        return all.empty() ? nullptr : all.back();
    }
    // The rows of the newest parameter grid as "label|value" ("# title" for a section title).
    std::vector<std::string> TableRows() {
        harness->RunFrames(1);
        auto* grid = Newest<ParametersView>();
        std::vector<std::string> rows;
        if (!grid) return {"<no table>"};
        for (const auto& item : *grid->allParameters) {
            const auto* row = static_cast<const ZorParameter*>(item.get());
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
    const char* name;
    int keepers, defenders, midfielders, forwards;
    std::vector<std::string> enabled;
};

TEST_F(TeamMainViewMenusTest, TheFormationsAreEnabledByThePlayersAvailableInEveryPositionGoalkeeperIncluded) {
    const std::vector<std::string> all = {"3-3-4", "3-4-3", "3-5-2", "4-2-4", "4-3-3", "4-4-2",
                                          "4-5-1", "5-3-2", "5-4-1", "5-5-0", "6-3-1", "6-4-0"};
    const FormationCase cases[] = {
        {"the full squad", 3, 8, 8, 6, all},
        {"both goalkeepers out", 0, 8, 8, 6, {}},
        {"3-3-4 exactly", 1, 3, 3, 4, {"3-3-4"}},
        {"one defender short of 3-3-4", 1, 2, 3, 4, {}},
        {"no forwards", 1, 6, 5, 0, {"5-5-0", "6-4-0"}},
    };
    MakeWorld();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& item : *human->Players()) {
            auto* player = static_cast<Player*>(item.get());
            player->SetInjured(0);
            player->SetSuspended(0);
        }
        LeaveAvailable(PlayerPosition::Goalkeeper, c.keepers);
        LeaveAvailable(PlayerPosition::Defender, c.defenders);
        LeaveAvailable(PlayerPosition::Midfield, c.midfielders);
        LeaveAvailable(PlayerPosition::Forward, c.forwards);
        TeamMainView* view = OpenScreen();
        ASSERT_TRUE(view);
        view->MatchPressed();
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
            const bool isStandard = text->color == platform::UiColor(standard);
            EXPECT_TRUE(isStandard || text->color == platform::UiColor(disabled)) << formation;
            if (isStandard) enabled.push_back(formation);
        }
        EXPECT_EQ(enabled, c.enabled);
        // A disabled formation cannot be chosen: the menu stays and no line-up screen opens.
        if (c.enabled.size() < all.size()) {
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
        view->Close();
        harness->RunFrames(2);
    }
}

TEST_F(TeamMainViewMenusTest, PickingAFormationFromTheMatchMenuOpensItsLineUpAndEndsTheTurn) {
    MakeWorld();
    TeamMainView* view = OpenScreen();
    ASSERT_TRUE(view);
    ASSERT_TRUE(harness->Press("_Canvas/TeamMainView/MainButtons/MatchButton"));
    harness->RunFrames(2);
    ASSERT_TRUE(MenuShown(*view));
    ASSERT_TRUE(Click(*view, "4-4-2"));
    harness->RunFrames(ClubTurn::kShowFrames);
    // The line-up of 1-4-4-2: one goalkeeper, four defenders, four midfielders and two forwards.
    std::array<int, 4> starting{};
    for (const auto& item : *human->Players()) {
        const auto* player = static_cast<const Player*>(item.get());
        if (player->selected == PlayerSelected::Playing) ++starting[static_cast<size_t>(player->position)];
    }
    EXPECT_EQ(starting, (std::array<int, 4>{1, 4, 4, 2}));
    EXPECT_FALSE(MenuShown(*view));
    ASSERT_TRUE(ClubTurn::ConfirmLineUp(*harness));
    for (int i = 0; i < 20 && !human->teamMatch.Prepared(); ++i) harness->RunFrames(1);
    EXPECT_TRUE(human->teamMatch.Prepared());
}

} // namespace
} // namespace zorbalo::testing
