// Every renderer SDL offers on this machine draws a picture of known pixels as the software renderer does:
// opaque red, green, blue and white, the same half transparent over a grey ground, and a picture larger than
// a small fake maximum texture size, fitted into it and drawn at its own size. The read-back of a target
// texture is compared with the expected pixels, so a swapped channel, a picture out of shape or a wrong blend
// shows. On a virtual display of the test's own where Xvfb is installed (the GL renderers need a window
// system), else on the offscreen driver; a renderer that cannot be made here is skipped with the reason.
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/resources/PixelImage.h"
#include "platform/resources/Sprite.h"
#include "platform/resources/TextureUpload.h"
#include "support/SanitizerBuild.h"
#include "support/VirtualDisplay.h"

using namespace zorbalo::platform;

namespace {

constexpr int kWidth = 32;
constexpr int kHeight = 32;
constexpr Color32 kGround{40, 40, 40, 255};
constexpr Color32 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255},
    kWhite{255, 255, 255, 255};

Color32 Translucent(Color32 c) {
    return {c.r, c.g, c.b, 128};
}

// The colour a half-transparent pixel leaves on the ground.
Color32 OverGround(Color32 c) {
    auto mix = [](int s, int d) { return static_cast<uint8_t>((s * 128 + d * 127 + 127) / 255); };
    return {mix(c.r, kGround.r), mix(c.g, kGround.g), mix(c.b, kGround.b), 255};
}

// A picture of blocks of bw x bh pixels, their colours given row by row.
PixelImage Blocks(const std::vector<std::vector<Color32>>& rows, int bw, int bh) {
    const int w = static_cast<int>(rows[0].size()) * bw, h = static_cast<int>(rows.size()) * bh;
    PixelImage image(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.SetPixel(x, y, rows[static_cast<size_t>(y / bh)][static_cast<size_t>(x / bw)]);
    return image;
}

std::string DriverName(int index) {
    SDL_RendererInfo info{};
    return SDL_GetRenderDriverInfo(index, &info) == 0 ? info.name : "driver" + std::to_string(index);
}

class RenderDrivers : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        if (display.Started()) {
            note = "on a virtual X display";
        } else {
            ASSERT_TRUE(display.Missing()) << "Xvfb did not start";
            note = "on the offscreen driver (Xvfb is not installed)";
        }
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        window = SDL_CreateWindow("drivers", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN);
        ASSERT_TRUE(window) << SDL_GetError();
        if (zorbalo::testing::GL_FAILS_THE_LEAK_CHECK && DriverName(GetParam()) != "software")
            GTEST_SKIP() << DriverName(GetParam()) << ": " << zorbalo::testing::GL_SKIPPED_HERE;
        renderer = SDL_CreateRenderer(window, GetParam(), SDL_RENDERER_TARGETTEXTURE);
        if (!renderer)
            GTEST_SKIP() << DriverName(GetParam()) << " cannot be made " << note << ": " << SDL_GetError();
        target =
            SDL_CreateTexture(renderer, TextureUpload::FORMAT, SDL_TEXTUREACCESS_TARGET, kWidth, kHeight);
        ASSERT_TRUE(target) << SDL_GetError();
        ASSERT_EQ(SDL_SetRenderTarget(renderer, target), 0) << SDL_GetError();
    }
    void TearDown() override {
        sprite.reset(); // its texture goes before the renderer
        if (target) SDL_DestroyTexture(target);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    // The target's pixels, row by row.
    PixelImage ReadBack() const {
        std::vector<Color32> pixels(static_cast<size_t>(kWidth) * kHeight);
        EXPECT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), kWidth * 4),
                  0)
            << SDL_GetError();
        PixelImage image(kWidth, kHeight);
        image.SetPixels(std::move(pixels));
        return image;
    }

    zorbalo::testing::VirtualDisplay display;
    std::string note;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* target = nullptr;
    std::shared_ptr<Sprite> sprite;
};

TEST_P(RenderDrivers, DrawKnownPixelsAsExpected) {
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, kGround.r, kGround.g, kGround.b, kGround.a);
    SDL_RenderClear(renderer);

    // A sprite as the screens draw it (its RGBA surface, its texture made on first use), each pixel a 4 x 4
    // block in the top 16 x 8 pixels.
    const std::vector<std::vector<Color32>> colours = {
        {kRed, kGreen, kBlue, kWhite},
        {Translucent(kRed), Translucent(kGreen), Translucent(kBlue), Translucent(kWhite)},
    };
    sprite = Sprite::FromPixels(Blocks(colours, 1, 1), "known");
    ASSERT_TRUE(sprite);
    SDL_Texture* small = sprite->TextureFor(renderer);
    ASSERT_TRUE(small) << SDL_GetError();
    SDL_SetTextureScaleMode(small, SDL_ScaleModeNearest);
    const SDL_Rect smallAt{0, 0, 16, 8};
    ASSERT_EQ(SDL_RenderCopy(renderer, small, nullptr, &smallAt), 0) << SDL_GetError();

    // A 32 x 16 picture of four 16 x 8 quarters under a fake limit of 8 x 8: uploaded at 8 x 4, drawn back at
    // 32 x 16 in the bottom half.
    const auto large = Sprite::FromPixels(Blocks({{kRed, kGreen}, {kBlue, kWhite}}, 16, 8), "large");
    ASSERT_TRUE(large);
    SDL_Texture* fitted = TextureUpload::Create(renderer, large->surface(), {8, 8});
    ASSERT_TRUE(fitted) << SDL_GetError();
    int fw = 0, fh = 0;
    Uint32 format = 0;
    SDL_QueryTexture(fitted, &format, nullptr, &fw, &fh);
    EXPECT_EQ(fw, 8);
    EXPECT_EQ(fh, 4);
    EXPECT_EQ(format, TextureUpload::FORMAT);
    SDL_SetTextureScaleMode(fitted, SDL_ScaleModeNearest);
    const SDL_Rect largeAt{0, 16, 32, 16};
    EXPECT_EQ(SDL_RenderCopy(renderer, fitted, nullptr, &largeAt), 0) << SDL_GetError();
    SDL_DestroyTexture(fitted);

    const PixelImage picture = ReadBack();
    struct Expected {
        int x, y;
        Color32 colour;
        const char* what;
    };
    const Expected expected[] = {
        {1, 1, kRed, "opaque red"},
        {5, 2, kGreen, "opaque green"},
        {10, 1, kBlue, "opaque blue"},
        {13, 2, kWhite, "opaque white"},
        {1, 5, OverGround(kRed), "half-transparent red"},
        {6, 6, OverGround(kGreen), "half-transparent green"},
        {9, 5, OverGround(kBlue), "half-transparent blue"},
        {14, 6, OverGround(kWhite), "half-transparent white"},
        {20, 4, kGround, "the ground beside the sprite"},
        {8, 20, kRed, "the large picture's top left quarter"},
        {24, 20, kGreen, "its top right quarter"},
        {8, 28, kBlue, "its bottom left quarter"},
        {24, 28, kWhite, "its bottom right quarter"},
        {1, 17, kRed, "its top left corner"},
        {30, 30, kWhite, "its bottom right corner"},
    };
    for (const Expected& e : expected) {
        const Color32 got = picture.GetPixel(e.x, e.y);
        const auto describe = [&] {
            return DriverName(GetParam()) + ", " + e.what + " at " + std::to_string(e.x) + "," +
                   std::to_string(e.y) + ": " + std::to_string(got.r) + " " + std::to_string(got.g) + " " +
                   std::to_string(got.b) + " " + std::to_string(got.a);
        };
        EXPECT_NEAR(got.r, e.colour.r, 2) << describe();
        EXPECT_NEAR(got.g, e.colour.g, 2) << describe();
        EXPECT_NEAR(got.b, e.colour.b, 2) << describe();
        EXPECT_NEAR(got.a, e.colour.a, 2) << describe();
    }
}

INSTANTIATE_TEST_SUITE_P(EachDriver, RenderDrivers, ::testing::Range(0, SDL_GetNumRenderDrivers()),
                         [](const ::testing::TestParamInfo<int>& info) { return DriverName(info.param); });

} // namespace
