// The names editor on a small world: the club list in collation order, renaming through the club panel and
// the name panel, the names file it writes (its exact bytes, the rows of objects outside the world kept), the
// names it refuses, a write that fails, and a names file that cannot be read when the editor loads the clubs.
#include <csignal>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>

#include <gtest/gtest.h>

#include "EditTeamsFixture.h"

namespace zorbalo::testing {
namespace {

class EditTeamsViewTest : public EditTeamsTest {
protected:
    void OpenClubPanel(const std::string& club) {
        ASSERT_TRUE(Open(false));
        PressClub(club);
        ASSERT_TRUE(Shown(kTeamPanel));
    }
    void PressTeamRename() { Press(std::string(kTeamPanel) + "/Team/RenameButton", SHOW_FRAMES); }
    void PressCoachRename() { Press(std::string(kTeamPanel) + "/Coach/RenameButton", SHOW_FRAMES); }
    std::string TeamNameLabel() const {
        return UiHarness::ReadText(std::string(kTeamPanel) + "/Team/TeamName");
    }
};

TEST_F(EditTeamsViewTest, InGameItListsTheWorldsClubsInCollationOrderAndKeepsThemOnLeaving) {
    ASSERT_TRUE(MakeWorld({{3, "Vila Nova"}, {1, "atlético Sul"}, {4, "Águias"}, {2, "Estrela"}}));
    const auto worldList = dataManager->allTeams;
    controller->ShowLoadingView();
    EditTeamsView* view = Open(false);
    ASSERT_TRUE(view);
    // Accents and case do not push a name to the end, as a byte order would.
    EXPECT_EQ(RowTexts(kClubRows),
              (std::vector<std::string>{"Águias", "atlético Sul", "Estrela", "Vila Nova"}));
    // The world's own list, sorted in place.
    EXPECT_EQ(view->teamsToEdit, worldList);
    EXPECT_EQ(worldList->Team(0)->Name(), "Águias");
    for (const char* crumb :
         {"EDITOR START", "FILLTEAM START", "FILLTEAM FOR START", "FILLTEAM FOR END", "FILLTEAM END"})
        EXPECT_EQ(Breadcrumbs(crumb), 1) << crumb;
    // The loading overlay goes 0.3 s after the list is filled.
    harness->RunFrames(24);
    EXPECT_EQ(UiHarness::Find("_Canvas/LoadingView"), nullptr);

    Press(std::string(kScreen) + "/BackButton");
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(editedRuns, 1);
    EXPECT_EQ(dataManager->allTeams->Count(), 4);
    EXPECT_EQ(Breadcrumbs("EDITOR CLOSE"), 1);
}

TEST_F(EditTeamsViewTest, RenamingsShowTheStoredNamesAndLeavingWritesTheExactFile) {
    ASSERT_TRUE(MakeWorld({{3, "Vila Nova", "POR", {"Rui Costa"}},
                           {1, "Atlético Sul", "POR", {"Bruno Lage", "Carlos Dias", "Duarte Mota"}},
                           {2, "Estrela", "POR", {"Tiago Reis"}}}));
    OpenClubPanel("Atlético Sul");
    // The squad by position: goalkeeper, defender, midfielder.
    EXPECT_EQ(RowTexts(kPlayerRows), (std::vector<std::string>{"Bruno Lage", "Carlos Dias", "Duarte Mota"}));
    PressPlayerRename("Bruno Lage");
    ASSERT_TRUE(Shown(kNamePanel));
    EXPECT_EQ(UiHarness::ReadText(std::string(kNamePanel) + "/Content/OriginalNameText"), "Bruno Lage");
    EXPECT_EQ(UiHarness::ReadText(std::string(kNamePanel) + "/Content/PlayerName"), "Bruno Lage");
    Rename("  Bruno Lima ");
    EXPECT_FALSE(Shown(kNamePanel));
    EXPECT_EQ(RowTexts(kPlayerRows)[0], "Bruno Lima");
    // A name given back to its original clears the change: no row for it.
    PressPlayerRename("Carlos Dias");
    Rename("Carlos Diaz");
    PressPlayerRename("Carlos Diaz");
    EXPECT_EQ(UiHarness::ReadText(std::string(kNamePanel) + "/Content/OriginalNameText"), "Carlos Dias");
    Rename("Carlos Dias");
    Press(std::string(kTeamPanel) + "/BackButton");
    EXPECT_FALSE(Shown(kTeamPanel));
    EXPECT_EQ(View()->currentEditTeam, nullptr);

    PressClub("Estrela");
    PressTeamRename();
    // Typed in decomposed form: the label shows the name as the club stores it (normalised).
    Rename("Estrela da Manha\xCC\x83");
    EXPECT_EQ(TeamNameLabel(), "Estrela da Manhã");
    PressCoachRename();
    Rename("Rui Valadares");
    EXPECT_EQ(UiHarness::ReadText(std::string(kTeamPanel) + "/Coach/CoachName"), "Rui Valadares");
    Press(std::string(kTeamPanel) + "/BackButton");
    // The club list refilled with the new name (its place kept until the next opening).
    EXPECT_EQ(RowTexts(kClubRows),
              (std::vector<std::string>{"Atlético Sul", "Estrela da Manhã", "Vila Nova"}));

    Press(std::string(kScreen) + "/BackButton");
    EXPECT_EQ(NamesFile(), std::string(kHeader) + "Player;101;Bruno Lage;Bruno Lima\n"
                                                  "Team;2;Estrela;Estrela da Manhã\n"
                                                  "Coach;200;Coach 2;Rui Valadares\n");
}

TEST_F(EditTeamsViewTest, ANameIsRefusedWhenEmptyOrWhenItWouldBreakTheNamesFile) {
    ASSERT_TRUE(MakeSmallWorld());
    OpenClubPanel("Estrela");
    const std::string field = std::string(kNamePanel) + "/Content/PlayerName";
    for (const std::string typed : {"", "   ", "Nova;Era", "Nova\nEra", "Nova\rEra"}) {
        PressTeamRename();
        UiHarness::FindComponent<platform::InputField>(field)->SetText(typed);
        Press(std::string(kNamePanel) + "/Content/DoneButton");
        EXPECT_EQ(PopUp(), View()->errorInvalidName) << typed;
        EXPECT_TRUE(Shown(kNamePanel)) << typed;
        EXPECT_EQ(ClubById(2)->Name(), "Estrela") << typed;
        Press(std::string(kNamePanel) + "/Content/BackButton");
        EXPECT_FALSE(Shown(kNamePanel));
    }
    EXPECT_EQ(View()->errorInvalidName, LanguageController::Translate("EDITOR_ERRORINVALIDNAME"));
}

TEST_F(EditTeamsViewTest, TheNameFieldTakesThirtyUtf16UnitsWithoutSplittingAPair) {
    ASSERT_TRUE(MakeSmallWorld());
    OpenClubPanel("Vila Nova");
    const std::string field = std::string(kNamePanel) + "/Content/PlayerName";
    PressTeamRename();
    TypeInto(field, std::string(35, 'x'));
    EXPECT_EQ(UiHarness::ReadText(field), std::string(30, 'x'));
    // Sixteen characters outside the basic plane are 32 units: fifteen whole ones fit.
    std::string faces;
    for (int i = 0; i < 16; ++i)
        faces += "\xF0\x9F\x98\x80";
    TypeInto(field, faces);
    EXPECT_EQ(TextCulture::Utf16Length(UiHarness::ReadText(field)), 30);
    EXPECT_EQ(UiHarness::ReadText(field), faces.substr(0, 15 * 4));
    Press(std::string(kNamePanel) + "/Content/DoneButton");
    EXPECT_EQ(ClubById(3)->Name(), faces.substr(0, 15 * 4));
    EXPECT_EQ(TeamNameLabel(), ClubById(3)->Name());
}

TEST_F(EditTeamsViewTest, HumanCoachesAndObjectsWithoutABuiltInIdCannotBeRenamed) {
    ASSERT_TRUE(MakeSmallWorld());
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> press;
        std::string EditTeamsView::*message;
    };
    const auto club = ClubById(3);
    const std::vector<Case> cases = {
        {"a club without an id", [&] { club->dbTeamID = 0; }, [this] { PressTeamRename(); },
         &EditTeamsView::errorEditTeam},
        {"a coach without an id", [&] { club->Coach()->dbCoachID = -1; }, [this] { PressCoachRename(); },
         &EditTeamsView::errorEditCoach},
        {"a human coach", [&] { club->Coach()->human = true; }, [this] { PressCoachRename(); },
         &EditTeamsView::errorHumanCoaches},
        {"a player without an id",
         [&] { std::static_pointer_cast<Player>(club->Players()->Get(0))->dbPlayerID = 0; },
         [this] { PressPlayerRename("Rui Costa"); }, &EditTeamsView::errorEditPlayer},
    };
    ASSERT_TRUE(Open(false));
    for (const Case& c : cases) {
        const auto savedTeamId = club->dbTeamID;
        const auto savedCoachId = club->Coach()->dbCoachID;
        c.arrange();
        PressClub("Vila Nova");
        c.press();
        EXPECT_EQ(PopUp(), View()->*c.message) << c.what;
        EXPECT_FALSE(Shown(kNamePanel)) << c.what;
        Press(std::string(kTeamPanel) + "/BackButton");
        club->dbTeamID = savedTeamId;
        club->Coach()->dbCoachID = savedCoachId;
        club->Coach()->human = false;
    }
    // Each message from its translation.
    EXPECT_EQ(View()->errorHumanCoaches, LanguageController::Translate("EDITOR_ERRORHUMANCOACH"));
    EXPECT_NE(View()->errorHumanCoaches.rfind("#>", 0), 0u);
}

TEST_F(EditTeamsViewTest, AnInGameSaveKeepsTheRenamingsOfEverythingOutsideTheWorld) {
    // Renamings made in another game: a club and a player of other nations, a coach without a club, and two
    // objects of this world (one of them since named back in the club file's own name).
    WriteNamesFile(std::string(kHeader) + "Team;50;Club of Elsewhere;Elsewhere United\n"
                                          "Player;101;Bruno Lage;Bruno Lima\n"
                                          "Coach;5000;Free Coach;Jorge Livre\n"
                                          "player;9999;Far Away;Far Nearer\n"
                                          "Team;2;Estrela;Estrela Polar\n");
    ASSERT_TRUE(MakeSmallWorld());
    ASSERT_EQ(ClubById(2)->Name(), "Estrela Polar");
    OpenClubPanel("Estrela Polar");
    PressTeamRename();
    Rename("Estrela");
    Press(std::string(kTeamPanel) + "/BackButton");
    PressClub("Vila Nova");
    PressCoachRename();
    Rename("Rui Valadares");
    Press(std::string(kTeamPanel) + "/BackButton");
    Press(std::string(kScreen) + "/BackButton");

    // This world's rows first, in the list's order; then the old file's other rows in their order.
    EXPECT_EQ(NamesFile(), std::string(kHeader) + "Player;101;Bruno Lage;Bruno Lima\n"
                                                  "Coach;300;Coach 3;Rui Valadares\n"
                                                  "Team;50;Club of Elsewhere;Elsewhere United\n"
                                                  "Coach;5000;Free Coach;Jorge Livre\n"
                                                  "player;9999;Far Away;Far Nearer\n");
}

TEST_F(EditTeamsViewTest, AWriteThatFailsKeepsTheOldFileAndTheWorld) {
    const std::string old = std::string(kHeader) + "Team;1;Atlético Sul;Sul\n";
    WriteNamesFile(old);
    ASSERT_TRUE(MakeSmallWorld());
    OpenClubPanel("Estrela");
    PressTeamRename();
    Rename(std::string(30, 'E'));
    Press(std::string(kTeamPanel) + "/BackButton");
    View()->clearOnExit = true;

    // A file size limit fails the write halfway, as a full disk would (root ignores a read-only folder).
    rlimit limit{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    const auto previousSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = limit;
    small.rlim_cur = old.size() + 8;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    ASSERT_TRUE(harness->Press(std::string(kScreen) + "/BackButton"));
    ::setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, previousSignal);
    harness->RunFrames(6);

    EXPECT_EQ(PopUp(), LanguageController::Translate("EDITOR_ERRORSAVING"));
    EXPECT_EQ(NamesFile(), old);
    EXPECT_EQ(CountLogged(platform::LogLevel::Error, "ERROR Saving - "), 1);
    // The editor closes all the same; the world it would have emptied stays, renaming and all.
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(editedRuns, 1);
    EXPECT_EQ(ClubById(2)->Name(), std::string(30, 'E'));
    for (const auto& entry : std::filesystem::directory_iterator(dataFolder))
        EXPECT_EQ(entry.path().string().find(".zortmp"), std::string::npos) << entry.path();
}

TEST_F(EditTeamsViewTest, ANamesFileThatCannotBeReadAsksBeforeTheEditorOverwritesIt) {
    for (const bool carryOn : {false, true}) {
        SCOPED_TRACE(carryOn ? "Yes" : "No");
        WriteNamesFile("FILE-HEADER-START\nFILE TYPE:OTHER THINGS\nFILE VERSION:1\nFILE-HEADER-END\n");
        dataManager->ClearData();
        controller->ShowLoadingView();
        Open(true);
        // The question over the reader's own pop-up, which says what is wrong with the file.
        EXPECT_EQ(Breadcrumbs("EDITOR CLOSE WITH POPUP"), carryOn ? 2 : 1);
        ASSERT_TRUE(View());
        const std::string question = View()->errorLoadingTeamsMsg;
        EXPECT_EQ(PopUp(carryOn ? "YesButton" : "NoButton"), question);
        EXPECT_NE(PopUp().find("FILE TYPE:OTHER THINGS"), std::string::npos);
        harness->RunFrames(SHOW_FRAMES + 24);
        EXPECT_EQ(UiHarness::Find("_Canvas/LoadingView"), nullptr);
        if (!carryOn) {
            EXPECT_EQ(View(), nullptr);
            continue;
        }
        // Every built-in club is listed; leaving writes a good file over the bad one and empties the world.
        EXPECT_EQ(static_cast<int>(Rows(kClubRows).size()), dataManager->allTeams->Count());
        EXPECT_GT(dataManager->allTeams->Count(), 100);
        Press(std::string(kScreen) + "/BackButton");
        EXPECT_EQ(NamesFile(), kHeader);
        EXPECT_TRUE(dataManager->allTeams->Empty());
    }
}

} // namespace
} // namespace zorbalo::testing
