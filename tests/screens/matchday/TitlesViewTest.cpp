// The titles screen through the harness: a first season's empty pages, the season winners newest first with
// light and dark rows (a season without a league winner, a winner whose club is gone and a club that had no
// coach among them), the coaches with titles in title order with the cup-only ones after every league winner,
// and paging between the pages without rebuilding them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/BooleanObj.h"
#include "model/ListOfCoaches.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/matchday/MatchDayFixture.h"
#include "screens/matchday/TitlesView.h"
#include "world/LastWinnersRecord.h"

namespace zorbalo::testing {
namespace {

constexpr const char* kScreen = "_Canvas/TitlesView";
constexpr const char* kWinners = "_Canvas/TitlesView/LastWinnersPanel/ListPanel/Viewport/Content";
constexpr const char* kCoaches = "_Canvas/TitlesView/CoachTitlesPanel/ListPanel/Viewport/Content";

using Pair = std::pair<std::shared_ptr<Team>, std::shared_ptr<Coach>>;

class TitlesViewTest : public MatchDayTest {
protected:
    TitlesView* Open() {
        controller->ShowTitlesView();
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        return UiHarness::FindComponent<TitlesView>(kScreen);
    }
    // A finished season's record, appended as the newest; a pair with neither club nor coach is no winner.
    void AddSeason(const Pair& league, const Pair& national, const Pair& international) {
        auto record = std::make_shared<LastWinnersRecord>();
        const auto set = [&record](CompetitionType type, const Pair& pair) {
            if (pair.first || pair.second) record->SetLastWinner(type, pair.first, pair.second);
        };
        set(CompetitionType::League, league);
        set(CompetitionType::NationalCup, national);
        set(CompetitionType::InternationalCup, international);
        dataManager->properties.lastWinners.Add(record);
    }
    static std::vector<platform::GameObject*> Rows(const char* list) { return ListRowsAt(list); }
    static platform::UiColor ColourAt(const platform::GameObject* row, std::string_view path) {
        return row->FindPath(path)->GetComponent<platform::Text>()->color;
    }
    static platform::UiColor Background(const platform::GameObject* row) {
        return row->FindPath("DisplayBackground")->GetComponent<platform::Image>()->color;
    }
    static bool Interactable(std::string_view button) {
        const auto* b = UiHarness::FindComponent<platform::Button>(std::string(kScreen) + "/" + std::string(button));
        return b && b->interactable;
    }
    static bool PageShown(std::string_view page) {
        const platform::GameObject* o = UiHarness::Find(std::string(kScreen) + "/" + std::string(page));
        return o && o->activeInHierarchy();
    }
    // The coach's titles by competition type: national cup, international cup, league.
    static std::shared_ptr<Coach> WithTitles(const std::shared_ptr<Coach>& coach, int league, int national,
                                             int international) {
        coach->titles[static_cast<size_t>(CompetitionType::League)] = league;
        coach->titles[static_cast<size_t>(CompetitionType::NationalCup)] = national;
        coach->titles[static_cast<size_t>(CompetitionType::InternationalCup)] = international;
        return coach;
    }
};

TEST_F(TitlesViewTest, AFirstSeasonShowsEmptyPagesAndTheButtonsFollowThePage) {
    MakeDivisions(1, 4);
    for (int c = 0; c < 4; ++c)
        dataManager->allCoaches->Add(divisions[0]->teams.Get(c)->Coach());
    TitlesView* view = Open();
    ASSERT_TRUE(view);
    EXPECT_FLOAT_EQ(view->gameObject()->GetComponent<platform::CanvasGroup>()->alpha, 1.0f);
    EXPECT_EQ(UiHarness::ReadText(std::string(kScreen) + "/TitleBar/Title"), "Titles");
    EXPECT_TRUE(PageShown("LastWinnersPanel"));
    EXPECT_FALSE(PageShown("CoachTitlesPanel"));
    EXPECT_TRUE(view->lastWinnersListFilled);
    EXPECT_EQ(Rows(kWinners).size(), 0u);
    EXPECT_FALSE(Interactable("PreviousButton"));
    EXPECT_TRUE(Interactable("NextButton"));

    // No coach has a title yet.
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/NextButton"));
    harness->RunFrames(4);
    EXPECT_FALSE(PageShown("LastWinnersPanel"));
    EXPECT_TRUE(PageShown("CoachTitlesPanel"));
    EXPECT_TRUE(view->coachTitlesListfilled);
    EXPECT_EQ(Rows(kCoaches).size(), 0u);
    EXPECT_TRUE(Interactable("PreviousButton"));
    EXPECT_FALSE(Interactable("NextButton"));

    const std::shared_ptr<BooleanObj> back = view->backPressed;
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/BackButton"));
    harness->RunFrames(1);
    EXPECT_TRUE(back->Value());
    EXPECT_EQ(UiHarness::Find(kScreen), nullptr);
}

TEST_F(TitlesViewTest, TheWinnersAreListedNewestFirstOnLightAndDarkRows) {
    MakeDivisions(1, 6);
    std::shared_ptr<Team> club[6];
    for (int c = 0; c < 6; ++c)
        club[c] = divisions[0]->teams.Get(c);
    MakePresent(*club[3]);
    // Oldest: every competition won.
    AddSeason({club[0], club[0]->Coach()}, {club[1], club[1]->Coach()}, {club[2], club[2]->Coach()});
    // No national cup winner; the international cup's club had no coach.
    AddSeason({club[3], club[3]->Coach()}, {}, {club[4], nullptr});
    // Newest: no league pair (a damaged record), a national cup winner whose club is gone, no international cup.
    AddSeason({}, {nullptr, club[5]->Coach()}, {});

    ASSERT_TRUE(Open());
    const auto rows = Rows(kWinners);
    ASSERT_EQ(rows.size(), 3u);
    // Light, dark, light.
    EXPECT_EQ(Background(rows[0]), dataManager->COLOR_OBSCURE_LIST_LIGHT);
    EXPECT_EQ(Background(rows[1]), dataManager->COLOR_OBSCURE_LIST_DARK);
    EXPECT_EQ(Background(rows[2]), dataManager->COLOR_OBSCURE_LIST_LIGHT);

    // The newest season's row is shown, every block as the row template has it.
    for (const char* block : {"LeagueWinner", "NationalWinner", "InternationalWinner"}) {
        EXPECT_EQ(CellText(rows[0], std::string(block) + "/TeamName"), "") << block;
        EXPECT_EQ(CellText(rows[0], std::string(block) + "/CoachName"), "") << block;
        EXPECT_EQ(rows[0]->FindPath(std::string(block) + "/Shirt")->GetComponent<platform::Image>()->sprite,
                  nullptr)
            << block;
    }
    // The season before: the present coach in his colour, the club without a coach with an empty name in the
    // standard colour.
    EXPECT_EQ(CellText(rows[1], "LeagueWinner/TeamName"), club[3]->Name());
    EXPECT_EQ(CellText(rows[1], "LeagueWinner/CoachName"), "Ana");
    EXPECT_EQ(ColourAt(rows[1], "LeagueWinner/CoachName"), dataManager->COLOR_COACH_HUMAN);
    EXPECT_EQ(CellText(rows[1], "NationalWinner/TeamName"), "");
    EXPECT_EQ(CellText(rows[1], "InternationalWinner/TeamName"), club[4]->Name());
    EXPECT_EQ(CellText(rows[1], "InternationalWinner/CoachName"), "");
    EXPECT_EQ(ColourAt(rows[1], "InternationalWinner/CoachName"), dataManager->COLOR_COACH_STANDARD);
    // The oldest season at the bottom, complete.
    EXPECT_EQ(CellText(rows[2], "LeagueWinner/TeamName"), club[0]->Name());
    EXPECT_EQ(CellText(rows[2], "LeagueWinner/CoachName"), club[0]->Coach()->Name());
    EXPECT_EQ(ColourAt(rows[2], "LeagueWinner/CoachName"), dataManager->COLOR_COACH_STANDARD);
    EXPECT_EQ(CellText(rows[2], "NationalWinner/TeamName"), club[1]->Name());
    EXPECT_EQ(CellText(rows[2], "NationalWinner/CoachName"), club[1]->Coach()->Name());
    EXPECT_EQ(CellText(rows[2], "InternationalWinner/TeamName"), club[2]->Name());
    EXPECT_EQ(CellText(rows[2], "InternationalWinner/CoachName"), club[2]->Coach()->Name());
}

TEST_F(TitlesViewTest, TheCoachesAreInTitleOrderWithTheCupOnlyOnesAfterTheLeagueWinners) {
    MakeDivisions(1, 6);
    const auto coach = [this](int c) { return divisions[0]->teams.Get(c)->Coach(); };
    MakePresent(*divisions[0]->teams.Get(4));
    // In world order: league 2; cups only; league 1 with more cups than anyone; no title; a present coach with
    // an international cup only; league 2 with a national cup.
    const std::vector<std::shared_ptr<Coach>> coaches = {
        WithTitles(coach(0), 2, 0, 0), WithTitles(coach(1), 0, 3, 1), WithTitles(coach(2), 1, 5, 0),
        WithTitles(coach(3), 0, 0, 0), WithTitles(coach(4), 0, 0, 2),  WithTitles(coach(5), 2, 1, 0)};
    for (const auto& c : coaches)
        dataManager->allCoaches->Add(c);
    // Hired by nobody, a coach keeps his titles.
    auto unemployed = WithTitles(std::make_shared<Coach>("Sem Clube", 700, 40), 0, 1, 0);
    dataManager->allCoaches->Add(unemployed);

    TitlesView* view = Open();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->coachTitlesListfilled) << "the coaches' page fills when it first shows";
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/NextButton"));
    harness->RunFrames(4);
    const auto rows = Rows(kCoaches);
    struct Line {
        std::shared_ptr<Coach> coach;
        const char* league;
        const char* national;
        const char* international;
    };
    const std::vector<Line> expected = {{coaches[5], "2", "1", "0"}, {coaches[0], "2", "0", "0"},
                                        {coaches[2], "1", "5", "0"}, {coaches[1], "0", "3", "1"},
                                        {unemployed, "0", "1", "0"}, {coaches[4], "0", "0", "2"}};
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(::testing::Message() << "row " << i);
        EXPECT_EQ(CellText(rows[i], "Name"), expected[i].coach->Name());
        EXPECT_EQ(ColourAt(rows[i], "Name"), expected[i].coach->GetCoachTextColor());
        EXPECT_EQ(CellText(rows[i], "LeagueTitles"), expected[i].league);
        EXPECT_EQ(CellText(rows[i], "NationalTitles"), expected[i].national);
        EXPECT_EQ(CellText(rows[i], "InternationalTitles"), expected[i].international);
        EXPECT_EQ(Background(rows[i]),
                  i % 2 == 0 ? dataManager->COLOR_OBSCURE_LIST_LIGHT : dataManager->COLOR_OBSCURE_LIST_DARK);
    }
    EXPECT_EQ(ColourAt(rows[5], "Name"), dataManager->COLOR_COACH_HUMAN);

    // Paging back and forth shows the lists already made.
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/PreviousButton"));
    harness->RunFrames(4);
    EXPECT_TRUE(PageShown("LastWinnersPanel"));
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/NextButton"));
    harness->RunFrames(4);
    EXPECT_EQ(Rows(kCoaches), rows);
}

} // namespace
} // namespace zorbalo::testing
