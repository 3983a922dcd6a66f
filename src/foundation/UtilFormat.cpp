// Util's texts: grouped money and attendance figures, ordinals, CSV rows, colours, random file names
// and the string checksum from which players' hidden traits derive.
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "foundation/CompositeFormat.h"
#include "foundation/Util.h"
#include "platform/log/Log.h"
#include "platform/services/Crypto.h"
#include "platform/services/Culture.h"

namespace zorbalo {

namespace {


uint8_t ChannelToByte(float x) {
    if (!(x > 0.0f)) return 0; // also a NaN
    if (x >= 1.0f) return 255;
    return static_cast<uint8_t>(std::lround(x * 255.0f));
}

} // namespace

std::string Util::FormatGrouped(int64_t value) {
    const platform::Culture& culture = platform::Culture::Current();
    // The magnitude in unsigned arithmetic: negating the most negative int64 would overflow.
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    std::array<char, 20> digits{};
    int count = 0;
    do {
        digits[static_cast<size_t>(count++)] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);

    std::string out;
    out.reserve(static_cast<size_t>(count) + 6 * culture.groupSeparator.size() + culture.negativeSign.size());
    if (value < 0) out += culture.negativeSign;
    for (int i = count - 1; i >= 0; --i) {
        out += digits[static_cast<size_t>(i)];
        if (i > 0 && i % 3 == 0) out += culture.groupSeparator;
    }
    return out;
}

std::string Util::ApplyMoneyTemplate(std::string_view amountText) {
    // The template is a text of the translation table like any other, so the table's formatter reads it; the
    // arguments are not read again, so a symbol containing "{0}" stays as it is.
    FormatResult formatted = CompositeFormat::FormatWith(moneyStringTemplate, amountText, moneySymbol);
    if (!formatted.ok) {
        // A broken template in one language must not hide every amount of the game: the default one shows them.
        platform::Log::Errorf("The money template \"{}\" is not well formed ({}); the default one is used",
                              moneyStringTemplate, formatted.error);
        formatted = CompositeFormat::FormatWith(kDefaultMoneyTemplate, amountText, moneySymbol);
    }
    // An amount is never broken across lines: its spaces (between the symbol and the figure, or grouping the
    // digits) are no-break spaces.
    std::string text;
    text.reserve(formatted.text.size() + 4);
    for (const char c : formatted.text) {
        if (c == ' ') text += NO_BREAK_SPACE;
        else text += c;
    }
    return text;
}

std::string Util::MoneyString(int64_t amount) { return ApplyMoneyTemplate(FormatGrouped(amount)); }

std::string Util::MoneyStringThousand(int64_t amount) {
    return ApplyMoneyTemplate(FormatGrouped(amount / 1000) + "K");
}

std::string Util::AttendanceString(int64_t amount) { return FormatGrouped(amount); }

std::string Util::OrdinalString(int value, std::string_view language) {
    const std::string code = ToUpperAscii(language);

    // Same sign convention as the grouped figures; the remainders keep the sign of value, so
    // negative values take "th" in English.
    std::string out = value < 0 ? platform::Culture::Current().negativeSign : std::string();
    out += std::to_string(value < 0 ? 0 - static_cast<uint32_t>(value) : static_cast<uint32_t>(value));

    if (code == "EN") {
        const int lastDigit = value % 10;
        const int lastTwo = value % 100;
        if (lastDigit == 3) return out + (lastTwo == 13 ? "th" : "rd");
        if (lastDigit == 2 && lastTwo != 12) return out + "nd";
        if (lastDigit != 1 || lastTwo == 11) return out + "th";
        return out + "st";
    }
    if (code == "PT-PT" || code == "PT-BR") return out + "\xC2\xBA"; // masculine ordinal indicator
    return out + ".";
}

std::string Util::IntArrayToString(std::span<const int> values, char separator) {
    std::string out;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += separator;
        out += std::to_string(values[i]);
    }
    return out;
}

std::string Util::TrimEndCrLf(std::string value) {
    while (!value.empty() && value.back() == '\n') value.pop_back();
    while (!value.empty() && value.back() == '\r') value.pop_back();
    return value;
}

std::string Util::GetRandomFileName(bool returnUpperCase) {
    std::array<uint8_t, 11> bytes{};
    platform::CryptoRandomBytes(bytes);
    std::string name;
    name.reserve(bytes.size());
    for (uint8_t byte : bytes) {
        const int v = byte % 36;
        const char firstLetter = returnUpperCase ? 'A' : 'a';
        char c = v < 26 ? static_cast<char>(firstLetter + v) : static_cast<char>('0' + (v - 26));
        // Characters that read alike on screen are swapped for ones that do not.
        switch (c) {
        case 'Q': c = 'B'; break;
        case 'i':
        case 'I': c = '2'; break;
        case 'O': c = 'A'; break;
        case 'o': c = 'a'; break;
        case 'l': c = '3'; break;
        default: break;
        }
        name += c;
    }
    return name;
}

float Util::GetColorValue(std::string_view s) {
    std::string_view text = Util::TrimWhiteSpace(s);
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        throw std::invalid_argument("Util::GetColorValue: not a whole number: \"" + std::string(s) + "\"");
    return static_cast<float>(value) / 255.0f;
}

Color Util::ParseColor(std::string_view rgb) {
    const std::string_view text = Util::TrimWhiteSpace(rgb);
    std::array<std::string_view, 4> pieces{};
    size_t count = 0;
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == ';' || text[i] == ',') {
            if (count < pieces.size()) pieces[count] = text.substr(start, i - start);
            ++count;
            start = i + 1;
        }
    }
    if (count < 3)
        throw std::invalid_argument("Util::ParseColor: fewer than three values in \"" + std::string(rgb) + "\"");
    return Color{GetColorValue(pieces[0]), GetColorValue(pieces[1]), GetColorValue(pieces[2]),
                 count > 3 ? GetColorValue(pieces[3]) : 1.0f};
}

std::string Util::ColorToHex(const Color& color) {
    return fmt::format("{:02X}{:02X}{:02X}", ChannelToByte(color.r), ChannelToByte(color.g),
                       ChannelToByte(color.b));
}

int Util::GetCheckSum(std::string_view fromString, int maxValue) {
    if (maxValue < 1) throw std::invalid_argument("Util::GetCheckSum: bound below 1");
    // Two interleaved 5381-seeded x33-XOR hashes over the even and the odd UTF-16 units, in wrapping
    // 32-bit arithmetic.
    uint32_t h1 = 5381;
    uint32_t h2 = 5381;
    bool even = true;
    ForEachUtf16Unit(fromString, [&](char16_t unit) {
        if (unit == 0) return false;
        if (even) {
            h1 = (h1 * 33u) ^ unit;
        } else {
            h2 = (h2 * 33u) ^ unit;
        }
        even = !even;
        return true;
    });
    const uint32_t hash = h1 + h2 * 1566083941u;
    // Two's-complement absolute value: the most negative hash stays negative.
    const uint32_t magnitude = (hash & 0x80000000u) ? 0u - hash : hash;
    return static_cast<int32_t>(magnitude) % maxValue;
}

} // namespace zorbalo
