// A human coach on this device in the coach market, answered through the dialogs as a player would: invited
// during the dismissal pass, he accepts or refuses; a refusal deep in a chain cuts it from his link down; a
// present coach who is being replaced is shown his dismissal after accepting. Pictures of the invitation and
// dismissal dialogs are left for looking at.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ZorList.h"
#include "foundation/ZorbaloOptions.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/Team.h"
#include "platform/engine/Task.h"
#include "foundation/BooleanObj.h"
#include "ui/MsgDlgView.h"
#include "ui/ScreenFixture.h"
#include "world/CoachDismissalWorld.h"

namespace zorbalo::testing {
namespace {

using Lines = std::vector<std::string>;
using platform::TaskRef;

constexpr const char* kDialog = "_Canvas/MsgDlgImgView";

class CoachSearchDialogsTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ZorbaloOptions::ResetToStartValues();
        world = std::make_unique<CoachDismissalWorld>(*dataManager);
    }
    void TearDown() override {
        ScreenTest::TearDown();
        world.reset();
        ZorbaloOptions::ResetToStartValues();
    }

    // The dialog on the canvas that is not being closed, with that title; none otherwise.
    static MsgDlgImgView* Dialog(const std::string& title) {
        platform::GameObject* dialog = UiHarness::Find(kDialog);
        if (!dialog || dialog->IsDestroyed()) return nullptr;
        if (UiHarness::ReadText(std::string(kDialog) + "/TitleBar/Title") != title) return nullptr;
        return dialog->GetComponent<MsgDlgImgView>();
    }
    bool WaitForDialog(const std::string& title) {
        return harness->RunUntil([&] { return Dialog(title) != nullptr; }) &&
               (harness->RunFrames(SHOW_FRAMES), true);
    }
    static std::string Message() { return UiHarness::ReadText(std::string(kDialog) + "/Message"); }

    // A first-division club about to fire its computer coach; a human coach at a second-division club who is
    // free to leave; an unemployed coach for the human's club.
    void MarketWithInvitedHuman() {
        porto = world->Club("Porto Velho", 1, 8, 30, 10);
        serena = world->Club("Vila Serena", 2, 3, 80, 10, 50, true);
        fired = porto->Coach();
        human = serena->Coach();
        free = world->Unemployed("Ivo Lopes", 40);
    }

    std::unique_ptr<CoachDismissalWorld> world;
    std::shared_ptr<Team> porto, serena;
    std::shared_ptr<Coach> fired, human, free;
};

TEST_F(CoachSearchDialogsTest, AHumanCoachInvitedDuringThePassAcceptsAndTheChainIsApplied) {
    MarketWithInvitedHuman();
    const TaskRef pass = platform::StartTask(dataManager->gameObject(), dataManager->AnalyseCoachDismiss());
    ASSERT_TRUE(WaitForDialog("Job offer"));
    EXPECT_NE(Message().find("Porto Velho"), std::string::npos) << Message();
    EXPECT_NE(Message().find("Vila Serena coach"), std::string::npos) << Message();
    // His own club's substitute was agreed before he is asked; nothing has moved yet.
    EXPECT_FALSE(pass.IsDone());
    EXPECT_EQ(porto->Coach(), fired);
    EXPECT_EQ(free->MyTeam(), nullptr);
    SaveAtThreeSizes("CoachInvitation");

    ASSERT_TRUE(harness->Press(std::string(kDialog) + "/ButtonYes"));
    ASSERT_TRUE(harness->RunUntil([&] { return pass.IsDone(); }));
    EXPECT_EQ(world->Coaches(), (Lines{"Porto Velho=Vila Serena coach", "Vila Serena=Ivo Lopes"}));
    EXPECT_EQ(world->News(),
              (Lines{"Fired Porto Velho coach@Porto Velho",
                     "Invited Vila Serena coach Porto Velho<-Vila Serena", "Hired Ivo Lopes@Vila Serena"}));
    EXPECT_EQ(CoachDismissalWorld::Events(*human), Lines{"Invited Porto Velho"});
}

TEST_F(CoachSearchDialogsTest, AHumanCoachWhoRefusesIsNotAskedByThatClubAgain) {
    MarketWithInvitedHuman();
    const Lines before = world->Coaches();
    const TaskRef pass = platform::StartTask(dataManager->gameObject(), dataManager->AnalyseCoachDismiss());
    ASSERT_TRUE(WaitForDialog("Job offer"));
    ASSERT_TRUE(harness->Press(std::string(kDialog) + "/ButtonNo"));
    ASSERT_TRUE(harness->RunUntil([&] { return pass.IsDone(); }));

    // No other candidate is tried once the first choice fails: nothing moves.
    EXPECT_EQ(world->Coaches(), before);
    EXPECT_TRUE(world->News().empty());
    EXPECT_FALSE(fired->HasEvents());
    EXPECT_FALSE(porto->shallAnalyseCoachDismiss);
    EXPECT_TRUE(human->HasRefusedInvitation(*porto));
    EXPECT_FALSE(human->HasRefusedInvitation(*serena));

    // The next attempt passes him over without a dialog and hires the unemployed coach.
    const TaskRef attempt = platform::StartTask(
        dataManager->gameObject(), dataManager->TryFireCoach(porto, nullptr, {FireCoach::AcceptHuman}));
    ASSERT_TRUE(harness->RunUntil([&] { return attempt.IsDone(); }, 3));
    EXPECT_EQ(porto->Coach(), free);
    EXPECT_EQ(CountLogged(platform::LogLevel::Debug, "(InvitationAlreadyRefused)"), 1);
}

TEST_F(CoachSearchDialogsTest, ARefusalDeepInTheChainCutsItFromHisLinkDown) {
    auto a = world->Club("Porto Velho", 1, 8, 30, 10);
    auto b = world->Club("Vila Serena", 2, 3, 80, 10, 60);
    auto c = world->Club("Monte Alto", 2, 4, 80, 10, 55, true);
    auto u = world->Unemployed("Ivo Lopes", 40);
    const std::shared_ptr<Coach> h = c->Coach();
    auto candidates = std::make_shared<ListOfCoaches>(dataManager->allCoaches->AvailableCoachesBasic(0));
    auto invitations = std::make_shared<ZorList>();
    auto found = std::make_shared<BooleanObj>(true);

    const TaskRef search = platform::StartTask(
        dataManager->gameObject(),
        dataManager->FindSubstituteCoach_New(a, candidates, 0, invitations, found, {FireCoach::AcceptHuman}));
    ASSERT_TRUE(WaitForDialog("Job offer"));
    // Vila Serena asks the human coach of Monte Alto, whose club has agreed on the unemployed coach.
    EXPECT_NE(Message().find("Vila Serena"), std::string::npos) << Message();
    Lines chain;
    for (const auto& item : *invitations) {
        const auto& invitation = static_cast<const Coach::Invitation&>(*item);
        chain.push_back(invitation.coach->Name() + ">" + invitation.team->Name() +
                        (invitation.confirmed ? " confirmed" : " open"));
    }
    EXPECT_EQ(chain, (Lines{"Vila Serena coach>Porto Velho confirmed", "Monte Alto coach>Vila Serena open",
                            "Ivo Lopes>Monte Alto confirmed"}));

    ASSERT_TRUE(harness->Press(std::string(kDialog) + "/ButtonNo"));
    ASSERT_TRUE(harness->RunUntil([&] { return search.IsDone(); }));
    EXPECT_FALSE(found->Value());
    EXPECT_TRUE(invitations->Empty());
    EXPECT_TRUE(h->HasRefusedInvitation(*b));
    EXPECT_FALSE(h->HasRefusedInvitation(*a));
    // The search records the chain only; nobody has moved.
    EXPECT_EQ(c->Coach(), h);
    EXPECT_EQ(u->MyTeam(), nullptr);
}

TEST_F(CoachSearchDialogsTest, APresentCoachBeingReplacedIsShownHisDismissalAfterTheAcceptedInvitation) {
    auto club = world->Club("Porto Velho", 1, 8, 30, 10, 50, true);
    auto leaving = club->Coach();
    auto invited = world->Club("Vila Serena", 1, 5, 30, 10, 50, true)->Coach();
    // Invited while his own club is trying to fire him: the dialog says so.
    invited->SetTryingToFire(true);
    auto accepted = std::make_shared<BooleanObj>(false);

    TaskRef asking = platform::StartTask(
        dataManager->gameObject(), dataManager->CoachAcceptsInvitation(leaving, invited, club, accepted));
    ASSERT_TRUE(WaitForDialog("Job offer"));
    EXPECT_NE(Message().find("about to sack you"), std::string::npos) << Message();
    SaveAtThreeSizes("CoachInvitationWhileBeingFired");
    ASSERT_TRUE(harness->Press(std::string(kDialog) + "/ButtonYes"));

    ASSERT_TRUE(WaitForDialog("Sacked"));
    EXPECT_EQ(Message(), "Porto Velho coach, Porto Velho have decided to sack you.");
    EXPECT_TRUE(accepted->Value());
    EXPECT_FALSE(asking.IsDone());
    SaveAtThreeSizes("CoachDismissal");
    ASSERT_TRUE(harness->Press(std::string(kDialog) + "/ButtonOK"));
    ASSERT_TRUE(harness->RunUntil([&] { return asking.IsDone(); }, 3));

    // Declined: no dismissal to show.
    asking = platform::StartTask(dataManager->gameObject(),
                                 dataManager->CoachAcceptsInvitation(leaving, invited, club, accepted));
    ASSERT_TRUE(WaitForDialog("Job offer"));
    ASSERT_TRUE(harness->Press(std::string(kDialog) + "/ButtonNo"));
    ASSERT_TRUE(harness->RunUntil([&] { return asking.IsDone(); }, 3));
    EXPECT_FALSE(accepted->Value());
}

} // namespace
} // namespace zorbalo::testing
