// The line-up and substitution screen through the harness: the situations a coach must settle with the help
// text and Done they give, the rules on who may replace whom shown through the pop-ups, a substitution at half
// time with the match-day screen waiting, the read-only look at a club, and picking the day's players from
// three lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/BooleanObj.h"
#include "platform/ui/Image.h"
#include "screens/matchday/MatchDayFixture.h"
#include "screens/matchday/SubstitutionsView.h"

namespace zorbalo::testing {
namespace {

using Mode = SubstitutionsView::RunMode;
using Status = SubstitutionsView::SubstitutionModeStatus;

constexpr const char* kPopUp = "_Canvas/DialogPopUpSimple";

// A keeper and ten field players on the pitch.
std::vector<int> FullLineUpOf() { return {0, 3, 4, 5, 6, 11, 12, 13, 14, 19, 20}; }

class SubstitutionsViewTest : public MatchDayTest {
protected:
    // One match of two clubs of the fixture (squad: keepers 0-2, defenders 3-10, midfielders 11-18, forwards
    // 19-24); the lists are set by each test.
    void SetUp() override {
        MatchDayTest::SetUp();
        MakeLeagueDay(1, 2);
        match = played[0];
        club = match->homeTeam;
    }
    void TearDown() override {
        screen = {};
        match = nullptr;
        club = nullptr;
        MatchDayTest::TearDown();
    }

    // The squad by position: keepers, then defenders, midfielders and forwards, each in squad order.
    std::shared_ptr<Player> Squad(int index) const {
        std::vector<std::shared_ptr<Player>> ordered;
        for (int p = 0; p < NUM_PLAYER_POSITIONS; ++p)
            for (int i = 0; i < club->Players()->Count(); ++i)
                if (club->Players()->Player(i)->position == static_cast<PlayerPosition>(p))
                    ordered.push_back(club->Players()->Player(i));
        return ordered.at(static_cast<size_t>(index));
    }

    // The club's three match lists from squad indices; every listed player gets the role of his list.
    void SetLists(const std::vector<int>& playing, const std::vector<int>& bench,
                  const std::vector<int>& unused = {}) {
        auto& tm = club->teamMatch;
        const auto fill = [this](const std::vector<int>& indices, PlayerSelected role) {
            auto list = std::make_shared<ListOfPlayers>();
            for (int i : indices) {
                Squad(i)->selected = role;
                list->Add(Squad(i));
            }
            return list;
        };
        tm.selectedPlayers = fill(playing, PlayerSelected::Playing);
        tm.substitutePlayers = fill(bench, PlayerSelected::Substitute);
        tm.unusedPlayers = fill(unused, PlayerSelected::Unused);
    }

    // Opens the screen through the controller (no wait) and runs it until it shows.
    SubstitutionsView* Open(Mode mode, int minute = 60, std::function<void()> playAction = {}) {
        platform::StartTask(Canvas(),
                            controller->ShowSubstitutionView(match, club, mode, std::move(playAction), false, minute),
                            "Test.ShowSubstitutionView");
        harness->RunFrames(ScreenTest::SHOW_FRAMES);
        auto* view = UiHarness::FindComponent<SubstitutionsView>("_Canvas/SubstitutionsView");
        screen = platform::ComponentRef<SubstitutionsView>(view);
        return view;
    }
    // Taps a player's row where it shows.
    bool Tap(const std::shared_ptr<Player>& player) {
        for (const auto* rows : {&screen->playingObjList, &screen->substituteObjList, &screen->unusedObjList}) {
            const auto found = rows->find(player.get());
            if (found == rows->end() || !found->second.Get()) continue;
            platform::GameObject* select = found->second.Get()->FindPath("Select");
            const platform::PointerPosition at = UiHarness::CenterOf(select);
            EXPECT_EQ(platform::PointerInput::TargetAt(at), select) << player->Name() << "'s row is covered";
            harness->TapAt(at);
            harness->RunFrames(2);
            return true;
        }
        ADD_FAILURE() << "no row for " << player->Name();
        return false;
    }
    static bool Shown(std::string_view path) {
        const platform::GameObject* o = UiHarness::Find(path);
        return o && o->activeInHierarchy() && !o->IsDestroyed();
    }
    static bool PopUpShown() { return Shown(kPopUp); }
    static std::string PopUpText() { return UiHarness::ReadText(std::string(kPopUp) + "/Panel/Description"); }
    static std::string PopUpTitle() { return UiHarness::ReadText(std::string(kPopUp) + "/Panel/TitleBar/Title"); }
    void Answer(const char* button) {
        ASSERT_TRUE(harness->Press(std::string(kPopUp) + "/Panel/Buttons/" + button));
        harness->RunFrames(2);
    }
    static std::string T(std::string_view key) { return LanguageController::Translate(key); }
    int Events(MatchEventType type) const {
        return static_cast<int>(std::count_if(match->eventList.begin(), match->eventList.end(),
                                              [type](const auto& e) { return e.eventType == type; }));
    }
    const std::vector<std::shared_ptr<Player>> Playing() const {
        std::vector<std::shared_ptr<Player>> out;
        for (int i = 0; i < club->teamMatch.selectedPlayers->Count(); ++i)
            out.push_back(club->teamMatch.selectedPlayers->Player(i));
        return out;
    }

    std::shared_ptr<Match> match;
    std::shared_ptr<Team> club;
    platform::ComponentRef<SubstitutionsView> screen;
};

// ---- The situations ----------------------------------------------------------------------------------------

enum class Tapping { None, InjuredFieldPlayer, FieldSubstitute };

struct Situation {
    const char* name;
    std::vector<int> playing;
    std::vector<int> bench;
    std::vector<int> injured;
    std::vector<int> suspended;
    int substitutionsLeft;
    Status status;
    bool doneShown;
    const char* helpKey;
    Tapping tap = Tapping::None;
};

class SubstitutionsSituationTest : public SubstitutionsViewTest, public ::testing::WithParamInterface<Situation> {};

TEST_P(SubstitutionsSituationTest, TheSituationDecidesDoneAndTheHelp) {
    const Situation& c = GetParam();
    SetLists(c.playing, c.bench);
    for (int i : c.injured)
        Squad(i)->SetInjured(3);
    for (int i : c.suspended) {
        Squad(i)->SetSuspended(1);
        Squad(i)->playerMatch.SetRedCard(true);
    }
    club->teamMatch.numSubstitutionsAvailable = c.substitutionsLeft;
    ASSERT_TRUE(Open(Mode::Substitutions));
    EXPECT_EQ(screen->modeStatus, c.status);
    EXPECT_EQ(Shown("_Canvas/SubstitutionsView/DoneButton"), c.doneShown);
    EXPECT_FALSE(Shown("_Canvas/SubstitutionsView/PlayButton"));
    EXPECT_FALSE(Shown("_Canvas/SubstitutionsView/BackButton"));
    EXPECT_FALSE(Shown("_Canvas/SubstitutionsView/UnusedPanel"));
    EXPECT_EQ(UiHarness::ReadText("_Canvas/SubstitutionsView/HelpText"), T(c.helpKey));
    EXPECT_NE(T(c.helpKey), c.helpKey) << "translated";

    const size_t eventsBefore = match->eventList.size();
    if (c.tap == Tapping::InjuredFieldPlayer) {
        // Taken off without a replacement: one short, no event, no substitution used.
        const auto injured = Squad(c.injured[0]);
        ASSERT_TRUE(Tap(injured));
        EXPECT_FALSE(PopUpShown());
        EXPECT_FALSE(club->teamMatch.selectedPlayers->Contains(injured));
        EXPECT_EQ(club->teamMatch.selectedPlayers->Count(), static_cast<int>(c.playing.size()) - 1);
        EXPECT_EQ(club->teamMatch.numSubstitutionsAvailable, c.substitutionsLeft);
        EXPECT_EQ(match->eventList.size(), eventsBefore);
        EXPECT_TRUE(Shown("_Canvas/SubstitutionsView/DoneButton")) << "settled";
    } else if (c.tap == Tapping::FieldSubstitute) {
        const auto field = Squad(c.bench.back());
        ASSERT_NE(field->position, PlayerPosition::Goalkeeper);
        ASSERT_TRUE(Tap(field));
        ASSERT_TRUE(PopUpShown());
        EXPECT_EQ(PopUpText(), T("SUBSTITUTES_INVALIDSELECTMSG"));
        Answer("OkButton");
        EXPECT_EQ(screen->selectedSubstitute, nullptr);
        EXPECT_EQ(match->eventList.size(), eventsBefore);
    }
}

// Keepers are squad 0-2, the rest field players; 21-24 are forwards left for the bench.
INSTANTIATE_TEST_SUITE_P(
    Situations, SubstitutionsSituationTest,
    ::testing::Values(
        Situation{"Standard", FullLineUpOf(), {1, 21}, {}, {}, 3, Status::Standard, true, "SUBSTITUTES_HELP_STANDARD"},
        Situation{"SentOff", FullLineUpOf(), {1, 21}, {}, {5}, 3, Status::RedCard, false, "SUBSTITUTES_HELP_REDCARD"},
        Situation{"SentOffAndInjured", FullLineUpOf(), {1, 21}, {6}, {5}, 3, Status::RedCard, false,
                  "SUBSTITUTES_HELP_REDCARD"},
        Situation{"InjuredFieldWithFieldSubstitute", FullLineUpOf(), {1, 21}, {6}, {}, 3,
                  Status::InjuredWithSubstitute, false, "SUBSTITUTES_HELP_INJUREDWITHSUBSTITUTE"},
        Situation{"InjuredFieldOnlyKeepersOnTheBench", FullLineUpOf(), {1, 2}, {6}, {}, 3,
                  Status::InjuredNoSubstitute, false, "SUBSTITUTES_HELP_INJUREDNOSUBSTITUTE",
                  Tapping::InjuredFieldPlayer},
        Situation{"InjuredKeeperWithBenchKeeper", FullLineUpOf(), {1, 21}, {0}, {}, 3,
                  Status::InjuredWithSubstitute, false, "SUBSTITUTES_HELP_INJUREDWITHSUBSTITUTE"},
        Situation{"InjuredKeeperWithoutBenchKeeper", FullLineUpOf(), {21, 22}, {0}, {}, 3,
                  Status::InjuredWithSubstitute, false, "SUBSTITUTES_HELP_INJUREDWITHSUBSTITUTE"},
        Situation{"NoKeeperWithBenchKeeper", {3, 4, 5, 6, 11, 12, 13, 14, 19, 20}, {1, 21}, {}, {}, 3,
                  Status::NoKeeper, false, "SUBSTITUTES_HELP_NOKEEPER", Tapping::FieldSubstitute},
        Situation{"NoKeeperWithoutBenchKeeper", {3, 4, 5, 6, 11, 12, 13, 14, 19, 20}, {21, 22}, {}, {}, 3,
                  Status::Standard, true, "SUBSTITUTES_HELP_STANDARD"},
        Situation{"NoSubstitutionsLeft", FullLineUpOf(), {1, 21}, {}, {}, 0, Status::NoMoreSubstitutions, true,
                  "SUBSTITUTES_HELP_NOMORESUBSTITUTIONS"},
        Situation{"NoSubstitutionsLeftAndInjured", FullLineUpOf(), {1, 21}, {6}, {}, 0,
                  Status::InjuredNoSubstitute, false, "SUBSTITUTES_HELP_INJUREDNOSUBSTITUTE",
                  Tapping::InjuredFieldPlayer}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zorbalo::testing
