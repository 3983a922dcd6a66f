// Builds MS-NRBF messages record by record for tests that need bytes no correct writer makes.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/nrbf/NrbfFormat.h"
#include "platform/nrbf/NrbfOutput.h"

namespace nrbftest {

class MessageBuilder {
public:
    using Type = zorbalo::platform::NrbfBinaryType;
    using Prim = zorbalo::platform::NrbfPrimitive;
    using Rec = zorbalo::platform::NrbfRecord;
    // One member of a class record: name, binary type, primitive (for primitives) or class name.
    struct Member {
        std::string name;
        Type type;
        Prim primitive = Prim::None;
        std::string className = {};
    };

    MessageBuilder& Header(int32_t root = 1) {
        R(Rec::SerializationHeader).I32(root).I32(-1).I32(1).I32(0);
        return *this;
    }
    MessageBuilder& Library(int32_t id, std::string_view name) { return R(Rec::BinaryLibrary).I32(id).Text(name); }
    MessageBuilder& Class(int32_t id, std::string_view name, const std::vector<Member>& members, int32_t library = 1) {
        R(Rec::ClassWithMembersAndTypes).I32(id).Text(name).I32(static_cast<int32_t>(members.size()));
        for (const auto& m : members) Text(m.name);
        for (const auto& m : members) Byte(static_cast<uint8_t>(m.type));
        for (const auto& m : members) {
            if (m.type == Type::Primitive || m.type == Type::PrimitiveArray) Byte(static_cast<uint8_t>(m.primitive));
            if (m.type == Type::SystemClass) Text(m.className);
            if (m.type == Type::Class) Text(m.className).I32(library);
        }
        return I32(library);
    }
    MessageBuilder& WithId(int32_t id, int32_t meta) { return R(Rec::ClassWithId).I32(id).I32(meta); }
    MessageBuilder& String(int32_t id, std::string_view text) { return R(Rec::BinaryObjectString).I32(id).Text(text); }
    MessageBuilder& Ref(int32_t id) { return R(Rec::MemberReference).I32(id); }
    MessageBuilder& Null() { return R(Rec::ObjectNull); }
    MessageBuilder& End() { return R(Rec::MessageEnd); }
    MessageBuilder& Int32Array(int32_t id, const std::vector<int32_t>& values) {
        R(Rec::ArraySinglePrimitive).I32(id).I32(static_cast<int32_t>(values.size())).Byte(static_cast<uint8_t>(Prim::Int32));
        for (int32_t v : values) I32(v);
        return *this;
    }
    MessageBuilder& ObjectArray(int32_t id, int32_t length) { return R(Rec::ArraySingleObject).I32(id).I32(length); }
    MessageBuilder& ClassArray(int32_t id, int32_t length, std::string_view element, int32_t library = 1) {
        return R(Rec::BinaryArray).I32(id).Byte(0).I32(1).I32(length).Byte(static_cast<uint8_t>(Type::Class)).Text(element).I32(library);
    }

    MessageBuilder& R(Rec r) { return Byte(static_cast<uint8_t>(r)); }
    MessageBuilder& Byte(uint8_t b) {
        out_.Byte(b);
        return *this;
    }
    MessageBuilder& I32(int32_t v) {
        out_.Put(v);
        return *this;
    }
    MessageBuilder& I64(int64_t v) {
        out_.Put(v);
        return *this;
    }
    MessageBuilder& F64(double v) {
        out_.Put(v);
        return *this;
    }
    MessageBuilder& Text(std::string_view t) {
        out_.Text(t);
        return *this;
    }
    MessageBuilder& Raw(std::vector<uint8_t> b) {
        out_.Raw(b.data(), b.size());
        return *this;
    }
    std::vector<uint8_t> Bytes() { return {out_.data(), out_.data() + out_.size()}; }

private:
    zorbalo::platform::NrbfOutput out_;
};

} // namespace nrbftest
