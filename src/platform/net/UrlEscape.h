// The two escapings of the command server's addresses.
#pragma once

#include <string>
#include <string_view>

namespace zorbalo::platform::net {

// One value of the standard parameters: letters, digits, "-._~" and "/" stay; a blank is "%20"; every other
// byte of the UTF-8 text is "%XX" in upper case.
std::string EscapeParameterValue(std::string_view value);

// Form data (application/x-www-form-urlencoded): letters, digits and "*-._" stay; a blank is "+"; every other
// byte of the UTF-8 text is "%XX" in upper case.
std::string EscapeFormValue(std::string_view value);

} // namespace zorbalo::platform::net
