// Round trips through the MS-NRBF writer and reader: every field kind at its limits, shared objects,
// nulls, lists, parameters of every kind, every root kind, and a rewrite that gives the same bytes.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/nrbf/NrbfSampleGraph.h"

using namespace zorbalo::platform;
using namespace nrbftest;

namespace {

std::vector<uint8_t> Bytes(const auto& value) {
    std::vector<uint8_t> out;
    NrbfWriter writer(Table());
    const NrbfResult r = writer.Write(out, value);
    EXPECT_TRUE(r.ok()) << r.error;
    return out;
}

template <class V> V ReadBack(const std::vector<uint8_t>& bytes) {
    V value{};
    size_t offset = 0;
    NrbfReader reader(Table());
    const NrbfResult r = reader.Read(bytes, offset, value);
    EXPECT_TRUE(r.ok()) << r.error;
    EXPECT_EQ(offset, bytes.size());
    return value;
}

} // namespace

TEST(NrbfRoundTrip, EveryFieldKindComesBackEqualAndSharedObjectsStayShared) {
    const auto original = SampleGraph();
    original->skipped = 9;
    original->action = [] {};
    const auto bytes = Bytes(original);
    const auto n = ReadBack<std::shared_ptr<Node>>(bytes);
    ASSERT_TRUE(n);
    ExpectSampleGraph(*n);
    EXPECT_EQ(n->skipped, 0) << "a field that is not stored keeps its default";
    EXPECT_EQ(Bytes(n), bytes) << "read then write gives the same bytes";
}

TEST(NrbfRoundTrip, FloatsBitForBitAndEmptyTexts) {
    auto n = std::make_shared<Node>();
    n->f = std::bit_cast<float>(0x7FC00001u); // a NaN with a payload
    n->d = std::numeric_limits<double>::denorm_min();
    n->nick = std::string();
    const auto back = ReadBack<std::shared_ptr<Node>>(Bytes(n));
    ASSERT_TRUE(back);
    EXPECT_EQ(std::bit_cast<uint32_t>(back->f), 0x7FC00001u);
    EXPECT_EQ(back->d, std::numeric_limits<double>::denorm_min());
    EXPECT_EQ(back->nick, std::optional<std::string>(""));
}

TEST(NrbfRoundTrip, EmptyAndAbsentValues) {
    auto n = std::make_shared<Node>();
    n->list = std::make_shared<NodeList>();
    const auto back = ReadBack<std::shared_ptr<Node>>(Bytes(n));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "");
    EXPECT_FALSE(back->nick);
    EXPECT_FALSE(back->child);
    EXPECT_FALSE(back->refused);
    EXPECT_TRUE(back->kids.empty());
    EXPECT_TRUE(back->tags.empty());
    EXPECT_TRUE(back->list->items.empty());
}

TEST(NrbfRoundTrip, EveryRootKind) {
    EXPECT_EQ(ReadBack<std::string>(Bytes(std::string("20191017"))), "20191017");
    EXPECT_EQ(ReadBack<int32_t>(Bytes(int32_t{-7})), -7);
    EXPECT_EQ(ReadBack<int64_t>(Bytes(int64_t{1} << 40)), int64_t{1} << 40);
    EXPECT_EQ(ReadBack<bool>(Bytes(true)), true);
    EXPECT_EQ(ReadBack<double>(Bytes(2.5)), 2.5);
    EXPECT_EQ((ReadBack<std::array<int32_t, 3>>(Bytes(std::array<int32_t, 3>{1, 2, 3}))),
              (std::array<int32_t, 3>{1, 2, 3}));
    const std::vector<std::string> texts{"a", "ü"};
    EXPECT_EQ(ReadBack<std::vector<std::string>>(Bytes(texts)), texts);
    Stats stats{3, 4.5};
    const auto s = ReadBack<Stats>(Bytes(stats));
    EXPECT_EQ(s.games, 3);

    // An object array of several values of different kinds.
    auto a = std::make_shared<Node>();
    a->name = "a";
    std::vector<std::shared_ptr<Node>> nodes{a, a};
    std::string text = "t";
    int32_t number = 9;
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(NrbfWriter(Table()).Write(bytes, std::tie(a, nodes, text, number)));
    std::shared_ptr<Node> a2;
    std::vector<std::shared_ptr<Node>> nodes2;
    std::string text2;
    int32_t number2 = 0;
    size_t offset = 0;
    const NrbfResult r = NrbfReader(Table()).Read(bytes, offset, std::tie(a2, nodes2, text2, number2));
    ASSERT_TRUE(r) << r.error;
    EXPECT_EQ(a2->name, "a");
    ASSERT_EQ(nodes2.size(), 2u);
    EXPECT_EQ(nodes2[0], a2);
    EXPECT_EQ(text2, "t");
    EXPECT_EQ(number2, 9);
}

TEST(NrbfRoundTrip, MessagesFollowEachOtherAndShareNothing) {
    auto a = std::make_shared<Node>();
    std::vector<uint8_t> bytes;
    NrbfWriter writer(Table());
    ASSERT_TRUE(writer.Write(bytes, std::string("v")));
    ASSERT_TRUE(writer.Write(bytes, a));
    ASSERT_TRUE(writer.Write(bytes, a));
    NrbfReader reader(Table());
    size_t offset = 0;
    std::string v;
    std::shared_ptr<Node> first, second;
    ASSERT_TRUE(reader.Read(bytes, offset, v));
    ASSERT_TRUE(reader.Read(bytes, offset, first));
    ASSERT_TRUE(reader.Read(bytes, offset, second));
    EXPECT_EQ(offset, bytes.size());
    EXPECT_NE(first, second);
}
