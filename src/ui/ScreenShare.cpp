// The share of a picture of the screen: one frame's wait, so that what the caller hid or showed is drawn, then
// the seven steps, each a function that says why it failed.
#include "ui/ScreenShare.h"

#include <array>
#include <exception>
#include <filesystem>
#include <functional>
#include <utility>

#include <fmt/format.h>

#include "platform/engine/Screen.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/RgbPicture.h"
#include "platform/services/LocalShareSheet.h"
#include "platform/storage/DataFolder.h"
#include "ui/ScreenController.h"

namespace zorbalo {
namespace {

constexpr std::string_view SHARED_PICTURE_NAME = "shared img.jpg";
// Small enough to share quickly, with no visible loss on texts and flat colours.
constexpr int JPEG_QUALITY = 90;

// The failure as the crash log and the player see it.
void ReportFailure(const ScreenShareOutcome& outcome) {
    platform::Log::Breadcrumb(fmt::format("SHARE FAILED after {} steps: {}", outcome.stepsCompleted, outcome.failure));
    if (ScreenController::instance)
        ScreenController::instance->ShowInfoPopUp(fmt::format("ERROR: {}", outcome.stepsCompleted), outcome.failure,
                                                  nullptr);
}

} // namespace

platform::Task ShareScreenPicture(std::string subject, std::string text, std::shared_ptr<ScreenShareOutcome> outcome) {
    if (!outcome) outcome = std::make_shared<ScreenShareOutcome>();
    *outcome = ScreenShareOutcome{};
    // What the caller hid or showed for the picture is laid out and drawn by the end of this frame.
    co_await platform::NextFrame{};

    std::unique_ptr<platform::RgbPicture> picture;
    std::filesystem::path file;
    using Step = std::function<bool(std::string&)>;
    const std::array<Step, 7> steps{
        [&](std::string& error) {
            picture = platform::RgbPicture::Create(platform::Screen::width, platform::Screen::height, &error);
            return picture != nullptr;
        },
        [&](std::string& error) { return platform::Renderer::ReadFrame(*picture, &error); },
        [&](std::string&) {
            // The frame read back was drawn without being shown: it is shown now, so the screen holds it.
            platform::Renderer::ShowDrawnFrame();
            return true;
        },
        [&](std::string& error) {
            const std::filesystem::path folder = platform::DataFolder::CacheFolder(&error);
            if (folder.empty()) return false;
            file = folder / SHARED_PICTURE_NAME;
            return true;
        },
        [&](std::string& error) { return picture->WriteJpeg(file, JPEG_QUALITY, &error); },
        [&](std::string&) {
            picture.reset();
            return true;
        },
        [&](std::string& error) { return platform::LocalShareSheet::Share(file, subject, text, &error); },
    };
    for (const Step& step : steps) {
        bool done = false;
        try {
            done = step(outcome->failure);
        } catch (const std::exception& e) {
            outcome->failure = e.what();
        }
        if (!done) {
            if (outcome->failure.empty()) outcome->failure = "unknown failure";
            ReportFailure(*outcome);
            co_return;
        }
        ++outcome->stepsCompleted;
    }
    outcome->shared = true;
    platform::Log::Infof("Shared {} with \"{}\"", file.string(), subject);
}

} // namespace zorbalo
