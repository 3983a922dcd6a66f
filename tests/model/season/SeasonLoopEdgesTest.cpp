// The season loop's edges: the game scene's first frame, a loaded game resumed at its saved day with the
// day's prepared matches, the user leaving in the middle of a day, the same day repeated, the automatic
// save on every fourth played day, and a human coach relegated into a division that takes none
// losing his club before the season number advances.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "SeasonFixture.h"
#include "model/Match.h"
#include "platform/ui/Image.h"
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

TEST_F(SeasonLoopEdgesTest, TheGameSceneUncoversTheScreenAndBeginsTheSeasonBeforeItsFirstFrame) {
    StartGame("SCO", 4, 2, 10, [&] {
        // As the start menu leaves the screen: its overlay up and the cover half dark.
        controller->ShowLoadingView();
        controller->blackForeground->color.a = 0.5f;
    });
    EXPECT_EQ(GameManager::instance->gameObject()->name, "GameManager");
    EXPECT_TRUE(Calendar().Empty()) << "nothing before its first frame";
    harness->RunFrames(1);
    EXPECT_FALSE(controller->currentLoadingScreen);
    EXPECT_TRUE(controller->blackForeground->gameObject()->activeSelf());
    EXPECT_EQ(controller->blackForeground->color.a, 0.0f) << "transparent at once";
    EXPECT_FALSE(Calendar().Empty()) << "the season begun";
    EXPECT_FALSE(GameManager::instance->seasonLoop.IsDone());
}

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


TEST_F(SeasonLoopEdgesTest, LeavingTheGameInTheMiddleOfADayEndsTheSeasonTaskWithoutClosingTheSeason) {
    StartGame("SCO", 4, 2, 12);
    const int season = dataManager->properties.currentSeasonNumber;
    // The second match day on the screen.
    Watched matchDay;
    ASSERT_TRUE(harness->RunUntil(
        [&] {
            matchDay.Follow("_Canvas/MatchesView", 0);
            return matchDay.shown == 2;
        },
        20000));
    const int day = dataManager->properties.gameDay.currentCalendarDay;
    dataManager->stopZorbalo = true;
    ASSERT_TRUE(harness->RunUntil([&] { return GameManager::instance->seasonLoop.IsDone(); }, 20000));
    EXPECT_TRUE(dataManager->allMatches->Empty()) << "the day in progress was played to its end";
    EXPECT_EQ(dataManager->properties.gameDay.currentCalendarDay, day) << "no next day";
    EXPECT_FALSE(Entry(day).played);
    EXPECT_EQ(dataManager->properties.currentSeasonNumber, season) << "the season is not closed";
    harness->RunFrames(200);
    EXPECT_EQ(dataManager->properties.gameDay.currentCalendarDay, day);
}

TEST_F(SeasonLoopEdgesTest, TheAutomaticSaveComesOnEveryFourthPlayedDay) {
    ZorbaloOptions::playNationalCup = false;
    ZorbaloOptions::playInternationalCup = false;
    ZorbaloOptions::autoSave = true;
    ZorbaloOptions::autoSaveMatchesFrequency = 3;
    StartGame("SCO", 4, 2, 13);
    // The counter as each match day opens, after the day's save or count.
    std::vector<int> counter;
    Watched matchDay;
    ASSERT_GT(RunSeason([&] {
                  if (matchDay.Follow("_Canvas/MatchesView", 1)) counter.push_back(dataManager->matchesWithoutSaving);
              }),
              0);
    // Six league days; skipped cup days do not count. The fourth saves, which sets the counter back.
    EXPECT_EQ(counter, (std::vector<int>{1, 2, 3, 0, 1, 2}));
    EXPECT_TRUE(std::filesystem::exists(DataManager::SavedGamePath(DataManager::AUTOSAVE_DEFAULT_NAME)));
    EXPECT_EQ(dataManager->saveFileName, std::string(DataManager::AUTOSAVE_DEFAULT_NAME));
    EXPECT_FALSE(controller->currentLoadingScreen) << "the save's overlay is gone";
}

TEST_F(SeasonLoopEdgesTest, AHumanCoachRelegatedIntoADivisionThatTakesNoneLosesHisClubBeforeTheSeasonAdvances) {
    ZorbaloOptions::playNationalCup = false;
    ZorbaloOptions::playInternationalCup = false;
    // Every club of the one main division has a human coach, away on vacation so that the computer plays for
    // them; one of them goes down into the regional division, where a coach out of work replaces him.
    std::vector<std::shared_ptr<Coach>> humans;
    StartGame("SCO", 4, 2, 14, [&] {
        const auto& top = dataManager->allDivisions->Division(0)->teams;
        for (int i = 0; i < top.Count(); ++i) {
            top.Get(i)->SetHumanCoach(fmt::format("Human {}", i));
            top.Get(i)->Coach()->onVacation = true;
            humans.push_back(top.Get(i)->Coach());
        }
        // A coach out of work to take the relegated club: no coach at a club would move down to it.
        dataManager->allCoaches->Add(std::make_shared<Coach>("Spare Coach", 9999, 40));
    });
    ASSERT_EQ(dataManager->allDivisions->Division(1)->Type(), DivisionType::Regional);
    const int season = dataManager->properties.currentSeasonNumber;
    ASSERT_GT(RunSeason(), 0);

    int withoutClub = 0;
    for (const auto& coach : humans) {
        if (coach->MyTeam()) {
            EXPECT_EQ(coach->MyTeam()->division, dataManager->allDivisions->Division(0).get()) << coach->Name();
            continue;
        }
        ++withoutClub;
        ASSERT_TRUE(coach->coachEvents && !coach->coachEvents->Empty());
        const auto& last = static_cast<const Coach::CoachEvent&>(*coach->coachEvents->Last());
        EXPECT_EQ(last.coachEventType, CoachEventType::Fired);
        EXPECT_EQ(last.seasonNumber, season) << "fired in the season that ended";
    }
    EXPECT_EQ(withoutClub, 1) << "one club goes down with four a division";
    for (const auto& t : dataManager->allDivisions->Division(1)->teams) {
        const auto& club = static_cast<const Team&>(*t);
        EXPECT_FALSE(club.Coach() && club.Coach()->human) << club.Name();
    }
}

TEST_F(SeasonLoopEdgesTest, RepeatingTheSameDayPlaysItsEntryAgainWithNewMatches) {
    ZorbaloOptions::playInternationalCup = false;
    ZorbaloOptions::repeatSameCalendarDay = true;
    StartGame("SCO", 4, 2, 15);
    Watched matchDay;
    std::vector<int> days;
    std::vector<const Match*> firstMatches;
    ASSERT_TRUE(harness->RunUntil(
        [&] {
            if (matchDay.Follow("_Canvas/MatchesView", 1)) {
                days.push_back(dataManager->properties.gameDay.currentCalendarDay);
                firstMatches.push_back(dataManager->allMatches->Match(0).get());
            }
            return matchDay.shown == 3 && matchDay.frames > 1;
        },
        20000));
    EXPECT_EQ(days, std::vector<int>(3, days.front())) << "the calendar stays on its day";
    EXPECT_NE(firstMatches[0], firstMatches[1]);
    EXPECT_NE(firstMatches[1], firstMatches[2]);
}

TEST_F(SeasonLoopEdgesTest, RepeatingADayThatPlaysNothingWaitsAFrameEachTimeAndEndsWhenTheUserLeaves) {
    // The calendar's first entry is a cup day the options skip.
    ZorbaloOptions::playNationalCup = false;
    ZorbaloOptions::playInternationalCup = false;
    ZorbaloOptions::repeatSameCalendarDay = true;
    StartGame("SCO", 4, 2, 16);
    harness->RunFrames(5);
    ASSERT_FALSE(Calendar().Empty());
    EXPECT_NE(Entry(0).gameCompetition, CompetitionType::League);
    EXPECT_EQ(dataManager->properties.gameDay.currentCalendarDay, 0);
    EXPECT_TRUE(Entry(0).played);
    dataManager->stopZorbalo = true;
    harness->RunFrames(1);
    EXPECT_TRUE(GameManager::instance->seasonLoop.IsDone());
}

} // namespace
} // namespace zorbalo::testing
