// The MS-NRBF writer: one value (a text, a number, a saved object with everything it owns, an array, a
// list of texts, an object array) as one complete message, objects breadth-first at top level.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/nrbf/NrbfClassTable.h"
#include "platform/nrbf/NrbfOutput.h"
#include "platform/nrbf/NrbfOwnership.h"

namespace zorbalo::platform {

class NrbfWriter {
public:
    explicit NrbfWriter(const NrbfClassTable& table) : table_(table) {}

    // Appends one message holding root to out, or appends nothing and answers what the reader would
    // refuse in it.
    template <class V> NrbfResult Write(std::vector<uint8_t>& out, const V& root);

    // ---- Used by the visitor of the Fields lists -----------------------------------------------------
    template <class F, class... Marks> void Member(std::string_view name, const F& field, Marks...);
    template <class T> void ListBase(const T& list);

private:
    struct Pending {
        const void* object;
        void (*write)(NrbfWriter&, const void*, int32_t);
        int32_t id;
        const NrbfClass* cls;
    };
    struct Patch {
        size_t at;
        const void* target;
        int32_t from;
        std::string_view field;
    };

    void Begin();
    void Finish();
    [[noreturn]] void Fail(std::string_view what) const;
    void Library();
    void Header(int32_t rootId);
    int32_t NewId() { return nextId_++; }
    void Ref(int32_t id) {
        out_.Record(NrbfRecord::MemberReference);
        out_.Int32(id);
    }
    void Null() { out_.Record(NrbfRecord::ObjectNull); }
    void Nulls(int32_t count);
    void TypeExtra(const NrbfTypeInfo& type);
    void ClassRecord(const NrbfClass& cls, int32_t id);
    void String(std::string_view text);
    void BoxedRoot(NrbfPrimitive code, const void* value, size_t size);

    template <class P> void Primitive(const P& value, bool hasAlso, int64_t also);
    template <class T> const NrbfClass& ClassOf(const T* object, const void*& mostDerived) const;
    template <class T> int32_t Owning(const T* object);
    template <class T> void NonOwning(const T* object);
    template <class T> int32_t ValueObject(const T& object);
    template <class C> int32_t Container(const C& container, bool shared);
    template <class E> void Element(const E& element);
    template <class V> void VariantElement(const V& element);
    template <class F> void TupleElement(const F& element);
    template <class C> static void WriteArray(NrbfWriter& w, const void* container, int32_t id);
    template <class T> static void WriteListItems(NrbfWriter& w, const void* list, int32_t id);
    template <class T> static void WriteObject(NrbfWriter& w, const void* object, int32_t id);
    template <class E> static void WriteBoxedEnum(NrbfWriter& w, const void* value, int32_t id);
    template <class... T> static void WriteTuple(NrbfWriter& w, const void* tuple, int32_t id);
    void Drain();

    const NrbfClassTable& table_;
    NrbfOutput out_;
    int32_t nextId_ = 1;
    int32_t current_ = 0;
    std::string_view field_;
    bool libraryWritten_ = false;
    std::unordered_map<const void*, int32_t> ids_;
    std::vector<Pending> queue_;
    std::vector<int32_t> classIds_;
    std::vector<Patch> patches_;
    NrbfOwnership ownership_;

    template <class> friend struct NrbfObjectWriter;
};

// ---- The visitor -----------------------------------------------------------------------------------

namespace nrbf_detail {
struct WriteVisitor {
    NrbfWriter& writer;
    template <class F, class... Marks> void operator()(std::string_view name, F& field, Marks... marks) {
        if constexpr (!HasMark<NotStoredMark, Marks...>) writer.Member(name, field, marks...);
    }
};
} // namespace nrbf_detail

template <class T> void NrbfObjectWriter<T>::WriteFields(NrbfWriter& writer, const void* object) {
    T& obj = *const_cast<T*>(static_cast<const T*>(object));
    if constexpr (NrbfList<T>) writer.ListBase(obj);
    if constexpr (NrbfHasFields<T>) {
        nrbf_detail::WriteVisitor visitor{writer};
        obj.Fields(visitor);
    }
}

// ---- Definitions -----------------------------------------------------------------------------------

template <class V> NrbfResult NrbfWriter::Write(std::vector<uint8_t>& out, const V& root) {
    try {
        Begin();
        if constexpr (NrbfText<V>) {
            Header(1);
            String(root);
        } else if constexpr (NrbfPrimitiveField<V> && !NrbfEnum<V>) {
            Header(1);
            BoxedRoot(NrbfPrimitiveOf<V>(), &root, sizeof(V));
        } else if constexpr (NrbfLink<V>) {
            static_assert(nrbf_detail::Link<V>::mode == nrbf_detail::LinkMode::Owning, "a root is owned");
            if (!root) Fail("the value to write is none");
            Header(1);
            field_ = "the root";
            Owning(root.get());
        } else if constexpr (NrbfSavedClass<V>) {
            Header(1);
            ValueObject(root);
        } else if constexpr (NrbfContainer<V>) {
            Header(1);
            Container(root, false);
        } else if constexpr (NrbfTuple<V>) {
            Header(1);
            [&]<class... T>(std::tuple<T...>*) {
                queue_.push_back({&root, &WriteTuple<T...>, NewId(), nullptr});
            }(static_cast<V*>(nullptr));
        } else {
            static_assert(sizeof(V) == 0, "a value kind the saved-game format cannot hold as a message");
        }
        Drain();
        Finish();
    } catch (const NrbfError& e) {
        return {e.what()};
    }
    out.insert(out.end(), out_.data(), out_.data() + out_.size());
    return {};
}

template <class P> void NrbfWriter::Primitive(const P& value, bool hasAlso, int64_t also) {
    if constexpr (NrbfEnum<P>) {
        const auto raw = static_cast<std::underlying_type_t<P>>(value);
        if (!NrbfEnumValid<P>(raw) && !(hasAlso && raw == also))
            Fail("member " + std::string(field_) + " holds " + std::to_string(raw) +
                 ", which is not a value of its enumeration");
        out_.Put(raw);
    } else if constexpr (std::is_same_v<P, bool>) {
        out_.Byte(value ? 1 : 0);
    } else {
        out_.Put(value);
    }
}

template <class F, class... Marks> void NrbfWriter::Member(std::string_view name, const F& field, Marks...) {
    field_ = name;
    if constexpr (nrbf_detail::HasMark<WrittenAsNoneMark, Marks...>) {
        Null();
    } else if constexpr (NrbfPrimitiveField<F>) {
        using Also = nrbf_detail::AlsoValidOf<Marks...>;
        Primitive(field, Also::has, Also::value);
    } else if constexpr (NrbfText<F>) {
        String(field);
    } else if constexpr (NrbfOptionalText<F>) {
        if (field) String(*field);
        else Null();
    } else if constexpr (NrbfLink<F>) {
        using L = nrbf_detail::Link<F>;
        const typename L::Target* target;
        if constexpr (L::mode == nrbf_detail::LinkMode::Weak) {
            const auto locked = field.lock();
            target = locked.get();
        } else if constexpr (L::mode == nrbf_detail::LinkMode::Owning) {
            target = field.get();
        } else {
            target = field;
        }
        if (!target) {
            if (nrbf_detail::HasMark<RequiredMark, Marks...>)
                Fail("member " + std::string(name) + " is none, which it may not be");
            Null();
        } else if constexpr (NrbfContainer<typename L::Target>) {
            static_assert(L::mode == nrbf_detail::LinkMode::Owning, "an array is held by an owning link");
            Ref(Container(*target, true));
        } else if constexpr (L::mode == nrbf_detail::LinkMode::Owning) {
            Ref(Owning(target));
        } else {
            NonOwning(target);
        }
    } else if constexpr (NrbfContainer<F>) {
        Ref(Container(field, false));
    } else {
        Ref(ValueObject(field));
    }
}

template <class T> const NrbfClass& NrbfWriter::ClassOf(const T* object, const void*& mostDerived) const {
    const NrbfClass* cls;
    if constexpr (std::is_polymorphic_v<T>) {
        mostDerived = dynamic_cast<const void*>(object);
        cls = table_.Find(typeid(*object));
    } else {
        mostDerived = object;
        cls = table_.Find(typeid(T));
    }
    if (!cls)
        Fail(std::string("member ") + std::string(field_) + " holds an object of class " +
             (std::is_polymorphic_v<T> ? typeid(*object).name() : typeid(T).name()) + ", which is not in the table");
    return *cls;
}

template <class T> int32_t NrbfWriter::Owning(const T* object) {
    const void* key;
    const NrbfClass& cls = ClassOf(object, key);
    const auto [it, isNew] = ids_.try_emplace(key, nextId_);
    if (isNew) {
        NewId();
        queue_.push_back({key, nullptr, it->second, &cls});
    }
    if (current_) ownership_.Add(current_, it->second);
    return it->second;
}

template <class T> void NrbfWriter::NonOwning(const T* object) {
    const void* key;
    ClassOf(object, key);
    const auto it = ids_.find(key);
    if (it != ids_.end()) {
        Ref(it->second);
        return;
    }
    out_.Record(NrbfRecord::MemberReference);
    patches_.push_back({out_.size(), key, current_, field_});
    out_.Int32(0);
}

template <class T> int32_t NrbfWriter::ValueObject(const T& object) {
    const void* key;
    const NrbfClass& cls = ClassOf(&object, key);
    const int32_t id = NewId();
    queue_.push_back({key, nullptr, id, &cls});
    if (current_) ownership_.Add(current_, id);
    return id;
}

template <class C> int32_t NrbfWriter::Container(const C& container, bool shared) {
    int32_t id;
    bool isNew = true;
    if (shared) {
        const auto [it, inserted] = ids_.try_emplace(&container, nextId_);
        id = it->second;
        isNew = inserted;
        if (inserted) NewId();
    } else {
        id = NewId();
    }
    if (isNew) queue_.push_back({&container, &WriteArray<C>, id, nullptr});
    if (current_) ownership_.Add(current_, id);
    return id;
}

template <class E> void NrbfWriter::Element(const E& element) {
    if constexpr (NrbfLink<E>) {
        using L = nrbf_detail::Link<E>;
        const typename L::Target* target;
        if constexpr (L::mode == nrbf_detail::LinkMode::Weak) target = element.lock().get();
        else if constexpr (L::mode == nrbf_detail::LinkMode::Owning) target = element.get();
        else target = element;
        if (!target) Null();
        else if constexpr (L::mode == nrbf_detail::LinkMode::Owning) Ref(Owning(target));
        else NonOwning(target);
    } else if constexpr (NrbfContainer<E>) {
        Ref(Container(element, false));
    } else {
        Ref(ValueObject(element));
    }
}

template <class V> void NrbfWriter::VariantElement(const V& element) {
    std::visit(
        [&]<class A>(const A& value) {
            if constexpr (NrbfEnum<A>) {
                if (!NrbfEnumValid<A>(static_cast<int64_t>(value)))
                    Fail("a parameter holds " + std::to_string(static_cast<int64_t>(value)) +
                         ", which is not a value of its enumeration");
                const NrbfClass* cls = table_.Find(typeid(A));
                if (!cls) Fail(std::string("enumeration ") + typeid(A).name() + " is not in the table");
                const int32_t id = NewId();
                queue_.push_back({&value, nullptr, id, cls});
                Ref(id);
            } else if constexpr (NrbfPrimitiveField<A>) {
                out_.Record(NrbfRecord::MemberPrimitiveTyped);
                out_.Byte(static_cast<uint8_t>(NrbfPrimitiveOf<A>()));
                Primitive(value, false, 0);
            } else if constexpr (NrbfText<A>) {
                String(value);
            } else {
                Element(value);
            }
        },
        element);
}

template <class F> void NrbfWriter::TupleElement(const F& element) {
    if constexpr (NrbfPrimitiveField<F>) {
        out_.Record(NrbfRecord::MemberPrimitiveTyped);
        out_.Byte(static_cast<uint8_t>(NrbfPrimitiveOf<F>()));
        Primitive(element, false, 0);
    } else {
        Member("an element", element);
    }
}

template <class... T> void NrbfWriter::WriteTuple(NrbfWriter& w, const void* tuple, int32_t id) {
    const auto& t = *static_cast<const std::tuple<T...>*>(tuple);
    w.out_.Record(NrbfRecord::ArraySingleObject);
    w.out_.Int32(id);
    w.out_.Int32(static_cast<int32_t>(sizeof...(T)));
    std::apply([&](const auto&... e) { (w.TupleElement(e), ...); }, t);
}

template <class C> void NrbfWriter::WriteArray(NrbfWriter& w, const void* container, int32_t id) {
    const C& c = *static_cast<const C*>(container);
    using E = typename C::value_type;
    const auto n = static_cast<int32_t>(c.size());
    auto& out = w.out_;
    if constexpr (NrbfPrimitiveField<E>) {
        out.Record(NrbfRecord::ArraySinglePrimitive);
        out.Int32(id);
        out.Int32(n);
        out.Byte(static_cast<uint8_t>(NrbfPrimitiveOf<E>()));
        if constexpr (NrbfEnum<E> || std::is_same_v<E, bool>) {
            for (const E& e : c) w.Primitive(e, false, 0);
        } else {
            out.Raw(c.data(), c.size() * sizeof(E));
        }
    } else if constexpr (NrbfText<E>) {
        out.Record(NrbfRecord::SystemClassWithMembersAndTypes);
        out.Int32(id);
        out.Text(kNrbfStringListClass);
        out.Int32(3);
        out.Text("_items");
        out.Text("_size");
        out.Text("_version");
        out.Byte(static_cast<uint8_t>(NrbfBinaryType::StringArray));
        out.Byte(static_cast<uint8_t>(NrbfBinaryType::Primitive));
        out.Byte(static_cast<uint8_t>(NrbfBinaryType::Primitive));
        out.Byte(static_cast<uint8_t>(NrbfPrimitive::Int32));
        out.Byte(static_cast<uint8_t>(NrbfPrimitive::Int32));
        const int32_t itemsId = w.NewId();
        w.ownership_.Add(id, itemsId);
        w.Ref(itemsId);
        out.Int32(n);
        out.Int32(0);
        w.queue_.push_back({container,
                            [](NrbfWriter& w2, const void* items, int32_t arrayId) {
                                const C& strings = *static_cast<const C*>(items);
                                w2.out_.Record(NrbfRecord::ArraySingleString);
                                w2.out_.Int32(arrayId);
                                w2.out_.Int32(static_cast<int32_t>(strings.size()));
                                for (const auto& s : strings) w2.String(s);
                            },
                            itemsId, nullptr});
    } else if constexpr (NrbfVariant<E>) {
        out.Record(NrbfRecord::ArraySingleObject);
        out.Int32(id);
        out.Int32(n);
        w.field_ = "a parameter";
        for (const E& e : c) w.VariantElement(e);
    } else if constexpr (NrbfContainer<E>) {
        using Inner = typename E::value_type;
        out.Record(NrbfRecord::BinaryArray);
        out.Int32(id);
        out.Byte(static_cast<uint8_t>(NrbfArrayKind::Jagged));
        out.Int32(1);
        out.Int32(n);
        out.Byte(static_cast<uint8_t>(NrbfBinaryType::PrimitiveArray));
        out.Byte(static_cast<uint8_t>(NrbfPrimitiveOf<Inner>()));
        for (const E& e : c) w.Ref(w.Container(e, false));
    } else {
        using T = typename nrbf_detail::Unlinked<E>::type;
        if constexpr (!NrbfSystemClass<T>()) w.Library();
        out.Record(NrbfRecord::BinaryArray);
        out.Int32(id);
        out.Byte(static_cast<uint8_t>(NrbfArrayKind::Single));
        out.Int32(1);
        out.Int32(n);
        const NrbfTypeInfo type = NrbfClassType<T>();
        out.Byte(static_cast<uint8_t>(type.type));
        w.TypeExtra(type);
        int32_t nulls = 0;
        for (const E& e : c) {
            bool isNull = false;
            if constexpr (NrbfLink<E>) {
                if constexpr (nrbf_detail::Link<E>::mode == nrbf_detail::LinkMode::Weak) isNull = e.expired();
                else isNull = !e;
            }
            if (isNull) {
                ++nulls;
                continue;
            }
            w.Nulls(nulls);
            nulls = 0;
            w.Element(e);
        }
        w.Nulls(nulls);
    }
}

template <class T> void NrbfWriter::ListBase(const T& list) {
    using Traits = NrbfClassTraits<T>;
    const auto& items = Traits::ListItems(const_cast<T&>(list));
    if constexpr (requires { Traits::ListFault(list, int32_t{}); }) {
        if (const char* fault = Traits::ListFault(list, static_cast<int32_t>(items.size())))
            Fail(std::string("a list of class ") + std::string(Traits::name) + ": " + fault);
    }
    const int32_t id = NewId();
    queue_.push_back({&items, &WriteListItems<T>, id, nullptr});
    ownership_.Add(current_, id);
    Ref(id);
    out_.Int32(static_cast<int32_t>(items.size()));
    out_.Int32(0);
}

template <class T> void NrbfWriter::WriteListItems(NrbfWriter& w, const void* itemsPtr, int32_t id) {
    using List = NrbfListOf<T>;
    using Element = typename List::Element;
    using ArrayElement = typename List::ArrayElement;
    const auto& items = *static_cast<const typename List::Items*>(itemsPtr);
    if constexpr (!NrbfSystemClass<ArrayElement>()) w.Library();
    auto& out = w.out_;
    out.Record(NrbfRecord::BinaryArray);
    out.Int32(id);
    out.Byte(static_cast<uint8_t>(NrbfArrayKind::Single));
    out.Int32(1);
    out.Int32(static_cast<int32_t>(items.size()));
    const NrbfTypeInfo type = NrbfClassType<ArrayElement>();
    out.Byte(static_cast<uint8_t>(type.type));
    w.TypeExtra(type);
    w.field_ = "List`1+_items";
    int32_t nulls = 0;
    for (const auto& item : items) {
        if (!item) {
            if (!List::allowsNone) w.Fail("a list holds none below its size");
            ++nulls;
            continue;
        }
        w.Nulls(nulls);
        nulls = 0;
        const void* key;
        const NrbfClass& cls = w.ClassOf(item.get(), key);
        if (!cls.IsA(typeid(Element))) w.Fail("a list holds an object of class " + cls.name + ", which it may not");
        w.Ref(w.Owning(item.get()));
    }
    w.Nulls(nulls);
}

} // namespace zorbalo::platform
