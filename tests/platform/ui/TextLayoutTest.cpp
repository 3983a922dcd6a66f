// Text before it is drawn: rich-text runs (colours by name and by hexadecimal, bold and italic, nesting, tags
// that are not well formed), line breaks and word wrap by measured widths, and best fit found by the font's
// size query. A fixed-width stand-in font makes the widths exact; the real font checks the size query.
#include "platform/ui/TextLayout.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/resources/Resources.h"
#include "platform/ui/ColorText.h"
#include "platform/ui/Text.h"

using namespace zorbalo::platform;

namespace {

// Every character (code point) is `size` wide, bold ones one more; lines are 2 * size apart.
class FixedFont : public FontMetrics {
public:
    explicit FixedFont(int size) : size_(size) {}
    // A run with a size tag is measured in a font of that size.
    FontMetrics& ForRunSize(int size) override {
        auto& m = sized_[size];
        if (!m) m = std::make_unique<FixedFont>(size);
        return *m;
    }
    int Width(std::string_view s, bool bold, bool) override {
        int n = 0;
        for (char c : s)
            n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
        ++calls;
        return n * (size_ + (bold ? 1 : 0));
    }
    int LineSkip() override { return 2 * size_; }
    int calls = 0;

private:
    int size_;
    std::map<int, std::unique_ptr<FixedFont>> sized_;
};

std::vector<std::string> LinesOf(const TextBlock& block) {
    std::vector<std::string> lines;
    for (const TextLine& l : block.lines) {
        std::string s;
        for (const TextRun& r : l.runs)
            s += r.text;
        lines.push_back(s);
    }
    return lines;
}

const UiColor kYellow{1, 1, 0, 1};

} // namespace

TEST(TextLayout, RichTextTagsBecomeRunsAndMalformedTagsStayAsText) {
    const auto runs = TextLayout::Parse("<color=yellow>1. Rui</color> 120 <color=#FF0800>pts</color>", true);
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0], (TextRun{"1. Rui", kYellow, true, false, false}));
    EXPECT_EQ(runs[1].text, " 120 ");
    EXPECT_FALSE(runs[1].colored);
    EXPECT_EQ(runs[2].text, "pts");
    EXPECT_NEAR(runs[2].color.g, 8 / 255.0f, 1e-6);

    const auto nested = TextLayout::Parse("<b>Go<i>al</i></b>!", true);
    ASSERT_EQ(nested.size(), 3u);
    EXPECT_TRUE(nested[0].bold && !nested[0].italic);
    EXPECT_TRUE(nested[1].bold && nested[1].italic);
    EXPECT_FALSE(nested[2].bold || nested[2].italic);

    struct Case {
        const char* text;
        const char* plain;
    };
    const Case cases[] = {
        {"a < b", "a < b"},
        {"<color=nope>x</color>", "<color=nope>x</color>"}, // unknown colour: not a tag, nor its closing one
        {"x</b>y", "x</b>y"},                               // closes nothing
        {"<color=#FFF>short</color>", "<color=#FFF>short</color>"},
        {"<b>open", "open"},
        {"<size=20>big</size>", "big"},
        {"<size=0>none</size>", "<size=0>none</size>"}, // a size of nothing is no tag
        {"<size=1a>x</size>", "<size=1a>x</size>"},
        {"<size=\"12\">q</size>", "q"},
        {"<color=\"red\">q</color>", "q"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextLayout::PlainText(c.text, true), c.plain) << c.text;
    EXPECT_EQ(TextLayout::PlainText("<b>x</b>", false), "<b>x</b>") << "without rich text, tags are text";
}

TEST(TextLayout, ASizeTagMakesARunOfItsOwnSizeMeasuredInItsOwnFont) {
    // A second leg's score: the first leg's goals small and coloured before the match goals.
    const auto runs = TextLayout::Parse("<size=7><color=#FFFF00>2</color></size>  1", true);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0], (TextRun{"2", kYellow, true, false, false, 7}));
    EXPECT_EQ(runs[1], (TextRun{"  1", {}, false, false, false, 0}));

    FixedFont font(10);
    const TextBlock block = TextLayout::LayOut(runs, 0, font);
    ASSERT_EQ(block.lines.size(), 1u);
    EXPECT_EQ(block.width, 7 + 3 * 10);
    // Wrapping counts the small run at its own width: "22" fills a line of 14, and the rest starts the next.
    const auto wrapped = TextLayout::LayOut(TextLayout::Parse("<size=7>22</size> 1", true), 14, font);
    EXPECT_EQ(LinesOf(wrapped), (std::vector<std::string>{"22", "1"}));
    EXPECT_EQ(wrapped.lines[0].width, 14);
}

TEST(TextLayout, ColourTextsInEveryWrittenForm) {
    EXPECT_EQ(ParseColorText("255;0;0;255"), (UiColor{1, 0, 0, 1}));
    EXPECT_EQ(ParseColorText(" 0, 255 ,0 "), (UiColor{0, 1, 0, 1}));
    EXPECT_EQ(ParseColorText("#0000FF80")->a, 128 / 255.0f);
    EXPECT_EQ(ParseColorText("white"), (UiColor{1, 1, 1, 1}));
    for (const char* bad : {"", "1;2", "1;2;3;4;5", "#12345", "#GGGGGG", "red;0;0", "Yellow"})
        EXPECT_FALSE(ParseColorText(bad).has_value()) << bad;
}

TEST(TextLayout, BreaksAtNewlinesAndWrapsWholeWords) {
    FixedFont font(10);
    const auto lines = [&](const char* text, int width) {
        return LinesOf(TextLayout::LayOut(TextLayout::Parse(text, true), width, font));
    };
    EXPECT_EQ(lines("one\ntwo", 0), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(lines("one\n\nthree", 1000), (std::vector<std::string>{"one", "", "three"}));
    EXPECT_EQ(lines("aaa bbb ccc", 70), (std::vector<std::string>{"aaa bbb", "ccc"})) << "70 holds seven";
    EXPECT_EQ(lines("aaa bbb ccc", 69), (std::vector<std::string>{"aaa", "bbb", "ccc"}));
    EXPECT_EQ(lines("aaa    bbb", 40), (std::vector<std::string>{"aaa", "bbb"})) << "blanks at a break vanish";
    EXPECT_EQ(lines("<color=red>aaa</color> bbb", 50), (std::vector<std::string>{"aaa", "bbb"}));

    const TextBlock block = TextLayout::LayOut(TextLayout::Parse("aaa bb\nc", true), 1000, font);
    EXPECT_EQ(block.width, 60);
    EXPECT_EQ(block.height, 40);
    EXPECT_TRUE(block.wordsFit);
    EXPECT_FALSE(TextLayout::LayOut(TextLayout::Parse("abcdefgh", true), 30, font).wordsFit);
}

// A text breaks only at blanks; a word wider than the whole line is shortened with "…" (never broken), and best
// fit shrinks the text rather than shorten it while a size down to its minimum lets every word fit.
TEST(TextLayout, WordsAreNeverBrokenAndAWordTooWideEndsWithAnEllipsis) {
    using Lines = std::vector<std::string>;
    struct Case {
        const char* what;
        const char* text;
        int width;
        Lines lines;
        bool wordsFit;
    };
    const Case cases[] = {
        {"fits", "Counter-offer", 130, {"Counter-offer"}, true},
        {"wraps between words", "Accept the offer", 100, {"Accept the", "offer"}, true},
        {"a hyphen is no break", "Counter-offer", 120, {"Counter-off…"}, false},
        {"the word too wide on its own line", "Go Counter-offer now", 60, {"Go", "Count…", "now"}, false},
        {"characters, not bytes", "ééééé", 20, {"é…"}, false},
        {"a colour change inside a word is no break", "<color=red>Counter</color>-offer", 70, {"Counte…"}, false},
        {"cut inside the second coloured part", "<color=red>Count</color>-offer", 80, {"Count-o…"}, false},
        {"no room even for the ellipsis", "abc", 5, {"…"}, false},
        {"a blank that does not fit adds no line", "aaa ", 30, {"aaa"}, true},
        {"a blank that does not fit breaks before the next word", "aaa    b", 50, {"aaa", "b"}, true},
    };
    FixedFont font(10);
    for (const Case& c : cases) {
        const TextBlock block = TextLayout::LayOut(TextLayout::Parse(c.text, true), c.width, font);
        EXPECT_EQ(LinesOf(block), c.lines) << c.what;
        EXPECT_EQ(block.wordsFit, c.wordsFit) << c.what;
        if (c.lines != Lines{"…"}) {
            EXPECT_LE(block.width, c.width) << c.what;
        }
    }

    std::vector<std::unique_ptr<FixedFont>> fonts;
    auto at = [&](int size) -> FontMetrics* { return fonts.emplace_back(std::make_unique<FixedFont>(size)).get(); };
    const auto runs = TextLayout::Parse("Counter-offer", true); // 13 characters, one word
    EXPECT_EQ(TextLayout::BestFitSize(runs, 5, 20, 70, 100, true, at), 5) << "shrinks until the word fits on a line";
    EXPECT_EQ(TextLayout::BestFitSize(runs, 6, 20, 70, 100, true, at), 6) << "else stays at its minimum";
    FixedFont minimum(6);
    EXPECT_EQ(LinesOf(TextLayout::LayOut(runs, 70, minimum)), Lines{"Counter-of…"}) << "where it is shortened";
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatFits) {
    std::vector<std::unique_ptr<FixedFont>> fonts;
    int measuredSizes = 0;
    auto at = [&](int size) -> FontMetrics* {
        ++measuredSizes;
        fonts.push_back(std::make_unique<FixedFont>(size));
        return fonts.back().get();
    };
    const auto runs = TextLayout::Parse("Champions League", true); // 16 characters, two words
    // One line of 16 at size s needs 16 s wide and 2 s high; two lines ("Champions" 9) need 9 s and 4 s.
    EXPECT_EQ(TextLayout::BestFitSize(runs, 1, 100, 320, 40, true, at), 20) << "one line, width-bound";
    EXPECT_EQ(TextLayout::BestFitSize(runs, 1, 100, 180, 80, true, at), 20) << "two lines of nine";
    EXPECT_EQ(TextLayout::BestFitSize(runs, 1, 15, 1000, 1000, true, at), 15) << "never above the maximum";
    EXPECT_EQ(TextLayout::BestFitSize(runs, 12, 40, 10, 10, true, at), 12) << "nothing fits: the minimum";
    EXPECT_EQ(TextLayout::BestFitSize(runs, 1, 100, 180, 1000, false, at), 11) << "no wrap: one line of 16";
    measuredSizes = 0;
    TextLayout::BestFitSize(runs, 1, 1024, 320, 40, true, at);
    EXPECT_LE(measuredSizes, 11) << "sizes are halved, not walked one by one";
}

TEST(TextLayout, TheRealFontsSizeQueryDecidesTheBestFit) {
    Resources::SetRoot(ZORBALO_RESOURCES_DIR);
    Text text;
    text.text = "Transfer market";
    text.bestFit = true;
    text.bestFitMinSize = 8;
    text.bestFitMaxSize = 60;
    const int wide = TextLayout::ResolvedFontSize(text, 400, 80);
    const int narrow = TextLayout::ResolvedFontSize(text, 120, 80);
    EXPECT_GT(wide, narrow);
    EXPECT_LE(wide, 60);
    EXPECT_GE(narrow, 8);
    EXPECT_NEAR(TextLayout::ResolvedFontSize(text, 400, 80, 2.0f), 2 * wide, 2) << "twice the pixels, twice the size";
    text.bestFit = false;
    text.fontSize = 17;
    EXPECT_EQ(TextLayout::ResolvedFontSize(text, 10, 10), 17);
}

TEST(TextLayout, AFontsRememberedWidthsAreTheSizeQuerysForEachStyle) {
    Resources::SetRoot(ZORBALO_RESOURCES_DIR);
    auto font = Resources::LoadFont(Text().font, 23);
    ASSERT_TRUE(font);
    TtfMetrics fresh(font->handle());
    const struct {
        const char* text;
        bool bold, italic;
    } cases[] = {{"Marques", false, false}, {"Marques", true, false}, {"Marques", false, true},
                 {"Marques", true, true},   {"Marques ", false, false}, {"0", false, false}};
    // Twice over: the first pass measures, the second answers from the font's memory.
    for (int pass = 0; pass < 2; ++pass) {
        TtfMetrics remembering(font->handle(), {}, &font->widths());
        for (const auto& c : cases)
            EXPECT_EQ(remembering.Width(c.text, c.bold, c.italic), fresh.Width(c.text, c.bold, c.italic))
                << c.text << " bold " << c.bold << " italic " << c.italic << " pass " << pass;
    }
    TtfMetrics remembering(font->handle(), {}, &font->widths());
    EXPECT_GT(remembering.Width("Marques", true, false), remembering.Width("Marques", false, false));
    EXPECT_GT(remembering.Width("Marques ", false, false), remembering.Width("Marques", false, false));
}
