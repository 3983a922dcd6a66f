// The styled components on small screens: buttons sharing their colours, sizes in percent of the smaller screen
// side, texts translated from their "ID:" key again after a change of language, outlines, pictures, hidden
// scrollbars, list cells that follow their rectangle, the drag threshold, and the template fields.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/LanguageController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Template.h"
#include "platform/ui/Text.h"
#include "support/UiHarness.h"
#include "ui/DragSensitivity.h"
#include "ui/ResizeCellGroup.h"
#include "ui/StyleComponentRegistration.h"
#include "ui/TextLabelID.h"
#include "ui/ZorBackground.h"
#include "ui/ZorButton.h"
#include "ui/ZorImage.h"
#include "ui/ZorLabel.h"
#include "ui/ZorLayout.h"
#include "ui/ZorLayoutButton.h"
#include "ui/ZorScrollbar.h"
#include "ui/ZorTitle.h"
#include "world/DataManager.h"

namespace zorbalo {
namespace {

using platform::GameObject;
using platform::RectTransform;

class StyledComponentsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DataManager::configDictionary.clear();
        ZorButton::ResetSharedColors();
        ZorScrollbar::ResetSharedColors();
        MakeCanvas(1080, 1920);
    }
    void TearDown() override {
        DataManager::configDictionary.clear();
        ZorButton::ResetSharedColors();
        ZorScrollbar::ResetSharedColors();
        LanguageController::activeLanguage = std::string();
    }

    void MakeCanvas(int width, int height) {
        ui.SetScreenSize(width, height);
        if (canvas) {
            // Freed at the end of the frame: renamed so that the screen's size is read from the new one.
            canvas->name = "old";
            GameObject::Destroy(canvas);
        }
        canvas = GameObject::Create("_Canvas");
        canvas->AddComponent<platform::Canvas>()->referenceResolution = {static_cast<float>(width),
                                                                          static_cast<float>(height)};
    }
    static void Set(const std::string& key, const std::string& value) { DataManager::configDictionary[key] = value; }

    GameObject* Element(const std::string& name, GameObject* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent ? parent : canvas);
        object->AddComponent<RectTransform>();
        return object;
    }
    platform::Text* TextOn(GameObject* object, const std::string& text = "caption") {
        auto* t = object->AddComponent<platform::Text>();
        t->text = text;
        return t;
    }
    // A button with a picture and a caption below it.
    GameObject* ButtonElement(const std::string& name, const std::string& style) {
        GameObject* object = Element(name);
        object->AddComponent<platform::Image>();
        object->AddComponent<platform::Button>();
        TextOn(Element("Text", object));
        object->AddComponent<ZorButton>()->buttonStyle = style;
        return object;
    }
    static platform::Text* Caption(GameObject* button) { return button->FindPath("Text")->GetComponent<platform::Text>(); }

    testing::UiHarness ui{1080, 1920};
    GameObject* canvas = nullptr;
};

TEST_F(StyledComponentsTest, ButtonsShareTheTextColourTheLastStyledButtonFound) {
    Set("Button.A.TextColor", "255;0;0");
    Set("Button.A.BackgroundColor", "0;0;255");
    Set("Button.A.FontSize", "24");
    GameObject* first = ButtonElement("First", "A");
    GameObject* second = ButtonElement("Second", "B");
    first->GetComponent<ZorButton>()->ReloadElementConfig();
    second->GetComponent<ZorButton>()->ReloadElementConfig();

    EXPECT_EQ(Caption(first)->color, (platform::UiColor{1, 0, 0, 1}));
    EXPECT_EQ(Caption(second)->color, (platform::UiColor{1, 0, 0, 1}));
    EXPECT_EQ(Caption(first)->fontSize, 24);
    EXPECT_EQ(Caption(first)->bestFitMaxSize, 24);
    EXPECT_EQ(first->GetComponent<platform::Image>()->color, (platform::UiColor{0, 0, 1, 1}));
    // Only a button whose own lookup finds a background colour is painted.
    EXPECT_EQ(second->GetComponent<platform::Image>()->color, platform::UiColor{});
    EXPECT_TRUE(first->GetComponent<platform::Button>()->HasListener("ZorButton.PlayButtonClick"));
}

TEST_F(StyledComponentsTest, SizesInPercentOfTheSmallerScreenSide) {
    Set("Button.Half.Width", "50");
    Set("Button.Third.Width", "33");
    Set("TitleStyle.Third.Width", "33");
    Set("Button.Half.Height", "10");

    GameObject* half = ButtonElement("Half", "Half");
    half->GetComponent<ZorButton>()->ReloadElementConfig();
    EXPECT_FLOAT_EQ(RectTransform::RectOf(half).width, 540);
    EXPECT_FLOAT_EQ(RectTransform::RectOf(half).height, 108);

    auto* limited = half->GetComponent<ZorButton>();
    limited->maxWidth = 400;
    limited->overrideHeight = false;
    half->GetComponent<RectTransform>()->sizeDelta.y = 70;
    limited->ReloadElementConfig();
    EXPECT_FLOAT_EQ(RectTransform::RectOf(half).width, 400);
    EXPECT_FLOAT_EQ(RectTransform::RectOf(half).height, 70);

    MakeCanvas(1001, 1500);
    GameObject* third = ButtonElement("Third", "Third");
    third->GetComponent<ZorButton>()->ReloadElementConfig();
    EXPECT_FLOAT_EQ(RectTransform::RectOf(third).width, 330);

    GameObject* title = Element("Title");
    title->AddComponent<platform::Image>();
    TextOn(title);
    title->AddComponent<ZorTitle>()->style = "Third";
    title->GetComponent<ZorTitle>()->ReloadElementConfig();
    EXPECT_NEAR(RectTransform::RectOf(title).width, 330.33, 1e-3);
    EXPECT_TRUE(title->GetComponent<platform::Text>()->bestFit) << "a title's text always fits";
}

TEST_F(StyledComponentsTest, TextsKeepTheirKeyAcrossLanguageChanges) {
    auto* controller = GameObject::Create("Language")->AddComponent<LanguageController>();
    controller->translationText = "KEY;EN;ES\nCOACHRANKING_TITLE;Coach ranking;Clasificación\nHELLO;Hello;Hola\n";
    LanguageController::activeLanguage = "EN";
    controller->Fill_Translation();

    GameObject* label = Element("Label");
    platform::Text* text = TextOn(label, "ID:COACHRANKING_TITLE");
    auto* zorLabel = label->AddComponent<ZorLabel>();
    zorLabel->ReloadElementConfig();
    EXPECT_EQ(text->text, "Coach ranking");
    EXPECT_EQ(zorLabel->languageTag, "ID:COACHRANKING_TITLE");

    // A label styling several texts keeps the first key it met for all of them.
    GameObject* group = Element("Group");
    TextOn(Element("One", group), "ID:HELLO");
    platform::Text* two = TextOn(Element("Two", group), "plain");
    auto* groupLabel = group->AddComponent<ZorLabel>();
    groupLabel->applyToChildren = true;
    groupLabel->ReloadElementConfig();
    EXPECT_EQ(two->text, "Hello");

    GameObject* idLabel = Element("IdLabel");
    platform::Text* idText = TextOn(idLabel, "");
    idLabel->AddComponent<TextLabelID>()->labelID = "HELLO";
    idLabel->GetComponent<TextLabelID>()->ReloadElementConfig();
    EXPECT_EQ(idText->text, "Hello");

    LanguageController::activeLanguage = "ES";
    controller->Fill_Translation();
    ZorComponent::ReloadStyledComponents(canvas);
    EXPECT_EQ(text->text, "Clasificación");
    EXPECT_EQ(two->text, "Hola");
    EXPECT_EQ(idText->text, "Hola");
}

TEST_F(StyledComponentsTest, OutlinesFollowTheirEnabledValue) {
    GameObject* object = Element("Outlined");
    platform::Text* text = TextOn(object);
    ZorComponent::AddOutline(text, "1", std::nullopt, "2", "-3");
    auto* outline = object->GetComponent<platform::Outline>();
    ASSERT_NE(outline, nullptr);
    EXPECT_TRUE(outline->enabled);
    EXPECT_EQ(outline->effectDistance, (platform::Vec2{2, -3}));

    ZorComponent::AddOutline(text, "on", "255;0;0", "9", "9");
    EXPECT_TRUE(outline->enabled) << "a value that is no whole number leaves the outline as it was";
    EXPECT_EQ(outline->effectDistance, (platform::Vec2{2, -3}));

    ZorComponent::AddOutline(text, "0", std::nullopt, std::nullopt, std::nullopt);
    EXPECT_FALSE(outline->enabled);
    EXPECT_EQ(object->GetComponents<platform::Outline>().size(), 1u);

    // Through the style: only the given distance changes.
    Set("LabelStyle.Glow.OutlineEnabled", "1");
    Set("LabelStyle.Glow.OutlineEffectDistanceX", "4");
    ZorComponent::AddOutline(text, "LabelStyle", "Glow");
    EXPECT_TRUE(outline->enabled);
    EXPECT_EQ(outline->effectDistance, (platform::Vec2{4, -3}));
}

TEST_F(StyledComponentsTest, PicturesAndBackgrounds) {
    Set("ImageStyle.Panel.Texture", "Art/UI/panel");
    Set("ImageStyle.Panel.BackgroundColor", "16;28;48");
    Set("ImageStyle.Panel.RaycastTarget", "false");
    GameObject* panel = Element("Panel");
    auto* image = panel->AddComponent<platform::Image>();
    auto* zorImage = panel->AddComponent<ZorImage>();
    zorImage->style = "Panel";
    zorImage->ReloadElementConfig();
    EXPECT_EQ(image->spriteName, "Art/UI/panel");
    EXPECT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->type, platform::ImageType::Sliced);
    EXPECT_FALSE(image->raycastTarget);
    EXPECT_EQ(image->color.ToColor32(), (platform::Color32{16, 28, 48, 255}));

    // A style without a texture takes the picture's sprite away; a background without one leaves it.
    zorImage->style = "Bare";
    zorImage->ReloadElementConfig();
    EXPECT_EQ(image->sprite, nullptr);
    EXPECT_TRUE(image->spriteName.empty());

    GameObject* ground = Element("Ground");
    auto* groundImage = ground->AddComponent<platform::Image>();
    groundImage->spriteName = "Art/UI/rounded";
    groundImage->color = {0.5f, 0.5f, 0.5f, 1};
    auto* background = ground->AddComponent<ZorBackground>();
    background->backgroundStyle = "Bare";
    Set("BackgroundStyle.Bare.BackgroundColor", "255;0;0");
    background->ReloadElementConfig();
    EXPECT_EQ(groundImage->spriteName, "Art/UI/rounded");
    EXPECT_EQ(groundImage->color, (platform::UiColor{0.5f, 0.5f, 0.5f, 1}));
    Set("BackgroundStyle.Bare.Texture", "Art/Backgrounds/background");
    Set("BackgroundStyle.Bare.ImageType", "simple");
    background->ReloadElementConfig();
    EXPECT_EQ(groundImage->spriteName, "Art/Backgrounds/background");
    EXPECT_EQ(groundImage->type, platform::ImageType::Simple);
    EXPECT_TRUE(groundImage->coverArea) << "a whole picture covers a window of any shape";
    EXPECT_EQ(groundImage->color, (platform::UiColor{1, 0, 0, 1}));
    Set("BackgroundStyle.Bare.ImageType", "sliced");
    background->ReloadElementConfig();
    EXPECT_EQ(groundImage->type, platform::ImageType::Sliced);
    EXPECT_FALSE(groundImage->coverArea) << "a sliced panel stretches";
}

TEST_F(StyledComponentsTest, AScrollbarForAnotherDeviceIsHiddenOnEveryReload) {
    Set("Scrollbar.*.SliderColor", "0;255;0");
    GameObject* bar = Element("Bar");
    bar->AddComponent<platform::Image>();
    bar->AddComponent<platform::Scrollbar>();
    auto* handle = Element("Handle", Element("Sliding Area", bar))->AddComponent<platform::Image>();
    auto* styled = bar->AddComponent<ZorScrollbar>();
    styled->ReloadElementConfig();
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_EQ(handle->color, (platform::UiColor{0, 1, 0, 1}));
    EXPECT_EQ(bar->GetComponent<platform::Image>()->color, (platform::UiColor{1, 1, 1, 1}));

    styled->deviceTypeVisibility = ZorComponent::DeviceTypeVisibility::Standalone;
    for (int i = 0; i < 2; ++i) {
        bar->SetActive(true);
        styled->ReloadElementConfig();
        EXPECT_FALSE(bar->activeSelf());
    }
}

TEST_F(StyledComponentsTest, ListCellsFollowTheirRectangleAndReportChanges) {
    GameObject* list = Element("List");
    list->GetComponent<RectTransform>()->sizeDelta = {600, 800};
    GameObject* content = Element("Content", list);
    content->GetComponent<RectTransform>()->Stretch();
    content->AddComponent<platform::GridLayoutGroup>()->cellSize = {600, 50};
    auto* cells = content->AddComponent<ResizeCellGroup>();
    int changes = 0;
    cells->onChange = [&] { ++changes; };
    ui.RunFrames(2);
    EXPECT_EQ(changes, 0) << "the cells already had the size the rectangle gives";
    EXPECT_EQ(content->GetComponent<platform::GridLayoutGroup>()->cellSize, (platform::Vec2{600, 50}));

    list->GetComponent<RectTransform>()->sizeDelta = {600, 960};
    ui.RunFrames(3);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(content->GetComponent<platform::GridLayoutGroup>()->cellSize, (platform::Vec2{600, 60}));

    // Rows lower than their minimum would be: the rows keep it and the list scrolls.
    cells->minCellHeight = 80;
    ui.RunFrames(2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(content->GetComponent<platform::GridLayoutGroup>()->cellSize, (platform::Vec2{600, 80}));
}

TEST_F(StyledComponentsTest, DragThresholdInPercentOfTheScreenWidth) {
    EXPECT_EQ(DragSensitivity::ThresholdFor(1.5f, 1000), 15);
    EXPECT_EQ(DragSensitivity::ThresholdFor(1.5f, 540), 9);
    EXPECT_EQ(DragSensitivity::ThresholdFor(1.5f, 1080), 17);
    GameObject::Create("Screen")->AddComponent<DragSensitivity>();
    ui.RunFrames(1);
    EXPECT_EQ(platform::Input::dragThreshold, 17);
}

TEST_F(StyledComponentsTest, TemplatesSetTheFieldsAndReportUnknownOnes) {
    RegisterStyleComponents();
    const int64_t errorsBefore = platform::Template::ErrorCount();
    GameObject* root = platform::Template::InstantiateText(R"({
        "name": "Screen",
        "components": [ { "type": "ZorLayoutGroup", "viewLayoutGroup": "Group1" } ],
        "children": [
          { "name": "Title", "components": [ { "type": "Text", "text": "ID:HELLO" },
                                             { "type": "ZorLabel", "labelStyle": "Title", "forceBestFit": true } ] },
          { "name": "Ok", "components": [
              { "type": "Image" }, { "type": "Button", "onClick": "OkPressed" },
              { "type": "ZorButton", "buttonStyle": "Gold", "imageType": "Sliced", "maxWidth": 300 },
              { "type": "ZorLayoutButton", "autoLayout": "Double2", "layoutStyle": "BaseButton",
                "glueTopElement": { "$ref": "../Title" }, "layoutApplication": "Portrait", "marginTop": 2 } ] },
          { "name": "Typo", "components": [ { "type": "ZorImage", "stlye": "Panel" } ] }
        ] })",
                                                             canvas, false, "StyleTest");
    ASSERT_NE(root, nullptr);
    auto* button = root->FindPath("Ok")->GetComponent<ZorButton>();
    EXPECT_EQ(button->buttonStyle, "Gold");
    EXPECT_EQ(button->maxWidth, 300);
    EXPECT_EQ(button->imageType, ImageDrawType::Sliced);
    auto* layout = root->FindPath("Ok")->GetComponent<ZorLayoutButton>();
    EXPECT_EQ(layout->autoLayout, ZorLayoutButton::AutoLayout::Double2);
    EXPECT_EQ(layout->layoutStyle, "BaseButton");
    EXPECT_EQ(layout->layoutApplication, ZorComponent::OrientationApplication::Portrait);
    EXPECT_EQ(layout->marginTop, 2);
    EXPECT_EQ(layout->glueTopElement.Get(), root->FindPath("Title")->GetComponent<RectTransform>());
    EXPECT_TRUE(root->FindPath("Title")->GetComponent<ZorLabel>()->forceBestFit);
    EXPECT_EQ(root->GetComponent<ZorLayoutGroup>()->viewLayoutGroup, ZorLayoutGroup::ViewLayoutGroup::Group1);
    EXPECT_EQ(platform::Template::ErrorCount() - errorsBefore, 1) << "the misspelt field";
}

} // namespace
} // namespace zorbalo
