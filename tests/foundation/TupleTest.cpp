// Pairs and triples (equality, fixed hashes with wrap-around, absent elements, text form) and the
// two-key dictionary.
#include "foundation/Tuple.h"

#include <climits>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/ZorObject.h"
#include "platform/log/Log.h"

using namespace zorbalo;

namespace {

class Club : public ZorObject {
public:
    explicit Club(std::string name) : ZorObject(true), name_(std::move(name)) {}
    std::string GetName() const override { return name_; }

private:
    std::string name_;
};

enum class ResourceKind { Sprite = 0, Sound = 1 };

using ClubPair = Tuple<std::shared_ptr<Club>, std::shared_ptr<Club>>;

} // namespace

TEST(Tuple, PairsOfTheSameObjectsAreEqualAndHashAlike) {
    auto club = std::make_shared<Club>("Lions"), coach = std::make_shared<Club>("Rui"),
         namesake = std::make_shared<Club>("Rui");
    const ClubPair a(club, coach), b(club, coach), c(club, namesake);
    EXPECT_TRUE(a.Equals(b));
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    EXPECT_FALSE(a == c); // identity, not the name
    EXPECT_TRUE(a != c);

    // Elements that may be absent compare absent with absent only.
    using Maybe = Tuple<std::optional<int>, std::string>;
    EXPECT_EQ(Maybe(std::nullopt, "x"), Maybe(std::nullopt, "x"));
    EXPECT_NE(Maybe(std::nullopt, "x"), Maybe(0, "x"));
    EXPECT_EQ(ClubPair(nullptr, coach), ClubPair(nullptr, coach));
    EXPECT_NE(ClubPair(nullptr, coach), ClubPair(club, coach));
}

TEST(Tuple, AbsentPairsAreEqualOnlyToAbsentPairs) {
    std::optional<Tuple<int, int>> none, alsoNone, some(std::in_place, 1, 2), same(std::in_place, 1, 2);
    EXPECT_TRUE(none == alsoNone);
    EXPECT_TRUE(none != some);
    EXPECT_TRUE(some == same);
}

TEST(Tuple, HashesFollowTheFixedFormulaWithWrapAround) {
    // FNV-1a of "a" is 0xE40C292C; an enumeration hashes to its value.
    EXPECT_EQ((Tuple<ResourceKind, std::string>(ResourceKind::Sprite, "a").GetHashCode()), -468956083);
    EXPECT_EQ((Tuple<ResourceKind, std::string>(ResourceKind::Sound, "a").GetHashCode()), -468956083 + 23);
    EXPECT_EQ((Tuple<int, int>(3, 4).GetHashCode()), 8993 + 23 * 3 + 4);
    EXPECT_EQ((Tuple<int, int>(INT_MAX, INT_MAX).GetHashCode()), 8969);
    EXPECT_EQ((Tuple<int, int, int>(1, 2, 3).GetHashCode()), 206839 + 529 + 46 + 3);
    EXPECT_EQ((Tuple<std::string, int, int>("a", 7, -1).GetHashCode()), 1025784963);
    EXPECT_EQ((Tuple<double, int>(0.0, 1).GetHashCode()), (Tuple<double, int>(-0.0, 1).GetHashCode()));
}

TEST(Tuple, AnAbsentElementHashesToZeroAndIsLogged) {
    std::vector<std::string> lines;
    auto old = platform::Log::SetListener([&](platform::LogLevel, std::string_view s) { lines.emplace_back(s); });
    const int pairHash = ClubPair(std::make_shared<Club>("Lions"), nullptr).GetHashCode();
    const int tripleHash = Tuple<int, std::optional<int>, int>(1, std::nullopt, 3).GetHashCode();
    platform::Log::SetListener(old);

    EXPECT_EQ(pairHash, 0);
    EXPECT_EQ(tripleHash, 0);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("Tuple::GetHashCode error.\n", 0), 0u) << lines[0];
    EXPECT_GT(lines[0].size(), std::string("Tuple::GetHashCode error.\n").size());
}

TEST(Tuple, TextForm) {
    auto club = std::make_shared<Club>("Lions");
    EXPECT_EQ((Tuple<int, std::string>(1, "x").ToString()), "<1, x>");
    EXPECT_EQ((Tuple<ResourceKind, std::shared_ptr<Club>>(ResourceKind::Sound, club).ToString()), "<1, Lions>");
    EXPECT_EQ((Tuple<int, int, std::string>(1, 2, "three").ToString()), "<1, 2, three>");
    EXPECT_EQ((Tuple<Tuple<int, int>, int>(Tuple<int, int>(1, 2), 3).ToString()), "<<1, 2>, 3>");
    EXPECT_EQ((Tuple<bool, int, bool>(true, 0, false).ToString()), "<True, 0, False>");
}

TEST(Tuple, KeysAStandardHashMap) {
    std::unordered_map<Tuple<std::string, int>, int> map;
    map.emplace(Tuple<std::string, int>("a", 1), 10);
    map.emplace(Tuple<std::string, int>("a", 2), 20);
    EXPECT_EQ(map.at(Tuple<std::string, int>(std::string("a"), 2)), 20);
    EXPECT_FALSE(map.contains(Tuple<std::string, int>("b", 1)));
}

TEST(Dictionary2, StoresByBothKeysAndAddReplaces) {
    Dictionary2<ResourceKind, std::string, int> cache;
    cache.Add(ResourceKind::Sprite, "logo", 1);
    cache.Add(ResourceKind::Sound, "logo", 2);
    cache.Add(ResourceKind::Sprite, "logo", 3); // a duplicate replaces, never fails
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache(ResourceKind::Sprite, std::string("lo") + "go"), 3);
    EXPECT_EQ(cache(ResourceKind::Sound, "logo"), 2);

    cache.Set(ResourceKind::Sound, "click", 4);
    cache(ResourceKind::Sound, "click") += 1;
    EXPECT_EQ(cache(ResourceKind::Sound, "click"), 5);
    EXPECT_TRUE(cache.ContainsKey(ResourceKind::Sound, "click"));
    EXPECT_FALSE(cache.ContainsKey(ResourceKind::Sprite, "click"));

    const auto& readOnly = cache;
    EXPECT_THROW(readOnly(ResourceKind::Sprite, "click"), std::out_of_range);
    EXPECT_THROW(cache(ResourceKind::Sprite, "missing"), std::out_of_range);
}
