// How a text is broken into lines before it is drawn: the rich-text tags become coloured runs, "\n" breaks a
// line, and words wrap at the rectangle's width, all measured with the font's size query (no trial drawing).
// A line breaks only at blanks, never inside a word (a hyphen or a colour change inside one is no break); a word
// wider than the whole line is shortened to what fits with "…" after it.
// The renderer draws exactly these lines, so a best-fit size found here is the size that fits when drawn.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/ui/UiColor.h"

typedef struct _TTF_Font TTF_Font;

namespace zorbalo::platform {

class Text;

struct TextRun {
    std::string text;
    UiColor color;
    bool colored = false; // from a colour tag (else the text's own colour)
    bool bold = false;
    bool italic = false;
    int size = 0; // from a size tag, in the text's own units; 0: the text's own size

    friend bool operator==(const TextRun&, const TextRun&) = default;
};

struct TextLine {
    std::vector<TextRun> runs;
    int width = 0;
};

struct TextBlock {
    std::vector<TextLine> lines;
    int width = 0;        // the widest line
    int lineSkip = 0;     // from one line's top to the next
    int height = 0;       // lines * lineSkip
    bool wordsFit = true; // no single word was wider than the wrap width (and had to be shortened)
};

// The font's measurements; the renderer and best fit use the TTF form, tests may use their own.
class FontMetrics {
public:
    virtual ~FontMetrics() = default;
    virtual int Width(std::string_view utf8, bool bold, bool italic) = 0;
    virtual int LineSkip() = 0;
    // The measurements of a run with a size tag (`TextRun::size`); these same ones when no other size is known.
    virtual FontMetrics& ForRunSize(int) { return *this; }
    // The width of a stretch of text in a run's style and size.
    int Width(std::string_view utf8, const TextRun& style) {
        return (style.size > 0 ? ForRunSize(style.size) : *this).Width(utf8, style.bold, style.italic);
    }
};

class TtfMetrics : public FontMetrics {
public:
    // `fontForRunSize` gives the font a run with a size tag is drawn in (none: such runs are measured in this one).
    // `widths` (the font's own, kept as long as it is open) remembers each width measured in it.
    explicit TtfMetrics(TTF_Font* font, std::function<TTF_Font*(int runSize)> fontForRunSize = {},
                        std::unordered_map<std::string, int>* widths = nullptr)
        : font_(font), fontForRunSize_(std::move(fontForRunSize)), widths_(widths) {}
    using FontMetrics::Width;
    int Width(std::string_view utf8, bool bold, bool italic) override;
    int LineSkip() override;
    FontMetrics& ForRunSize(int runSize) override;

private:
    TTF_Font* font_;
    std::function<TTF_Font*(int)> fontForRunSize_;
    std::map<int, std::unique_ptr<TtfMetrics>> sized_;
    std::unordered_map<std::string, int>* widths_;
};

class TextLayout {
public:
    // The runs of a text: with rich text, "<color=…>", "<size=…>" (a whole number of the text's units), "<b>" and
    // "<i>" open and their closing tags close (they nest); a tag that is not well formed stays as text. Without rich text, one run of the whole string.
    static std::vector<TextRun> Parse(std::string_view text, bool rich);
    // The text without its tags.
    static std::string PlainText(std::string_view text, bool rich);
    // Lines of the runs, wrapped at wrapWidth (0 or less: only at "\n").
    static TextBlock LayOut(const std::vector<TextRun>& runs, int wrapWidth, FontMetrics& metrics);

    // The largest whole size in [minSize, maxSize] at which the runs fit a box of width x height (every line
    // inside, no word cut; without wrapping, every line no wider than the box), else minSize. A width of 0 fits
    // the height only: a one-line text that scrolls sideways (an input field's) keeps its size whatever its
    // length. `metricsAt` gives the font at a size (nullptr when it cannot be opened). Sizes are tried by halving
    // the range.
    static int BestFitSize(const std::vector<TextRun>& runs, int minSize, int maxSize, int width, int height,
                           bool wrap, const std::function<FontMetrics*(int size)>& metricsAt);
    // The size the text is drawn at in a box of this many canvas units (its fontSize unless it is best fit);
    // fonts come from the resources.
    static int ResolvedFontSize(const Text& text, float width, float height, float scale = 1.0f);
};

} // namespace zorbalo::platform
