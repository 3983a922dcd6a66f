// The game's saved classes through the saved-game format: a club with everything it owns, a coach's career
// with every kind of parameter, the world's lists of a new game with their shared players, each kind of value
// a saved game holds; reading touches nothing outside what it reads, and links the game never leaves none are
// refused as none by the writer and the reader alike.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "ShippedNewGameFixture.h"
#include "model/FieldVisitors.h"
#include "model/OutsideState.h"
#include "model/season/GameManager.h"
#include "world/SavedClasses.h"

namespace zorbalo {
namespace {

using platform::NrbfReader;
using platform::NrbfResult;
using platform::NrbfWriter;

NrbfResult WriteInto(std::vector<uint8_t>& bytes, const auto& value) {
    NrbfWriter writer(SavedClasses());
    return writer.Write(bytes, value);
}

std::vector<uint8_t> Bytes(const auto& value) {
    std::vector<uint8_t> bytes;
    const NrbfResult r = WriteInto(bytes, value);
    EXPECT_TRUE(r.ok()) << r.error;
    return bytes;
}

NrbfResult ReadFrom(std::span<const uint8_t> bytes, auto&& value) {
    size_t offset = 0;
    NrbfReader reader(SavedClasses());
    NrbfResult r = reader.Read(bytes, offset, value);
    if (r.ok()) {
        EXPECT_EQ(offset, bytes.size()) << "a message is read to its end and no further";
    }
    return r;
}

template <class V> V ReadBack(std::span<const uint8_t> bytes) {
    V value{};
    const NrbfResult r = ReadFrom(bytes, value);
    EXPECT_TRUE(r.ok()) << r.error;
    return value;
}

class SavedClassesTest : public testing::ShippedNewGameTest {
protected:
    // What the world outside looks like after the action; compare with After([] {}).
    template <class F> testing::OutsideState After(F&& action) {
        return testing::OutsideState::After(*dm, logged, action);
    }

    // A division holding a club with its coach and squad, whose coach has career events naming the division,
    // the club and a player, with every kind of parameter.
    std::shared_ptr<Division> ClubInDivision(bool human = true) {
        auto division = std::make_shared<Division>(1, DivisionType::Main);
        auto team = NewTeam("Clube Açor");
        team->SetCoach(std::make_shared<Coach>("Treinador", 4, 60, human));
        division->AddTeam(team);
        const auto& coach = team->Coach();
        auto prize = std::make_shared<Coach::CoachEvent>(CoachEventType::CupWon, 2, 150000,
                                                         ParameterList{CompetitionType::NationalCup});
        coach->AddEvent(CoachEventType::LeagueWon,
                        {CompetitionType::League, DivisionType::Regional, int32_t{-7},
                         static_cast<const ZorObject*>(division.get()), static_cast<const ZorObject*>(team.get()),
                         static_cast<const ZorObject*>(team->Players()->Get(3).get()), std::string("Taça de Ouro"),
                         std::shared_ptr<const ZorObject>(prize)});
        coach->AddEvent(CoachEventType::Hired, {std::string()});
        return division;
    }
};

// A club's calendar names its opponents, which only a message that holds them too may link to: the clubs are
// written with the world's list of them.
TEST_F(SavedClassesTest, AClubWithItsSquadCalendarBankAndStadiumComesBackWhole) {
    NewGame("POR", 8, 27);
    GameManager().BeginSeason();
    int index = 0;
    while (index < dm->allTeams->Count() && dm->allTeams->Get(index)->teamSeason.calendar->Empty()) ++index;
    ASSERT_LT(index, dm->allTeams->Count()) << "a club of a main division has its season's calendar";
    const auto team = dm->allTeams->Get(index);
    ASSERT_FALSE(team->TeamBank()->transactions->Empty());

    const auto bytes = Bytes(dm->allTeams);
    const auto before = After([] {});
    std::shared_ptr<ListOfTeams> teams;
    EXPECT_EQ(After([&] { teams = ReadBack<std::shared_ptr<ListOfTeams>>(bytes); }), before)
        << "reading takes no id, no draw, records and logs nothing";
    ASSERT_TRUE(teams);
    EXPECT_EQ(Bytes(teams), bytes) << "read then write gives the same bytes";

    ASSERT_EQ(teams->Count(), dm->allTeams->Count());
    const auto back = teams->Get(index);
    EXPECT_EQ(back->ID(), team->ID());
    EXPECT_EQ(back->Players()->Count(), team->Players()->Count());
    EXPECT_EQ(back->Coach()->ID(), team->Coach()->ID());
    EXPECT_EQ(back->Money(), team->Money());
    EXPECT_EQ(back->TeamBank()->transactions->Count(), team->TeamBank()->transactions->Count());
    EXPECT_EQ(back->moneyRatio, team->moneyRatio);
    const auto& calendar = *back->teamSeason.calendar;
    ASSERT_EQ(calendar.Count(), team->teamSeason.calendar->Count());
    for (int i = 0; i < calendar.Count(); ++i) {
        const auto opponent = calendar.Get(i)->opponent.lock();
        const auto original = team->teamSeason.calendar->Get(i)->opponent.lock();
        EXPECT_EQ(static_cast<bool>(opponent), static_cast<bool>(original)) << i;
        if (opponent) {
            EXPECT_TRUE(teams->Contains(opponent)) << "the opponent is a club of the list read";
        }
    }
}

TEST_F(SavedClassesTest, ACoachsCareerKeepsEveryKindOfParameter) {
    const auto division = ClubInDivision();
    const auto bytes = Bytes(division);
    const int recorded = dm->allRecordedCoaches.Count();
    const auto back = ReadBack<std::shared_ptr<Division>>(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(dm->allRecordedCoaches.Count(), recorded) << "a human coach read back is not recorded again";
    EXPECT_EQ(Bytes(back), bytes);

    const auto team = back->teams.Get(0);
    const auto& events = *team->Coach()->coachEvents;
    ASSERT_EQ(events.Count(), 2);
    const ParameterList& p = events.Get(0)->Parameters();
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ(std::get<CompetitionType>(p[0]), CompetitionType::League);
    EXPECT_EQ(std::get<DivisionType>(p[1]), DivisionType::Regional);
    EXPECT_EQ(std::get<int32_t>(p[2]), -7);
    EXPECT_EQ(std::get<const ZorObject*>(p[3]), back.get()) << "the division read, not a copy";
    EXPECT_EQ(std::get<const ZorObject*>(p[4]), team.get());
    EXPECT_EQ(std::get<const ZorObject*>(p[5]), team->Players()->Get(3).get());
    EXPECT_EQ(std::get<std::string>(p[6]), "Taça de Ouro");
    const auto& prize = std::get<std::shared_ptr<const ZorObject>>(p[7]);
    ASSERT_TRUE(dynamic_cast<const Coach::CoachEvent*>(prize.get()));
    EXPECT_EQ(static_cast<const Coach::CoachEvent&>(*prize).PrizeMoney(), 150000);
    EXPECT_EQ(std::get<std::string>(events.Get(1)->Parameters()[0]), "");
}

TEST_F(SavedClassesTest, TheWorldsListsOfANewGameComeBackWithTheirPlayersShared) {
    NewGame("POR", 8, 27);
    GameManager().BeginSeason();
    dm->CreateMatches(dm->properties.globalCalendar.Get(0));
    ASSERT_FALSE(dm->allMatches->Empty());
    ASSERT_FALSE(dm->strikers.empty());

    const auto bytes = Bytes(SavedWorldLists(dm->allCoaches, dm->allPlayers, dm->allTeams, dm->allMatches,
                                             dm->allDivisions, dm->cupTeams, dm->tradedPlayers, dm->strikers));
    SavedWorld world;
    SavedWorldLists lists = world.Lists();
    const auto before = After([] {});
    NrbfResult r;
    EXPECT_EQ(After([&] { r = ReadFrom(bytes, lists); }), before);
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(Bytes(lists), bytes);

    const auto& [coaches, players, teams, matches, divisions, cups, traded, strikers] = world;
    ASSERT_EQ(teams->Count(), dm->allTeams->Count());
    EXPECT_EQ(players->Count(), dm->allPlayers->Count());
    EXPECT_EQ(matches->Count(), dm->allMatches->Count());
    EXPECT_EQ(strikers.size(), dm->strikers.size());
    EXPECT_EQ(cups[1]->Count(), dm->cupTeams[1]->Count());
    EXPECT_EQ(traded->Count(), dm->tradedPlayers->Count());
    // One object, wherever it stands: a player in the world's list and in his squad, a club in the world's
    // list, its division and a match, a coach in the world's list and on his bench.
    const auto team = teams->Get(0);
    EXPECT_TRUE(players->Contains(team->Players()->Get(0)));
    EXPECT_TRUE(coaches->Contains(team->Coach()));
    const auto match = matches->Get(0);
    EXPECT_TRUE(teams->Contains(match->homeTeam));
    bool inDivision = false;
    for (const auto& d : *divisions) inDivision |= static_cast<const Division&>(*d).teams.Contains(team);
    EXPECT_TRUE(inDivision);
}

// Each kind of value a saved game is made of comes back equal, in as many bytes as were written.
TEST_F(SavedClassesTest, EveryKindOfValueOfASavedGame) {
    auto same = [](const auto& value) {
        using V = std::remove_cvref_t<decltype(value)>;
        const auto bytes = Bytes(value);
        const V back = ReadBack<V>(bytes);
        EXPECT_EQ(Bytes(back), bytes);
        return back;
    };
    EXPECT_EQ(same(std::string("1.4.2 — época")), "1.4.2 — época");
    EXPECT_EQ(same(int32_t{-2147483647 - 1}), -2147483647 - 1);
    EXPECT_EQ(same(int64_t{9'000'000'000'000}), 9'000'000'000'000);
    EXPECT_EQ(same(true), true);
    EXPECT_EQ(same(-0.0025), -0.0025);
    EXPECT_EQ(same(std::array<int32_t, 3>{4, 2, 1}), (std::array<int32_t, 3>{4, 2, 1}));
    EXPECT_EQ(same(std::vector<std::string>{"3;7;Rui", "", "4;ã"}), (std::vector<std::string>{"3;7;Rui", "", "4;ã"}));

    const GameDay day = same(GameDay{true, 17});
    EXPECT_TRUE(day.strikersUpdated);
    EXPECT_EQ(day.currentCalendarDay, 17);

    NewGame("POR", 8, 27);
    GameManager().BeginSeason();
    ASSERT_FALSE(dm->properties.globalCalendar.Empty());
    const GlobalCalendar& calendar = dm->properties.globalCalendar;
    const auto bytes = Bytes(calendar);
    GlobalCalendar back(forReading);
    ASSERT_TRUE(ReadFrom(bytes, back).ok());
    EXPECT_EQ(back.Count(), calendar.Count());
    EXPECT_EQ(Bytes(back), bytes);
}

// The Int32 array that counts divisions by type has three slots, and a bounded list keeps to its maximum.
TEST_F(SavedClassesTest, ArraysOfAnotherLengthAndListsPastTheirBoundAreRefused) {
    std::array<int32_t, 3> counts{};
    for (const auto& wrong : {std::vector<int32_t>{1, 2}, std::vector<int32_t>{1, 2, 3, 4}}) {
        const NrbfResult r = ReadFrom(Bytes(wrong), counts);
        EXPECT_NE(r.error.find("an array of " + std::to_string(wrong.size()) + " elements where 3 belong"),
                  std::string::npos)
            << r.error;
    }

    using Statement = ZorListOf<Transaction, ZorLimitedList>;
    auto list = std::make_shared<Statement>(2);
    list->Add(std::make_shared<Transaction>(TransactionType::Other, 5, 5));
    list->Add(std::make_shared<Transaction>(TransactionType::Other, 6, 11));
    const auto bytes = Bytes(list);
    // The root's values: a reference to its item array (object 2), _size 2, _version 0, maxLength 2.
    const std::vector<uint8_t> values{0x09, 2, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0};
    const auto at = std::search(bytes.begin(), bytes.end(), values.begin(), values.end());
    ASSERT_NE(at, bytes.end());
    const size_t maxLengthAt = static_cast<size_t>(at - bytes.begin()) + 13;
    for (const int32_t bound : {1, 0}) {
        auto damaged = bytes;
        std::memcpy(&damaged[maxLengthAt], &bound, 4);
        std::shared_ptr<Statement> back;
        const NrbfResult r = ReadFrom(damaged, back);
        EXPECT_NE(r.error.find(bound == 1 ? "more items than its maxLength" : "maxLength is below 1"),
                  std::string::npos)
            << r.error;
    }

    // A list grown past its bound in memory is refused by the writer.
    list->ItemsForLoading().push_back(std::make_shared<Transaction>(TransactionType::Other, 1, 12));
    std::vector<uint8_t> out;
    const NrbfResult r = WriteInto(out, list);
    EXPECT_NE(r.error.find("more items than its maxLength"), std::string::npos) << r.error;
    EXPECT_TRUE(out.empty());
}

// A graph whose club has no bank is written by no one, and a message that says so is read by no one.
TEST_F(SavedClassesTest, ARequiredLinkSetToNoneIsRefusedByTheWriterAndTheReader) {
    auto bank = std::make_shared<Bank>(forReading);
    bank->transactions = std::make_shared<ZorListOf<Transaction, ZorLimitedList>>(4);
    const auto good = Bytes(bank);

    auto team = NewTeam("Sem Banco");
    testing::DropStoredField drop{"teamBank"};
    team->Fields(drop);
    std::vector<uint8_t> out;
    const NrbfResult written = WriteInto(out, team);
    EXPECT_NE(written.error.find("teamBank is none"), std::string::npos) << written.error;
    EXPECT_TRUE(out.empty()) << "nothing is written";

    // The bank's members are its id, a reference to its statement list (object 2) and its money: put an
    // ObjectNull in place of the reference.
    const std::vector<uint8_t> reference{0x09, 0x02, 0x00, 0x00, 0x00};
    auto at = std::search(good.begin(), good.end(), reference.begin(), reference.end());
    ASSERT_NE(at, good.end());
    std::vector<uint8_t> damaged(good.begin(), at);
    damaged.push_back(0x0A);
    damaged.insert(damaged.end(), at + 5, good.end());
    std::shared_ptr<Bank> back;
    const NrbfResult r = ReadFrom(damaged, back);
    EXPECT_NE(r.error.find("BankBase+transactions is none"), std::string::npos) << r.error;
    EXPECT_FALSE(back);
}

// The seeds of the saved game's fuzz target are this writer's own messages, as the fuzz target reads them (each
// value alone, the club and the coach inside the world's array of lists), and a few damaged ones. Run with
// ZORBALO_WRITE_FUZZ_SEEDS=1 to write them again after a change of the format.
TEST_F(SavedClassesTest, TheFuzzSeedsAreTheWritersOwnMessages) {
    ZorObject::lastUsedID = 0;
    std::map<std::string, std::vector<uint8_t>> seeds;
    auto world = [](std::shared_ptr<ListOfCoaches> coaches, std::shared_ptr<ListOfPlayers> players,
                    std::shared_ptr<ListOfTeams> teams, std::shared_ptr<ListOfDivisions> divisions) {
        SavedWorld lists;
        lists.coaches = coaches;
        lists.players = players;
        lists.teams = teams;
        lists.divisions = divisions;
        return Bytes(lists.Lists());
    };

    const auto club = NewTeam("Clube da Seed", {2, 3, 3, 2});
    club->SetCoach(std::make_shared<Coach>("Mister", 2, 55));
    auto coaches = std::make_shared<ListOfCoaches>();
    coaches->Add(club->Coach());
    auto teams = std::make_shared<ListOfTeams>();
    teams->Add(club);
    seeds["club_with_squad"] = world(coaches, club->Players(), teams, nullptr);

    // A computer coach: a human one takes a GUID of random bytes.
    const auto division = ClubInDivision(false);
    auto divisions = std::make_shared<ListOfDivisions>();
    divisions->Add(division);
    seeds["coach_with_career"] = world(nullptr, nullptr, nullptr, divisions);

    seeds["strings"] = Bytes(std::vector<std::string>{"12;3;Ana Luísa", "", "7;1"});
    seeds["boxed_int32"] = Bytes(int32_t{2019});
    seeds["boxed_double"] = Bytes(51.25);
    seeds["text"] = Bytes(std::string("1.0.3"));
    seeds["game_day"] = Bytes(GameDay{true, 4});
    seeds["division_counts"] = Bytes(std::array<int32_t, 3>{2, 1, 1});

    // Damaged: cut short, a record type the saved game does not use, a reference to an object never defined.
    const auto& good = seeds["club_with_squad"];
    seeds["damaged_truncated"].assign(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    seeds["damaged_record_type"] = good;
    seeds["damaged_record_type"].back() = 21;
    seeds["damaged_reference"] = seeds["coach_with_career"];
    const std::vector<uint8_t> firstReference{0x09, 0x02, 0x00, 0x00, 0x00};
    auto& damaged = seeds["damaged_reference"];
    const auto at = std::search(damaged.begin(), damaged.end(), firstReference.begin(), firstReference.end());
    ASSERT_NE(at, damaged.end());
    at[1] = 0x7F;

    const std::filesystem::path folder = std::filesystem::path(ZORBALO_SOURCE_DIR) / "tests/fuzz/corpus/saved_game";
    if (std::getenv("ZORBALO_WRITE_FUZZ_SEEDS")) {
        std::filesystem::create_directories(folder);
        for (const auto& [name, bytes] : seeds)
            std::ofstream(folder / name, std::ios::binary)
                .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    for (const auto& [name, bytes] : seeds) {
        std::ifstream file(folder / name, std::ios::binary);
        const std::vector<uint8_t> kept((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_EQ(kept, bytes) << name << " is not what the writer writes now";
    }

    for (const char* name : {"damaged_truncated", "damaged_record_type", "damaged_reference"}) {
        SavedWorld read;
        EXPECT_FALSE(ReadFrom(seeds[name], read.Lists()).ok()) << name;
    }
}

} // namespace
} // namespace zorbalo
