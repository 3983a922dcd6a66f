// The coach record and its rules: names, GUIDs, the firing, resigning and hiring verdicts, a computer coach's
// answer to an invitation, refused invitations with their daily draw, the skill drift, points and titles.
#include <functional>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "foundation/Util.h"
#include "model/CoachMoneyFixture.h"
#include "model/FieldVisitors.h"

namespace zorbalo {
namespace {

using CoachTest = testing::CoachMoneyTest;

TEST_F(CoachTest, NamesAreCutKeptAsOriginalAndWrittenOnlyWhenChanged) {
    Coach coach("Aaaaaaaaaa Bbbbbbbbbb Cccccccccc Dddddddd", 31, 50);
    EXPECT_EQ(coach.Name(), "Aaaaaaaaaa Bbbbbbbbbb Cccccccc");
    EXPECT_EQ(coach.OriginalName(), coach.Name());
    EXPECT_FALSE(coach.ChangedName());

    // 29 units and a character outside the basic plane (two units): the cut keeps the pair whole.
    Coach emoji(std::string(29, 'x') + "\xF0\x9F\x98\x80", 32, 50);
    EXPECT_EQ(emoji.Name(), std::string(29, 'x'));

    std::ostringstream out;
    coach.WriteChangedName(out);
    EXPECT_EQ(out.str(), "") << "an unchanged name is not written";
    coach.SetName(std::string("Professor"));
    coach.SetName(std::nullopt);
    EXPECT_EQ(coach.Name(), "Professor");
    coach.WriteChangedName(out);
    EXPECT_EQ(out.str(), "Coach;31;Aaaaaaaaaa Bbbbbbbbbb Cccccccc;Professor\n");
    coach.SetName(*coach.OriginalName());
    EXPECT_FALSE(coach.ChangedName()) << "giving the original name back clears the change";

    for (int id : {-1, 0}) {
        Coach human("Human", id, 0, true);
        human.SetName(std::string("Renamed"));
        std::ostringstream none;
        human.WriteChangedName(none);
        EXPECT_EQ(none.str(), "") << id;
    }
}

TEST_F(CoachTest, TheTextFormShowsHisClubAndHistoryAsTheirClassNames) {
    auto team = ClubWithCoach("Lisboa");
    const auto coach = team->Coach();
    coach->SetName(std::string("Mister"));
    coach->matchesInTeam = 4;
    coach->totalSocialPoints = 120;
    const std::string employed =
        "[Coach: Name=Mister, OriginalName=Lisboa coach, MatchesInTeam=4, OnVacation=False, TeamID=" +
        std::to_string(team->ID()) +
        ", MySkill=50, MyTeam=Team, DBCoachID=100, TotalSocialPoints=120, human=False, CoachEvents=ZorLimitedList]";
    EXPECT_EQ(coach->ToString(), employed);
    const ZorObject& base = *coach;
    EXPECT_EQ(base.ToString(), employed) << "the text form itself, not only the name";
    EXPECT_EQ(base.GetName(), employed);

    Coach free("Free", 7, 40);
    free.onVacation = true;
    EXPECT_EQ(free.ToString(),
              "[Coach: Name=Free, OriginalName=Free, MatchesInTeam=0, OnVacation=True, TeamID=0, MySkill=40, MyTeam=, "
              "DBCoachID=7, TotalSocialPoints=0, human=False, CoachEvents=ZorLimitedList]");
}

TEST_F(CoachTest, AHumanCoachGetsARandomVersion4GuidWithoutADrawFromTheSharedGenerator) {
    Util::ResetState(77);
    const int expectedDraw = Util::GetRandomInt(1000000);
    Util::ResetState(77);
    auto first = std::make_shared<Coach>("First human", -1, 0, true);
    auto second = std::make_shared<Coach>("Second human", -1, 0, true);
    EXPECT_EQ(Util::GetRandomInt(1000000), expectedDraw) << "a GUID must not shift a seeded game";

    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(first->MyGUID(), form)) << first->MyGUID();
    EXPECT_NE(first->MyGUID(), second->MyGUID());
    EXPECT_TRUE(dm->allRecordedCoaches.ContainsKey(first->MyGUID())) << "recorded at once";

    Coach given("Given", -1, 0, true, "0f0e0d0c-0b0a-4908-8706-050403020100");
    EXPECT_EQ(given.MyGUID(), "0f0e0d0c-0b0a-4908-8706-050403020100");
    Coach computer("Computer", 5, 40, false, "");
    EXPECT_EQ(computer.MyGUID(), "");
    EXPECT_FALSE(dm->allRecordedCoaches.ContainsKey(""));
}

TEST_F(CoachTest, FiringAndResigningRules) {
    auto division = NewDivision(3);
    struct Case {
        const char* what;
        bool human, employed, option;
        int matches, morale, divisionNumber;
        bool canFire, canResign;
    };
    const Case cases[] = {
        {"division 3 at the threshold 36", false, true, true, 10, 36, 3, true, true},
        {"one point above", false, true, true, 10, 37, 3, false, true},
        {"one match short", false, true, true, 9, 36, 3, false, false},
        {"division 1 threshold 42", false, true, true, 10, 42, 1, true, true},
        {"division 5 threshold 30", false, true, true, 10, 31, 5, false, true},
        {"human, whatever the morale", true, true, true, 20, 0, 3, false, true},
        {"unemployed", false, false, true, 10, 0, 3, false, true},
        {"dismissals switched off", false, true, false, 10, 0, 3, false, false},
    };
    for (const Case& c : cases) {
        ZorbaloOptions::fireCoaches = c.option;
        division->number = c.divisionNumber;
        auto team = NewTeam("Club");
        Place(team, *division, 1);
        auto coach = std::make_shared<Coach>("Coach", 1, 50, c.human);
        if (c.employed) team->SetCoach(coach);
        team->morale = c.morale;
        coach->matchesInTeam = c.matches;
        EXPECT_EQ(coach->CanFire(), c.canFire) << c.what;
        EXPECT_EQ(coach->CanResign(), c.canResign) << c.what;
        team->SetCoach(nullptr);
    }
    ZorbaloOptions::fireCoaches = true;
    ZorbaloOptions::matchesToFireCoachHuman = 3;
    Coach human("Human", -1, 0, true);
    human.matchesInTeam = 3;
    EXPECT_TRUE(human.CanResign()) << "a human coach counts the human option";
    EXPECT_EQ(human.MatchesToFire(), 3);
    EXPECT_EQ(Coach("Computer", 1, 50).MatchesToFire(), ZorbaloOptions::matchesToFireCoachComputer);
}

// One hiring situation: the coach, his own club (when employed), the hiring club and the flags.
struct HireCase {
    const char* what;
    bool human = false;
    bool employed = false;
    int matches = 10;
    int ownMorale = 70;
    double skill = 50.0;
    int targetAverage = 60;
    DivisionType targetDivision = DivisionType::Main;
    std::vector<FireCoach> flags{};
    bool tryingToFire = false;
    bool hiredByOwnClub = false;
    bool refusedTarget = false;
    CanHireCoach basic;
    CanHireCoach verdict;
};

TEST_F(CoachTest, HiringRules) {
    using V = CanHireCoach;
    using F = FireCoach;
    const std::vector<HireCase> cases = {
        {.what = "unemployed, no matches", .matches = 0, .basic = V::OK, .verdict = V::OK},
        {.what = "morale 69", .employed = true, .ownMorale = 69, .basic = V::MoraleTooLow, .verdict = V::MoraleTooLow},
        {.what = "morale 70", .employed = true, .basic = V::OK, .verdict = V::OK},
        {.what = "9 matches", .employed = true, .matches = 9, .basic = V::MatchesInTeamNotEnough,
         .verdict = V::MatchesInTeamNotEnough},
        {.what = "his club tries to fire him: free", .employed = true, .matches = 0, .ownMorale = 10,
         .tryingToFire = true, .basic = V::OK, .verdict = V::OK},
        {.what = "his own club cannot hire him while firing him", .employed = true, .tryingToFire = true,
         .hiredByOwnClub = true, .basic = V::OK, .verdict = V::TryingToFire},
        {.what = "34.99 under the floor 35", .skill = 34.99, .basic = V::OK, .verdict = V::MySkillTooLow},
        {.what = "35.0 at the floor", .skill = 35.0, .basic = V::OK, .verdict = V::OK},
        {.what = "MustFire lifts the floor", .skill = 34.99, .flags = {F::MustFire}, .basic = V::OK, .verdict = V::OK},
        {.what = "only unemployed wanted", .employed = true, .flags = {F::Unemployed}, .basic = V::OK,
         .verdict = V::UnemployedOnlyAllowed},
        {.what = "human 55.5 for average 40", .human = true, .employed = true, .skill = 55.5, .targetAverage = 40,
         .flags = {F::AcceptHuman}, .basic = V::OK, .verdict = V::MySkillTooHigh},
        {.what = "human 55.5 for average 41", .human = true, .employed = true, .skill = 55.5, .targetAverage = 41,
         .flags = {F::AcceptHuman}, .basic = V::OK, .verdict = V::OK},
        {.what = "human without AcceptHuman", .human = true, .basic = V::OK, .verdict = V::HumansNotAccepted},
        {.what = "human, employed, without AcceptHuman", .human = true, .employed = true, .basic = V::OK,
         .verdict = V::HumansNotAccepted},
        {.what = "human into a regional division", .human = true, .targetDivision = DivisionType::Regional,
         .flags = {F::AcceptHuman}, .basic = V::OK, .verdict = V::HumansNotAccepted},
        {.what = "human accepted", .human = true, .flags = {F::AcceptHuman}, .basic = V::OK, .verdict = V::OK},
        {.what = "human refused that club", .human = true, .flags = {F::AcceptHuman}, .refusedTarget = true,
         .basic = V::OK, .verdict = V::InvitationAlreadyRefused},
        {.what = "a skill floor before the human test", .human = true, .skill = 10, .basic = V::OK,
         .verdict = V::MySkillTooLow},
    };
    for (const HireCase& c : cases) {
        auto ownDivision = NewDivision(2);
        auto targetDivision = NewDivision(1, c.targetDivision);
        auto own = NewTeam("Own");
        auto target = NewTeam("Target");
        Place(own, *ownDivision, 3);
        Place(target, *targetDivision, 4);
        auto coach = std::make_shared<Coach>("Candidate", 1, 50, c.human);
        coach->SetMySkill(c.skill);
        if (c.employed) {
            own->SetCoach(coach);
            own->morale = c.ownMorale;
        }
        coach->matchesInTeam = c.matches;
        coach->SetTryingToFire(c.tryingToFire);
        target->averageSkill = c.targetAverage;
        own->averageSkill = c.targetAverage;
        if (c.refusedTarget) coach->AddRefusedInvitation(target);
        const Team& hiring = c.hiredByOwnClub ? *own : *target;
        EXPECT_EQ(coach->CanHireBasic(), c.basic) << c.what;
        EXPECT_EQ(coach->CheckCanHire(hiring, c.flags), c.verdict) << c.what;
        EXPECT_EQ(coach->CanHire(hiring, nullptr, c.flags), c.verdict) << c.what;
        own->SetCoach(nullptr);
    }
}

TEST_F(CoachTest, APendingInvitationOfTheCoachBlocksASecondOne) {
    auto target = NewTeam("Target");
    target->averageSkill = 40;
    auto coach = std::make_shared<Coach>("Wanted", 1, 50);
    auto other = std::make_shared<Coach>("Other", 2, 50);
    ZorList pending;
    pending.Add(std::make_shared<Coach::Invitation>(other, target, false));
    EXPECT_EQ(coach->CanHire(*target, &pending, {}), CanHireCoach::OK);
    pending.Add(std::make_shared<Coach::Invitation>(coach, target, true));
    EXPECT_EQ(coach->CanHire(*target, &pending, {}), CanHireCoach::OtherInvitationPending);
    coach->SetMySkill(1);
    EXPECT_EQ(coach->CanHire(*target, &pending, {}), CanHireCoach::MySkillTooLow) << "an earlier verdict stays";

    const auto& invitation = static_cast<const Coach::Invitation&>(*pending[1]);
    EXPECT_TRUE(invitation.willAccept) << "starts as confirmed";
    EXPECT_FALSE(invitation.human);
}

TEST_F(CoachTest, AComputerCoachWeighsTheOfferAgainstHisOwnPlace) {
    UseClubsPerDivision(8);
    auto first = NewDivision(1);
    auto second = NewDivision(2);
    auto own = NewTeam("Own club");
    Place(own, *second, 5);
    auto coach = std::make_shared<Coach>("Weigher", 1, 50);
    own->SetCoach(coach);
    struct Case {
        Division* division;
        int position;
        bool accepts;
    };
    // own = 8 x 2 + 2 x 5 = 26; offers trunc(8d + 1.3p).
    for (const Case& c : {Case{first.get(), 8, true}, Case{first.get(), 14, false}, Case{first.get(), 13, true},
                          Case{second.get(), 1, true}, Case{second.get(), 8, false}}) {
        auto offer = NewTeam("Offer");
        Place(offer, *c.division, c.position);
        EXPECT_EQ(coach->AcceptsInvitationByComputer(*offer), c.accepts) << c.division->number << "/" << c.position;
    }
    EXPECT_EQ(CountLogged(platform::LogLevel::Debug,
                          "AcceptsInvitationByComputer: True. toTheTeam: Offer. Coach: Weigher. dif: 8"),
              1);

    Coach unemployed("Free", 2, 50);
    auto any = NewTeam("Any");
    Place(any, *second, 8);
    EXPECT_TRUE(unemployed.AcceptsInvitationByComputer(*any));
}

TEST_F(CoachTest, RefusedInvitationsAreKeptByPresentCoachesAndForgottenByADailyDraw) {
    auto a = NewTeam("A");
    auto b = NewTeam("B");
    Coach human("Human", -1, 0, true);
    human.AddRefusedInvitation(a);
    human.AddRefusedInvitation(a);
    human.AddRefusedInvitation(b);
    EXPECT_EQ(human.NumRefusedInvitations(), 2) << "a club is kept once";

    Coach computer("Computer", 1, 50);
    computer.AddRefusedInvitation(a);
    Coach away("Away", -1, 0, true);
    away.onVacation = true;
    away.AddRefusedInvitation(a);
    EXPECT_EQ(computer.NumRefusedInvitations() + away.NumRefusedInvitations(), 0) << "only present coaches keep it";

    // Each day takes one draw below 5; on a 0 a second draw below the count picks the club to forget.
    for (uint64_t seed = 1; seed < 60; ++seed) {
        Util::ResetState(seed);
        const bool forget = Util::GetRandomInt(5) == 0;
        const int picked = forget ? Util::GetRandomInt(2) : -1;
        const int after = Util::GetRandomInt(1000000);

        Coach c("Forgetful", -1, 0, true);
        c.AddRefusedInvitation(a);
        c.AddRefusedInvitation(b);
        Util::ResetState(seed);
        c.DeleteRefusedInvitations();
        EXPECT_EQ(Util::GetRandomInt(1000000), after) << seed;
        EXPECT_EQ(c.NumRefusedInvitations(), forget ? 1 : 2) << seed;
        if (picked >= 0) {
            EXPECT_EQ(c.HasRefusedInvitation(*a), picked == 1) << seed;
            EXPECT_EQ(c.HasRefusedInvitation(*b), picked == 0) << seed;
        }
    }
    // An empty list still takes its daily draw, and only that one.
    Util::ResetState(5);
    Util::GetRandomInt(5);
    const int next = Util::GetRandomInt(1000000);
    Util::ResetState(5);
    computer.DeleteRefusedInvitations();
    EXPECT_EQ(Util::GetRandomInt(1000000), next);
}

TEST_F(CoachTest, TheSkillDriftsTowardsTheTargetOfTheClubsPlace) {
    Coach unemployed("Free", 1, 50);
    unemployed.AdjustMySkill();
    EXPECT_DOUBLE_EQ(unemployed.MySkill(), 48.95) << "target 29 without a club";

    auto division = NewDivision(1);
    auto team = ClubWithCoach("Third");
    Place(team, *division, 3);
    for (int i = 0; i < 7; ++i) Place(NewTeam("Other"), *division, 1);
    division->ComputeTargetSkills();
    ASSERT_EQ(division->GetTargetSkillForPosition(3), 95);
    team->Coach()->PostDay();
    EXPECT_DOUBLE_EQ(team->Coach()->MySkill(), 50 * 0.95 + 95 * 0.05);
    for (int day = 0; day < 300; ++day) team->Coach()->AdjustMySkill();
    EXPECT_NEAR(team->Coach()->MySkill(), 95.0, 1e-4);
}

TEST_F(CoachTest, PointsAcrossTheSeasonAndTitles) {
    Coach coach("Scorer", 1, 50);
    coach.totalSocialPoints = 100;
    coach.coachSeason.seasonPoints = 7;
    EXPECT_EQ(coach.CurrentSocialPoints(), 107);
    coach.EndOfSeason();
    EXPECT_EQ(coach.totalSocialPoints, 107);
    EXPECT_EQ(coach.CurrentSocialPoints(), 114) << "counted in both until the next season starts";
    coach.BeginSeason();
    EXPECT_EQ(coach.CurrentSocialPoints(), 107);

    struct Case {
        std::array<int32_t, 4> titles;
        int total;
        bool has;
    };
    for (const Case& c : {Case{{1, 0, 2, 0}, 3, true}, Case{{0, 0, 0, 0}, 0, false}, Case{{0, 0, 0, 1}, 1, true},
                          Case{{-2, 0, 1, 0}, 1, true}, Case{{-1, 0, 0, 0}, 0, false}}) {
        coach.titles = c.titles;
        EXPECT_EQ(coach.TotalNumberOfTitles(), c.total);
        EXPECT_EQ(coach.HasTitle(), c.has);
    }
    EXPECT_TRUE(coach.ShouldSendSocialPoints(false, true));
    EXPECT_FALSE(coach.ShouldSendSocialPoints(false, false));
    coach.errorSendingPoints = true;
    EXPECT_TRUE(coach.ShouldSendSocialPoints(false, false));
}

TEST_F(CoachTest, TheDayHookReportsAClubThatDoesNotNameItsCoachAndTheLoadRelinks) {
    auto team = WorldTeam("Mine");
    auto coach = std::make_shared<Coach>("Lost", 3, 40);
    team->SetCoach(coach);
    team->SetCoach(std::make_shared<Coach>("Other", 4, 40));
    coach->SetMyTeam(team.get());
    coach->PostDay();
    EXPECT_EQ(CountLogged(platform::LogLevel::Error, "Treinador (Lost não aponta para a equipa correcta (Mine)."), 1);
    EXPECT_EQ(coach->MyTeam(), team.get()) << "nothing is repaired";

    testing::ForgetNotStored forget;
    coach->Fields(forget);
    ASSERT_EQ(coach->MyTeam(), nullptr);
    coach->PostLoad();
    EXPECT_EQ(coach->MyTeam(), team.get());

    Coach stray("Stray", 5, 40);
    stray.SetMyTeam(NewTeam("Not in the world").get());
    stray.PostLoad();
    EXPECT_EQ(stray.MyTeam(), nullptr) << "a club no one has leaves him unemployed";
}

} // namespace
} // namespace zorbalo
