// The MS-NRBF reader: one message, read in one pass over its top-level records into the objects of a
// class table (created once through their reader constructors, value members and arrays filled in place
// by the member that holds them, which comes first in any breadth-first writer), then one fix-up at
// MessageEnd that checks and links every reference, forward ones included. The input is hostile: every
// fault is an NrbfResult "byte N: what", never a crash, a recursion or an allocation the input does not
// justify. Refused: a read past the end; a text length over 5 bytes or 2^31 - 1, or text that is not
// UTF-8; lengths, counts and ranks that are negative or more than the bytes left allow; null runs of 0 or
// past their array; object ids that are 0, negative, used twice or past what the message can hold; a
// ClassWithId or library not defined before; a class, member name or member type other than the table's
// (members are matched by name, in any order); a record nested inside a member list; record types the
// saved game does not use (2, 3, 21, 22, undefined ones); a reference never defined, to another class or
// kind, or none where the member cannot be; an enumeration value that is not one of its values; a
// Boolean byte other than 0 and 1; a parameter of another kind; a std::array of another length; a list
// whose size passes its items or whose slots past the size are not null; a plain-pointer link to an
// object no owning link holds (a weak one whose target nobody owns simply expires); owning links in a
// cycle or a chain deeper than kNrbfMaxOwningDepth; a missing MessageEnd.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <variant>
#include <vector>

#include "platform/nrbf/NrbfClassTable.h"
#include "platform/nrbf/NrbfInput.h"
#include "platform/nrbf/NrbfOwnership.h"

namespace zorbalo::platform {

class NrbfReader {
public:
    explicit NrbfReader(const NrbfClassTable& table) : table_(table) {}

    // Reads the message that starts at input[offset] into root. On success offset is where the next message
    // starts. On failure offset stays; a root held by std::shared_ptr stays as it was, a root read in place
    // (a value object or an array) may be partly filled.
    template <class V> NrbfResult Read(std::span<const uint8_t> input, size_t& offset, V& root);
    // An object array read into several values at once: reader.Read(bytes, offset, std::tie(a, b, c)).
    template <class... T> NrbfResult Read(std::span<const uint8_t> input, size_t& offset, std::tuple<T&...>&& root) {
        return Read(input, offset, root);
    }

    // ---- Used by the member readers of the class table ------------------------------------------------
    template <class F> void Value(F& field, const NrbfMember& member);
    template <class T> void ListItems(void* items);

    // What fills a slot that a member expects: an array record, a boxed root, the system list of texts.
    struct TargetOps {
        void (*readArray)(NrbfReader&, void* target, int32_t id, NrbfRecord record, size_t at) = nullptr;
        std::shared_ptr<void> (*create)() = nullptr;
        const char* what = "";
        NrbfPrimitive boxed = NrbfPrimitive::None;
        bool stringList = false;
        size_t fixedLength = 0;
        // Copies a filled container into a second member that holds the same array (another writer
        // shares the empty array of its empty lists).
        void (*copy)(void* to, const void* from) = nullptr;
    };

private:
    enum class State : uint8_t { Empty, Expected, Defined };
    enum class Kind : uint8_t { None, Object, Array, String, Boxed };
    struct Slot {
        State state = State::Empty;
        Kind kind = Kind::None;
        int32_t layout = -1;
        int32_t listSize = -1;
        uint32_t at = 0;
        const NrbfClass* cls = nullptr;
        const TargetOps* ops = nullptr;
        void* addr = nullptr;
        std::shared_ptr<void> holder;
        uint32_t strOff = 0, strLen = 0;
        int64_t boxed = 0;
    };
    enum class Mode : uint8_t { Owning, Weak, Raw, Text };
    template <class L> static constexpr Mode ModeOf() {
        constexpr auto mode = nrbf_detail::Link<L>::mode;
        return mode == nrbf_detail::LinkMode::Owning ? Mode::Owning
               : mode == nrbf_detail::LinkMode::Weak ? Mode::Weak
                                                     : Mode::Raw;
    }
    struct Fixup {
        void* field;
        void (*fn)(NrbfReader&, Fixup&, Slot&, bool apply);
        int32_t target;
        int32_t from;
        uint32_t at;
        Mode mode;
        uint8_t choice = 0;
    };
    struct Layout {
        const NrbfClass* cls = nullptr;
        uint8_t builtin = 0; // 1 boxed value, 2 list of texts
        NrbfPrimitive code = NrbfPrimitive::None;
        uint32_t start = 0, count = 0;
    };
    struct SharedArray {
        void* to;
        int32_t id;
        uint32_t at;
        int32_t listSize;
    };
    struct RecordMember {
        std::string_view name;
        NrbfTypeInfo type;
    };

    [[noreturn]] void Fail(size_t at, std::string_view what) const { NrbfInput::Fail(at, what); }
    void Begin(std::span<const uint8_t> input, size_t offset);
    int32_t RootHeader();
    void Records();
    void Finish(size_t endAt);
    void Clear();

    int32_t Id(size_t at, int32_t id) const;
    Slot& SlotAt(int32_t id) {
        if (static_cast<size_t>(id) >= slots_.size())
            slots_.resize(std::min<size_t>(std::max<size_t>(id + 1, slots_.size() * 2), static_cast<size_t>(maxId_) + 1));
        return slots_[id];
    }
    void Expect(int32_t id, size_t at, void* addr, const NrbfClass* cls, const TargetOps* ops);
    void AddFixup(void* field, void (*fn)(NrbfReader&, Fixup&, Slot&, bool), int32_t id, size_t at, Mode mode);
    int32_t Reference(const char* what, bool nullable, size_t& at);
    [[noreturn]] void Unexpected(size_t at, uint8_t record, const char* expected) const;
    std::string_view TextOf(const Slot& s) const {
        return {reinterpret_cast<const char*>(data_.data()) + s.strOff, s.strLen};
    }
    void DefineString(int32_t id, size_t at, std::string_view text);
    // What an expected slot is waiting for, for messages.
    static std::string Wanted(const Slot& s);

    void ClassRecord(NrbfRecord record, size_t at);
    void ReadObjectValues(int32_t id, const Layout& layout, size_t at);
    void ReadBuiltin(int32_t id, const Layout& layout, size_t at);
    void ArrayRecord(NrbfRecord record, size_t at);
    void ReadMemberType(RecordMember& m, size_t at);
    // The element type of a BinaryArray of class elements; checks it names expected.
    void ArrayClassType(const std::string& expected, size_t at);
    int32_t ArrayLength(size_t at, size_t minBytesPerSlot, size_t fixed);
    NrbfTypeInfo BinaryArrayHeader(NrbfArrayKind kind, size_t at, size_t minBytes, size_t fixed, int32_t& n);

    template <class P> P Primitive(const NrbfMember* m);
    template <class P> static void CheckPrimitive(NrbfReader& r, P value, size_t at, const NrbfMember* m);
    template <class T> void Link(void* field, Mode mode, bool nullable, bool required);
    template <class C> const TargetOps& OpsOf();
    template <class C> static void ReadArray(NrbfReader& r, void* target, int32_t id, NrbfRecord record, size_t at);
    template <class T> static void ReadListItemsArray(NrbfReader& r, void* target, int32_t id, NrbfRecord record,
                                                      size_t at);
    template <class... T> static void ReadTuple(NrbfReader& r, void* target, int32_t id, NrbfRecord record, size_t at);
    template <class F> void TupleElement(F& element);
    template <class V> void VariantElement(V& element, size_t at, uint8_t record);
    template <class E, class Handler> void Elements(int32_t n, Handler&& handler);
    // The length of a run of nulls that starts at slot i of an array of n.
    int32_t NullRun(uint8_t record, size_t at, int32_t i, int32_t n);

    template <class T> static void FixObject(NrbfReader& r, Fixup& f, Slot& s, bool apply);
    template <class C> static void FixContainer(NrbfReader& r, Fixup& f, Slot& s, bool apply);
    template <class S> static void FixText(NrbfReader& r, Fixup& f, Slot& s, bool apply);
    template <class T, class Stored> static void FixListItem(NrbfReader& r, Fixup& f, Slot& s, bool apply);
    template <class V> static void FixVariant(NrbfReader& r, Fixup& f, Slot& s, bool apply);

    const NrbfClassTable& table_;
    std::span<const uint8_t> data_;
    NrbfInput in_{{}, 0};
    int32_t maxId_ = 0;
    int32_t rootId_ = 0;
    int32_t current_ = 0;
    int32_t listItems_ = 0;
    int32_t listItemsShared_ = -1;
    int32_t listSize_ = -1;
    std::vector<Slot> slots_;
    std::vector<Fixup> fixups_;
    std::vector<SharedArray> shared_;
    // The entry of shared_ the last Expect made, or -1 when it took the slot itself.
    int32_t lastShared_ = -1;
    std::vector<Layout> layouts_;
    std::vector<uint16_t> perm_;
    std::vector<RecordMember> recordMembers_;
    std::vector<std::pair<int32_t, bool>> libraries_;
    NrbfOwnership ownership_;

    template <class> friend struct NrbfFieldReader;
    template <class> friend struct NrbfListReader;
};

// ---- Member readers of the class table -------------------------------------------------------------

template <class F> void NrbfFieldReader<F>::Read(NrbfReader& reader, void* field, const NrbfMember& member) {
    reader.Value(*static_cast<F*>(field), member);
}
template <class T> void NrbfListReader<T>::ReadItems(NrbfReader& reader, void* field, const NrbfMember&) {
    reader.ListItems<T>(field);
}

// ---- Definitions -----------------------------------------------------------------------------------

template <class V> NrbfResult NrbfReader::Read(std::span<const uint8_t> input, size_t& offset, V& root) {
    try {
        Begin(input, offset);
        const size_t headerAt = in_.pos();
        const int32_t rootId = RootHeader();
        if constexpr (NrbfText<V> || NrbfOptionalText<V>) {
            AddFixup(&root, &FixText<V>, rootId, headerAt, Mode::Text);
        } else if constexpr (NrbfPrimitiveField<V> && !NrbfEnum<V>) {
            static const TargetOps boxed{nullptr, nullptr, "a boxed number", NrbfPrimitiveOf<V>(), false, 0};
            Expect(rootId, headerAt, &root, nullptr, &boxed);
        } else if constexpr (NrbfLink<V>) {
            using T = typename nrbf_detail::Link<V>::Target;
            static_assert(nrbf_detail::Link<V>::mode == nrbf_detail::LinkMode::Owning, "a root is owned");
            if constexpr (NrbfContainer<T>) AddFixup(&root, &FixContainer<T>, rootId, headerAt, Mode::Owning);
            else AddFixup(&root, &FixObject<std::shared_ptr<T>>, rootId, headerAt, Mode::Owning);
        } else if constexpr (NrbfSavedClass<V>) {
            const NrbfClass* cls = table_.Find(typeid(V));
            if (!cls) Fail(headerAt, "the value's class is not in the table");
            Expect(rootId, headerAt, &root, cls, nullptr);
        } else if constexpr (NrbfContainer<V>) {
            Expect(rootId, headerAt, &root, nullptr, &OpsOf<V>());
        } else if constexpr (NrbfTuple<V>) {
            [&]<class... T>(std::tuple<T...>*) {
                static const TargetOps tuple{&ReadTuple<T...>, nullptr, "an object array", NrbfPrimitive::None,
                                             false, sizeof...(T)};
                Expect(rootId, headerAt, &root, nullptr, &tuple);
            }(static_cast<V*>(nullptr));
        } else {
            static_assert(sizeof(V) == 0, "a value kind the saved-game format cannot hold as a message");
        }
        Records();
        offset = in_.pos();
    } catch (const NrbfError& e) {
        Clear();
        return {e.what()};
    }
    Clear();
    return {};
}

template <class P> void NrbfReader::CheckPrimitive(NrbfReader& r, P value, size_t at, const NrbfMember* m) {
    if constexpr (NrbfEnum<P>) {
        const auto raw = static_cast<int64_t>(static_cast<std::underlying_type_t<P>>(value));
        if (!NrbfEnumValid<P>(raw) && !(m && m->hasAlsoValid && raw == m->alsoValid))
            r.Fail(at, (m ? "member " + m->name + " holds " : std::string("an element holds ")) + std::to_string(raw) +
                           ", which is not a value of its enumeration");
    } else {
        (void)r, (void)value, (void)at, (void)m;
    }
}

template <class P> P NrbfReader::Primitive(const NrbfMember* m) {
    const size_t at = in_.pos();
    if constexpr (std::is_same_v<P, bool>) {
        const uint8_t b = in_.Byte();
        if (b > 1) Fail(at, "a Boolean byte is " + std::to_string(b) + ", not 0 or 1");
        return b == 1;
    } else if constexpr (NrbfEnum<P>) {
        const P value = static_cast<P>(in_.Get<std::underlying_type_t<P>>());
        CheckPrimitive(*this, value, at, m);
        return value;
    } else {
        return in_.Get<P>();
    }
}

template <class C> const NrbfReader::TargetOps& NrbfReader::OpsOf() {
    static const TargetOps ops{&ReadArray<C>,
                               [] { return std::static_pointer_cast<void>(std::make_shared<C>()); },
                               "an array",
                               NrbfPrimitive::None,
                               NrbfText<typename C::value_type>,
                               NrbfFixedLength<C>::value,
                               [](void* to, const void* from) { *static_cast<C*>(to) = *static_cast<const C*>(from); }};
    return ops;
}

template <class F> void NrbfReader::Value(F& field, const NrbfMember& member) {
    if constexpr (NrbfPrimitiveField<F>) {
        field = Primitive<F>(&member);
    } else if constexpr (NrbfText<F> || NrbfOptionalText<F>) {
        const size_t at = in_.pos();
        const uint8_t b = in_.Byte();
        if (b == static_cast<uint8_t>(NrbfRecord::BinaryObjectString)) {
            const int32_t id = Id(at, in_.Int32());
            const std::string_view text = in_.Text();
            DefineString(id, at, text);
            if constexpr (NrbfText<F>) field.assign(text.data(), text.size());
            else field.emplace(text);
        } else if (b == static_cast<uint8_t>(NrbfRecord::MemberReference)) {
            AddFixup(&field, &FixText<F>, Id(at, in_.Int32()), at, Mode::Text);
        } else if (b == static_cast<uint8_t>(NrbfRecord::ObjectNull)) {
            if constexpr (NrbfText<F>) Fail(at, "member " + member.name + " is none, which a text may not be");
            else field.reset();
        } else {
            Unexpected(at, b, "a text");
        }
    } else if constexpr (NrbfLink<F>) {
        using L = nrbf_detail::Link<F>;
        using T = typename L::Target;
        if constexpr (NrbfContainer<T>) {
            size_t at;
            const int32_t id = Reference("an array", true, at);
            if (!id) {
                if (member.required) Fail(at, "member " + member.name + " is none, which it may not be");
                field.reset();
                return;
            }
            Slot& s = SlotAt(id);
            if (s.state == State::Empty) {
                s.state = State::Expected;
                s.ops = &OpsOf<T>();
                s.at = static_cast<uint32_t>(at);
            }
            AddFixup(&field, &FixContainer<T>, id, at, Mode::Owning);
        } else {
            constexpr Mode mode = ModeOf<F>();
            size_t at;
            const int32_t id = Reference("an object", true, at);
            if (!id) {
                if (member.required) Fail(at, "member " + member.name + " is none, which it may not be");
                field = F{};
                return;
            }
            AddFixup(&field, &FixObject<F>, id, at, mode);
        }
    } else if constexpr (NrbfContainer<F>) {
        size_t at;
        const int32_t id = Reference("an array", false, at);
        if (!id) Fail(at, "member " + member.name + " is none, which an array member may not be");
        Expect(id, at, &field, nullptr, &OpsOf<F>());
    } else {
        size_t at;
        const int32_t id = Reference("an object", false, at);
        if (!id) Fail(at, "member " + member.name + " is none, which a value member may not be");
        const NrbfClass* cls = table_.Find(typeid(F));
        if (!cls) Fail(at, "member " + member.name + " is of a class that is not in the table");
        Expect(id, at, &field, cls, nullptr);
    }
}

template <class T> void NrbfReader::ListItems(void* items) {
    size_t at;
    const int32_t id = Reference("an array", false, at);
    if (!id) Fail(at, "a list's items are none");
    using Items = typename NrbfListOf<T>::Items;
    static const TargetOps ops{&ReadListItemsArray<T>, nullptr, "a list's items", NrbfPrimitive::None, false, 0,
                               [](void* to, const void* from) {
                                   *static_cast<Items*>(to) = *static_cast<const Items*>(from);
                               }};
    Expect(id, at, items, nullptr, &ops);
    listItems_ = id;
    listItemsShared_ = lastShared_;
}

// Reads n array slots: references, nulls and null runs (and, where the handler takes them, texts and
// typed numbers), calling handler.Ref(i, id, at), handler.Null(i, count, at), handler.Text(i, id, text, at),
// handler.Number(i, record byte, at).
template <class E, class Handler> void NrbfReader::Elements(int32_t n, Handler&& handler) {
    for (int32_t i = 0; i < n;) {
        const size_t at = in_.pos();
        const uint8_t b = in_.Byte();
        switch (static_cast<NrbfRecord>(b)) {
        case NrbfRecord::MemberReference: handler.Ref(i, Id(at, in_.Int32()), at); ++i; break;
        case NrbfRecord::ObjectNull: handler.Null(i, 1, at); ++i; break;
        case NrbfRecord::ObjectNullMultiple256:
        case NrbfRecord::ObjectNullMultiple: {
            const int32_t count = NullRun(b, at, i, n);
            handler.Null(i, count, at);
            i += count;
            break;
        }
        case NrbfRecord::BinaryObjectString:
            if constexpr (requires { handler.Text(i, 0, std::string_view{}, at); }) {
                const int32_t id = Id(at, in_.Int32());
                const std::string_view text = in_.Text();
                DefineString(id, at, text);
                handler.Text(i, id, text, at);
                ++i;
                break;
            } else {
                Unexpected(at, b, "an element");
            }
        case NrbfRecord::MemberPrimitiveTyped:
            if constexpr (requires { handler.Number(i, at); }) {
                handler.Number(i, at);
                ++i;
                break;
            } else {
                Unexpected(at, b, "an element");
            }
        default: Unexpected(at, b, "an element");
        }
    }
}

template <class C> void NrbfReader::ReadArray(NrbfReader& r, void* target, int32_t id, NrbfRecord record, size_t at) {
    C& c = *static_cast<C*>(target);
    using E = typename C::value_type;
    constexpr size_t fixed = NrbfFixedLength<C>::value;
    auto& in = r.in_;
    auto size = [&](int32_t n) {
        if constexpr (fixed == 0) c.resize(static_cast<size_t>(n));
    };
    if constexpr (NrbfPrimitiveField<E>) {
        if (record != NrbfRecord::ArraySinglePrimitive) r.Unexpected(at, static_cast<uint8_t>(record), "an array of numbers");
        const size_t lengthAt = in.pos();
        const int32_t n = in.Int32();
        const uint8_t code = in.Byte();
        if (code != static_cast<uint8_t>(NrbfPrimitiveOf<E>()))
            r.Fail(lengthAt + 4, "an array of type " + std::to_string(code) + " where one of type " +
                                     std::to_string(static_cast<int>(NrbfPrimitiveOf<E>())) + " is expected");
        if (n < 0 || static_cast<size_t>(n) > in.left() / sizeof(E))
            r.Fail(lengthAt, "an array of " + std::to_string(n) + " numbers does not fit in the bytes left");
        if (fixed && static_cast<size_t>(n) != fixed)
            r.Fail(lengthAt, "an array of " + std::to_string(n) + " elements where " + std::to_string(fixed) + " belong");
        size(n);
        if constexpr (std::is_same_v<E, bool> || NrbfEnum<E>) {
            for (int32_t i = 0; i < n; ++i) c[i] = r.Primitive<E>(nullptr);
        } else if (n > 0) {
            std::memcpy(c.data(), in.here(), static_cast<size_t>(n) * sizeof(E));
            in.Skip(static_cast<size_t>(n) * sizeof(E));
        }
    } else if constexpr (NrbfText<E>) {
        if (record != NrbfRecord::ArraySingleString) r.Unexpected(at, static_cast<uint8_t>(record), "an array of texts");
        const int32_t listSize = r.slots_[id].listSize;
        if (listSize < 0) r.Fail(at, "an array of texts where the system list of texts belongs");
        const int32_t n = r.ArrayLength(at + 5, 1, 0);
        if (listSize > n) r.Fail(at, "a list of " + std::to_string(listSize) + " texts has only " + std::to_string(n) + " slots");
        size(listSize);
        struct Handler {
            NrbfReader& r;
            C& c;
            int32_t size;
            void Ref(int32_t i, int32_t ref, size_t at) {
                if (i >= size) r.Fail(at, "a list's slot past its size is not null");
                r.AddFixup(&c[i], &FixText<std::string>, ref, at, Mode::Text);
            }
            void Null(int32_t i, int32_t, size_t at) {
                if (i < size) r.Fail(at, "a list of texts holds none below its size");
            }
            void Text(int32_t i, int32_t, std::string_view text, size_t at) {
                if (i >= size) r.Fail(at, "a list's slot past its size is not null");
                c[i].assign(text.data(), text.size());
            }
        };
        r.Elements<E>(n, Handler{r, c, listSize});
    } else if constexpr (NrbfVariant<E>) {
        if (record != NrbfRecord::ArraySingleObject) r.Unexpected(at, static_cast<uint8_t>(record), "an object array");
        const int32_t n = r.ArrayLength(at + 5, 1, fixed);
        size(n);
        for (int32_t i = 0; i < n;) {
            const size_t elementAt = in.pos();
            const uint8_t b = in.Byte();
            if (b == static_cast<uint8_t>(NrbfRecord::ObjectNullMultiple256) ||
                b == static_cast<uint8_t>(NrbfRecord::ObjectNullMultiple)) {
                const int32_t count = r.NullRun(b, elementAt, i, n);
                for (int32_t k = 0; k < count; ++k)
                    r.VariantElement(c[i + k], elementAt, static_cast<uint8_t>(NrbfRecord::ObjectNull));
                i += count;
            } else {
                r.VariantElement(c[i], elementAt, b);
                ++i;
            }
        }
    } else if constexpr (NrbfContainer<E>) {
        using Inner = typename E::value_type;
        int32_t n;
        const NrbfTypeInfo type = r.BinaryArrayHeader(NrbfArrayKind::Jagged, at, 5, fixed, n);
        if (type.type != NrbfBinaryType::PrimitiveArray || type.primitive != NrbfPrimitiveOf<Inner>())
            r.Fail(at, "a jagged array of another element type");
        size(n);
        struct Handler {
            NrbfReader& r;
            C& c;
            void Ref(int32_t i, int32_t ref, size_t at) { r.Expect(ref, at, &c[i], nullptr, &r.OpsOf<E>()); }
            void Null(int32_t, int32_t, size_t at) { r.Fail(at, "an element of a jagged array is none"); }
        };
        r.Elements<E>(n, Handler{r, c});
    } else {
        constexpr bool isLink = NrbfLink<E>;
        using T = typename nrbf_detail::Unlinked<E>::type;
        int32_t n;
        const NrbfTypeInfo type = r.BinaryArrayHeader(NrbfArrayKind::Single, at, isLink ? 1 : 5, fixed, n);
        if (!(type == NrbfClassType<T>()))
            r.Fail(at, "an array of " + type.className + " where one of " + NrbfClassName<T>() + " is expected");
        size(n);
        struct Handler {
            NrbfReader& r;
            C& c;
            void Ref(int32_t i, int32_t ref, size_t at) {
                if constexpr (isLink) {
                    r.AddFixup(&c[i], &FixObject<E>, ref, at, ModeOf<E>());
                } else {
                    const NrbfClass* cls = r.table_.Find(typeid(T));
                    if (!cls) r.Fail(at, "an array element of a class that is not in the table");
                    r.Expect(ref, at, &c[i], cls, nullptr);
                }
            }
            void Null(int32_t, int32_t, size_t at) {
                if constexpr (!isLink) r.Fail(at, "an element of an array of values is none");
            }
        };
        r.Elements<E>(n, Handler{r, c});
    }
    (void)id;
}

template <class T>
void NrbfReader::ReadListItemsArray(NrbfReader& r, void* target, int32_t id, NrbfRecord record, size_t at) {
    using List = NrbfListOf<T>;
    using Element = typename List::Element;
    using Items = typename List::Items;
    using Stored = typename Items::value_type::element_type;
    using ArrayElement = typename List::ArrayElement;
    if (record != NrbfRecord::BinaryArray) r.Unexpected(at, static_cast<uint8_t>(record), "a list's items");
    Items& items = *static_cast<Items*>(target);
    const int32_t listSize = r.slots_[id].listSize;
    if (listSize < 0) r.Fail(at, "a list's items come without the list's size");
    int32_t n;
    const NrbfTypeInfo type = r.BinaryArrayHeader(NrbfArrayKind::Single, at, 1, 0, n);
    if (!(type == NrbfClassType<ArrayElement>()))
        r.Fail(at, "a list's items are an array of " + type.className + ", not of " + NrbfClassName<ArrayElement>());
    if (listSize > n)
        r.Fail(at, "a list of size " + std::to_string(listSize) + " has only " + std::to_string(n) + " slots");
    items.clear();
    items.resize(static_cast<size_t>(listSize));
    struct Handler {
        NrbfReader& r;
        Items& items;
        int32_t size;
        void Ref(int32_t i, int32_t ref, size_t at) {
            if (i >= size) r.Fail(at, "a list's slot past its size is not null");
            r.AddFixup(&items[i], &FixListItem<Element, Stored>, ref, at, Mode::Owning);
        }
        void Null(int32_t i, int32_t, size_t at) {
            if (!List::allowsNone && i < size) r.Fail(at, "a list holds none below its size");
        }
    };
    r.Elements<Element>(n, Handler{r, items, listSize});
}

template <class... T> void NrbfReader::ReadTuple(NrbfReader& r, void* target, int32_t, NrbfRecord record, size_t at) {
    auto& t = *static_cast<std::tuple<T...>*>(target);
    if (record != NrbfRecord::ArraySingleObject) r.Unexpected(at, static_cast<uint8_t>(record), "an object array");
    r.ArrayLength(at + 5, 1, sizeof...(T));
    std::apply([&](auto&... e) { (r.TupleElement(e), ...); }, t);
}

template <class F> void NrbfReader::TupleElement(F& element) {
    static const NrbfMember member{"an element", NrbfTypeOf<std::remove_cvref_t<F>>()};
    if constexpr (NrbfPrimitiveField<std::remove_cvref_t<F>>) {
        using P = std::remove_cvref_t<F>;
        const size_t at = in_.pos();
        const uint8_t b = in_.Byte();
        if (b != static_cast<uint8_t>(NrbfRecord::MemberPrimitiveTyped)) Unexpected(at, b, "a typed number");
        if (in_.Byte() != static_cast<uint8_t>(NrbfPrimitiveOf<P>())) Fail(at, "a number of another type");
        element = Primitive<P>(nullptr);
    } else {
        Value(element, member);
    }
}

template <class V> void NrbfReader::VariantElement(V& element, size_t at, uint8_t record) {
    switch (static_cast<NrbfRecord>(record)) {
    case NrbfRecord::MemberPrimitiveTyped: {
        const uint8_t code = in_.Byte();
        bool found = false;
        [&]<class... A>(std::variant<A...>*) {
            (
                [&] {
                    if constexpr (NrbfNumber<A>) {
                        if (!found && code == static_cast<uint8_t>(NrbfPrimitiveOf<A>())) {
                            found = true;
                            element = Primitive<A>(nullptr);
                        }
                    }
                }(),
                ...);
        }(static_cast<V*>(nullptr));
        if (!found) Fail(at, "a parameter is a number of type " + std::to_string(code) + ", which it may not be");
        break;
    }
    case NrbfRecord::BinaryObjectString: {
        const int32_t id = Id(at, in_.Int32());
        const std::string_view text = in_.Text();
        DefineString(id, at, text);
        if constexpr (requires { element = std::string(text); }) element = std::string(text);
        else Fail(at, "a parameter is a text, which it may not be");
        break;
    }
    case NrbfRecord::MemberReference:
        // Owning or not is decided at the fix-up, by the class of the object.
        AddFixup(&element, &FixVariant<V>, Id(at, in_.Int32()), at, Mode::Weak);
        break;
    case NrbfRecord::ObjectNull: {
        bool found = false;
        [&]<class... A>(std::variant<A...>*) {
            (
                [&] {
                    if constexpr (std::is_pointer_v<A>) {
                        if (!found) element = A{}, found = true;
                    }
                }(),
                ...);
        }(static_cast<V*>(nullptr));
        if (!found) Fail(at, "a parameter is none, which it may not be");
        break;
    }
    default: Unexpected(at, record, "a parameter");
    }
}

template <class T> void NrbfReader::FixObject(NrbfReader& r, Fixup& f, Slot& s, bool apply) {
    using L = nrbf_detail::Link<T>;
    using Target = typename L::Target;
    if (!apply) {
        if (s.kind != Kind::Object)
            r.Fail(f.at, "reference to object " + std::to_string(f.target) + ", which is not an object of class " +
                             NrbfClassName<Target>());
        if (!s.cls->IsA(typeid(Target)))
            r.Fail(f.at, "reference to object " + std::to_string(f.target) + " of class " + s.cls->name +
                             ", where one of class " + NrbfClassName<Target>() + " belongs");
        if (f.mode != Mode::Raw && !s.holder)
            r.Fail(f.at, "reference to object " + std::to_string(f.target) + ", which is a value member of another");
        return;
    }
    auto* p = static_cast<Target*>(s.cls->Upcast(s.addr, typeid(Target)));
    T& field = *static_cast<T*>(f.field);
    if constexpr (L::mode == nrbf_detail::LinkMode::Raw) field = p;
    else field = std::shared_ptr<Target>(s.holder, p);
}

template <class C> void NrbfReader::FixContainer(NrbfReader& r, Fixup& f, Slot& s, bool apply) {
    if (!apply) {
        if (s.kind != Kind::Array || s.ops != &r.OpsOf<C>() || !s.holder)
            r.Fail(f.at, "reference to object " + std::to_string(f.target) + ", which is not an array of this kind");
        return;
    }
    *static_cast<std::shared_ptr<C>*>(f.field) = std::static_pointer_cast<C>(s.holder);
}

template <class S> void NrbfReader::FixText(NrbfReader& r, Fixup& f, Slot& s, bool apply) {
    if (!apply) {
        if (s.kind != Kind::String)
            r.Fail(f.at, "reference to object " + std::to_string(f.target) + ", which is not a text");
        return;
    }
    const std::string_view text = r.TextOf(s);
    *static_cast<S*>(f.field) = std::string(text);
}

template <class T, class Stored> void NrbfReader::FixListItem(NrbfReader& r, Fixup& f, Slot& s, bool apply) {
    if (!apply) {
        if (s.kind != Kind::Object || !s.cls->IsA(typeid(T)) || !s.holder)
            r.Fail(f.at, "a list holds object " + std::to_string(f.target) + ", which is not of class " +
                             NrbfClassName<T>());
        if (!s.cls->IsA(typeid(Stored)))
            r.Fail(f.at, "class " + s.cls->name + " does not list the base its list stores it as");
        return;
    }
    *static_cast<std::shared_ptr<Stored>*>(f.field) =
        std::shared_ptr<Stored>(s.holder, static_cast<Stored*>(s.cls->Upcast(s.addr, typeid(Stored))));
}

template <class V> void NrbfReader::FixVariant(NrbfReader& r, Fixup& f, Slot& s, bool apply) {
    V& element = *static_cast<V*>(f.field);
    if (!apply) {
        if (s.kind == Kind::String) {
            bool has = false;
            [&]<class... A>(std::variant<A...>*) { has = (NrbfText<A> || ...); }(static_cast<V*>(nullptr));
            if (!has) r.Fail(f.at, "a parameter refers to a text, which it may not");
            f.mode = Mode::Text;
            return;
        }
        if (s.kind == Kind::Boxed) {
            bool found = false;
            [&]<class... A>(std::variant<A...>*) {
                uint8_t index = 0;
                (
                    [&] {
                        if constexpr (NrbfEnum<A>) {
                            if (!found && s.cls->type == typeid(A)) found = true, f.choice = index;
                        }
                        ++index;
                    }(),
                    ...);
            }(static_cast<V*>(nullptr));
            if (!found) r.Fail(f.at, "a parameter is a boxed " + s.cls->name + ", which it may not be");
            if (!s.cls->enumValid(s.boxed))
                r.Fail(f.at, "a parameter holds " + std::to_string(s.boxed) + ", which is not a value of " + s.cls->name);
            f.mode = Mode::Weak;
            return;
        }
        if (s.kind != Kind::Object) r.Fail(f.at, "a parameter refers to object " + std::to_string(f.target) + " of another kind");
        bool owning;
        if constexpr (requires { NrbfVariantTraits<V>::OwnsTarget(s.cls->type); }) {
            owning = NrbfVariantTraits<V>::OwnsTarget(s.cls->type);
        } else {
            bool hasOwning = false;
            [&]<class... A>(std::variant<A...>*) {
                hasOwning = ((NrbfLink<A> && !std::is_pointer_v<A>) || ...);
            }(static_cast<V*>(nullptr));
            owning = hasOwning;
        }
        bool found = false;
        [&]<class... A>(std::variant<A...>*) {
            uint8_t index = 0;
            (
                [&] {
                    if constexpr (NrbfLink<A>) {
                        using Target = typename nrbf_detail::Link<A>::Target;
                        const bool alternativeOwns = !std::is_pointer_v<A>;
                        if (!found && alternativeOwns == owning && s.cls->IsA(typeid(Target)))
                            found = true, f.choice = index;
                    }
                    ++index;
                }(),
                ...);
        }(static_cast<V*>(nullptr));
        if (!found) r.Fail(f.at, "a parameter refers to an object of class " + s.cls->name + ", which it may not");
        if (owning) {
            if (!s.holder) r.Fail(f.at, "a parameter owns a value member of another object");
            f.mode = Mode::Owning;
            r.ownership_.Add(f.from, f.target);
        } else {
            f.mode = Mode::Raw;
        }
        return;
    }
    if (f.mode == Mode::Text) {
        [&]<class... A>(std::variant<A...>*) {
            (
                [&] {
                    if constexpr (NrbfText<A>) element = A(r.TextOf(s));
                }(),
                ...);
        }(static_cast<V*>(nullptr));
        return;
    }
    [&]<class... A>(std::variant<A...>*) {
        uint8_t index = 0;
        (
            [&] {
                if (index++ != f.choice) return;
                if constexpr (NrbfEnum<A>) {
                    element = static_cast<A>(s.boxed);
                } else if constexpr (NrbfLink<A>) {
                    using Target = typename nrbf_detail::Link<A>::Target;
                    auto* p = static_cast<Target*>(s.cls->Upcast(s.addr, typeid(Target)));
                    if constexpr (std::is_pointer_v<A>) element = A(p);
                    else element = A(std::shared_ptr<Target>(s.holder, p));
                }
            }(),
            ...);
    }(static_cast<V*>(nullptr));
}

} // namespace zorbalo::platform
