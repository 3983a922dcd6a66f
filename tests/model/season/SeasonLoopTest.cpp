// Whole seasons of computer clubs, headless through the real screens: what every season leaves (the day's
// lists empty, every calendar entry played, the season number and the last winners, the titles and cup
// events, the squads and the division sizes), for several nations and division sizes with a cup or the
// first legs switched off; the same seed replaying the same seasons; and the simulation mode kept or
// given back before the last round.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SeasonFixture.h"

namespace zorbalo::testing {
namespace {

// One season setup. The defaults play everything unsimulated, so a case names only what it
// changes; designated initializers must follow the order of the fields.
struct SeasonCase {
    const char* nation;
    int perDivision;
    int divisionsMax;
    bool nationalCup = true;
    bool internationalCup = true;
    // One switch for both cups: UseCase copies it to the national and the international first-leg
    // option.
    bool firstLegs = true;
    ZorbaloOptions::SimulationMode mode = ZorbaloOptions::SimulationMode::Off;
};

// Divisions come before clubs per division, and only what is switched off is added: the Belgian
// case below reads "BEL 3x8 no-national-cup". The simulation mode is not part of the name.
std::string Name(const SeasonCase& c) {
    return fmt::format("{} {}x{}{}{}{}", c.nation, c.divisionsMax, c.perDivision, c.nationalCup ? "" : " no-national-cup",
                       c.internationalCup ? "" : " no-international-cup", c.firstLegs ? "" : " no-first-legs");
}

class SeasonLoopTest : public SeasonTest {
protected:
    // Must run after StartServices, which puts the options back to their start values and would
    // undo these.
    void UseCase(const SeasonCase& c) {
        ZorbaloOptions::playNationalCup = c.nationalCup;
        ZorbaloOptions::playInternationalCup = c.internationalCup;
        ZorbaloOptions::playNationalCupFirstLeg = c.firstLegs;
        ZorbaloOptions::playInternationalCupFirstLeg = c.firstLegs;
        ZorbaloOptions::simulationMode = c.mode;
    }

    // One season played to its close, checked against what it must leave.
    void PlayAndCheckSeason(const SeasonCase& c) {
        // These snapshots have to be taken before the season runs, since the closing frame changes
        // the season number and the checks below compare against the old state.
        const int season = dataManager->properties.currentSeasonNumber;
        const int winnersBefore = dataManager->properties.lastWinners.Count();
        const auto titlesBefore = Titles();
        const std::vector<int> sizesBefore = DivisionSizes();
        const bool hasForeignClubs =
            dataManager->allDivisions->CountByType(DivisionType::International) > 0;

        // Follow is given 0 as its answer frame, which its counter never equals, so the screens
        // are only measured and left to close by themselves. A lifetime is stored once the screen
        // has gone, so both must be gone by the frame in which the season closes.
        Watched endSeason, strikers;
        const int frames = RunSeason([&] {
            endSeason.Follow("_Canvas/EndOfSeasonView", 0);
            strikers.Follow("_Canvas/ParametersView", 0);
        });
        // A failed ASSERT leaves only this helper; the calling test goes on with its next
        // statement.
        ASSERT_GT(frames, 0) << "the season closes";
        // The season's summary and top scorers count down their 3 seconds, unless the rest of the game is
        // simulated: then neither shows.
        const bool shown = c.mode != ZorbaloOptions::SimulationMode::Total;
        EXPECT_EQ(endSeason.lifetimes.size(), shown ? 1u : 0u);
        EXPECT_EQ(strikers.lifetimes.size(), shown ? 1u : 0u);
        for (const Watched* screen : {&endSeason, &strikers})
            for (const int lifetime : screen->lifetimes) {
                // 3 * 64 is 192 frames, so a showing may last from 192 to 196.
                EXPECT_GE(lifetime, 3 * 64);
                EXPECT_LE(lifetime, 3 * 64 + 4);
            }

        EXPECT_TRUE(dataManager->allMatches->Empty());
        EXPECT_TRUE(dataManager->tradedPlayers->Empty());
        const GlobalCalendar& calendar = dataManager->properties.globalCalendar;
        for (int i = 0; i < calendar.Count(); ++i)
            EXPECT_TRUE(calendar.Get(i)->played) << "entry " << i;
        // The day index has moved one past the last entry: with n entries, numbered 0 to n - 1, it
        // stands at n.
        EXPECT_EQ(dataManager->properties.gameDay.currentCalendarDay, calendar.Count());
        EXPECT_EQ(dataManager->properties.currentSeasonNumber, season + 1);
        ASSERT_EQ(dataManager->properties.lastWinners.Count(), winnersBefore + 1);

        // The count asserted just above makes the last record the one this season added, not an
        // older season's.
        const auto& record = static_cast<const LastWinnersRecord&>(*dataManager->properties.lastWinners.Last());
        const auto titlesAfter = Titles();
        // Both maps are read with at(), so a coach looked up here must have been in the list
        // before the season as well as after it.
        auto titleGain = [&](const Coach* coach, CompetitionType competition) {
            const size_t k = static_cast<size_t>(competition);
            return titlesAfter.at(coach)[k] - titlesBefore.at(coach)[k];
        };
        // Summed over all coaches, so that a gain of 1 here together with 1 for the winner's coach
        // shows that the title went to nobody else.
        auto totalGain = [&](CompetitionType competition) {
            int gain = 0;
            for (const auto& [coach, titles] : titlesAfter)
                gain += titleGain(coach, competition);
            return gain;
        };
        const auto& league = record.winnersData[static_cast<size_t>(CompetitionType::League)];
        ASSERT_TRUE(league.has_value());
        EXPECT_EQ(titleGain(league->second.get(), CompetitionType::League), 1) << "the champion's coach";
        EXPECT_EQ(totalGain(CompetitionType::League), 1);

        for (const CompetitionType cup : {CompetitionType::NationalCup, CompetitionType::InternationalCup}) {
            SCOPED_TRACE(cup == CompetitionType::NationalCup ? "national cup" : "international cup");
            // The national cup depends on its option alone; the international cup also needs at
            // least one international division, so switching it on is not enough.
            const bool played = cup == CompetitionType::NationalCup ? c.nationalCup : c.internationalCup &&
                                                                                          hasForeignClubs;
            const auto& slot = record.winnersData[static_cast<size_t>(cup)];
            const std::vector<const Coach*> byEvent = CupWinnersByEvent(cup, season);
            if (played) {
                ASSERT_TRUE(slot.has_value());
                const Coach* winner = slot->second.get();
                // Comparing with a one-element list also catches a second event: a coach given the
                // same cup twice would be listed twice.
                EXPECT_EQ(byEvent, std::vector<const Coach*>{winner});
                EXPECT_EQ(titleGain(winner, cup), 1);
                EXPECT_EQ(totalGain(cup), 1);
            } else {
                // A cup that was not played must leave no trace: an empty slot in the record, no
                // event and no title.
                EXPECT_FALSE(slot.has_value());
                EXPECT_TRUE(byEvent.empty());
                EXPECT_EQ(totalGain(cup), 0);
            }
        }

        // Fails if a player drops out of the squads while still in the overall list, or is counted
        // in two squads.
        EXPECT_EQ(PlayersInSquads(), dataManager->allPlayers->Count());
        EXPECT_EQ(DivisionSizes(), sizesBefore) << "promotion and relegation swap clubs one for one";
    }
};

TEST_F(SeasonLoopTest, EverySeasonOfComputerClubsEndsWithItsListsTitlesAndDivisionsInOrder) {
    const std::vector<SeasonCase> cases = {
        {.nation = "SCO", .perDivision = 4, .divisionsMax = 4},
        {.nation = "BEL", .perDivision = 8, .divisionsMax = 3, .nationalCup = false},
        {.nation = "NED", .perDivision = 20, .divisionsMax = 2, .firstLegs = false},
        // Simulated throughout: no end-of-season screens, and the mode kept through the last round.
        {.nation = "MEX", .perDivision = 4, .divisionsMax = 3, .internationalCup = false,
         .mode = ZorbaloOptions::SimulationMode::Total},
    };
    bool first = true;
    for (const SeasonCase& c : cases) {
        SCOPED_TRACE(Name(c));
        // SetUp has already started the services for the first case and TearDown stops them after
        // the last, so only the cases between restart them. The restart also clears the previous
        // case's options.
        if (!first) {
            StopServices();
            StartServices();
        }
        first = false;
        UseCase(c);
        StartGame(c.nation, c.perDivision, c.divisionsMax, 77);
        PlayAndCheckSeason(c);
        EXPECT_EQ(ZorbaloOptions::simulationMode, c.mode) << "the mode is only given back when asked";
    }
}

TEST_F(SeasonLoopTest, TheSameSeedReplaysTheSameSeasons) {
    const SeasonCase c{.nation = "SCO", .perDivision = 4, .divisionsMax = 3};
    struct Run {
        std::vector<int> frames;
        std::vector<std::string> worlds;
    };
    // Plays three seasons on in one game, so a difference in an early season can carry into the
    // later ones. The results are plain numbers and strings, which outlive the restart of the
    // services.
    auto play = [&] {
        Run run;
        UseCase(c);
        StartGame(c.nation, c.perDivision, c.divisionsMax, 2024);
        for (int season = 0; season < 3; ++season) {
            run.frames.push_back(RunSeason());
            run.worlds.push_back(Fingerprint());
        }
        return run;
    };
    const Run first = play();
    StopServices();
    StartServices();
    const Run second = play();
    ASSERT_EQ(first.frames.size(), 3u);
    // RunSeason returns -1 for a season that does not close, and two such runs would compare
    // equal; this rules that out for the first season.
    EXPECT_GT(first.frames[0], 0);
    EXPECT_EQ(first.frames, second.frames);
    EXPECT_EQ(first.worlds, second.worlds);
    // Guards the comparison itself: a fingerprint that never changed would make the replay look
    // equal whatever happened.
    EXPECT_NE(first.worlds[0], first.worlds[2]) << "the seasons differ from each other";
}

TEST_F(SeasonLoopTest, StoppingBeforeTheLastRoundGivesTheSimulationBackInMemoryOnly) {
    ZorbaloOptions::playNationalCup = false;
    ZorbaloOptions::playInternationalCup = false;
    ZorbaloOptions::simulationMode = ZorbaloOptions::SimulationMode::Total;
    ZorbaloOptions::simulationStopBeforeLastMatch = true;
    // Stores the Total mode before the game starts, so that the read at the end has the user's
    // choice to bring back.
    ZorbaloOptions::SaveOptions();
    StartGame("SCO", 4, 2, 5);
    // Rounds 1..5 simulated, the mode given back on the last round (6) before its matches are made.
    std::map<int, ZorbaloOptions::SimulationMode> modeByRound;
    ASSERT_GT(RunSeason([&] {
                  // Between match days the list is empty, and the next line needs a first match to
                  // read the round from.
                  if (dataManager->allMatches->Empty()) return;
                  const auto& entry = *dataManager->allMatches->Match(0)->calEntry;
                  // emplace keeps the first mode seen for a round and ignores later frames, so
                  // each value is the mode at the round's first observed frame.
                  if (entry.gameCompetition == CompetitionType::League) modeByRound.emplace(entry.round, ZorbaloOptions::simulationMode);
              }),
              0);
    // Four clubs meet three opponents twice each, which makes 6 rounds. Asserting it first also
    // keeps the lookups below from inserting missing rounds.
    ASSERT_EQ(modeByRound.size(), 6u);
    EXPECT_EQ(modeByRound[5], ZorbaloOptions::SimulationMode::Total);
    EXPECT_EQ(modeByRound[6], ZorbaloOptions::SimulationMode::Off);
    EXPECT_EQ(ZorbaloOptions::simulationMode, ZorbaloOptions::SimulationMode::Off);
    // Overwrites the options in memory with the stored ones, so the check for Off has to come
    // before it.
    ZorbaloOptions::ReadOptions();
    EXPECT_EQ(ZorbaloOptions::simulationMode, ZorbaloOptions::SimulationMode::Total) << "the store keeps the user's mode";
}

} // namespace
} // namespace zorbalo::testing
