// The rule for components of which the game keeps exactly one: the first instance registers itself in
// T::instance, a later copy destroys its own object as soon as it is created, and the registration is cleared
// when the first instance is destroyed.
#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"

namespace zorbalo::platform {

// For a class that cannot derive from Singleton<T>: call from its Awake with its own static pointer. Returns
// false for a copy, which has then destroyed its object and should skip the rest of its Awake.
template <class T> bool ClaimSingleton(T* self, T*& instance) {
    if (instance != nullptr && instance != self) {
        GameObject::Destroy(self->gameObject());
        return false;
    }
    instance = self;
    return true;
}

// Call from OnDestroy: only the registered instance clears the registration.
template <class T> void ReleaseSingleton(T* self, T*& instance) {
    if (instance == self) instance = nullptr;
}

// class DataManager : public Singleton<DataManager> { void Awake() override { if
// (!Singleton::ClaimInstance()) return; ... } };  A class that overrides OnDestroy calls
// Singleton::OnDestroy() from it.
template <class T> class Singleton : public Component {
public:
    static inline T* instance = nullptr;

    void Awake() override { ClaimInstance(); }
    void OnDestroy() override { ReleaseSingleton(static_cast<T*>(this), instance); }

protected:
    bool ClaimInstance() { return ClaimSingleton(static_cast<T*>(this), instance); }
};

} // namespace zorbalo::platform
