// Scene loads (objects kept across them, loads asked for during a frame) and the rule for single-instance
// components.
#include "EngineFixture.h"
#include "platform/engine/Singleton.h"

namespace zorbalo::platform {
namespace {

using Lines = std::vector<std::string>;

class SceneTest : public EngineTest {};

Task CountFrames(int* frames) {
    for (;;) {
        co_await NextFrame{};
        ++*frames;
    }
}

// Asks for a scene load in its Update of the given frame.
class SceneSwitcher : public Component {
public:
    SceneSwitcher(int64_t frame, std::string scene) : frame_(frame), scene_(std::move(scene)) {}
    void Update() override {
        if (Time::frameCount != frame_) return;
        Engine::LoadScene(scene_);
        Note("asked for {}", scene_);
    }

private:
    int64_t frame_;
    std::string scene_;
};

TEST_F(SceneTest, LoadAtTheEndOfTheFrameKeepsDontDestroyOnLoadObjects) {
    Engine::RegisterScene("Menu", [] {
        GameObject* menu = GameObject::Create("Menu");
        menu->AddComponent<SceneSwitcher>(2, "Match");
        GameObject::Create("Logo", menu)->AddComponent<Recorder>();
    });
    Engine::RegisterScene("Match", [] { GameObject::Create("Pitch")->AddComponent<Recorder>(); });

    GameObject* music = GameObject::Create("Music");
    GameObject* player = GameObject::Create("Player", music);
    player->AddComponent<Recorder>();
    GameObject::DontDestroyOnLoad(player); // keeps its root
    int musicFrames = 0;
    StartTask(music, CountFrames(&musicFrames));
    GameObject* stray = GameObject::Create("Stray"); // made before any scene: goes with the first load
    stray->AddComponent<Recorder>();

    Engine::LoadScene("Menu");
    EXPECT_EQ(Engine::ActiveSceneName(), "Menu");
    EXPECT_EQ(Engine::Find("Stray"), nullptr);
    Engine::RunFrame();
    TakeJournal();

    Engine::RunFrame();
    // The menu still runs the rest of the frame; the new scene is built at its end and starts next frame.
    EXPECT_EQ(TakeJournal(),
              (Lines{"Update Player", "asked for Match", "Update Logo", "OnDestroy Logo", "Awake Pitch"}));
    EXPECT_EQ(Engine::ActiveSceneName(), "Match");
    EXPECT_EQ(Engine::Find("Menu"), nullptr);
    ASSERT_EQ(Engine::RootCount(), 2);
    EXPECT_EQ(Engine::Root(0), music);
    EXPECT_TRUE(music->IsKeptOnLoad());

    Engine::RunFrame();
    EXPECT_EQ(TakeJournal(), (Lines{"Start Pitch", "Update Player", "Update Pitch"}));
    EXPECT_EQ(musicFrames, 3);
}

TEST_F(SceneTest, UnknownSceneChangesNothing) {
    Engine::RegisterScene("Menu", [] { GameObject::Create("Menu"); });
    Engine::LoadScene("Menu");
    Engine::LoadScene("Nowhere");
    EXPECT_EQ(errors.CountContaining("\"Nowhere\" is not registered"), 1);
    EXPECT_EQ(Engine::ActiveSceneName(), "Menu");
    EXPECT_NE(Engine::Find("Menu"), nullptr);
    EXPECT_FALSE(Engine::HasScene("Nowhere"));
}

TEST_F(SceneTest, ReloadingASceneBuildsItAfresh) {
    Engine::RegisterScene("Menu", [] { GameObject::Create("Menu")->AddComponent<Recorder>(); });
    Engine::LoadScene("Menu");
    ObjectRef first = Engine::Find("Menu");
    Engine::RunFrame();
    TakeJournal();
    Engine::LoadScene("Menu");
    EXPECT_EQ(TakeJournal(), (Lines{"OnDestroy Menu", "Awake Menu"}));
    EXPECT_FALSE(first.Alive());
    EXPECT_EQ(Engine::RootCount(), 1);
}

class Manager : public Singleton<Manager> {
public:
    void Awake() override {
        if (!ClaimInstance()) return;
        Note("claimed by {}", gameObject()->name);
    }
    void Start() override { Note("Start {}", gameObject()->name); }
    void OnDestroy() override {
        Singleton::OnDestroy();
        Note("gone {}", gameObject()->name);
    }
};

TEST_F(SceneTest, OnlyTheFirstSingletonInstanceLives) {
    auto* first = GameObject::Create("First")->AddComponent<Manager>();
    EXPECT_EQ(Manager::instance, first);

    GameObject* copyObject = GameObject::Create("Copy");
    GameObject::Create("CopyChild", copyObject);
    copyObject->AddComponent<Manager>();
    EXPECT_EQ(Manager::instance, first);
    EXPECT_TRUE(copyObject->IsDestroyed());

    Engine::RunFrame();
    EXPECT_EQ(Engine::Find("Copy"), nullptr);
    EXPECT_EQ(Manager::instance, first); // the copy's OnDestroy left the registration alone

    GameObject::Destroy(first->gameObject());
    Engine::RunFrame();
    EXPECT_EQ(Manager::instance, nullptr);

    auto* next = GameObject::Create("Next")->AddComponent<Manager>();
    EXPECT_EQ(Manager::instance, next);
    // The copy never gets its before-first-frame hook: it is gone before it would run.
    EXPECT_EQ(TakeJournal(),
              (Lines{"claimed by First", "Start First", "gone Copy", "gone First", "claimed by Next"}));
}

} // namespace
} // namespace zorbalo::platform
