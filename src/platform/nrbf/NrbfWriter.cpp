// The MS-NRBF writer's record layouts: header, library, class records, texts, null runs, the boxed root,
// the queue of objects written breadth-first and the checks at the end of a message.
#include "platform/nrbf/NrbfWriter.h"

#include "platform/nrbf/NrbfInput.h"

namespace zorbalo::platform {

namespace {
// The writer's one library of a message. Library ids have a space of their own.
constexpr int32_t kLibraryId = 1;
} // namespace

void NrbfWriter::Begin() {
    out_.Clear();
    nextId_ = 1;
    current_ = 0;
    field_ = {};
    libraryWritten_ = false;
    ids_.clear();
    queue_.clear();
    classIds_.assign(table_.size(), 0);
    patches_.clear();
    ownership_.Reset(1);
}

void NrbfWriter::Fail(std::string_view what) const {
    std::string message;
    if (current_) message = "object " + std::to_string(current_) + ": ";
    message += what;
    throw NrbfError(message);
}

void NrbfWriter::Header(int32_t rootId) {
    out_.Record(NrbfRecord::SerializationHeader);
    out_.Int32(rootId);
    out_.Int32(-1);
    out_.Int32(1);
    out_.Int32(0);
}

void NrbfWriter::Library() {
    if (libraryWritten_) return;
    libraryWritten_ = true;
    out_.Record(NrbfRecord::BinaryLibrary);
    out_.Int32(kLibraryId);
    out_.Text(table_.library());
}

void NrbfWriter::Nulls(int32_t count) {
    if (count == 1) {
        out_.Record(NrbfRecord::ObjectNull);
    } else if (count > 1 && count < 256) {
        out_.Record(NrbfRecord::ObjectNullMultiple256);
        out_.Byte(static_cast<uint8_t>(count));
    } else if (count >= 256) {
        out_.Record(NrbfRecord::ObjectNullMultiple);
        out_.Int32(count);
    }
}

void NrbfWriter::TypeExtra(const NrbfTypeInfo& type) {
    switch (type.type) {
    case NrbfBinaryType::Primitive:
    case NrbfBinaryType::PrimitiveArray: out_.Byte(static_cast<uint8_t>(type.primitive)); break;
    case NrbfBinaryType::SystemClass: out_.Text(type.className); break;
    case NrbfBinaryType::Class:
        out_.Text(type.className);
        out_.Int32(kLibraryId);
        break;
    default: break;
    }
}

void NrbfWriter::ClassRecord(const NrbfClass& cls, int32_t id) {
    int32_t& first = classIds_[cls.index];
    if (first) {
        out_.Record(NrbfRecord::ClassWithId);
        out_.Int32(id);
        out_.Int32(first);
        return;
    }
    first = id;
    bool ours = !cls.system;
    for (const auto& m : cls.members) ours = ours || m.type.type == NrbfBinaryType::Class;
    if (ours) Library();
    out_.Record(cls.system ? NrbfRecord::SystemClassWithMembersAndTypes : NrbfRecord::ClassWithMembersAndTypes);
    out_.Int32(id);
    out_.Text(cls.name);
    out_.Int32(static_cast<int32_t>(cls.members.size()));
    for (const auto& m : cls.members) out_.Text(m.name);
    for (const auto& m : cls.members) out_.Byte(static_cast<uint8_t>(m.type.type));
    for (const auto& m : cls.members) TypeExtra(m.type);
    if (!cls.system) out_.Int32(kLibraryId);
}

void NrbfWriter::String(std::string_view text) {
    if (!NrbfInput::ValidUtf8(text)) Fail("member " + std::string(field_) + " holds a text that is not valid UTF-8");
    if (text.size() > 0x7FFFFFFF) Fail("member " + std::string(field_) + " holds a text over 2^31 - 1 bytes");
    out_.Record(NrbfRecord::BinaryObjectString);
    out_.Int32(NewId());
    out_.Text(text);
}

void NrbfWriter::BoxedRoot(NrbfPrimitive code, const void* value, size_t size) {
    out_.Record(NrbfRecord::SystemClassWithMembersAndTypes);
    out_.Int32(NewId());
    out_.Text(std::string("System.") + NrbfPrimitiveName(code));
    out_.Int32(1);
    out_.Text("m_value");
    out_.Byte(static_cast<uint8_t>(NrbfBinaryType::Primitive));
    out_.Byte(static_cast<uint8_t>(code));
    if (code == NrbfPrimitive::Boolean) out_.Byte(*static_cast<const bool*>(value) ? 1 : 0);
    else out_.Raw(value, size);
}

void NrbfWriter::Drain() {
    for (size_t i = 0; i < queue_.size(); ++i) {
        const Pending item = queue_[i];
        current_ = item.id;
        if (item.write) {
            item.write(*this, item.object, item.id);
        } else {
            ClassRecord(*item.cls, item.id);
            if (item.cls->enumValid) {
                const NrbfPrimitive code = item.cls->members[0].type.primitive;
                out_.Raw(item.object, NrbfPrimitiveSize(code));
            } else {
                item.cls->writeFields(*this, item.object);
            }
        }
    }
    current_ = 0;
}

void NrbfWriter::Finish() {
    out_.Record(NrbfRecord::MessageEnd);
    for (const Patch& p : patches_) {
        const auto it = ids_.find(p.target);
        if (it == ids_.end())
            throw NrbfError("object " + std::to_string(p.from) + ": member " + std::string(p.field) +
                            " links to an object that no owning link of the message holds");
        out_.PatchInt32(p.at, it->second);
    }
    const std::string cycle = ownership_.Check(nextId_ - 1);
    if (!cycle.empty()) throw NrbfError(cycle);
}

} // namespace zorbalo::platform
