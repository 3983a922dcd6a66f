// Scene objects: creation, the tree, lookups and destroy requests; and the weak handle's link to its object.
#include "platform/engine/GameObject.h"

#include <algorithm>

#include "platform/engine/EngineState.h"
#include "platform/engine/TreeVersion.h"

namespace zorbalo::platform {

using detail::State;

uint64_t TreeVersion() {
    return State().treeVersion;
}

ObjectRef::ObjectRef(GameObject* object) {
    if (!object) return;
    if (!object->life_) object->life_ = std::make_shared<detail::LifeToken>(detail::LifeToken{object});
    token_ = object->life_;
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    std::unique_ptr<GameObject> object(new GameObject(std::move(name)));
    GameObject* raw = object.get();
    raw->parent_ = parent;
    (parent ? parent->children_ : State().roots).push_back(std::move(object));
    ++State().treeVersion;
    raw->RefreshActiveInHierarchy();
    return raw;
}

GameObject::~GameObject() {
    if (life_) life_->object = nullptr;
    // Normally ended before the object is freed; a task started from a destructor would otherwise outlive it.
    auto tasks = std::move(tasks_);
    for (const auto& task : tasks)
        State().EndTask(task, false);
    // Children first, as with the OnDestroy hooks.
    children_.clear();
    components_.clear();
}

void GameObject::Destroy(GameObject* object) {
    if (!object || object->destroyRequested_ || object->dying_) return;
    object->destroyRequested_ = true;
    ++State().treeVersion;
    State().destroyQueue.push_back(object->Ref());
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent_)
        object = object->parent_;
    object->keepOnLoad_ = true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    ++State().treeVersion;
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    const bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
    activeInHierarchy_ = now;
    for (const auto& child : children_) {
        const bool before = child->activeInHierarchy_;
        // Children already agree with their parent's old state, so an unchanged child needs no walk.
        if (before != (child->activeSelf_ && now)) child->RefreshActiveInHierarchy();
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
    return parent_ ? parent_->children_ : State().roots;
}

std::vector<std::unique_ptr<GameObject>>::iterator GameObject::PlaceInSiblings() const {
    auto& siblings = Siblings();
    return std::find_if(siblings.begin(), siblings.end(), [this](const auto& o) { return o.get() == this; });
}

void GameObject::SetParent(GameObject* newParent, bool asFirstChild) {
    for (const GameObject* p = newParent; p; p = p->parent_) {
        if (p == this) {
            Log::Errorf("Cannot move \"{}\" under itself or its own descendant \"{}\"", name,
                        newParent->name);
            return;
        }
    }
    auto& from = Siblings();
    auto place = PlaceInSiblings();
    std::unique_ptr<GameObject> self = std::move(*place);
    from.erase(place);
    parent_ = newParent;
    auto& to = Siblings();
    if (asFirstChild)
        to.insert(to.begin(), std::move(self));
    else
        to.push_back(std::move(self));
    RefreshActiveInHierarchy();
    State().updateListDirty = true;
    ++State().treeVersion;
}

GameObject* GameObject::Child(int index) const {
    return index >= 0 && index < ChildCount() ? children_[static_cast<size_t>(index)].get() : nullptr;
}

int GameObject::SiblingIndex() const {
    return static_cast<int>(PlaceInSiblings() - Siblings().begin());
}

void GameObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto from = PlaceInSiblings();
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    if (from < to)
        std::rotate(from, from + 1, to + 1);
    else
        std::rotate(to, from, from + 1);
    State().updateListDirty = true;
    ++State().treeVersion;
}

GameObject* GameObject::Find(std::string_view wanted) const {
    for (const auto& child : children_) {
        if (child->name == wanted) return child.get();
        if (GameObject* found = child->Find(wanted)) return found;
    }
    return nullptr;
}

GameObject* GameObject::FindPath(std::string_view path) const {
    const GameObject* at = this;
    for (;;) {
        const size_t slash = path.find('/');
        const std::string_view step = path.substr(0, slash);
        if (step.empty()) return nullptr;
        const auto& children = at->children_;
        auto next =
            std::find_if(children.begin(), children.end(), [step](const auto& c) { return c->name == step; });
        if (next == children.end()) return nullptr;
        at = next->get();
        if (slash == std::string_view::npos) return const_cast<GameObject*>(at);
        path.remove_prefix(slash + 1);
    }
}

Component* GameObject::ComponentAt(int index) const {
    return index >= 0 && index < ComponentCount() ? components_[static_cast<size_t>(index)].get() : nullptr;
}

bool GameObject::IsDestroyed() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (o->destroyRequested_ || o->dying_) return true;
    return false;
}

void GameObject::Attach(std::unique_ptr<Component> component, bool hasUpdate) {
    auto& s = State();
    Component* raw = component.get();
    raw->gameObject_ = this;
    raw->creationOrder_ = s.nextCreationOrder++;
    raw->hasUpdate_ = hasUpdate;
    components_.push_back(std::move(component));
    ++s.treeVersion;
    s.pendingStarts.push_back(raw);
    s.Guarded("Awake of", name, [raw] { raw->Awake(); });
}

} // namespace zorbalo::platform
