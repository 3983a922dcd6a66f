// Textures of pictures: the size rule under a maximum texture size, and what a fitted texture holds (the
// software renderer on a surface, as headless runs draw).
#include "platform/resources/TextureUpload.h"

#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/resources/PixelImage.h"
#include "platform/resources/Sprite.h"

using namespace zorbalo::platform;
using Size = TextureUpload::Size;

TEST(TextureUpload, FitsAPictureIntoTheMaximumSizeKeepingItsShape) {
    struct Case {
        Size picture, limit, expected;
    };
    const Case cases[] = {
        {{100, 50}, {0, 0}, {100, 50}},                                           // no limit
        {{100, 50}, {200, 200}, {100, 50}},                                       // fits
        {{64, 64}, {64, 64}, {64, 64}},                                           // just fits
        {{200, 100}, {100, 100}, {100, 50}}, {{100, 300}, {100, 100}, {33, 100}}, // rounded down
        {{400, 200}, {100, 80}, {100, 50}}, // both too large: the tighter side decides
        {{300, 300}, {100, 0}, {100, 100}}, // a limit on one side only
        {{5000, 3}, {100, 100}, {100, 1}},  // never below one pixel
        {{1, 5000}, {0, 64}, {1, 64}},
    };
    for (const Case& c : cases) {
        const Size fitted = TextureUpload::Fit(c.picture, c.limit);
        EXPECT_EQ(fitted, c.expected)
            << c.picture.width << "x" << c.picture.height << " under " << c.limit.width << "x"
            << c.limit.height << " gave " << fitted.width << "x" << fitted.height;
    }
}

TEST(TextureUpload, AFittedTextureHoldsThePictureScaledDownInItsOneFormat) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 16, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_TRUE(frame);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(frame);
    ASSERT_TRUE(renderer) << SDL_GetError();
    EXPECT_EQ(TextureUpload::MaxSize(renderer), (Size{0, 0})) << "the software renderer has no limit";

    // 16 x 8 in four 8 x 4 quarters, the top right one half transparent, from an RGBA surface as sprites
    // keep.
    const Color32 red{255, 0, 0, 255}, green{0, 255, 0, 128}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    PixelImage pixels(16, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            pixels.SetPixel(x, y, y < 4 ? (x < 8 ? red : green) : (x < 8 ? blue : white));
    const auto sprite = Sprite::FromPixels(pixels, "quarters");
    ASSERT_TRUE(sprite);

    SDL_Texture* texture = TextureUpload::Create(renderer, sprite->surface(), {8, 8});
    ASSERT_TRUE(texture) << SDL_GetError();
    Uint32 format = 0;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, &format, nullptr, &w, &h);
    EXPECT_EQ(format, TextureUpload::FORMAT);
    EXPECT_EQ(w, 8);
    EXPECT_EQ(h, 4);

    // Copied unblended at its own size, so the read-back is the texture's pixels, alpha included.
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect at{0, 0, 8, 4};
    ASSERT_EQ(SDL_RenderCopy(renderer, texture, nullptr, &at), 0) << SDL_GetError();
    std::vector<Color32> read(16 * 8);
    ASSERT_EQ(SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, read.data(), 16 * 4), 0);
    auto pixel = [&](int x, int y) { return read[static_cast<size_t>(y) * 16 + x]; };
    struct Expected {
        int x, y;
        Color32 colour;
    };
    for (const Expected& e :
         {Expected{0, 0, red}, Expected{3, 1, red}, Expected{4, 0, green}, Expected{7, 1, green},
          Expected{0, 2, blue}, Expected{3, 3, blue}, Expected{4, 2, white}, Expected{7, 3, white}}) {
        const Color32 got = pixel(e.x, e.y);
        EXPECT_EQ(got.r, e.colour.r) << e.x << "," << e.y;
        EXPECT_EQ(got.g, e.colour.g) << e.x << "," << e.y;
        EXPECT_EQ(got.b, e.colour.b) << e.x << "," << e.y;
        EXPECT_EQ(got.a, e.colour.a) << e.x << "," << e.y;
    }
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(frame);
}
