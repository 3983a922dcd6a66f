// How the toolkit's elements look when drawn, read back from the picture: sliced sprites keep their borders at
// any size, tiled ones repeat, filled ones show their share (straight and radial), outlines surround their text,
// canvas groups fade what lies below them, masks cut their children, a locked button is tinted, and a scrolled
// text moves and is cut at its sides.
#include <algorithm>
#include <vector>

#include <SDL_image.h>
#include <gtest/gtest.h>

#include "platform/resources/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/SpriteBorder.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextLayout.h"
#include "support/UiHarness.h"

using namespace zorbalo::platform;
using zorbalo::testing::UiHarness;

namespace {

// A canvas of 200 x 200 units on a 200 x 200 picture: one pixel per unit, y upwards.
class UiDrawTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>()->referenceResolution = {200, 200};
        canvas->AddComponent<Image>()->color = {1, 1, 1, 1};
    }
    void TearDown() override { SpriteBorders::Clear(); }

    GameObject* Element(const char* name, float x, float y, float w, float h, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent ? parent : canvas);
        auto* rt = o->AddComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = {0, 0};
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        return o;
    }
    PixelImage Picture(const char* name) {
        const auto path = ui.SavePicture(name);
        auto sprite = Sprite::FromSurface(IMG_Load(path.c_str()), "saved");
        EXPECT_TRUE(sprite);
        return sprite ? sprite->GetPixels() : PixelImage();
    }
    // The colour at canvas point (x, y).
    static Color32 At(const PixelImage& p, int x, int y) { return p.GetPixel(x, 199 - y); }

    // A 12 x 12 sprite: a black frame 3 pixels wide around a red middle.
    static std::shared_ptr<Sprite> Framed(const char* name = "test/framed", float border = 3) {
        PixelImage px(12, 12, {255, 0, 0, 255});
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                if (x < 3 || y < 3 || x >= 9 || y >= 9) px.SetPixel(x, y, {0, 0, 0, 255});
        auto sprite = Sprite::FromPixels(px, name);
        SpriteBorders::Set(name, {border, border, border, border});
        return sprite;
    }

    UiHarness ui{200, 200};
    GameObject* canvas = nullptr;
};

bool Near(Color32 a, Color32 b, int tolerance = 8) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

const Color32 kBlack{0, 0, 0, 255}, kRed{255, 0, 0, 255}, kWhite{255, 255, 255, 255};

} // namespace

TEST_F(UiDrawTest, SlicedSpritesKeepTheirBordersAndTiledOnesRepeat) {
    auto framed = Framed();
    auto* sliced = Element("Sliced", 10, 10, 80, 40)->AddComponent<Image>();
    sliced->sprite = framed;
    sliced->type = ImageType::Sliced;
    auto* hollow = Element("Hollow", 110, 10, 80, 40)->AddComponent<Image>();
    hollow->sprite = framed;
    hollow->type = ImageType::Sliced;
    hollow->fillCenter = false;
    auto* stretched = Element("Simple", 10, 110, 80, 40)->AddComponent<Image>();
    stretched->sprite = framed;
    auto* tiled = Element("Tiled", 110, 110, 30, 30)->AddComponent<Image>();
    tiled->sprite = Framed("test/unbordered", 0);
    tiled->type = ImageType::Tiled;
    const PixelImage p = Picture("draw-sliced");

    EXPECT_TRUE(Near(At(p, 11, 30), kBlack)) << "the border, 3 units wide";
    EXPECT_TRUE(Near(At(p, 14, 30), kRed)) << "inside the border";
    EXPECT_TRUE(Near(At(p, 86, 30), kRed));
    EXPECT_TRUE(Near(At(p, 88, 30), kBlack));
    EXPECT_TRUE(Near(At(p, 150, 30), kWhite)) << "no middle without fillCenter";
    EXPECT_TRUE(Near(At(p, 111, 30), kBlack));
    EXPECT_TRUE(Near(At(p, 20, 130), kBlack)) << "a simple image stretches its frame: 20 units wide";
    // Tiled without borders: the 12-unit sprite repeats, so its frame shows again at 12 and 24.
    EXPECT_TRUE(Near(At(p, 110 + 12 + 1, 125), kBlack));
    EXPECT_TRUE(Near(At(p, 110 + 12 + 6, 122), kRed)) << "tiles run from the top left";
    EXPECT_TRUE(Near(At(p, 110 + 24 + 1, 125), kBlack));
}

TEST_F(UiDrawTest, ACoveringPictureKeepsItsShapeAndShowsItsMiddle) {
    // Four by eight: red in the top quarter, blue in the bottom quarter, green between.
    PixelImage px(4, 8, {0, 255, 0, 255});
    for (int x = 0; x < 4; ++x)
        for (int y : {0, 1, 6, 7}) px.SetPixel(x, y, y < 2 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
    const auto striped = Sprite::FromPixels(px, "test/striped");
    auto* wide = Element("Wide", 10, 10, 80, 40)->AddComponent<Image>();
    wide->sprite = striped;
    wide->coverArea = true;
    auto* tall = Element("Tall", 110, 10, 20, 80)->AddComponent<Image>();
    tall->sprite = striped;
    tall->coverArea = true;
    auto* stretched = Element("Stretched", 10, 110, 80, 40)->AddComponent<Image>();
    stretched->sprite = striped;
    const PixelImage p = Picture("draw-cover");

    const Color32 kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
    // A 2:1 area shows the picture's middle two rows over all of it, the rest cut.
    for (const auto& [x, y] : {std::pair{11, 11}, {11, 48}, {88, 11}, {88, 48}, {50, 30}})
        EXPECT_TRUE(Near(At(p, x, y), kGreen)) << x << ", " << y;
    // A 1:4 area is wider than the picture's shape 1:2 allows: its sides are cut, its stripes keep their share.
    EXPECT_TRUE(Near(At(p, 120, 88), kRed));
    EXPECT_TRUE(Near(At(p, 120, 50), kGreen));
    EXPECT_TRUE(Near(At(p, 120, 12), kBlue));
    // Without covering the picture is stretched: all its stripes show.
    EXPECT_TRUE(Near(At(p, 50, 148), kRed));
    EXPECT_TRUE(Near(At(p, 50, 112), kBlue));
}

TEST_F(UiDrawTest, FilledImagesShowTheirShare) {
    auto* bar = Element("Bar", 10, 10, 100, 20)->AddComponent<Image>();
    bar->color = {1, 0, 0, 1};
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillAmount = 0.25f;
    auto* dial = Element("Dial", 100, 100, 80, 80)->AddComponent<Image>();
    dial->color = {0, 0, 0, 1};
    dial->type = ImageType::Filled;
    dial->fillMethod = FillMethod::Radial360;
    dial->fillOrigin = 2; // from the top, clockwise
    dial->fillAmount = 0.25f;
    const PixelImage p = Picture("draw-filled");
    EXPECT_TRUE(Near(At(p, 30, 20), kRed));
    EXPECT_TRUE(Near(At(p, 40, 20), kWhite)) << "a quarter of the bar";
    EXPECT_TRUE(Near(At(p, 160, 160), kBlack)) << "the first quarter clockwise from the top is the upper right";
    EXPECT_TRUE(Near(At(p, 120, 160), kWhite));
    EXPECT_TRUE(Near(At(p, 160, 120), kWhite));
    EXPECT_TRUE(Near(At(p, 120, 120), kWhite));

    dial->fillAmount = 0.75f;
    bar->fillOrigin = 1; // from the right
    const PixelImage q = Picture("draw-filled-2");
    EXPECT_TRUE(Near(At(q, 100, 20), kRed));
    EXPECT_TRUE(Near(At(q, 30, 20), kWhite));
    EXPECT_TRUE(Near(At(q, 160, 120), kBlack));
    EXPECT_TRUE(Near(At(q, 120, 120), kBlack));
    EXPECT_TRUE(Near(At(q, 120, 160), kWhite)) << "the last quarter, upper left, is still empty";
}

TEST_F(UiDrawTest, OutlinesGroupsMasksAndTints) {
    GameObject* label = Element("Label", 10, 120, 180, 70);
    auto* text = label->AddComponent<Text>();
    text->text = "I";
    text->fontSize = 60;
    text->color = {1, 1, 1, 1};
    text->alignment = TextAnchor::MiddleCenter;
    auto* outline = label->AddComponent<Outline>();
    outline->effectColor = {1, 0, 0, 1};
    outline->effectDistance = {4, -4};

    GameObject* faded = Element("Faded", 10, 10, 50, 50);
    faded->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Element("Black", 0, 0, 50, 50, faded)->AddComponent<Image>()->color = {0, 0, 0, 1};

    GameObject* window = Element("Window", 70, 10, 40, 40);
    window->AddComponent<RectMask>();
    Element("Big", -30, -30, 100, 100, window)->AddComponent<Image>()->color = {0, 0, 0, 1};

    GameObject* locked = Element("Locked", 130, 10, 50, 50);
    locked->AddComponent<Image>()->color = {1, 1, 1, 1};
    locked->AddComponent<Button>()->interactable = false;
    ui.RunFrames(1); // the button sets its tint in its update

    const PixelImage p = Picture("draw-effects");
    int red = 0, white = 0;
    for (int y = 120; y < 190; ++y)
        for (int x = 10; x < 190; ++x) {
            const Color32 c = At(p, x, y);
            red += c.r > 200 && c.g < 60 ? 1 : 0;
            white += Near(c, kWhite, 4) ? 1 : 0;
        }
    EXPECT_GT(red, 100) << "the outline shows in its colour";
    EXPECT_TRUE(Near(At(p, 35, 35), {128, 128, 128, 255}, 4)) << "half of black over white";
    EXPECT_TRUE(Near(At(p, 90, 30), kBlack)) << "inside the mask";
    EXPECT_TRUE(Near(At(p, 65, 30), kWhite)) << "the child is cut at the mask's edge";
    EXPECT_TRUE(Near(At(p, 90, 55), kWhite));
    const Color32 tinted = At(p, 155, 35);
    EXPECT_TRUE(Near(tinted, {227, 227, 227, 255}, 6)) << "disabled: 0.78 grey at half strength over white, got "
                                                       << int(tinted.r);

    const int64_t before = Renderer::TextRasterisations();
    faded->GetComponent<CanvasGroup>()->alpha = 0.2f;
    label->AddComponent<CanvasGroup>()->alpha = 0.5f;
    Picture("draw-effects-2");
    EXPECT_EQ(Renderer::TextRasterisations(), before) << "a fade is no new picture of the text";
    outline->effectDistance = {2, -2};
    Picture("draw-effects-3");
    EXPECT_EQ(Renderer::TextRasterisations(), before + 1) << "an outline change is";
}

TEST_F(UiDrawTest, RichTextColoursAndBestFitAsDrawn) {
    GameObject* line = Element("Line", 10, 150, 180, 40);
    auto* text = line->AddComponent<Text>();
    text->text = "<color=#0000FF>BB</color>RR";
    text->fontSize = 30;
    text->color = {1, 0, 0, 1};
    auto* fit = Element("Fit", 10, 10, 60, 30)->AddComponent<Text>();
    fit->text = "Championship";
    fit->bestFit = true;
    fit->bestFitMinSize = 6;
    fit->bestFitMaxSize = 40;
    const PixelImage p = Picture("draw-rich");
    int blue = 0, red = 0;
    for (int y = 150; y < 190; ++y)
        for (int x = 10; x < 190; ++x) {
            const Color32 c = At(p, x, y);
            blue += c.b > 200 && c.r < 60 ? 1 : 0;
            red += c.r > 200 && c.b < 60 && c.g < 60 ? 1 : 0;
        }
    EXPECT_GT(blue, 50) << "the tagged run in its colour";
    EXPECT_GT(red, 50) << "the rest in the text's colour";
    const int drawn = Renderer::DrawnFontSize(fit);
    EXPECT_GE(drawn, 6);
    EXPECT_LT(drawn, 15) << "twelve letters shrink to fit 60 units";
    EXPECT_EQ(drawn, TextLayout::ResolvedFontSize(*fit, 60, 30)) << "the size measured is the size drawn";
}

TEST_F(UiDrawTest, AScrolledTextIsDrawnToTheLeftAndCutAtItsSides) {
    auto* text = Element("Field", 50, 80, 100, 40)->AddComponent<Text>();
    text->text = "Maximiliano Bartolome";
    text->fontSize = 24;
    text->color = {0, 0, 0, 1};
    text->wrap = false;
    text->alignment = TextAnchor::MiddleLeft;
    // Which columns of the canvas have ink in the text's band.
    auto inked = [&](const char* name) {
        const PixelImage p = Picture(name);
        std::vector<bool> columns(200, false);
        for (int x = 0; x < 200; ++x)
            for (int y = 80; y < 120 && !columns[x]; ++y) columns[x] = !Near(At(p, x, y), kWhite, 60);
        return columns;
    };
    auto anyIn = [](const std::vector<bool>& columns, int from, int to) {
        return std::any_of(columns.begin() + from, columns.begin() + to, [](bool b) { return b; });
    };
    const std::vector<bool> whole = inked("draw-scroll-whole");
    EXPECT_TRUE(anyIn(whole, 151, 200)) << "unclipped, the long line runs past the right side";

    text->clipSides = true;
    const std::vector<bool> cut = inked("draw-scroll-cut");
    EXPECT_FALSE(anyIn(cut, 151, 200));
    EXPECT_EQ(std::vector<bool>(cut.begin() + 50, cut.begin() + 150), std::vector<bool>(whole.begin() + 50, whole.begin() + 150));

    text->scrollX = 40;
    const std::vector<bool> scrolled = inked("draw-scroll-40");
    EXPECT_FALSE(anyIn(scrolled, 0, 50)) << "what scrolls off on the left is cut as well";
    EXPECT_FALSE(anyIn(scrolled, 151, 200));
    EXPECT_EQ(std::vector<bool>(scrolled.begin() + 50, scrolled.begin() + 150),
              std::vector<bool>(whole.begin() + 90, whole.begin() + 190))
        << "the line moved 40 units to the left";
}
