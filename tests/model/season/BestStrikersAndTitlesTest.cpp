// The season's hand-offs: the striker tables as the parameter grid shows them (each competition's section in
// order, the empty ones saying so, the all-time table capped and cut at the first scorer without a goal), the
// season's striker screen paying its prizes, and the end of a season's titles, last winners, best attack and
// end-of-season screen, with a cup counting only when it was played through to one club.
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "RecordingScreens.h"
#include "foundation/LanguageController.h"
#include "foundation/ListOfParameters.h"
#include "foundation/ZorbaloOptions.h"
#include "model/season/GameManager.h"
#include "platform/engine/GameObject.h"
#include "world/LastWinnersRecord.h"
#include "world/LeagueFixture.h"

namespace zorbalo::testing {
namespace {

// A small league is built and its season begun; the tests then write goals, places and cup
// survivors straight into it instead of playing matches. GameManager turns that state into tables,
// prizes, titles and records, and RecordingScreens keeps what would be shown so that it can be
// compared. Competition results are indexed alike throughout: 0 is the national cup, 1 the
// international cup and 2 the league.
class BestStrikersAndTitlesTest : public LeagueTest {
protected:
    void SetUp() override {
        LeagueTest::SetUp();
        // The tables contain translated texts such as "No goals scored yet". The tests compare
        // them literally, so a language must be active and its texts filled in before a table is
        // built.
        language = platform::GameObject::Create("LanguageController")->AddComponent<LanguageController>();
        LanguageController::activeLanguage = std::string(LanguageController::DEFAULT_LANGUAGE);
        language->Fill_Translation();
        UseClubsPerDivision(4);
        dm->properties.mainNationality = "POR";
        // With four clubs to a division the eight home clubs fill two main divisions, and the four
        // foreign ones form the international division at index 2. The shape is asserted because
        // the tests address divisions by index.
        AddClubs("POR", 8);
        AddClubs("ESP", 4, 40);
        dm->CreateDivisions();
        ASSERT_EQ(Shape(), "M4 M4 I4");
        dm->properties.numStrikersLists = 4;
        manager.BeginSeason();
    }
    void TearDown() override {
        // The active language is static and would otherwise carry over into later tests.
        LanguageController::activeLanguage = std::string();
        LeagueTest::TearDown();
    }

    // "# Section", or "text = value" with ">" for a value aligned right.
    static std::vector<std::string> Rows(const ListOfParameters& list) {
        // Each parameter becomes one line of text, so a whole table can be compared at once. A
        // section title is told by its type, a scorer by the integer in his value; anything else,
        // such as the line for an empty section, gives only its text.
        std::vector<std::string> rows;
        for (int i = 0; i < list.Count(); ++i) {
            const ZorParameter& p = *list.Parameter(i);
            if (p.type == ZorParameterType::SectionTitle) {
                rows.push_back("# " + p.displayName);
            } else if (const auto* goals = std::get_if<int32_t>(&p.value)) {
                rows.push_back(fmt::format("{} = {}{}", p.displayName, *goals,
                                           p.alignment == TextAlignment::MiddleRight ? " >" : ""));
            } else {
                rows.push_back(p.displayName);
            }
        }
        return rows;
    }
    // This builds the text Rows() gives for a scorer, including the ">" of a right-aligned number.
    static std::string Row(const Player& p, int goals) {
        return fmt::format("{} ({}) = {} >", p.Name(), p.Team()->Name(), goals);
    }
    std::shared_ptr<Player> PlayerOf(int division, int club, int player) const {
        return DivisionAt(division)->teams.Get(club)->Players()->Player(player);
    }
    ListOfTeams& Cup(CompetitionType cup) { return *dm->cupTeams[static_cast<size_t>(cup)]; }

    LanguageController* language = nullptr;
    GameManager manager;
};

TEST_F(BestStrikersAndTitlesTest, TheSeasonTablesGoLeagueThenInternationalThenNationalCup) {
    // Two scorers are from the first division and one from the international division. The second
    // division and the national cup stay without goals, to show that their sections still appear.
    const auto a = PlayerOf(0, 0, 5), b = PlayerOf(0, 2, 7), c = PlayerOf(2, 1, 9);
    a->playerSeason.goalsScored[2] = 3;
    b->playerSeason.goalsScored[2] = 1;
    c->playerSeason.goalsScored[1] = 2;
    const auto list = GameManager::GetStrikersSeasonListOfParameters(true, false, false);
    EXPECT_EQ(Rows(*list), (std::vector<std::string>{"# Division 1", Row(*a, 3), Row(*b, 1), "# Division 2",
                                                     "No goals scored yet", "# International Cup", Row(*c, 2),
                                                     "# National Cup", "No goals scored yet"}));
}

TEST_F(BestStrikersAndTitlesTest, TheAllTimeTableStopsAtFiftyOrAtTheFirstScorerWithoutAGoal) {
    // The three numbers cover the empty table, the cut at the first player without a goal, and the
    // cap, since 55 scorers are more than the 50 rows allowed.
    for (const int scorers : {0, 3, 55}) {
        SCOPED_TRACE(scorers);
        for (int i = 0; i < dm->allPlayers->Count(); ++i)
            dm->allPlayers->Player(i)->history.goalsScored = i < scorers ? 100 - i : 0;
        const std::vector<std::string> rows = Rows(*GameManager::GetStrikersEverListOfParameters());
        if (scorers == 0) {
            EXPECT_EQ(rows, std::vector<std::string>{"No goals scored yet"});
            continue;
        }
        ASSERT_EQ(rows.size(), static_cast<size_t>(std::min(scorers, 50)));
        EXPECT_EQ(rows.front(), Row(*dm->allPlayers->Player(0), 100));
        // The goals fall by one per player from 100, so the last row has 100 less the row count
        // plus 1: 98 with 3 rows, 51 with 50.
        EXPECT_EQ(rows.back(), Row(*dm->allPlayers->Player(static_cast<int>(rows.size()) - 1),
                                   100 - static_cast<int>(rows.size()) + 1));
    }
}

TEST_F(BestStrikersAndTitlesTest, TheSeasonsStrikerScreenIsTimedAndPaysTheLeadersPrizes) {
    RecordingScreens screens;
    const auto a = PlayerOf(0, 0, 5);
    a->playerSeason.goalsScored[2] = 4;
    // The prize is expected among the pending transactions, not in the balance, so their number is
    // noted before the screen runs.
    const int pendingBefore = a->Team()->PendingBankTransactions()->Count();
    ASSERT_TRUE(screens.Run(manager.ShowBestStrikers(3.0f)));
    ASSERT_EQ(screens.forms.size(), 1u);
    EXPECT_EQ(screens.forms[0].title, "Top scorers of the season");
    EXPECT_EQ(screens.forms[0].secondsToClose, 3.0f);
    EXPECT_EQ(screens.forms[0].mode, GridViewMode::Normal);
    // Row 0 is the title of the first division's section, so the leader is in row 1.
    EXPECT_EQ(Rows(*screens.forms[0].list)[1], Row(*a, 4));
    EXPECT_EQ(a->Team()->PendingBankTransactions()->Count(), pendingBefore + 1) << "the prize, for next season";
}

TEST_F(BestStrikersAndTitlesTest, TheEndOfASeasonBooksTitlesLastWinnersAndTheBestAttack) {
    RecordingScreens screens;
    // Reversed places show that the final position decides and not the order in the list: of four
    // clubs, the one at index 3 gets place 1 and is champion.
    const auto& top = DivisionAt(0)->teams;
    // Final places the reverse of the list order.
    for (int i = 0; i < top.Count(); ++i)
        top.Get(i)->teamSeason.leaguePosition = top.Count() - i;
    const auto champion = top.Get(3), second = top.Get(2), third = top.Get(1);
    // Two clubs level on goals: the earlier in allTeams is the best attack.
    dm->allTeams->Get(6)->teamSeason.goalsFor = 20;
    dm->allTeams->Get(2)->teamSeason.goalsFor = 20;
    const auto bestAttack = dm->allTeams->Get(2);
    // The national cup played to its one winner; the international cup's final not reached.
    const auto cupWinner = DivisionAt(1)->teams.Get(0);
    // A cup is won when exactly one club is left in its list. The international cup keeps two, so
    // it has no winner.
    Cup(CompetitionType::NationalCup).Clear();
    Cup(CompetitionType::NationalCup).Add(cupWinner);
    Cup(CompetitionType::InternationalCup).Clear();
    Cup(CompetitionType::InternationalCup).Add(DivisionAt(2)->teams.Get(0));
    Cup(CompetitionType::InternationalCup).Add(DivisionAt(2)->teams.Get(1));

    struct Case {
        const char* name;
        bool nationalCupOn;
        ZorbaloOptions::SimulationMode mode;
        bool screenShown;
    };
    for (const Case& c : {Case{"both cups on", true, ZorbaloOptions::SimulationMode::Off, true},
                          Case{"the national cup switched off", false, ZorbaloOptions::SimulationMode::Off, true},
                          Case{"everything simulated", true, ZorbaloOptions::SimulationMode::Total, false}}) {
        SCOPED_TRACE(c.name);
        // The options are static and keep their values from case to case, so both are set each
        // time.
        ZorbaloOptions::playNationalCup = c.nationalCupOn;
        ZorbaloOptions::simulationMode = c.mode;
        // The three cases run on the same season, and titles add up. Copies taken before each run
        // let the checks look at the increase alone.
        const auto leagueTitles = champion->Coach()->titles, cupTitles = cupWinner->Coach()->titles;
        const int records = dm->properties.lastWinners.Count();
        screens.endSeasons.clear();
        ASSERT_TRUE(screens.Run(manager.ShowEndSeasonView(3.0f)));

        const auto national = c.nationalCupOn ? cupWinner : nullptr;
        EXPECT_EQ(champion->Coach()->titles[2], leagueTitles[2] + 1);
        EXPECT_EQ(cupWinner->Coach()->titles[0], cupTitles[0] + (c.nationalCupOn ? 1 : 0));
        for (int i = 0; i < 2; ++i)
            EXPECT_EQ(DivisionAt(2)->teams.Get(i)->Coach()->titles[1], 0) << "no international winner";
        ASSERT_EQ(dm->properties.lastWinners.Count(), records + 1);
        const auto& record = static_cast<const LastWinnersRecord&>(*dm->properties.lastWinners.Last());
        // The entry must exist before it is read below. A competition without a winner leaves its
        // entry empty.
        ASSERT_TRUE(record.winnersData[2].has_value());
        EXPECT_EQ(record.winnersData[2]->first, champion);
        EXPECT_EQ(record.winnersData[2]->second, champion->Coach());
        EXPECT_EQ(record.winnersData[0].has_value(), c.nationalCupOn);
        if (c.nationalCupOn) {
            EXPECT_EQ(record.winnersData[0]->first, cupWinner);
        }
        EXPECT_FALSE(record.winnersData[1].has_value());

        // With everything simulated only the screen is left out; the titles and the record checked
        // above are still booked.
        ASSERT_EQ(screens.endSeasons.size(), c.screenShown ? 1u : 0u);
        if (!c.screenShown) continue;
        // The clubs come as the first three of the league, the national cup winner, the
        // international cup winner and the best attack. A missing winner keeps its place as a null
        // pointer, so the later ones do not move up.
        EXPECT_EQ(screens.endSeasons[0].clubs, (std::vector<std::shared_ptr<Team>>{champion, second, third, national,
                                                                                   nullptr, bestAttack}));
        EXPECT_EQ(screens.endSeasons[0].secondsToClose, 3.0f);
    }
}

} // namespace
} // namespace zorbalo::testing
