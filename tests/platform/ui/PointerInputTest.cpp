// The pointer pass: which button a press reaches (topmost target, shields, ancestors, hidden and disabled
// elements), clicks as press and release over one button, and the input field's text and placeholder.
#include "platform/ui/PointerInput.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/HandlerHost.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/PointerTrigger.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"

using namespace zorbalo::platform;

namespace {

class PointerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Init(EngineConfig{.headless = true});
        Screen::width = 450; // the canvas's reference: one canvas unit per pixel
        Screen::height = 800;
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
    }
    void TearDown() override {
        Input::Reset();
        Engine::Shutdown();
    }

    // An element whose lower-left corner is at (x, y) in canvas units (y upwards).
    static GameObject* Element(const char* name, GameObject* parent, float x, float y, float w, float h) {
        GameObject* object = GameObject::Create(name, parent);
        auto* rt = object->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        return object;
    }

    Button* MakeButton(const char* name, GameObject* parent, float x, float y, float w, float h) {
        GameObject* object = Element(name, parent, x, y, w, h);
        object->AddComponent<Image>();
        auto* button = object->AddComponent<Button>();
        button->onClick = [this, name] { ++clicks[name]; };
        return button;
    }

    // A pixel position (y downwards) for a canvas point.
    static PointerPosition At(float x, float y) { return {x, 800 - y}; }

    static std::string NameAt(PointerPosition p) {
        Button* b = PointerInput::ButtonAt(p);
        return b ? b->gameObject()->name : "";
    }

    static void Frame(bool down, bool up, PointerPosition p) {
        Input::pointerPosition = p;
        Input::primaryPointerDown = down;
        Input::primaryPointerHeld = down;
        Input::primaryPointerUp = up;
        Engine::RunFrame();
        Input::primaryPointerDown = Input::primaryPointerUp = false;
    }

    GameObject* canvas = nullptr;
    std::map<std::string, int> clicks;
};

} // namespace

TEST_F(PointerTest, TheTopmostTargetCatchesThePress) {
    MakeButton("Back", canvas, 0, 0, 200, 200);
    MakeButton("Front", canvas, 100, 100, 200, 200);

    MakeButton("Shielded", canvas, 0, 400, 100, 100);
    Element("Cover", canvas, 0, 400, 100, 100)->AddComponent<Image>(); // catches the pointer, no button

    MakeButton("UnderDecor", canvas, 200, 400, 100, 100);
    Element("Decor", canvas, 200, 400, 100, 100)->AddComponent<Image>()->raycastTarget = false;

    GameObject* withIcon = MakeButton("WithIcon", canvas, 0, 600, 100, 100)->gameObject();
    Element("Icon", withIcon, 10, 10, 20, 20)->AddComponent<Image>(); // a press on it is the button's

    MakeButton("Below", canvas, 200, 600, 100, 100);
    MakeButton("Locked", canvas, 200, 600, 100, 100)->interactable = false;

    MakeButton("Visible", canvas, 300, 0, 100, 100);
    MakeButton("Hidden", canvas, 300, 0, 100, 100)->gameObject()->SetActive(false);

    struct Case {
        PointerPosition pixel;
        const char* expected;
    };
    const Case cases[] = {
        {At(50, 50), "Back"},      {At(150, 150), "Front"},      {At(250, 250), "Front"},
        {At(99.5f, 150), "Back"},  {At(100, 150), "Front"},      {At(210, 50), ""},
        {At(50, 450), ""},         {At(250, 450), "UnderDecor"}, {At(15, 615), "WithIcon"},
        {At(50, 650), "WithIcon"}, {At(250, 650), "Locked"},     {At(350, 50), "Visible"},
        {At(-1, 50), ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(NameAt(c.pixel), c.expected) << c.pixel.x << "," << c.pixel.y;
}

TEST_F(PointerTest, AClickIsAPressAndAReleaseOverTheSameButton) {
    Button* ok = MakeButton("Ok", canvas, 0, 0, 100, 100);
    MakeButton("Cancel", canvas, 200, 0, 100, 100);
    MakeButton("Locked", canvas, 0, 200, 100, 100)->interactable = false;

    Frame(true, false, At(50, 50));
    EXPECT_TRUE(clicks.empty()) << "a press alone is no click";
    Frame(false, true, At(60, 40));
    EXPECT_EQ(clicks["Ok"], 1);

    Frame(true, false, At(50, 50));
    Frame(false, true, At(250, 50));
    Frame(true, true, At(250, 50)); // down and up in one frame
    EXPECT_EQ(clicks["Ok"], 1) << "released elsewhere";
    EXPECT_EQ(clicks["Cancel"], 1);

    Frame(true, true, At(50, 250));
    EXPECT_EQ(clicks.count("Locked"), 0u);

    // A button hidden between press and release gets no click.
    Frame(true, false, At(50, 50));
    ok->gameObject()->SetActive(false);
    Frame(false, true, At(50, 50));
    EXPECT_EQ(clicks["Ok"], 1);

    // Press() clicks like the pointer and keeps to the same rules.
    EXPECT_FALSE(ok->Press());
    ok->gameObject()->SetActive(true);
    EXPECT_TRUE(ok->Press());
    EXPECT_EQ(clicks["Ok"], 2);
    ok->interactable = false;
    EXPECT_FALSE(ok->Press());
}

TEST_F(PointerTest, OnlyTheFirstCanvasRunsThePassSoTwoCanvasesClickOnce) {
    GameObject* second = GameObject::Create("Overlay");
    second->AddComponent<Canvas>();
    MakeButton("Under", canvas, 0, 0, 100, 100);
    MakeButton("Over", second, 0, 0, 100, 100);
    Frame(true, true, At(50, 50));
    EXPECT_EQ(clicks["Over"], 1) << "the later canvas is drawn on top";
    EXPECT_EQ(clicks.count("Under"), 0u);

    canvas->SetActive(false); // the pass moves to the next canvas
    Frame(true, true, At(50, 50));
    EXPECT_EQ(clicks["Over"], 2);
}

TEST_F(PointerTest, AnInputFieldShowsItsTextOrItsPlaceholder) {
    GameObject* field = Element("Name", canvas, 0, 0, 300, 40);
    auto* input = field->AddComponent<InputField>();
    input->textComponent = GameObject::Create("Text", field)->AddComponent<Text>();
    input->placeholder = GameObject::Create("Placeholder", field)->AddComponent<Text>();
    input->placeholder->text = "Your name";
    std::string ended;
    int endings = 0;
    input->onEndEdit = [&](const std::string& text) {
        ended = text;
        ++endings;
    };
    Engine::RunFrame();
    EXPECT_TRUE(input->placeholder->gameObject()->activeSelf());

    input->SetText("Rui");
    EXPECT_EQ(input->text(), "Rui");
    EXPECT_EQ(input->textComponent->text, "Rui");
    EXPECT_FALSE(input->placeholder->gameObject()->activeSelf());
    EXPECT_EQ(endings, 0) << "setting the text is no end of an edit";

    input->EndEdit();
    EXPECT_EQ(ended, "Rui");
    input->SetText("");
    EXPECT_TRUE(input->placeholder->gameObject()->activeSelf());
    input->interactable = false;
    input->EndEdit();
    EXPECT_EQ(endings, 1);
}

namespace {

// Answers every handler name by writing it down.
class HandlerLog : public Component, public HandlerHost {
public:
    std::vector<std::string> names;
    bool InvokeHandler(std::string_view name, const HandlerArgs&) override {
        names.emplace_back(name);
        return true;
    }
};

} // namespace

TEST_F(PointerTest, APointerTriggerSendsThePressAndTheReleaseToTheirHandlers) {
    auto* log = canvas->AddComponent<HandlerLog>();
    GameObject* icon = Template::InstantiateText(
        R"({ "name": "Icon", "rect": { "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                     "sizeDelta": [100, 100] },
             "components": [ { "type": "Image" },
                             { "type": "PointerTrigger", "onPointerDown": "Down", "onPointerUp": "Up" } ] })",
        canvas);
    ASSERT_TRUE(icon);
    using Names = std::vector<std::string>;

    Frame(true, false, At(50, 50));
    EXPECT_EQ(log->names, Names{"Down"});
    Frame(false, false, At(50, 50));
    Frame(false, false, At(50, 50));
    EXPECT_EQ(log->names, Names{"Down"}) << "holding is no event";
    Frame(false, true, At(300, 300));
    EXPECT_EQ(log->names, (Names{"Down", "Up"})) << "the release counts wherever the pointer is";

    Frame(true, true, At(50, 50));
    EXPECT_EQ(log->names, (Names{"Down", "Up", "Down", "Up"})) << "a tap in one frame is both";

    // Locked, it takes the press (nothing below gets it) but sends nothing.
    icon->GetComponent<PointerTrigger>()->interactable = false;
    Frame(true, false, At(50, 50));
    icon->GetComponent<PointerTrigger>()->interactable = true;
    Frame(false, true, At(50, 50));
    EXPECT_EQ(log->names.size(), 4u) << "a release whose press was locked is nobody's";
}
