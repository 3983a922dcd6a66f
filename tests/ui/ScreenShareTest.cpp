// Sharing a picture of the screen: the JPEG in the cache folder shows the frame as it is when the share runs, the
// share sheet's line lands in share.log, and each failing step stops the rest with its "ERROR: n" pop-up and a
// crash-log line.
#include "ui/ScreenShare.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <SDL_image.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/engine/Screen.h"
#include "platform/engine/Task.h"
#include "platform/resources/PixelImage.h"
#include "platform/resources/Sprite.h"
#include "platform/render/Renderer.h"
#include "platform/storage/DataFolder.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/storage/TempFolder.h"
#include "ui/DialogPopUpView.h"
#include "ui/ScreenFixture.h"

namespace zorbalo::testing {
namespace {

namespace fs = std::filesystem;
using platform::GameObject;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class ScreenShareTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(platform::DataFolder::Init(folder.Path()));
        // A screen of two halves above every other canvas: red over blue.
        GameObject* canvas = GameObject::Create("Picture");
        canvas->AddComponent<platform::RectTransform>();
        canvas->AddComponent<platform::Canvas>()->sortingOrder = 500;
        top = Half(canvas, "Top", 0.5f, 1.0f, {1, 0, 0, 1});
        bottom = Half(canvas, "Bottom", 0.0f, 0.5f, {0, 0, 1, 1});
        harness->RunFrames(2);
    }
    void TearDown() override {
        ::chmod(CacheFolder().c_str(), 0755);
        ScreenTest::TearDown();
    }

    static platform::Image* Half(GameObject* parent, std::string name, float from, float to, platform::UiColor color) {
        GameObject* object = GameObject::Create(std::move(name), parent);
        auto* rect = object->AddComponent<platform::RectTransform>();
        rect->Stretch();
        rect->anchorMin = {0, from};
        rect->anchorMax = {1, to};
        auto* image = object->AddComponent<platform::Image>();
        image->color = color;
        return image;
    }

    fs::path CacheFolder() const { return folder / "cache"; }
    fs::path SharedPicture() const { return CacheFolder() / "shared img.jpg"; }
    fs::path ShareLog() const { return folder / "share.log"; }

    // Runs a share to its end.
    std::shared_ptr<ScreenShareOutcome> Share(std::string subject, std::string text) {
        auto outcome = std::make_shared<ScreenShareOutcome>();
        const platform::TaskRef task =
            platform::StartTask(controller->HostObject(), ShareScreenPicture(std::move(subject), std::move(text), outcome));
        EXPECT_TRUE(harness->RunUntil([&] { return task.IsDone(); }, 10));
        EXPECT_TRUE(task.Succeeded());
        return outcome;
    }

    platform::testing::TempFolder folder;
    platform::Image* top = nullptr;
    platform::Image* bottom = nullptr;
};

void ExpectColour(const platform::PixelImage& picture, int x, int y, platform::Color32 expected) {
    const platform::Color32 got = picture.GetPixel(x, y);
    const auto near = [](int a, int b) { return std::abs(a - b) <= 12; };
    EXPECT_TRUE(near(got.r, expected.r) && near(got.g, expected.g) && near(got.b, expected.b))
        << "at (" << x << ", " << y << "): " << int(got.r) << "," << int(got.g) << "," << int(got.b);
}

TEST_F(ScreenShareTest, WritesAJpegOfTheFrameAsItIsAndAddsALineToTheShareLog) {
    std::ofstream(ShareLog()) << "an earlier share\n";
    // Changed without a frame drawn since: the share draws its own.
    bottom->color = {0, 1, 0, 1};
    const auto outcome = Share("Zorbalo", "Ranking");
    EXPECT_TRUE(outcome->shared) << outcome->failure;
    EXPECT_EQ(outcome->stepsCompleted, 7);

    const std::string bytes = Read(SharedPicture());
    ASSERT_GT(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(0, 3), std::string("\xFF\xD8\xFF")) << "a JPEG";
    auto sprite = platform::Sprite::FromSurface(IMG_Load(SharedPicture().c_str()), "shared");
    ASSERT_TRUE(sprite) << IMG_GetError();
    const platform::PixelImage picture = sprite->GetPixels();
    EXPECT_EQ(picture.width(), 540);
    EXPECT_EQ(picture.height(), 960);
    ExpectColour(picture, 270, 200, {255, 0, 0, 255});
    ExpectColour(picture, 270, 760, {0, 255, 0, 255});

    const std::string line = " file \"" + SharedPicture().string() + "\" subject \"Zorbalo\" text \"Ranking\"\n";
    std::string log = Read(ShareLog());
    ASSERT_TRUE(log.starts_with("an earlier share\n")) << log;
    EXPECT_TRUE(log.ends_with(line)) << log;

    // A landscape screen gives a landscape picture, and the log keeps both shares.
    harness->SetScreenSize(960, 540);
    EXPECT_TRUE(Share("Zorbalo", "Results\nforged line")->shared);
    sprite = platform::Sprite::FromSurface(IMG_Load(SharedPicture().c_str()), "shared");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->GetPixels().width(), 960);
    EXPECT_EQ(sprite->GetPixels().height(), 540);
    log = Read(ShareLog());
    EXPECT_TRUE(log.ends_with(" text \"Results\\nforged line\"\n")) << "a line break cannot forge a line: " << log;
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 3);
    EXPECT_EQ(CountLogged(platform::LogLevel::Breadcrumb), 0);
}

TEST_F(ScreenShareTest, AFailedStepSkipsTheRestAndShowsHowManyStepsWereDone) {
    struct Case {
        const char* what;
        int stepsDone;
        std::function<void()> breakIt;
    };
    const Case cases[] = {
        {"a screen of no size", 0, [] { platform::Screen::width = 0; }},
        {"nothing drawing", 1, [] { platform::Renderer::Attach(nullptr); }},
        {"a file in place of the cache folder", 3, [this] { std::ofstream(CacheFolder()) << "x"; }},
        {"an unwritable cache folder", 4,
         [this] {
             fs::create_directory(CacheFolder());
             // Root writes in a read-only folder; a folder where the picture goes stops it too.
             if (::geteuid() == 0) fs::create_directory(SharedPicture());
             ::chmod(CacheFolder().c_str(), 0555);
         }},
        {"a folder in place of the share log", 6, [this] { fs::create_directory(ShareLog()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logged.clear();
        c.breakIt();
        const auto outcome = Share("Zorbalo", "Results");
        harness->SetScreenSize(540, 960);
        EXPECT_FALSE(outcome->shared);
        EXPECT_EQ(outcome->stepsCompleted, c.stepsDone);
        EXPECT_FALSE(outcome->failure.empty());
        EXPECT_EQ(CountLogged(platform::LogLevel::Breadcrumb, outcome->failure), 1) << "the crash log has it";
        if (c.stepsDone < 6) {
            EXPECT_FALSE(fs::exists(ShareLog())) << "nothing was shared";
        }

        harness->RunFrames(SHOW_FRAMES);
        const std::string panel = "_Canvas/DialogPopUpSimple/Panel/";
        EXPECT_EQ(UiHarness::ReadText(panel + "TitleBar/Title"), "ERROR: " + std::to_string(c.stepsDone));
        EXPECT_EQ(UiHarness::ReadText(panel + "Description"), outcome->failure);
        if (c.stepsDone == 4) {
            // The pop-up as the player sees it, with the long text of a failed write.
            top->gameObject()->parent()->SetActive(false);
            SaveAtThreeSizes("ScreenShare_ErrorPopUp");
            top->gameObject()->parent()->SetActive(true);
        }
        UiHarness::Find("_Canvas/DialogPopUpSimple")->GetComponent<DialogPopUpView>()->OkPressed();
        harness->RunFrames(2);

        ::chmod(CacheFolder().c_str(), 0755);
        fs::remove_all(CacheFolder());
        fs::remove_all(ShareLog());
    }
}

} // namespace
} // namespace zorbalo::testing
