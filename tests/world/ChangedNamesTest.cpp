// The names file: the header's statuses, the rows and where they stop, the rows that are skipped, a failure
// that keeps what came before it, the local-renaming rule of a downloaded file, the pop-up's three
// arguments, and the round trip through the rows the clubs write.
#include "world/ChangedNames.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WorldDataFixture.h"
#include "foundation/LanguageController.h"
#include "foundation/ZorbaloOptions.h"
#include "platform/storage/TempFolder.h"

namespace zorbalo {
namespace {

using platform::LogLevel;

constexpr const char* HEADER = "FILE-HEADER-START\nFILE TYPE:ZORBALO NAMES\nFILE VERSION:1\nFILE-HEADER-END\n"
                               "TYPE;ID;ORIGINAL;CHANGED\n";

class ChangedNamesTest : public testing::WorldDataTest {
protected:
    void SetUp() override {
        WorldDataTest::SetUp();
        // Two clubs (ids 1 and 2), their coaches (100, 200) and players (101, 201).
        ASSERT_TRUE(BasicTeamsReader::LoadBasicTeams(
            World(), std::vector{MakeFile("A", "POR", 5, 1), MakeFile("B", "POR", 5, 2)}, true,
            std::nullopt));
        club = dm->allTeams->FindTeamByDBTeamID(1);
        otherClub = dm->allTeams->FindTeamByDBTeamID(2);
        coach = dm->allCoaches->FindCoachByDBCoachID(100);
        player = dm->allPlayers->FindPlayerByDBPlayerID(101);
        ASSERT_TRUE(club && otherClub && coach && player);
    }

    ChangedNames::ParseResult Parse(std::string_view text, bool rowsOverwrite = true) {
        return ChangedNames::Parse(text, *dm->allTeams, *dm->allPlayers, *dm->allCoaches, rowsOverwrite);
    }

    bool NothingRenamed() const {
        return !club->ChangedName() && !otherClub->ChangedName() && !coach->ChangedName() &&
               !player->ChangedName();
    }

    std::shared_ptr<Team> club, otherClub;
    std::shared_ptr<Coach> coach;
    std::shared_ptr<Player> player;
};

TEST_F(ChangedNamesTest, TheHeaderDecidesWhetherTheFileIsRead) {
    struct Case {
        const char* text;
        FileStatus status;
        const char* offending;
        int lineNumber;
    };
    const std::string row = "TYPE;ID;ORIGINAL;CHANGED\nTeam;1;Club 1;New\n";
    const std::vector<Case> cases = {
        // Case does not matter, and the order of the two header lines does not either.
        {"file-header-start\nfile type:zorbalo names\nfile version:1\nfile-header-end\n",
         FileStatus::EndOfFile, "", 7},
        {"FILE-HEADER-START\nFILE VERSION:1\nFILE TYPE:ZORBALO NAMES\nFILE-HEADER-END\n",
         FileStatus::EndOfFile, "", 7},
        // Unknown header lines are passed over.
        {"FILE-HEADER-START\nCREATED BY:editor\nFILE TYPE:ZORBALO NAMES\nFILE VERSION:1\nFILE-HEADER-END\n",
         FileStatus::EndOfFile, "", 8},
        {"FILE-HEADER-START\nFILE VERSION:1\nFILE-HEADER-END\n", FileStatus::WrongFileType, "", 4},
        {"FILE-HEADER-START\nFILE-HEADER-END\n", FileStatus::WrongVersion, "", 3},
        {"FILE-HEADER-START\nFILE TYPE:OTHER NAMES\nFILE VERSION:1\nFILE-HEADER-END\n",
         FileStatus::WrongFileType, "FILE TYPE:OTHER NAMES", 3},
        {"FILE-HEADER-START\nFILE TYPE:ZORBALO NAMES\nfile version:2\nFILE-HEADER-END\n",
         FileStatus::WrongVersion, "file version:2", 4},
        // Header lines are compared whole: a blank in front makes it another line.
        {" FILE-HEADER-START\nFILE TYPE:ZORBALO NAMES\nFILE VERSION:1\nFILE-HEADER-END\n",
         FileStatus::WrongFileHeader, "", 2},
        {"Team;1;Club 1;New\n", FileStatus::WrongFileHeader, "", 2},
        {"", FileStatus::WrongFileHeader, "", 1},
        // A file that ends inside its header has not been read.
        {"FILE-HEADER-START\nFILE TYPE:ZORBALO NAMES\nFILE VERSION:1\n", FileStatus::WrongFileHeader, "", 4},
    };
    for (const Case& c : cases) {
        const std::string text = std::string(c.text) + (c.status == FileStatus::EndOfFile ? row : "");
        const auto result = Parse(text);
        EXPECT_EQ(result.status, c.status) << c.text;
        EXPECT_EQ(result.offendingText, c.offending) << c.text;
        EXPECT_EQ(result.lineNumber, c.lineNumber) << c.text;
        // The check of a downloaded file takes the same header, rows unread.
        EXPECT_EQ(ChangedNames::HasValidHeader(c.text), c.status == FileStatus::EndOfFile) << c.text;
        EXPECT_EQ(club->Name(), c.status == FileStatus::EndOfFile ? "New" : "Club 1") << c.text;
        club->SetName("Club 1");
    }
}

TEST_F(ChangedNamesTest, RowsRenameUntilTheFirstEmptyLine) {
    // A byte-order mark and "\r\n" line ends, as an editor on another system may save the file.
    const auto result =
        Parse(std::string("\xEF\xBB\xBF") +
              "FILE-HEADER-START\r\nFILE TYPE:ZORBALO NAMES\r\nFILE VERSION:1\r\nFILE-HEADER-END\r\n"
              "TYPE;ID;ORIGINAL;CHANGED\r\n"
              " team ; 1 ; Club 1 ; Clube da Ribeira \r\n"
              "COACH;100;Coach 1;Rui Valadares\r\n"
              "Player;+101;Player 1;João Brandão\r\n"
              "Stadium;1;x;Not A Kind\r\n"
              "Team;99;Nobody;No Such Club\r\n"
              "\r\n"
              "Team;2;Club 2;After The End\r\n");
    EXPECT_EQ(result.status, FileStatus::EndOfFile);
    EXPECT_EQ(result.lineNumber, 12);
    EXPECT_EQ(club->Name(), "Clube da Ribeira");
    EXPECT_EQ(club->OriginalName(), "Club 1");
    EXPECT_EQ(coach->Name(), "Rui Valadares");
    EXPECT_EQ(player->Name(), "João Brandão");
    EXPECT_EQ(otherClub->Name(), "Club 2");
    EXPECT_EQ(CountLogged(LogLevel::Warning), 0) << "unknown kinds and ids are skipped silently";
}

TEST_F(ChangedNamesTest, RowsWithoutANewNameAreSkippedWithAWarning) {
    club->SetName("Kept Name");
    const auto result =
        Parse(std::string(HEADER) + "Team;1;Club 1\nTeam;1\nTeam;1;Club 1;  \nPlayer;101;Player 1;\n"
                                    "Coach;100;Coach 1;Renamed;extra\n");
    EXPECT_EQ(result.status, FileStatus::EndOfFile);
    EXPECT_EQ(club->Name(), "Kept Name");
    EXPECT_EQ(player->Name(), "Player 1");
    EXPECT_EQ(coach->Name(), "Renamed") << "fields after the fourth are ignored";
    EXPECT_EQ(CountLogged(LogLevel::Warning, "Names file, line"), 4);
}

TEST_F(ChangedNamesTest, AHumanCoachIsNeverRenamed) {
    coach->human = true;
    Parse(std::string(HEADER) + "Coach;100;Coach 1;Computer Name\n");
    EXPECT_EQ(coach->Name(), "Coach 1");
}

TEST_F(ChangedNamesTest, AnIdThatIsNotAWholeNumberStopsTheReadingButKeepsTheRowsAbove) {
    const auto result =
        Parse(std::string(HEADER) + "Team;1;Club 1;First\nTeam;2x;Club 2;Broken\nPlayer;101;P;Late\n");
    EXPECT_EQ(result.status, FileStatus::Error);
    EXPECT_EQ(result.lineNumber, 8);
    EXPECT_NE(result.errorMessage.find("2x"), std::string::npos);
    EXPECT_EQ(club->Name(), "First");
    EXPECT_EQ(otherClub->Name(), "Club 2");
    EXPECT_EQ(player->Name(), "Player 1");
    EXPECT_EQ(CountLogged(LogLevel::Error, "ERROR - the id '2x' is not a whole number\nLine Parse: 8"), 1);
}

TEST_F(ChangedNamesTest, ADownloadedFileKeepsLocalRenamingsWhileTheOptionIsOn) {
    club->SetName("Local Name");
    WriteNamesFile(std::string(HEADER) + "Team;1;Club 1;Downloaded\nTeam;2;Club 2;Downloaded Too\n");

    ZorbaloOptions::keepLocalNameChanges = true;
    EXPECT_TRUE(ChangedNames::LoadChangedNames(World(), NamesFilePath().string(), "ABC123"));
    EXPECT_EQ(club->Name(), "Local Name");
    EXPECT_EQ(otherClub->Name(), "Downloaded Too");

    // The local file (no code) applies every row, whatever the option.
    EXPECT_TRUE(ChangedNames::LoadChangedNames(World(), NamesFilePath().string(), std::nullopt));
    EXPECT_EQ(club->Name(), "Downloaded");

    club->SetName("Local Name");
    ZorbaloOptions::keepLocalNameChanges = false;
    EXPECT_TRUE(ChangedNames::LoadChangedNames(World(), NamesFilePath().string(), "ABC123"));
    EXPECT_EQ(club->Name(), "Downloaded");
}

TEST_F(ChangedNamesTest, AMissingFileIsASuccessAndAWrongOneExplainsItselfInAPopUp) {
    std::vector<std::string> popUps;
    ChangedNames::showInformation = [&](const std::string& text) { popUps.push_back(text); };
    auto* language = platform::GameObject::Create("Language")->AddComponent<LanguageController>();
    language->translationText =
        "KEY;EN\nFILESTATUS_ERROR;{0} / {1} / line {2}\n"
        "FILESTATUS_WRONGVERSION;version {0} unknown\nFILESTATUS_WRONGFILEHEADER;no header\n"
        "FILESTATUS_READERROR;unreadable row\n";
    LanguageController::activeLanguage = "EN";
    language->Fill_Translation();

    EXPECT_TRUE(ChangedNames::LoadChangedNames(World(), (dataFolder / "None.csv").string(), std::nullopt));
    EXPECT_TRUE(popUps.empty());

    // The file's name without folder and extension, in upper case, names a local file; a downloaded one
    // goes by its code.
    WriteNamesFile("FILE-HEADER-START\nFILE TYPE:ZORBALO NAMES\nFILE VERSION:7\nFILE-HEADER-END\n");
    EXPECT_FALSE(ChangedNames::LoadChangedNames(World(), NamesFilePath().string(), std::nullopt));
    EXPECT_FALSE(ChangedNames::LoadChangedNames(World(), NamesFilePath().string(), "XY12"));
    ASSERT_EQ(popUps.size(), 2u);
    EXPECT_EQ(popUps[0], "CHANGEDNAMES / version FILE VERSION:7 unknown / line 4");
    EXPECT_EQ(popUps[1], "XY12 / version FILE VERSION:7 unknown / line 4");
    const std::string wrongVersion =
        "LoadChangedNames. FileStatusError: WrongVersion\nMessage: FILE VERSION:7\nLine: 4";
    EXPECT_EQ(CountLogged(LogLevel::Error, wrongVersion), 2);

    WriteNamesFile("Team;1;Club 1;New\n");
    EXPECT_FALSE(ChangedNames::LoadChangedNames(World(), NamesFilePath().string(), std::nullopt));
    EXPECT_EQ(popUps.back(), "CHANGEDNAMES / no header / line 2");
    EXPECT_TRUE(NothingRenamed());

    // A row that cannot be read is told apart from the message around it.
    WriteNamesFile(std::string(HEADER) + "Team;x1;Club 1;New\n");
    EXPECT_FALSE(ChangedNames::LoadChangedNames(World(), NamesFilePath().string(), std::nullopt));
    EXPECT_EQ(popUps.back(), "CHANGEDNAMES / unreadable row / line 7");
    const std::string readError =
        "LoadChangedNames. FileStatusError: Error\nMessage: the id 'x1' is not a whole number\nLine: 7";
    EXPECT_EQ(CountLogged(LogLevel::Error, readError), 1);
}

TEST_F(ChangedNamesTest, AFileThatCannotBeTrustedIsAReadErrorNotAHang) {
    std::vector<std::string> popUps;
    ChangedNames::showInformation = [&](const std::string& text) { popUps.push_back(text); };
    for (const auto& hostile : platform::testing::HostileFiles()) {
        SCOPED_TRACE(hostile.what);
        std::filesystem::remove(NamesFilePath());
        hostile.place(NamesFilePath());
        const size_t popUpsBefore = popUps.size();
        const std::string failure = "LoadChangedNames. FileStatusError: Error\nMessage: Could not read " +
                                    NamesFilePath().string();
        const int loggedBefore = CountLogged(LogLevel::Error, failure);
        EXPECT_FALSE(ChangedNames::LoadChangedNames(World(), NamesFilePath().string(), std::nullopt));
        EXPECT_EQ(popUps.size(), popUpsBefore + 1);
        EXPECT_EQ(CountLogged(LogLevel::Error, failure), loggedBefore + 1);
        EXPECT_TRUE(NothingRenamed());
    }
    std::filesystem::remove(NamesFilePath());
}

TEST_F(ChangedNamesTest, TheRowsTheClubsWriteComeBackOnTheNextLoad) {
    club->SetName("Clube da Ribeira");
    otherClub->SetName("Passing Name");
    otherClub->SetName("Club 2"); // named back: no row
    coach->SetName("Rui Valadares");
    player->SetName("João Brandão");
    dm->allPlayers->FindPlayerByDBPlayerID(201)->SetName("Pedro Macedo");
    {
        // As the names editor writes the file: the header, then every club's rows in list order.
        std::ofstream out(NamesFilePath(), std::ios::binary);
        ChangedNames::WriteHeader(out);
        dm->allTeams->WriteChangedNames(out);
    }
    std::ifstream in(NamesFilePath(), std::ios::binary);
    std::stringstream written;
    written << in.rdbuf();
    EXPECT_EQ(written.str(), std::string(HEADER) +
                                 "Team;1;Club 1;Clube da Ribeira\nCoach;100;Coach 1;Rui Valadares\n"
                                 "Player;101;Player 1;João Brandão\nPlayer;201;Player 2;Pedro Macedo\n");

    // A new world from the same club files: fresh objects, the renamings applied again.
    ASSERT_TRUE(BasicTeamsReader::LoadBasicTeams(
        World(), std::vector{MakeFile("A", "POR", 5, 1), MakeFile("B", "POR", 5, 2)}, true, std::nullopt));
    const auto again = dm->allTeams->FindTeamByDBTeamID(1);
    ASSERT_NE(again, club);
    EXPECT_EQ(again->Name(), "Clube da Ribeira");
    EXPECT_EQ(again->OriginalName(), "Club 1");
    EXPECT_EQ(dm->allTeams->FindTeamByDBTeamID(2)->Name(), "Club 2");
    EXPECT_FALSE(dm->allTeams->FindTeamByDBTeamID(2)->ChangedName());
    EXPECT_EQ(dm->allCoaches->FindCoachByDBCoachID(100)->Name(), "Rui Valadares");
    EXPECT_EQ(dm->allPlayers->FindPlayerByDBPlayerID(101)->Name(), "João Brandão");
    EXPECT_EQ(dm->allPlayers->FindPlayerByDBPlayerID(201)->Name(), "Pedro Macedo");
}

TEST_F(ChangedNamesTest, ANewFileKeepsTheOldRowsOfEverythingOutsideTheClubsWritten) {
    club->SetName("Clube da Ribeira");
    // The old file, as another game left it (a byte-order mark too): rows of this world's objects, which the
    // new rows replace or, named back, drop; rows of objects elsewhere, kept in their order; and rows the
    // reader would not apply, dropped.
    const std::string old = std::string("\xEF\xBB\xBF") + HEADER +
                            "Team;1;Club 1;Old Name\n"
                            "Player;101;Player 1;Named Back\n"
                            "Team;77;Far Club;Far United\n"
                            "coach;7700;Far Coach;Near Coach\n"
                            "Team;x;Bad;Id\n"
                            "Team;0;No;Id\n"
                            "Player;7701;Far Player\n"
                            "Stadium;1;Old;New\n"
                            "Player;7702;Far Player;Near Player\n"
                            "\n"
                            "Team;78;After;The End\n";
    EXPECT_EQ(ChangedNames::ComposeFile(*dm->allTeams, old),
              std::string(HEADER) + "Team;1;Club 1;Clube da Ribeira\n"
                                    "Team;77;Far Club;Far United\n"
                                    "coach;7700;Far Coach;Near Coach\n"
                                    "Player;7702;Far Player;Near Player\n");
    // An old file without a good header keeps nothing, and no old file is a file of the world alone.
    EXPECT_EQ(ChangedNames::ComposeFile(*dm->allTeams, "Team;77;Far Club;Far United\n"),
              std::string(HEADER) + "Team;1;Club 1;Clube da Ribeira\n");
    EXPECT_EQ(ChangedNames::ComposeFile(*dm->allTeams, ""), std::string(HEADER) + "Team;1;Club 1;Clube da Ribeira\n");
}

} // namespace
} // namespace zorbalo
