// The one field list of each saved class: base fields first, in declaration order, every member listed, the
// fields the saved game leaves out, writes as none or may not leave empty marked as such; and the reader's
// constructors, which make an object of each saved class without touching anything outside it.
#include <algorithm>
#include <array>
#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "foundation/Util.h"
#include "foundation/ZorList.h"
#include "foundation/ZorObject.h"
#include "model/Bank.h"
#include "model/ListOfMatches.h"
#include "model/Match.h"
#include "model/ModelFixture.h"
#include "model/OutsideState.h"
#include "model/PendingTransaction.h"
#include "model/Stadium.h"
#include "model/TicketIncome.h"
#include "platform/nrbf/FieldMarks.h"
#include "platform/random/Random.h"
#include "world/Division.h"
#include "world/GameProperties.h"
#include "world/GlobalCalendar.h"
#include "world/ListOfDivisions.h"
#include "world/TeamCalendar.h"

namespace zorbalo {
namespace {

struct Collector {
    std::vector<std::string> stored;
    std::set<std::string> notStoredFields;
    std::set<std::string> asNone;
    std::set<std::string> required;
    template <class T> void operator()(std::string_view name, T&) { stored.emplace_back(name); }
    template <class T> void operator()(std::string_view name, T&, NotStoredMark) { notStoredFields.emplace(name); }
    template <class T> void operator()(std::string_view name, T&, WrittenAsNoneMark) {
        stored.emplace_back(name);
        asNone.emplace(name);
    }
    template <class T> void operator()(std::string_view name, T&, RequiredMark) {
        stored.emplace_back(name);
        required.emplace(name);
    }
    template <class T, int64_t Value> void operator()(std::string_view name, T&, AlsoValidMark<Value>) {
        stored.emplace_back(name);
    }
};

template <class T> Collector Collect(T& object) {
    Collector c;
    object.Fields(c);
    return c;
}

// Every class the saved game writes, each list instantiation that is a field's type included.
template <class T> struct Saved {
    using Type = T;
    const char* name;
};
const auto kSavedClasses = std::make_tuple(
    Saved<ZorObject>{"ZorObject"}, Saved<ZorList>{"ZorList"}, Saved<ZorLimitedList>{"ZorLimitedList"},
    Saved<ListOfTeams>{"ListOfTeams"}, Saved<ListOfPlayers>{"ListOfPlayers"}, Saved<ListOfCoaches>{"ListOfCoaches"},
    Saved<ListOfMatches>{"ListOfMatches"}, Saved<ListOfDivisions>{"ListOfDivisions"},
    Saved<GlobalCalendar>{"GlobalCalendar"}, Saved<TeamCalendar>{"TeamCalendar"},
    Saved<ZorListOf<TicketIncome, ZorLimitedList>>{"ticket incomes"},
    Saved<ZorListOf<PendingTransaction>>{"pending transactions"},
    Saved<ZorListOf<Transaction, ZorLimitedList>>{"transactions"},
    Saved<ZorListOf<Coach::CoachEvent, ZorLimitedList>>{"career events"}, Saved<Team>{"Team"},
    Saved<Team::TeamMatch>{"TeamMatch"}, Saved<Team::TeamSeason>{"TeamSeason"},
    Saved<Team::TeamSeasonBalance>{"TeamSeasonBalance"}, Saved<Player>{"Player"},
    Saved<Player::PlayerMatch>{"PlayerMatch"}, Saved<Player::PlayerSeason>{"PlayerSeason"},
    Saved<Player::PlayerHistory>{"PlayerHistory"}, Saved<Coach>{"Coach"}, Saved<Coach::CoachSeason>{"CoachSeason"},
    Saved<Coach::CoachEvent>{"CoachEvent"}, Saved<Coach::PlayerSearchOptions>{"PlayerSearchOptions"},
    Saved<Coach::PlayerSearchSortCriteria>{"PlayerSearchSortCriteria"}, Saved<Match>{"Match"},
    Saved<Match::MatchEvent>{"MatchEvent"}, Saved<Division>{"Division"},
    Saved<GlobalCalendarEntry>{"GlobalCalendarEntry"}, Saved<TeamCalendarEntry>{"TeamCalendarEntry"},
    Saved<GameDay>{"GameDay"}, Saved<Bank>{"Bank"}, Saved<Transaction>{"Transaction"},
    Saved<PendingTransaction>{"PendingTransaction"}, Saved<TicketIncome>{"TicketIncome"},
    Saved<Stadium>{"Stadium"});

template <class F> void ForEachSavedClass(F f) {
    std::apply([&f](auto... c) { (f(c), ...); }, kSavedClasses);
}

// The reader's way to make one: the tag for classes shared by reference, the default for plain records.
template <class T> std::shared_ptr<T> MakeForReading() {
    if constexpr (std::is_constructible_v<T, ForReadingTag>)
        return std::make_shared<T>(forReading);
    else
        return std::make_shared<T>();
}

// The bytes of an object that its Fields list names, with the parts that are no field of its own: the
// vtable pointer, the base that hands out shared pointers to the object, a list's element storage.
class Extents {
public:
    template <class T>
    explicit Extents(const T& object) : start_(Address(&object)), size_(sizeof(T)), align_(alignof(T)) {
        if constexpr (std::is_polymorphic_v<T>) Add("(vtable)", &object, sizeof(void*), alignof(void*));
        if constexpr (std::is_base_of_v<std::enable_shared_from_this<T>, T>)
            Add("(shared from this)", static_cast<const std::enable_shared_from_this<T>*>(&object),
                sizeof(std::enable_shared_from_this<T>), alignof(std::enable_shared_from_this<T>));
        if constexpr (std::is_base_of_v<ZorList, T>)
            Add("(elements)", &object.Items(), sizeof(ZorList::Storage), alignof(ZorList::Storage));
    }

    template <class T, class... Mark> void operator()(std::string_view name, T& field, Mark...) {
        Add(std::string(name), &field, sizeof(T), alignof(T));
    }

    // What is wrong: bytes that no listed field explains (more than the padding before an aligned member),
    // overlapping or doubled fields.
    std::string Problems() const {
        auto parts = parts_;
        std::sort(parts.begin(), parts.end(), [](const Part& a, const Part& b) { return a.offset < b.offset; });
        std::string problems;
        size_t end = 0;
        std::string previous = "(start)";
        for (const Part& p : parts) {
            if (p.offset + p.size > size_) problems += fmt::format("{} lies outside the object; ", p.name);
            if (p.offset < end)
                problems += fmt::format("{} overlaps {}; ", p.name, previous);
            else if (p.offset > AlignUp(end, p.align))
                problems += fmt::format("{} unlisted bytes after {}; ", p.offset - end, previous);
            end = std::max(end, p.offset + p.size);
            previous = p.name;
        }
        if (size_ > AlignUp(end, align_))
            problems += fmt::format("{} unlisted bytes after {}; ", size_ - end, previous);
        return problems;
    }

private:
    struct Part {
        std::string name;
        size_t offset, size, align;
    };
    static const std::byte* Address(const void* p) { return static_cast<const std::byte*>(p); }
    // A member is laid out at the first offset after the one before it that suits its alignment.
    static size_t AlignUp(size_t offset, size_t align) { return (offset + align - 1) / align * align; }
    void Add(std::string name, const void* at, size_t size, size_t align) {
        parts_.push_back({std::move(name), static_cast<size_t>(Address(at) - start_), size, align});
    }

    const std::byte* start_;
    size_t size_, align_;
    std::vector<Part> parts_;
};

using FieldsTest = testing::ModelTest;

TEST_F(FieldsTest, AClubListsItsStoredFieldsBaseFirst) {
    auto team = NewTeam("Fields");
    const Collector c = Collect(*team);
    const std::vector<std::string> expected = {
        "objID", "players", "coach", "miniName", "originalName", "changedName", "morale", "totalSalaries",
        "teamMatch", "teamSeason", "stadium", "numPlayersInSquad", "numPlayersAccountable", "numPlayersTotal",
        "numPlayersField", "pendingBankTransactions", "attackForce", "defenseForce", "nationality", "textColor",
        "backgroundColor", "initLevel", "averageSkill", "averageSkillKeeper", "averageSkillField", "dbTeamID",
        "teamTicketIncomeList", "teamBank", "shallAnalyseCoachDismiss", "moneyRatio",
        "buyPlayerConfirmedNextAction", "buyPlayerCancelledNextAction", "buyPlayerSelectedPlayer"};
    EXPECT_EQ(c.stored, expected);
    EXPECT_EQ(c.notStoredFields, (std::set<std::string>{"division", "shirt", "logo", "usesStandardShirt"}));
    EXPECT_EQ(c.asNone, (std::set<std::string>{"buyPlayerConfirmedNextAction", "buyPlayerCancelledNextAction"}));
    // An old game may lack the pending list (the club's post-load hook makes one); these it may not lack.
    EXPECT_EQ(c.required, (std::set<std::string>{"players", "stadium", "teamTicketIncomeList", "teamBank"}));

    const Collector season = Collect(team->teamSeason);
    EXPECT_EQ(season.stored.front(), "leaguePosition");
    EXPECT_EQ(season.stored.back(), "receivedSponsorship");
    EXPECT_EQ(season.stored.size(), 15u);
    EXPECT_EQ(season.required, (std::set<std::string>{"calendar"}));
    EXPECT_EQ(Collect(team->teamMatch).stored.size(), 14u);
}

TEST_F(FieldsTest, APlayerLeavesHisClubLinksToTheIds) {
    auto p = NewPlayer("Fields", PlayerPosition::Forward);
    const Collector c = Collect(*p);
    const std::vector<std::string> expected = {
        "objID", "salary", "teamID", "injured", "suspended", "lockedFor", "soldToTeamID", "bestOfferTeamID",
        "bestOfferValue", "dbPlayerID", "selected", "skill", "aim", "sickness", "behaviour", "playerLoss",
        "playerMatch", "history", "playerSeason", "nextSalary", "originalName", "changedName", "nationality",
        "isStar", "position", "weightFactor", "directSellPrice"};
    EXPECT_EQ(c.stored, expected);
    EXPECT_EQ(c.notStoredFields, (std::set<std::string>{"team", "soldToTeam", "bestOfferTeam", "lowerCaseName",
                                                        "lowerCaseGeneration"}));
    EXPECT_TRUE(c.asNone.empty());
    EXPECT_TRUE(c.required.empty());

    ListOfPlayers squad;
    EXPECT_EQ(Collect(squad).notStoredFields, (std::set<std::string>{"myTeam"}));
}

// The marks of the other classes; a class not in the table has none.
TEST_F(FieldsTest, TheLinksAGameNeverLeavesEmptyAreRequired) {
    struct Marks {
        std::set<std::string> required, notStored;
    };
    const std::map<std::string, Marks> expected = {
        {"Coach", {{"coachEvents"}, {"team"}}},
        {"Match", {{"calEntry", "homeTeam", "awayTeam"}, {"minutesPlayed"}}},
        {"Bank", {{"transactions"}, {}}},
        {"ListOfPlayers", {{}, {"myTeam"}}},
        {"Team", {{"players", "stadium", "teamTicketIncomeList", "teamBank"},
                  {"division", "shirt", "logo", "usesStandardShirt"}}},
        {"TeamSeason", {{"calendar"}, {}}},
        {"Player", {{}, {"team", "soldToTeam", "bestOfferTeam", "lowerCaseName", "lowerCaseGeneration"}}},
    };
    ForEachSavedClass([&](auto saved) {
        auto object = MakeForReading<typename decltype(saved)::Type>();
        const Collector c = Collect(*object);
        const auto it = expected.find(saved.name);
        const Marks marks = it == expected.end() ? Marks{} : it->second;
        EXPECT_EQ(c.required, marks.required) << saved.name;
        EXPECT_EQ(c.notStoredFields, marks.notStored) << saved.name;
        EXPECT_EQ(c.asNone.empty(), std::string(saved.name) != "Team") << saved.name;
        EXPECT_EQ(std::set<std::string>(c.stored.begin(), c.stored.end()).size(), c.stored.size())
            << saved.name << ": a field listed twice";
    });
}

// A member missing from a Fields list would be neither saved nor marked as left out: the listed fields, the
// vtable pointer, the shared-from-this base and a list's elements must account for every byte but padding.
TEST_F(FieldsTest, EveryMemberOfASavedClassIsInItsFieldsList) {
    ForEachSavedClass([](auto saved) {
        auto object = MakeForReading<typename decltype(saved)::Type>();
        Extents extents(*object);
        object->Fields(extents);
        EXPECT_EQ(extents.Problems(), "") << saved.name;
    });
}

// A record whose list forgets a member. (A member small enough to sit where padding would be, a flag before
// a 64-bit number, goes unseen: the check finds what the layout shows.)
struct ForgetfulRecord {
    int32_t listed = 0;
    int32_t forgotten = 0;
    int32_t last = 0;
    template <class V> void Fields(V& v) {
        v("listed", listed);
        v("last", last);
    }
};

TEST_F(FieldsTest, TheExtentsCheckFindsAMemberLeftOut) {
    ForgetfulRecord record;
    Extents extents(record);
    record.Fields(extents);
    EXPECT_EQ(extents.Problems(), "4 unlisted bytes after listed; ");
}

// The reader makes every object before it knows the object's id: nothing outside the object may change.
TEST_F(FieldsTest, TheReadersConstructorsTouchNothingOutsideTheObject) {
    const auto before = testing::OutsideState::After(*dm, logged, [] {});

    ForEachSavedClass([&](auto saved) {
        using T = typename decltype(saved)::Type;
        constexpr bool byReference = std::is_base_of_v<ZorObject, T> || std::is_base_of_v<ZorList, T>;
        EXPECT_EQ((std::is_constructible_v<T, ForReadingTag>), byReference) << saved.name;
        std::shared_ptr<T> object;
        EXPECT_EQ(testing::OutsideState::After(*dm, logged, [&] { object = MakeForReading<T>(); }), before)
            << saved.name;
        if constexpr (std::is_base_of_v<ZorObject, T>) {
            EXPECT_EQ(object->ID(), -1) << saved.name;
        }
    });

    // The game's own constructors of a division and a human coach do change them, which is why the reader
    // has its own.
    Division division(1, DivisionType::Main);
    Coach coach("Recorded", -1, 50, true);
    EXPECT_EQ(GameProperties::numDivisionsByType[0], before.divisions[0] + 1);
    EXPECT_EQ(ZorObject::lastUsedID, before.lastUsedID + 1);
    EXPECT_EQ(dm->allRecordedCoaches.Count(), before.recordedCoaches + 1);
}

} // namespace
} // namespace zorbalo
