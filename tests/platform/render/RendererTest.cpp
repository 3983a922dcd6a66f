// The renderer on SDL's offscreen driver with the software renderer, as a headless run draws: pictures of a
// canvas read back from the saved PNG (colours, tint, transparency, draw order, scale, letterbox bars, text
// placement), and the text cache (rasterised once while unchanged, dropped with its object).
#include "platform/render/Renderer.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/resources/Resources.h"
#include "platform/resources/Sprite.h"
#include "platform/storage/TempFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace zorbalo::platform;
using zorbalo::platform::testing::LogCapture;
using zorbalo::platform::testing::TempFolder;

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 400;

// The part of an area where a picture's pixels are dark (text on a light ground); empty when none are.
struct Box {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
    bool empty() const { return maxX < 0; }
    float centerX() const { return (minX + maxX) / 2.0f; }
    float centerY() const { return (minY + maxY) / 2.0f; }
    int height() const { return maxY - minY + 1; }
};

Box DarkPixels(const PixelImage& picture, int x0, int y0, int x1, int y1) {
    Box box;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Color32 c = picture.GetPixel(x, y);
            if (c.r < 110 && c.g < 110 && c.b < 110) {
                box.minX = std::min(box.minX, x);
                box.maxX = std::max(box.maxX, x);
                box.minY = std::min(box.minY, y);
                box.maxY = std::max(box.maxY, y);
            }
        }
    }
    return box;
}

void ExpectNear(Color32 actual, Color32 expected, int tolerance, const char* what) {
    EXPECT_NEAR(actual.r, expected.r, tolerance) << what;
    EXPECT_NEAR(actual.g, expected.g, tolerance) << what;
    EXPECT_NEAR(actual.b, expected.b, tolerance) << what;
}

class RendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The window's own framebuffer: without this hint SDL backs a software renderer's window with a GL
        // texture, which starts the system's GL driver (slow, and it leaks when unloaded).
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        window = SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
        sdlRenderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        ASSERT_TRUE(sdlRenderer) << SDL_GetError();
        Renderer::Attach(sdlRenderer);
        Engine::Init(EngineConfig{.headless = true});
        Screen::width = kWidth;
        Screen::height = kHeight;
        Resources::SetRoot(ZORBALO_RESOURCES_DIR);
    }
    void TearDown() override {
        Engine::Shutdown();
        Renderer::Attach(nullptr);
        if (sdlRenderer) SDL_DestroyRenderer(sdlRenderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // A canvas of 150 x 200 units: two pixels per unit on the 300 x 400 window.
    static GameObject* MakeCanvas(CanvasScaleMode mode = CanvasScaleMode::Expand, float w = 150,
                                  float h = 200) {
        GameObject* root = GameObject::Create("Canvas");
        auto* canvas = root->AddComponent<Canvas>();
        canvas->referenceResolution = {w, h};
        canvas->scaleMode = mode;
        return root;
    }

    // Lower-left corner at (x, y) in canvas units.
    static GameObject* Element(const char* name, GameObject* parent, float x, float y, float w, float h) {
        GameObject* object = GameObject::Create(name, parent);
        auto* rt = object->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        return object;
    }

    static Image* Fill(GameObject* object, UiColor color) {
        auto* image = object->AddComponent<Image>();
        image->color = color;
        return image;
    }

    static Text* Label(GameObject* parent, std::string text, TextAnchor alignment, int size = 12) {
        GameObject* object = GameObject::Create("Label", parent);
        object->AddComponent<RectTransform>()->Stretch();
        auto* label = object->AddComponent<Text>();
        label->text = std::move(text);
        label->alignment = alignment;
        label->fontSize = size;
        label->color = {0, 0, 0, 1};
        return label;
    }

    // Saves the frame and reads the file back.
    PixelImage Picture(const std::filesystem::path& path) {
        EXPECT_TRUE(Renderer::SavePicture(path));
        auto sprite = Sprite::FromSurface(IMG_Load(path.c_str()), "saved");
        EXPECT_TRUE(sprite) << IMG_GetError();
        return sprite ? sprite->GetPixels() : PixelImage();
    }
    PixelImage Picture() { return Picture(folder / "frame.png"); }

    SDL_Window* window = nullptr;
    SDL_Renderer* sdlRenderer = nullptr;
    TempFolder folder;
};

const Color32 kGround{230, 230, 230, 255};

} // namespace

TEST_F(RendererTest, DrawsImagesAndTextsOfACanvasIntoThePicture) {
    GameObject* canvas = MakeCanvas();
    Fill(canvas, {230 / 255.0f, 230 / 255.0f, 230 / 255.0f, 1});
    Fill(Element("Red", canvas, 10, 150, 50, 40), {1, 0, 0, 1});
    auto white = Sprite::FromPixels(PixelImage(2, 2, {255, 255, 255, 255}), "white");
    Fill(Element("Tinted", canvas, 80, 150, 60, 40), {0, 1, 0, 1})->sprite = white;
    Fill(Element("Glass", canvas, 10, 100, 40, 30), {0, 0, 1, 0.5f});
    Fill(Element("Missing", canvas, 80, 100, 40, 30), {1, 0, 1, 1})->spriteName = "Art/NoSuchPicture";
    GameObject* box = Element("Box", canvas, 10, 20, 130, 60);
    Fill(box, {1, 1, 1, 1});
    Label(box, "Zorbalo", TextAnchor::MiddleCenter);
    GameObject* hidden = Element("Hidden", canvas, 0, 0, 150, 200);
    Fill(hidden, {1, 0, 1, 1});
    hidden->SetActive(false);

    LogCapture log;
    const PixelImage picture = Picture(folder / "canvas.png");
    ASSERT_EQ(picture.width(), kWidth);
    ASSERT_EQ(picture.height(), kHeight);
    std::error_code ec;
    std::filesystem::copy_file(folder / "canvas.png", "/tmp/zorbalo-render-test.png",
                               std::filesystem::copy_options::overwrite_existing, ec);

    // Canvas units are two pixels, y upwards: "Red" spans pixels x 20..120, y 20..100.
    ExpectNear(picture.GetPixel(70, 60), {255, 0, 0, 255}, 0, "red");
    ExpectNear(picture.GetPixel(19, 60), kGround, 0, "left of red");
    ExpectNear(picture.GetPixel(70, 100), kGround, 0, "below red");
    ExpectNear(picture.GetPixel(220, 60), {0, 255, 0, 255}, 0, "a white sprite tinted green");
    ExpectNear(picture.GetPixel(60, 170), {115, 115, 242, 255}, 2, "half-transparent blue over the ground");
    ExpectNear(picture.GetPixel(200, 170), kGround, 0, "a missing sprite shows nothing");
    ExpectNear(picture.GetPixel(5, 5), kGround, 0, "an inactive image is not drawn");

    // The box spans pixels x 20..280, y 240..360; its text is centred in it.
    ExpectNear(picture.GetPixel(30, 250), {255, 255, 255, 255}, 0, "the box");
    const Box text = DarkPixels(picture, 20, 240, 280, 360);
    ASSERT_FALSE(text.empty());
    EXPECT_NEAR(text.centerX(), 150, 4);
    EXPECT_NEAR(text.centerY(), 300, 6);
    EXPECT_GT(text.height(), 14) << "a 12-unit font on a scale of 2";
    EXPECT_EQ(log.others.size(), 1u) << "the missing sprite, once";
}

TEST_F(RendererTest, AlignsBreaksAndWrapsTextsInTheirRectangle) {
    GameObject* canvas = MakeCanvas();
    Fill(canvas, {1, 1, 1, 1});
    struct Case {
        const char* what;
        TextAnchor alignment;
        const char* text;
    };
    // Each text in its own box of 130 x 40 units (260 x 80 pixels), stacked from the top.
    const Case cases[] = {
        {"upper left", TextAnchor::UpperLeft, "Golo"},
        {"lower right", TextAnchor::LowerRight, "Golo"},
        {"middle left, two lines", TextAnchor::MiddleLeft, "Golo\nGolo"},
        {"wrapped at the width", TextAnchor::UpperCenter, "Golo golo golo golo golo golo golo golo"},
    };
    for (int i = 0; i < 4; ++i)
        Label(Element("Box", canvas, 10, 150 - 45.0f * i, 130, 40), cases[i].text, cases[i].alignment, 8);
    const PixelImage picture = Picture();

    Box boxes[4];
    for (int i = 0; i < 4; ++i) {
        const int top = (200 - (190 - 45 * i)) * 2;
        boxes[i] = DarkPixels(picture, 20, top, 280, top + 80);
        ASSERT_FALSE(boxes[i].empty()) << cases[i].what;
        EXPECT_GE(boxes[i].minX, 20) << cases[i].what;
        EXPECT_LE(boxes[i].maxX, 280) << cases[i].what;
    }
    const int top0 = 20;
    EXPECT_LT(boxes[0].minX, 24) << "upper left starts at the left edge";
    EXPECT_LT(boxes[0].minY, top0 + 8) << "and at the top";
    EXPECT_GT(boxes[1].maxX, 275) << "lower right ends at the right edge";
    EXPECT_GT(boxes[1].maxY, top0 + 90 + 80 - 10) << "and near the bottom";
    EXPECT_GT(boxes[2].height(), 2 * boxes[0].height()) << "a line break gives a second line";
    EXPECT_NEAR(boxes[2].centerY(), top0 + 2 * 90 + 40, 4) << "two lines centred as a block";
    EXPECT_GT(boxes[3].height(), 2 * boxes[0].height()) << "a long text wraps";
    EXPECT_NEAR(boxes[3].centerX(), 150, 8) << "wrapped lines are centred";
}

TEST_F(RendererTest, ALetterboxedCanvasLeavesBarsAndKeepsItsElementsInside) {
    Renderer::clearColor = {0, 0, 0, 1};
    GameObject* canvas = MakeCanvas(CanvasScaleMode::Letterbox, 150, 100); // 300 x 200 pixels, centred
    Fill(Element("Ground", canvas, 0, 0, 150, 100), {1, 1, 0, 1});
    Fill(Element("Overhang", canvas, 0, 90, 20, 40), {1, 0, 0, 1}); // reaches 30 units above the canvas
    const PixelImage picture = Picture();
    Renderer::clearColor = {12 / 255.0f, 40 / 255.0f, 24 / 255.0f, 1};

    ExpectNear(picture.GetPixel(150, 50), {0, 0, 0, 255}, 0, "bar above");
    ExpectNear(picture.GetPixel(150, 350), {0, 0, 0, 255}, 0, "bar below");
    ExpectNear(picture.GetPixel(150, 200), {255, 255, 0, 255}, 0, "the canvas area");
    ExpectNear(picture.GetPixel(10, 105), {255, 0, 0, 255}, 0, "the overhang inside the area");
    ExpectNear(picture.GetPixel(10, 95), {0, 0, 0, 255}, 0, "the overhang is cut at the area's edge");
}

TEST_F(RendererTest, ATextIsRasterisedOnlyWhenItChanges) {
    GameObject* canvas = MakeCanvas();
    GameObject* box = Element("Box", canvas, 10, 10, 100, 40);
    Text* text = Label(box, "Score", TextAnchor::MiddleCenter);
    Label(Element("Other", canvas, 10, 100, 100, 40), "Other", TextAnchor::UpperLeft);

    const int64_t start = Renderer::TextRasterisations();
    for (int i = 0; i < 3; ++i) {
        Engine::RunFrame();
        Renderer::DrawFrame();
    }
    EXPECT_EQ(Renderer::TextRasterisations() - start, 2) << "once per text across three frames";
    EXPECT_EQ(Renderer::CachedTextCount(), 2);

    struct Change {
        const char* what;
        void (*apply)(Text*, GameObject*);
    };
    const Change changes[] = {
        {"string", [](Text* t, GameObject*) { t->text = "Score 1"; }},
        {"colour",
         [](Text* t, GameObject*) {
             t->color = {1, 0, 0, 1};
         }},
        {"size", [](Text* t, GameObject*) { t->fontSize = 20; }},
        {"font", [](Text* t, GameObject*) { t->font = "Fonts/DejaVuSans-Bold"; }},
        {"alignment", [](Text* t, GameObject*) { t->alignment = TextAnchor::UpperRight; }},
        {"rectangle",
         [](Text*, GameObject* b) {
             b->GetComponent<RectTransform>()->sizeDelta = {120, 40};
         }},
    };
    for (const auto& change : changes) {
        const int64_t before = Renderer::TextRasterisations();
        change.apply(text, box);
        Renderer::DrawFrame();
        Renderer::DrawFrame();
        EXPECT_EQ(Renderer::TextRasterisations() - before, 1) << change.what;
    }
    // Moving a text without changing its size needs no new picture.
    const int64_t before = Renderer::TextRasterisations();
    box->GetComponent<RectTransform>()->anchoredPosition = {20, 30};
    box->SetActive(false);
    Renderer::DrawFrame();
    box->SetActive(true);
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::TextRasterisations(), before);

    GameObject::Destroy(box);
    Engine::RunFrame(); // frees it
    Renderer::DrawFrame();
    EXPECT_EQ(Renderer::CachedTextCount(), 1) << "the destroyed text's entry is dropped";
}

// The colour the renderer holds at a pixel now: what the window shows.
Color32 HeldPixel(SDL_Renderer* renderer, int x, int y) {
    uint32_t pixel = 0;
    const SDL_Rect one{x, y, 1, 1};
    EXPECT_EQ(SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4), 0) << SDL_GetError();
    const auto* bytes = reinterpret_cast<const uint8_t*>(&pixel);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

TEST_F(RendererTest, AFrameIsDrawnOnlyWhenWhatItShowsChanged) {
    GameObject* canvas = MakeCanvas();
    GameObject* box = Element("Box", canvas, 10, 10, 60, 40);
    Image* fill = Fill(box, {1, 0, 0, 1});
    Text* text = Label(Element("Caption", canvas, 10, 100, 100, 40), "Score", TextAnchor::MiddleCenter);
    Renderer::DrawFrame();
    const auto skippedAfter = [](auto&& step) {
        const int64_t before = Renderer::FramesLeftUnchanged();
        step();
        Renderer::DrawFrame();
        return Renderer::FramesLeftUnchanged() - before;
    };
    EXPECT_EQ(skippedAfter([] {}), 1) << "nothing changed";

    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    const Change changes[] = {
        {"colour", [&] { fill->color = {0, 0, 1, 1}; }},
        {"place", [&] { box->GetComponent<RectTransform>()->anchoredPosition = {12, 10}; }},
        {"size", [&] { box->GetComponent<RectTransform>()->sizeDelta = {60, 42}; }},
        {"text of the same width", [&] { text->text = "Scare"; }},
        {"hidden", [&] { box->SetActive(false); }},
        {"shown again", [&] { box->SetActive(true); }},
        {"a draw asked for", [] { Renderer::RequestDraw(); }},
    };
    for (const Change& change : changes) {
        EXPECT_EQ(skippedAfter(change.apply), 0) << change.what;
        EXPECT_EQ(skippedAfter([] {}), 1) << "after the " << change.what;
    }
    // The renderer holds the last change, not a frame before it: blue at the box's place (24, 376 in pixels
    // from the top: two pixels a unit, y upwards).
    ExpectNear(HeldPixel(sdlRenderer, 40, 370), {0, 0, 255, 255}, 2, "the box after its last change");
    fill->color = {0, 1, 0, 1};
    Renderer::DrawFrame();
    Renderer::DrawFrame();
    ExpectNear(HeldPixel(sdlRenderer, 40, 370), {0, 255, 0, 255}, 2, "the box in its new colour");
}

TEST_F(RendererTest, APictureNeedsARendererAndAWritableFolder) {
    MakeCanvas();
    LogCapture log;
    EXPECT_FALSE(Renderer::SavePicture(folder / "no-such-folder" / "frame.png"));
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(Renderer::SavePicture(folder / "frame.jpg"));
    EXPECT_EQ(zorbalo::platform::testing::FileNames(folder.Path()), (std::vector<std::string>{"frame.jpg"}));

    Renderer::Attach(nullptr);
    EXPECT_FALSE(Renderer::SavePicture(folder / "frame.png"));
    EXPECT_EQ(log.errors.size(), 2u);

    Renderer::RequestDraw();
    EXPECT_TRUE(Renderer::TakeDrawRequest());
    EXPECT_FALSE(Renderer::TakeDrawRequest()) << "a request is taken once";
}
