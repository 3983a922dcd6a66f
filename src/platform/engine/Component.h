// The base of every behaviour attached to a scene object, with the hooks the engine calls on it. The hook
// order within a frame is documented in Engine.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/engine/Task.h"

namespace zorbalo::platform {

class GameObject;

namespace detail {
struct EngineState;
}

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The object this component is attached to. Not yet set inside the constructor: use Awake for that.
    GameObject* gameObject() const { return gameObject_; }

    // A disabled component gets no Update, and its Start waits until it is enabled.
    bool enabled = true;

    // Pending Start hooks of one frame run sorted by (StartOrder, creation order): a component whose Start
    // others rely on returns a lower number.
    virtual int StartOrder() const { return 0; }

    // Runs once, when the component is added (for objects built by a scene, during the scene's build).
    virtual void Awake() {}
    // Runs once, before the first Update of this component, once it is enabled on an active object.
    virtual void Start() {}
    // Runs every frame while the object is active in the hierarchy and the component is enabled.
    virtual void Update() {}
    // Runs on every component, active or not, each time the application is paused or resumed.
    virtual void OnApplicationPause(bool paused) { (void)paused; }
    // Runs when the object is freed at the end of the frame it was destroyed in (or on a scene load or
    // shutdown); children's components before their parent's.
    virtual void OnDestroy() {}

    // Starts a task owned by this component's object; see Task.h.
    TaskRef StartCoroutine(Task task, std::string_view name = {},
                           CallSite where = CallSite::Here());

private:
    friend class GameObject;
    friend struct detail::EngineState;

    GameObject* gameObject_ = nullptr;
    uint64_t creationOrder_ = 0;
    bool started_ = false;
    bool hasUpdate_ = true; // false when the class keeps the empty base Update, so the frame loop skips it
};

} // namespace zorbalo::platform
