// Device facts from the environment, the system and SDL. SDL_OpenURL and SDL_GetPlatform need no SDL_Init.
#include "platform/services/Device.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>

#include <SDL.h>

#include "platform/log/Log.h"

namespace zorbalo::platform {
namespace {

bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

} // namespace

std::string LanguageCodeFromLocaleName(std::string_view name) {
    name = name.substr(0, name.find(':'));
    // "language[_territory][.codeset][@modifier]"
    const std::string_view language = name.substr(0, name.find_first_of("_.@"));
    if (language.size() != 2 || !IsAsciiLetter(language[0]) || !IsAsciiLetter(language[1])) return "en";
    std::string code(language);
    for (char& c : code)
        c = static_cast<char>(c | 0x20);
    return code;
}

std::string SystemLanguageCode() {
    // An empty variable counts as unset, as it does for the C library.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* value = std::getenv(variable);
        if (value != nullptr && *value != '\0') return LanguageCodeFromLocaleName(value);
    }
    return "en";
}

bool PlatformSplashShowing() {
    return false;
}

bool OpenURL(const std::string& url) {
    if (url.empty()) {
        Log::Error("Cannot open an empty web address");
        return false;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Errorf("Could not open {} in the browser: {}", url, SDL_GetError());
        return false;
    }
    return true;
}

std::string PlatformName() {
    return SDL_GetPlatform();
}

std::string DeviceName() {
    std::array<char, 256> name{};
    if (::gethostname(name.data(), name.size() - 1) != 0) return {};
    return std::string(name.data());
}

std::string DeviceTypeName() { return "Desktop"; }

std::string DeviceModelFrom(std::string_view firmwareProductName) {
    std::string_view model = firmwareProductName.substr(0, firmwareProductName.find('\n'));
    while (!model.empty() && (model.back() == ' ' || model.back() == '\r' || model.back() == '\t'))
        model.remove_suffix(1);
    while (!model.empty() && (model.front() == ' ' || model.front() == '\t')) model.remove_prefix(1);
    // What firmware writes when nobody filled the field in.
    constexpr std::array<std::string_view, 4> kPlaceholders = {"To be filled by O.E.M.", "System Product Name",
                                                               "Default string", "None"};
    if (model.empty() || std::find(kPlaceholders.begin(), kPlaceholders.end(), model) != kPlaceholders.end())
        return PlatformName();
    return std::string(model);
}

std::string DeviceModel() {
    std::string product;
    std::ifstream file("/sys/class/dmi/id/product_name");
    if (file) std::getline(file, product);
    return DeviceModelFrom(product);
}

std::string ApplicationProductName() { return "Zorbalo"; }

} // namespace zorbalo::platform
