// The local rewarded-video service: its state, the headless armed outcome, the ads log, and the window's panel, a
// canvas of its own above every other with a dark cover, a title, a count-down and a skip button, built in code so
// the service needs no screen template.
#include "platform/services/LocalRewardedVideo.h"

#include <cmath>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Component.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/log/Log.h"
#include "platform/log/LogFileOpen.h"
#include "platform/services/Clock.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace zorbalo::platform {

// The window's panel: counts SHOW_SECONDS of frame time down and reports Finished, or Skipped from its button.
class LocalRewardedVideoPanel : public Component {
public:
    Text* countdown = nullptr;
    float secondsLeft = LocalRewardedVideo::SHOW_SECONDS;

    void Update() override {
        secondsLeft -= Time::deltaTime;
        if (secondsLeft <= 0.0f) {
            LocalRewardedVideo::PanelEnded(LocalRewardedVideo::Outcome::Finished);
            return;
        }
        if (countdown) countdown->text = CountdownText(static_cast<int>(std::ceil(secondsLeft)));
    }
    static std::string CountdownText(int seconds);
    void Skip() { LocalRewardedVideo::PanelEnded(LocalRewardedVideo::Outcome::Skipped); }
    // Freed by a shutdown while it showed: the video was not watched.
    void OnDestroy() override;
};

namespace {

struct State {
    bool initialized = false;
    std::string gameId;
    int initializeCount = 0;
    std::optional<LocalRewardedVideo::Outcome> armed;
    std::optional<bool> windowedOverride;
    ObjectRef panel;
    LocalRewardedVideo::OnFinish onFinish;
    bool showing = false;
    std::string placement;
    LocalRewardedVideo::PanelTexts texts;
};

State& S() {
    static State state;
    return state;
}

const char* OutcomeName(LocalRewardedVideo::Outcome outcome) {
    switch (outcome) {
    case LocalRewardedVideo::Outcome::Failed: return "Failed";
    case LocalRewardedVideo::Outcome::Skipped: return "Skipped";
    case LocalRewardedVideo::Outcome::Finished: return "Finished";
    }
    return "?";
}

// One line of ads.log: what a phone's service would have been told. A log that cannot be written costs the line
// only.
void AppendToAdsLog(std::string_view what, std::string_view placement) {
    if (DataFolder::Path().empty()) return;
    std::string error;
    if (!AppendLogLine(DataFolder::Path() / LocalRewardedVideo::LOG_FILE_NAME,
                       fmt::format("{} {} placement \"{}\" game \"{}\"", LocalDateTimeFileStamp(), what, placement,
                                   S().gameId),
                       &error))
        Log::Warningf("LocalRewardedVideo: {}", error);
}

// Hands the outcome to the function of the show once, then forgets both.
void Report(LocalRewardedVideo::Outcome outcome) {
    State& s = S();
    AppendToAdsLog(fmt::format("result {}", OutcomeName(outcome)), s.placement);
    LocalRewardedVideo::OnFinish finish = std::move(s.onFinish);
    s.onFinish = nullptr;
    s.showing = false;
    if (finish) finish(outcome);
}

GameObject* AddRect(std::string name, GameObject* parent, Vec2 anchorMin, Vec2 anchorMax) {
    GameObject* object = GameObject::Create(std::move(name), parent);
    auto* rect = object->AddComponent<RectTransform>();
    // Filling the part of the parent between the anchors, with no offsets.
    rect->Stretch();
    rect->anchorMin = anchorMin;
    rect->anchorMax = anchorMax;
    return object;
}

Text* AddText(GameObject* object, std::string text, int size) {
    auto* label = object->AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = size;
    label->bestFit = true;
    label->bestFitMaxSize = size;
    // One line each, shrunk to the panel's width: a count-down that wrapped would jump as its digit changes.
    label->wrap = false;
    label->color = UiColor(1, 1, 1, 1);
    label->alignment = TextAnchor::MiddleCenter;
    return label;
}

GameObject* BuildPanel() {
    GameObject* root = GameObject::Create(std::string(LocalRewardedVideo::PANEL_NAME));
    root->AddComponent<RectTransform>();
    auto* canvas = root->AddComponent<Canvas>();
    canvas->sortingOrder = LocalRewardedVideo::PANEL_SORTING_ORDER;
    // A scene load in the middle of a video must not take the panel (and its report) with it.
    GameObject::DontDestroyOnLoad(root);

    GameObject* panel = AddRect("Panel", root, {0, 0}, {1, 1});
    auto* cover = panel->AddComponent<Image>();
    cover->color = UiColor(0.04f, 0.07f, 0.12f, 1.0f);
    cover->raycastTarget = true; // nothing below takes a press while the video runs

    const LocalRewardedVideo::PanelTexts& texts = S().texts;
    AddText(AddRect("Title", panel, {0.1f, 0.55f}, {0.9f, 0.7f}), texts.title, 36);
    auto* panelComponent = root->AddComponent<LocalRewardedVideoPanel>();
    panelComponent->countdown =
        AddText(AddRect("Countdown", panel, {0.1f, 0.4f}, {0.9f, 0.55f}),
                LocalRewardedVideoPanel::CountdownText(static_cast<int>(std::ceil(LocalRewardedVideo::SHOW_SECONDS))),
                48);

    GameObject* skip = AddRect("Skip", panel, {0.3f, 0.12f}, {0.7f, 0.2f});
    auto* skipImage = skip->AddComponent<Image>();
    skipImage->color = UiColor(0.23f, 0.4f, 0.62f, 1.0f);
    auto* skipButton = skip->AddComponent<Button>();
    skipButton->onClick = [panelComponent] { panelComponent->Skip(); };
    AddText(AddRect("Text", skip, {0, 0}, {1, 1}), texts.skip, 28);
    return root;
}

} // namespace

std::string LocalRewardedVideoPanel::CountdownText(int seconds) {
    const auto& countdown = S().texts.countdown;
    return countdown ? countdown(seconds) : std::to_string(seconds);
}

void LocalRewardedVideoPanel::OnDestroy() {
    State& s = S();
    if (s.panel.Get() == gameObject() || (s.showing && !s.panel.Get())) {
        s.panel = ObjectRef();
        if (s.showing) Report(LocalRewardedVideo::Outcome::Failed);
    }
}

void LocalRewardedVideo::Initialize(std::string_view gameId) {
    State& s = S();
    s.initialized = true;
    s.gameId = std::string(gameId);
    ++s.initializeCount;
}

bool LocalRewardedVideo::IsInitialized() { return S().initialized; }
const std::string& LocalRewardedVideo::GameId() { return S().gameId; }
int LocalRewardedVideo::InitializeCount() { return S().initializeCount; }

bool LocalRewardedVideo::Windowed() {
    const State& s = S();
    return s.windowedOverride.value_or(!Engine::IsHeadless());
}

bool LocalRewardedVideo::IsReady(std::string_view) {
    const State& s = S();
    if (s.showing) return false;
    if (s.armed) return true;
    return Windowed() && s.initialized;
}

bool LocalRewardedVideo::IsShowing() { return S().showing; }

GameObject* LocalRewardedVideo::Panel() { return S().panel.Get(); }

void LocalRewardedVideo::Show(std::string_view placement, OnFinish onFinish) {
    State& s = S();
    AppendToAdsLog("show", placement);
    if (!IsReady(placement)) {
        Log::Warningf("LocalRewardedVideo: no video ready for {}", placement);
        AppendToAdsLog("result Failed", placement);
        if (onFinish) onFinish(Outcome::Failed);
        return;
    }
    s.onFinish = std::move(onFinish);
    s.showing = true;
    s.placement = std::string(placement);
    if (s.armed) {
        const Outcome outcome = *s.armed;
        s.armed.reset();
        Report(outcome);
        return;
    }
    s.panel = ObjectRef(BuildPanel());
}

void LocalRewardedVideo::PanelEnded(Outcome outcome) {
    State& s = S();
    if (!s.showing) return;
    GameObject* panel = s.panel.Get();
    s.panel = ObjectRef();
    GameObject::Destroy(panel);
    Report(outcome);
}

void LocalRewardedVideo::SetPanelTexts(PanelTexts texts) { S().texts = std::move(texts); }

void LocalRewardedVideo::ArmForTests(Outcome next) { S().armed = next; }

void LocalRewardedVideo::SetWindowedForTests(std::optional<bool> windowed) { S().windowedOverride = windowed; }

void LocalRewardedVideo::ResetForTests() {
    State& s = S();
    GameObject* panel = s.panel.Get();
    s = State{};
    GameObject::Destroy(panel);
}

} // namespace zorbalo::platform
