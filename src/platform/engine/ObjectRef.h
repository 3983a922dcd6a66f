// Weak handles to scene objects and their components. Objects are used through raw pointers, which dangle
// once the engine frees a destroyed object; code that keeps a pointer across frames (tasks, singletons,
// tests) holds one of these instead and asks whether the object still lives.
#pragma once

#include <memory>

namespace zorbalo::platform {

class GameObject;

namespace detail {
// Shared by an object and every handle to it; the object clears it when it is freed.
struct LifeToken {
    GameObject* object = nullptr;
};
} // namespace detail

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(GameObject* object); // NOLINT: converting on purpose, a handle stands in for the pointer

    // The object while it has not been freed (an object destroyed this frame still answers until the frame's
    // end); nullptr afterwards.
    GameObject* Get() const { return token_ ? token_->object : nullptr; }
    bool Alive() const { return Get() != nullptr; }
    explicit operator bool() const { return Alive(); }
    GameObject* operator->() const { return Get(); }

    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.Get() == b.Get(); }

private:
    std::shared_ptr<detail::LifeToken> token_;
};

// A weak handle to a component: components live exactly as long as their object.
template <class T> class ComponentRef {
public:
    ComponentRef() = default;
    ComponentRef(T* component) // NOLINT: converting on purpose
        : owner_(component ? component->gameObject() : nullptr), component_(component) {}

    T* Get() const { return owner_.Alive() ? component_ : nullptr; }
    bool Alive() const { return Get() != nullptr; }
    explicit operator bool() const { return Alive(); }
    T* operator->() const { return Get(); }

private:
    ObjectRef owner_;
    T* component_ = nullptr;
};

} // namespace zorbalo::platform
