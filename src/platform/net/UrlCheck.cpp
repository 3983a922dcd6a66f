// The address checks on libcurl's URL parser (curl_url), which normalises numeric hosts ("127.1") the way
// the transfer later reads them.
#include "platform/net/UrlCheck.h"

#include <algorithm>
#include <memory>

#include <arpa/inet.h>
#include <curl/curl.h>

namespace zorbalo::platform::net {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return out;
}

struct UrlHandleFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlHandle = std::unique_ptr<CURLU, UrlHandleFree>;

// A part of the parsed address; empty when it is absent.
std::string Part(CURLU* url, CURLUPart part) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) != CURLUE_OK || text == nullptr) return {};
    std::string value(text);
    curl_free(text);
    return value;
}

UrlHandle Parse(const std::string& url, std::string& why) {
    UrlHandle handle(curl_url());
    if (!handle) {
        why = "out of memory";
        return nullptr;
    }
    const CURLUcode code = curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), 0);
    if (code != CURLUE_OK) {
        why = std::string("not an address (") + curl_url_strerror(code) + ")";
        return nullptr;
    }
    return handle;
}

bool CheckParsed(CURLU* url, std::string& why, std::string& host) {
    const std::string scheme = Lower(Part(url, CURLUPART_SCHEME));
    host = Lower(Part(url, CURLUPART_HOST));
    if (host.empty()) {
        why = "the address has no host";
        return false;
    }
    if (scheme == "https") return true;
    if (scheme == "http") {
        if (IsLoopbackHost(host)) return true;
        why = "http is allowed only to this machine (" + host + "); use https";
        return false;
    }
    why = "the scheme \"" + scheme + "\" is not allowed; use https";
    return false;
}

} // namespace

bool IsLoopbackHost(std::string_view host) {
    const std::string lower = Lower(host);
    if (lower == "localhost") return true;
    in_addr v4{};
    if (inet_pton(AF_INET, lower.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    if (lower.size() > 2 && lower.front() == '[' && lower.back() == ']') {
        const std::string inner = lower.substr(1, lower.size() - 2);
        in6_addr v6{};
        return inet_pton(AF_INET6, inner.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
    }
    return false;
}

bool IsReservedInvalidHost(std::string_view host) {
    std::string lower = Lower(host);
    if (!lower.empty() && lower.back() == '.') lower.pop_back();
    constexpr std::string_view kDomain = ".invalid";
    return lower == "invalid" ||
           (lower.size() > kDomain.size() && lower.compare(lower.size() - kDomain.size(), kDomain.size(), kDomain) == 0);
}

bool CheckUrlScheme(const std::string& url, std::string& why, std::string* host) {
    const UrlHandle parsed = Parse(url, why);
    if (!parsed) return false;
    std::string parsedHost;
    const bool allowed = CheckParsed(parsed.get(), why, parsedHost);
    if (host != nullptr) *host = std::move(parsedHost);
    return allowed;
}

bool IsAllowedOrigin(const std::string& origin, std::string& why) {
    // Only "scheme://authority": the parser alone would read "https://a/b" and "https://a/" alike.
    const size_t authority = origin.find("://");
    if (authority == std::string::npos) {
        why = "an origin is a scheme, a host and an optional port (\"https://host:port\")";
        return false;
    }
    if (origin.find_first_of("/?#@\\ ", authority + 3) != std::string::npos) {
        why = "an origin has no user, path, query or fragment";
        return false;
    }
    const UrlHandle parsed = Parse(origin, why);
    if (!parsed) return false;
    std::string host;
    return CheckParsed(parsed.get(), why, host);
}

} // namespace zorbalo::platform::net
