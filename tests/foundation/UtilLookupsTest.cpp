// Util's lookups of a template's parts by name and path, the screen-size queries, and the resource cache.
#include <memory>

#include <gtest/gtest.h>

#include "foundation/Tuple.h"
#include "foundation/Util.h"
#include "platform/engine/Engine.h"
#include "platform/resources/ResourceFolder.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace zorbalo;
using namespace zorbalo::platform;
using zorbalo::platform::testing::CountContaining;
using zorbalo::platform::testing::LogCapture;
using zorbalo::platform::testing::ResourceFolder;

namespace {

class UtilLookupsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Init(EngineConfig{.headless = true}); }
    void TearDown() override {
        Engine::Shutdown();
        Util::resourceDictionary.clear();
    }
};

} // namespace

TEST_F(UtilLookupsTest, FindsTheElementsOfNamedChildrenAndPaths) {
    // Row
    //   Title (Text)
    //   Content
    //     Badge (Image, Button)
    //     Name (InputField)
    //     Title (RectTransform only)
    GameObject* row = GameObject::Create("Row");
    auto* title = GameObject::Create("Title", row)->AddComponent<Text>();
    GameObject* content = GameObject::Create("Content", row);
    GameObject* badge = GameObject::Create("Badge", content);
    auto* badgeImage = badge->AddComponent<Image>();
    auto* badgeButton = badge->AddComponent<Button>();
    auto* name = GameObject::Create("Name", content)->AddComponent<InputField>();
    GameObject* innerTitle = GameObject::Create("Title", content);
    auto* innerRect = innerTitle->AddComponent<RectTransform>();

    EXPECT_EQ(Util::GetGameObjectText(row, "Title"), title);
    EXPECT_EQ(Util::GetGameObjectImage(row, "Content/Badge"), badgeImage);
    EXPECT_EQ(Util::GetGameObjectButton(row, "Content/Badge"), badgeButton);
    EXPECT_EQ(Util::GetGameObjectInputField(row, "Content/Name"), name);
    EXPECT_EQ(Util::GetGameObject(row, "Content/Title"), innerTitle);
    EXPECT_EQ(Util::GetComponent(row, "Content/Title"), innerRect);
    EXPECT_EQ(Util::GetComponent(row, "Content/Badge"), badgeImage) << "the first component added";

    // Missing children, missing elements and a missing object give none.
    EXPECT_EQ(Util::GetGameObjectText(row, "Content/Title"), nullptr);
    EXPECT_EQ(Util::GetGameObjectText(row, "Badge"), nullptr) << "not a direct child";
    EXPECT_EQ(Util::GetGameObjectButton(row, "Content/Badge/"), nullptr);
    EXPECT_EQ(Util::GetGameObjectImage(row, ""), nullptr);
    EXPECT_EQ(Util::GetGameObject(nullptr, "Title"), nullptr);
    EXPECT_EQ(Util::GetComponent(row, "Content"), nullptr);

    Util::SetGameObjectText(row, "Title", "Vila Serena");
    EXPECT_EQ(title->text, "Vila Serena");
    Util::SetGameObjectText(row, "Nothing", "x");
    Util::SetGameObjectText(row, "Content/Title", "x"); // has no text element
    Util::SetGameObjectText(nullptr, "Title", "x");
    EXPECT_EQ(title->text, "Vila Serena");

    Util::SetGameObjectActive(row, "Content/Badge", false);
    EXPECT_FALSE(badge->activeSelf());
    Util::SetGameObjectActive(row, "Content/Nothing", false);
    EXPECT_TRUE(content->activeSelf());
}

TEST_F(UtilLookupsTest, ScreenSizeComesFromTheControllersCanvasElseTheStartMenus) {
    LogCapture log;
    EXPECT_EQ(Util::GetScreenWidth(), 0);
    EXPECT_EQ(Util::GetScreenHeight(), 0);
    EXPECT_EQ(CountContaining(log.errors, "Utils.GetScreenWidth() Error: "), 1);
    EXPECT_EQ(CountContaining(log.errors, "Utils.GetScreenHeight() Error: "), 1);

    // A landscape window on a portrait reference: the canvas grows in width, its reference height stays.
    Screen::width = 1600;
    Screen::height = 800;
    GameObject* menu = GameObject::Create("Canvas");
    menu->AddComponent<Canvas>()->referenceResolution = {450, 800};
    EXPECT_FLOAT_EQ(Util::GetScreenWidth(), 1600);
    EXPECT_FLOAT_EQ(Util::GetScreenHeight(), 800);

    GameObject* holder = GameObject::Create("Controller");
    GameObject* controller = GameObject::Create("_Canvas", holder); // found below another root too
    controller->AddComponent<Canvas>()->referenceResolution = {900, 1600};
    EXPECT_FLOAT_EQ(Util::GetScreenWidth(), 3200);
    EXPECT_FLOAT_EQ(Util::GetScreenHeight(), 1600);

    // An object of that name without a canvas has no reference height and, without a rectangle, no width.
    Engine::Shutdown();
    Engine::Init(EngineConfig{.headless = true});
    GameObject::Create("_Canvas");
    EXPECT_EQ(Util::GetScreenWidth(), 0);
    EXPECT_EQ(Util::GetScreenHeight(), 0);
    EXPECT_EQ(CountContaining(log.errors, "Utils.GetScreenWidth() Error: "), 2);
    EXPECT_EQ(CountContaining(log.errors, "Utils.GetScreenHeight() Error: "), 2);
}

TEST_F(UtilLookupsTest, TheResourceCacheLoadsEachSpriteAndFontOnce) {
    ResourceFolder folder;
    folder.WritePicture("Art/Icons/Star.png", {255, 200, 0, 255});
    folder.WritePicture("Art/Both.png", {0, 0, 0, 255});
    folder.CopyShippedFont("Art/Both.ttf");
    folder.CopyShippedFont("Fonts/Body.ttf");

    auto star = Util::LoadSprite("Art/Icons/Star");
    ASSERT_TRUE(star);
    EXPECT_EQ(Util::LoadSprite("Art/Icons/Star"), star);
    EXPECT_EQ(Util::LoadSprite(Util::ResourceType::Sprite, "Art/Icons/Star"), star);
    EXPECT_EQ(Util::resourceDictionary.size(), 1u);

    auto body = Util::LoadFont("Fonts/Body");
    ASSERT_TRUE(body);
    EXPECT_EQ(Util::LoadFont("Fonts/Body"), body);
    EXPECT_EQ(body->name(), "Fonts/Body");
    EXPECT_TRUE(body->AtSize(18));

    // One name, two kinds: two entries.
    auto bothSprite = Util::LoadSprite("Art/Both");
    auto bothFont = Util::LoadFont("Art/Both");
    ASSERT_TRUE(bothSprite);
    ASSERT_TRUE(bothFont);
    EXPECT_TRUE(Util::resourceDictionary.ContainsKey(Util::ResourceType::Sprite, "Art/Both"));
    EXPECT_TRUE(Util::resourceDictionary.ContainsKey(Util::ResourceType::Font, "Art/Both"));
    EXPECT_EQ(Util::resourceDictionary.size(), 4u);

    // Cached for the process: a file removed later does not take the sprite away.
    std::filesystem::remove(folder.Path() / "Art/Icons/Star.png");
    EXPECT_EQ(Util::LoadSprite("Art/Icons/Star"), star);

    // A sprite asked for as a font is a missing font, and nothing is loaded as an image; neither is cached.
    LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Util::LoadSprite("Art/Missing"), nullptr);
        EXPECT_EQ(Util::LoadFont("Art/Icons/Star"), nullptr);
        EXPECT_EQ(Util::LoadSprite(Util::ResourceType::Image, "Art/Both"), nullptr);
    }
    EXPECT_EQ(Util::resourceDictionary.size(), 4u);
    EXPECT_EQ(CountContaining(log.others, "Art/Missing"), 1) << "logged once though looked for each time";

    // Looked for again: a missing sprite that appears later is found.
    folder.WritePicture("Art/Missing.png", {1, 2, 3, 255});
    EXPECT_TRUE(Util::LoadSprite("Art/Missing"));
    EXPECT_EQ(Util::resourceDictionary.size(), 5u);

    Text text;
    Util::ResetText(&text, true); // nothing to reset: texts rasterise afresh when they change
    Util::ResetText(nullptr, false);
}
