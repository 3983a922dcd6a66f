// The season loop's edges: a loaded game resumed at its saved day with the day's prepared matches, the user
// leaving in the middle of a day, the automatic save's counter with the saved game's stand-in, and a human
// coach relegated into a division that takes none losing his club before the season number advances.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "SeasonFixture.h"
#include "model/Match.h"
#include "world/DataManager.h"

namespace zorbalo::testing {
namespace {

class SeasonLoopEdgesTest : public SeasonTest {
protected:
    const GlobalCalendar& Calendar() const { return dataManager->properties.globalCalendar; }
    GlobalCalendarEntry& Entry(int i) const { return *Calendar().Get(i); }
    static int Played(const Team& team) {
        return team.teamSeason.matchesWon + team.teamSeason.matchesDrawn + team.teamSeason.matchesLost;
    }
};

TEST_F(SeasonLoopEdgesTest, ALoadedGameResumesAtItsSavedDayWithTheDaysPreparedMatches) {
    ZorbaloOptions::playNationalCup = false;
    std::vector<std::shared_ptr<Match>> saved;
    std::shared_ptr<GlobalCalendarEntry> firstEntry;
    int savedDay = -1;
    StartGame("SCO", 4, 3, 11, [&] {
        // The world as a saved game of this season leaves it: the calendar built, the saved day's matches made
        // and their clubs prepared. The entries before it are left as they are, to show they are passed over.
        GameManager setUp;
        setUp.BeginSeason();
        for (int i = 0; i < Calendar().Count() && savedDay < 0; ++i)
            if (Entry(i).gameCompetition == CompetitionType::League && Entry(i).round == 3) savedDay = i;
        ASSERT_GT(savedDay, 2);
        firstEntry = Calendar().Get(0);
        dataManager->properties.gameDay.currentCalendarDay = savedDay;
        dataManager->CreateMatches(Calendar().Get(savedDay));
        for (const auto& item : *dataManager->allMatches) {
            auto match = std::static_pointer_cast<Match>(item);
            match->homeTeam->PrepareMatch(*match);
            match->awayTeam->PrepareMatch(*match);
            saved.push_back(match);
        }
        dataManager->isLoadedGame = true;
    });
    ASSERT_FALSE(saved.empty());
    const int season = dataManager->properties.currentSeasonNumber;

    // The saved day is the first to show its matches: the saved ones, no others, each played once by its end.
    std::vector<Match*> firstDay;
    std::vector<int> playedAfterFirstDay;
    int firstShownDay = -1;
    ASSERT_GT(RunSeason([&] {
                  const bool onScreen = UiHarness::Find("_Canvas/MatchesView") != nullptr;
                  if (firstShownDay < 0 && onScreen) {
                      firstShownDay = dataManager->properties.gameDay.currentCalendarDay;
                      for (const auto& item : *dataManager->allMatches)
                          firstDay.push_back(static_cast<Match*>(item.get()));
                  }
                  if (dataManager->properties.gameDay.currentCalendarDay == savedDay + 1 && playedAfterFirstDay.empty())
                      for (const auto& m : saved)
                          playedAfterFirstDay.push_back(Played(*m->homeTeam) + Played(*m->awayTeam));
              }),
              0);
    EXPECT_EQ(firstShownDay, savedDay);
    std::vector<Match*> expected;
    for (const auto& m : saved)
        expected.push_back(m.get());
    EXPECT_EQ(firstDay, expected);
    EXPECT_EQ(playedAfterFirstDay, std::vector<int>(saved.size(), 2)) << "one match for each club";

    EXPECT_FALSE(dataManager->isLoadedGame) << "cleared by the first prepared day";
    EXPECT_EQ(Calendar().Get(0), firstEntry) << "no new season was begun in the loaded turn";
    for (int i = 0; i < Calendar().Count(); ++i)
        EXPECT_EQ(Entry(i).played, i >= savedDay) << "entry " << i;
    EXPECT_EQ(dataManager->properties.currentSeasonNumber, season + 1);

    // The next turn begins a fresh season.
    ASSERT_TRUE(harness->RunUntil([&] { return Calendar().Get(0) != firstEntry; }, 10));
    EXPECT_LT(dataManager->properties.gameDay.currentCalendarDay, savedDay) << "from its first day";
}

} // namespace
} // namespace zorbalo::testing
