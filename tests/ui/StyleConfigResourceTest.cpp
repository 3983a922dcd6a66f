// The shipped style configuration: it reads without a fault, sets every colour and font the screens read
// directly, names only pictures and fonts that exist and colours that parse, holds the styles the dialogs
// build their buttons with, and every style a shipped screen template names has entries of its own.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Log.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Template.h"
#include "support/UiHarness.h"
#include "ui/RegisterUiComponents.h"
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
using platform::LogLevel;

bool EndsWith(std::string_view s, std::string_view end) { return s.size() >= end.size() && s.ends_with(end); }

class StyleConfigResourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = platform::Log::SetListener([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Warning || level == LogLevel::Error) faults.emplace_back(line);
        });
        manager = GameObject::Create("DataManager")->AddComponent<DataManager>();
        // Its start (the options, the language) is not what this test is about.
        manager->enabled = false;
        manager->configFile19 = std::string(DataManager::STYLE_CONFIG_RESOURCE);
        manager->ParseConfigFile();
        for (const auto& [key, value] : DataManager::configDictionary) fileKeys.insert(key);
    }
    void TearDown() override {
        DataManager::configDictionary.clear();
        ZorButton::ResetSharedColors();
        ZorScrollbar::ResetSharedColors();
        platform::Log::SetListener(std::move(previous_));
    }

    // The style has entries of its own: "Base.Style.…", or with the "*" fallback "*.Style.…".
    bool HasOwnEntries(std::string_view base, std::string_view style, bool allowStar) const {
        const std::string own = std::string(base) + "." + std::string(style) + ".";
        const std::string any = "*." + std::string(style) + ".";
        for (const std::string& key : fileKeys)
            if (key.starts_with(own) || (allowStar && key.starts_with(any))) return true;
        return false;
    }

    testing::UiHarness ui{540, 960};
    DataManager* manager = nullptr;
    std::set<std::string> fileKeys;
    std::vector<std::string> faults;

private:
    platform::Log::Listener previous_;
};

TEST_F(StyleConfigResourceTest, ReadsWithoutFaultsAndSetsEveryDirectColour) {
    EXPECT_TRUE(faults.empty()) << faults.front();
    const char* applied[] = {
        "DEFAULT_TEXTCOLOR", "BACKGROUND_STANDARD_COLOR", "COLOR_GOAL_HUMAN", "COLOR_GOAL_STANDARD_TEXT",
        "COLOR_GOAL_PENALTY_SHOOTOUT_WON_TEXT", "COLOR_GOAL_PENALTY_SHOOTOUT_LOST_TEXT",
        "COLOR_GOAL_STANDARD_BACKGROUND", "COLOR_GOAL_PENALTY_SHOOTOUT_WON_BACKGROUND",
        "COLOR_GOAL_PENALTY_SHOOTOUT_LOST_BACKGROUND", "COLOR_OBSCURE_LIST_LIGHT", "COLOR_OBSCURE_LIST_DARK",
        "COLOR_COACH_HUMAN", "COLOR_COACH_STANDARD", "COLOR_CLOCK_BEFORE_MATCH", "COLOR_CLOCK_NORMAL",
        "COLOR_CLOCK_ENDING", "COLOR_CLOCK_FINISHED", "COLOR_STADIUM_FULL", "COLOR_STADIUM_EMPTY",
        "COLOR_GOALS_FIRST_LEG", "MENUITEM_TITLE_FONT", "MENUITEM_TITLE_TEXTCOLOR", "MENUITEM_TITLE_BACKGROUNDCOLOR",
        "MENUITEM_STANDARD_FONT", "MENUITEM_STANDARD_TEXTCOLOR", "MENUITEM_STANDARD_BACKGROUNDCOLOR",
        "MENUITEM_HIGHLIGHT_FONT", "MENUITEM_HIGHLIGHT_TEXTCOLOR", "MENUITEM_HIGHLIGHT_BACKGROUNDCOLOR",
        "MENUITEM_DISABLED_FONT", "MENUITEM_DISABLED_TEXTCOLOR", "MENUITEM_DISABLED_BACKGROUNDCOLOR",
        "MENUITEM_CANCEL_FONT", "MENUITEM_CANCEL_TEXTCOLOR", "MENUITEM_CANCEL_BACKGROUNDCOLOR",
        "MATCHEVENT_HOME_COLOR", "MATCHEVENT_AWAY_COLOR"};
    for (const char* key : applied) EXPECT_TRUE(fileKeys.contains(key)) << key;
    for (auto font : {manager->MenuItem_Title_Font, manager->MenuItem_Standard_Font, manager->MenuItem_Highlight_Font,
                      manager->MenuItem_Disabled_Font, manager->MenuItem_Cancel_Font})
        EXPECT_NE(font, nullptr);
    // The list shading: light rows lighten, dark rows darken, both translucent.
    EXPECT_GT(manager->COLOR_OBSCURE_LIST_LIGHT.r, 0.9f);
    EXPECT_LT(manager->COLOR_OBSCURE_LIST_DARK.r, 0.1f);
    EXPECT_LT(manager->COLOR_OBSCURE_LIST_LIGHT.a, 0.5f);
    EXPECT_LT(manager->COLOR_OBSCURE_LIST_DARK.a, 0.5f);
}

TEST_F(StyleConfigResourceTest, EveryPictureFontAndColourItNamesIsThere) {
    for (const auto& [key, value] : DataManager::configDictionary) {
        ASSERT_TRUE(value.has_value()) << key;
        if (key.starts_with('#') || *value == "null") continue;
        if (EndsWith(key, ".Texture")) {
            EXPECT_NE(Util::LoadSprite(*value), nullptr) << key << " names the picture " << *value;
        } else if (EndsWith(key, ".Font") || EndsWith(key, "_FONT")) {
            EXPECT_NE(Util::LoadFont(*value), nullptr) << key << " names the font " << *value;
        } else if (EndsWith(key, "Color") || EndsWith(key, "COLOR")) {
            EXPECT_NO_THROW(Util::ParseColor(*value)) << key << " = " << *value;
        } else if (EndsWith(key, ".ImageType")) {
            EXPECT_TRUE(ParseImageDrawType(*value)) << key << " = " << *value;
        } else if (EndsWith(key, ".FontSize") || EndsWith(key, ".Width") || EndsWith(key, ".Height") ||
                   (key.starts_with("ZorLayoutStyle.") && !EndsWith(key, "Margin") && !EndsWith(key, "OnGlue"))) {
            EXPECT_TRUE(style::ParseInt(*value)) << key << " = " << *value;
        }
    }
}

TEST_F(StyleConfigResourceTest, TheDialogButtonStylesResolve) {
    // A message dialog builds each button with these (ZorButton "BaseButton"/"Icon", ZorImage "Icon"/its icon
    // style, ZorLayoutButton "ZorLayoutStyle"/"BaseButton").
    for (const char* property : {"BackgroundColor", "Texture", "Width", "Height"})
        EXPECT_TRUE(ZorComponent::GetStyleValue(std::string("BaseButton.{0}.") + property, "Icon", true, std::nullopt))
            << property;
    for (const char* icon : {"Back", "Yes", "No", "Team", "OK"})
        EXPECT_TRUE(ZorComponent::GetStyleValue("Icon.{0}.Texture", icon, true, std::nullopt)) << icon;

    GameObject* button = GameObject::Create("Button");
    button->AddComponent<platform::RectTransform>();
    auto* layout = button->AddComponent<ZorLayoutButton>();
    layout->layoutStyle = "BaseButton";
    layout->ReloadElementConfig();
    EXPECT_GT(layout->StyleValuesFound(), 0);
    EXPECT_GE(layout->newBottomPos, 0);
}

TEST_F(StyleConfigResourceTest, EveryStyleAShippedTemplateNamesHasEntries) {
    RegisterUiComponents();
    GameObject* canvas = GameObject::Create("_Canvas");
    canvas->AddComponent<platform::Canvas>();
    const std::vector<std::string> names = platform::Template::ShippedNames();
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        GameObject* root = platform::Template::Instantiate(name, canvas);
        ASSERT_NE(root, nullptr);
        // Each kind fills in its family on its first reload.
        ZorComponent::ReloadStyledComponents(root);
        auto check = [&](const ZorComponent* component, const std::string& style, bool allowStar) {
            if (style.empty()) return;
            EXPECT_TRUE(HasOwnEntries(component->baseStyle, style, allowStar))
                << "\"" << component->gameObject()->name << "\" names the style " << component->baseStyle << "."
                << style;
        };
        for (auto* c : ZorComponent::CollectInTree<ZorButton>(root, true)) check(c, c->buttonStyle, true);
        for (auto* c : ZorComponent::CollectInTree<ZorLabel>(root, true)) check(c, c->labelStyle, true);
        for (auto* c : ZorComponent::CollectInTree<ZorImage>(root, true)) check(c, c->style, true);
        for (auto* c : ZorComponent::CollectInTree<ZorBackground>(root, true)) check(c, c->backgroundStyle, true);
        for (auto* c : ZorComponent::CollectInTree<ZorScrollbar>(root, true)) check(c, c->scrollbarStyle, true);
        for (auto* c : ZorComponent::CollectInTree<ZorLayout>(root, true)) check(c, c->layoutStyle, false);
        GameObject::Destroy(root);
        ui.RunFrames(1);
    }
}

} // namespace
} // namespace zorbalo
