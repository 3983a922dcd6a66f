// Speed of the share's picture at a 540 x 960 phone: drawing a frame of a list screen (30 rows of text over a
// sliced background, as the ranking and the match summary are), reading it back as 24-bit RGB and writing it as
// "shared img.jpg" (encoded by libjpeg-turbo, written atomically), on the software renderer the headless runs use.
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/engine/Screen.h"
#include "platform/render/Renderer.h"
#include "platform/render/RgbPicture.h"
#include "platform/resources/Resources.h"
#include "platform/ui/Template.h"

using namespace zorbalo;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

std::string ScreenJson() {
    std::string rows;
    for (int i = 0; i < 30; ++i)
        rows += fmt::format(
            R"({}{{ "name": "Row{}", "rect": {{ "anchorMin": [0, {}], "anchorMax": [1, {}] }},
                "components": [ {{ "type": "Image", "sprite": "Art/UI/rounded", "imageType": "Sliced", "color": "{}" }} ],
                "children": [ {{ "name": "Name", "components": [ {{ "type": "Text", "text": "{}. Coach {} of Club {}",
                    "fontSize": 18, "color": "white", "alignment": "MiddleLeft" }} ] }} ] }})",
            i == 0 ? "" : ",", i, 0.97 - 0.032 * (i + 1), 0.97 - 0.032 * i, i % 2 ? "46;70;110;255" : "36;56;90;255",
            i + 1, i * 7 + 3, i * 11 + 5);
    return fmt::format(R"({{ "name": "Canvas", "components": [ {{ "type": "Canvas", "referenceResolution": [540, 960] }} ],
        "children": [ {{ "name": "Screen", "components": [ {{ "type": "Image", "color": "16;28;48;255" }} ],
                         "children": [ {} ] }} ] }})",
                       rows);
}

} // namespace

static void BM_ShareCaptureAndJpeg540x960(benchmark::State& state) {
    platform::Engine::Init(platform::EngineConfig{.headless = true});
    platform::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "resources");
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    platform::Renderer::Attach(renderer);
    platform::Screen::width = kWidth;
    platform::Screen::height = kHeight;
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "zorbalo-share-bench";
    std::filesystem::create_directories(folder);
    if (!platform::Template::InstantiateText(ScreenJson(), nullptr, false, "ShareBench")) {
        state.SkipWithError("the screen could not be built");
    } else {
        platform::Renderer::DrawFrame(); // the texts rasterised once, as on a screen already shown
        std::string error;
        for (auto _ : state) {
            auto picture = platform::RgbPicture::Create(kWidth, kHeight, &error);
            if (!picture || !platform::Renderer::ReadFrame(*picture, &error) ||
                !picture->WriteJpeg(folder / "shared img.jpg", 90, &error)) {
                state.SkipWithError(error.c_str());
                break;
            }
            platform::Renderer::ShowDrawnFrame();
        }
        std::error_code ec;
        state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(folder / "shared img.jpg", ec));
    }
    platform::Engine::Shutdown();
    platform::Renderer::Attach(nullptr);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ShareCaptureAndJpeg540x960)->Unit(benchmark::kMillisecond);
