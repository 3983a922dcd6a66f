// Round trips through the MS-NRBF writer and reader: every field kind at its limits, shared objects,
// nulls, lists, parameters of every kind, every root kind, and a rewrite that gives the same bytes.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/nrbf/NrbfTestClasses.h"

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

std::shared_ptr<Node> FullNode() {
    auto n = std::make_shared<Node>();
    n->objID = 42;
    n->flag = true;
    n->u8 = 255;
    n->i8 = -128;
    n->i16 = -32768;
    n->u16 = 65535;
    n->i32 = std::numeric_limits<int32_t>::min();
    n->u32 = std::numeric_limits<uint32_t>::max();
    n->i64 = std::numeric_limits<int64_t>::min();
    n->u64 = std::numeric_limits<uint64_t>::max();
    n->f = std::numeric_limits<float>::quiet_NaN();
    n->d = -0.0;
    n->colour = Colour::Blue;
    n->name = "Zé Müller 日本";
    n->nick = std::string();
    n->stats = {7, 0.5};
    n->numbers = {1, -2, std::numeric_limits<int32_t>::max()};
    n->palette = {Colour::Blue, Colour::Red};
    n->triple = {std::numeric_limits<int64_t>::max(), 0, -1};
    n->tags = {"", "ação", "x"};
    n->bands = {{{-1, 5}, {6, -1}}};
    n->history = {{1, 1.5}, {2, 2.5}};
    n->skipped = 9;
    n->action = [] {};
    auto a = std::make_shared<Node>();
    a->objID = 1;
    a->name = "a";
    auto b = std::make_shared<Node>();
    b->objID = 2;
    b->name = "b";
    b->peer = a;     // a weak link to an object owned elsewhere in the message
    b->boss = n.get();
    n->child = a;    // a is shared by child and kids
    n->kids = {a, nullptr, b};
    n->peer = b;
    n->refused = std::make_shared<std::vector<std::weak_ptr<Node>>>(std::vector<std::weak_ptr<Node>>{a, {}, b});
    auto link = std::make_shared<Link>();
    link->objID = 77;
    n->params = {Colour::Green, int32_t{-5}, static_cast<const Base*>(a.get()), std::string("text"),
                 std::shared_ptr<const Base>(link), static_cast<const Base*>(nullptr)};
    n->list = std::make_shared<NodeList>();
    n->list->maxLength = 3;
    n->list->items = {a, b, a};
    return n;
}

} // namespace

TEST(NrbfRoundTrip, EveryFieldKindComesBackEqualAndSharedObjectsStayShared) {
    const auto original = FullNode();
    const auto bytes = Bytes(original);
    const auto n = ReadBack<std::shared_ptr<Node>>(bytes);
    ASSERT_TRUE(n);
    EXPECT_EQ(n->objID, 42);
    EXPECT_TRUE(n->flag);
    EXPECT_EQ(n->u8, 255);
    EXPECT_EQ(n->i8, -128);
    EXPECT_EQ(n->i16, -32768);
    EXPECT_EQ(n->u16, 65535);
    EXPECT_EQ(n->i32, original->i32);
    EXPECT_EQ(n->u32, original->u32);
    EXPECT_EQ(n->i64, original->i64);
    EXPECT_EQ(n->u64, original->u64);
    EXPECT_EQ(std::bit_cast<uint32_t>(n->f), std::bit_cast<uint32_t>(original->f)); // NaN bit for bit
    EXPECT_EQ(std::bit_cast<uint64_t>(n->d), std::bit_cast<uint64_t>(-0.0));
    EXPECT_EQ(n->colour, Colour::Blue);
    EXPECT_EQ(n->shade, static_cast<Colour>(0));
    EXPECT_EQ(n->name, original->name);
    EXPECT_EQ(n->nick, std::optional<std::string>(""));
    EXPECT_EQ(n->stats.games, 7);
    EXPECT_EQ(n->stats.ratio, 0.5);
    EXPECT_EQ(n->numbers, original->numbers);
    EXPECT_EQ(n->palette, original->palette);
    EXPECT_EQ(n->triple, original->triple);
    EXPECT_EQ(n->tags, original->tags);
    EXPECT_EQ(n->bands, original->bands);
    ASSERT_EQ(n->history.size(), 2u);
    EXPECT_EQ(n->history[1].games, 2);
    EXPECT_EQ(n->skipped, 0);
    EXPECT_FALSE(n->action);
    ASSERT_EQ(n->kids.size(), 3u);
    EXPECT_EQ(n->kids[0], n->child);
    EXPECT_EQ(n->kids[1], nullptr);
    EXPECT_EQ(n->kids[2]->name, "b");
    EXPECT_EQ(n->peer.lock(), n->kids[2]);
    EXPECT_EQ(n->kids[2]->peer.lock(), n->child);
    EXPECT_EQ(n->kids[2]->boss, n.get());
    ASSERT_TRUE(n->refused);
    ASSERT_EQ(n->refused->size(), 3u);
    EXPECT_EQ((*n->refused)[0].lock(), n->child);
    EXPECT_TRUE((*n->refused)[1].expired());
    ASSERT_EQ(n->params.size(), 6u);
    EXPECT_EQ(std::get<Colour>(n->params[0]), Colour::Green);
    EXPECT_EQ(std::get<int32_t>(n->params[1]), -5);
    EXPECT_EQ(std::get<const Base*>(n->params[2]), n->child.get());
    EXPECT_EQ(std::get<std::string>(n->params[3]), "text");
    EXPECT_EQ(std::get<std::shared_ptr<const Base>>(n->params[4])->objID, 77);
    EXPECT_EQ(std::get<const Base*>(n->params[5]), nullptr);
    ASSERT_TRUE(n->list);
    EXPECT_EQ(n->list->maxLength, 3);
    ASSERT_EQ(n->list->items.size(), 3u);
    EXPECT_EQ(n->list->items[0], n->list->items[2]);
    EXPECT_EQ(n->list->items[0].get(), n->child.get());
    EXPECT_EQ(Bytes(n), bytes) << "read then write gives the same bytes";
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
    auto tuple = std::tie(a2, nodes2, text2, number2);
    size_t offset = 0;
    const NrbfResult r = NrbfReader(Table()).Read(bytes, offset, tuple);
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
