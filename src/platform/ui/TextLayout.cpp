// Rich-text runs, word wrapping by measured widths, and best fit by halving the size range.
#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <SDL_ttf.h>

#include "platform/resources/Resources.h"
#include "platform/ui/ColorText.h"
#include "platform/ui/Text.h"

namespace zorbalo::platform {
namespace {

struct Style {
    UiColor color;
    bool colored = false;
    bool bold = false;
    bool italic = false;
    int size = 0;
};

void Append(std::vector<TextRun>& runs, std::string_view text, const Style& s) {
    if (text.empty()) return;
    if (!runs.empty()) {
        TextRun& last = runs.back();
        if (last.colored == s.colored && (!s.colored || last.color == s.color) && last.bold == s.bold &&
            last.italic == s.italic && last.size == s.size) {
            last.text += text;
            return;
        }
    }
    runs.push_back({std::string(text), s.color, s.colored, s.bold, s.italic, s.size});
}

// Number of bytes of the UTF-8 sequence starting with this byte (1 for a stray continuation byte).
size_t SequenceLength(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

// What a word too wide for its line ends with once shortened.
constexpr char kEllipsis[] = "\xE2\x80\xA6";

// A stretch of a line: a word or a run of blanks, in one run's style.
struct Token {
    std::string text;
    size_t run;
    bool blank;
    int width;
};

} // namespace

int TtfMetrics::Width(std::string_view utf8, bool bold, bool italic) {
    if (!font_ || utf8.empty()) return 0;
    const int style = (bold ? TTF_STYLE_BOLD : 0) | (italic ? TTF_STYLE_ITALIC : 0);
    // The style's digit before the text keys the font's remembered widths.
    std::string key(1, static_cast<char>('0' + style));
    key += utf8;
    if (widths_)
        if (auto it = widths_->find(key); it != widths_->end()) return it->second;
    if (style) TTF_SetFontStyle(font_, style);
    int w = 0, h = 0;
    TTF_SizeUTF8(font_, key.c_str() + 1, &w, &h);
    if (style) TTF_SetFontStyle(font_, TTF_STYLE_NORMAL);
    if (widths_) {
        // A bound on the memory: a long game measures ever new names and sums, and a full memory starts afresh.
        if (widths_->size() >= 4096) widths_->clear();
        widths_->emplace(std::move(key), w);
    }
    return w;
}

FontMetrics& TtfMetrics::ForRunSize(int runSize) {
    if (!fontForRunSize_) return *this;
    std::unique_ptr<TtfMetrics>& m = sized_[runSize];
    if (!m) {
        TTF_Font* font = fontForRunSize_(runSize);
        if (!font) return *this;
        m = std::make_unique<TtfMetrics>(font);
    }
    return *m;
}

int TtfMetrics::LineSkip() {
    return font_ ? TTF_FontLineSkip(font_) : 0;
}

std::vector<TextRun> TextLayout::Parse(std::string_view text, bool rich) {
    std::vector<TextRun> runs;
    Style base;
    if (!rich) {
        Append(runs, text, base);
        return runs;
    }
    std::vector<Style> stack{base};
    // Which tag each open style came from, so that "</b>" closes only a "<b>".
    std::vector<char> opened;
    size_t i = 0;
    size_t plainStart = 0;
    auto flush = [&](size_t end) { Append(runs, text.substr(plainStart, end - plainStart), stack.back()); };
    while (i < text.size()) {
        if (text[i] != '<') {
            ++i;
            continue;
        }
        const size_t close = text.find('>', i);
        if (close == std::string_view::npos) break;
        const std::string_view tag = text.substr(i + 1, close - i - 1);
        Style next = stack.back();
        char kind = 0;
        bool closing = false;
        if (tag == "b") {
            next.bold = true;
            kind = 'b';
        } else if (tag == "i") {
            next.italic = true;
            kind = 'i';
        } else if (tag.starts_with("color=")) {
            std::string_view value = tag.substr(6);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            if (auto c = ParseHexOrNamedColor(value)) {
                next.color = *c;
                next.colored = true;
                kind = 'c';
            }
        } else if (tag.starts_with("size=")) {
            std::string_view value = tag.substr(5);
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
            int size = 0;
            const bool digits = !value.empty() && value.size() <= 4 &&
                                std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (digits) {
                for (char c : value) size = size * 10 + (c - '0');
            }
            if (size > 0) {
                next.size = size;
                kind = 's';
            }
        } else if (tag == "/b" || tag == "/i" || tag == "/color" || tag == "/size") {
            const char want = tag == "/b" ? 'b' : tag == "/i" ? 'i' : tag == "/size" ? 's' : 'c';
            if (!opened.empty() && opened.back() == want) {
                kind = want;
                closing = true;
            }
        }
        if (!kind) { // not a tag we know, or a closing tag that closes nothing: shown as written
            i = close + 1;
            continue;
        }
        flush(i);
        if (closing) {
            stack.pop_back();
            opened.pop_back();
        } else {
            stack.push_back(next);
            opened.push_back(kind);
        }
        i = close + 1;
        plainStart = i;
    }
    flush(text.size());
    return runs;
}

std::string TextLayout::PlainText(std::string_view text, bool rich) {
    std::string plain;
    for (const TextRun& r : Parse(text, rich))
        plain += r.text;
    return plain;
}

TextBlock TextLayout::LayOut(const std::vector<TextRun>& runs, int wrapWidth, FontMetrics& metrics) {
    TextBlock block;
    block.lineSkip = metrics.LineSkip();

    // Paragraphs of tokens; a "\n" ends one.
    std::vector<std::vector<Token>> paragraphs(1);
    for (size_t r = 0; r < runs.size(); ++r) {
        const std::string& s = runs[r].text;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == '\n') {
                paragraphs.emplace_back();
                ++i;
                continue;
            }
            if (s[i] == '\r') {
                ++i;
                continue;
            }
            const bool blank = s[i] == ' ' || s[i] == '\t';
            size_t j = i;
            while (j < s.size() && s[j] != '\n' && s[j] != '\r' && ((s[j] == ' ' || s[j] == '\t') == blank))
                ++j;
            Token t{s.substr(i, j - i), r, blank, 0};
            t.width = metrics.Width(t.text, runs[r]);
            paragraphs.back().push_back(std::move(t));
            i = j;
        }
    }

    auto newLine = [&block]() -> TextLine& { return block.lines.emplace_back(); };
    auto put = [&runs](TextLine& line, const Token& t) {
        if (!line.runs.empty()) {
            TextRun& last = line.runs.back();
            const TextRun& style = runs[t.run];
            if (last.colored == style.colored && last.color == style.color && last.bold == style.bold &&
                last.italic == style.italic && last.size == style.size) {
                last.text += t.text;
                line.width += t.width;
                return;
            }
        }
        TextRun run = runs[t.run];
        run.text = t.text;
        line.runs.push_back(std::move(run));
        line.width += t.width;
    };

    // Trailing blanks of a full line do not count.
    auto trimEnd = [&metrics](TextLine& line) {
        while (!line.runs.empty()) {
            TextRun& last = line.runs.back();
            const size_t end = last.text.find_last_not_of(" \t");
            if (end == std::string::npos) {
                line.width -= metrics.Width(last.text, last);
                line.runs.pop_back();
                continue;
            }
            if (end + 1 < last.text.size()) {
                line.width -= metrics.Width(std::string_view(last.text).substr(end + 1), last);
                last.text.resize(end + 1);
            }
            break;
        }
    };

    for (auto& tokens : paragraphs) {
        TextLine* line = &newLine();
        size_t k = 0;
        bool breakBefore = false; // blanks that did not fit: the next word starts a line
        while (k < tokens.size()) {
            if (tokens[k].blank) {
                // Blanks at a break vanish.
                if (!breakBefore && (wrapWidth <= 0 || line->width + tokens[k].width <= wrapWidth))
                    put(*line, tokens[k]);
                else
                    breakBefore = true;
                ++k;
                continue;
            }
            // A word: the tokens up to the next blank, which may come from several runs (a colour change inside
            // a word is no place to break it).
            size_t wordEnd = k;
            int wordWidth = 0;
            while (wordEnd < tokens.size() && !tokens[wordEnd].blank) wordWidth += tokens[wordEnd++].width;
            if (breakBefore || (wrapWidth > 0 && line->width + wordWidth > wrapWidth)) {
                trimEnd(*line);
                if (!line->runs.empty()) line = &newLine();
            }
            breakBefore = false;
            if (wrapWidth <= 0 || line->width + wordWidth <= wrapWidth) {
                for (; k < wordEnd; ++k) put(*line, tokens[k]);
                continue;
            }
            // A word wider than the whole line is not broken: it is shortened to what fits with "…" after it.
            block.wordsFit = false;
            const int room = wrapWidth - line->width;
            size_t cutToken = k, cutBytes = 0; // keep tokens before cutToken whole, then cutBytes of it, then "…"
            int before = 0;                     // the width of the whole tokens kept
            for (size_t t = k; t < wordEnd; ++t) {
                const Token& token = tokens[t];
                const TextRun& style = runs[token.run];
                bool stopped = false;
                for (size_t end = 0; end <= token.text.size();) {
                    const std::string kept = token.text.substr(0, end) + kEllipsis;
                    if (before + metrics.Width(kept, style) > room) {
                        stopped = true;
                        break;
                    }
                    cutToken = t;
                    cutBytes = end;
                    if (end == token.text.size()) break;
                    end += std::min(SequenceLength(static_cast<unsigned char>(token.text[end])), token.text.size() - end);
                }
                if (stopped) break;
                before += token.width;
            }
            for (size_t t = k; t < cutToken; ++t) put(*line, tokens[t]);
            const Token& last = tokens[cutToken];
            const std::string shortened = last.text.substr(0, cutBytes) + kEllipsis;
            put(*line, Token{shortened, last.run, false, metrics.Width(shortened, runs[last.run])});
            k = wordEnd;
        }
    }
    for (const TextLine& l : block.lines)
        block.width = std::max(block.width, l.width);
    block.height = static_cast<int>(block.lines.size()) * block.lineSkip;
    return block;
}

int TextLayout::BestFitSize(const std::vector<TextRun>& runs, int minSize, int maxSize, int width, int height,
                            bool wrap, const std::function<FontMetrics*(int size)>& metricsAt) {
    minSize = std::max(1, minSize);
    maxSize = std::max(minSize, maxSize);
    auto fits = [&](int size) {
        FontMetrics* m = metricsAt(size);
        if (!m) return false;
        const TextBlock b = LayOut(runs, wrap ? width : 0, *m);
        return b.height <= height && (width <= 0 || (b.width <= width && b.wordsFit));
    };
    int lo = minSize, hi = maxSize, best = minSize;
    while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

int TextLayout::ResolvedFontSize(const Text& text, float width, float height, float scale) {
    auto px = [scale](int size) { return std::max(1, static_cast<int>(std::lround(size * scale))); };
    if (!text.bestFit) return px(text.fontSize);
    const auto runs = Parse(text.text, text.richText);
    std::map<int, std::unique_ptr<TtfMetrics>> metrics;
    const std::string font = text.font;
    return BestFitSize(runs, px(text.bestFitMinSize), px(text.bestFitMaxSize),
                       text.clipSides ? 0 : static_cast<int>(std::lround(width * scale)),
                       static_cast<int>(std::lround(height * scale)), text.wrap, [&](int size) -> FontMetrics* {
                           auto f = Resources::LoadFont(font, size);
                           if (!f) return nullptr;
                           auto& m = metrics[size];
                           if (!m) m = std::make_unique<TtfMetrics>(f->handle(), nullptr, &f->widths());
                           return m.get();
                       });
}

} // namespace zorbalo::platform
