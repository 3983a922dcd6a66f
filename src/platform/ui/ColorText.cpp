// Colour texts: names, hexadecimal and the 0..255 channel lists.
#include "platform/ui/ColorText.h"

#include <array>
#include <charconv>
#include <utility>

namespace zorbalo::platform {
namespace {

// Turns a colour text into a UiColor, each channel divided by 255. ParseColorText trims the text,
// tries it as a hexadecimal colour or a name, then as a list of three or four decimal numbers; a
// text that fits none gives nothing. Names and hexadecimal share one packed form, red in the top
// byte and alpha in the lowest, which FromRgba splits. The array size must match the rows, as a
// spare row would have an empty name.
constexpr std::array<std::pair<std::string_view, uint32_t>, 22> kNames{{
    {"aqua", 0x00ffffff},     {"black", 0x000000ff},  {"blue", 0x0000ffff},   {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},     {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff}, {"green", 0x008000ff},
    {"grey", 0x808080ff},     {"gray", 0x808080ff},   {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff},  {"maroon", 0x800000ff}, {"navy", 0x000080ff},   {"olive", 0x808000ff},
    {"orange", 0xffa500ff},   {"purple", 0x800080ff}, {"red", 0xff0000ff},    {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},     {"white", 0xffffffff},
}};

UiColor FromRgba(uint32_t v) {
    return {static_cast<float>((v >> 24) & 0xff) / 255.0f, static_cast<float>((v >> 16) & 0xff) / 255.0f,
            static_cast<float>((v >> 8) & 0xff) / 255.0f, static_cast<float>(v & 0xff) / 255.0f};
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r' || s.back() == '\n'))
        s.remove_suffix(1);
    return s;
}

} // namespace

// Does not trim, and names match exactly: "Red" or " red" gives nothing here.
std::optional<UiColor> ParseHexOrNamedColor(std::string_view text) {
    if (!text.empty() && text.front() == '#') {
        const std::string_view hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
        uint32_t v = 0;
        const auto [end, ec] = std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
        // Parsing stops quietly at the first character that is not a digit, so the end is checked
        // too: "#12g456" is refused.
        if (ec != std::errc() || end != hex.data() + hex.size()) return std::nullopt;
        // Six digits carry no alpha, so an opaque one is appended: ff8000 becomes ff8000ff.
        if (hex.size() == 6) v = (v << 8) | 0xffu;
        return FromRgba(v);
    }
    if (text == "yellow") return FromRgba(0xffff00ff);
    for (const auto& [name, value] : kNames)
        if (name == text) return FromRgba(value);
    return std::nullopt;
}

std::optional<UiColor> ParseColorText(std::string_view raw) {
    const std::string_view text = Trim(raw);
    if (text.empty()) return std::nullopt;
    // A malformed "#" text also falls through, and fails below because "#" starts no number.
    if (auto named = ParseHexOrNamedColor(text)) return named;
    std::array<float, 4> channels{0, 0, 0, 1};
    size_t count = 0;
    size_t start = 0;
    // Runs one step past the last character so that the end of the text closes the last field:
    // "255;0;0" closes fields at 3, 5 and 7.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != ';' && text[i] != ',') continue;
        const std::string_view field = Trim(text.substr(start, i - start));
        start = i + 1;
        // Refuses a fifth field before it could be written past the array.
        if (count >= 4) return std::nullopt;
        int value = 0;
        const auto [end, ec] = std::from_chars(field.data(), field.data() + field.size(), value);
        // An empty field fails the whole text, so "1,2,3," is refused.
        if (field.empty() || ec != std::errc() || end != field.data() + field.size()) return std::nullopt;
        channels[count++] = static_cast<float>(value) / 255.0f;
    }
    // Alpha alone may be left out; it then keeps its initial 1.
    if (count < 3) return std::nullopt;
    return UiColor{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace zorbalo::platform
