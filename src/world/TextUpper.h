// Upper-casing of enumeration names for translation keys ("NationalCup" gives "NATIONALCUP"). The names are
// plain ASCII, so this needs none of the culture rules that names of people and clubs do.
#pragma once

#include <string>
#include <string_view>

namespace zorbalo {

inline std::string AsciiUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return out;
}

} // namespace zorbalo
