// The toolkit's elements driven as a player drives them, through the headless harness: a sample screen made
// from a template (and its pictures at the three window sizes), toggles and their groups, a slider dragged, an
// input field typed into, a drop-down opened and chosen from, a scroll view dragged and wheeled over rows of a
// grid (a drag is no click on the row it started on), canvas groups, and canvases stacked by sorting order.
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/services/Culture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/HandlerHost.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/UiHarness.h"

using namespace zorbalo::platform;
using zorbalo::testing::UiHarness;

namespace {

class Recorder : public Component, public HandlerHost {
public:
    bool InvokeHandler(std::string_view name, const HandlerArgs& args) override {
        std::string line(name);
        if (std::holds_alternative<bool>(args.value)) line += args.AsBool() ? " on" : " off";
        if (std::holds_alternative<float>(args.value)) line += " " + std::to_string(static_cast<int>(args.AsFloat()));
        if (std::holds_alternative<int>(args.value)) line += " " + std::to_string(args.AsInt());
        if (std::holds_alternative<std::string>(args.value)) line += " \"" + args.AsString() + "\"";
        calls.push_back(line);
        return true;
    }
    std::vector<std::string> calls;
};

// A phone-sized settings screen using most of the toolkit. Rows of the list are added by the tests.
const char* kScreen = R"({
  "name": "Canvas", "components": [ { "type": "Canvas", "referenceResolution": [540, 960] },
                                    { "type": "Recorder" } ],
  "children": [
    { "name": "Background", "components": [ { "type": "Image", "color": "16;28;48;255" } ] },
    { "name": "Panel", "rect": { "anchorMin": [0.05, 0.05], "anchorMax": [0.95, 0.95], "sizeDelta": [0, 0] },
      "components": [ { "type": "Image", "sprite": "Art/UI/panel", "imageType": "Sliced", "color": "30;44;70;255" },
                      { "type": "CanvasGroup" } ],
      "children": [
        { "name": "Title", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                     "anchoredPosition": [0, -16], "sizeDelta": [-32, 60] },
          "components": [ { "type": "Text", "text": "Club <color=#E6B43C>settings</color>", "fontSize": 34,
                            "color": "white", "alignment": "MiddleCenter", "bestFit": true,
                            "bestFitMinSize": 12, "bestFitMaxSize": 34 },
                          { "type": "Outline", "effectColor": "0;0;0;160", "effectDistance": [2, -2] } ] },
        { "name": "Sound", "rect": { "anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                                     "anchoredPosition": [24, -96], "sizeDelta": [48, 48] },
          "components": [ { "type": "Image", "sprite": "Art/UI/checkbox" },
                          { "type": "Toggle", "isOn": true, "graphic": {"$ref": "Mark"}, "onValueChanged": "SoundToggled" } ],
          "children": [ { "name": "Mark", "components": [ { "type": "Image", "sprite": "Art/UI/checkmark",
                                                           "color": "46;160;90;255", "raycastTarget": false } ] },
                        { "name": "Label", "rect": { "anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [0, 0.5],
                                                     "anchoredPosition": [12, 0], "sizeDelta": [300, 0] },
                          "components": [ { "type": "Text", "text": "Sound", "fontSize": 24, "color": "white",
                                            "alignment": "MiddleLeft", "raycastTarget": true } ] } ] },
        { "name": "Volume", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                      "anchoredPosition": [0, -170], "sizeDelta": [-64, 24] },
          "components": [ { "type": "Image", "sprite": "Art/UI/pill", "imageType": "Sliced", "color": "10;18;32;255" },
                          { "type": "Slider", "minValue": 0, "maxValue": 10, "value": 5, "wholeNumbers": true,
                            "fillRect": {"$ref": "Fill"}, "handleRect": {"$ref": "Handle Slide Area/Handle"},
                            "onValueChanged": "VolumeChanged" } ],
          "children": [
            { "name": "Fill", "components": [ { "type": "Image", "sprite": "Art/UI/pill", "imageType": "Sliced",
                                                 "color": "46;160;90;255", "raycastTarget": false } ] },
            { "name": "Handle Slide Area", "children": [
              { "name": "Handle", "rect": { "sizeDelta": [36, 36] },
                "components": [ { "type": "Image", "sprite": "Art/UI/rounded", "imageType": "Sliced",
                                  "color": "230;180;60;255" } ] } ] } ] },
        { "name": "Name", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                    "anchoredPosition": [0, -220], "sizeDelta": [-48, 56] },
          "components": [ { "type": "Image", "sprite": "Art/UI/inputfield", "imageType": "Sliced" },
                          { "type": "InputField", "textComponent": {"$ref": "Text"}, "placeholder": {"$ref": "Placeholder"},
                            "characterLimit": 11, "onEndEdit": "NameEntered" } ],
          "children": [
            { "name": "Text", "rect": { "offsetMin": [14, 0], "offsetMax": [-14, 0] },
              "components": [ { "type": "Text", "fontSize": 24, "color": "16;28;48;255", "alignment": "MiddleLeft" } ] },
            { "name": "Placeholder", "rect": { "offsetMin": [14, 0], "offsetMax": [-14, 0] },
              "components": [ { "type": "Text", "text": "Coach name", "fontSize": 24, "color": "120;130;150;255",
                                "alignment": "MiddleLeft" } ] } ] },
        { "name": "League", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                      "anchoredPosition": [0, -292], "sizeDelta": [-48, 56] },
          "components": [ { "type": "Image", "sprite": "Art/UI/button", "imageType": "Sliced", "color": "46;160;90;255" },
                          { "type": "Dropdown", "options": ["North", "South", "East", "West"], "value": 1,
                            "captionText": {"$ref": "Label"}, "listSprite": "Art/UI/panel",
                            "onValueChanged": "LeagueChosen" } ],
          "children": [ { "name": "Label", "rect": { "offsetMin": [16, 0], "offsetMax": [-16, 0] },
                          "components": [ { "type": "Text", "fontSize": 24, "color": "white", "alignment": "MiddleLeft" } ] } ] },
        { "name": "Clock", "rect": { "anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1],
                                     "anchoredPosition": [-24, -90], "sizeDelta": [64, 64] },
          "components": [ { "type": "Image", "color": "230;180;60;255", "imageType": "Filled", "fillMethod": "Radial360",
                            "fillOrigin": 2, "fillAmount": 0.3 } ] },
        { "name": "List", "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [24, 110], "offsetMax": [-24, -368] },
          "components": [ { "type": "Image", "color": "10;18;32;255" }, { "type": "RectMask" },
                          { "type": "ScrollRect", "content": {"$ref": "Content"}, "verticalScrollbar": {"$ref": "../Bar"} } ],
          "children": [
            { "name": "Content", "rect": { "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 0] },
              "components": [ { "type": "GridLayoutGroup", "cellSize": [200, 56], "spacing": [8, 6],
                                "padding": { "left": 8, "right": 8, "top": 8, "bottom": 8 },
                                "constraint": "FixedColumnCount", "constraintCount": 2 },
                              { "type": "ContentSizeFitter", "verticalFit": "PreferredSize" } ],
              "children": [
                { "name": "RowTemplate", "active": false,
                  "components": [ { "type": "Image", "sprite": "Art/UI/rounded", "imageType": "Sliced", "color": "46;70;110;255" },
                                  { "type": "Button", "onClick": "RowPressed" } ],
                  "children": [ { "name": "Text", "components": [ { "type": "Text", "text": "Row", "fontSize": 22,
                                  "color": "white", "alignment": "MiddleCenter" } ] } ] } ] } ] },
        { "name": "Bar", "rect": { "anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "offsetMin": [-20, 110], "offsetMax": [-6, -368] },
          "components": [ { "type": "Image", "sprite": "Art/UI/pill", "imageType": "Sliced", "color": "10;18;32;255" },
                          { "type": "Scrollbar", "handleRect": {"$ref": "Sliding Area/Handle"} } ],
          "children": [ { "name": "Sliding Area", "children": [ { "name": "Handle",
              "components": [ { "type": "Image", "sprite": "Art/UI/pill", "imageType": "Sliced", "color": "230;180;60;255" } ] } ] } ] },
        { "name": "Save", "rect": { "anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "pivot": [0.5, 0],
                                    "anchoredPosition": [0, 24], "sizeDelta": [260, 64] },
          "components": [ { "type": "Image", "sprite": "Art/UI/button", "imageType": "Sliced", "color": "46;160;90;255" },
                          { "type": "Button", "onClick": "SavePressed" } ],
          "children": [ { "name": "Text", "components": [ { "type": "Text", "text": "Save", "fontSize": 28,
                          "color": "white", "alignment": "MiddleCenter" } ] } ] } ] } ] })";

class WidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        TemplateRegistry::Register<Recorder>("Recorder");
        screen = Template::InstantiateText(kScreen, nullptr, false, "WidgetsTest");
        ASSERT_TRUE(screen);
        recorder = screen->GetComponent<Recorder>();
        ui.RunFrames(2);
    }
    void AddRows(int count) {
        GameObject* content = UiHarness::Find("Canvas/Panel/List/Content");
        GameObject* row = content->FindPath("RowTemplate");
        for (int i = 0; i < count; ++i) {
            GameObject* copy = Template::Clone(row, content);
            copy->name = "Row" + std::to_string(i);
            copy->FindPath("Text")->GetComponent<Text>()->text = "Player " + std::to_string(i + 1);
            copy->SetActive(true);
        }
        ui.RunFrames(1);
    }
    std::vector<std::string> Calls() { return std::exchange(recorder->calls, {}); }

    UiHarness ui{540, 960};
    GameObject* screen = nullptr;
    Recorder* recorder = nullptr;
};

} // namespace

TEST_F(WidgetsTest, TheSampleScreenLaysOutAtEveryWindowSize) {
    AddRows(9);
    const struct {
        int w, h;
    } sizes[] = {{540, 960}, {960, 540}, {1280, 800}};
    for (const auto& s : sizes) {
        ui.SetScreenSize(s.w, s.h);
        ui.RunFrames(1);
        EXPECT_EQ(UiHarness::GeometryErrors(), std::vector<std::string>{}) << s.w << "x" << s.h;
        EXPECT_FALSE(ui.SavePicture("widgets-" + std::to_string(s.w) + "x" + std::to_string(s.h)).empty());
    }
}

TEST_F(WidgetsTest, TogglesFlipAndGroupsKeepOneOn) {
    auto* sound = UiHarness::FindComponent<Toggle>("Canvas/Panel/Sound");
    auto* mark = UiHarness::FindComponent<Image>("Canvas/Panel/Sound/Mark");
    ASSERT_TRUE(sound && mark);
    EXPECT_TRUE(mark->enabled);
    ui.Press("Canvas/Panel/Sound");
    EXPECT_FALSE(sound->isOn());
    EXPECT_FALSE(mark->enabled) << "the check mark follows the state";
    ui.Press("Canvas/Panel/Sound/Label");
    EXPECT_TRUE(sound->isOn()) << "a press on the caption is the toggle's";
    EXPECT_EQ(Calls(), (std::vector<std::string>{"SoundToggled off", "SoundToggled on"}));

    // Two toggles of one group: one on at a time, and the one that is on stays on when pressed.
    GameObject* groupObject = GameObject::Create("Group", screen);
    auto* group = groupObject->AddComponent<ToggleGroup>();
    Toggle* a = GameObject::Create("A", groupObject)->AddComponent<Toggle>();
    Toggle* b = GameObject::Create("B", groupObject)->AddComponent<Toggle>();
    a->SetIsOn(true, false);
    a->SetGroup(group);
    b->SetGroup(group);
    EXPECT_TRUE(b->Press());
    EXPECT_TRUE(b->isOn());
    EXPECT_FALSE(a->isOn());
    b->Press();
    EXPECT_TRUE(b->isOn()) << "without allowSwitchOff the last one stays on";
    group->allowSwitchOff = true;
    b->Press();
    EXPECT_TRUE(group->ActiveToggles().empty());
}

TEST_F(WidgetsTest, ASliderFollowsThePointerAndStaysInItsRange) {
    auto* volume = UiHarness::FindComponent<Slider>("Canvas/Panel/Volume");
    GameObject* track = UiHarness::Find("Canvas/Panel/Volume/Handle Slide Area");
    ASSERT_TRUE(volume && track);
    EXPECT_EQ(volume->value(), 5);
    const PointerPosition mid = UiHarness::CenterOf(track);
    const CanvasMapping m = Canvas::MappingOf(track);
    const float trackPixels = RectTransform::RectOf(track).width * m.scale;
    ui.DragBetween(mid, {mid.x + trackPixels * 0.2f, mid.y});
    EXPECT_EQ(volume->value(), 7) << "a fifth of the track is two steps of ten";
    ui.DragBetween(mid, {mid.x + trackPixels * 2, mid.y});
    EXPECT_EQ(volume->value(), 10) << "past the end is the maximum";
    const auto calls = Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "VolumeChanged 10");
    const auto* handle = UiHarness::FindComponent<RectTransform>("Canvas/Panel/Volume/Handle Slide Area/Handle");
    EXPECT_EQ(handle->anchorMin.x, 1.0f) << "the handle sits at the value";
    EXPECT_EQ(UiHarness::FindComponent<RectTransform>("Canvas/Panel/Volume/Fill")->anchorMax.x, 1.0f);
    volume->SetValue(-3);
    EXPECT_EQ(volume->value(), 0);
    volume->SetValue(2.6f, false);
    EXPECT_EQ(volume->value(), 3) << "whole numbers round";
    EXPECT_TRUE(Calls().size() == 1u) << "a change without notice reports nothing";
}

TEST_F(WidgetsTest, AnInputFieldTakesTypedTextAndTheEditingKeys) {
    const std::string field = "Canvas/Panel/Name";
    auto* input = UiHarness::FindComponent<InputField>(field);
    ASSERT_TRUE(input);
    ASSERT_TRUE(ui.Type(field, "Zé Rui", false));
    EXPECT_TRUE(input->isFocused());
    EXPECT_EQ(UiHarness::ReadText(field + "/Text"), "Zé Rui|") << "the caret shows while typing";
    EXPECT_FALSE(UiHarness::Find(field + "/Placeholder")->activeSelf());
    ui.PressKey(EditKey::Left);
    ui.PressKey(EditKey::Left);
    ui.PressKey(EditKey::Left);
    ui.PressKey(EditKey::Left);
    ui.PressKey(EditKey::Backspace); // the "é" before the caret, a two-byte character
    EXPECT_EQ(input->text(), "Z Rui");
    ui.PressKey(EditKey::Home);
    KeyboardInput::Type("<b>Dr ");
    ui.RunFrames(1);
    EXPECT_EQ(input->text(), "<b>Dr Z Rui") << "typed tags are text";
    KeyboardInput::Type("and a long tail");
    ui.RunFrames(1);
    EXPECT_EQ(input->text(), "<b>Dr Z Rui") << "eleven characters at most";
    ui.PressKey(EditKey::End);
    ui.PressKey(EditKey::Backspace);
    ui.PressKey(EditKey::Enter);
    EXPECT_FALSE(input->isFocused());
    EXPECT_EQ(UiHarness::ReadText(field + "/Text"), "<b>Dr Z Ru");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"NameEntered \"<b>Dr Z Ru\""}));

    // Escape gives back the text the edit began with; a press elsewhere ends the edit too.
    ui.Type(field, "xyz", false);
    ui.PressKey(EditKey::Escape);
    EXPECT_EQ(input->text(), "<b>Dr Z Ru");
    ui.Type(field, "!", false);
    ui.Press("Canvas/Panel/Save");
    EXPECT_FALSE(input->isFocused());
    EXPECT_EQ(Calls(), (std::vector<std::string>{"NameEntered \"<b>Dr Z Ru\"", "NameEntered \"<b>Dr Z Ru!\"",
                                                 "SavePressed"}));
    // Keys reach only the selected field.
    KeyboardInput::Type("ignored");
    ui.RunFrames(1);
    EXPECT_EQ(input->text(), "<b>Dr Z Ru!");

    // A field of real numbers takes the culture's decimal mark, once.
    input->contentType = InputContentType::DecimalNumber;
    input->SetText("");
    for (const auto& [mark, typed, kept] : {std::tuple{".", "-1.2,5.3", "-1.253"}, std::tuple{",", "-1.2,5,3", "-12,53"}}) {
        Culture culture;
        culture.decimalSeparator = mark;
        Culture::SetCurrent(culture);
        input->SetText("");
        ui.Type(field, typed);
        EXPECT_EQ(input->text(), kept) << mark;
    }
    Culture::SetCurrent(Culture{});
}

TEST_F(WidgetsTest, AnInputFieldScrollsItsTextToKeepTheCaretInSight) {
    const std::string field = "Canvas/Panel/Name";
    auto* input = UiHarness::FindComponent<InputField>(field);
    ASSERT_TRUE(input);
    input->characterLimit = 0;
    Text* shown = input->textComponent.Get();
    ASSERT_TRUE(shown);
    const float inner = RectTransform::RectOf(shown->gameObject()).width;
    auto caretInside = [&](const char* when) {
        ASSERT_TRUE(input->CaretX().has_value()) << when;
        EXPECT_GT(*input->CaretX(), 0.0f) << when;
        EXPECT_LT(*input->CaretX(), inner) << when;
    };
    ASSERT_TRUE(ui.Type(field, "Ana", false));
    caretInside("a short name");
    EXPECT_EQ(shown->scrollX, 0.0f) << "a text that fits does not scroll";
    KeyboardInput::Type(" Maximiliano Bartolomé Fernández-Castellanos de la Vega");
    ui.RunFrames(1);
    caretInside("after a long name");
    EXPECT_GT(shown->scrollX, 0.0f);
    EXPECT_GT(*input->CaretX(), inner * 0.9f) << "the caret at the end of the text sits at the right side";
    for (int i = 0; i < 20; ++i) ui.PressKey(EditKey::Left);
    caretInside("twenty characters back");
    ui.PressKey(EditKey::Home);
    caretInside("at home");
    EXPECT_EQ(shown->scrollX, 0.0f) << "home scrolls back to the start";
    ui.PressKey(EditKey::End);
    caretInside("at the end again");
    EXPECT_GT(shown->scrollX, 0.0f);
    EXPECT_TRUE(shown->clipSides) << "the scrolled text is cut at its rectangle";
    EXPECT_FALSE(ui.SavePicture("widgets-input-scrolled").empty());

    // A right-aligned field overflows to the left; home shows its start there too.
    shown->alignment = TextAnchor::MiddleRight;
    ui.PressKey(EditKey::Home);
    caretInside("right-aligned, at home");
    EXPECT_LT(shown->scrollX, 0.0f);
    ui.PressKey(EditKey::End);
    caretInside("right-aligned, at the end");
    EXPECT_NEAR(shown->scrollX, 0.0f, 1.0f);

    // Without the caret the text shows from its start.
    shown->alignment = TextAnchor::MiddleLeft;
    ui.PressKey(EditKey::Enter);
    EXPECT_FALSE(input->CaretX().has_value());
    EXPECT_EQ(shown->scrollX, 0.0f);
}

TEST_F(WidgetsTest, ADropDownOpensItsListAndReportsTheChoice) {
    auto* league = UiHarness::FindComponent<Dropdown>("Canvas/Panel/League");
    ASSERT_TRUE(league);
    EXPECT_EQ(UiHarness::ReadText("Canvas/Panel/League/Label"), "South");
    ui.Press("Canvas/Panel/League");
    ASSERT_TRUE(league->IsExpanded());
    EXPECT_FALSE(ui.SavePicture("widgets-dropdown-open").empty());
    // The list lies over the screen: a press beside it closes it and reaches nothing else.
    ui.TapAt({5, 5});
    EXPECT_FALSE(league->IsExpanded());
    EXPECT_TRUE(Calls().empty());

    ui.Press("Canvas/Panel/League");
    ASSERT_TRUE(league->List());
    const std::string item = "Canvas/Dropdown List/Content/Item 3";
    ASSERT_TRUE(UiHarness::Find(item));
    ui.Press(item);
    EXPECT_FALSE(league->IsExpanded());
    EXPECT_EQ(league->value(), 3);
    EXPECT_EQ(UiHarness::ReadText("Canvas/Panel/League/Label"), "West");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"LeagueChosen 3"}));
    ui.RunFrames(1);
    EXPECT_EQ(UiHarness::Find("Canvas/Dropdown List"), nullptr) << "the list is gone";
}

TEST_F(WidgetsTest, AScrollViewDragsItsRowsAndADragIsNoClick) {
    AddRows(20);
    auto* scroll = UiHarness::FindComponent<ScrollRect>("Canvas/Panel/List");
    auto* bar = UiHarness::FindComponent<Scrollbar>("Canvas/Panel/Bar");
    ASSERT_TRUE(scroll && bar);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1) << "starts at the top";
    EXPECT_LT(bar->size, 1.0f);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    const float contentHeight = RectTransform::RectOf(UiHarness::Find("Canvas/Panel/List/Content")).height;
    EXPECT_FLOAT_EQ(contentHeight, 8 + 10 * 56 + 9 * 6 + 8) << "the fitter sizes the content to its ten rows";

    // Tapping a row clicks it.
    ui.Press("Canvas/Panel/List/Content/Row0");
    EXPECT_EQ(Calls(), (std::vector<std::string>{"RowPressed"}));

    // Dragging up from a row scrolls and does not click it; the bar follows.
    const PointerPosition start = UiHarness::CenterOf(UiHarness::Find("Canvas/Panel/List/Content/Row4"));
    scroll->inertia = false;
    ui.DragBetween(start, {start.x, start.y - 150});
    EXPECT_TRUE(Calls().empty());
    const float after = scroll->verticalNormalizedPosition();
    EXPECT_LT(after, 1);
    EXPECT_GT(after, 0);
    EXPECT_FLOAT_EQ(bar->value(), after);

    // The wheel scrolls to the end and stops there.
    ui.RunFrames(1);
    for (int i = 0; i < 40; ++i) {
        Input::pointerPosition = start;
        KeyboardInput::wheel = {0, -1};
        ui.RunFrames(1);
    }
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0);
    EXPECT_FALSE(ui.SavePicture("widgets-scrolled").empty());
    // Rows scrolled out of the viewport cannot be tapped through the mask.
    GameObject* firstRow = UiHarness::Find("Canvas/Panel/List/Content/Row0");
    EXPECT_NE(PointerInput::TargetAt(UiHarness::CenterOf(firstRow)), firstRow);

    // With inertia a flick glides on after the release and slows down.
    scroll->inertia = true;
    scroll->SetVerticalNormalizedPosition(1);
    ui.DragBetween(start, {start.x, start.y - 60}, 2);
    const float released = scroll->verticalNormalizedPosition();
    ui.RunFrames(5);
    EXPECT_LT(scroll->verticalNormalizedPosition(), released) << "it glides on";
    ui.RunFrames(600);
    EXPECT_EQ(scroll->velocity().y, 0) << "and stops";
}

TEST_F(WidgetsTest, CanvasGroupsFadeLockAndLetThePointerThrough) {
    auto* panel = UiHarness::FindComponent<CanvasGroup>("Canvas/Panel");
    auto* save = UiHarness::FindComponent<Button>("Canvas/Panel/Save");
    GameObject* inner = UiHarness::Find("Canvas/Panel/Save");
    auto* innerGroup = inner->AddComponent<CanvasGroup>();
    panel->alpha = 0.5f;
    innerGroup->alpha = 0.5f;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner->FindPath("Text")), 0.25f);
    innerGroup->ignoreParentGroups = true;
    EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(inner->FindPath("Text")), 0.5f);
    innerGroup->ignoreParentGroups = false;

    panel->interactable = false;
    EXPECT_FALSE(save->IsInteractable()) << "inherited from the group above";
    EXPECT_FALSE(save->Press());
    ui.Press("Canvas/Panel/Save"); // still caught there, and nothing happens
    EXPECT_TRUE(Calls().empty());

    panel->interactable = true;
    panel->blocksRaycasts = false;
    const PointerPosition at = UiHarness::CenterOf(inner);
    EXPECT_EQ(PointerInput::TargetAt(at), UiHarness::Find("Canvas/Background")) << "the pointer passes through";
    panel->blocksRaycasts = true;
    EXPECT_EQ(PointerInput::ButtonAt(at), save);
}

TEST_F(WidgetsTest, CanvasesStackBySortingOrderThenCreation) {
    // A cover created before the screen, but sorted above it, takes the pointer and is drawn on top.
    auto makeCover = [](const char* name, int order, UiColor color) {
        GameObject* root = GameObject::Create(name);
        auto* canvas = root->AddComponent<Canvas>();
        canvas->referenceResolution = {540, 960};
        canvas->sortingOrder = order;
        root->AddComponent<Image>()->color = color;
        return root;
    };
    GameObject* below = makeCover("Below", -1, {1, 0, 0, 1});
    ui.RunFrames(1);
    const PointerPosition at = UiHarness::CenterOf(UiHarness::Find("Canvas/Panel/Save"));
    EXPECT_EQ(PointerInput::ButtonAt(at)->gameObject()->name, "Save") << "a lower order lies below";
    GameObject* cover = makeCover("Cover", 10, {0, 0, 0, 1});
    EXPECT_EQ(PointerInput::TargetAt(at), cover);
    std::vector<std::string> order;
    for (Canvas* c : Canvas::TopLevelInDrawOrder())
        order.push_back(c->gameObject()->name);
    EXPECT_EQ(order, (std::vector<std::string>{"Below", "Canvas", "Cover"}));
    cover->GetComponent<Canvas>()->sortingOrder = 0;
    order.clear();
    for (Canvas* c : Canvas::TopLevelInDrawOrder())
        order.push_back(c->gameObject()->name);
    EXPECT_EQ(order, (std::vector<std::string>{"Below", "Canvas", "Cover"})) << "equal orders: by creation";
    (void)below;
}
