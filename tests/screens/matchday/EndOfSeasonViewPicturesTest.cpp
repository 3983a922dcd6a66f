// Pictures of the end-of-season screen at a portrait phone's, a landscape phone's and a desktop window's size:
// a full season (long club names, a present coach among the winners) and one without a third club and without
// an international cup. Each checks the places and blocks the picture shows, that nothing lies outside the
// canvas, that the blocks do not overlap one another or the back button, and that every text is drawn whole at a
// readable size.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/matchday/DrawnTexts.h"
#include "screens/matchday/EndOfSeasonView.h"
#include "screens/matchday/MatchDayFixture.h"

namespace zorbalo::testing {
namespace {

constexpr const char* kScreen = "_Canvas/EndOfSeasonView";

class EndOfSeasonViewPicturesTest : public MatchDayTest {
protected:
    void Show(const std::shared_ptr<Team>& third, const std::shared_ptr<Team>& international,
              const std::string& name) {
        const auto& teams = divisions[0]->teams;
        platform::StartTask(Canvas(),
                            controller->ShowEndSeasonView(teams.Get(0), teams.Get(1), third, teams.Get(3),
                                                          international, teams.Get(5), 0.0f),
                            "Test.ShowEndSeasonView");
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        auto* view = UiHarness::FindComponent<EndOfSeasonView>(kScreen);
        ASSERT_TRUE(view);
        // What the picture shows: the places, the present coach in his colour, the cup blocks only with a winner.
        EXPECT_EQ(Read("LeaguePanel/First/Team"), teams.Get(0)->Name());
        EXPECT_EQ(Read("LeaguePanel/First/Coach"), teams.Get(0)->Coach()->Name());
        EXPECT_EQ(UiHarness::FindComponent<platform::Text>(std::string(kScreen) + "/LeaguePanel/First/Coach")->color,
                  platform::UiColor(dataManager->COLOR_COACH_HUMAN));
        EXPECT_EQ(Read("LeaguePanel/Second/Team"), teams.Get(1)->Name());
        EXPECT_EQ(Shown("LeaguePanel/Third/Team"), third != nullptr);
        if (third) {
            EXPECT_EQ(Read("LeaguePanel/Third/Team"), third->Name());
        }
        EXPECT_EQ(Read("NationalCupPanel/Team"), teams.Get(3)->Name());
        EXPECT_EQ(Shown("InternationalCupPanel"), international != nullptr);
        if (international) {
            EXPECT_EQ(Read("InternationalCupPanel/Team"), international->Name());
        }
        EXPECT_EQ(Read("BestAttackPanel/Team"), teams.Get(5)->Name());
        EXPECT_EQ(Read("BestAttackPanel/Goals"), std::to_string(teams.Get(5)->teamSeason.goalsFor));
        shownTexts.clear();
        shownBlocks.clear();
        for (const char* part : {"LeaguePanel/First/Team", "LeaguePanel/Second/Team", "LeaguePanel/Third/Team",
                                 "NationalCupPanel/Team", "InternationalCupPanel/Team", "BestAttackPanel/Goals"})
            shownTexts[part] = Read(part);
        for (const char* part : {"InternationalCupPanel", "LeaguePanel/Third/Team"})
            shownBlocks[part] = Shown(part);
        SaveAtThreeSizes("endofseason-" + name, [&](const std::string& size) {
            EXPECT_EQ(UiHarness::GeometryErrors(view->gameObject()), std::vector<std::string>{}) << size;
            EXPECT_EQ(TextFaults(view->gameObject()), std::vector<std::string>{}) << size;
            BlocksApart(size);
        });
        view->BackButtonPressed();
        harness->RunFrames(2);
    }

    // What the last screen shown read, by part, for the test's own checks after it closed.
    std::map<std::string, std::string> shownTexts;
    std::map<std::string, bool> shownBlocks;

    static std::string Read(std::string_view part) {
        return UiHarness::ReadText(std::string(kScreen) + "/" + std::string(part));
    }
    static bool Shown(std::string_view part) {
        const platform::GameObject* o = UiHarness::Find(std::string(kScreen) + "/" + std::string(part));
        return o && o->activeInHierarchy();
    }

    // The shown blocks and the back button share no area.
    static void BlocksApart(const std::string& size) {
        std::vector<std::pair<std::string, platform::UiRect>> blocks;
        for (const char* block :
             {"LeaguePanel", "NationalCupPanel", "InternationalCupPanel", "BestAttackPanel", "BackButton"}) {
            const platform::GameObject* o = UiHarness::Find(std::string(kScreen) + "/" + block);
            if (o && o->activeInHierarchy()) blocks.emplace_back(block, platform::RectTransform::RectOf(o));
        }
        for (size_t i = 0; i < blocks.size(); ++i)
            for (size_t j = i + 1; j < blocks.size(); ++j) {
                const platform::UiRect& a = blocks[i].second;
                const platform::UiRect& b = blocks[j].second;
                const bool apart = a.xMax() <= b.xMin() + 0.5f || b.xMax() <= a.xMin() + 0.5f ||
                                   a.yMax() <= b.yMin() + 0.5f || b.yMax() <= a.yMin() + 0.5f;
                EXPECT_TRUE(apart) << size << ": " << blocks[i].first << " overlaps " << blocks[j].first;
            }
    }
};

TEST_F(EndOfSeasonViewPicturesTest, AFullSeasonAndOneWithoutAThirdClubOrAnInternationalCup) {
    MakeDivisions(1, 6);
    const auto& teams = divisions[0]->teams;
    teams.Get(0)->SetName("Sporting Clube de Vila Nova");
    teams.Get(3)->SetName("Atlético Desportivo do Porto");
    teams.Get(4)->SetName("Real Sociedad Deportiva");
    MakePresent(*teams.Get(0));
    teams.Get(5)->teamSeason.goalsFor = 87;
    Show(teams.Get(2), teams.Get(4), "full");
    // The full season names every winner, the long names whole.
    EXPECT_EQ(shownTexts["LeaguePanel/First/Team"], "Sporting Clube de Vila Nova");
    EXPECT_EQ(shownTexts["LeaguePanel/Third/Team"], teams.Get(2)->Name());
    EXPECT_EQ(shownTexts["NationalCupPanel/Team"], "Atlético Desportivo do Porto");
    EXPECT_EQ(shownTexts["InternationalCupPanel/Team"], "Real Sociedad Deportiva");
    EXPECT_EQ(shownTexts["BestAttackPanel/Goals"], "87");
    EXPECT_TRUE(shownBlocks["InternationalCupPanel"]);
    EXPECT_TRUE(shownBlocks["LeaguePanel/Third/Team"]);

    Show(nullptr, nullptr, "no-third-no-international");
    // Without a third club and an international cup their places are hidden; the rest stays.
    EXPECT_FALSE(shownBlocks["InternationalCupPanel"]);
    EXPECT_FALSE(shownBlocks["LeaguePanel/Third/Team"]);
    EXPECT_EQ(shownTexts["LeaguePanel/Second/Team"], teams.Get(1)->Name());
    EXPECT_EQ(shownTexts["NationalCupPanel/Team"], "Atlético Desportivo do Porto");
}

} // namespace
} // namespace zorbalo::testing
