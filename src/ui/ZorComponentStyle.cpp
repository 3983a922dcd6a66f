// The styled components' style values: the style lookup over the data manager's style dictionary, read as
// texts, switches, draw types and numbers.
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "foundation/Util.h"
#include "platform/log/Log.h"
#include "ui/ZorComponent.h"
#include "world/DataManager.h"
#include "world/StyleConfig.h"

namespace zorbalo {

namespace {

// Turns entries of the style dictionary into typed values. The GetStyleValue forms all reach the
// dictionary through Lookup, and the switch and draw type forms pass their default as text, so a
// default is read back by the same rules as a configured value. The number parsers work on a text
// already looked up: they accept it whole or return nothing, which leaves the choice of a fallback
// to the caller.
std::optional<std::string> Lookup(std::string_view keyTemplate, std::string_view value, bool allow,
                                  const std::optional<std::string>& defaultValue) {
    return StyleConfig::Lookup(DataManager::configDictionary, keyTemplate, value, allow, defaultValue);
}

} // namespace

std::string_view ImageDrawTypeName(ImageDrawType type) {
    switch (type) {
    case ImageDrawType::Simple:
        return "Simple";
    case ImageDrawType::Sliced:
        return "Sliced";
    case ImageDrawType::Tiled:
        return "Tiled";
    case ImageDrawType::Filled:
        return "Filled";
    }
    // Reached only by a number outside the four types, which an enum can hold after a cast.
    return "Simple";
}

// Compares with the names ImageDrawTypeName gives, so both directions agree; a new type needs a
// case there and a place in this list. Blanks are not removed here, so a caller with raw text
// trims it first.
std::optional<ImageDrawType> ParseImageDrawType(std::string_view name) {
    for (ImageDrawType type :
         {ImageDrawType::Simple, ImageDrawType::Sliced, ImageDrawType::Tiled, ImageDrawType::Filled})
        if (Util::EqualsIgnoreCaseAscii(name, ImageDrawTypeName(type))) return type;
    return std::nullopt;
}

std::optional<std::string> ZorComponent::GetStyleValue(std::string_view keyTemplate, std::string_view value,
                                                       bool allowBaseTemplateValue,
                                                       std::optional<std::string> defaultValue) {
    return Lookup(keyTemplate, value, allowBaseTemplateValue, defaultValue);
}

bool ZorComponent::GetStyleValue(std::string_view keyTemplate, std::string_view value, bool allowBaseTemplateValue,
                                 bool defaultValue) {
    const auto found = Lookup(keyTemplate, value, allowBaseTemplateValue,
                              std::string(defaultValue ? "True" : "False"));
    // Anything but the word counts as false, even when the default is true: a configured "1" or
    // "yes" switches the flag off.
    return found && Util::EqualsIgnoreCaseAscii(*found, "true");
}

ImageDrawType ZorComponent::GetStyleValue(std::string_view keyTemplate, std::string_view value,
                                          bool allowBaseTemplateValue, ImageDrawType defaultValue) {
    const auto found =
        Lookup(keyTemplate, value, allowBaseTemplateValue, std::string(ImageDrawTypeName(defaultValue)));
    if (!found) return defaultValue;
    // Trimmed first, so " sliced " still gives Sliced.
    if (auto type = ParseImageDrawType(Util::TrimWhiteSpace(*found))) return *type;
    // The warning shows the key with the style filled in, or the bare template when it cannot be
    // filled.
    platform::Log::Warningf("Style value \"{}\" of {} is no picture draw type", *found,
                            StyleConfig::FillTemplate(keyTemplate, value).value_or(std::string(keyTemplate)));
    return defaultValue;
}

namespace style {

std::optional<int> ParseInt(std::string_view text) {
    text = Util::TrimWhiteSpace(text);
    // from_chars takes a minus sign but no plus, so "+5" would fail without this.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    // The parse must reach the end of the text: "12px" and "3.5" stop early and give nothing, as
    // does a number too large for an int.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return result;
}

std::optional<float> ParseFloat(std::string_view text) {
    // strtof needs a terminating zero, which a string_view does not promise, hence the copy.
    const std::string s(Util::TrimWhiteSpace(text));
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const float result = std::strtof(s.c_str(), &end);
    // "1.5x" fails because the end is not reached; "1e50" overflows to infinity and "nan" is no
    // number, so the finite check turns both away.
    if (end != s.c_str() + s.size() || !std::isfinite(result)) return std::nullopt;
    return result;
}

} // namespace style

} // namespace zorbalo
