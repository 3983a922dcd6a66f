// Stand-in until the escapings land: the form escaping of letters, digits and "-_.~", a blank as "+", every
// other byte as %XX. Removed when the real escapings are merged.
#include <string>
#include <string_view>

#include "platform/net/UrlEscape.h"

namespace zorbalo::platform::net {

std::string EscapeFormValue(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else if (c == ' ') {
            out += '+';
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

} // namespace zorbalo::platform::net
