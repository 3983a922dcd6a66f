// The table of saved classes one program writes and reads: for each class its record name, its members
// as written (names with their base-class prefixes, declared types, where each field lies in the object)
// and the functions that write, create and fill it. Built once from the classes' traits and Fields lists.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/nrbf/FieldMarks.h"
#include "platform/nrbf/NrbfFieldKind.h"

namespace zorbalo::platform {

class NrbfReader;
class NrbfWriter;

// How a member of a class record is read into its field (NrbfReader.h defines these).
template <class F> struct NrbfFieldReader {
    static void Read(NrbfReader& reader, void* field, const struct NrbfMember& member);
};
template <class T> struct NrbfListReader {
    static void ReadItems(NrbfReader& reader, void* field, const struct NrbfMember& member);
};
// How an object of a class writes its members (NrbfWriter.h defines it).
template <class T> struct NrbfObjectWriter {
    static void WriteFields(NrbfWriter& writer, const void* object);
};

enum class NrbfMemberRole : uint8_t { Field, WrittenAsNone, ListItems, ListSize, ListVersion, EnumValue };

struct NrbfMember {
    std::string name;
    NrbfTypeInfo type;
    size_t offset = 0;
    void (*read)(NrbfReader&, void*, const NrbfMember&) = nullptr;
    NrbfMemberRole role = NrbfMemberRole::Field;
    bool required = false;
    bool hasAlsoValid = false;
    int64_t alsoValid = 0;
};

struct NrbfClass {
    std::string name;
    bool system = false;
    std::type_index type = typeid(void);
    uint32_t index = 0;
    std::vector<NrbfMember> members;
    // A new object read as an object of its own; null for a class read only in place.
    std::shared_ptr<void> (*create)() = nullptr;
    void (*writeFields)(NrbfWriter&, const void*) = nullptr;
    // The class itself and its listed bases, with the pointer adjustment to each.
    std::vector<std::pair<std::type_index, void* (*)(void*)>> upcasts;
    // A boxed enumeration: its one member "value__" and its check.
    bool (*enumValid)(int64_t) = nullptr;
    // A model list's own rule on its fields and size (a bounded list's maximum): what is wrong, or null.
    const char* (*listFault)(const void* list, int32_t size) = nullptr;

    void* Upcast(void* object, std::type_index to) const {
        for (const auto& [type, cast] : upcasts)
            if (type == to) return cast(object);
        return nullptr;
    }
    bool IsA(std::type_index to) const {
        for (const auto& u : upcasts)
            if (u.first == to) return true;
        return false;
    }
};

namespace nrbf_detail {

template <class M, class... Marks> constexpr bool HasMark = (std::is_same_v<M, Marks> || ...);
template <class... Marks> struct AlsoValidOf {
    static constexpr bool has = false;
    static constexpr int64_t value = 0;
};
template <int64_t V, class... Rest> struct AlsoValidOf<AlsoValidMark<V>, Rest...> {
    static constexpr bool has = true;
    static constexpr int64_t value = V;
};
template <class First, class... Rest> struct AlsoValidOf<First, Rest...> : AlsoValidOf<Rest...> {};

struct FieldCounter {
    size_t count = 0;
    template <class F, class... Marks> void operator()(std::string_view, F&, Marks...) {
        if constexpr (!HasMark<NotStoredMark, Marks...>) ++count;
    }
};

template <class T> struct BaseList {
    using Type = NrbfBases<>;
};
template <class T>
    requires requires { typename NrbfClassTraits<T>::Bases; }
struct BaseList<T> {
    using Type = typename NrbfClassTraits<T>::Bases;
};

// Walks a prototype's Fields list and records each stored member.
struct LayoutVisitor {
    const char* base;
    std::vector<NrbfMember>* members;
    // Stored field counts of the bases, root-most first, with their prefixes.
    std::vector<std::pair<size_t, std::string_view>> bases;
    size_t index = 0;

    std::string NameOf(std::string_view name) const {
        for (const auto& [count, prefix] : bases)
            if (index < count) return std::string(prefix) + "+" + std::string(name);
        return std::string(name);
    }

    template <class F, class... Marks> void operator()(std::string_view name, F& field, Marks...) {
        if constexpr (!HasMark<NotStoredMark, Marks...>) {
            NrbfMember m;
            m.name = NameOf(name);
            m.offset = static_cast<size_t>(reinterpret_cast<const char*>(&field) - base);
            m.required = HasMark<RequiredMark, Marks...>;
            if constexpr (HasMark<WrittenAsNoneMark, Marks...>) {
                m.type = {NrbfBinaryType::Object, NrbfPrimitive::None, {}};
                m.role = NrbfMemberRole::WrittenAsNone;
            } else {
                m.type = NrbfTypeOf<F>();
                m.read = &NrbfFieldReader<F>::Read;
                m.hasAlsoValid = AlsoValidOf<Marks...>::has;
                m.alsoValid = AlsoValidOf<Marks...>::value;
            }
            members->push_back(std::move(m));
            ++index;
        }
    }
};

template <class T, class B> void* UpcastTo(void* p) { return static_cast<B*>(static_cast<T*>(p)); }

} // namespace nrbf_detail

class NrbfClassTable {
public:
    // library: the one library name every class of this table is written with.
    explicit NrbfClassTable(std::string library) : library_(std::move(library)) {}
    NrbfClassTable(const NrbfClassTable&) = delete;
    NrbfClassTable& operator=(const NrbfClassTable&) = delete;

    const std::string& library() const { return library_; }
    size_t size() const { return classes_.size(); }

    // Registers a saved class. Its layout is taken from one object made by its reader constructor (or
    // its default constructor for a class read only in place), which must have no side effects.
    template <class T> void Add();
    // Registers an enumeration that is written boxed (a parameter): a record of its name, member "value__".
    template <class E> void AddEnum();

    const NrbfClass* Find(std::type_index type) const {
        const auto it = byType_.find(type);
        return it == byType_.end() ? nullptr : it->second;
    }
    // The same by the type's own description, first by its address (no hashing of the type's name), which is
    // the one the table was given unless the type also comes from a shared library.
    const NrbfClass* Find(const std::type_info& type) const {
        const auto it = byTypeInfo_.find(&type);
        return it != byTypeInfo_.end() ? it->second : Find(std::type_index(type));
    }
    const NrbfClass* Find(std::string_view name) const {
        const auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : it->second;
    }

private:
    NrbfClass& NewClass(std::string name, const std::type_info& type);

    std::string library_;
    std::vector<std::unique_ptr<NrbfClass>> classes_;
    std::unordered_map<std::type_index, const NrbfClass*> byType_;
    std::unordered_map<const std::type_info*, const NrbfClass*> byTypeInfo_;
    std::unordered_map<std::string_view, const NrbfClass*> byName_;
};

template <class T> void NrbfClassTable::Add() {
    static_assert(NrbfSavedClass<T>, "NrbfClassTraits<T> gives the class's record name");
    using Traits = NrbfClassTraits<T>;
    NrbfClass& cls = NewClass(std::string(Traits::name), typeid(T));
    cls.system = NrbfSystemClass<T>();
    cls.writeFields = &NrbfObjectWriter<T>::WriteFields;
    if constexpr (NrbfCreatable<T>) {
        cls.create = [] { return std::static_pointer_cast<void>(std::shared_ptr<T>(Traits::Create())); };
    }
    cls.upcasts.emplace_back(typeid(T), [](void* p) { return p; });

    std::shared_ptr<T> prototype;
    if constexpr (NrbfCreatable<T>) prototype = Traits::Create();
    else prototype = std::make_shared<T>();
    const char* base = reinterpret_cast<const char*>(prototype.get());

    nrbf_detail::LayoutVisitor layout{base, &cls.members, {}, 0};
    [&]<class... B>(NrbfBases<B...>) {
        (cls.upcasts.emplace_back(typeid(typename B::Type), &nrbf_detail::UpcastTo<T, typename B::Type>), ...);
        std::vector<std::pair<size_t, std::string_view>> counts;
        (
            [&] {
                using Base = typename B::Type;
                nrbf_detail::FieldCounter counter;
                if constexpr (NrbfHasFields<Base>) static_cast<Base&>(*prototype).Base::Fields(counter);
                counts.emplace_back(counter.count, B::name);
            }(),
            ...);
        layout.bases.assign(counts.rbegin(), counts.rend());
    }(typename nrbf_detail::BaseList<T>::Type{});

    if constexpr (NrbfList<T>) {
        NrbfMember items;
        items.name = "List`1+_items";
        items.type = NrbfClassType<typename NrbfListOf<T>::ArrayElement>("[]");
        items.offset = static_cast<size_t>(reinterpret_cast<const char*>(&Traits::ListItems(*prototype)) - base);
        items.read = &NrbfListReader<T>::ReadItems;
        items.role = NrbfMemberRole::ListItems;
        items.required = true;
        cls.members.push_back(std::move(items));
        NrbfMember size;
        size.name = "List`1+_size";
        size.type = {NrbfBinaryType::Primitive, NrbfPrimitive::Int32, {}};
        size.role = NrbfMemberRole::ListSize;
        cls.members.push_back(size);
        size.name = "List`1+_version";
        size.role = NrbfMemberRole::ListVersion;
        cls.members.push_back(std::move(size));
        if constexpr (requires(const T& l) { Traits::ListFault(l, int32_t{}); }) {
            cls.listFault = [](const void* l, int32_t n) { return Traits::ListFault(*static_cast<const T*>(l), n); };
        }
    }
    if constexpr (NrbfHasFields<T>) prototype->Fields(layout);
}

template <class E> void NrbfClassTable::AddEnum() {
    static_assert(requires { NrbfEnumTraits<E>::name; }, "a boxed enumeration needs NrbfEnumTraits<E>::name");
    NrbfClass& cls = NewClass(std::string(NrbfEnumTraits<E>::name), typeid(E));
    cls.enumValid = &NrbfEnumValid<E>;
    cls.upcasts.emplace_back(typeid(E), [](void* p) { return p; });
    NrbfMember value;
    value.name = "value__";
    value.type = {NrbfBinaryType::Primitive, NrbfPrimitiveOf<E>(), {}};
    value.role = NrbfMemberRole::EnumValue;
    cls.members.push_back(std::move(value));
}

} // namespace zorbalo::platform
