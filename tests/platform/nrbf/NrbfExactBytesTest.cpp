// The writer's bytes, laid out by hand from the MS-NRBF record layouts: a text root, a boxed number, the
// first and the second object of one class, and a list's three base fields before its own.
#include <gtest/gtest.h>

#include "platform/nrbf/NrbfMessageBuilder.h"
#include "platform/nrbf/NrbfTestClasses.h"

using namespace zorbalo::platform;
using namespace nrbftest;
using M = MessageBuilder;

namespace {

std::vector<uint8_t> Written(const auto& value) {
    std::vector<uint8_t> out;
    const NrbfResult r = NrbfWriter(Table()).Write(out, value);
    EXPECT_TRUE(r.ok()) << r.error;
    return out;
}

} // namespace

TEST(NrbfExactBytes, TextRoot) {
    // 00: header, root id 1, header id -1, version 1.0; 06: BinaryObjectString id 1, 3 bytes; 0B: end.
    const std::vector<uint8_t> expected{0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0,
                                        0x06, 1, 0, 0, 0, 3, 'a', 'b', 'c', 0x0B};
    EXPECT_EQ(Written(std::string("abc")), expected);
}

TEST(NrbfExactBytes, BoxedNumber) {
    // 04: SystemClassWithMembersAndTypes id 1 "System.Int32", 1 member "m_value", Primitive (0) Int32 (8).
    auto expected = M().Header().R(M::Rec::SystemClassWithMembersAndTypes).I32(1).Text("System.Int32").I32(1)
                        .Text("m_value").Byte(0).Byte(8).I32(42).End().Bytes();
    EXPECT_EQ(Written(int32_t{42}), expected);
}

TEST(NrbfExactBytes, FirstAndSecondObjectOfOneClass) {
    auto a = std::make_shared<Base>();
    a->objID = 5;
    auto b = std::make_shared<Base>();
    b->objID = 6;
    const std::vector<std::shared_ptr<Base>> root{a, b};
    // The library before the first record that names it; a BinaryArray of Zt.Base; the first object
    // with its members and types, the second by ClassWithId pointing at the first.
    auto expected = M().Header().Library(1, kLibrary)
                        .ClassArray(1, 2, "Zt.Base").Ref(2).Ref(3)
                        .Class(2, "Zt.Base", {{"objID", M::Type::Primitive, M::Prim::Int64}}).I64(5)
                        .WithId(3, 2).I64(6)
                        .End().Bytes();
    EXPECT_EQ(Written(root), expected);
}

TEST(NrbfExactBytes, ListBaseFieldsComeBeforeItsOwn) {
    auto list = std::make_shared<NodeList>();
    list->maxLength = 3;
    auto a = std::make_shared<Base>();
    a->objID = 9;
    list->items = {a};
    auto expected = M().Header().Library(1, kLibrary)
                        .Class(1, "Zt.NodeList",
                               {{"List`1+_items", M::Type::Class, M::Prim::None, "Zt.Base[]"},
                                {"List`1+_size", M::Type::Primitive, M::Prim::Int32},
                                {"List`1+_version", M::Type::Primitive, M::Prim::Int32},
                                {"maxLength", M::Type::Primitive, M::Prim::Int32}})
                        .Ref(2).I32(1).I32(0).I32(3)
                        .ClassArray(2, 1, "Zt.Base").Ref(3)
                        .Class(3, "Zt.Base", {{"objID", M::Type::Primitive, M::Prim::Int64}}).I64(9)
                        .End().Bytes();
    EXPECT_EQ(Written(list), expected);
}
