// The start-up road of the real program, driven headless through the same scenes at the fixed 1/64 s step: a
// first start on a fresh data folder asks for the language (preselected from the system's language), then the
// splash image fades in from black over one second, stays 1.5 seconds and fades out over one second, and the
// start menu's scene loads; a second start on the same folder does not ask again, and a stored language the
// table lacks is a first start with a warning and the picker in readable texts. Also: the splash started
// before the data manager asks on every start, a platform splash that never ends holds the images for 6
// seconds of the stopwatch only, and without images the menu follows at once behind a black cover.
#include "foundation/SplashscreenManager.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "foundation/LanguageController.h"
#include "foundation/Util.h"
#include "foundation/ZorbaloOptions.h"
#include "online/VideoAds.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/prefs/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/UiHarness.h"
#include "ui/ScreenController.h"
#include "ui/ZorButton.h"
#include "world/DataManager.h"
#include "app/StartUpScenes.h"
#include "platform/log/Log.h"
#include "platform/services/PushMessageService.h"

namespace zorbalo::testing {
namespace {

using platform::Engine;
using platform::Prefs;

constexpr const char* kPickerRows = "_Canvas/ParametersView/GridPanel/Viewport/Content/";
constexpr int kFrames = 64;                   // a second
constexpr int kFadeFrames = kFrames;          // one second of fade
constexpr int kShownFrames = kFrames * 3 / 2; // 1.5 seconds fully shown

class StartUpRoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dataFolder = std::filesystem::temp_directory_path() /
                     ("zorbalo-start-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(dataFolder);
        std::filesystem::create_directories(dataFolder);
        if (const char* old = std::getenv("LC_ALL")) previousLocale_ = old;
        ::setenv("LC_ALL", "pt_BR.UTF-8", 1);
    }
    void TearDown() override {
        ShutDown();
        std::filesystem::remove_all(dataFolder);
        if (previousLocale_)
            ::setenv("LC_ALL", previousLocale_->c_str(), 1);
        else
            ::unsetenv("LC_ALL");
    }

    // The program starts on the data folder: its scenes, then the first scene loaded (its objects are made at
    // once; their starts run in the first frame).
    void StartProgram() {
        harness = std::make_unique<UiHarness>(540, 960);
        Prefs::Open(dataFolder / Prefs::FILE_NAME);
        StartUpScenes::Register();
        Engine::LoadScene(StartUpScenes::FIRST_SCENE);
    }
    void ShutDown() {
        harness.reset();
        Prefs::Close();
        ZorbaloOptions::ResetToStartValues();
        LanguageController::activeLanguage = std::string();
        Util::ResetState(0);
        ZorButton::ResetSharedColors();
        DataManager::configDictionary.clear();
        // The picker's callback is the controller's process-wide state.
        ScreenController::AfterLanguageSelected = nullptr;
    }
    static SplashscreenManager* Splash() { return UiHarness::FindComponent<SplashscreenManager>("Splash"); }
    static float Cover() {
        return ScreenController::instance ? ScreenController::instance->blackForeground->color.a : -1.0f;
    }
    static bool PickerOpen() { return UiHarness::Find("_Canvas/ParametersView") != nullptr; }
    // The texts of every active element below the object, in tree order.
    static std::vector<std::string> TextsShownUnder(const platform::GameObject* object) {
        std::vector<std::string> texts;
        if (!object || !object->activeInHierarchy()) return texts;
        if (const auto* text = object->GetComponent<platform::Text>(); text && !text->text.empty())
            texts.push_back(text->text);
        for (int i = 0; i < object->ChildCount(); ++i) {
            std::vector<std::string> below = TextsShownUnder(object->Child(i));
            texts.insert(texts.end(), below.begin(), below.end());
        }
        return texts;
    }
    // A translation key as it shows when it has no text: capitals, digits, "_", "-" and "*", with a "_".
    static bool LooksLikeAKey(std::string_view text) {
        return text.find('_') != std::string_view::npos &&
               std::all_of(text.begin(), text.end(), [](char c) {
                   return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' || c == '*';
               });
    }
    static bool InMenu() { return Engine::ActiveSceneName() == ScreenController::MAIN_MENU_SCENE; }

    // The cover's opacity in every frame from now until the start menu's scene is loaded (at most `limit`).
    std::vector<float> CoverUntilTheMenu(int limit = 1000) {
        std::vector<float> alphas;
        while (!InMenu() && static_cast<int>(alphas.size()) < limit) {
            harness->RunFrames(1);
            alphas.push_back(Cover());
        }
        return alphas;
    }

    // One image: one second from black to clear, 1.5 seconds clear, one second back to black, a step a frame.
    // `alphas` begins with the frame after the one in which the sequence started, which made the first step;
    // each wait begins in the frame in which the step before it ended.
    static void ExpectOneImage(const std::vector<float>& alphas) {
        ASSERT_EQ(static_cast<int>(alphas.size()), kFadeFrames + kShownFrames + kFadeFrames);
        const int clearFrom = kFadeFrames - 2;
        const int darkFrom = kFadeFrames - 1 + kShownFrames;
        for (int f = 0; f < clearFrom; ++f)
            EXPECT_NEAR(alphas[static_cast<size_t>(f)], 1.0f - static_cast<float>(f + 2) / kFrames, 1e-4f) << f;
        for (int f = clearFrom; f < darkFrom; ++f) EXPECT_FLOAT_EQ(alphas[static_cast<size_t>(f)], 0.0f) << f;
        for (int f = darkFrom; f < static_cast<int>(alphas.size()); ++f)
            EXPECT_NEAR(alphas[static_cast<size_t>(f)], std::min(1.0f, static_cast<float>(f - darkFrom + 1) / kFrames),
                        1e-4f)
                << f;
    }

    std::filesystem::path dataFolder;
    std::unique_ptr<UiHarness> harness;

private:
    std::optional<std::string> previousLocale_;
};

TEST_F(StartUpRoadTest, AFirstStartAsksTheLanguageThenPlaysTheSplashAndASecondStartDoesNotAskAgain) {
    StartProgram();
    harness->RunFrames(1);
    // The first scene's services: the rewarded videos, and the marks of the player rows the model fills.
    EXPECT_NE(VideoAds::instance, nullptr);
    ASSERT_NE(DataManager::instance, nullptr);
    for (const auto* icon : {&DataManager::instance->redCardIcon, &DataManager::instance->yellowCardIcon,
                             &DataManager::instance->secondYellowCardIcon, &DataManager::instance->injuryIcon})
        EXPECT_NE(*icon, nullptr);
    // No language stored: the picker, with the system's language (Portuguese) preselected.
    ASSERT_TRUE(PickerOpen());
    EXPECT_EQ(LanguageController::activeLanguage, std::optional<std::string>("PT-BR"));
    harness->RunFrames(16);
    EXPECT_TRUE(UiHarness::FindComponent<platform::Toggle>(std::string(kPickerRows) + "PT-BR/ParameterCheckbox")->isOn());
    // The splash waits for the choice.
    harness->RunFrames(200);
    EXPECT_FALSE(InMenu());
    EXPECT_FLOAT_EQ(Cover(), 0.0f);

    ASSERT_TRUE(harness->Press(std::string(kPickerRows) + "ES/ParameterCheckbox"));
    ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
    // Stored and loaded; the money texts follow it; the first image fades in from black at once.
    EXPECT_EQ(LanguageController::activeLanguage, std::optional<std::string>("ES"));
    EXPECT_EQ(Prefs::GetString(LanguageController::ACTIVE_LANGUAGE_KEY), "ES");
    EXPECT_EQ(Util::moneyStringTemplate, LanguageController::Translate("**MONEY_STRING_TEMPLATE"));
    EXPECT_NEAR(Cover(), 1.0f - 1.0f / kFrames, 1e-4f);
    const platform::Image* image = Splash()->currentSplashscreen.Get();
    EXPECT_EQ(image->sprite, Splash()->splashcreenList.front());
    EXPECT_FLOAT_EQ(image->color.a, 1.0f);
    const std::vector<float> alphas = CoverUntilTheMenu();
    ExpectOneImage(alphas);
    ASSERT_TRUE(InMenu());
    EXPECT_NE(UiHarness::Find("Canvas"), nullptr);
    EXPECT_EQ(UiHarness::Find("Splash"), nullptr);
    // The menu clears the cover as it starts.
    harness->RunFrames(1);
    EXPECT_FLOAT_EQ(Cover(), 0.0f);

    ShutDown();
    StartProgram();
    harness->RunFrames(1);
    EXPECT_FALSE(PickerOpen());
    EXPECT_EQ(LanguageController::activeLanguage, std::optional<std::string>("ES"));
    // The image's first fade step was in that first frame.
    ExpectOneImage(CoverUntilTheMenu());
    EXPECT_TRUE(InMenu());
}

// A hand-edited store, or one from a build with other languages: the start is a first start, with a warning.
TEST_F(StartUpRoadTest, AStoredLanguageTheTableLacksAsksAgainWithTextsToRead) {
    for (const char* stored : {"XX", "en", " EN "}) {
        SCOPED_TRACE(stored);
        Prefs::Open(dataFolder / Prefs::FILE_NAME);
        Prefs::SetString(LanguageController::ACTIVE_LANGUAGE_KEY, stored);
        Prefs::Close();
        std::vector<std::string> warnings;
        const platform::Log::Listener previous =
            platform::Log::SetListener([&warnings](platform::LogLevel level, std::string_view line) {
                if (level == platform::LogLevel::Warning) warnings.emplace_back(line);
            });
        StartProgram();
        harness->RunFrames(1);
        platform::Log::SetListener(previous);
        ASSERT_TRUE(PickerOpen());
        EXPECT_EQ(LanguageController::activeLanguage, std::optional<std::string>("PT-BR"));
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find(fmt::format("\"{}\"", stored)), std::string::npos) << warnings[0];

        harness->RunFrames(16);
        EXPECT_TRUE(UiHarness::FindComponent<platform::Toggle>(std::string(kPickerRows) + "PT-BR/ParameterCheckbox")->isOn());
        EXPECT_EQ(UiHarness::ReadText("_Canvas/ParametersView/TitleBar/Title"), "Choose your language");
        const std::vector<std::string> texts = TextsShownUnder(UiHarness::Find("_Canvas/ParametersView"));
        EXPECT_GE(texts.size(), 5u); // the title, the section and the four languages
        for (const std::string& text : texts) EXPECT_FALSE(LooksLikeAKey(text)) << text;
        if (std::string_view(stored) == "XX") harness->SavePicture("start-unknown-stored-language");

        ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
        EXPECT_EQ(Prefs::GetString(LanguageController::ACTIVE_LANGUAGE_KEY), "PT-BR");
        EXPECT_TRUE(harness->RunUntil(InMenu, 1000));
        ShutDown();
    }
}

TEST_F(StartUpRoadTest, ASplashStartedBeforeTheDataManagerAsksTheLanguageOnEveryStart) {
    StartProgram();
    harness->RunFrames(1);
    ASSERT_TRUE(PickerOpen());
    ASSERT_TRUE(harness->RunUntil([] { return UiHarness::Find("_Canvas/ParametersView/BackButton"); }));
    harness->RunFrames(16);
    ASSERT_TRUE(harness->Press("_Canvas/ParametersView/BackButton"));
    EXPECT_EQ(Prefs::GetString(LanguageController::ACTIVE_LANGUAGE_KEY), "PT-BR");
    ShutDown();

    StartProgram();
    Splash()->startOrder = DataManager::instance->StartOrder() - 1;
    harness->RunFrames(1);
    EXPECT_TRUE(PickerOpen());
    ShutDown();
    // In the order the scene keeps, the stored language is found.
    StartProgram();
    harness->RunFrames(1);
    EXPECT_FALSE(PickerOpen());
}

TEST_F(StartUpRoadTest, APlatformSplashThatDoesNotEndHoldsTheImagesForSixSecondsOnly) {
    Prefs::Open(dataFolder / Prefs::FILE_NAME);
    Prefs::SetString(LanguageController::ACTIVE_LANGUAGE_KEY, "EN");
    Prefs::Close();
    StartProgram();
    int asked = 0;
    Splash()->platformSplashShowing = [&asked] {
        ++asked;
        return true;
    };
    int frames = 0;
    while (Cover() < 0.5f && frames < 1000) {
        harness->RunFrames(1);
        ++frames;
    }
    // Six seconds of the stopwatch, which follows the fixed step headless.
    EXPECT_GE(frames, 6 * kFrames);
    EXPECT_LE(frames, 6 * kFrames + 2);
    EXPECT_GE(asked, 6 * kFrames);
}

TEST_F(StartUpRoadTest, WithoutImagesTheMenuFollowsAtOnceBehindABlackCover) {
    Prefs::Open(dataFolder / Prefs::FILE_NAME);
    Prefs::SetString(LanguageController::ACTIVE_LANGUAGE_KEY, "EN");
    Prefs::Close();
    StartProgram();
    Splash()->splashcreenList.clear();
    harness->RunFrames(1);
    EXPECT_TRUE(InMenu());
    EXPECT_FLOAT_EQ(Cover(), 1.0f);
    harness->RunFrames(1);
    EXPECT_FLOAT_EQ(Cover(), 0.0f);

    // The first scene's push-message controller outlives it: a message is still logged in the menu.
    int heard = 0;
    auto previous = platform::Log::SetListener([&](platform::LogLevel, std::string_view line) {
        heard += line == "Received a new message from: Zorbalo Team";
    });
    platform::LocalPushMessages::Instance().RaiseMessageReceivedForTests({"Zorbalo Team", ""});
    platform::Log::SetListener(std::move(previous));
    EXPECT_EQ(heard, 1);
}

} // namespace
} // namespace zorbalo::testing
