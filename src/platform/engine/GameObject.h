// Scene objects: a name, an active flag, a parent and ordered children (owned by the parent; drawing follows
// child order), and the components that give an object its behaviour.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace zorbalo::platform {

namespace detail {
struct EngineState;
struct TaskState;

// Whether T (or a base between it and Component) declares its own Update. The frame loop leaves out
// components that keep the empty base hook. When it cannot tell (an Update that is not public, or
// overloaded), it assumes there is one.
template <class T> constexpr bool DeclaresUpdate() {
    if constexpr (requires { &T::Update; }) {
        return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
    } else {
        return true;
    }
}
} // namespace detail

class GameObject {
public:
    std::string name;

    // Creates an object as the last child of `parent`, or as a scene root when `parent` is null.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Marks the object and, with it, its children; they are freed at the end of the frame (step 5 in
    // Engine.h), or at the end of the next frame when no frame is running. Null and repeated calls are fine.
    static void Destroy(GameObject* object);
    // Keeps the object's root across scene loads.
    static void DontDestroyOnLoad(GameObject* object);

    bool activeSelf() const { return activeSelf_; }
    // Active itself and every ancestor active.
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    GameObject* parent() const { return parent_; }
    // Moves the object (with its children) to the end, or the start, of newParent's children, also when the
    // parent stays the same; null makes it a scene root. Moving an object under itself or its own descendant
    // is refused with an error in the log.
    void SetParent(GameObject* newParent, bool asFirstChild = false);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    GameObject* Child(int index) const; // nullptr when out of range
    GameObject* FirstChild() const { return children_.empty() ? nullptr : children_.front().get(); }
    GameObject* NewestChild() const { return children_.empty() ? nullptr : children_.back().get(); }
    int SiblingIndex() const;
    void SetSiblingIndex(int index); // clamped to the valid range

    // The first descendant with this name, depth first in child order (a child's own subtree is searched
    // before its next sibling).
    GameObject* Find(std::string_view name) const;
    // Walks direct children step by step: "a/b/c" is child "a", its child "b", its child "c". Every step must
    // name a child; an empty path or an empty step finds nothing.
    GameObject* FindPath(std::string_view path) const;

    // Adds a component and runs its Awake at once.
    template <class T, class... Args> T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component), detail::DeclaresUpdate<T>());
        return raw;
    }

    // The first component of type T or derived from it, in the order they were added.
    template <class T> T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // This object's component, else the first in its descendants (depth first, in child order). Objects that
    // are not active in the hierarchy are passed over unless includeInactive.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (const auto& child : children_)
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    Component* ComponentAt(int index) const; // in the order added; nullptr when out of range

    // True from the moment the object or an ancestor is destroyed until it is freed.
    bool IsDestroyed() const;
    bool IsKeptOnLoad() const { return keepOnLoad_; }

    ObjectRef Ref() const { return ObjectRef(const_cast<GameObject*>(this)); }

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

private:
    friend struct detail::EngineState;
    friend class ObjectRef;
    friend struct std::default_delete<GameObject>;

    explicit GameObject(std::string objectName) : name(std::move(objectName)) {}
    ~GameObject();

    void Attach(std::unique_ptr<Component> component, bool hasUpdate);
    void RefreshActiveInHierarchy();
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    std::vector<std::unique_ptr<GameObject>>::iterator PlaceInSiblings() const;

    GameObject* parent_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    // The tasks this object owns; a task knows its index here so that ending it is O(1).
    std::vector<std::shared_ptr<detail::TaskState>> tasks_;
    std::shared_ptr<detail::LifeToken> life_; // made on the first ObjectRef

    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool dying_ = false; // being freed: its OnDestroy hooks are running or have run
    bool keepOnLoad_ = false;
};

} // namespace zorbalo::platform
