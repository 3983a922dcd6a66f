// The reader refuses damaged and hostile messages with an error naming the byte offset: one case per
// rule, every truncation of a valid message, and owning chains too deep or cyclic.
#include <functional>

#include <gtest/gtest.h>

#include "platform/nrbf/NrbfMessageBuilder.h"
#include "platform/nrbf/NrbfSampleGraph.h"

using namespace zorbalo::platform;
using namespace nrbftest;
using M = MessageBuilder;

namespace {

// A valid message of one Holder, whose parts a case replaces.
struct HolderSpec {
    int32_t rootId = 1;
    int32_t holderId = 1;
    std::string className = "Zt.Holder";
    std::string statsName = "stats";
    M::Type labelType = M::Type::String;
    int32_t classLibrary = 1;
    bool library = true;
    std::function<void(M&)> stats = [](M& m) { m.Ref(2); };
    std::function<void(M&)> label = [](M& m) { m.String(3, "x"); };
    int32_t colour = 2;
    uint8_t flag = 1;
    std::vector<int32_t> pair{4, 5};
    std::vector<int32_t> palette{1, 3};
    std::function<void(M&)> params = [](M& m) { m.ObjectArray(6, 2).R(M::Rec::MemberPrimitiveTyped).Byte(8).I32(7).Null(); };
    std::function<void(M&)> statsRecord = [](M& m) {
        m.Class(2, "Zt.Stats", {{"games", M::Type::Primitive, M::Prim::Int32}, {"ratio", M::Type::Primitive, M::Prim::Double}})
            .I32(1).F64(0.5);
    };
    std::function<void(M&)> extra = [](M&) {};
    bool end = true;

    std::vector<uint8_t> Bytes() const {
        M m;
        m.Header(rootId);
        if (library) m.Library(1, kLibrary);
        m.Class(holderId, className,
                {{"Base+objID", M::Type::Primitive, M::Prim::Int64},
                 {statsName, M::Type::Class, M::Prim::None, "Zt.Stats"},
                 {"label", labelType},
                 {"colour", M::Type::Primitive, M::Prim::Int32},
                 {"flag", M::Type::Primitive, M::Prim::Boolean},
                 {"pair", M::Type::PrimitiveArray, M::Prim::Int32},
                 {"palette", M::Type::PrimitiveArray, M::Prim::Int32},
                 {"params", M::Type::ObjectArray}},
                classLibrary);
        m.I64(10);
        stats(m);
        label(m);
        m.I32(colour).Byte(flag).Ref(4).Ref(5).Ref(6);
        statsRecord(m);
        m.Int32Array(4, pair).Int32Array(5, palette);
        params(m);
        extra(m);
        if (end) m.End();
        return m.Bytes();
    }
};

// A chain of n links, each owning the next.
std::vector<uint8_t> OwningChain(int n, bool closeCycle) {
    M m;
    m.Header().Library(1, kLibrary);
    for (int id = 1; id <= n; ++id) {
        if (id == 1)
            m.Class(1, "Zt.Link", {{"Base+objID", M::Type::Primitive, M::Prim::Int64},
                                   {"next", M::Type::Class, M::Prim::None, "Zt.Link"},
                                   {"prev", M::Type::Class, M::Prim::None, "Zt.Link"}});
        else m.WithId(id, 1);
        m.I64(id);
        if (id < n) m.Ref(id + 1);
        else if (closeCycle) m.Ref(1);
        else m.Null();
        m.Null();
    }
    return m.End().Bytes();
}

// The members of a NodeList's class record: the generic list's three, then its own.
std::vector<M::Member> NodeListMembers() {
    return {{"List`1+_items", M::Type::Class, M::Prim::None, "Zt.Base[]"},
            {"List`1+_size", M::Type::Primitive, M::Prim::Int32},
            {"List`1+_version", M::Type::Primitive, M::Prim::Int32},
            {"maxLength", M::Type::Primitive, M::Prim::Int32}};
}

template <class V> NrbfResult ReadAs(const std::vector<uint8_t>& bytes, size_t* end = nullptr) {
    V value{};
    size_t offset = 0;
    const NrbfResult r = NrbfReader(Table()).Read(bytes, offset, value);
    if (end) *end = offset;
    return r;
}

struct Case {
    const char* name;
    std::function<void(HolderSpec&)> change;
    const char* error;
};

} // namespace

TEST(NrbfMalformedInput, TheValidHolderIsRead) {
    size_t end = 0;
    const NrbfResult r = ReadAs<std::shared_ptr<Holder>>(HolderSpec().Bytes(), &end);
    EXPECT_TRUE(r) << r.error;
    EXPECT_EQ(end, HolderSpec().Bytes().size());
}

TEST(NrbfMalformedInput, EachRuleRefusesItsMessageWithTheByteOffset) {
    const Case cases[] = {
        {"missing MessageEnd", [](HolderSpec& s) { s.end = false; }, "the message ends here"},
        {"record type 2", [](HolderSpec& s) { s.extra = [](M& m) { m.Byte(2); }; }, "record type 2 (SystemClassWithMembers)"},
        {"record type 3", [](HolderSpec& s) { s.extra = [](M& m) { m.Byte(3); }; }, "record type 3 (ClassWithMembers)"},
        {"record type 22", [](HolderSpec& s) { s.extra = [](M& m) { m.Byte(22); }; }, "record type 22, which the format does not define"},
        {"record type 21", [](HolderSpec& s) { s.extra = [](M& m) { m.Byte(21); }; }, "record type 21, which the format does not define"},
        {"record outside a member list", [](HolderSpec& s) { s.extra = [](M& m) { m.Null(); }; }, "outside a member list"},
        {"text length over 5 bytes",
         [](HolderSpec& s) { s.label = [](M& m) { m.R(M::Rec::BinaryObjectString).I32(3).Raw({0x80, 0x80, 0x80, 0x80, 0x80, 0x01}); }; },
         "a text length runs over 5 bytes"},
        {"text length over 2^31 - 1",
         [](HolderSpec& s) { s.label = [](M& m) { m.R(M::Rec::BinaryObjectString).I32(3).Raw({0xFF, 0xFF, 0xFF, 0xFF, 0x0F}); }; },
         "over 2^31 - 1"},
        {"text past the end",
         [](HolderSpec& s) { s.label = [](M& m) { m.R(M::Rec::BinaryObjectString).I32(3).Raw({0xFF, 0xFF, 0x01}); }; },
         "runs past the end of the message"},
        {"invalid UTF-8",
         [](HolderSpec& s) { s.label = [](M& m) { m.R(M::Rec::BinaryObjectString).I32(3).Raw({2, 0xC3, 0x28}); }; },
         "not valid UTF-8"},
        {"negative array length", [](HolderSpec& s) { s.params = [](M& m) { m.ObjectArray(6, -1); }; }, "an array of -1 elements"},
        {"array longer than the bytes left", [](HolderSpec& s) { s.params = [](M& m) { m.ObjectArray(6, 1 << 30); }; },
         "does not fit in the bytes left"},
        {"negative member count",
         [](HolderSpec& s) {
             s.statsRecord = [](M& m) { m.R(M::Rec::ClassWithMembersAndTypes).I32(2).Text("Zt.Stats").I32(-3); };
         },
         "a class of -3 members"},
        {"null run of 0", [](HolderSpec& s) { s.params = [](M& m) { m.ObjectArray(6, 2).R(M::Rec::ObjectNullMultiple256).Byte(0); }; },
         "a run of 0 nulls"},
        {"null run past its array",
         [](HolderSpec& s) { s.params = [](M& m) { m.ObjectArray(6, 2).R(M::Rec::ObjectNullMultiple).I32(3); }; },
         "stretches past the end of its array of 2"},
        {"object id 0", [](HolderSpec& s) { s.rootId = 0; }, "object id 0 is not positive"},
        {"negative object id", [](HolderSpec& s) { s.label = [](M& m) { m.String(-4, "x"); }; }, "object id -4 is not positive"},
        {"a text with the id of a value member", [](HolderSpec& s) { s.label = [](M& m) { m.String(2, "x"); }; }, "object 2 is a text, where an object of class Zt.Stats belongs"},
        {"object id past what the message can hold", [](HolderSpec& s) { s.label = [](M& m) { m.String(1000000, "x"); }; },
         "object id 1000000 is larger than the message can hold"},
        {"text id used twice", [](HolderSpec& s) { s.label = [](M& m) { m.String(1, "x"); }; }, "object id 1 is used twice"},
        {"ClassWithId of no class record",
         [](HolderSpec& s) { s.statsRecord = [](M& m) { m.WithId(2, 4).I32(1).F64(0.5); }; }, "which is no class record before it"},
        {"library not defined", [](HolderSpec& s) { s.library = false; }, "library 1 is not defined earlier"},
        {"another library", [](HolderSpec& s) { s.extra = [](M&) {}; s.classLibrary = 1; s.library = true;
                                                s.className = "Zt.Holder"; s.statsRecord = [](M& m) {
                                                    m.Library(7, "Other").Class(2, "Zt.Stats", {{"games", M::Type::Primitive, M::Prim::Int32},
                                                        {"ratio", M::Type::Primitive, M::Prim::Double}}, 7).I32(1).F64(0.5); }; },
         "belongs to another library"},
        {"unknown class", [](HolderSpec& s) { s.className = "Zt.Nope"; }, "class Zt.Nope is not one the saved game knows"},
        {"unknown member", [](HolderSpec& s) { s.statsName = "statz"; }, "class Zt.Holder has no member statz"},
        {"member of another type", [](HolderSpec& s) { s.labelType = M::Type::Object; }, "member label of class Zt.Holder has another type"},
        {"class record nested in a member list",
         [](HolderSpec& s) { s.stats = [](M& m) { m.Class(2, "Zt.Stats", {}); }; }, "a class record nested inside a member list"},
        {"unresolved reference", [](HolderSpec& s) { s.params = [](M& m) { m.ObjectArray(6, 1).Ref(60); }; },
         "reference to object 60, which the message never defines"},
        {"reference to another class",
         [](HolderSpec& s) { s.params = [](M& m) { m.ObjectArray(6, 1).Ref(2); }; },
         "a parameter refers to an object of class Zt.Stats, which it may not"},
        {"value member none", [](HolderSpec& s) { s.stats = [](M& m) { m.Null(); }; s.statsRecord = [](M&) {}; },
         "member stats is none, which a value member may not be"},
        {"text none", [](HolderSpec& s) { s.label = [](M& m) { m.Null(); }; }, "member label is none, which a text may not be"},
        {"enumeration value", [](HolderSpec& s) { s.colour = 9; }, "member colour holds 9, which is not a value of its enumeration"},
        {"enumeration value in an array", [](HolderSpec& s) { s.palette = {1, 0}; }, "an element holds 0"},
        {"Boolean byte", [](HolderSpec& s) { s.flag = 2; }, "a Boolean byte is 2"},
        {"parameter of a sixth kind",
         [](HolderSpec& s) { s.params = [](M& m) { m.ObjectArray(6, 1).R(M::Rec::MemberPrimitiveTyped).Byte(9).I64(1); }; },
         "a parameter is a number of type 9"},
        {"fixed array of another length", [](HolderSpec& s) { s.pair = {1, 2, 3}; }, "an array of 3 elements where 2 belong"},
        {"non-owning link to an object nobody owns",
         [](HolderSpec& s) {
             s.params = [](M& m) {
                 m.ObjectArray(6, 1).Ref(7).Class(7, "Zt.Base", {{"objID", M::Type::Primitive, M::Prim::Int64}}).I64(1);
             };
         },
         "a non-owning link to object 7, which no owning link of the message holds"},
        {"array before its holder",
         [](HolderSpec& s) { s.extra = [](M& m) { m.Int32Array(9, {1}); }; }, "array 9 comes before any member that holds it"},
    };
    for (const Case& c : cases) {
        HolderSpec spec;
        c.change(spec);
        const NrbfResult r = ReadAs<std::shared_ptr<Holder>>(spec.Bytes());
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_NE(r.error.find(c.error), std::string::npos) << c.name << ": " << r.error;
        EXPECT_EQ(r.error.rfind("byte ", 0), 0u) << c.name << ": " << r.error;
    }
}

TEST(NrbfMalformedInput, ListSizeAndSlotsPastIt) {
    auto list = [](int32_t size, int32_t length, bool fillPast) {
        M m;
        m.Header().Library(1, kLibrary)
            .Class(1, "Zt.NodeList", NodeListMembers())
            .Ref(2).I32(size).I32(17).I32(5)
            .ClassArray(2, length, "Zt.Base");
        for (int i = 0; i < length; ++i) {
            if (i < size || fillPast) m.Ref(3);
            else m.Null();
        }
        m.Class(3, "Zt.Base", {{"objID", M::Type::Primitive, M::Prim::Int64}}).I64(1);
        return m.End().Bytes();
    };
    // Another writer's list: capacity past the size, null there, any change counter.
    EXPECT_TRUE(ReadAs<std::shared_ptr<NodeList>>(list(1, 4, false)));
    EXPECT_NE(ReadAs<std::shared_ptr<NodeList>>(list(2, 1, false)).error.find("a list of size 2 has only 1 slots"),
              std::string::npos);
    EXPECT_NE(ReadAs<std::shared_ptr<NodeList>>(list(1, 2, true)).error.find("slot past its size is not null"),
              std::string::npos);
}

TEST(NrbfMalformedInput, AnArraySharedByTwoListsOfTheSameSize) {
    // Another writer's empty lists share one empty item array.
    auto twoLists = [](int32_t secondSize, int32_t length) {
        const auto members = NodeListMembers();
        M m;
        m.Header().Library(1, kLibrary).ObjectArray(1, 2).Ref(2).Ref(3)
            .Class(2, "Zt.NodeList", members).Ref(4).I32(0).I32(0).I32(5)
            .WithId(3, 2).Ref(4).I32(secondSize).I32(0).I32(6)
            .ClassArray(4, length, "Zt.Base");
        if (length) m.Null();
        return m.End().Bytes();
    };
    std::shared_ptr<NodeList> a, b;
    size_t offset = 0;
    const auto shared = twoLists(0, 0);
    const NrbfResult r = NrbfReader(Table()).Read(shared, offset, std::tie(a, b));
    ASSERT_TRUE(r) << r.error;
    EXPECT_TRUE(a->items.empty() && b->items.empty());
    EXPECT_EQ(b->maxLength, 6);
    offset = 0;
    const auto sizes = twoLists(1, 1);
    EXPECT_NE(NrbfReader(Table()).Read(sizes, offset, std::tie(a, b)).error.find("shared by lists of different sizes"),
              std::string::npos);
}

TEST(NrbfMalformedInput, ArraysOfAnotherRankOrKind) {
    auto items = [](uint8_t kind, int32_t rank) {
        M m;
        m.Header().Library(1, kLibrary)
            .Class(1, "Zt.NodeList", NodeListMembers())
            .Ref(2).I32(0).I32(0).I32(5)
            .R(M::Rec::BinaryArray).I32(2).Byte(kind).I32(rank);
        for (int i = 0; i < rank; ++i) m.I32(0);
        m.Byte(static_cast<uint8_t>(M::Type::Class)).Text("Zt.Base").I32(1);
        return m.End().Bytes();
    };
    EXPECT_TRUE(ReadAs<std::shared_ptr<NodeList>>(items(0, 1)));
    EXPECT_NE(ReadAs<std::shared_ptr<NodeList>>(items(0, 2)).error.find("an array of rank 2, not 1"), std::string::npos);
    EXPECT_NE(ReadAs<std::shared_ptr<NodeList>>(items(1, 1)).error.find("an array of kind 1 where kind 0 (Single) belongs"),
              std::string::npos);
    EXPECT_NE(ReadAs<std::shared_ptr<NodeList>>(items(2, 1)).error.find("kind 2"), std::string::npos);
}

TEST(NrbfMalformedInput, EveryTruncationIsRefused) {
    std::vector<uint8_t> sample;
    ASSERT_TRUE(NrbfWriter(Table()).Write(sample, SampleGraph()));
    const std::vector<uint8_t> holder = HolderSpec().Bytes();
    for (size_t n = 0; n < sample.size(); ++n) {
        const NrbfResult r = ReadAs<std::shared_ptr<Node>>(std::vector<uint8_t>(sample.begin(), sample.begin() + n));
        ASSERT_FALSE(r.ok()) << "sample cut at " << n;
        EXPECT_EQ(r.error.rfind("byte ", 0), 0u) << r.error;
    }
    for (size_t n = 0; n < holder.size(); ++n)
        ASSERT_FALSE(ReadAs<std::shared_ptr<Holder>>(std::vector<uint8_t>(holder.begin(), holder.begin() + n)).ok())
            << "holder cut at " << n;
}

TEST(NrbfMalformedInput, OwningChainsDeeperThanTheLimitOrCyclicAreRefused) {
    EXPECT_TRUE(ReadAs<std::shared_ptr<Link>>(OwningChain(kNrbfMaxOwningDepth, false)));
    const NrbfResult deep = ReadAs<std::shared_ptr<Link>>(OwningChain(kNrbfMaxOwningDepth + 1, false));
    EXPECT_NE(deep.error.find("owning chain deeper than 64 objects"), std::string::npos) << deep.error;
    const NrbfResult cycle = ReadAs<std::shared_ptr<Link>>(OwningChain(3, true));
    EXPECT_NE(cycle.error.find("cycle of owning links"), std::string::npos) << cycle.error;
}

TEST(NrbfMalformedInput, RandomDamageIsReadOrRefusedNeverCrashes) {
    std::vector<uint8_t> valid;
    ASSERT_TRUE(NrbfWriter(Table()).Write(valid, SampleGraph()));
    uint64_t state = 0x9E3779B97F4A7C15u;
    auto next = [&] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    };
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> bytes = valid;
        const int changes = 1 + static_cast<int>(next() % 3);
        for (int k = 0; k < changes; ++k) bytes[next() % bytes.size()] = static_cast<uint8_t>(next());
        const NrbfResult r = ReadAs<std::shared_ptr<Node>>(bytes);
        if (!r.ok()) {
            ++refused;
            EXPECT_EQ(r.error.rfind("byte ", 0), 0u) << r.error;
        }
    }
    EXPECT_GT(refused, 1500) << "most damage is noticed";
}
