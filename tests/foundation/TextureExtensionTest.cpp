// The flood fills on small pictures drawn as text: each letter is a colour, and the expected picture after a
// fill is drawn the same way.
#include "foundation/TextureExtension.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace zorbalo;
using platform::Color32;
using platform::PixelImage;

namespace {

Color32 Of(char c) {
    switch (c) {
    case '#':
        return {0, 0, 0, 255}; // wall or border
    case '.':
        return {255, 255, 255, 255}; // ground
    case 'r':
        return {255, 0, 0, 255};
    case 'g':
        return {0, 255, 0, 255};
    case 'F':
        return {0, 0, 255, 255}; // the fill
    default:
        return {255, 0, 255, 255};
    }
}

char Name(Color32 c) {
    for (char n : std::string("#.rgF"))
        if (Of(n) == c) return n;
    return '?';
}

PixelImage Draw(const std::vector<std::string>& rows) {
    PixelImage image(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.SetPixel(x, y, Of(rows[y][x]));
    return image;
}

std::vector<std::string> Rows(const PixelImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x)
            row += Name(image.GetPixel(x, y));
        rows.push_back(row);
    }
    return rows;
}

const Color kFill{0, 0, 1, 1};
const Color kBorder{0, 0, 0, 1};

} // namespace

TEST(TextureExtension, FloodFillAreaFillsTheConnectedPixelsOfTheStartColour) {
    // A spiral-like region that turns back up and down, so that seeds go both ways along several rows; the
    // diagonal gap at the bottom right does not connect (4 neighbours only), and the red pixel is an island.
    const std::vector<std::string> before{
        "..#.....", ".##.###.", ".#..#r#.", ".#.##.#.", ".#....#.", ".######.", "......#.", "######..",
    };
    const std::vector<std::string> after{
        "..#FFFFF", ".##F###F", ".#FF#r#F", ".#F##F#F", ".#FFFF#F", ".######F", "......#F", "######FF",
    };
    PixelImage image = Draw(before);
    TextureExtension::FloodFillArea(image, 4, 4, kFill);
    EXPECT_EQ(Rows(image), after);
}

TEST(TextureExtension, FloodFillAreaDoesNothingOutsideOrOnTheFillColour) {
    const std::vector<std::string> picture{"..#", ".F#", "###"};
    struct Case {
        int x, y;
    };
    for (Case c : {Case{-1, 0}, Case{0, -1}, Case{3, 0}, Case{0, 3}, Case{1, 1}}) {
        PixelImage image = Draw(picture);
        TextureExtension::FloodFillArea(image, c.x, c.y, kFill);
        EXPECT_EQ(Rows(image), picture) << c.x << "," << c.y;
    }
    PixelImage empty;
    TextureExtension::FloodFillArea(empty, 0, 0, kFill);
    TextureExtension::FloodFillBorder(empty, 0, 0, kFill, kBorder);
}

TEST(TextureExtension, FloodFillBorderFillsEverythingInsideTheBorder) {
    // Mixed colours inside, one of them already the fill colour: all of the inside takes the fill, the border
    // and the outside keep theirs.
    const std::vector<std::string> before{
        "r.......", ".######.", ".#rgF.#.", ".#.##g#.", ".#g#..#.", ".######.",
    };
    const std::vector<std::string> after{
        "r.......", ".######.", ".#FFFF#.", ".#F##F#.", ".#F#FF#.", ".######.",
    };
    PixelImage image = Draw(before);
    TextureExtension::FloodFillBorder(image, 3, 2, kFill, kBorder);
    EXPECT_EQ(Rows(image), after);

    // Outside the border the fill runs to the picture's edges; on the border colour nothing happens.
    PixelImage outside = Draw(before);
    TextureExtension::FloodFillBorder(outside, 0, 0, kFill, kBorder);
    EXPECT_EQ(Rows(outside)[0], "FFFFFFFF");
    EXPECT_EQ(Rows(outside)[2], "F#rgF.#F");
    PixelImage onBorder = Draw(before);
    TextureExtension::FloodFillBorder(onBorder, 1, 1, kFill, kBorder);
    EXPECT_EQ(Rows(onBorder), before);
    PixelImage beyond = Draw(before);
    TextureExtension::FloodFillBorder(beyond, 8, 0, kFill, kBorder);
    EXPECT_EQ(Rows(beyond), before);
}

TEST(TextureExtension, APointTakesSixteenBitCoordinates) {
    const TextureExtension::Point small(int16_t{-3}, int16_t{7});
    const TextureExtension::Point wide(40000, 5);
    EXPECT_EQ(small.x, -3);
    EXPECT_EQ(small.y, 7);
    EXPECT_EQ(wide.x, static_cast<int16_t>(40000 - 65536));
}
