// Screen templates: every screen is built from a resource file resources/templates/NAME.json, a tree of nodes
// whose child names are the contract with the code that fills the screen.
//
//   { "name": "MsgDlgView",            node name (required)
//     "active": true,                  optional, default true; an inactive node is built but switched off
//     "rect": { "anchorMin": [0,0], "anchorMax": [1,1], "pivot": [0.5,0.5],
//               "anchoredPosition": [0,0], "sizeDelta": [0,0],        the RectTransform's fields; optional,
//               "offsetMin": [l,b], "offsetMax": [-r,-t] },           default: fill the parent
//     "components": [ { "type": "Image", "sprite": "Art/UI/panel", "imageType": "Sliced" },
//                     { "type": "Button", "onClick": "YesPressed" },
//                     { "type": "ZorLayout", "glueTop": { "$ref": "../Title" } } ],
//     "children": [ { ...node... } ] }
//
//   A node { "template": "OtherName", "name": ..., "active": ..., "rect": ... } places a copy of another template
//   there (its name, activity and rectangle replaced when given); JSON comments are allowed.
//
// How a component reads its fields: a component type is registered by name with TemplateRegistry. Register<T>()
// adds T to the node and calls its member `void ReadTemplate(const nlohmann::json& fields, TemplateContext& ctx)`
// with the component's JSON object; a type without that member is added with its defaults. A type that cannot
// have such a member registers a reader function instead. Readers use TemplateFields for typed fields with error
// messages. The toolkit's own types (Canvas, Image, Text, Button ...) are registered from the start; the game's
// register theirs from RegisterUiComponents() in src/ui/ at start-up.
// This header declares the JSON types only, since most of its includers never look inside a JSON value; the
// files that do include <nlohmann/json.hpp> themselves.
//
// The order in which a node is built: the object (switched off at once when inactive), its RectTransform, its
// components in the listed order, then its children. Awake runs inside AddComponent, before the component's
// fields are read and before later components and the children exist, so set-up that needs them belongs in
// Start, or in OnTemplateBuilt (TemplateBuildListener), which runs for every component of the copy once the
// whole tree is built and its references are resolved.
//
// References: a value {"$ref": "path"} names a node by its path from the node that holds the component:
// "../Title" (a sibling), "Content/Title/Text" (a descendant), "." (the node itself), "/" (the template's root),
// "/Content/Ok" (from the root). A step names a direct child (the first of that name). They are resolved after
// the whole tree is built, so a reference may point forward; a path that leads nowhere is a logged error.
//
// Copies: every object built from a template carries, as its last component, a small record of the node it was
// built from, so that Template::Clone can build that node again (a list's row template). It has no behaviour
// of its own; code that walks an object's components sees it.
//
// Event bindings hold a handler name ("onClick": "YesPressed"; a PointerTrigger's "onPointerDown" and
// "onPointerUp" for a press and its release), dispatched when the event fires to the nearest HandlerHost above
// the element (HandlerHost.h), unless code set the element's own action.
//
// Failures never crash: a missing or malformed template, an unknown component type, a field of the wrong kind
// or an unresolved reference is logged as an error that names the template, the node path and the fault. A
// missing template or a root that is no node gives nullptr; other faults skip the faulty part and go on.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiColor.h"

namespace zorbalo::platform {

class TemplateContext;
namespace detail {
class TemplateBuilder;
}

// The state of one instantiation: the template's name, the node being read, and the references waiting for
// the whole tree.
class TemplateContext {
public:
    const std::string& templateName() const { return templateName_; }
    // The node whose components are being read, and the copy's root.
    GameObject* node() const { return node_; }
    GameObject* root() const { return root_; }
    // "MsgDlgView/Content/Ok" for messages.
    std::string NodePath(const GameObject* object) const;

    // A reference value ({"$ref": "path"}); `bind` runs with the target once the tree is built. A JSON null
    // binds nothing and is no error; anything else that is not a reference is an error.
    void OnRef(const nlohmann::json& value, std::function<void(GameObject*)> bind);
    // The reference's target object, or its component of type T (an error when it has none).
    void BindObject(const nlohmann::json& value, ObjectRef& target);
    void BindObject(const nlohmann::json& value, GameObject*& target);
    template <class T> void BindComponent(const nlohmann::json& value, ComponentRef<T>& target) {
        OnRef(value, [this, &target, holder = node_](GameObject* object) {
            T* found = object->GetComponent<T>();
            if (!found) {
                ErrorAt(holder, "the node \"" + NodePath(object) + "\" it refers to has no " + TypeLabel<T>());
                return;
            }
            target = found;
        });
    }
    template <class T> void BindComponent(const nlohmann::json& value, T*& target) {
        OnRef(value, [this, &target, holder = node_](GameObject* object) {
            T* found = object->GetComponent<T>();
            if (!found) {
                ErrorAt(holder, "the node \"" + NodePath(object) + "\" it refers to has no " + TypeLabel<T>());
                return;
            }
            target = found;
        });
    }

    // Runs after every reference of the copy is resolved (in the order asked).
    void AfterBuild(std::function<void()> action) { afterBuild_.push_back(std::move(action)); }

    // Logged with the template's name and the node's path.
    void Error(std::string_view message) { ErrorAt(node_, message); }
    void ErrorAt(const GameObject* node, std::string_view message);
    int errorCount() const { return errors_; }

private:
    friend class Template;
    friend class detail::TemplateBuilder;
    template <class T> static std::string TypeLabel() { return TypeName(typeid(T)); }
    static std::string TypeName(const std::type_info& type);

    struct PendingRef {
        GameObject* holder;
        GameObject* root; // of the template the holder belongs to ("/" in a nested template is its own root)
        std::string path;
        std::function<void(GameObject*)> bind;
    };
    GameObject* Resolve(GameObject* holder, std::string_view path) const;

    std::string templateName_;
    GameObject* node_ = nullptr;
    GameObject* root_ = nullptr;
    std::vector<PendingRef> refs_;
    std::vector<std::function<void()>> afterBuild_;
    int errors_ = 0;
    int depth_ = 0;     // nested templates
    int nodeDepth_ = 0; // nodes above the one being built, across nested templates
};

// Typed reading of a component's JSON object. Each Get leaves the target unchanged when the key is absent and
// logs an error naming the key when its value has the wrong kind.
class TemplateFields {
public:
    TemplateFields(const nlohmann::json& object, TemplateContext& ctx) : json_(object), ctx_(ctx) {}

    bool Has(std::string_view key) const;
    const nlohmann::json* Find(std::string_view key) const;
    TemplateContext& context() const { return ctx_; }

    void Get(std::string_view key, bool& out) const;
    void Get(std::string_view key, int& out) const;
    void Get(std::string_view key, float& out) const;
    void Get(std::string_view key, std::string& out) const;
    void Get(std::string_view key, Vec2& out) const; // [x, y]
    // "r;g;b" or "r;g;b;a" in 0..255, "#RRGGBB", "#RRGGBBAA", a colour name ("white", "yellow"), or [r,g,b,a].
    void Get(std::string_view key, UiColor& out) const;
    void Get(std::string_view key, std::vector<std::string>& out) const;
    // An enumeration by name (exact), with the accepted names in the message when it is none of them.
    template <class E> void GetEnum(std::string_view key, E& out,
                                    std::initializer_list<std::pair<std::string_view, E>> names) const {
        std::vector<std::pair<std::string_view, int>> numbered;
        numbered.reserve(names.size());
        for (const auto& [name, value] : names) numbered.emplace_back(name, static_cast<int>(value));
        if (const std::optional<size_t> at = EnumIndex(key, numbered)) out = (names.begin() + *at)->second;
    }
    template <class T> void Ref(std::string_view key, ComponentRef<T>& out) const {
        if (const nlohmann::json* v = Find(key)) ctx_.BindComponent(*v, out);
    }
    template <class T> void Ref(std::string_view key, T*& out) const {
        if (const nlohmann::json* v = Find(key)) ctx_.BindComponent(*v, out);
    }
    void RefObject(std::string_view key, ObjectRef& out) const {
        if (const nlohmann::json* v = Find(key)) ctx_.BindObject(*v, out);
    }
    void RefObject(std::string_view key, GameObject*& out) const {
        if (const nlohmann::json* v = Find(key)) ctx_.BindObject(*v, out);
    }

    void Fail(std::string_view key, std::string_view expected) const;

private:
    // GetEnum's reading, out of line so that this header needs only the JSON declarations: the position in
    // `names` of the key's value, by name or by number.
    std::optional<size_t> EnumIndex(std::string_view key,
                                    const std::vector<std::pair<std::string_view, int>>& names) const;

    const nlohmann::json& json_;
    TemplateContext& ctx_;
};

// Component types by name.
class TemplateRegistry {
public:
    // Adds the component to the node and reads its fields; returns the component (nullptr on failure).
    using Reader = std::function<Component*(GameObject* node, const nlohmann::json& fields, TemplateContext&)>;

    template <class T> static void Register(std::string name) {
        Register(std::move(name), [](GameObject* node, const nlohmann::json& fields, TemplateContext& ctx) {
            T* component = node->AddComponent<T>();
            if constexpr (requires(T & t) { t.ReadTemplate(fields, ctx); }) component->ReadTemplate(fields, ctx);
            return static_cast<Component*>(component);
        });
    }
    // Replaces an earlier reader of the same name.
    static void Register(std::string name, Reader reader);
    static bool IsRegistered(std::string_view name);
};

// Implemented by components that finish their set-up once the whole copy is built (see the top of the file).
class TemplateBuildListener {
public:
    virtual ~TemplateBuildListener() = default;
    virtual void OnTemplateBuilt() = 0;
};

class Template {
public:
    // A copy of resources/templates/NAME.json made a child of `parent` (a scene root when null), as its first
    // child when asked, else its last. nullptr when the template is missing or its root is no node (logged).
    static GameObject* Instantiate(std::string_view name, GameObject* parent, bool asFirstChild = false);
    // The same from a JSON tree or text (tests, generated screens); `name` is for messages.
    static GameObject* InstantiateJson(const nlohmann::json& root, GameObject* parent, bool asFirstChild = false,
                                       std::string_view name = "(inline)");
    static GameObject* InstantiateText(std::string_view jsonText, GameObject* parent, bool asFirstChild = false,
                                       std::string_view name = "(inline)");
    // A fresh copy of the node an object was made from (a row template inside a screen, say), built as that
    // node is written in its template, under `parent`. nullptr (logged) for an object not made from a template.
    static GameObject* Clone(const GameObject* original, GameObject* parent, bool asFirstChild = false);

    // Whether the template file exists, and the names of the shipped templates (sorted).
    static bool Exists(std::string_view name);
    static std::vector<std::string> ShippedNames();
    // Parsed templates are kept (they are read again and again); tests that write their own drop them.
    static void ClearCache();
    // The errors logged by instantiations since the start (a test reads the difference).
    static int64_t ErrorCount();
};

} // namespace zorbalo::platform
