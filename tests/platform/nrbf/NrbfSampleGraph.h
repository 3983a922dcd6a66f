// One graph of the test-only classes with every field kind, shared objects, nulls, a list and every kind
// of parameter; the interop program (interop/NrbfInterop.cs) builds and checks the same graph in C#.
#pragma once

#include <bit>
#include <limits>

#include <gtest/gtest.h>

#include "platform/nrbf/NrbfTestClasses.h"

namespace nrbftest {

inline const char* const kSampleName = "Zé Müller ação 日本";

inline std::shared_ptr<Node> SampleGraph() {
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
    n->f = -1.25f;
    n->d = -0.0;
    n->colour = Colour::Blue;
    n->name = kSampleName;
    n->stats = {7, 0.5};
    n->numbers = {1, -2, std::numeric_limits<int32_t>::max()};
    n->palette = {Colour::Blue, Colour::Red};
    n->triple = {std::numeric_limits<int64_t>::max(), 0, -1};
    n->tags = {"", "ação", "x"};
    n->bands = {{{-1, 5}, {6, -1}}};
    n->history = {{1, 1.5}, {2, 2.5}};
    auto a = std::make_shared<Node>();
    a->objID = 1;
    a->name = "a";
    auto b = std::make_shared<Node>();
    b->objID = 2;
    b->name = "b";
    b->peer = a;
    b->boss = n.get();
    n->child = a;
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

// Checks a graph read back against SampleGraph, the sharing included.
inline void ExpectSampleGraph(const Node& n) {
    EXPECT_EQ(n.objID, 42);
    EXPECT_TRUE(n.flag);
    EXPECT_EQ(n.u8, 255);
    EXPECT_EQ(n.i8, -128);
    EXPECT_EQ(n.i16, -32768);
    EXPECT_EQ(n.u16, 65535);
    EXPECT_EQ(n.i32, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(n.u32, std::numeric_limits<uint32_t>::max());
    EXPECT_EQ(n.i64, std::numeric_limits<int64_t>::min());
    EXPECT_EQ(n.u64, std::numeric_limits<uint64_t>::max());
    EXPECT_EQ(n.f, -1.25f);
    EXPECT_EQ(std::bit_cast<uint64_t>(n.d), std::bit_cast<uint64_t>(-0.0));
    EXPECT_EQ(n.colour, Colour::Blue);
    EXPECT_EQ(n.shade, static_cast<Colour>(0));
    EXPECT_EQ(n.name, kSampleName);
    EXPECT_FALSE(n.nick);
    EXPECT_EQ(n.stats.games, 7);
    EXPECT_EQ(n.stats.ratio, 0.5);
    EXPECT_EQ(n.numbers, (std::vector<int32_t>{1, -2, std::numeric_limits<int32_t>::max()}));
    EXPECT_EQ(n.palette, (std::vector<Colour>{Colour::Blue, Colour::Red}));
    EXPECT_EQ(n.triple, (std::array<int64_t, 3>{std::numeric_limits<int64_t>::max(), 0, -1}));
    EXPECT_EQ(n.tags, (std::vector<std::string>{"", "ação", "x"}));
    EXPECT_EQ(n.bands, (std::array<std::array<int64_t, 2>, 2>{{{-1, 5}, {6, -1}}}));
    ASSERT_EQ(n.history.size(), 2u);
    EXPECT_EQ(n.history[1].games, 2);
    EXPECT_EQ(n.history[1].ratio, 2.5);
    EXPECT_FALSE(n.action);
    ASSERT_TRUE(n.child);
    EXPECT_EQ(n.child->name, "a");
    ASSERT_EQ(n.kids.size(), 3u);
    EXPECT_EQ(n.kids[0], n.child);
    EXPECT_EQ(n.kids[1], nullptr);
    ASSERT_TRUE(n.kids[2]);
    EXPECT_EQ(n.kids[2]->name, "b");
    EXPECT_EQ(n.peer.lock(), n.kids[2]);
    EXPECT_EQ(n.kids[2]->peer.lock(), n.child);
    EXPECT_EQ(n.kids[2]->boss, &n);
    ASSERT_TRUE(n.refused);
    ASSERT_EQ(n.refused->size(), 3u);
    EXPECT_EQ((*n.refused)[0].lock(), n.child);
    EXPECT_TRUE((*n.refused)[1].expired());
    EXPECT_EQ((*n.refused)[2].lock(), n.kids[2]);
    ASSERT_EQ(n.params.size(), 6u);
    EXPECT_EQ(std::get<Colour>(n.params[0]), Colour::Green);
    EXPECT_EQ(std::get<int32_t>(n.params[1]), -5);
    EXPECT_EQ(std::get<const Base*>(n.params[2]), n.child.get());
    EXPECT_EQ(std::get<std::string>(n.params[3]), "text");
    EXPECT_EQ(std::get<std::shared_ptr<const Base>>(n.params[4])->objID, 77);
    EXPECT_EQ(std::get<const Base*>(n.params[5]), nullptr);
    ASSERT_TRUE(n.list);
    EXPECT_EQ(n.list->maxLength, 3);
    ASSERT_EQ(n.list->items.size(), 3u);
    EXPECT_EQ(n.list->items[0].get(), n.child.get());
    EXPECT_EQ(n.list->items[1].get(), n.kids[2].get());
    EXPECT_EQ(n.list->items[2], n.list->items[0]);
}

} // namespace nrbftest
