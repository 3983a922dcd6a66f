// Saved-object ids and the model lists: identity lookups, neighbours, random picks and shuffles with
// their exact draws, the bounded list, typed access and PList's log lines.
#include "foundation/ZorList.h"

#include <map>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Util.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"

using namespace zorbalo;

namespace {

// An element that takes an id from the counter. Its selection weight is 1 for criteria 0 and its
// own weight for any other value, so one list can serve both even and weighted picks.
class Thing : public ZorObject {
public:
    explicit Thing(std::string name, int weight = 1) : ZorObject(true), name_(std::move(name)), weight_(weight) {}
    std::string GetName() const override { return name_; }
    int GetSelectionWeight(int criteria) const override { return criteria == 0 ? 1 : weight_; }
    void PostLoad() override { loadOrder.push_back(name_); }

    // Shared by all instances, so it records the order across objects; SetUp empties it, or calls
    // from an earlier test would still be in it.
    static inline std::vector<std::string> loadOrder;

private:
    std::string name_;
    int weight_;
};

// Takes no id and gives no name of its own. It stands in for an element of the wrong class in the
// typed list, and for the default name taken from the class.
class Other : public ZorObject {
public:
    Other() : ZorObject(false) {}
};

std::shared_ptr<Thing> MakeThing(std::string name, int weight = 1) {
    return std::make_shared<Thing>(std::move(name), weight);
}

std::vector<std::string> Names(const ZorList& list) {
    std::vector<std::string> names;
    for (const auto& item : list) names.push_back(item ? item->GetName() : "null");
    return names;
}

class ZorListTest : public ::testing::Test {
protected:
    // The id counter and the generator are process-wide. Setting the counter to 0 makes the first
    // id of each test 1.
    void SetUp() override {
        Util::ResetState(7);
        ZorObject::lastUsedID = 0;
        Thing::loadOrder.clear();
    }
    void TearDown() override { Util::ResetState(); }

    // The list shares the objects it is given, so passing the same pointer twice puts one object
    // at two positions, which the identity tests rely on.
    ZorList ListOf(std::initializer_list<std::shared_ptr<Thing>> things) {
        ZorList list;
        for (const auto& t : things) list.Add(t);
        return list;
    }
};

} // namespace

TEST_F(ZorListTest, IdsCountFromTheProcessCounter) {
    // Declarators are constructed from left to right, which fixes the ids 1 and 2. The object
    // built with false gets -1 and leaves the counter at 2.
    ZorObject first(true), second(true), noId(false);
    EXPECT_EQ(first.ID(), 1);
    EXPECT_EQ(second.ID(), 2);
    EXPECT_EQ(noId.ID(), -1);
    EXPECT_EQ(ZorObject::lastUsedID, 2);

    // The counter holds the last id given out, not the next free one, so the next object gets
    // 5001.
    ZorObject::lastUsedID = 5000; // as after loading a game saved with the counter at 5000
    EXPECT_EQ(ZorObject(true).ID(), 5001);
}

TEST_F(ZorListTest, BaseObjectAnswersWithItsDefaults) {
    ZorObject o(false);
    EXPECT_EQ(o.GetName(), "ZorObject");
    EXPECT_EQ(o.GetSelectionWeight(3), 1);
    EXPECT_EQ(o.GetDumpHeader(), "Dump header");
    EXPECT_EQ(o.GetDumpRow(), "Dump row");

    // The name is the object's text form: its class's name unless the class gives another one.
    struct Club {
        struct Season : ZorObject {
            Season() : ZorObject(false) {}
        };
    };
    struct Entry : ZorObject {
        Entry() : ZorObject(false) {}
        std::string ToString() const override { return "[Round=3]"; }
    };
    EXPECT_EQ(Other().GetName(), "Other");
    // The default name is the innermost class name alone, without the enclosing struct or
    // function.
    EXPECT_EQ(Club::Season().GetName(), "Season");
    EXPECT_EQ(Entry().GetName(), "[Round=3]");
    // Binding the temporary to a const reference keeps it alive to the end of the scope. The call
    // through the base type shows that ToString is virtual.
    const ZorObject& asBase = Entry();
    EXPECT_EQ(asBase.ToString(), "[Round=3]");
}

TEST_F(ZorListTest, FieldsExposeTheStoredFieldsToAVisitorThatCanSetThem) {
    // The fields arrive as non-const references, so no conversion is possible and the field's own
    // type selects the overload: int64_t for the id, int for the maximum.
    struct Reader {
        std::vector<std::string> names;
        void operator()(const char* name, int64_t& field) {
            names.push_back(name);
            field = 42;
        }
        void operator()(const char* name, int& field) {
            names.push_back(name);
            field = 9;
        }
    };
    ZorObject o(true);
    Reader reader;
    o.Fields(reader);
    EXPECT_EQ(o.ID(), 42);

    ZorLimitedList bounded(3);
    bounded.Fields(reader);
    EXPECT_EQ(bounded.MaxLength(), 9);
    // One reader visits both objects, so its names add up in visiting order. The bounded list
    // hands over just its maximum.
    EXPECT_EQ(reader.names, (std::vector<std::string>{"objID", "maxLength"}));
}

TEST_F(ZorListTest, LookupsUseIdentityAndTheFirstPosition) {
    auto a = MakeThing("a"), b = MakeThing("b"), twinOfA = MakeThing("a");
    ZorList list = ListOf({a, b, a});

    EXPECT_EQ(list.IndexOf(a), 0);
    EXPECT_EQ(list.IndexOf(twinOfA), -1); // same name, another object
    EXPECT_FALSE(list.Contains(twinOfA));
    EXPECT_EQ(list.NumberOfOccurences(a.get()), 2);

    EXPECT_FALSE(list.Remove(twinOfA));
    // Only the first match goes: a, b, a becomes b, a.
    EXPECT_TRUE(list.Remove(a));
    EXPECT_EQ(Names(list), (std::vector<std::string>{"b", "a"}));

    list.Insert(0, twinOfA);
    // The list has three elements here, so index 3 equals the count. That is allowed for inserting
    // and appends, whereas reading at the count throws below.
    list.Insert(3, a);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "b", "a", "a"}));
    list.RemoveAt(1);
    EXPECT_EQ(list[0], twinOfA);
    EXPECT_EQ(list.Last(), a);
    EXPECT_EQ(list.Count(), 3);

    EXPECT_THROW(list.Insert(5, a), std::out_of_range);
    EXPECT_THROW(list.RemoveAt(-1), std::out_of_range);
    EXPECT_THROW(list[3], std::out_of_range);

    list.Clear();
    // An empty list answers null here instead of throwing, unlike the indexed access above.
    EXPECT_EQ(list.Last(), nullptr);
}

TEST_F(ZorListTest, NextAndPreviousWithAndWithoutRotation) {
    auto a = MakeThing("a"), b = MakeThing("b"), c = MakeThing("c"), stranger = MakeThing("x");
    // The element a is both first and last, which shows whether a neighbour is taken from the
    // first or the last match.
    ZorList list = ListOf({a, b, c, a});
    ZorList single = ListOf({b});
    struct Case {
        const ZorList* list;
        std::shared_ptr<Thing> of;
        bool rotate;
        std::shared_ptr<Thing> next, previous;
    };
    // Rotation only joins the two ends: an element that is not in the list has no neighbours even
    // with it, and a single element becomes its own neighbour.
    const Case cases[] = {
        {&list, a, false, b, nullptr}, // a stands twice: its first position counts
        {&list, a, true, b, a},        // previous of the first wraps to the last element
        {&list, c, false, a, b},
        {&list, stranger, true, nullptr, nullptr},
        {&single, b, true, b, b},
        {&single, b, false, nullptr, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.of->GetName() + (k.rotate ? " rotate" : ""));
        EXPECT_EQ(k.list->Next(k.of, k.rotate), k.next);
        EXPECT_EQ(k.list->Previous(k.of, k.rotate), k.previous);
    }
    ZorList tail = ListOf({a, b});
    EXPECT_EQ(tail.Next(b, false), nullptr);
    EXPECT_EQ(tail.Next(b, true), a);
}

TEST_F(ZorListTest, PostLoadAndApplyAllVisitEveryElementInOrder) {
    auto a = MakeThing("a"), b = MakeThing("b");
    // The element b is in the list twice, so the visits must go by position: three calls, not one
    // for each distinct object.
    ZorList list = ListOf({b, a, b});
    list.PostLoad();
    EXPECT_EQ(Thing::loadOrder, (std::vector<std::string>{"b", "a", "b"}));
    int calls = 0;
    list.ApplyAll([&] { ++calls; });
    EXPECT_EQ(calls, 3);
}

TEST_F(ZorListTest, UniformPickTakesTheIndexOfOneDraw) {
    ZorList empty;
    EXPECT_EQ(empty.GetRandomItem(), nullptr);

    ZorList list = ListOf({MakeThing("a"), MakeThing("b"), MakeThing("c"), MakeThing("d"), MakeThing("e")});
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        // Replays the pick by hand: the index and the following draw are noted, then the same seed
        // is set again for the list's own pick.
        Util::SeedRandom(seed);
        const int index = Util::GetRandomInt(5);
        const double after = Util::GetRandomDouble();
        Util::SeedRandom(seed);
        EXPECT_EQ(list.GetRandomItem(), list[index]);
        EXPECT_EQ(Util::GetRandomDouble(), after); // exactly one draw taken
    }
}

TEST_F(ZorListTest, WeightedPickChoosesWhenTheRunningSumExceedsTheDraw) {
    auto zero = MakeThing("zero", 0), first = MakeThing("first", 5), second = MakeThing("second", 5);
    // The weights 0, 5 and 5 add up to 10, with running sums of 0, 5 and 10. Draw 4 is first
    // exceeded by 5 and gives "first"; draw 5 is not exceeded by 5 but by 10 and gives "second".
    // The comparison must be strict, or draw 0 would pick the element of weight 0.
    ZorList list = ListOf({zero, first, second});
    const int criteria = 1;

    // Replay the one draw of each pick and check which element it maps to.
    std::set<int> drawsSeen;
    // Enough seeds to meet every draw from 0 to 9, both sides of the border at 5 included; the
    // check after the loop confirms it.
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        Util::SeedRandom(seed);
        const int draw = Util::GetRandomInt(10);
        const double after = Util::GetRandomDouble();
        Util::SeedRandom(seed);
        const auto picked = list.GetRandomItem(criteria);
        EXPECT_EQ(Util::GetRandomDouble(), after) << "exactly one draw per pick";
        EXPECT_EQ(picked, draw < 5 ? first : second) << "draw " << draw;
        drawsSeen.insert(draw);
    }
    EXPECT_EQ(drawsSeen.size(), 10u) << "every draw 0..9 was tried";

    // Criteria 0 weighs every element 1: a plain uniform choice.
    std::map<std::string, int> counts;
    // Each of the three expects 3000 / 3 = 1000 picks with a deviation of about 26, so 850 is far
    // below chance. Even "zero" is picked, since its own weight is not used for criteria 0.
    for (int i = 0; i < 3000; ++i) ++counts[list.GetRandomItem(0)->GetName()];
    EXPECT_GT(counts["zero"], 850);
    EXPECT_GT(counts["second"], 850);
}

TEST_F(ZorListTest, WeightedPickOfAllZeroWeightsIsTheFirstAndOfNothingIsNull) {
    auto a = MakeThing("a", 0), b = MakeThing("b", 0);
    ZorList list = ListOf({a, b});
    // Repeated, so that a pick that still depended on chance would show up as b.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(list.GetRandomItem(1), a);
    EXPECT_EQ(ZorList().GetRandomItem(1), nullptr);
}

TEST_F(ZorListTest, ShuffleIsFisherYatesFromTheBackWithCountMinusOneDraws) {
    std::vector<std::shared_ptr<Thing>> things;
    ZorList list;
    for (int i = 0; i < 8; ++i) {
        things.push_back(MakeThing(std::to_string(i)));
        list.Add(things.back());
    }
    Util::SeedRandom(99);
    std::vector<std::shared_ptr<ZorObject>> expected(things.begin(), things.end());
    // The expected order is built by hand with the same draws. For i from 8 down to 2 the element
    // at a random index below i changes places with the one at i - 1, which takes seven draws.
    // Another direction or one more draw would give a different order or a different value for
    // "after".
    for (int i = 8; i >= 2; --i) std::swap(expected[static_cast<size_t>(Util::GetRandomInt(i))], expected[static_cast<size_t>(i - 1)]);
    const double after = Util::GetRandomDouble();

    Util::SeedRandom(99);
    list.Shuffle();
    EXPECT_EQ(list.Items(), expected);
    EXPECT_EQ(Util::GetRandomDouble(), after);

    // With nothing to exchange the generator must stay untouched, or replaying a seed would give
    // other results afterwards.
    for (int size : {0, 1}) {
        ZorList small;
        if (size == 1) small.Add(things[0]);
        Util::SeedRandom(5);
        const double first = Util::GetRandomDouble();
        Util::SeedRandom(5);
        small.Shuffle();
        EXPECT_EQ(Util::GetRandomDouble(), first) << "no draw for " << size << " elements";
    }
}

TEST_F(ZorListTest, ShuffledCloneSortsByOneEngineValuePerElementAndLeavesTheListAlone) {
    ZorList list;
    for (int i = 0; i < 12; ++i) list.Add(MakeThing(std::to_string(i)));
    const auto before = list.Items();

    // Two generators are involved. The sort keys are replayed here from the engine's generator,
    // one for each element in list order, while Util's generator is seeded only to show that it
    // does not move. Both are rewound before the clone is made.
    platform::Random::Seed(3);
    std::vector<float> keys;
    for (int i = 0; i < list.Count(); ++i) keys.push_back(platform::Random::value());
    Util::SeedRandom(1);
    const double sharedNext = Util::GetRandomDouble();

    platform::Random::Seed(3);
    Util::SeedRandom(1);
    const auto clone = list.CreateShuffledClone();
    EXPECT_EQ(Util::GetRandomDouble(), sharedNext) << "the shared generator is not used";
    EXPECT_EQ(list.Items(), before);
    ASSERT_EQ(clone.size(), before.size());
    for (size_t i = 0; i + 1 < clone.size(); ++i) {
        const size_t here = static_cast<size_t>(list.IndexOf(clone[i]));
        const size_t next = static_cast<size_t>(list.IndexOf(clone[i + 1]));
        // Each neighbour pair must have rising keys, and equal keys must keep the list's order.
        // IndexOf leads back to an element's key because the twelve objects are all different.
        EXPECT_TRUE(keys[here] < keys[next] || (keys[here] == keys[next] && here < next)) << i;
    }
    // Equal sets together with the equal sizes checked above mean that nothing was lost or
    // doubled.
    EXPECT_EQ(std::set<std::shared_ptr<ZorObject>>(clone.begin(), clone.end()),
              std::set<std::shared_ptr<ZorObject>>(before.begin(), before.end()));
}

TEST_F(ZorListTest, BoundedListDropsItsOldestEntries) {
    auto a = MakeThing("a"), b = MakeThing("b"), c = MakeThing("c"), d = MakeThing("d");
    ZorLimitedList list(3);
    for (const auto& t : {a, b, c, d}) list.Add(t);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"b", "c", "d"}));

    // The insert first gives b, a, c, d, and then the front element b is dropped. The new element
    // therefore ends up at index 0, not at the index 1 asked for.
    list.Insert(1, a); // inserting cannot break the bound either
    EXPECT_EQ(Names(list), (std::vector<std::string>{"a", "c", "d"}));

    // Adding through the base reference trims too, so the bound does not hang on the static type
    // of the list.
    ZorList& asBase = list; // the bound holds however the list is reached
    asBase.Add(b);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"c", "d", "b"}));
}

TEST_F(ZorListTest, ChangingTheMaximumKeepsTheNewest) {
    ZorLimitedList list(10);
    for (int i = 0; i < 10; ++i) list.Add(MakeThing(std::to_string(i)));
    // Lowering the maximum trims at once, from the front. Raising it again does not bring the
    // dropped elements back; it only makes room for new ones.
    list.ChangeMaxLength(4);
    EXPECT_EQ(Names(list), (std::vector<std::string>{"6", "7", "8", "9"}));
    list.ChangeMaxLength(10);
    EXPECT_EQ(list.Count(), 4);
    list.Add(MakeThing("10"));
    EXPECT_EQ(list.Count(), 5);
}

TEST_F(ZorListTest, MaximumsBelowOneBecomeOne) {
    // The constructor and ChangeMaxLength must both lift the value to 1, so each is tried with 0
    // and with a negative number.
    for (int max : {0, -5}) {
        SCOPED_TRACE(max);
        ZorLimitedList list(max);
        EXPECT_EQ(list.MaxLength(), 1);
        list.Add(MakeThing("a"));
        list.Add(MakeThing("b"));
        EXPECT_EQ(Names(list), std::vector<std::string>{"b"});

        ZorLimitedList changed(5);
        changed.Add(MakeThing("x"));
        changed.Add(MakeThing("y"));
        changed.ChangeMaxLength(max); // would never end trimming at a maximum of 0
        EXPECT_EQ(changed.MaxLength(), 1);
        EXPECT_EQ(Names(changed), std::vector<std::string>{"y"});
    }
}

TEST_F(ZorListTest, TypedListHandsBackItsClassAndRefusesOthers) {
    ZorListOf<Thing> things;
    auto a = MakeThing("a", 3), b = MakeThing("b", 1), c = MakeThing("c", 2);
    things.Add(a);
    things.Add(b);
    things.Insert(0, c);
    // The element's class is checked at run time, on both Add and Insert. A refused element leaves
    // the list as it was, and the first element below is still c.
    EXPECT_THROW(things.Add(std::make_shared<Other>()), std::invalid_argument);
    EXPECT_THROW(things.Insert(0, std::make_shared<Other>()), std::invalid_argument);

    // Get returns the element's own type, so the caller needs no cast.
    std::shared_ptr<Thing> got = things.Get(0);
    EXPECT_EQ(got, c);
    EXPECT_EQ(things.Next(c, false), a);
    EXPECT_EQ(things.Previous(c, true), b);
    EXPECT_EQ(things.Last(), b);

    // Sort takes a comparison on the elements themselves or, as in the second call, on the stored
    // pointers. By falling weight the order is a with 3, c with 2 and b with 1.
    things.Sort([](const Thing& x, const Thing& y) { return x.GetSelectionWeight(1) > y.GetSelectionWeight(1); });
    EXPECT_EQ(Names(things), (std::vector<std::string>{"a", "c", "b"}));
    things.Sort([](const ZorList::Item& x, const ZorList::Item& y) { return x->GetName() > y->GetName(); });
    EXPECT_EQ(Names(things), (std::vector<std::string>{"c", "b", "a"}));

    // The second template argument selects the underlying list, so typed access and the bound work
    // together: adding the third element drops a.
    ZorListOf<Thing, ZorLimitedList> bounded(2);
    bounded.Add(a);
    bounded.Add(b);
    bounded.Add(c);
    EXPECT_EQ(bounded.Get(0), b);
    EXPECT_EQ(bounded.MaxLength(), 2);
}

// Runs without the fixture, so neither the id counter nor the generator is reset here, and nothing
// below depends on them.
TEST(PList, LogsWhatItAddsAndRemoves) {
    std::vector<std::string> lines;
    // The listener refers to a local vector, so the old listener is put back before the checks and
    // before the vector goes away.
    auto old = platform::Log::SetListener([&](platform::LogLevel, std::string_view s) { lines.emplace_back(s); });
    PList players;
    auto p = MakeThing("Rui Vaz");
    players.Add(p);
    const bool removed = players.Remove(p);
    // The second removal finds nothing and returns false, yet it logs the same line. The line
    // therefore shows that a removal was asked for, not that it took place.
    const bool removedAgain = players.Remove(p);
    platform::Log::SetListener(old);

    EXPECT_TRUE(removed);
    EXPECT_FALSE(removedAgain);
    EXPECT_EQ(players.Count(), 0);
    EXPECT_EQ(lines, (std::vector<std::string>{"PList.Add()", "Removing Rui Vaz", "Removing Rui Vaz"}));
}
