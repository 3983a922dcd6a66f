// The club-file reader on small files: what a full and a header read take, the order rules of the lines,
// star marks, the files that are rejected or fail (and leave nothing behind), a new game's choice of the 50
// strongest foreign clubs, and the nations offered for a new game.
#include "world/BasicTeamsReader.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WorldDataFixture.h"

namespace zorbalo {
namespace {

using platform::LogLevel;
using Files = std::vector<BasicTeamsReader::TeamFile>;

using BasicTeamsReaderTest = testing::WorldDataTest;

TEST_F(BasicTeamsReaderTest, AFullReadBuildsTheClubWithItsCoachAndSquad) {
    // Line 0 is a title even when it looks like a key; "\r\n" line ends and blanks around values are trimmed;
    // keys are matched in lower case and a value ends at a second ":".
    ASSERT_TRUE(Read("name:Never read\r\n"
                     "version:2019.1\r\n"
                     "NAC:POR\r\n"
                     "level:60\r\n"
                     "name:  Clube da Ribeira  :ignored\r\n"
                     "mini-name:Ribeira\r\n"
                     "team_id:+42\r\n"
                     "back_color:200,16,46\r\n"
                     "text_color:250,250,250\r\n"
                     "unknown:whatever\r\n"
                     "coach: Rui Valadares ; 4200\r\n"
                     "player:João Brandão;4201;0;POR\r\n"
                     "player:Pedro Macedo*;4202;3;BRA\r\n"
                     "player:Tiago Lemos;4203\r\n"));
    ASSERT_EQ(dm->allTeams->Count(), 1);
    const auto team = dm->allTeams->Team(0);
    EXPECT_EQ(team->Name(), "Clube da Ribeira");
    EXPECT_EQ(team->MiniName(), "Ribeira");
    EXPECT_EQ(team->dbTeamID, 42);
    EXPECT_EQ(team->nationality, "POR");
    EXPECT_EQ(team->initLevel, 60);
    EXPECT_EQ(team->backgroundColor, "200,16,46");
    EXPECT_EQ(team->textColor, "250,250,250");
    EXPECT_EQ(lastNac, "POR");
    EXPECT_EQ(lastLevel, 60);

    ASSERT_EQ(dm->allCoaches->Count(), 1);
    const auto coach = dm->allCoaches->Coach(0);
    EXPECT_EQ(team->Coach(), coach);
    EXPECT_EQ(coach->MyTeam(), team.get());
    EXPECT_EQ(coach->Name(), "Rui Valadares");
    EXPECT_EQ(coach->dbCoachID, 4200);
    EXPECT_DOUBLE_EQ(coach->MySkill(), 60.0);
    EXPECT_FALSE(coach->human);

    ASSERT_EQ(dm->allPlayers->Count(), 3);
    ASSERT_EQ(team->NumPlayersTotal(), 3);
    const auto star = team->Players()->Player(1);
    EXPECT_EQ(star->Name(), "Pedro Macedo");
    EXPECT_TRUE(star->IsStar());
    EXPECT_EQ(star->position, PlayerPosition::Forward);
    EXPECT_EQ(star->Nationality(), "BRA");
    EXPECT_EQ(star->skill, 60);
    EXPECT_EQ(star->Team(), team.get());
    // Missing parts: position 0, no nationality.
    const auto plain = team->Players()->Player(2);
    EXPECT_EQ(plain->dbPlayerID, 4203);
    EXPECT_EQ(plain->position, PlayerPosition::Goalkeeper);
    EXPECT_EQ(plain->Nationality(), "");
    EXPECT_FALSE(plain->IsStar());
    EXPECT_EQ(CountLogged(LogLevel::Warning), 0);
}

TEST_F(BasicTeamsReaderTest, LinesCountInTheOrderTheyStand) {
    // Players before the version line are not read; a later level applies only to what follows it; two
    // coach lines make two coaches and the club gets the second.
    ASSERT_TRUE(Read(ClubFile("nac:ESP\n"
                              "name:Unión Palorete\n"
                              "player:Before Version;1;1;ESP\n"
                              "version:2018.1\n"
                              "player:Before Level;2;1;ESP\n"
                              "coach:First Coach;10\n"
                              "level:30\n"
                              "name:CD Palorete\n"
                              "coach:Second Coach;11\n"
                              "player:After Level;3;2;ESP\n")));
    const auto team = dm->allTeams->Team(0);
    EXPECT_EQ(team->Name(), "CD Palorete");
    ASSERT_EQ(team->NumPlayersTotal(), 2);
    EXPECT_EQ(team->Players()->Player(0)->Name(), "Before Level");
    EXPECT_EQ(team->Players()->Player(0)->skill, 1)
        << "read with level -1, which a player's skill takes as 1";
    EXPECT_EQ(team->Players()->Player(1)->skill, 30);

    ASSERT_EQ(dm->allCoaches->Count(), 2);
    const auto first = dm->allCoaches->Coach(0);
    EXPECT_DOUBLE_EQ(first->MySkill(), -1.0);
    EXPECT_EQ(first->MyTeam(), nullptr);
    EXPECT_EQ(team->Coach(), dm->allCoaches->Coach(1));
    EXPECT_DOUBLE_EQ(team->Coach()->MySkill(), 30.0);
}

TEST_F(BasicTeamsReaderTest, KeysWithABlankBeforeTheColonAndPlayersOfAFileWithoutVersionAreIgnored) {
    ASSERT_TRUE(Read(ClubFile("nac:ENG\nlevel:20\nname:Tadton Albion\nname :Other Name\nlevel :99\n"
                              "coach:Scott Norcliffe;7\nplayer:Never Read;8;1;ENG\n")));
    const auto team = dm->allTeams->Team(0);
    EXPECT_EQ(team->Name(), "Tadton Albion");
    EXPECT_EQ(team->initLevel, 20);
    EXPECT_EQ(team->NumPlayersTotal(), 0) << "a club without players is still accepted";
    EXPECT_TRUE(dm->allPlayers->Empty());
}

TEST_F(BasicTeamsReaderTest, AStarMarkDropsTheLastCharacterOfTheName) {
    struct Case {
        const char* written;
        const char* name;
        bool star;
    };
    const std::vector<Case> cases = {
        {"Ryan Sutcliffe*", "Ryan Sutcliffe", true},
        {"Jo*hn Kay", "Jo*hn Ka", true}, // a "*" inside: the last letter goes instead
        {"Zé Ribas*", "Zé Ribas", true},
        {"Jo*sé", "Jo*s", true}, // the whole accented letter, never half of its bytes
        {"*", "", true},
        {"No Star", "No Star", false},
    };
    int id = 0;
    for (const Case& c : cases) {
        ++id;
        ASSERT_TRUE(Read(ClubFile("version:2019.1\nnac:ENG\nlevel:40\nname:C\ncoach:K;" + std::to_string(id) +
                                  "\nplayer:" + c.written + ";" + std::to_string(id) + ";2;ENG\n")))
            << c.written;
        const auto player = dm->allPlayers->Last();
        EXPECT_EQ(player->Name(), c.name) << c.written;
        EXPECT_EQ(player->IsStar(), c.star) << c.written;
    }
}

TEST_F(BasicTeamsReaderTest, ARejectedFileLeavesNothingBehind) {
    struct Case {
        const char* what;
        std::string file;
        bool fullLoad;
    };
    const std::string squad = "coach:A;1\ncoach:B;2\nplayer:P;3;1;POR\nplayer:Q;4;2;POR\n";
    const std::vector<Case> cases = {
        // An invalid version rejects the file whatever stands before or after it.
        {"a version this game does not read",
         ClubFile("version:2019.1\nnac:POR\nlevel:5\nname:C\n" + squad + "version:2020.1\n"), true},
        {"a version line without value", ClubFile("version\nnac:POR\nlevel:5\nname:C\n" + squad), true},
        {"no nation", ClubFile("version:2019.1\nlevel:5\nname:C\n" + squad), true},
        {"an empty nation", ClubFile("version:2019.1\nnac:\nlevel:5\nname:C\n" + squad), true},
        {"no name", ClubFile("version:2019.1\nnac:POR\nlevel:5\n" + squad), true},
        {"level 0", ClubFile("version:2019.1\nnac:POR\nlevel:0\nname:C\n" + squad), true},
        {"no level", ClubFile("version:2019.1\nnac:POR\nname:C\n" + squad), true},
        {"no coach", ClubFile("version:2019.1\nnac:POR\nlevel:5\nname:C\nplayer:P;3;1;POR\n"), true},
        // A header read asks for a name and a positive level too, so that a file that cannot load fully
        // does not count towards a nation or take a foreign place.
        {"a header read without name", ClubFile("version:2019.1\nnac:POR\nlevel:5\n"), false},
        {"a header read with level -3", ClubFile("version:2019.1\nnac:POR\nlevel:-3\nname:C\n"), false},
        {"a header read of a wrong version", ClubFile("version:1.0\nnac:POR\nlevel:5\nname:C\n"), false},
    };
    for (const Case& c : cases) {
        const int warnings = CountLogged(LogLevel::Warning, "is not loaded");
        EXPECT_FALSE(Read(c.file, c.fullLoad)) << c.what;
        EXPECT_TRUE(WorldIsEmpty()) << c.what;
        EXPECT_EQ(CountLogged(LogLevel::Warning, "is not loaded"), warnings + 1) << c.what;
    }
}

TEST_F(BasicTeamsReaderTest, AFileWhoseNumbersDoNotParseFailsAndLeavesNothingBehind) {
    const std::string head = "version:2019.1\nnac:POR\nname:C\n";
    const std::string made = "level:5\ncoach:A;1\ncoach:B;2\nplayer:P;3;1;POR\n";
    const std::vector<std::string> files = {
        head + "level:five\n" + made,
        head + "level\n" + made,
        head + made + "team_id:12a\n",
        head + made + "team_id:\n",
        head + made + "coach:C;x\n",
        head + made + "player:Q;;1;POR\n",
        head + made + "player:Q;4;goalkeeper;POR\n",
        head + made + "player:Q;4;7;POR\n", // not one of the four positions
        head + made + "player:Q;4;-1;POR\n",
        head + made + "player\n",
        head + made + "level:99999999999\n",
        head + made + "level:+-5\n",
    };
    for (const std::string& body : files) {
        EXPECT_THROW(Read(ClubFile(body)), TeamFileError) << body;
        EXPECT_TRUE(WorldIsEmpty()) << body;
    }
}

TEST_F(BasicTeamsReaderTest, AHeaderReadTakesOnlyTheHeader) {
    ASSERT_TRUE(Read(ClubFile("version:2019.1\nnac:GER\nlevel:70\nname:VfB Tanndorf\nteam_id:7001\n"
                              "coach:Jonas Achterberg;700100\nplayer:Tim Lange;700101;1;GER\n"),
                     false, false));
    ASSERT_EQ(dm->allTeams->Count(), 1);
    const auto team = dm->allTeams->Team(0);
    EXPECT_EQ(team->nationality, "GER");
    EXPECT_EQ(team->initLevel, 70);
    EXPECT_EQ(team->Name(), "VfB Tanndorf");
    EXPECT_EQ(team->Coach(), nullptr);
    EXPECT_EQ(team->dbTeamID, -1);
    EXPECT_TRUE(dm->allCoaches->Empty());
    EXPECT_TRUE(dm->allPlayers->Empty());

    // A header read over a bad number still fails: the level is part of the header.
    EXPECT_THROW(Read(ClubFile("version:2019.1\nnac:GER\nlevel:x\nname:C\n"), false, false), TeamFileError);
    // Lines a header read skips are not looked at, so their numbers cannot fail it.
    EXPECT_TRUE(
        Read(ClubFile("version:2019.1\nnac:GER\nlevel:7\nname:C\nteam_id:x\ncoach:K;x\n"), false, false));
}

TEST_F(BasicTeamsReaderTest, AnExcludedNationReadsOnlyItsHeader) {
    const std::string file = ClubFile("version:2019.1\nnac:ITA\nlevel:50\nname:AC Terrello\ncoach:K;1\n"
                                      "player:P;2;1;ITA\n");
    EXPECT_FALSE(Read(file, true, true, "ITA"));
    EXPECT_EQ(lastNac, "ITA");
    EXPECT_EQ(lastLevel, 50);
    EXPECT_TRUE(WorldIsEmpty());
    EXPECT_TRUE(Read(file, true, true, "ESP"));
}

TEST_F(BasicTeamsReaderTest, ANewGameKeepsItsNationAndTheFiftyStrongestForeignClubs) {
    Files files;
    // 60 foreign files of levels 1 to 60, listed weakest first, with two of level 11 at the cut; then three
    // home files, one of which fails and one of which is rejected.
    for (int level = 1; level <= 60; ++level)
        files.push_back(MakeFile("F" + std::to_string(100 + level), "ESP", level, 100 + level));
    files.insert(files.begin() + 10, MakeFile("F110b", "ITA", 11, 300));
    files.push_back(MakeFile("H1", "POR", 5, 1));
    files.push_back(
        {"H2", ClubFile("version:2019.1\nnac:POR\nlevel:5\nname:Broken\nteam_id:x\ncoach:K;2\n")});
    files.push_back({"H3", ClubFile("version:2019.1\nnac:POR\nlevel:5\nname:No Coach\n")});
    files.push_back(MakeFile("H4", "POR", 1, 4));

    EXPECT_TRUE(BasicTeamsReader::LoadBasicTeams(World(), files, true, "POR"));
    ASSERT_EQ(dm->allTeams->Count(), 52);
    // The order of the resource store: level 10 is out, the level-11 file listed first is in, the second one
    // (listed after it) is the 51st and out.
    EXPECT_EQ(dm->allTeams->Team(0)->dbTeamID, 300) << "the ITA file of level 11, listed before the ESP one";
    EXPECT_EQ(dm->allTeams->Team(1)->dbTeamID, 112);
    EXPECT_EQ(dm->allTeams->Team(49)->dbTeamID, 160);
    EXPECT_EQ(dm->allTeams->Team(50)->dbTeamID, 1);
    EXPECT_EQ(dm->allTeams->Team(51)->dbTeamID, 4);
    EXPECT_FALSE(dm->allTeams->FindTeamByDBTeamID(111)) << "the ESP file of level 11 is the 51st";
    EXPECT_EQ(dm->allCoaches->Count(), 52);
    EXPECT_EQ(dm->allPlayers->Count(), 52);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "WARNING. LoadBasicTeams() (loop 2) error reading file H2"), 1);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "(loop 1)"), 0) << "a header read does not read team_id";

    // Without a nation every file is read; the world is emptied first.
    EXPECT_TRUE(BasicTeamsReader::LoadBasicTeams(World(), files, true, std::nullopt));
    EXPECT_EQ(dm->allTeams->Count(), 63);
    EXPECT_EQ(dm->allTeams->Team(0)->dbTeamID, 101);
}

TEST_F(BasicTeamsReaderTest, AHeaderFailureIsLoggedAndTheFileSkipped) {
    Files files = {MakeFile("A", "POR", 5, 1),
                   {"B", ClubFile("version:2019.1\nnac:POR\nlevel:high\nname:B\n")},
                   MakeFile("C", "POR", 5, 3)};
    BasicTeamsReader::LoadBasicTeams(World(), files, true, "POR");
    EXPECT_EQ(dm->allTeams->Count(), 2);
    EXPECT_EQ(CountLogged(LogLevel::Warning, "WARNING. LoadBasicTeams() (loop 1) error reading file B"), 1);
}

TEST_F(BasicTeamsReaderTest, LoadingAppliesTheNamesFileAndReturnsItsResult) {
    const Files files = {MakeFile("A", "POR", 5, 1), MakeFile("B", "POR", 5, 2)};
    WriteNamesFile(
        "FILE-HEADER-START\nFILE TYPE:ZORBALO NAMES\nFILE VERSION:1\nFILE-HEADER-END\n"
        "TYPE;ID;ORIGINAL;CHANGED\nTeam;2;Club 2;Renamed Club\nPlayer;101;Player 1;Renamed Player\n");
    EXPECT_TRUE(BasicTeamsReader::LoadBasicTeams(World(), files, true, "POR"));
    EXPECT_EQ(dm->allTeams->FindTeamByDBTeamID(2)->Name(), "Renamed Club");
    EXPECT_EQ(dm->allPlayers->FindPlayerByDBPlayerID(101)->Name(), "Renamed Player");

    // A names file that is not valid: the clubs are built all the same.
    WriteNamesFile("FILE-HEADER-START\nFILE TYPE:ZORBALO NAMES\nFILE VERSION:9\n");
    EXPECT_FALSE(BasicTeamsReader::LoadBasicTeams(World(), files, true, "POR"));
    EXPECT_EQ(dm->allTeams->Count(), 2);
}

TEST_F(BasicTeamsReaderTest, ANationIsOfferedFromEightClubsThatCanLoad) {
    Files files;
    for (int i = 1; i <= 8; ++i)
        files.push_back(MakeFile("E" + std::to_string(i), "ENG", 10, i));
    for (int i = 1; i <= 7; ++i)
        files.push_back(MakeFile("S" + std::to_string(i), "SCO", 10, 20 + i));
    // An eighth Scottish file without a name: it cannot load fully, so it does not count.
    files.push_back({"S8", ClubFile("version:2019.1\nnac:SCO\nlevel:10\ncoach:K;1\n")});
    for (int i = 1; i <= 9; ++i)
        files.push_back(MakeFile("B" + std::to_string(i), "BRA", 10, 40 + i));

    const auto leagues = BasicTeamsReader::GetPossibleLeagues(World(), files);
    EXPECT_EQ(leagues, (BasicTeamsReader::PossibleLeagues{{"BRA", 9}, {"ENG", 8}}))
        << "ordered by the nations' names (untranslated here, so by code)";
    EXPECT_EQ(dm->allTeams->Count(), 24) << "the header clubs stay";
    EXPECT_TRUE(dm->allCoaches->Empty());
    EXPECT_TRUE(dm->allPlayers->Empty());
}

} // namespace
} // namespace zorbalo
