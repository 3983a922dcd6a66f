// The engine: the frame loop, scenes loaded by name, application pause, quitting and the end-of-frame hooks.
// The host program feeds it time and input; everything the game does happens inside Engine::RunFrame.
//
// One frame, in this fixed order:
//   1. Time advances: Time::deltaTime is the fixed step headless, else the real delta capped at
//      Time::maxDeltaTime; Time::time grows by it; Time::frameCount goes up by one.
//   2. Pending Start hooks run, sorted by (StartOrder(), creation order). That includes components added
//   since
//      the previous frame's step 2, and those whose object became active or that were enabled since. A Start
//      that adds components gets their Start in the same step (another sorted batch). Components of an
//      object destroyed before its Start never get one.
//   3. Update hooks of enabled components on objects active in the hierarchy, in tree order: roots in
//      creation order, children in child order, an object's components in the order added, the object before
//      its children. Components added during this step get their Start, then their first Update, next frame.
//   4. Finished HTTP transfers are handed to their requests (net::HttpClient::DrainFinished); then tasks
//      waiting for a frame, for game time or for a condition resume, in the order they began waiting
//      (see Task.h); a task awaiting another resumes right after that one ends.
//   5. Objects destroyed so far are freed: for each, the OnDestroy hooks of its whole subtree (children
//   first,
//      components in the order added), then its tasks end, then it is freed. Tasks awaiting an ended task
//      resume right after. Objects destroyed during this step are freed in it too.
//   6. End-of-frame hooks run, in the order added.
//   7. A scene load requested during the frame happens: the old scene's roots (all but those kept with
//      DontDestroyOnLoad) are freed as in step 5, then the new scene is built (Awake hooks run as its objects
//      are created); its Start hooks run in step 2 of the next frame, before its first Update.
//
// Outside a frame (a test setting up, the host before the first frame) objects can be created (their Awake
// runs at once) and tasks started (they run to their first wait); their Start hooks run in the next frame.
// Every exception escaping a hook, a task, a scene builder or an end-of-frame hook is caught and logged with
// what was running ("Update of <object name>: <message>"), and the game goes on.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"

namespace zorbalo::platform {

struct EngineConfig {
    bool headless = true;
    double fixedStep = 1.0 / 64;
};

class Engine {
public:
    // Sets the clock (back to frame 0) and the headless mode. Call once at start, or after Shutdown.
    static void Init(const EngineConfig& config);
    // Frees every object (DontDestroyOnLoad ones too) with all their OnDestroy hooks, ends every task, and
    // forgets scenes, hooks, the quit request and the pause state; Time, Input and Screen are reset. Safe to
    // call at exit, twice, or between tests. Refused (with an error in the log) from inside a frame or a
    // hook.
    static void Shutdown();
    // Shutdown, then Init with the configuration last given.
    static void Reset();

    // Runs one frame (the order above). In a window the host passes the real seconds since the previous
    // frame; headless the fixed step is used and the argument ignored.
    static void RunFrame(double realDeltaSeconds = 0.0);
    static bool InFrame();
    static bool IsHeadless();

    // The host stops after the frame in which this was asked.
    static void RequestQuit();
    static bool QuitRequested();

    // Calls OnApplicationPause(paused) on every component, in tree order, once per change. Frames keep
    // running while paused unless the host stops them (see runInBackground).
    static void SetPaused(bool paused);
    static bool IsPaused();
    // Whether the host keeps running frames while the window is unfocused.
    static inline bool runInBackground = false;

    // Hooks run in step 6 of every frame, after the frame's objects are freed. The id removes it again.
    static int AddEndOfFrameHook(std::function<void()> hook);
    static void RemoveEndOfFrameHook(int id);

    // The builder creates the scene's root objects.
    static void RegisterScene(std::string name, std::function<void()> builder);
    static bool HasScene(std::string_view name);
    // Takes effect in step 7 of the current frame; at once when called outside a frame and outside any hook
    // (from a hook or task running outside a frame: in step 7 of the next frame). The last request of a frame
    // wins. An unregistered name is logged as an error and changes nothing.
    static void LoadScene(std::string_view name);
    // The scene last loaded; empty before the first load.
    static const std::string& ActiveSceneName();

    // The scene roots in creation order, for drawing and lookups.
    static int RootCount();
    static GameObject* Root(int index);
    // The first object with this name anywhere: each root, then its descendants, depth first.
    static GameObject* Find(std::string_view name);
};

} // namespace zorbalo::platform
