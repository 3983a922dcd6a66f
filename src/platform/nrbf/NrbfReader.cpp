// The MS-NRBF reader's top-level records: header, libraries, class records matched against the class
// table, texts and arrays, and the fix-up at MessageEnd (references, classes, ownership, links).
#include "platform/nrbf/NrbfReader.h"

#include <algorithm>

namespace zorbalo::platform {

namespace {

const char* RecordName(uint8_t record) {
    switch (static_cast<NrbfRecord>(record)) {
    case NrbfRecord::SerializationHeader: return "SerializationHeader";
    case NrbfRecord::ClassWithId: return "ClassWithId";
    case NrbfRecord::SystemClassWithMembers: return "SystemClassWithMembers";
    case NrbfRecord::ClassWithMembers: return "ClassWithMembers";
    case NrbfRecord::SystemClassWithMembersAndTypes: return "SystemClassWithMembersAndTypes";
    case NrbfRecord::ClassWithMembersAndTypes: return "ClassWithMembersAndTypes";
    case NrbfRecord::BinaryObjectString: return "BinaryObjectString";
    case NrbfRecord::BinaryArray: return "BinaryArray";
    case NrbfRecord::MemberPrimitiveTyped: return "MemberPrimitiveTyped";
    case NrbfRecord::MemberReference: return "MemberReference";
    case NrbfRecord::ObjectNull: return "ObjectNull";
    case NrbfRecord::MessageEnd: return "MessageEnd";
    case NrbfRecord::BinaryLibrary: return "BinaryLibrary";
    case NrbfRecord::ObjectNullMultiple256: return "ObjectNullMultiple256";
    case NrbfRecord::ObjectNullMultiple: return "ObjectNullMultiple";
    case NrbfRecord::ArraySinglePrimitive: return "ArraySinglePrimitive";
    case NrbfRecord::ArraySingleObject: return "ArraySingleObject";
    case NrbfRecord::ArraySingleString: return "ArraySingleString";
    default: return nullptr;
    }
}

std::string Describe(uint8_t record) {
    const char* name = RecordName(record);
    return "record type " + std::to_string(record) + (name ? std::string(" (") + name + ")" : std::string(", which the format does not define"));
}

} // namespace

std::string NrbfReader::Wanted(const Slot& s) {
    if (s.cls) return "an object of class " + s.cls->name;
    return s.ops ? s.ops->what : "another kind of object";
}

void NrbfReader::Begin(std::span<const uint8_t> input, size_t offset) {
    data_ = input;
    if (offset > input.size()) NrbfInput::Fail(offset, "the message starts past the end of the input");
    in_ = NrbfInput(input, offset);
    // Every record that takes an id is at least 6 bytes long, so a writer that numbers its records from 1
    // (as every writer does) never needs more; the bound keeps the id table proportional to the input.
    const size_t left = input.size() - offset;
    maxId_ = static_cast<int32_t>(std::min<size_t>(left / 6 + 16, 0x7FFFFFFF));
    current_ = 0;
    listItems_ = 0;
    listSize_ = -1;
    slots_.clear();
    fixups_.clear();
    shared_.clear();
    layouts_.clear();
    perm_.clear();
    libraries_.clear();
}

void NrbfReader::Clear() {
    // The objects no owning link took go here; the depth check keeps their release shallow.
    slots_.clear();
    fixups_.clear();
}

int32_t NrbfReader::Id(size_t at, int32_t id) const {
    if (id <= 0) Fail(at, "object id " + std::to_string(id) + " is not positive");
    if (id > maxId_) Fail(at, "object id " + std::to_string(id) + " is larger than the message can hold");
    return id;
}

int32_t NrbfReader::RootHeader() {
    const size_t at = in_.pos();
    const uint8_t b = in_.Byte();
    if (b != static_cast<uint8_t>(NrbfRecord::SerializationHeader))
        Fail(at, Describe(b) + " where the message's SerializationHeader belongs");
    const int32_t rootId = Id(at + 1, in_.Int32());
    in_.Int32(); // header id
    const int32_t major = in_.Int32();
    const int32_t minor = in_.Int32();
    if (major != 1 || minor != 0)
        Fail(at + 9, "format version " + std::to_string(major) + "." + std::to_string(minor) + ", not 1.0");
    rootId_ = rootId;
    ownership_.Reset(rootId);
    return rootId;
}

void NrbfReader::Expect(int32_t id, size_t at, void* addr, const NrbfClass* cls, const TargetOps* ops) {
    Slot& s = SlotAt(id);
    lastShared_ = -1;
    if (s.state != State::Empty && ops && ops->copy && s.ops == ops && s.addr && s.addr != addr) {
        shared_.push_back({addr, id, static_cast<uint32_t>(at), -1});
        lastShared_ = static_cast<int32_t>(shared_.size() - 1);
        return;
    }
    if (s.state == State::Defined)
        Fail(at, "object " + std::to_string(id) + " is defined before the member that holds it");
    if (s.state == State::Expected) Fail(at, "object " + std::to_string(id) + " is held by two members");
    s.state = State::Expected;
    s.addr = addr;
    s.cls = cls;
    s.ops = ops;
    s.at = static_cast<uint32_t>(at);
    if (current_) ownership_.Add(current_, id);
}

void NrbfReader::AddFixup(void* field, void (*fn)(NrbfReader&, Fixup&, Slot&, bool), int32_t id, size_t at, Mode mode) {
    fixups_.push_back({field, fn, id, current_, static_cast<uint32_t>(at), mode, 0});
    if (mode == Mode::Owning && current_) ownership_.Add(current_, id);
}

void NrbfReader::Unexpected(size_t at, uint8_t record, const char* expected) const {
    const auto r = static_cast<NrbfRecord>(record);
    if (r == NrbfRecord::ClassWithId || r == NrbfRecord::ClassWithMembersAndTypes ||
        r == NrbfRecord::SystemClassWithMembersAndTypes || r == NrbfRecord::ClassWithMembers ||
        r == NrbfRecord::SystemClassWithMembers)
        Fail(at, "a class record nested inside a member list, where " + std::string(expected) + " belongs");
    if (r == NrbfRecord::BinaryArray || r == NrbfRecord::ArraySinglePrimitive || r == NrbfRecord::ArraySingleObject ||
        r == NrbfRecord::ArraySingleString)
        Fail(at, "an array record nested inside a member list, where " + std::string(expected) + " belongs");
    Fail(at, Describe(record) + " where " + expected + " belongs");
}

int32_t NrbfReader::Reference(const char* what, bool nullable, size_t& at) {
    at = in_.pos();
    const uint8_t b = in_.Byte();
    if (b == static_cast<uint8_t>(NrbfRecord::MemberReference)) return Id(at, in_.Int32());
    if (b == static_cast<uint8_t>(NrbfRecord::ObjectNull)) {
        (void)nullable;
        return 0;
    }
    Unexpected(at, b, what);
}

void NrbfReader::DefineString(int32_t id, size_t at, std::string_view text) {
    Slot& s = SlotAt(id);
    if (s.state == State::Defined) Fail(at, "object id " + std::to_string(id) + " is used twice");
    if (s.state == State::Expected) Fail(at, "object " + std::to_string(id) + " is a text, where " + Wanted(s) + " belongs");
    s.state = State::Defined;
    s.kind = Kind::String;
    s.strOff = static_cast<uint32_t>(text.data() - reinterpret_cast<const char*>(data_.data()));
    s.strLen = static_cast<uint32_t>(text.size());
}

void NrbfReader::ReadMemberType(RecordMember& m, size_t at) {
    switch (m.type.type) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray: {
        const uint8_t code = in_.Byte();
        m.type.primitive = static_cast<NrbfPrimitive>(code);
        if (NrbfPrimitiveSize(m.type.primitive) == 0)
            Fail(at, "member " + std::string(m.name) + " has primitive type " + std::to_string(code) +
                         ", which the saved game does not use");
        break;
    }
    case NrbfBinaryType::SystemClass: m.type.className = std::string(in_.Text()); break;
    case NrbfBinaryType::Class: {
        m.type.className = std::string(in_.Text());
        const size_t libAt = in_.pos();
        const int32_t lib = in_.Int32();
        const auto it = std::find_if(libraries_.begin(), libraries_.end(), [&](const auto& l) { return l.first == lib; });
        if (it == libraries_.end()) Fail(libAt, "library " + std::to_string(lib) + " is not defined earlier");
        if (!it->second) Fail(libAt, "member " + std::string(m.name) + " names a class of another library");
        break;
    }
    default: break;
    }
}

void NrbfReader::ClassRecord(NrbfRecord record, size_t at) {
    const size_t idAt = in_.pos();
    const int32_t id = Id(idAt, in_.Int32());
    if (record == NrbfRecord::ClassWithId) {
        const size_t metaAt = in_.pos();
        const int32_t meta = in_.Int32();
        if (meta <= 0 || static_cast<size_t>(meta) >= slots_.size() || slots_[meta].layout < 0)
            Fail(metaAt, "ClassWithId refers to object " + std::to_string(meta) + ", which is no class record before it");
        const Layout layout = layouts_[slots_[meta].layout];
        if (layout.builtin) ReadBuiltin(id, layout, at);
        else ReadObjectValues(id, layout, at);
        return;
    }
    const std::string_view name = in_.Text();
    const size_t countAt = in_.pos();
    const int32_t count = in_.Int32();
    if (count < 0 || static_cast<size_t>(count) > in_.left() / 2)
        Fail(countAt, "a class of " + std::to_string(count) + " members does not fit in the bytes left");
    recordMembers_.resize(static_cast<size_t>(count));
    for (auto& m : recordMembers_) m.name = in_.Text();
    for (auto& m : recordMembers_) {
        const uint8_t t = in_.Byte();
        if (t > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray))
            Fail(in_.pos() - 1, "member " + std::string(m.name) + " has binary type " + std::to_string(t) +
                                    ", which the format does not define");
        m.type = {static_cast<NrbfBinaryType>(t), NrbfPrimitive::None, {}};
    }
    for (auto& m : recordMembers_) ReadMemberType(m, in_.pos());
    Layout layout;
    layout.start = static_cast<uint32_t>(perm_.size());
    layout.count = static_cast<uint32_t>(count);
    const bool system = record == NrbfRecord::SystemClassWithMembersAndTypes;
    if (!system) {
        const size_t libAt = in_.pos();
        const int32_t lib = in_.Int32();
        const auto it = std::find_if(libraries_.begin(), libraries_.end(), [&](const auto& l) { return l.first == lib; });
        if (it == libraries_.end()) Fail(libAt, "library " + std::to_string(lib) + " is not defined earlier");
        if (!it->second) Fail(libAt, "class " + std::string(name) + " belongs to another library");
    }
    if (system && name == kNrbfStringListClass) {
        layout.builtin = 2;
        static const char* const names[] = {"_items", "_size", "_version"};
        static const NrbfTypeInfo types[] = {{NrbfBinaryType::StringArray, NrbfPrimitive::None, {}},
                                             {NrbfBinaryType::Primitive, NrbfPrimitive::Int32, {}},
                                             {NrbfBinaryType::Primitive, NrbfPrimitive::Int32, {}}};
        if (count != 3) Fail(at, "the system list of texts has " + std::to_string(count) + " members, not 3");
        uint16_t seen = 0;
        for (const auto& m : recordMembers_) {
            uint16_t k = 0;
            while (k < 3 && m.name != names[k]) ++k;
            if (k == 3 || (seen & (1 << k))) Fail(at, "the system list of texts has a member " + std::string(m.name));
            if (!(m.type == types[k])) Fail(at, "member " + std::string(m.name) + " of the system list of texts has another type");
            seen |= static_cast<uint16_t>(1 << k);
            perm_.push_back(k);
        }
    } else if (system && name.starts_with("System.") && recordMembers_.size() == 1 && recordMembers_[0].name == "m_value") {
        layout.builtin = 1;
        layout.code = recordMembers_[0].type.primitive;
        const std::string expected = std::string("System.") + NrbfPrimitiveName(layout.code);
        if (recordMembers_[0].type.type != NrbfBinaryType::Primitive || name != expected)
            Fail(at, "class " + std::string(name) + " is not a boxed number");
        perm_.push_back(0);
    } else {
        const NrbfClass* cls = table_.Find(name);
        if (!cls) Fail(at, "class " + std::string(name) + " is not one the saved game knows");
        if (cls->system != system) Fail(at, "class " + std::string(name) + " comes with the wrong kind of record");
        if (cls->members.size() != recordMembers_.size())
            Fail(at, "class " + cls->name + " has " + std::to_string(recordMembers_.size()) + " members, not " +
                         std::to_string(cls->members.size()));
        uint64_t seenLow = 0;
        std::vector<bool> seen;
        if (cls->members.size() > 64) seen.assign(cls->members.size(), false);
        for (const auto& m : recordMembers_) {
            size_t k = 0;
            while (k < cls->members.size() && cls->members[k].name != m.name) ++k;
            if (k == cls->members.size()) Fail(at, "class " + cls->name + " has no member " + std::string(m.name));
            const bool dup = k < 64 && seen.empty() ? (seenLow >> k) & 1 : seen[k];
            if (dup) Fail(at, "class " + cls->name + " lists member " + std::string(m.name) + " twice");
            if (seen.empty()) seenLow |= uint64_t{1} << k;
            else seen[k] = true;
            if (!(m.type == cls->members[k].type))
                Fail(at, "member " + std::string(m.name) + " of class " + cls->name + " has another type than ours");
            perm_.push_back(static_cast<uint16_t>(k));
        }
        layout.cls = cls;
    }
    layouts_.push_back(layout);
    const int32_t layoutIndex = static_cast<int32_t>(layouts_.size() - 1);
    if (layout.builtin) ReadBuiltin(id, layout, at);
    else ReadObjectValues(id, layout, at);
    slots_[id].layout = layoutIndex;
}

void NrbfReader::ReadObjectValues(int32_t id, const Layout& layout, size_t at) {
    const NrbfClass* cls = layout.cls;
    Slot* s = &SlotAt(id);
    if (s->state == State::Defined) Fail(at, "object id " + std::to_string(id) + " is used twice");
    if (s->state == State::Expected) {
        if (s->ops) Fail(at, "object " + std::to_string(id) + " is of class " + cls->name + ", where " + s->ops->what + " belongs");
        if (s->cls != cls)
            Fail(at, "object " + std::to_string(id) + " is of class " + cls->name + ", where its member holds a " + s->cls->name);
    } else if (cls->enumValid) {
        s->kind = Kind::Boxed;
    } else {
        if (!cls->create)
            Fail(at, "object " + std::to_string(id) + " of class " + cls->name +
                         " is read only as a value member, and no member before it holds it");
        s->holder = cls->create();
        s->addr = s->holder.get();
    }
    s->state = State::Defined;
    s->cls = cls;
    if (s->kind == Kind::None) s->kind = Kind::Object;
    char* base = static_cast<char*>(s->addr);
    const int32_t outer = current_;
    current_ = id;
    listItems_ = 0;
    listItemsShared_ = -1;
    listSize_ = -1;
    for (uint32_t i = 0; i < layout.count; ++i) {
        const NrbfMember& m = cls->members[perm_[layout.start + i]];
        switch (m.role) {
        case NrbfMemberRole::Field: m.read(*this, base + m.offset, m); break;
        case NrbfMemberRole::WrittenAsNone: {
            const size_t valueAt = in_.pos();
            const uint8_t b = in_.Byte();
            if (b != static_cast<uint8_t>(NrbfRecord::ObjectNull)) Fail(valueAt, "member " + m.name + " must be none");
            break;
        }
        case NrbfMemberRole::ListItems: m.read(*this, base + m.offset, m); break;
        case NrbfMemberRole::ListSize: {
            const size_t valueAt = in_.pos();
            listSize_ = in_.Int32();
            if (listSize_ < 0) Fail(valueAt, "a list's size is " + std::to_string(listSize_));
            break;
        }
        case NrbfMemberRole::ListVersion: in_.Int32(); break;
        case NrbfMemberRole::EnumValue: {
            const size_t valueAt = in_.pos();
            const size_t size = NrbfPrimitiveSize(m.type.primitive);
            in_.Need(size);
            int64_t value = 0;
            std::memcpy(&value, in_.here(), size);
            if (size < 8 && (value >> (size * 8 - 1)) & 1) value |= ~int64_t{0} << (size * 8);
            in_.Skip(size);
            slots_[id].boxed = value;
            if (!cls->enumValid(value))
                Fail(valueAt, std::to_string(value) + " is not a value of enumeration " + cls->name);
            break;
        }
        }
    }
    if (listItems_) {
        if (listItemsShared_ >= 0) shared_[listItemsShared_].listSize = listSize_;
        else slots_[listItems_].listSize = listSize_;
    }
    if (cls->listFault && listSize_ >= 0)
        if (const char* fault = cls->listFault(base, listSize_))
            Fail(at, "object " + std::to_string(id) + " of class " + cls->name + ": " + fault);
    current_ = outer;
}

void NrbfReader::ReadBuiltin(int32_t id, const Layout& layout, size_t at) {
    Slot& s = SlotAt(id);
    if (s.state == State::Defined) Fail(at, "object id " + std::to_string(id) + " is used twice");
    if (s.state != State::Expected || !s.ops)
        Fail(at, "object " + std::to_string(id) + " is a system object, where " +
                     (s.state == State::Expected ? Wanted(s) : std::string("nothing")) + " belongs");
    const TargetOps* ops = s.ops;
    void* addr = s.addr;
    if (layout.builtin == 1) {
        if (ops->boxed != layout.code) Fail(at, "a boxed number where " + std::string(ops->what) + " belongs");
        s.state = State::Defined;
        s.kind = Kind::Object;
        const size_t size = NrbfPrimitiveSize(layout.code);
        in_.Need(size);
        if (layout.code == NrbfPrimitive::Boolean && in_.Peek() > 1)
            Fail(in_.pos(), "a Boolean byte is " + std::to_string(in_.Peek()) + ", not 0 or 1");
        std::memcpy(addr, in_.here(), size);
        in_.Skip(size);
        return;
    }
    if (!ops->stringList) Fail(at, "a list of texts where " + std::string(ops->what) + " belongs");
    if (ops->create && !addr) {
        s.holder = ops->create();
        s.addr = addr = s.holder.get();
    }
    s.state = State::Defined;
    s.kind = Kind::Array;
    int32_t itemsId = 0;
    size_t itemsAt = 0;
    int32_t size = -1;
    size_t sizeAt = 0;
    const int32_t outer = current_;
    current_ = id;
    for (uint32_t i = 0; i < layout.count; ++i) {
        switch (perm_[layout.start + i]) {
        case 0: {
            itemsId = Reference("a list's items", false, itemsAt);
            if (!itemsId) Fail(itemsAt, "a list's items are none");
            break;
        }
        case 1:
            sizeAt = in_.pos();
            size = in_.Int32();
            if (size < 0) Fail(sizeAt, "a list's size is " + std::to_string(size));
            break;
        default: in_.Int32(); break;
        }
    }
    if (ops->fixedLength && static_cast<size_t>(size) != ops->fixedLength)
        Fail(sizeAt, "a list of " + std::to_string(size) + " texts where " + std::to_string(ops->fixedLength) + " belong");
    // The text array fills the same container through the container's own array reader.
    Expect(itemsId, itemsAt, addr, nullptr, ops);
    if (lastShared_ >= 0) shared_[lastShared_].listSize = size;
    else slots_[itemsId].listSize = size;
    current_ = outer;
}

int32_t NrbfReader::NullRun(uint8_t record, size_t at, int32_t i, int32_t n) {
    const int64_t count =
        record == static_cast<uint8_t>(NrbfRecord::ObjectNullMultiple256) ? in_.Byte() : int64_t{in_.Int32()};
    if (count < 1) Fail(at, "a run of " + std::to_string(count) + " nulls");
    if (count > n - i)
        Fail(at, "a run of " + std::to_string(count) + " nulls stretches past the end of its array of " + std::to_string(n));
    return static_cast<int32_t>(count);
}

int32_t NrbfReader::ArrayLength(size_t at, size_t minBytesPerSlot, size_t fixed) {
    const int32_t n = in_.Int32();
    if (n < 0 || static_cast<size_t>(n) > in_.left() / minBytesPerSlot)
        Fail(at, "an array of " + std::to_string(n) + " elements does not fit in the bytes left");
    if (fixed && static_cast<size_t>(n) != fixed)
        Fail(at, "an array of " + std::to_string(n) + " elements where " + std::to_string(fixed) + " belong");
    return n;
}

NrbfTypeInfo NrbfReader::BinaryArrayHeader(NrbfArrayKind kind, size_t at, size_t minBytes, size_t fixed, int32_t& n) {
    const size_t kindAt = in_.pos();
    const uint8_t k = in_.Byte();
    if (k != static_cast<uint8_t>(kind))
        Fail(kindAt, "an array of kind " + std::to_string(k) + " where kind " + std::to_string(static_cast<int>(kind)) +
                         (kind == NrbfArrayKind::Jagged ? " (Jagged)" : " (Single)") + " belongs");
    const size_t rankAt = in_.pos();
    const int32_t rank = in_.Int32();
    if (rank != 1) Fail(rankAt, "an array of rank " + std::to_string(rank) + ", not 1");
    n = ArrayLength(in_.pos(), minBytes, fixed);
    RecordMember m{"an array element", {}};
    const uint8_t t = in_.Byte();
    if (t > static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray)) Fail(in_.pos() - 1, "an array of undefined element type");
    m.type.type = static_cast<NrbfBinaryType>(t);
    ReadMemberType(m, in_.pos());
    (void)at;
    return m.type;
}

void NrbfReader::ArrayRecord(NrbfRecord record, size_t at) {
    const int32_t id = Id(at + 1, in_.Int32());
    Slot& s = SlotAt(id);
    if (s.state == State::Defined) Fail(at, "object id " + std::to_string(id) + " is used twice");
    if (s.state != State::Expected)
        Fail(at, "array " + std::to_string(id) + " comes before any member that holds it");
    if (!s.ops || !s.ops->readArray) {
        Fail(at, "object " + std::to_string(id) + " is an array, where " + Wanted(s) + " belongs");
    }
    if (!s.addr) {
        s.holder = s.ops->create();
        s.addr = s.holder.get();
    }
    s.state = State::Defined;
    s.kind = Kind::Array;
    void* addr = s.addr;
    const auto read = s.ops->readArray;
    const int32_t outer = current_;
    current_ = id;
    read(*this, addr, id, record, at);
    current_ = outer;
}

void NrbfReader::Records() {
    for (;;) {
        const size_t at = in_.pos();
        const uint8_t b = in_.Byte();
        switch (static_cast<NrbfRecord>(b)) {
        case NrbfRecord::ClassWithId:
        case NrbfRecord::SystemClassWithMembersAndTypes:
        case NrbfRecord::ClassWithMembersAndTypes: ClassRecord(static_cast<NrbfRecord>(b), at); break;
        case NrbfRecord::BinaryObjectString: {
            const int32_t id = Id(at + 1, in_.Int32());
            const std::string_view text = in_.Text();
            DefineString(id, at, text);
            break;
        }
        case NrbfRecord::BinaryArray:
        case NrbfRecord::ArraySinglePrimitive:
        case NrbfRecord::ArraySingleObject:
        case NrbfRecord::ArraySingleString: ArrayRecord(static_cast<NrbfRecord>(b), at); break;
        case NrbfRecord::BinaryLibrary: {
            const int32_t id = in_.Int32();
            if (id <= 0) Fail(at + 1, "library id " + std::to_string(id) + " is not positive");
            const std::string_view name = in_.Text();
            for (const auto& l : libraries_)
                if (l.first == id) Fail(at + 1, "library id " + std::to_string(id) + " is used twice");
            libraries_.emplace_back(id, name == table_.library());
            break;
        }
        case NrbfRecord::MessageEnd: Finish(at); return;
        case NrbfRecord::SerializationHeader: Fail(at, "a second SerializationHeader inside the message");
        case NrbfRecord::MemberPrimitiveTyped:
        case NrbfRecord::MemberReference:
        case NrbfRecord::ObjectNull:
        case NrbfRecord::ObjectNullMultiple256:
        case NrbfRecord::ObjectNullMultiple: Fail(at, Describe(b) + " outside a member list");
        default: Fail(at, Describe(b) + ", which the saved game does not use");
        }
    }
}

void NrbfReader::Finish(size_t endAt) {
    if (static_cast<size_t>(rootId_) >= slots_.size() || slots_[rootId_].state != State::Defined)
        Fail(endAt, "the message ends without defining its root, object " + std::to_string(rootId_));
    for (size_t id = 1; id < slots_.size(); ++id)
        if (slots_[id].state == State::Expected)
            Fail(slots_[id].at, "reference to object " + std::to_string(id) + ", which the message never defines");
    for (Fixup& f : fixups_) {
        if (static_cast<size_t>(f.target) >= slots_.size() || slots_[f.target].state != State::Defined)
            Fail(f.at, "reference to object " + std::to_string(f.target) + ", which the message never defines");
        f.fn(*this, f, slots_[f.target], false);
    }
    for (const SharedArray& a : shared_) {
        if (slots_[a.id].state != State::Defined)
            Fail(a.at, "reference to object " + std::to_string(a.id) + ", which the message never defines");
        if (a.listSize != slots_[a.id].listSize)
            Fail(a.at, "array " + std::to_string(a.id) + " is shared by lists of different sizes");
    }
    const std::string fault = ownership_.Check(static_cast<int32_t>(slots_.size()) - 1);
    if (!fault.empty()) Fail(endAt, fault);
    for (const Fixup& f : fixups_)
        if (f.mode == Mode::Raw && !ownership_.Owned(f.target))
            Fail(f.at, "a non-owning link to object " + std::to_string(f.target) +
                           ", which no owning link of the message holds");
    for (Fixup& f : fixups_) f.fn(*this, f, slots_[f.target], true);
    for (const SharedArray& a : shared_) slots_[a.id].ops->copy(a.to, slots_[a.id].addr);
}

} // namespace zorbalo::platform
