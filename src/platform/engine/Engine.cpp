// The frame loop and its steps, scenes, pause and the end-of-frame hooks; the order is documented in
// Engine.h.
#include "platform/engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/EngineState.h"
#include "platform/net/HttpClient.h"

namespace zorbalo::platform {
namespace detail {

EngineState& State() {
    // Never destroyed: objects left at exit without Shutdown must not be freed after the state they use.
    static EngineState* state = new EngineState;
    return *state;
}

void EngineState::RunPendingStarts() {
    // An object already destroyed never starts (a singleton's copy destroys itself as it is created, and its
    // start would redo the first instance's work); it is freed in step 5.
    auto ready = [](const Component* c) {
        return c->enabled && c->gameObject_->activeInHierarchy_ && !c->gameObject_->IsDestroyed();
    };
    // A Start may add components; they get their own sorted batch, so the loop runs until none is ready.
    for (;;) {
        startBatch.clear();
        size_t kept = 0;
        for (size_t i = 0; i < pendingStarts.size(); ++i) {
            Component* c = pendingStarts[i];
            if (ready(c))
                startBatch.push_back({c->StartOrder(), c->creationOrder_, c});
            else
                pendingStarts[kept++] = c;
        }
        pendingStarts.resize(kept);
        if (startBatch.empty()) return;
        std::sort(startBatch.begin(), startBatch.end(), [](const StartEntry& a, const StartEntry& b) {
            return a.order != b.order ? a.order < b.order : a.creation < b.creation;
        });
        for (const StartEntry& entry : startBatch) {
            Component* c = entry.component;
            if (!ready(c)) { // an earlier Start of this batch deactivated it
                pendingStarts.push_back(c);
                continue;
            }
            c->started_ = true;
            if (c->hasUpdate_) updateListDirty = true;
            Guarded("Start of", c->gameObject_->name, [c] { c->Start(); });
        }
    }
}

void EngineState::AppendUpdatable(GameObject* object) {
    for (const auto& c : object->components_)
        if (c->hasUpdate_ && c->started_) updateList.push_back(c.get());
    for (const auto& child : object->children_)
        AppendUpdatable(child.get());
}

void EngineState::RebuildUpdateList() {
    updateList.clear();
    for (const auto& root : roots)
        AppendUpdatable(root.get());
    updateListDirty = false;
}

void EngineState::RunUpdates() {
    if (updateListDirty) RebuildUpdateList();
    // Nothing is freed during this step, so the pointers stay valid; the active and enabled flags are read
    // here so that a change made by an earlier Update counts at once.
    for (Component* c : updateList) {
        if (c->enabled && c->gameObject_->activeInHierarchy_)
            Guarded("Update of", c->gameObject_->name, [c] { c->Update(); });
    }
}

void EngineState::FreeDestroyed() {
    // Indexed: OnDestroy hooks may destroy more objects, which are freed in this same step.
    for (size_t i = 0; i < destroyQueue.size(); ++i) {
        GameObject* object = destroyQueue[i].Get();
        if (object && !object->dying_) FreeTree(object, true);
    }
    destroyQueue.clear();
}

void EngineState::CollectChildrenFirst(GameObject* object, std::vector<GameObject*>& out,
                                       bool onlyNotDying) const {
    for (const auto& child : object->children_)
        CollectChildrenFirst(child.get(), out, onlyNotDying);
    if (!onlyNotDying || !object->dying_) out.push_back(object);
}

void EngineState::FreeTree(GameObject* root, bool resumeAwaiters) {
    ++treeVersion;
    std::vector<GameObject*> order;
    // OnDestroy hooks, children first. Repeated for objects that a hook adds to the dying tree.
    for (;;) {
        order.clear();
        CollectChildrenFirst(root, order, true);
        if (order.empty()) break;
        for (GameObject* o : order)
            o->dying_ = true;
        for (GameObject* o : order) {
            for (size_t i = 0; i < o->components_.size(); ++i) {
                Component* c = o->components_[i].get();
                Guarded("OnDestroy of", o->name, [c] { c->OnDestroy(); });
            }
        }
    }
    // End the tree's tasks: their frames go, so their locals' destructors run.
    order.clear();
    CollectChildrenFirst(root, order, false);
    for (GameObject* o : order) {
        o->dying_ = true;
        while (!o->tasks_.empty()) {
            std::shared_ptr<TaskState> task = std::move(o->tasks_.back());
            o->tasks_.pop_back();
            EndTask(task, resumeAwaiters);
        }
    }
    std::erase_if(pendingStarts, [](const Component* c) { return c->gameObject_->dying_; });
    updateListDirty = true;

    auto& siblings = root->Siblings();
    auto place = root->PlaceInSiblings();
    std::unique_ptr<GameObject> doomed = std::move(*place);
    siblings.erase(place);
    // Before the destructors, which are user code: nothing may go on using what it found in the doomed tree.
    ++treeVersion;
    {
        CallbackScope scope(*this); // component destructors are user code too
        doomed.reset();
    }
    if (resumeAwaiters) ResumeAwaitersOfEndedTasks();
}

void EngineState::FreeAll() {
    while (!roots.empty()) {
        std::vector<ObjectRef> all;
        for (const auto& root : roots)
            all.emplace_back(root.get());
        for (const ObjectRef& ref : all) {
            GameObject* root = ref.Get();
            if (root && !root->dying_) FreeTree(root, false);
        }
    }
}

void EngineState::CollectComponentsInTreeOrder(std::vector<Component*>& out) const {
    std::vector<GameObject*> stack;
    for (auto it = roots.rbegin(); it != roots.rend(); ++it)
        stack.push_back(it->get());
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        for (const auto& c : o->components_)
            out.push_back(c.get());
        for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it)
            stack.push_back(it->get());
    }
}

void EngineState::RunEndOfFrameHooks() {
    runningEndOfFrameHooks = true;
    // Hooks added by a hook run from the next frame on.
    const size_t count = endOfFrameHooks.size();
    for (size_t i = 0; i < count; ++i) {
        if (endOfFrameHooks[i].removed) continue;
        std::shared_ptr<std::function<void()>> run = endOfFrameHooks[i].run;
        Guarded("End-of-frame hook", std::to_string(endOfFrameHooks[i].id), [&run] { (*run)(); });
    }
    runningEndOfFrameHooks = false;
    std::erase_if(endOfFrameHooks, [](const EndOfFrameHook& h) { return h.removed; });
}

void EngineState::LoadSceneNow(const std::string& name) {
    auto scene = scenes.find(name);
    if (scene == scenes.end()) return; // checked when asked; kept for safety
    std::vector<ObjectRef> old;
    for (const auto& root : roots)
        if (!root->keepOnLoad_) old.emplace_back(root.get());
    for (const ObjectRef& ref : old) {
        GameObject* root = ref.Get();
        if (root && !root->dying_) FreeTree(root, true);
    }
    activeScene = name;
    std::function<void()> build = scene->second; // a copy: the builder may register scenes
    Guarded("Building scene", name, build);
}

} // namespace detail

using detail::State;

void Engine::Init(const EngineConfig& config) {
    auto& s = State();
    if (!s.CanFreeNow()) { // the clock would jump back in the middle of a frame
        Log::Error("Engine::Init called from inside a frame or a hook; ignored");
        return;
    }
    EngineConfig checked = config;
    if (!(checked.fixedStep > 0.0) || !std::isfinite(checked.fixedStep)) {
        Log::Errorf("Engine::Init: fixed step {} is not a positive number; using 1/64 s", checked.fixedStep);
        checked.fixedStep = 1.0 / 64;
    }
    s.config = checked;
    Time::Restart(checked.headless, checked.fixedStep);
}

void Engine::Shutdown() {
    auto& s = State();
    if (!s.CanFreeNow()) {
        Log::Error("Engine::Shutdown called from inside a frame or a hook; ignored");
        return;
    }
    s.FreeAll();
    // The tasks are gone with their requests; nothing of the network may outlive the engine.
    net::HttpClient::Shutdown();
    s.endedTasks.clear();
    s.waiting.clear();
    s.waitingScratch.clear();
    s.destroyQueue.clear();
    s.pendingStarts.clear();
    s.updateList.clear();
    s.updateListDirty = true;
    s.endOfFrameHooks.clear();
    s.scenes.clear();
    s.activeScene.clear();
    s.pendingScene.reset();
    s.quitRequested = false;
    s.paused = false;
    runInBackground = false;
    Time::Restart(s.config.headless, s.config.fixedStep);
    Input::Reset();
    Screen::Reset();
}

void Engine::Reset() {
    const EngineConfig config = State().config;
    Shutdown();
    Init(config);
}

void Engine::RunFrame(double realDeltaSeconds) {
    auto& s = State();
    if (!s.CanFreeNow()) {
        Log::Error("Engine::RunFrame called from inside a frame or a hook; ignored");
        return;
    }
    struct FrameScope {
        explicit FrameScope(bool& f) : flag(f) { flag = true; }
        ~FrameScope() { flag = false; }
        bool& flag;
    } frame(s.frameRunning);

    double delta = s.config.fixedStep;
    if (!s.config.headless)
        delta = realDeltaSeconds > 0.0 ? std::min(realDeltaSeconds, Time::maxDeltaTime) : 0.0;
    Time::Advance(delta);
    s.RunPendingStarts();
    s.RunUpdates();
    // Just before the tasks: a task awaiting a request resumes in the first frame after its reply.
    net::HttpClient::DrainFinished();
    s.ResumeWaitingTasks();
    s.FreeDestroyed();
    s.RunEndOfFrameHooks();
    if (s.pendingScene) {
        const std::string name = std::move(*s.pendingScene);
        s.pendingScene.reset();
        s.LoadSceneNow(name);
    }
}

bool Engine::InFrame() {
    return State().frameRunning;
}
bool Engine::IsHeadless() {
    return State().config.headless;
}

void Engine::RequestQuit() {
    State().quitRequested = true;
}
bool Engine::QuitRequested() {
    return State().quitRequested;
}

void Engine::SetPaused(bool paused) {
    auto& s = State();
    if (s.paused == paused) return;
    s.paused = paused;
    // A snapshot: a hook may add objects, but nothing is freed while hooks run.
    std::vector<Component*> all;
    s.CollectComponentsInTreeOrder(all);
    for (Component* c : all)
        s.Guarded("OnApplicationPause of", c->gameObject()->name,
                  [c, paused] { c->OnApplicationPause(paused); });
}

bool Engine::IsPaused() {
    return State().paused;
}

int Engine::AddEndOfFrameHook(std::function<void()> hook) {
    auto& s = State();
    const int id = s.nextHookId++;
    s.endOfFrameHooks.push_back({id, false, std::make_shared<std::function<void()>>(std::move(hook))});
    return id;
}

void Engine::RemoveEndOfFrameHook(int id) {
    auto& s = State();
    for (auto& h : s.endOfFrameHooks)
        if (h.id == id) h.removed = true;
    if (!s.runningEndOfFrameHooks)
        std::erase_if(s.endOfFrameHooks, [](const detail::EndOfFrameHook& h) { return h.removed; });
}

void Engine::RegisterScene(std::string name, std::function<void()> builder) {
    State().scenes[std::move(name)] = std::move(builder);
}

bool Engine::HasScene(std::string_view name) {
    return State().scenes.contains(name);
}

void Engine::LoadScene(std::string_view name) {
    auto& s = State();
    if (!s.scenes.contains(name)) {
        Log::Errorf("Scene \"{}\" is not registered", name);
        return;
    }
    if (s.CanFreeNow())
        s.LoadSceneNow(std::string(name));
    else
        s.pendingScene = std::string(name);
}

const std::string& Engine::ActiveSceneName() {
    return State().activeScene;
}

int Engine::RootCount() {
    return static_cast<int>(State().roots.size());
}

GameObject* Engine::Root(int index) {
    auto& roots = State().roots;
    return index >= 0 && static_cast<size_t>(index) < roots.size() ? roots[static_cast<size_t>(index)].get()
                                                                   : nullptr;
}

GameObject* Engine::Find(std::string_view name) {
    for (const auto& root : State().roots) {
        if (root->name == name) return root.get();
        if (GameObject* found = root->Find(name)) return found;
    }
    return nullptr;
}

} // namespace zorbalo::platform
