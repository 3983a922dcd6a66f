// Which addresses the HTTP client sends at all: https anywhere, http only to this machine, and never a host
// under the reserved ".invalid" domain, however the host is written.
#include <gtest/gtest.h>

#include "platform/net/HttpClient.h"

namespace zorbalo::platform::net {
namespace {

TEST(AllowedUrlTest, HttpsAnywhereHttpOnlyOnLoopbackNeverInvalid) {
    const std::pair<const char*, bool> cases[] = {
        {"https://www.example.org/commands/gri.asp?filler=0", true},
        {"HTTPS://WWW.EXAMPLE.ORG/", true},
        {"http://127.0.0.1:8080/commands/gri.asp", true},
        {"http://127.255.3.4/", true},
        {"http://127.1/", true}, // the parser's short form of 127.0.0.1
        {"http://[::1]:9000/", true},
        {"http://LocalHost/", true},
        {"http://www.example.org/", false},
        {"http://128.0.0.1/", false},
        {"http://10.0.0.1/", false},
        {"http://[::2]/", false},
        {"http://localhost.example.org/", false},
        {"http://127.0.0.1@www.example.org/", false}, // a user name, not the host
        {"ftp://127.0.0.1/", false},
        {"file:///etc/passwd", false},
        {"gopher://www.example.org/", false},
        {"https://www.zorbalo.invalid/", false},
        {"https://WWW.Zorbalo.INVALID./", false},
        {"https://invalid/", false},
        {"http://x.invalid:8080/", false},
        {"https://invalid.example.org/", true},
        {"https://example.invalidx/", true},
        {"", false},
        {"not an address", false},
        {"https://", false},
    };
    for (const auto& [url, allowed] : cases) {
        std::string why;
        EXPECT_EQ(HttpClient::IsAllowedUrl(url, why), allowed) << url << ": " << why;
        EXPECT_EQ(why.empty(), allowed) << url;
    }
}

} // namespace
} // namespace zorbalo::platform::net
