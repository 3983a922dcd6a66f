// The small text rules the game's own line files share (the club files and the names file): ASCII case for
// keys and keywords (no culture may turn "i" into a dotless one there), fields split at a separator and
// trimmed, and whole numbers that are a sign and digits and nothing else.
#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Util.h"

namespace zorbalo {

class PlainTextFields {
public:
    PlainTextFields() = delete;

    static std::string AsciiLower(std::string_view s) {
        std::string out(s);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        return out;
    }

    static std::string AsciiUpper(std::string_view s) { return Util::ToUpperAscii(s); }

    // The parts between separators, each trimmed; a text without separator is one part.
    static std::vector<std::string_view> SplitTrimmed(std::string_view text, char separator) {
        std::vector<std::string_view> parts;
        size_t start = 0;
        while (true) {
            const size_t sep = text.find(separator, start);
            parts.push_back(Util::TrimWhiteSpace(
                text.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start)));
            if (sep == std::string_view::npos) return parts;
            start = sep + 1;
        }
    }

    // A signed whole number of type T written as one optional sign and digits; none for anything else, an
    // empty text and a number out of range included.
    template <class T> static std::optional<T> ParseWhole(std::string_view text) {
        std::string_view digits = text;
        const bool plus = !digits.empty() && digits.front() == '+';
        if (plus) digits.remove_prefix(1);
        // from_chars takes a minus of its own: "+-5" carries two signs.
        if (digits.empty() || digits.front() == '+' || (plus && digits.front() == '-')) return std::nullopt;
        T value = 0;
        const char* end = digits.data() + digits.size();
        const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
        if (ec != std::errc() || ptr != end) return std::nullopt;
        return value;
    }
    static std::optional<int32_t> ParseInt32(std::string_view text) { return ParseWhole<int32_t>(text); }
};

} // namespace zorbalo
