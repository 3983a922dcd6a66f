// The order of hooks within and across frames: Awake, sorted Start, tree-ordered Update, pause, delayed
// destroy, end-of-frame hooks, quitting, and hooks that throw.
#include <stdexcept>

#include "EngineFixture.h"

namespace zorbalo::platform {
namespace {

using Lines = std::vector<std::string>;

// Runs the headless engine one frame at a time and checks, through the journal, when each hook
// fires. Recorder components write their hooks as they run, while small helper components spawn,
// destroy, throw or ask for a quit from inside a hook. Taking the journal also empties it, so each
// comparison covers just the lines written since the last take, and several tests take it once
// early to drop setup lines. The fixture starts a fresh engine and clears the journal before each
// test.
class FrameTest : public EngineTest {};

TEST_F(FrameTest, SceneLoadRunsEveryAwakeThenSortedStartsThenUpdatesInTreeOrder) {
    Engine::RegisterScene("Menu", [] {
        GameObject* splash = GameObject::Create("Splash");
        splash->AddComponent<Recorder>(0);
        // Data is a child with a lower start order than its parent, so sorting by start order and
        // walking the tree give different results.
        GameObject::Create("Data", splash)->AddComponent<Recorder>(-10);
        GameObject::Create("Sound")->AddComponent<Recorder>(0);
        GameObject::Create("Early")->AddComponent<Recorder>(-10);
    });
    Engine::LoadScene("Menu");
    // Outside a frame the load happens within the call: the scene is active and its Awakes are
    // written before any frame runs.
    EXPECT_EQ(Engine::ActiveSceneName(), "Menu");
    EXPECT_EQ(TakeJournal(), (Lines{"Awake Splash", "Awake Data", "Awake Sound", "Awake Early"}));

    Engine::RunFrame();
    // Starts sort by order first, so the two at -10 (Data, Early) come before the two at 0
    // (Splash, Sound), and ties keep scene order. Updates ignore the start order: Data follows its
    // parent Splash, and Early comes last.
    EXPECT_EQ(TakeJournal(), (Lines{"Start Data", "Start Early", "Start Splash", "Start Sound",
                                    "Update Splash", "Update Data", "Update Sound", "Update Early"}));
    Engine::RunFrame();
    EXPECT_EQ(TakeJournal(), (Lines{"Update Splash", "Update Data", "Update Sound", "Update Early"}));
}

TEST_F(FrameTest, UpdateOrderFollowsChildOrderAndComponentOrder) {
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    GameObject* a1 = GameObject::Create("A1", a);
    GameObject* a2 = GameObject::Create("A2", a);
    // Recorders are added in an order that differs from the tree, so the expected lines can't come
    // from the order of adding.
    for (GameObject* o : {b, a2, a1, a})
        o->AddComponent<Recorder>();
    struct Second : Component {
        void Update() override { Note("Second {}", gameObject()->name); }
    };
    a->AddComponent<Second>();
    // This frame uses up the Start lines, and the take below drops them with the Awake lines,
    // leaving pure Updates to compare.
    RunFrames(1);
    TakeJournal();

    Engine::RunFrame();
    EXPECT_EQ(TakeJournal(), (Lines{"Update A", "Second A", "Update A1", "Update A2", "Update B"}));

    // A's children go from A1, A2 to A2, A1. Then B joins with true as second argument, which puts
    // it in front: B, A2, A1.
    a2->SetSiblingIndex(0);
    b->SetParent(a, true);
    Engine::RunFrame();
    EXPECT_EQ(TakeJournal(), (Lines{"Update A", "Second A", "Update B", "Update A2", "Update A1"}));
}

// Spawns one Recorder child in its first Update.
class Spawner : public Component {
public:
    void Update() override {
        // Without this flag a new child would appear in each frame, and the second frame would
        // write another Awake.
        if (spawned_) return;
        spawned_ = true;
        // Awake runs inside AddComponent, so its line lands before "spawned".
        GameObject::Create("Spawned", gameObject())->AddComponent<Recorder>();
        Note("spawned");
    }

private:
    bool spawned_ = false;
};

TEST_F(FrameTest, ObjectCreatedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    GameObject::Create("Spawner")->AddComponent<Spawner>();
    Engine::RunFrame();
    // The child hangs below the object being updated, yet this frame's walk does not reach it: no
    // Start and no Update until the next frame.
    EXPECT_EQ(TakeJournal(), (Lines{"Awake Spawned", "spawned"}));
    Engine::RunFrame();
    EXPECT_EQ(TakeJournal(), (Lines{"Start Spawned", "Update Spawned"}));
}

TEST_F(FrameTest, StartAndUpdateWaitForAnActiveObjectAndAnEnabledComponent) {
    GameObject* panel = GameObject::Create("Panel");
    GameObject* button = GameObject::Create("Button", panel);
    button->AddComponent<Recorder>();
    GameObject* label = GameObject::Create("Label");
    auto* labelRecorder = label->AddComponent<Recorder>();
    labelRecorder->enabled = false;
    panel->SetActive(false);
    TakeJournal();

    EXPECT_FALSE(button->activeInHierarchy());
    EXPECT_TRUE(button->activeSelf());
    // Button is held back by its inactive parent, Label by its disabled component. The Start is
    // postponed, not lost, as the steps below show.
    RunFrames(2);
    EXPECT_TRUE(TakeJournal().empty());

    panel->SetActive(true);
    EXPECT_TRUE(button->activeInHierarchy());
    Engine::RunFrame();
    // Once active, the component gets its late Start and its first Update in the same frame.
    EXPECT_EQ(TakeJournal(), (Lines{"Start Button", "Update Button"}));

    labelRecorder->enabled = true;
    button->SetActive(false);
    Engine::RunFrame();
    // The roles swap: Label now gets its late Start, while Button, switched off by its own flag,
    // gets no Update.
    EXPECT_EQ(TakeJournal(), (Lines{"Start Label", "Update Label"}));
}

TEST_F(FrameTest, PauseReachesEveryComponentOncePerChange) {
    GameObject* shown = GameObject::Create("Shown");
    shown->AddComponent<Recorder>();
    GameObject* hidden = GameObject::Create("Hidden", shown);
    hidden->AddComponent<Recorder>();
    hidden->SetActive(false);
    TakeJournal();

    Engine::SetPaused(true);
    // Repeating the current state sends nothing, so the journal holds one pause line per
    // component.
    Engine::SetPaused(true);
    EXPECT_TRUE(Engine::IsPaused());
    // Pause is delivered within the call, without a frame, and reaches the inactive Hidden too,
    // unlike Update.
    EXPECT_EQ(TakeJournal(), (Lines{"Pause Shown true", "Pause Hidden true"}));
    Engine::SetPaused(false);
    EXPECT_EQ(TakeJournal(), (Lines{"Pause Shown false", "Pause Hidden false"}));
}

// Destroys its target during its Update of the first frame and writes what it sees.
class Destroyer : public Component {
public:
    explicit Destroyer(GameObject* target) : target_(target) {}
    void Update() override {
        // The flag also keeps later frames from touching target_, which dangles once the object is
        // freed.
        if (done_) return;
        done_ = true;
        GameObject::Destroy(target_);
        // Reading the target after Destroy is valid here because freeing waits until the end of
        // the frame.
        Note("destroyed, pending {}", target_->IsDestroyed());
    }

private:
    GameObject* target_;
    bool done_ = false;
};

TEST_F(FrameTest, DestroyTakesEffectAtTheEndOfTheFrameChildrenFirst) {
    // First is created before Target, so its Update runs earlier and the destroy request is
    // already pending when Target's own subtree updates.
    GameObject* first = GameObject::Create("First");
    GameObject* target = GameObject::Create("Target");
    target->AddComponent<Recorder>();
    GameObject* child = GameObject::Create("Child", target);
    child->AddComponent<Recorder>();
    GameObject::Create("Grandchild", child)->AddComponent<Recorder>();
    GameObject* sibling = GameObject::Create("Sibling", target);
    sibling->AddComponent<Recorder>();
    first->AddComponent<Destroyer>(target);
    // After the frame the raw pointers to the subtree dangle, so the checks go through handles.
    ObjectRef targetRef = target;
    ObjectRef childRef = child;
    TakeJournal();
    // The hook holds its own copy of the handle and reports false, which shows that freeing comes
    // before the end-of-frame hooks.
    Engine::AddEndOfFrameHook([targetRef] { Note("end of frame, target alive {}", targetRef.Alive()); });

    Engine::RunFrame();
    // Still updated in the frame it was destroyed in; freed after the frame's tasks, before the end-of-frame
    // hooks.
    EXPECT_EQ(TakeJournal(),
              (Lines{"Start Target", "Start Child", "Start Grandchild", "Start Sibling",
                     "destroyed, pending true", "Update Target", "Update Child", "Update Grandchild",
                     "Update Sibling", "OnDestroy Grandchild", "OnDestroy Child", "OnDestroy Sibling",
                     "OnDestroy Target", "end of frame, target alive false"}));
    EXPECT_FALSE(targetRef.Alive());
    EXPECT_FALSE(childRef.Alive());
    EXPECT_EQ(Engine::RootCount(), 1);
    EXPECT_EQ(Engine::Find("Child"), nullptr);
}

TEST_F(FrameTest, DestroyOutsideAFrameFreesAtTheEndOfTheNextFrame) {
    GameObject* doomed = GameObject::Create("Doomed");
    doomed->AddComponent<Recorder>();
    ObjectRef ref = doomed;
    GameObject::Destroy(doomed);
    // A second request for the same object and a null one both do nothing: a single OnDestroy is
    // written below.
    GameObject::Destroy(doomed);
    GameObject::Destroy(nullptr);
    // Two different states: IsDestroyed turns true at the request, while the handle stays alive
    // until the object is freed.
    EXPECT_TRUE(ref.Alive());
    EXPECT_TRUE(doomed->IsDestroyed());
    TakeJournal();
    Engine::RunFrame();
    // Destroyed before its first frame, it never starts (so it never updates either).
    EXPECT_EQ(TakeJournal(), (Lines{"OnDestroy Doomed"}));
    EXPECT_FALSE(ref.Alive());
}

TEST_F(FrameTest, EndOfFrameHooksRunInOrderUntilRemoved) {
    // The returned id is the only way this test names the hook when it removes it later.
    const int first = Engine::AddEndOfFrameHook([] { Note("first"); });
    Engine::AddEndOfFrameHook([] { Note("second"); });
    Engine::RunFrame();
    EXPECT_EQ(TakeJournal(), (Lines{"first", "second"}));
    Engine::RemoveEndOfFrameHook(first);
    Engine::RunFrame();
    EXPECT_EQ(TakeJournal(), (Lines{"second"}));
}

class Thrower : public Component {
public:
    void Awake() override { throw std::runtime_error("no awake"); }
    void Start() override { throw std::runtime_error("no start"); }
    void Update() override { throw std::runtime_error("no update"); }
};

TEST_F(FrameTest, ExceptionsInHooksAreLoggedAndTheGameGoesOn) {
    GameObject::Create("Bomb")->AddComponent<Thrower>();
    // After comes behind Bomb in the tree, so an exception that escaped a hook would keep its
    // lines out of the journal.
    GameObject::Create("After")->AddComponent<Recorder>();
    Engine::AddEndOfFrameHook([] { throw std::logic_error("no flush"); });
    TakeJournal();

    RunFrames(2);
    EXPECT_EQ(TakeJournal(), (Lines{"Start After", "Update After", "Update After"}));
    // Awake ran during AddComponent, before any frame. Start is tried once and not repeated after
    // it throws, but Update still follows in both frames, hence two Update lines.
    EXPECT_EQ(errors.CountContaining("Awake of Bomb: no awake"), 1);
    EXPECT_EQ(errors.CountContaining("Start of Bomb: no start"), 1);
    EXPECT_EQ(errors.CountContaining("Update of Bomb: no update"), 2);
    // A hook that throws stays registered: it runs and fails again in the second frame.
    EXPECT_EQ(errors.CountContaining("End-of-frame hook"), 2);
    EXPECT_EQ(errors.CountContaining(": no flush"), 2);
}

TEST_F(FrameTest, QuitIsAskedForAndResetForgetsIt) {
    struct Quitter : Component {
        void Update() override {
            // Waiting for frame 2 lets the first frame show that the flag is false beforehand.
            if (Time::frameCount == 2) Engine::RequestQuit();
        }
    };
    GameObject::Create("Quitter")->AddComponent<Quitter>();
    Engine::RunFrame();
    EXPECT_FALSE(Engine::QuitRequested());
    Engine::RunFrame();
    EXPECT_TRUE(Engine::QuitRequested());
    // Reset clears the request and also removes the Quitter object, so no roots remain.
    Engine::Reset();
    EXPECT_FALSE(Engine::QuitRequested());
    EXPECT_EQ(Engine::RootCount(), 0);
}

TEST_F(FrameTest, ShutdownRunsEveryOnDestroyAndLeavesAnEmptyEngine) {
    GameObject* kept = GameObject::Create("Kept");
    kept->AddComponent<Recorder>();
    // Being kept protects an object from scene loads, not from Shutdown, so its OnDestroy is still
    // expected.
    GameObject::DontDestroyOnLoad(kept);
    GameObject* plain = GameObject::Create("Plain");
    GameObject::Create("Inner", plain)->AddComponent<Recorder>();
    Engine::RunFrame();
    TakeJournal();

    Engine::Shutdown();
    // Plain has no Recorder and writes nothing itself; its child's line shows that the whole tree
    // is torn down.
    EXPECT_EQ(TakeJournal(), (Lines{"OnDestroy Kept", "OnDestroy Inner"}));
    EXPECT_EQ(Engine::RootCount(), 0);
    EXPECT_EQ(Time::frameCount, 0);
    Engine::Shutdown(); // twice is fine
    // A frame on an engine that is shut down writes nothing. The fixture's TearDown then calls
    // Shutdown once more.
    Engine::RunFrame();
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(FrameTest, RunFrameInitAndShutdownFromInsideAFrameAreRefused) {
    struct Rogue : Component {
        void Update() override {
            // Each of these three calls is refused with one error line. The frame number stays 1,
            // so no nested frame ran, and the Rogue object survives both Init and Shutdown.
            Engine::RunFrame();
            Engine::Init(EngineConfig{});
            Engine::Shutdown();
            Note("frame {}", Time::frameCount);
        }
    };
    GameObject::Create("Rogue")->AddComponent<Rogue>();
    Engine::RunFrame();
    EXPECT_EQ(TakeJournal(), (Lines{"frame 1"}));
    EXPECT_EQ(errors.CountContaining("called from inside a frame"), 3);
    EXPECT_EQ(Engine::RootCount(), 1);
}

} // namespace
} // namespace zorbalo::platform
