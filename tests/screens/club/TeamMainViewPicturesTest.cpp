// Pictures of the club screen as a coach sees it at a portrait phone's, a landscape phone's and a desktop
// window's size: a squad with an injured player, a suspended one (also injured), locked players and goals in
// the coming match's competition. Each size also checks that nothing lies outside the canvas and that the
// header texts and every row's texts were drawn whole on one line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TeamMainFixture.h"
#include "foundation/Util.h"
#include "model/ListOfPlayers.h"
#include "model/Player.h"
#include "platform/ui/Image.h"

namespace zorbalo::testing {
namespace {

TEST_F(TeamMainTest, PicturesOfTheClubScreenWithMarksAndGoals) {
    MakeWorld();
    auto& squad = *human->Players();
    const int goalsIndex = match->StrikersListIndex();
    // The players by their place before the screen shuffles and sorts the squad.
    std::vector<std::shared_ptr<Player>> players;
    for (int i = 0; i < squad.Count(); ++i) players.push_back(squad.Get(i));
    players[9]->SetInjured(3);
    players[12]->SetSuspended(2);
    players[12]->SetInjured(4);
    players[15]->SetSalary(players[15]->Salary() + 1000); // a new contract locks him
    players[20]->playerSeason.goalsScored[static_cast<size_t>(goalsIndex)] = 7;
    players[21]->playerSeason.goalsScored[static_cast<size_t>(goalsIndex)] = 12;
    TeamMainView* screen = Open();
    ASSERT_NE(screen, nullptr);
    ClubTurn::AnswerAll(*harness);
    harness->RunFrames(4);

    const auto row = [&](int i) { return screen->playerObjList.at(players[static_cast<size_t>(i)]).Get(); };
    // The suspension wins over the injury.
    EXPECT_EQ(Util::GetGameObjectText(row(12), "Suspended/Text")->text, "2");
    EXPECT_EQ(Util::GetGameObjectImage(row(12), "Suspended/Icon")->sprite, screen->redCardIcon);
    EXPECT_EQ(Util::GetGameObjectImage(row(9), "Suspended/Icon")->sprite, screen->injuryIcon);
    EXPECT_EQ(Util::GetGameObjectText(row(20), "Goals")->text, "7");
    EXPECT_EQ(Util::GetGameObjectText(row(3), "Goals")->text, "");
    EXPECT_TRUE(Util::GetGameObject(row(15), "Icon")->activeInHierarchy()) << "the lock mark";

    std::vector<std::pair<std::string, platform::GameObject*>> texts;
    for (const auto* ref : {&screen->titleText, &screen->matchHomeTeamName, &screen->matchAwayTeamName,
                            &screen->bankAmount, &screen->salariesAmount, &screen->myStadium})
        texts.emplace_back(ref->Get()->gameObject()->name, ref->Get()->gameObject());
    for (const auto& [player, object] : screen->playerObjList)
        for (const char* child : {"Name", "Value", "Position", "Skill"})
            texts.emplace_back(player->Name() + " " + child, object.Get()->FindPath(child));
    SaveAtThreeSizes("TeamMainView_Squad", [&](const std::string& size) {
        EXPECT_EQ(UiHarness::GeometryErrors(screen->gameObject()), std::vector<std::string>{}) << size;
        for (const auto& [what, object] : texts) {
            auto* text = object ? object->GetComponent<platform::Text>() : nullptr;
            ASSERT_TRUE(text) << what;
            if (!object->activeInHierarchy()) continue; // a row scrolled out of the view is not drawn
            int width = 0, drawn = 0;
            const auto lines = UiHarness::DrawnLines(text, &width, &drawn);
            EXPECT_EQ(lines.size(), 1u) << size << " " << what << ": \"" << text->text << "\"";
            EXPECT_LE(drawn, width) << size << " " << what << " is cut";
        }
    });
}

} // namespace
} // namespace zorbalo::testing
