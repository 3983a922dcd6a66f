// Which addresses the game may send a request to, and which texts are a server's origin. Both read the address
// with libcurl's own parser, so the host checked here is the host the transfer would connect to.
#pragma once

#include <string>
#include <string_view>

namespace zorbalo::platform::net {

// 127.0.0.0/8, [::1] or "localhost" (any case), as the URL parser gives the host.
bool IsLoopbackHost(std::string_view host);
// A name under the reserved ".invalid" domain (any case, a trailing dot allowed), or "invalid" itself.
bool IsReservedInvalidHost(std::string_view host);

// The address is "https://…", or "http://…" on the loopback machine; `host` (when given) receives its host in
// lower case. `why` says what is wrong otherwise.
bool CheckUrlScheme(const std::string& url, std::string& why, std::string* host = nullptr);

// A server origin of the settings: a scheme, a host and an optional port, nothing else (no user, path, query or
// fragment), and a scheme that CheckUrlScheme allows.
bool IsAllowedOrigin(const std::string& origin, std::string& why);

} // namespace zorbalo::platform::net
