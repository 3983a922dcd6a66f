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
#include "screens/matchday/LineUpFixture.h"
#include "world/GameConstants.h"

namespace zorbalo::testing {
namespace {

using Mode = SubstitutionsView::RunMode;
using Status = SubstitutionsView::SubstitutionModeStatus;

constexpr const char* kPopUp = "_Canvas/DialogPopUpSimple";

// A keeper and ten field players on the pitch.
std::vector<int> FullLineUpOf() { return {0, 3, 4, 5, 6, 11, 12, 13, 14, 19, 20}; }

// The squad by position: keepers 0-2, defenders 3-10, midfielders 11-18, forwards 19-24; the lists are set
// by each test.
class SubstitutionsViewTest : public LineUpTest {
protected:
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

// ---- Who may replace whom ----------------------------------------------------------------------------------

struct Exchange {
    const char* name;
    std::vector<int> playing;
    std::vector<int> bench;
    bool keeperInjured;
    int out;
    int in;
    bool valid;
};

class SubstitutionsValidityTest : public SubstitutionsViewTest, public ::testing::WithParamInterface<Exchange> {};

// A valid exchange asks for confirmation (answered No here); an invalid one is refused with its message.
TEST_P(SubstitutionsValidityTest, TheExchangeIsConfirmedOrRefused) {
    const Exchange& c = GetParam();
    SetLists(c.playing, c.bench);
    if (c.keeperInjured) Squad(0)->SetInjured(3);
    club->teamMatch.numSubstitutionsAvailable = 3;
    ASSERT_TRUE(Open(Mode::Substitutions));
    ASSERT_TRUE(Tap(Squad(c.out)));
    ASSERT_FALSE(PopUpShown());
    ASSERT_TRUE(Tap(Squad(c.in)));
    ASSERT_TRUE(PopUpShown());
    if (c.valid) {
        EXPECT_EQ(PopUpTitle(), T("SUBSTITUTES_TITLE_SUBSTITUTION"));
        Answer("NoButton");
    } else {
        EXPECT_EQ(PopUpText(), T("SUBSTITUTES_INVALIDSUBMSG"));
        Answer("OkButton");
    }
    EXPECT_EQ(screen->selectedPlaying, nullptr);
    EXPECT_EQ(screen->selectedSubstitute, nullptr);
    EXPECT_TRUE(club->teamMatch.selectedPlayers->Contains(Squad(c.out)));
    EXPECT_EQ(club->teamMatch.numSubstitutionsAvailable, 3);
}

const std::vector<int> kNoKeeper = {3, 4, 5, 6, 11, 12, 13, 14, 19, 20};

INSTANTIATE_TEST_SUITE_P(
    Rules, SubstitutionsValidityTest,
    ::testing::Values(Exchange{"FitKeeperForBenchKeeper", FullLineUpOf(), {1, 21}, false, 0, 1, true},
                      Exchange{"FitKeeperForFieldPlayer", FullLineUpOf(), {1, 21}, false, 0, 21, false},
                      Exchange{"FitKeeperForFieldPlayerNoBenchKeeper", FullLineUpOf(), {21, 22}, false, 0, 21, false},
                      Exchange{"FieldPlayerForFieldPlayer", FullLineUpOf(), {1, 21}, false, 3, 21, true},
                      Exchange{"FieldPlayerForKeeper", FullLineUpOf(), {1, 21}, false, 3, 1, false},
                      Exchange{"InjuredKeeperForFieldPlayerNoBenchKeeper", FullLineUpOf(), {21, 22}, true, 0, 21, true},
                      Exchange{"InjuredKeeperForFieldPlayerWithBenchKeeper", FullLineUpOf(), {1, 21}, true, 0, 21, false},
                      Exchange{"InjuredKeeperForBenchKeeper", FullLineUpOf(), {1, 21}, true, 0, 1, true},
                      Exchange{"NoKeeperFieldPlayerForBenchKeeper", kNoKeeper, {1, 21}, false, 3, 1, true},
                      Exchange{"NoKeeperNoBenchKeeperFieldForField", kNoKeeper, {21, 22}, false, 3, 21, true}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Settling a sending-off --------------------------------------------------------------------------------

// Only the sent-off player may be tapped; he leaves without an event or a substitution, and Done appears.
TEST_F(SubstitutionsViewTest, ASentOffPlayerIsTakenOffBeforeAnythingElse) {
    SetLists(FullLineUpOf(), {1, 21});
    Squad(5)->SetSuspended(1);
    Squad(5)->playerMatch.SetRedCard(true);
    club->teamMatch.numSubstitutionsAvailable = 2;
    ASSERT_TRUE(Open(Mode::Substitutions));
    ASSERT_EQ(screen->modeStatus, Status::RedCard);
    for (int other : {3, 21}) {
        ASSERT_TRUE(Tap(Squad(other)));
        ASSERT_TRUE(PopUpShown()) << other;
        EXPECT_EQ(PopUpText(), T("SUBSTITUTES_INVALIDSELECTMSG"));
        Answer("OkButton");
    }
    const size_t events = match->eventList.size();
    ASSERT_TRUE(Tap(Squad(5)));
    EXPECT_FALSE(PopUpShown());
    EXPECT_FALSE(club->teamMatch.selectedPlayers->Contains(Squad(5)));
    EXPECT_EQ(club->teamMatch.selectedPlayers->Count(), 10);
    EXPECT_EQ(club->teamMatch.numSubstitutionsAvailable, 2);
    EXPECT_EQ(match->eventList.size(), events);
    EXPECT_EQ(screen->modeStatus, Status::Standard);
    EXPECT_TRUE(Shown("_Canvas/SubstitutionsView/DoneButton"));
}

// The row icons: a second yellow over a red, a red over an injury, an injury over a yellow.
TEST_F(SubstitutionsViewTest, TheRowIconFollowsThePrecedenceOfCards) {
    SetLists(FullLineUpOf(), {1, 21});
    Squad(3)->playerMatch.SetYellowCards(2);
    Squad(4)->playerMatch.SetRedCard(true);
    Squad(4)->SetInjured(2);
    Squad(5)->SetInjured(2);
    Squad(5)->playerMatch.SetYellowCards(1);
    Squad(6)->playerMatch.SetYellowCards(1);
    ASSERT_TRUE(Open(Mode::ReadOnly));
    const auto icon = [this](int i) {
        auto* image = screen->playingObjList.at(Squad(i).get()).Get()->FindPath("Icon")->GetComponent<platform::Image>();
        return image->sprite;
    };
    ASSERT_TRUE(screen->secondYellowCardIcon && screen->redCardIcon && screen->injuryIcon && screen->yellowCardIcon);
    EXPECT_EQ(icon(3), screen->secondYellowCardIcon);
    EXPECT_EQ(icon(4), screen->redCardIcon);
    EXPECT_EQ(icon(5), screen->injuryIcon);
    EXPECT_EQ(icon(6), screen->yellowCardIcon);
    EXPECT_EQ(icon(11), nullptr);
}

// ---- At half time, waited for by the match-day screen ------------------------------------------------------

TEST_F(SubstitutionsViewTest, AHalfTimeSubstitutionIsConfirmedCountedAndRecorded) {
    ZorbaloOptions::matchSpeedHuman = 50;
    MakePresent(*club);
    autoLeaveLineUps = false;
    StartDay();
    while (view && lineUpScreens == 0 && frame < 5000)
        Step();
    ASSERT_EQ(lineUpScreens, 1);
    screen = platform::ComponentRef<SubstitutionsView>(
        UiHarness::FindComponent<SubstitutionsView>("_Canvas/SubstitutionsView"));
    ASSERT_TRUE(screen);
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    EXPECT_EQ(screen->gameTime, 45);
    EXPECT_EQ(view->gameTime, 45);
    ASSERT_EQ(screen->modeStatus, Status::Standard);
    EXPECT_EQ(club->teamMatch.numSubstitutionsAvailable, GameConstants::SUBSTITUTIONS_PER_MATCH_MAX);

    const auto& tm = club->teamMatch;
    const auto firstField = [](const ListOfPlayers& list) {
        for (int i = 0; i < list.Count(); ++i)
            if (list.Player(i)->position != PlayerPosition::Goalkeeper) return list.Player(i);
        return std::shared_ptr<Player>();
    };
    const auto out = firstField(*tm.selectedPlayers);
    const auto in = firstField(*tm.substitutePlayers);
    ASSERT_TRUE(out && in);
    const size_t events = match->eventList.size();

    // No leaves everything as it was.
    ASSERT_TRUE(Tap(out));
    ASSERT_TRUE(Tap(in));
    ASSERT_TRUE(PopUpShown());
    EXPECT_EQ(PopUpTitle(), T("SUBSTITUTES_TITLE_SUBSTITUTION"));
    EXPECT_EQ(PopUpText(), LanguageController::Translate("SUBSTITUTES_CONFIRMSUBMSG", out->Name(), out->PositionDesc(),
                                                         out->skill, in->Name(), in->PositionDesc(), in->skill));
    Answer("NoButton");
    EXPECT_EQ(screen->selectedPlaying, nullptr);
    EXPECT_EQ(screen->selectedSubstitute, nullptr);
    EXPECT_TRUE(tm.selectedPlayers->Contains(out));
    EXPECT_TRUE(tm.substitutePlayers->Contains(in));
    EXPECT_EQ(match->eventList.size(), events);
    EXPECT_EQ(tm.numSubstitutionsAvailable, 3);

    // Yes substitutes: two events at the screen's minute, one substitution fewer, the roles changed.
    ASSERT_TRUE(Tap(out));
    ASSERT_TRUE(Tap(in));
    Answer("YesButton");
    ASSERT_EQ(match->eventList.size(), events + 2);
    const auto& off = match->eventList[events];
    const auto& on = match->eventList[events + 1];
    EXPECT_EQ(off.eventType, MatchEventType::PlayerOut);
    EXPECT_EQ(off.player, out);
    EXPECT_EQ(on.eventType, MatchEventType::PlayerIn);
    EXPECT_EQ(on.player, in);
    EXPECT_EQ(off.gameTime, 45);
    EXPECT_EQ(on.gameTime, 45);
    EXPECT_EQ(tm.numSubstitutionsAvailable, 2);
    EXPECT_EQ(out->selected, PlayerSelected::None);
    EXPECT_FALSE(tm.selectedPlayers->Contains(out));
    EXPECT_FALSE(tm.substitutePlayers->Contains(out)) << "he does not return to the bench";
    EXPECT_EQ(in->selected, PlayerSelected::Playing);
    EXPECT_TRUE(in->playerMatch.played);
    EXPECT_TRUE(tm.selectedPlayers->Contains(in));
    // The event list shows the newest first.
    harness->RunFrames(4);
    platform::GameObject* newest = screen->eventsParent->gameObject()->Child(0);
    for (int i = 0; newest && newest->IsDestroyed(); ++i)
        newest = screen->eventsParent->gameObject()->Child(i + 1);
    ASSERT_TRUE(newest);
    EXPECT_EQ(newest->FindPath("GameTime")->GetComponent<platform::Text>()->text, "45'");
    EXPECT_NE(newest->FindPath("Description")->GetComponent<platform::Text>()->text.find(in->Name()),
              std::string::npos);

    // The clock stood meanwhile; Done releases it.
    EXPECT_EQ(view->gameTime, 45);
    ASSERT_TRUE(harness->Press("_Canvas/SubstitutionsView/DoneButton"));
    for (int i = 0; i < 200 && view && view->gameTime == 45; ++i)
        Step();
    EXPECT_FALSE(screen);
    ASSERT_TRUE(view);
    EXPECT_GT(view->gameTime, 45);
}

// A waiting caller is released when the screen's object is taken away instead of left.
TEST_F(SubstitutionsViewTest, TheWaitEndsWhenTheScreenIsGone) {
    SetLists(FullLineUpOf(), {1, 21});
    const platform::TaskRef wait = platform::StartTask(
        Canvas(), controller->ShowSubstitutionView(match, club, Mode::Substitutions, {}, true, 30), "Test.Wait");
    harness->RunFrames(ScreenTest::SHOW_FRAMES);
    EXPECT_FALSE(wait.IsDone());
    auto* lineUp = UiHarness::FindComponent<SubstitutionsView>("_Canvas/SubstitutionsView");
    ASSERT_TRUE(lineUp);
    platform::GameObject::Destroy(lineUp->gameObject());
    harness->RunFrames(2);
    EXPECT_TRUE(wait.IsDone());
}

// Without a club there is nothing to show: the routine ends at once, even when asked to wait.
TEST_F(SubstitutionsViewTest, WithoutAClubTheRoutineEndsAtOnce) {
    const platform::TaskRef wait = platform::StartTask(
        Canvas(), controller->ShowSubstitutionView(match, nullptr, Mode::Substitutions, {}, true, 30), "Test.Wait");
    EXPECT_TRUE(wait.IsDone());
    EXPECT_EQ(CountLogged(platform::LogLevel::Error, "ShowSubstitutionView"), 1);
    EXPECT_EQ(LiveScreens(), 0);
}

// A change of language while the screen is open translates its messages again.
TEST_F(SubstitutionsViewTest, ALanguageChangeTranslatesTheMessagesAgain) {
    SetLists(FullLineUpOf(), {1, 21});
    ASSERT_TRUE(Open(Mode::Substitutions));
    const std::string english = screen->invalidSelectionMsg;
    UseLanguage("ES");
    harness->RunFrames(1);
    EXPECT_NE(screen->invalidSelectionMsg, english);
    EXPECT_EQ(screen->invalidSelectionMsg, T("SUBSTITUTES_INVALIDSELECTMSG"));
    EXPECT_EQ(screen->confirmSubstitutionMsg, T("SUBSTITUTES_CONFIRMSUBMSG"));
}

// The lists are sorted by position in place before they are filled, and one shading runs on across them.
TEST_F(SubstitutionsViewTest, TheListsAreSortedAndShadedAsOneSequence) {
    SetLists({20, 3, 12, 0, 4, 19, 11, 5, 13, 6, 14}, {21, 1}, {23, 2});
    ASSERT_TRUE(Open(Mode::SelectPlayers, -1));
    const auto& tm = club->teamMatch;
    const auto positions = [](const ListOfPlayers& list) {
        std::vector<int> out;
        for (int i = 0; i < list.Count(); ++i)
            out.push_back(static_cast<int>(list.Player(i)->position));
        return out;
    };
    const std::vector<int> playing = positions(*tm.selectedPlayers);
    EXPECT_TRUE(std::is_sorted(playing.begin(), playing.end()));
    EXPECT_EQ(tm.selectedPlayers->Player(0), Squad(0));
    EXPECT_EQ(tm.substitutePlayers->Player(0), Squad(1));
    EXPECT_EQ(tm.unusedPlayers->Player(0), Squad(2));
    // Row k of all lists together, from the top of the playing list to the end of the not-used one.
    std::vector<platform::UiColor> shades;
    for (int n = 1; n <= 3; ++n) {
        const auto list = screen->GetTheList(n);
        const auto& rows = n == 1 ? screen->playingObjList : n == 2 ? screen->substituteObjList : screen->unusedObjList;
        for (int i = 0; i < list->Count(); ++i)
            shades.push_back(rows.at(list->Player(i).get())
                                 .Get()
                                 ->FindPath("DisplayBackground")
                                 ->GetComponent<platform::Image>()
                                 ->color);
    }
    ASSERT_EQ(shades.size(), 15u);
    EXPECT_NE(shades[0], shades[1]);
    for (size_t k = 2; k < shades.size(); ++k)
        EXPECT_EQ(shades[k], shades[k % 2]) << "row " << k;
}

// ---- Read only ---------------------------------------------------------------------------------------------

TEST_F(SubstitutionsViewTest, ReadOnlyShowsTheLineUpAndEventsAndOnlyLeaves) {
    SetLists(FullLineUpOf(), {1, 21});
    ListOfPlayers::GenerateMatchEvent(*match, *club, Squad(3), MatchEventType::YellowCard, 12);
    ListOfPlayers::GenerateMatchEvent(*match, *club, Squad(19), MatchEventType::Injury, 31);
    int played = 0;
    ASSERT_TRUE(Open(Mode::ReadOnly, 40, [&played] { ++played; }));
    EXPECT_EQ(screen->modeStatus, Status::Standard);
    EXPECT_EQ(UiHarness::ReadText("_Canvas/SubstitutionsView/HelpText"), "");
    EXPECT_EQ(UiHarness::ReadText("_Canvas/SubstitutionsView/TitleBar/Title"), T("SUBSTITUTES_TITLE_SUBSTITUTIONS"));
    EXPECT_TRUE(Shown("_Canvas/SubstitutionsView/EventsPanel"));
    platform::GameObject* events = screen->eventsParent->gameObject();
    ASSERT_EQ(events->ChildCount(), static_cast<int>(match->eventList.size()));
    EXPECT_EQ(events->Child(0)->FindPath("GameTime")->GetComponent<platform::Text>()->text, "31'");
    EXPECT_EQ(screen->playingObjList.size(), 11u);
    EXPECT_EQ(screen->substituteObjList.size(), 2u);

    ASSERT_TRUE(Tap(Squad(3)));
    EXPECT_EQ(screen->selectedPlaying, nullptr);
    EXPECT_FALSE(PopUpShown());
    EXPECT_EQ(played, 0);
    ASSERT_TRUE(harness->Press("_Canvas/SubstitutionsView/DoneButton"));
    harness->RunFrames(2);
    EXPECT_EQ(played, 1);
    EXPECT_FALSE(screen);
}

// ---- Picking the day's players -----------------------------------------------------------------------------

class SelectPlayersTest : public SubstitutionsViewTest {
protected:
    void OpenThreeLists() {
        SetLists(FullLineUpOf(), {1, 21, 22}, {2, 23, 24});
        club->attackForce = -1;
        ASSERT_TRUE(Open(Mode::SelectPlayers, -1, [this] { ++played; }));
    }
    int played = 0;
};

TEST_F(SelectPlayersTest, SwapsNeedNoConfirmationAndGiveTheRoleOfTheNewList) {
    OpenThreeLists();
    EXPECT_TRUE(screen->showUnusedPlayers);
    EXPECT_TRUE(Shown("_Canvas/SubstitutionsView/UnusedPanel"));
    EXPECT_FALSE(Shown("_Canvas/SubstitutionsView/EventsPanel"));
    EXPECT_TRUE(Shown("_Canvas/SubstitutionsView/PlayButton"));
    EXPECT_TRUE(Shown("_Canvas/SubstitutionsView/BackButton"));
    EXPECT_FALSE(Shown("_Canvas/SubstitutionsView/DoneButton"));
    EXPECT_EQ(UiHarness::ReadText("_Canvas/SubstitutionsView/HelpText"), T("SUBSTITUTES_HELP_SELECTPALYERS"));
    EXPECT_EQ(UiHarness::ReadText("_Canvas/SubstitutionsView/TitleBar/Title"), T("SUBSTITUTES_TITLE_SELECTPLAYERS"));
    const auto& tm = club->teamMatch;

    // Bench and not used: no pop-up, no validity test (a keeper for a forward).
    ASSERT_TRUE(Tap(Squad(1)));
    ASSERT_TRUE(Tap(Squad(24)));
    EXPECT_FALSE(PopUpShown());
    EXPECT_TRUE(tm.substitutePlayers->Contains(Squad(24)));
    EXPECT_TRUE(tm.unusedPlayers->Contains(Squad(1)));
    EXPECT_EQ(Squad(24)->selected, PlayerSelected::Substitute);
    EXPECT_EQ(Squad(1)->selected, PlayerSelected::Unused);

    // Playing and not used: the not-used forward plays and rests no longer.
    ASSERT_TRUE(Tap(Squad(3)));
    ASSERT_TRUE(Tap(Squad(23)));
    EXPECT_FALSE(PopUpShown());
    EXPECT_TRUE(tm.selectedPlayers->Contains(Squad(23)));
    EXPECT_EQ(Squad(23)->selected, PlayerSelected::Playing);
    EXPECT_EQ(Squad(3)->selected, PlayerSelected::Unused);

    // Playing and bench: the field player for a field player.
    ASSERT_TRUE(Tap(Squad(4)));
    ASSERT_TRUE(Tap(Squad(21)));
    EXPECT_FALSE(PopUpShown());
    EXPECT_EQ(Squad(21)->selected, PlayerSelected::Playing);
    EXPECT_EQ(Squad(4)->selected, PlayerSelected::Substitute);
    EXPECT_EQ(tm.selectedPlayers->Count(), 11);
    EXPECT_TRUE(match->eventList.empty()) << "no events outside a match";

    // A playing keeper only for a keeper.
    ASSERT_TRUE(Tap(Squad(0)));
    ASSERT_TRUE(Tap(Squad(22)));
    ASSERT_TRUE(PopUpShown());
    EXPECT_EQ(PopUpText(), T("SUBSTITUTES_INVALIDSUBMSG"));
    Answer("OkButton");
    EXPECT_TRUE(tm.selectedPlayers->Contains(Squad(0)));
}

TEST_F(SelectPlayersTest, PlayRecomputesTheForcesAndShowsTheOverlay) {
    OpenThreeLists();
    ASSERT_TRUE(harness->Press("_Canvas/SubstitutionsView/PlayButton"));
    harness->RunFrames(2);
    EXPECT_EQ(played, 1);
    EXPECT_NE(club->attackForce, -1);
    EXPECT_TRUE(controller->currentLoadingScreen.Get());
    EXPECT_FALSE(screen);
}

TEST_F(SelectPlayersTest, BackLeavesTheForcesAndRunsNothingButKeepsTheChanges) {
    OpenThreeLists();
    ASSERT_TRUE(Tap(Squad(3)));
    ASSERT_TRUE(Tap(Squad(23)));
    ASSERT_TRUE(harness->Press("_Canvas/SubstitutionsView/BackButton"));
    harness->RunFrames(2);
    EXPECT_EQ(played, 0);
    EXPECT_EQ(club->attackForce, -1);
    EXPECT_FALSE(controller->currentLoadingScreen.Get());
    EXPECT_FALSE(screen);
    EXPECT_TRUE(club->teamMatch.selectedPlayers->Contains(Squad(23)));
}

} // namespace
} // namespace zorbalo::testing
