// The dismissal pass after a match day and the firing attempts it makes: which coaches go for a table of
// clubs and results, chains of one, two and three invitations and the chain the fired coach closes himself,
// a chain that cannot be closed, the career events and the day's news in chain order, the resignation and
// the end-of-season firing of a human coach, the pass's time limit, and a seeded pass that replays exactly.
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Util.h"
#include "model/ModelFixture.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Task.h"
#include "platform/services/EnvOverride.h"
#include "foundation/BooleanObj.h"
#include "world/CoachDismissalWorld.h"

namespace zorbalo::testing {
namespace {

using Lines = std::vector<std::string>;

class CoachDismissalTest : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        world = std::make_unique<CoachDismissalWorld>(*dm);
    }
    void TearDown() override {
        world.reset();
        ModelTest::TearDown();
    }

    // One pass, run to its end.
    void RunPass() {
        const platform::TaskRef pass = platform::StartTask(dm->gameObject(), dm->AnalyseCoachDismiss());
        ASSERT_TRUE(CoachDismissalWorld::RunUntilDone(pass));
    }
    // One firing attempt of the club, run to its end; whether the coach was replaced.
    bool Fire(const std::shared_ptr<Team>& team, std::vector<FireCoach> flags) {
        auto fired = std::make_shared<BooleanObj>(false);
        const platform::TaskRef attempt =
            platform::StartTask(dm->gameObject(), dm->TryFireCoach(team, nullptr, fired, std::move(flags)));
        EXPECT_TRUE(CoachDismissalWorld::RunUntilDone(attempt));
        return fired->Value();
    }

    std::unique_ptr<CoachDismissalWorld> world;
};

TEST_F(CoachDismissalTest, CoachesAreFiredByMoraleDivisionAndMatchesAndEveryExaminedFlagIsCleared) {
    struct Row {
        const char* club;
        int division, morale, matches;
        bool human, played, fired;
    };
    // The limit is 45 - 3 per division: 42 in the first division, 36 in the third; equal fires.
    const Row rows[] = {
        {"At limit 1", 1, 42, 10, false, true, true},      {"Above limit 1", 1, 43, 10, false, true, false},
        {"At limit 3", 3, 36, 10, false, true, true},      {"Above limit 3", 3, 37, 10, false, true, false},
        {"Too few matches", 3, 20, 9, false, true, false}, {"Human", 1, 0, 20, true, true, false},
        {"Did not play", 1, 0, 20, false, false, false},
    };
    std::vector<std::shared_ptr<Team>> clubs;
    std::vector<std::shared_ptr<Coach>> coaches;
    for (const Row& row : rows) {
        clubs.push_back(
            world->Club(row.club, row.division, 8, row.morale, row.matches, 50, row.human, row.played));
        coaches.push_back(clubs.back()->Coach());
    }
    for (int i = 0; i < 4; ++i)
        world->Unemployed("Free " + std::to_string(i), 60);

    RunPass();

    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].club);
        EXPECT_FALSE(clubs[i]->shallAnalyseCoachDismiss);
        EXPECT_EQ(clubs[i]->Coach() != coaches[i], rows[i].fired);
        EXPECT_EQ(coaches[i]->MyTeam() == nullptr, rows[i].fired);
        EXPECT_EQ(CoachDismissalWorld::Events(*coaches[i]),
                  rows[i].fired ? Lines{"Fired " + std::string(rows[i].club)} : Lines{});
        if (rows[i].fired) {
            EXPECT_EQ(clubs[i]->Coach()->Name().rfind("Free ", 0), 0u);
        }
    }
    EXPECT_EQ(world->News().size(), 4u);
    EXPECT_EQ(CountLogged(platform::LogLevel::Debug, "*** TryFireCoach() Team:"), 2);
}

TEST_F(CoachDismissalTest, AChainOfOneInvitationHiresAnUnemployedCoach) {
    auto a = world->Club("A", 1, 8, 30, 10);
    auto coachA = a->Coach();
    auto u = world->Unemployed("u", 60);

    RunPass();

    EXPECT_EQ(a->Coach(), u);
    EXPECT_EQ(coachA->MyTeam(), nullptr);
    EXPECT_FALSE(coachA->TryingToFire());
    EXPECT_EQ(CoachDismissalWorld::Events(*coachA), Lines{"Fired A"});
    EXPECT_EQ(CoachDismissalWorld::Events(*u), Lines{"Hired A"});
    EXPECT_EQ(world->News(), (Lines{"Fired A coach@A", "Hired u@A"}));
}

TEST_F(CoachDismissalTest, AChainOfTwoInvitationsMovesTheInvitedCoachAndHiresForHisClub) {
    auto a = world->Club("A", 1, 8, 30, 10);
    // Third in the second division: the eighth place of the first is an offer he takes.
    auto b = world->Club("B", 2, 3, 80, 10);
    auto coachA = a->Coach(), coachB = b->Coach();
    auto u = world->Unemployed("u", 60);

    RunPass();

    EXPECT_EQ(a->Coach(), coachB);
    EXPECT_EQ(b->Coach(), u);
    EXPECT_EQ(coachA->MyTeam(), nullptr);
    EXPECT_EQ(CoachDismissalWorld::Events(*coachA), Lines{"Fired A"});
    EXPECT_EQ(CoachDismissalWorld::Events(*coachB), Lines{"Invited A"});
    EXPECT_EQ(CoachDismissalWorld::Events(*u), Lines{"Hired B"});
    EXPECT_EQ(world->News(), (Lines{"Fired A coach@A", "Invited B coach A<-B", "Hired u@B"}));
    // His club goes into the log line by its text form.
    EXPECT_EQ(CountLogged(platform::LogLevel::Debug, "Coach in team: Team"), 1);
}

TEST_F(CoachDismissalTest, AChainOfThreeInvitationsIsAppliedInChainOrder) {
    auto a = world->Club("A", 1, 8, 30, 10);
    auto b = world->Club("B", 2, 3, 80, 10, 55);
    auto c = world->Club("C", 3, 2, 80, 10, 52);
    auto coachA = a->Coach(), coachB = b->Coach(), coachC = c->Coach();
    auto u = world->Unemployed("u", 60);

    RunPass();

    EXPECT_EQ(world->Coaches(), (Lines{"A=B coach", "B=C coach", "C=u"}));
    EXPECT_EQ(coachA->MyTeam(), nullptr);
    EXPECT_EQ(CoachDismissalWorld::Events(*coachB), Lines{"Invited A"});
    EXPECT_EQ(CoachDismissalWorld::Events(*coachC), Lines{"Invited B"});
    EXPECT_EQ(CoachDismissalWorld::Events(*u), Lines{"Hired C"});
    EXPECT_EQ(world->News(),
              (Lines{"Fired A coach@A", "Invited B coach A<-B", "Invited C coach B<-C", "Hired u@C"}));
    // A coach who changed club starts counting his matches again.
    EXPECT_EQ(coachB->matchesInTeam, 0);
}

TEST_F(CoachDismissalTest, TheFiredCoachClosesTheChainAndIsRecordedAsHired) {
    auto a = world->Club("A", 1, 8, 30, 10);
    auto b = world->Club("B", 2, 3, 80, 10);
    auto coachA = a->Coach(), coachB = b->Coach();

    RunPass();

    EXPECT_EQ(a->Coach(), coachB);
    EXPECT_EQ(b->Coach(), coachA);
    EXPECT_EQ(CoachDismissalWorld::Events(*coachA), (Lines{"Fired A", "Hired B"}));
    EXPECT_EQ(CoachDismissalWorld::Events(*coachB), Lines{"Invited A"});
    EXPECT_EQ(world->News(), (Lines{"Fired A coach@A", "Invited B coach A<-B", "Hired A coach@B"}));
}

TEST_F(CoachDismissalTest, WhenTheFirstCandidatesClubFindsNoSubstituteNothingChanges) {
    auto a = world->Club("A", 1, 8, 30, 10);
    auto b = world->Club("B", 2, 3, 80, 10);
    // Nobody left is good enough for B, although u would do for A: the search does not go back to him.
    b->averageSkill = 90;
    auto u = world->Unemployed("u", 40);
    const Lines before = world->Coaches();

    RunPass();

    EXPECT_EQ(world->Coaches(), before);
    EXPECT_EQ(u->MyTeam(), nullptr);
    EXPECT_TRUE(world->News().empty());
    EXPECT_FALSE(a->Coach()->HasEvents());
    EXPECT_FALSE(a->Coach()->TryingToFire());
    EXPECT_FALSE(a->shallAnalyseCoachDismiss);
    EXPECT_EQ(CountLogged(platform::LogLevel::Debug, "NO substitute found for coach B coach (B)"), 1);
}

TEST_F(CoachDismissalTest, AnAttemptWithoutAChainLeavesTheCoachAndReportsNotFired) {
    auto a = world->Club("A", 1, 8, 30, 10);
    EXPECT_FALSE(Fire(a, {}));
    EXPECT_EQ(a->Coach()->MyTeam(), a.get());
    EXPECT_FALSE(a->Coach()->HasEvents());
    EXPECT_TRUE(world->News().empty());
    EXPECT_EQ(CountLogged(platform::LogLevel::Debug, "FindSubstituteCoach_New() END forTeam=A. Found=False"),
              1);
}

TEST_F(CoachDismissalTest, ALevelStartingOutsideTheCandidateListEndsAtOnceNotFound) {
    auto a = world->Club("A", 1, 8, 30, 10);
    auto u = world->Unemployed("u", 60);
    auto one = std::make_shared<ListOfCoaches>();
    one->Add(u);
    struct Row {
        std::shared_ptr<ListOfCoaches> candidates;
        int32_t startAtIndex;
        bool found;
    };
    const Row rows[] = {
        {std::make_shared<ListOfCoaches>(), 0, false}, {one, 1, false}, {one, -1, false}, {one, 0, true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message()
                     << row.candidates->Count() << " candidates from " << row.startAtIndex);
        auto invitations = std::make_shared<ZorList>();
        auto found = std::make_shared<BooleanObj>(!row.found);
        const platform::TaskRef level = platform::StartTask(
            dm->gameObject(),
            dm->FindSubstituteCoach_New(a, row.candidates, row.startAtIndex, invitations, found, {}));
        EXPECT_TRUE(level.IsDone());
        EXPECT_EQ(found->Value(), row.found);
        EXPECT_EQ(invitations->Count(), row.found ? 1 : 0);
    }
}

// The search's first line carries the local time on the twelve-hour clock: 15:xx shows as 03, 00:xx as 12.
TEST_F(CoachDismissalTest, TheSearchLogsTheLocalTimeOnTheTwelveHourClock) {
    auto a = world->Club("A", 1, 8, 30, 10);
    const auto utcHour = [] {
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        ::gmtime_r(&now, &utc);
        return utc.tm_hour;
    };
    struct Row {
        int localHour;
        const char* shown;
    };
    for (const Row& row : {Row{15, "03"}, Row{0, "12"}, Row{11, "11"}}) {
        SCOPED_TRACE(row.localHour);
        for (int attempt = 0; attempt < 2; ++attempt) {
            logged.clear();
            const int hourBefore = utcHour();
            {
                // A zone east of UTC by the hours that bring the local clock to the row's hour.
                platform::testing::EnvOverride env;
                env.Set("TZ", fmt::format("<EEE>-{}", (row.localHour - hourBefore + 24) % 24));
                ::tzset();
                EXPECT_FALSE(Fire(a, {}));
            }
            ::tzset();
            if (utcHour() != hourBefore) continue; // the hour turned during the attempt
            const std::string head = fmt::format("DataManager::FindSubstituteCoach_New(). {}:", row.shown);
            int matching = 0;
            for (const auto& [level, line] : logged)
                if (line.rfind(head, 0) == 0 && line.size() == head.size() + 10 && line.back() == 'Z')
                    ++matching;
            EXPECT_EQ(matching, 1);
            break;
        }
    }
}

TEST_F(CoachDismissalTest, ACandidatePassedOverIsLoggedWithHisSkillsRoundedHalvesAwayFromZero) {
    auto a = world->Club("A", 1, 8, 30, 10);
    // First in the first division: the eighth place is no offer for him.
    world->Club("B", 1, 1, 80, 10, 52.5);
    world->Unemployed("u", 10.5);
    EXPECT_FALSE(Fire(a, {}));
    const char* lines[] = {
        "Coach B coach (B) will not be invited (OK). Skipping.\nTeam skill: 50. My skill: 53. Skill gap: "
        "-3Matches in team: 10",
        "Coach u (Unemployed) will not be invited (MySkillTooLow). Skipping.\nTeam skill: 50. My skill: 11. "
        "Skill gap: 40Matches in team: 0",
        "Coach A coach (A) will not be invited (TryingToFire). Skipping.\nTeam skill: 50. My skill: 50. Skill "
        "gap: 0Matches in team: 10",
    };
    for (const char* line : lines)
        EXPECT_EQ(CountLogged(platform::LogLevel::Debug, line), 1) << line;
}

TEST_F(CoachDismissalTest, AHumanCoachIsFiredAtTheSeasonsEndOrResignsWithHisOwnEventAndNews) {
    // Human coaches are never fired by the pass; the end of season and the club screen call the attempt.
    auto h = world->Club("H", 1, 1, 90, 0, 50, true);
    auto human = h->Coach();
    auto u = world->Unemployed("u", 10);
    // MustFire: u's skill is far below the club's floor.
    EXPECT_TRUE(Fire(h, {FireCoach::MustFire}));
    EXPECT_EQ(h->Coach(), u);
    EXPECT_EQ(CoachDismissalWorld::Events(*human), Lines{"Fired H"});
    EXPECT_EQ(world->News(), (Lines{"Fired H coach@H", "Hired u@H"}));

    auto r = world->Club("R", 1, 1, 90, 0, 50, true);
    auto resigning = r->Coach();
    auto v = world->Unemployed("v", 10);
    const int64_t pointsBefore = resigning->coachSeason.seasonPoints;
    EXPECT_TRUE(Fire(r, {FireCoach::Resign, FireCoach::Unemployed, FireCoach::MustFire}));
    EXPECT_EQ(r->Coach(), v);
    EXPECT_EQ(CoachDismissalWorld::Events(*resigning), Lines{"Resigned R"});
    EXPECT_EQ(world->News().at(2), "Resigned R coach@R");
    EXPECT_EQ(resigning->coachSeason.seasonPoints - pointsBefore, DataManager::SOCIAL_POINTS_RESIGN);
}

TEST_F(CoachDismissalTest, TheFiredCoachIsAddedToTheCandidatesOnceAndSharedByThePass) {
    auto a = world->Club("A", 1, 8, 30, 10);
    auto candidates = std::make_shared<ListOfCoaches>();
    for (int round = 0; round < 2; ++round) {
        const platform::TaskRef attempt =
            platform::StartTask(dm->gameObject(), dm->TryFireCoach(a, candidates, {}));
        ASSERT_TRUE(CoachDismissalWorld::RunUntilDone(attempt));
    }
    ASSERT_EQ(candidates->Count(), 1);
    EXPECT_EQ(candidates->Coach(0), a->Coach());
}

TEST_F(CoachDismissalTest, CandidatesOfEqualSkillComeInTheOrderOfTheirIds) {
    auto first = world->Unemployed("first", 40);
    auto second = world->Unemployed("second", 40);
    auto employed = world->Club("E", 1, 1, 80, 10, 40)->Coach();
    for (int round = 0; round < 5; ++round) {
        dm->allCoaches->Shuffle();
        const ListOfCoaches candidates = dm->allCoaches->AvailableCoachesBasic(0);
        ASSERT_EQ(candidates.Count(), 3);
        EXPECT_EQ(candidates.Coach(0), employed);
        EXPECT_EQ(candidates.Coach(1), first);
        EXPECT_EQ(candidates.Coach(2), second);
    }
}

TEST_F(CoachDismissalTest, AWorldWithoutClubsIsReportedAsNoneProcessed) {
    RunPass();
    EXPECT_EQ(CountLogged(platform::LogLevel::Debug, "Processed teams: 0% 0/0"), 1);
}

// Each frame takes 300 ms here, and each firing attempt ends one frame later than it began.
class CoachDismissalSlowFramesTest : public CoachDismissalTest {
protected:
    void SetUp() override {
        CoachDismissalTest::SetUp();
        world.reset();
        platform::Engine::Shutdown();
        platform::Engine::Init({.headless = true, .fixedStep = 0.3});
        dm = MakeDataManager();
        world = std::make_unique<CoachDismissalWorld>(*dm);
    }
};

TEST_F(CoachDismissalSlowFramesTest, ThePassStopsOnceItsTimeIsUpAndTheRestKeepTheirFlags) {
    for (int i = 0; i < 6; ++i) {
        world->Club("Club " + std::to_string(i), 1, 8, 30, 10);
        world->Unemployed("Free " + std::to_string(i), 60);
    }
    RunPass();
    int examined = 0;
    for (const auto& item : *dm->allTeams) {
        const auto& team = static_cast<const Team&>(*item);
        if (!team.shallAnalyseCoachDismiss) {
            ++examined;
            EXPECT_EQ(team.Coach()->Name().rfind("Free ", 0), 0u) << team.Name();
        }
    }
    // 300, 600, 900, then 1200 ms after the fourth: the pass ends there.
    EXPECT_EQ(examined, 4);
    EXPECT_EQ(CountLogged(platform::LogLevel::Debug, "Elapsed time: 1200ms\nProcessed teams: 66% 4/6"), 1);

    // The next pass takes the two that were left.
    RunPass();
    for (const auto& item : *dm->allTeams)
        EXPECT_FALSE(static_cast<const Team&>(*item).shallAnalyseCoachDismiss);
}

// A world of three divisions with every club's state drawn from the seeded generator.
Lines SeededPass(DataManager& dm, uint64_t seed) {
    Util::ResetState(seed);
    dm.allTeams->Clear();
    dm.allCoaches->Clear();
    dm.properties.coachEventNews.Clear();
    CoachDismissalWorld world(dm);
    for (int division = 1; division <= 3; ++division)
        for (int position = 1; position <= 8; ++position)
            world.Club(fmt::format("D{}P{}", division, position), division, position, Util::GetRandomInt(100),
                       8 + Util::GetRandomInt(5), 30 + Util::GetRandomInt(40));
    for (int i = 0; i < 4; ++i)
        world.Unemployed("Free " + std::to_string(i), 30 + Util::GetRandomInt(40));

    const platform::TaskRef pass = platform::StartTask(dm.gameObject(), dm.AnalyseCoachDismiss());
    EXPECT_TRUE(CoachDismissalWorld::RunUntilDone(pass));
    Lines result = world.News();
    for (const std::string& line : world.Coaches())
        result.push_back(line);
    // The clubs go with the divisions of this world.
    dm.properties.coachEventNews.Clear();
    dm.allTeams->Clear();
    dm.allCoaches->Clear();
    return result;
}

TEST_F(CoachDismissalTest, ASeededPassGivesTheSameResultTwice) {
    const Lines first = SeededPass(*dm, 77);
    const Lines second = SeededPass(*dm, 77);
    EXPECT_EQ(first, second);
    // Enough happened for the order of the clubs and candidates to matter.
    int invited = 0, fired = 0;
    for (const std::string& line : first) {
        invited += line.rfind("Invited ", 0) == 0;
        fired += line.rfind("Fired ", 0) == 0;
    }
    EXPECT_GE(fired, 3);
    EXPECT_GE(invited, 1);
    EXPECT_NE(SeededPass(*dm, 78), first);
}

} // namespace
} // namespace zorbalo::testing
