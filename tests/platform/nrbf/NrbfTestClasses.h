// Test-only saved classes for the MS-NRBF writer and reader: one of every field kind, a value class, a
// list class derived from the generic list with a field of its own, and their class table. The interop
// program (interop/NrbfInterop.cs) declares the same classes in C#.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/nrbf/Nrbf.h"

namespace nrbftest {

using zorbalo::notStored;
using zorbalo::required;
using zorbalo::writtenAsNone;

enum class Colour : int32_t { Red = 1, Green = 2, Blue = 3 };

class Base {
public:
    virtual ~Base() = default;
    int64_t objID = 0;
    template <class V> void Fields(V& v) { v("objID", objID); }
};

// A value class: held in place by Node, never shared.
struct Stats {
    int32_t games = 0;
    double ratio = 0;
    template <class V> void Fields(V& v) {
        v("games", games);
        v("ratio", ratio);
    }
};

class NodeList;

using Param = std::variant<Colour, int32_t, const Base*, std::string, std::shared_ptr<const Base>>;

class Node : public Base {
public:
    bool flag = false;
    uint8_t u8 = 0;
    int8_t i8 = 0;
    int16_t i16 = 0;
    uint16_t u16 = 0;
    int32_t i32 = 0;
    uint32_t u32 = 0;
    int64_t i64 = 0;
    uint64_t u64 = 0;
    float f = 0;
    double d = 0;
    Colour colour = Colour::Red;
    Colour shade = static_cast<Colour>(0); // 0 is "no shade"
    std::string name;
    std::optional<std::string> nick;
    std::shared_ptr<Node> child;
    std::weak_ptr<Node> peer;
    const Node* boss = nullptr;
    Stats stats;
    std::vector<int32_t> numbers;
    std::vector<Colour> palette;
    std::array<int64_t, 3> triple{};
    std::vector<std::shared_ptr<Node>> kids;
    std::vector<std::string> tags;
    std::array<std::array<int64_t, 2>, 2> bands{};
    std::vector<Stats> history;
    std::shared_ptr<std::vector<std::weak_ptr<Node>>> refused;
    std::vector<Param> params;
    std::shared_ptr<NodeList> list;
    int skipped = 0;
    std::function<void()> action;

    template <class V> void Fields(V& v) {
        Base::Fields(v);
        v("flag", flag);
        v("u8", u8);
        v("i8", i8);
        v("i16", i16);
        v("u16", u16);
        v("i32", i32);
        v("u32", u32);
        v("i64", i64);
        v("u64", u64);
        v("f", f);
        v("d", d);
        v("colour", colour);
        v("shade", shade, zorbalo::alsoValid<0>);
        v("name", name);
        v("nick", nick);
        v("child", child);
        v("peer", peer);
        v("boss", boss);
        v("stats", stats);
        v("numbers", numbers);
        v("palette", palette);
        v("triple", triple);
        v("kids", kids);
        v("tags", tags);
        v("bands", bands);
        v("history", history);
        v("refused", refused);
        v("params", params);
        v("list", list);
        v("skipped", skipped, notStored);
        v("action", action, writtenAsNone);
    }
};

// A node that must have a child.
class Parent : public Base {
public:
    std::shared_ptr<Node> child;
    template <class V> void Fields(V& v) {
        Base::Fields(v);
        v("child", child, required);
    }
};

// A chain link that holds the next one (owning) and the previous one (not owning).
class Link : public Base {
public:
    std::shared_ptr<Link> next;
    std::weak_ptr<Link> prev;
    template <class V> void Fields(V& v) {
        Base::Fields(v);
        v("next", next);
        v("prev", prev);
    }
};

// The small class the malformed-input table is built from by hand.
class Holder : public Base {
public:
    Stats stats;
    std::string label;
    Colour colour = Colour::Red;
    bool flag = false;
    std::array<int32_t, 2> pair{};
    std::vector<Colour> palette;
    std::vector<Param> params;
    template <class V> void Fields(V& v) {
        Base::Fields(v);
        v("stats", stats);
        v("label", label);
        v("colour", colour);
        v("flag", flag);
        v("pair", pair);
        v("palette", palette);
        v("params", params);
    }
};

class NodeList {
public:
    std::vector<std::shared_ptr<Base>> items;
    int32_t maxLength = 5;
    template <class V> void Fields(V& v) { v("maxLength", maxLength); }
};

inline constexpr const char* kLibrary = "ZorbaloTests, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

const zorbalo::platform::NrbfClassTable& Table();

} // namespace nrbftest

namespace zorbalo::platform {

template <> struct NrbfEnumTraits<nrbftest::Colour> : NrbfEnumRange<1, 3> {
    static constexpr std::string_view name = "Zt.Colour";
};
template <> struct NrbfClassTraits<nrbftest::Base> {
    static constexpr std::string_view name = "Zt.Base";
    static std::shared_ptr<nrbftest::Base> Create() { return std::make_shared<nrbftest::Base>(); }
};
template <> struct NrbfClassTraits<nrbftest::Stats> {
    static constexpr std::string_view name = "Zt.Stats";
};
template <> struct NrbfClassTraits<nrbftest::Node> {
    static constexpr std::string_view name = "Zt.Node";
    using Bases = NrbfBases<NrbfBase<nrbftest::Base, "Base">>;
    static std::shared_ptr<nrbftest::Node> Create() { return std::make_shared<nrbftest::Node>(); }
};
template <> struct NrbfClassTraits<nrbftest::Parent> {
    static constexpr std::string_view name = "Zt.Parent";
    using Bases = NrbfBases<NrbfBase<nrbftest::Base, "Base">>;
    static std::shared_ptr<nrbftest::Parent> Create() { return std::make_shared<nrbftest::Parent>(); }
};
template <> struct NrbfClassTraits<nrbftest::Link> {
    static constexpr std::string_view name = "Zt.Link";
    using Bases = NrbfBases<NrbfBase<nrbftest::Base, "Base">>;
    static std::shared_ptr<nrbftest::Link> Create() { return std::make_shared<nrbftest::Link>(); }
};
template <> struct NrbfClassTraits<nrbftest::Holder> {
    static constexpr std::string_view name = "Zt.Holder";
    using Bases = NrbfBases<NrbfBase<nrbftest::Base, "Base">>;
    static std::shared_ptr<nrbftest::Holder> Create() { return std::make_shared<nrbftest::Holder>(); }
};
template <> struct NrbfClassTraits<nrbftest::NodeList> {
    static constexpr std::string_view name = "Zt.NodeList";
    using ListElement = nrbftest::Base;
    static auto& ListItems(nrbftest::NodeList& l) { return l.items; }
    static std::shared_ptr<nrbftest::NodeList> Create() { return std::make_shared<nrbftest::NodeList>(); }
};
template <> struct NrbfVariantTraits<nrbftest::Param> {
    // Parameters own the chain links they name and only point at the nodes.
    static bool OwnsTarget(std::type_index t) { return t == typeid(nrbftest::Link); }
};

} // namespace zorbalo::platform

inline const zorbalo::platform::NrbfClassTable& nrbftest::Table() {
    static const auto* table = [] {
        auto* t = new zorbalo::platform::NrbfClassTable(kLibrary);
        t->Add<Base>();
        t->Add<Stats>();
        t->Add<Node>();
        t->Add<Parent>();
        t->Add<Link>();
        t->Add<NodeList>();
        t->Add<Holder>();
        t->AddEnum<Colour>();
        return t;
    }();
    return *table;
}
