// The coaches screen in both modes: what it shows after every change, the name input (its limits, the held
// Return key, a blank name), the recorded-coach panel with its delete, the club question and its flag, chosen
// and drawn clubs with the regional swap and the shared generator's draws, a dropped coach, and removal and
// vacation in a running game.
#include "screens/frontend/CoachesView.h"

#include "foundation/BooleanObj.h"
#include "model/Coach.h"
#include "model/ListOfCoaches.h"
#include "model/ListOfTeams.h"
#include "model/Team.h"
#include "platform/engine/Task.h"
#include "platform/ui/InputField.h"
#include "screens/frontend/StartMenuFixture.h"
#include "world/Division.h"
#include "world/ListOfDivisions.h"

namespace zorbalo::testing {
namespace {

using platform::Prefs;

// Press, Type and ReadText take full scene paths like these two, while the fixture's own Shown
// takes a path below kView.
constexpr std::string_view kView = "_Canvas/CoachesView";
constexpr std::string_view kInput = "_Canvas/CoachesView/InputNameParent/CoachNameInput";

// Each test builds a world, opens the screen in one of its two modes, then drives it through scene
// paths or through the view's own members. The callbacks handed over at opening only count, so a
// test can tell which way the screen was closed.
class CoachesViewTest : public StartMenuTest {
protected:
    // A new world of `code` with `perDivisionIndex`'s clubs per division and at most `divisions` divisions.
    void BuildWorld(const std::string& code, int perDivisionIndex, int divisions) {
        // Both settings go in before BuildNewGame, which takes neither as an argument. The first
        // is an index and not a number of clubs: 3 gives the eight clubs a division that the tests
        // below count on.
        dm()->properties.divisionConfigurationIndex = perDivisionIndex;
        ZorbaloOptions::numDivisionsMax = divisions;
        dm()->BuildNewGame(code);
    }
    static DataManager* dm() { return DataManager::instance; }

    // Log-in mode takes a confirm and a cancel action and comes as a task, which has to be started
    // on the canvas. The frames let it build the screen before the lookup. The pointer returned is
    // good only until the screen is destroyed.
    CoachesView* OpenLogin() {
        platform::StartTask(Canvas(), controller->ShowCoachesView([this] { ++oks; }, [this] { ++cancels; }));
        harness->RunFrames(SHOW_FRAMES);
        return UiHarness::FindComponent<CoachesView>(kView);
    }
    // In-game mode is a plain call with a confirm action only, so leaving this screen with Back
    // counts in oks and not in cancels.
    CoachesView* OpenInGame() {
        controller->ShowCoachesView([this] { ++oks; });
        harness->RunFrames(SHOW_FRAMES);
        return UiHarness::FindComponent<CoachesView>(kView);
    }
    // The first coach's club question answered beforehand: no question, the club as `choose` says.
    static void NoClubQuestion(bool choose) {
        // With the flag off, the stored choice alone decides: true leads to the club panel, false
        // to a drawn club. Call this before the coach is added, since the choice is used at that
        // moment.
        ZorbaloOptions::SetFlag(ZorbaloOptions::Flags::askChooseInitialTeam, false);
        ZorbaloOptions::chooseInitialTeam = choose;
    }
    // Type submits the name unless its third argument is false. A failed ASSERT in here leaves
    // only this helper; the calling test goes on.
    void TypeCoach(const std::string& name) {
        ASSERT_TRUE(harness->Type(kInput, name));
        harness->RunFrames(SHOW_FRAMES);
    }
    // A human coach placed at the club directly, as a game in progress has him.
    static std::shared_ptr<Coach> HumanAt(const std::shared_ptr<Team>& team, const std::string& name) {
        // The last argument makes him human, and the constructor of a human coach also puts him
        // into allRecordedCoaches. A test that counts recorded coaches has to allow for those made
        // here.
        auto coach = std::make_shared<Coach>(name, -1, 0, true);
        // Both links are needed: SetCoach takes the club out of the candidates for a new human
        // coach, and Add makes him part of the world's coaches, which the screen lists.
        team->SetCoach(coach);
        dm()->allCoaches->Add(coach);
        return coach;
    }
    // The lowest main division is the last one in the list. With one main division the index is 1
    // - 1 = 0; a world without a main division must not be asked.
    static std::shared_ptr<Division> LastMain() {
        const ListOfDivisions mains = dm()->allDivisions->GetMainDivisions();
        return mains.Division(mains.Count() - 1);
    }
    // Gives the first regional division, or null when the world has none. Callers use the result
    // unchecked, so they need a world that has one, such as SCO with two divisions.
    static std::shared_ptr<Division> Regional() {
        for (int i = 0; i < dm()->allDivisions->Count(); ++i)
            if (dm()->allDivisions->Division(i)->Type() == DivisionType::Regional) return dm()->allDivisions->Division(i);
        return nullptr;
    }
    // How many draws of the shared generator were taken since it was seeded with `seed`.
    static int DrawsSince(uint64_t seed) {
        // The next value marks the present place in the sequence, and the replay from the seed
        // counts the values before it. After one draw, next is the second value of the sequence:
        // the replay misses at n = 0, matches at n = 1 and returns 1.
        const double next = Util::GetRandomDouble();
        // This leaves the generator reseeded and just past the matching value, so a caller that
        // needs the sequence again has to seed it once more.
        Util::SeedRandom(seed);
        for (int n = 0; n < 1000; ++n)
            if (Util::GetRandomDouble() == next) return n;
        // No match within 1000 values, as when the generator was seeded with something else in
        // between.
        return -1;
    }
    // This hides the inherited Shown, so the qualified call is needed: an unqualified one would
    // find this function again, as a std::string converts to a string_view, and would recurse
    // without end.
    static bool Shown(std::string_view child) { return StartMenuTest::Shown(std::string(kView) + "/" + std::string(child)); }

    // GoogleTest makes a new fixture object for each test, so both counters start at zero.
    int oks = 0;
    int cancels = 0;
};

// With nobody recorded there is no one to choose from, so the screen skips the panel and goes
// straight to the name input.
TEST_F(CoachesViewTest, LogInWithoutRecordedCoachesOpensTheNameInputAndABlankNameIsRefused) {
    BuildWorld("SCO", 3, 2);
    // Set after BuildWorld, so that it is the opening of the log-in screen that has to clear it.
    dm()->properties.isSocialGame = true; // left by an earlier game: a new one is never social
    CoachesView* view = OpenLogin();
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(dm()->properties.isSocialGame);
    EXPECT_TRUE(Shown("InputNameParent"));
    EXPECT_EQ(controller->coachesViewObj.Get(), view->gameObject());
    EXPECT_EQ(CountLogged(platform::LogLevel::Breadcrumb, "COACHES START"), 1);
    EXPECT_TRUE(view->doingNewCoachByInputField);
    EXPECT_TRUE(Shown("InputNameParent/CoachNameInput"));
    EXPECT_FALSE(Shown("RecordedCoachPanel"));
    // No coach: Back only.
    EXPECT_FALSE(Shown("PlayButton"));
    EXPECT_TRUE(Shown("BackButton"));

    // Three spaces and not an empty text: the name has characters and still counts as blank. The
    // refusal shows a message, keeps the input open and adds no coach.
    ASSERT_TRUE(harness->Type(kInput, "   "));
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_EQ(UiHarness::ReadText("_Canvas/DialogPopUpSimple/Panel/Description"), "Invalid coach name.");
    EXPECT_TRUE(view->doingNewCoachByInputField);
    EXPECT_EQ(view->humanCoachList.Count(), 0);
}

// The only recorded coach already plays in this game, so the panel would have nobody to offer and
// the name input opens in its place.
TEST_F(CoachesViewTest, RecordedCoachesAllInTheGameOpenTheNameInputToo) {
    BuildWorld("SCO", 3, 2);
    auto inGame = HumanAt(dm()->allTeams->Get(0), "Present Coach"); // records himself
    // Checks the setup: had he not been recorded, the test would pass merely because the record is
    // empty.
    ASSERT_TRUE(dm()->allRecordedCoaches.ContainsKey(inGame->MyGUID()));
    CoachesView* view = OpenInGame();
    view->AddPressed();
    EXPECT_TRUE(view->doingNewCoachByInputField);
    EXPECT_FALSE(Shown("RecordedCoachPanel"));
}

TEST_F(CoachesViewTest, TheNameTakesAtMostThirtyUtf16UnitsWithoutSplittingASurrogatePair) {
    BuildWorld("SCO", 3, 2);
    CoachesView* view = OpenLogin();
    // The four bytes are one character of two UTF-16 units, so 29 + 2 = 31 is over the limit and
    // the pair is left out whole. The b would fit as the 30th unit, but nothing after the refused
    // character is taken. It stands in a literal of its own because directly after \x80 it would
    // be read as one more hex digit. The false keeps the name unsubmitted, so the field can be
    // read back.
    ASSERT_TRUE(harness->Type(kInput, std::string(29, 'a') + "\xF0\x9F\x98\x80" + "b", false));
    EXPECT_EQ(UiHarness::ReadText(kInput), std::string(29, 'a'));
    auto* input = UiHarness::FindComponent<platform::InputField>(kInput);
    // Emptied, so that the second text meets the limit from zero units again.
    input->SetText("");
    // Here 28 + 2 = 30 fills the limit exactly: the pair stays whole and only the d is dropped.
    ASSERT_TRUE(harness->Type(kInput, std::string(28, 'c') + "\xF0\x9F\x98\x80" + "d", false));
    EXPECT_EQ(UiHarness::ReadText(kInput), std::string(28, 'c') + "\xF0\x9F\x98\x80");
    (void)view;
}

TEST_F(CoachesViewTest, AHeldReturnKeyAddsOneCoach) {
    BuildWorld("SCO", 3, 2);
    // Without the question the coach gets a drawn club at once, so a second coach added by a
    // repeated key would show in both counts below.
    NoClubQuestion(false);
    CoachesView* view = OpenLogin();
    ASSERT_TRUE(harness->Type(kInput, "Held Return", false));
    // The first Enter submits the name and the other three stand for the key's repeats. They must
    // neither add a coach nor put text back into the emptied field.
    for (int i = 0; i < 4; ++i) harness->PressKey(platform::EditKey::Enter);
    EXPECT_EQ(view->humanCoachList.Count(), 1);
    EXPECT_EQ(dm()->allCoaches->GetAllHumanCoaches().Count(), 1);
    EXPECT_EQ(UiHarness::ReadText(kInput), "");
}

TEST_F(CoachesViewTest, TheRecordedCoachPanelListsNewCoachFirstThenTheOthersByNameAndDeletes) {
    BuildWorld("SCO", 3, 2);
    dm()->AddRecordedCoach("guid-z", "Zoe");
    // Placed between Bruno and Zoe by the language's order. A comparison by bytes would put him
    // after Zoe, since the first byte of É in UTF-8 is higher than any ASCII letter.
    dm()->AddRecordedCoach("guid-e", "Émile");
    dm()->AddRecordedCoach("guid-a", "Ana");
    dm()->AddRecordedCoach("guid-b", "Bruno");
    CoachesView* view = OpenLogin();
    ASSERT_TRUE(Shown("RecordedCoachPanel"));
    const platform::GameObject* list = UiHarness::Find(std::string(kView) + "/RecordedCoachPanel/List/Viewport/Content");
    // Reads the rows anew at each call, so the same lambda serves before and after a change. A
    // destroyed row can still be among the children and is skipped.
    const auto names = [list] {
        std::vector<std::string> out;
        for (int i = 0; i < list->ChildCount(); ++i)
            if (!list->Child(i)->IsDestroyed()) out.push_back(Util::GetGameObjectText(list->Child(i), "Name")->text);
        return out;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"New coach...", "Ana", "Bruno", "Émile", "Zoe"}));
    // The first row stands for no recorded coach, so there is nothing to delete.
    EXPECT_FALSE(list->Child(0)->FindPath("DeleteButton")->activeSelf());
    // Row 0 is the new coach, 1 Ana and 2 Bruno. Each recorded row carries its coach's GUID, which
    // tells apart coaches of the same name.
    EXPECT_EQ(Util::GetGameObjectText(list->Child(2), "Guid")->text, "guid-b");
    // Play is hidden while a panel is open, Back shown.
    EXPECT_FALSE(Shown("PlayButton"));
    EXPECT_TRUE(Shown("BackButton"));

    // Bruno is deleted: from the panel and from the device's record.
    ASSERT_TRUE(harness->Press(std::string(kView) + "/RecordedCoachPanel/List/Viewport/Content/" +
                               list->Child(2)->name + "/DeleteButton"));
    harness->RunFrames(SHOW_FRAMES);
    // The delete button only asks; the row and the record go once this is answered with Yes.
    ASSERT_TRUE(harness->Press("_Canvas/DialogPopUpSimple/Panel/Buttons/YesButton"));
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_EQ(names(), (std::vector<std::string>{"New coach...", "Ana", "Émile", "Zoe"}));
    EXPECT_FALSE(dm()->allRecordedCoaches.ContainsKey("guid-b"));
    // The stored list is checked besides the map in memory: a GUID left in the store could bring
    // the coach back at the next start.
    EXPECT_TRUE(Prefs::GetString("allRecordedCoachGuids").find("guid-b") == std::string::npos);

    // Ana is chosen: a coach with her GUID, still recorded, and she is no longer offered.
    NoClubQuestion(false);
    // Ana is row 1 now as before, since Bruno stood behind her. With the question off she gets her
    // club at once and so is in the human coach list right after the press.
    list->Child(1)->GetComponent<platform::Button>()->Press();
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_EQ(view->humanCoachList.Count(), 1);
    // The GUID comes from the record and is not made anew, so the coach in the game and the
    // recorded one are the same to the panel.
    EXPECT_EQ(view->humanCoachList.Coach(0)->MyGUID(), "guid-a");
    EXPECT_EQ(view->humanCoachList.Coach(0)->Name(), "Ana");
    EXPECT_TRUE(dm()->allRecordedCoaches.ContainsKey("guid-a"));
    view->AddPressed();
    harness->RunFrames(SHOW_FRAMES);
    EXPECT_EQ(names(), (std::vector<std::string>{"New coach...", "Émile", "Zoe"}));
    // The first row opens the name input.
    list->Child(0)->GetComponent<platform::Button>()->Press();
    EXPECT_TRUE(view->doingNewCoachByInputField);
    EXPECT_FALSE(Shown("RecordedCoachPanel"));
}

// Runs the box and the answer in their four combinations. The box decides whether the question
// comes again, the answer whether the club is chosen or drawn, and neither may influence the
// other.
TEST_F(CoachesViewTest, TheFirstCoachIsAskedAboutHisClubAndTheAnswerIsStoredAtOnce) {
    const struct {
        bool untickBox;
        bool choose;
    } cases[] = {{true, true}, {true, false}, {false, true}, {false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.untickBox ? "unticked, " : "ticked, ") + (c.choose ? "choose" : "draw"));
        // Clears what the case before stored: after an unticked box the question would not come at
        // all, and a leftover key would satisfy the HasKey check.
        ZorbaloOptions::DeleteFlag(ZorbaloOptions::Flags::askChooseInitialTeam);
        Prefs::DeleteKey("chooseInitialTeam");
        // Starts as the opposite of the expected value, so that only the answer can make it right.
        // In the case of No it starts true and has to end false.
        ZorbaloOptions::chooseInitialTeam = !c.choose;
        // The coach of the case before is still recorded; he would open the recorded-coach panel
        // in place of the name input that TypeCoach types into.
        dm()->allRecordedCoaches.Clear();
        BuildWorld("SCO", 3, 2);
        CoachesView* view = OpenLogin();
        TypeCoach("First Coach");
        const std::string dialog = "_Canvas/DialogPopUpCheckBox/Panel/";
        ASSERT_NE(UiHarness::Find("_Canvas/DialogPopUpCheckBox"), nullptr);
        EXPECT_EQ(UiHarness::ReadText(dialog + "TitleBar/Title"), "Choose your club");
        if (c.untickBox) {
            ASSERT_TRUE(harness->Press(dialog + "CheckBox"));
        }
        ASSERT_TRUE(harness->Press(dialog + (c.choose ? "Buttons/YesButton" : "Buttons/NoButton")));
        harness->RunFrames(SHOW_FRAMES);
        EXPECT_EQ(ZorbaloOptions::GetFlag(ZorbaloOptions::Flags::askChooseInitialTeam, true), !c.untickBox);
        // The choice is in the store at once, as the flag is: the next start reads what was answered.
        EXPECT_EQ(ZorbaloOptions::chooseInitialTeam, c.choose);
        ASSERT_TRUE(Prefs::HasKey("chooseInitialTeam"));
        EXPECT_EQ(Prefs::GetInt("chooseInitialTeam") != 0, c.choose);
        EXPECT_EQ(Shown("TeamPanel"), c.choose);
        // After Yes the coach waits at the club panel and is not listed until he has a club. After
        // No a club is drawn at once and he is listed.
        EXPECT_EQ(view->humanCoachList.Count(), c.choose ? 0 : 1);
        // The next case finds its screen by the same path, so the old one has to be gone first;
        // the frame lets the destruction take effect.
        platform::GameObject::Destroy(view->gameObject());
        harness->RunFrames(1);
    }
}

TEST_F(CoachesViewTest, OnlyTheFirstCoachIsAskedAndNotAfterTheBoxWasUnticked) {
    BuildWorld("SCO", 3, 2);
    ZorbaloOptions::SetFlag(ZorbaloOptions::Flags::askChooseInitialTeam, false);
    ZorbaloOptions::chooseInitialTeam = false;
    CoachesView* view = OpenLogin();
    TypeCoach("One");
    EXPECT_EQ(UiHarness::Find("_Canvas/DialogPopUpCheckBox"), nullptr);
    // The flag is on again for the second coach, so the only reason left for not asking is that he
    // is not the first.
    ZorbaloOptions::SetFlag(ZorbaloOptions::Flags::askChooseInitialTeam, true);
    view->AddPressed();
    TypeCoach("Two");
    EXPECT_EQ(UiHarness::Find("_Canvas/DialogPopUpCheckBox"), nullptr);
    EXPECT_EQ(view->humanCoachList.Count(), 2);
}

TEST_F(CoachesViewTest, ADrawnClubComesFromTheLastMainOrARegionalDivisionWithOneDrawEachAndOneMoreForASwap) {
    // Eight clubs a division, two divisions: one main division and a regional one.
    BuildWorld("SCO", 3, 2);
    ASSERT_NE(Regional(), nullptr);
    NoClubQuestion(false);
    CoachesView* view = OpenLogin();
    int regionalDraws = 0;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("coach " + std::to_string(i));
        // Fixed seeds, 100 to 105, make each run draw the same clubs.
        const uint64_t seed = 100 + static_cast<uint64_t>(i);
        Util::SeedRandom(seed);
        // Taken before the coach is added, because his club drops out of the candidates with him.
        // The first round has 8 main and 8 regional clubs, so free is 16; each later round has one
        // fewer.
        const ListOfTeams candidates = CoachesView::ClubCandidates();
        const int free = candidates.Count();
        if (!view->doingNewCoachByInputField) view->AddPressed();
        ASSERT_TRUE(harness->Type(kInput, "Coach " + std::to_string(i)));
        // Has to come before the generator is seeded again below, since it reads the generator's
        // present place.
        const int draws = DrawsSince(seed);
        const std::shared_ptr<Coach> coach = view->humanCoachList.Coach(view->humanCoachList.Count() - 1);
        ASSERT_NE(coach->MyTeam(), nullptr);
        // The club drawn is the candidate of the first draw; from a regional division it went up.
        Util::SeedRandom(seed);
        // The same seed and the same bound give the same index the screen got, so the list taken
        // beforehand names the club that was drawn.
        const std::shared_ptr<Team> drawn = candidates.Get(Util::GetRandomInt(free));
        EXPECT_EQ(coach->MyTeam(), drawn.get());
        EXPECT_EQ(coach->MyTeam()->division, LastMain().get());
        // A club of the main division takes the single draw. A regional one needs a second, for
        // the main-division club it changes places with, so the number of draws tells which it
        // was.
        const bool wasRegional = draws == 2;
        regionalDraws += wasRegional;
        EXPECT_TRUE(draws == 1 || draws == 2) << draws;
        // A swap moves one club each way, so both divisions keep their eight.
        EXPECT_EQ(LastMain()->teams.Count(), 8);
        EXPECT_EQ(Regional()->teams.Count(), 8);
        EXPECT_TRUE(view->selectedCoachesButtonList.contains(coach));
    }
    // The swap happens only if some seed draws a regional club; without this check the test could
    // pass and not reach it.
    EXPECT_GT(regionalDraws, 0) << "no draw reached the regional division: the seeds test nothing of the swap";
}

TEST_F(CoachesViewTest, ADrawFromAListOfOneStillTakesItsDraw) {
    BuildWorld("SCO", 3, 2);
    // Every club of the last main and the regional division has a human coach but one.
    for (int i = 0; i < 7; ++i) HumanAt(LastMain()->teams.Get(i), "Human " + std::to_string(i));
    for (int i = 0; i < 8; ++i) HumanAt(Regional()->teams.Get(i), "Regional " + std::to_string(i));
    NoClubQuestion(false);
    CoachesView* view = OpenInGame();
    // Opened in game, as the world already has its coaches, then switched by hand: a coach added
    // in game mode gets no club, so there would be no draw to count.
    view->mode = CoachManagerViewMode::Login;
    ASSERT_EQ(CoachesView::ClubCandidates().Count(), 1);
    // Seeded after the screen is open and the candidates are counted, so that only the draws of
    // AddHumanCoach are measured.
    Util::SeedRandom(7);
    view->coachName = "Eighth";
    view->AddHumanCoach();
    // The result is certain with one candidate, yet a value is taken. The shared sequence thus
    // moves on by one whatever the length of the list.
    EXPECT_EQ(DrawsSince(7), 1);
    EXPECT_EQ(LastMain()->teams.Get(7)->Coach()->Name(), "Eighth");
}

TEST_F(CoachesViewTest, AChosenRegionalClubSwapsWithTheOneComputerClubLeftInTheLastMainDivision) {
    BuildWorld("SCO", 3, 2);
    for (int i = 0; i < 7; ++i) HumanAt(LastMain()->teams.Get(i), "Human " + std::to_string(i));
    // The only main-division club without a human coach, so the swap has no other partner.
    const std::shared_ptr<Team> lastComputer = LastMain()->teams.Get(7);
    NoClubQuestion(true);
    CoachesView* view = OpenInGame();
    view->mode = CoachManagerViewMode::Login;
    view->AddPressed();
    TypeCoach("Eighth");
    ASSERT_TRUE(Shown("TeamPanel"));
    // Every main and regional club without a human coach, by name.
    const ListOfTeams candidates = CoachesView::ClubCandidates();
    // One club left in the main division and the eight regional ones: 1 + 8 = 9.
    EXPECT_EQ(candidates.Count(), 9);
    const platform::GameObject* list = UiHarness::Find(std::string(kView) + "/TeamPanel/List/Viewport/Content");
    ASSERT_EQ(list->ChildCount(), 9);
    // Compares each row with the one before it in the language's order; equal names are allowed.
    for (int i = 1; i < 9; ++i)
        EXPECT_LE(TextCulture::Compare(Util::GetGameObjectText(list->Child(i - 1), "Name")->text,
                                       Util::GetGameObjectText(list->Child(i), "Name")->text),
                  0);
    const std::shared_ptr<Team> regionalClub = Regional()->teams.Get(3);
    // The rows are sorted by name, so the club's place in its division says nothing about its row.
    // It is looked up by name, and -1 left here means the panel does not offer it.
    int row = -1;
    for (int i = 0; i < 9; ++i)
        if (Util::GetGameObjectText(list->Child(i), "Name")->text == regionalClub->Name()) row = i;
    ASSERT_GE(row, 0);
    // Seeded just before the press: the club is chosen and takes no draw, so the one draw counted
    // belongs to the swap partner, although there is only one.
    Util::SeedRandom(11);
    list->Child(row)->GetComponent<platform::Button>()->Press();
    EXPECT_EQ(DrawsSince(11), 1);
    EXPECT_EQ(regionalClub->division, LastMain().get());
    EXPECT_EQ(lastComputer->division, Regional().get());
    EXPECT_EQ(regionalClub->Coach()->Name(), "Eighth");
    EXPECT_EQ(LastMain()->teams.Count(), 8);
    EXPECT_EQ(Regional()->teams.Count(), 8);
    EXPECT_FALSE(Shown("TeamPanel"));
}

// Dropping a coach undoes only what adding him did: a record that was made by typing goes again,
// while one that was there before has to survive.
TEST_F(CoachesViewTest, ATypedCoachDroppedAtTheClubPanelIsNotRecordedButAChosenRecordedOneStays) {
    BuildWorld("SCO", 3, 2);
    NoClubQuestion(true);
    CoachesView* view = OpenLogin();
    TypeCoach("Changed My Mind");
    ASSERT_TRUE(Shown("TeamPanel"));
    ASSERT_EQ(dm()->allRecordedCoaches.Count(), 1); // the constructor recorded him
    // Back at the club panel gives up the coach and not the screen, which is used further below.
    ASSERT_TRUE(harness->Press(std::string(kView) + "/BackButton"));
    EXPECT_FALSE(Shown("TeamPanel"));
    EXPECT_EQ(dm()->allRecordedCoaches.Count(), 0);
    EXPECT_EQ(view->humanCoachList.Count(), 0);
    EXPECT_TRUE(dm()->allCoaches->GetAllHumanCoaches().Empty());

    dm()->AddRecordedCoach("guid-r", "Recorded Rita");
    // Rita is recorded and not in the game, so this opens the panel and not the name input.
    view->AddPressed();
    harness->RunFrames(SHOW_FRAMES);
    const platform::GameObject* list = UiHarness::Find(std::string(kView) + "/RecordedCoachPanel/List/Viewport/Content");
    // Row 0 is the new coach, so Rita, the only one recorded, is row 1.
    list->Child(1)->GetComponent<platform::Button>()->Press();
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_TRUE(Shown("TeamPanel"));
    ASSERT_TRUE(harness->Press(std::string(kView) + "/BackButton"));
    EXPECT_TRUE(dm()->allRecordedCoaches.ContainsKey("guid-r"));
}

TEST_F(CoachesViewTest, PlayShowsOnceACoachHasAClubAndRunsTheConfirmAction) {
    BuildWorld("SCO", 3, 2);
    // With the choice on, the coach has no club until a row of the club panel is pressed, and Play
    // depends on that club.
    NoClubQuestion(true);
    OpenLogin();
    TypeCoach("Player One");
    const platform::GameObject* list = UiHarness::Find(std::string(kView) + "/TeamPanel/List/Viewport/Content");
    ASSERT_TRUE(harness->Press(std::string(kView) + "/TeamPanel/List/Viewport/Content/" + list->Child(0)->name));
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_EQ(dm()->allCoaches->GetAllHumanCoaches().Count(), 1) << list->Child(0)->name;
    // Play and Back change places: once a coach has his club the screen offers Play only.
    EXPECT_TRUE(Shown("PlayButton"));
    EXPECT_FALSE(Shown("BackButton"));
    // Log-in mode: no remove or vacation buttons.
    EXPECT_FALSE(Shown("CoachListPanel/Viewport/Content/" +
                       UiHarness::Find(std::string(kView) + "/CoachListPanel/Viewport/Content")->Child(0)->name +
                       "/RemoveButton"));
    ASSERT_TRUE(harness->Press(std::string(kView) + "/PlayButton"));
    EXPECT_EQ(oks, 1);
    EXPECT_EQ(cancels, 0);
    EXPECT_EQ(CountLogged(platform::LogLevel::Breadcrumb, "COACHES CLOSE"), 1);
    // The press runs the confirm action at once; the screen itself is looked for after one more
    // frame, when its destruction has taken effect.
    harness->RunFrames(1);
    EXPECT_EQ(UiHarness::Find(kView), nullptr);
}

TEST_F(CoachesViewTest, BackClosesTheInputThenTheScreenWithTheCancelAction) {
    BuildWorld("SCO", 3, 2);
    OpenLogin();
    // The first Back closes only the open input, so no action may run yet. The second finds no
    // input open and leaves the screen.
    ASSERT_TRUE(harness->Press(std::string(kView) + "/BackButton"));
    EXPECT_FALSE(Shown("InputNameParent/CoachNameInput"));
    EXPECT_EQ(cancels, 0);
    ASSERT_TRUE(harness->Press(std::string(kView) + "/BackButton"));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(oks, 0);
}

TEST_F(CoachesViewTest, TheAddAreaHidesAtTheLimitVacationingCoachesIncludedAndInASocialGame) {
    // Seven and eight coaches enclose the limit for index 3, one and two the limit for index 0:
    // the area shows one below it and hides on reaching it. The social case has a single coach,
    // far below eight, so only the flag can hide the area there.
    const struct {
        int perDivisionIndex;
        int coaches;
        bool social;
        bool shown;
    } cases[] = {{3, 7, false, true}, {3, 8, false, false}, {0, 1, false, true},
                 {0, 2, false, false}, {5, 8, false, false}, {3, 1, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.perDivisionIndex) + " / " + std::to_string(c.coaches) + (c.social ? " social" : ""));
        BuildWorld("ENG", c.perDivisionIndex, 20);
        // Opened in game below, because opening in log-in mode would clear this flag.
        dm()->properties.isSocialGame = c.social;
        for (int i = 0; i < c.coaches; ++i) {
            auto coach = HumanAt(dm()->allTeams->Get(i), "Coach " + std::to_string(i));
            // The first coach is away in each case. Were he not counted, the case of eight would
            // count seven and the area would still show.
            coach->onVacation = i == 0;
        }
        CoachesView* view = OpenInGame();
        EXPECT_EQ(Shown("InputNameParent"), c.shown);
        platform::GameObject::Destroy(view->gameObject());
        harness->RunFrames(1);
    }
}

// Follows two coaches through vacation, return and removal. The buttons depend on how many coaches
// are active, so each change has to be checked on the other coach's row as well.
TEST_F(CoachesViewTest, InGameTheRowButtonsNeedTwoActiveCoachesAndVacationMovesTheRow) {
    BuildWorld("SCO", 3, 2);
    auto ana = HumanAt(dm()->allTeams->Get(0), "Ana");
    auto bea = HumanAt(dm()->allTeams->Get(1), "Bea");
    CoachesView* view = OpenInGame();
    EXPECT_FALSE(view->doingNewCoachByInputField);
    EXPECT_FALSE(Shown("PlayButton"));
    EXPECT_TRUE(Shown("BackButton"));
    // A coach's row moves between three lists, so it is searched for at each call and not kept.
    // The result is null when he is in none of them, as after his removal.
    const auto row = [view](const std::shared_ptr<Coach>& c) {
        for (const CoachesView::RowList* list : {&view->selectedCoachesButtonList, &view->unemployedCoachButtonList,
                                                 &view->vacationCoachButtonList})
            if (list->contains(c)) return list->at(c).Get();
        // The cast gives both returns the same type, which a lambda without a stated return type
        // needs.
        return static_cast<platform::GameObject*>(nullptr);
    };
    // Uses the row unchecked, so ask only about a coach who has one.
    const auto shows = [&](const std::shared_ptr<Coach>& c, const char* button) {
        return row(c)->FindPath(button)->activeSelf();
    };
    EXPECT_TRUE(shows(ana, "RemoveButton") && shows(ana, "VacationButton"));
    EXPECT_TRUE(shows(bea, "RemoveButton") && shows(bea, "VacationButton"));

    // With Bea away only one active coach is left, so Ana loses both buttons and can be neither
    // removed nor sent away. Bea keeps the vacation button, which is her way back.
    row(bea)->FindPath("VacationButton")->GetComponent<platform::Button>()->Press();
    EXPECT_TRUE(bea->onVacation);
    EXPECT_TRUE(view->vacationCoachButtonList.contains(bea));
    EXPECT_FALSE(view->selectedCoachesButtonList.contains(bea));
    EXPECT_EQ(Util::GetGameObjectText(row(bea), "CoachName")->text, "Bea (on vacation)");
    EXPECT_TRUE(shows(bea, "VacationButton"));
    EXPECT_FALSE(shows(bea, "RemoveButton"));
    EXPECT_FALSE(shows(ana, "RemoveButton") || shows(ana, "VacationButton"));

    // The same button ends the vacation: the row returns to its list, the name loses its addition,
    // and with two active coaches Ana has her buttons again.
    row(bea)->FindPath("VacationButton")->GetComponent<platform::Button>()->Press();
    EXPECT_FALSE(bea->onVacation);
    EXPECT_TRUE(view->selectedCoachesButtonList.contains(bea));
    EXPECT_EQ(Util::GetGameObjectText(row(bea), "CoachName")->text, "Bea");
    EXPECT_TRUE(shows(ana, "RemoveButton"));

    // Removed: a computer coach of the same name keeps the club.
    const Team* club = ana->MyTeam();
    // The club was fetched before this press because it is what the check needs afterwards, when
    // Ana is no longer the human coach to ask for it.
    row(ana)->FindPath("RemoveButton")->GetComponent<platform::Button>()->Press();
    EXPECT_FALSE(ana->human);
    EXPECT_EQ(club->Coach()->Name(), "Ana");
    EXPECT_EQ(view->humanCoachList.Count(), 1);
    EXPECT_FALSE(row(ana));

    // Added in game: no club, so among the unemployed. Ana, recorded and no longer human, is offered first.
    view->AddPressed();
    harness->RunFrames(SHOW_FRAMES);
    ASSERT_TRUE(Shown("RecordedCoachPanel"));
    ASSERT_TRUE(harness->Press(std::string(kView) + "/RecordedCoachPanel/List/Viewport/Content/NewCoach"));
    TypeCoach("Newcomer");
    ASSERT_EQ(view->humanCoachList.Count(), 2);
    // Bea is at index 0 after Ana's removal, so the newcomer is at 1.
    const auto newcomer = view->humanCoachList.Coach(1);
    EXPECT_EQ(newcomer->MyTeam(), nullptr);
    EXPECT_TRUE(view->unemployedCoachButtonList.contains(newcomer));
    // Having no club does not keep him out of the world's coaches.
    EXPECT_TRUE(dm()->allCoaches->Contains(newcomer));

    // In-game mode has no cancel action; Back runs the confirm action.
    ASSERT_TRUE(harness->Press(std::string(kView) + "/BackButton"));
    EXPECT_EQ(oks, 1);
}

} // namespace
} // namespace zorbalo::testing
