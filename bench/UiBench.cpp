// Speed of a screen of 200 elements on a 540 x 960 phone: the layout pass the views run (the layout engine
// over chained, glued elements), the toolkit's own rectangle pass (grids, fitters, scroll views, every
// rectangle), and the drawing of the frame once its texts are rasterised, on the software renderer the
// headless runs use.
#include <filesystem>
#include <string>

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/engine/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/resources/Resources.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Template.h"
#include "ui/RegisterUiComponents.h"
#include "ui/ZorLayout.h"

using namespace zorbalo;
using platform::GameObject;

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
constexpr int kRows = 50; // in two columns; four elements each: the row, its icon, its name and its value

// A list screen: 50 rows, each glued below the one before and to both sides, with an icon, a name and a value
// laid out inside it.
std::string ScreenJson() {
    std::string rows;
    for (int i = 0; i < kRows; ++i) {
        // Rows 0 and 1 start the two columns at the top; each later row hangs below the one two before it.
        const std::string top = i < 2 ? R"("glueTopMargin": true, "marginTop": 2)"
                                      : fmt::format(R"("glueTopElement": {{"$ref": "../Row{}"}}, "marginTop": 0)", i - 2);
        const std::string side = i % 2 == 0 ? R"("glueLeftMargin": true, "marginLeft": 2)"
                                            : R"("glueRightMargin": true, "marginRight": 2)";
        rows += fmt::format(R"({}{{ "name": "Row{}", "rect": {{ "anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "sizeDelta": [100, 10] }},
            "components": [ {{ "type": "Image", "sprite": "Art/UI/rounded", "imageType": "Sliced", "color": "46;70;110;255" }},
                            {{ "type": "Button", "onClick": "RowPressed" }},
                            {{ "type": "ZorLayout", {}, {}, "newWidth": 47, "newHeight": 3 }} ],
            "children": [
              {{ "name": "Icon", "rect": {{ "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [10, 0] }},
                "components": [ {{ "type": "Image", "sprite": "Art/Icons/icon_team" }},
                                {{ "type": "ZorLayout", "glueLeftMargin": true, "marginLeft": 1, "newWidth": 4 }} ] }},
              {{ "name": "Name", "rect": {{ "anchorMin": [0, 0], "anchorMax": [0, 1], "pivot": [0, 0.5], "sizeDelta": [10, 0] }},
                "components": [ {{ "type": "Text", "text": "Player {}", "fontSize": 12, "color": "white", "alignment": "MiddleLeft" }},
                                {{ "type": "ZorLayout", "glueLeftElement": {{"$ref": "../Icon"}}, "marginLeft": 2, "newWidth": 20 }} ] }},
              {{ "name": "Value", "rect": {{ "anchorMin": [1, 0], "anchorMax": [1, 1], "pivot": [1, 0.5], "sizeDelta": [10, 0] }},
                "components": [ {{ "type": "Text", "text": "{} pts", "fontSize": 12, "color": "230;180;60;255", "alignment": "MiddleRight" }},
                                {{ "type": "ZorLayout", "glueRightMargin": true, "marginRight": 2, "newWidth": 12 }} ] }} ] }})",
                            i == 0 ? "" : ",", i, top, side, i + 1, 1000 - 7 * i);
    }
    return fmt::format(R"({{ "name": "Canvas", "components": [ {{ "type": "Canvas", "referenceResolution": [540, 960] }} ],
        "children": [ {{ "name": "Screen", "components": [ {{ "type": "Image", "color": "16;28;48;255" }} ],
                         "children": [ {} ] }} ] }})",
                       rows);
}

// The engine, the renderer on a phone-sized surface and the screen, for one benchmark.
class Scene {
public:
    Scene() {
        platform::Engine::Init(platform::EngineConfig{.headless = true});
        platform::Resources::SetRoot(std::filesystem::path(__FILE__).parent_path().parent_path() / "resources");
        RegisterUiComponents();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        platform::Renderer::Attach(renderer_);
        platform::Screen::width = kWidth;
        platform::Screen::height = kHeight;
        canvas = platform::Template::InstantiateText(ScreenJson(), nullptr, false, "UiBench");
        screen = canvas ? canvas->FindPath("Screen") : nullptr;
    }
    ~Scene() {
        platform::Engine::Shutdown();
        platform::Renderer::Attach(nullptr);
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    GameObject* canvas = nullptr;
    GameObject* screen = nullptr;

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

int CountElements(const GameObject* o) {
    int n = o->GetComponent<platform::RectTransform>() ? 1 : 0;
    for (int i = 0; i < o->ChildCount(); ++i)
        n += CountElements(o->Child(i));
    return n;
}

} // namespace

// The layout engine's pass over the screen; the screen's width changes each time (a phone's 540 and 560
// pixels), so that every layout moves and the pass does its full work.
static void BM_LayoutPassOf200Elements(benchmark::State& state) {
    Scene scene;
    if (!scene.screen) {
        state.SkipWithError("the screen could not be built");
        return;
    }
    bool wide = false;
    for (auto _ : state) {
        platform::Screen::width = wide ? 560 : kWidth;
        wide = !wide;
        benchmark::DoNotOptimize(ZorLayout::ApplyLayouts(scene.screen, false, nullptr));
    }
    state.counters["elements"] = CountElements(scene.screen) - 1;
}
BENCHMARK(BM_LayoutPassOf200Elements)->Unit(benchmark::kMicrosecond);

// The toolkit's rectangle pass: grids, fitters and scroll views, then every element's rectangle.
static void BM_RectanglesOf200Elements(benchmark::State& state) {
    Scene scene;
    if (!scene.screen) {
        state.SkipWithError("the screen could not be built");
        return;
    }
    for (auto _ : state) {
        platform::LayoutRebuilder::RebuildAll();
        for (int i = 0; i < scene.screen->ChildCount(); ++i) {
            const GameObject* row = scene.screen->Child(i);
            benchmark::DoNotOptimize(platform::RectTransform::RectOf(row));
            for (int k = 0; k < row->ChildCount(); ++k)
                benchmark::DoNotOptimize(platform::RectTransform::RectOf(row->Child(k)));
        }
    }
}
BENCHMARK(BM_RectanglesOf200Elements)->Unit(benchmark::kMicrosecond);

// Drawing the laid-out screen (sliced rows, icons, 100 texts) once its texts are rasterised.
static void BM_DrawScreenOf200Elements(benchmark::State& state) {
    Scene scene;
    if (!scene.screen) {
        state.SkipWithError("the screen could not be built");
        return;
    }
    ZorLayout::ApplyLayouts(scene.screen, false, nullptr);
    platform::Renderer::DrawFrame(); // rasterises the texts and makes the textures
    const int64_t rasterised = platform::Renderer::TextRasterisations();
    for (auto _ : state)
        platform::Renderer::DrawFrame();
    if (platform::Renderer::TextRasterisations() != rasterised) state.SkipWithError("texts were rasterised again");
}
BENCHMARK(BM_DrawScreenOf200Elements)->Unit(benchmark::kMicrosecond);
