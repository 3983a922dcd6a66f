// The two escapings of the command server's addresses: one for the standard parameters' values, one for form
// data. Both work on the UTF-8 bytes and write "%XX" in upper case; they differ only in what stays as it is
// and in how a blank is written.
#include "platform/net/UrlEscape.h"

namespace zorbalo::platform::net {

namespace {

bool IsAsciiAlphanumeric(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

template <class KeepFn>
std::string Escape(std::string_view value, KeepFn keep, std::string_view blank) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(value.size() + value.size() / 2);
    for (const char ch : value) {
        const auto c = static_cast<unsigned char>(ch);
        if (IsAsciiAlphanumeric(c) || keep(c)) {
            out.push_back(ch);
        } else if (c == ' ') {
            out.append(blank);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

} // namespace

std::string EscapeParameterValue(std::string_view value) {
    return Escape(
        value, [](unsigned char c) { return c == '-' || c == '.' || c == '_' || c == '~' || c == '/'; }, "%20");
}

std::string EscapeFormValue(std::string_view value) {
    return Escape(
        value, [](unsigned char c) { return c == '*' || c == '-' || c == '.' || c == '_'; }, "+");
}

} // namespace zorbalo::platform::net
