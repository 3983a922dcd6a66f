// The style lookup of the styled components: fallbacks through "*", "#" references and the cache written back
// into the style configuration's dictionary.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "foundation/CompositeFormat.h"
#include "foundation/Util.h"
#include "platform/log/Log.h"
#include "ui/ZorComponent.h"
#include "world/DataManager.h"

namespace zorbalo {

namespace {

// A style key is written as a composite format with the style name as "{0}" ("Button.{0}.TextColor"); the
// translation table's formatter fills it, so that "{n}" has one reading in the whole game. A key that does
// not format (a stray brace in a reference of the style configuration) is reported and has no value.
std::optional<std::string> FillTemplate(std::string_view keyTemplate, std::string_view value) {
    FormatResult key = CompositeFormat::FormatWith(keyTemplate, value);
    if (key.ok) return std::move(key.text);
    platform::Log::Warningf("The style key \"{}\" is not well formed ({}); it has no value", keyTemplate,
                            key.error);
    return std::nullopt;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The keys of the lookups now running, outermost first: a reference that leads back to one of them would
// recurse for ever.
std::vector<std::string>& LookupChain() {
    static std::vector<std::string> chain;
    return chain;
}

struct ChainEntry {
    explicit ChainEntry(const std::string& key) { LookupChain().push_back(key); }
    ~ChainEntry() { LookupChain().pop_back(); }
    ChainEntry(const ChainEntry&) = delete;
    ChainEntry& operator=(const ChainEntry&) = delete;
};

std::optional<std::string> Lookup(std::string_view keyTemplate, std::string_view value, bool allow,
                                  const std::optional<std::string>& defaultValue) {
    auto& dictionary = DataManager::configDictionary;
    std::optional<std::string> filled = FillTemplate(keyTemplate, value);
    if (!filled) return defaultValue;
    std::string key = std::move(*filled);

    const auto& chain = LookupChain();
    if (std::find(chain.begin(), chain.end(), key) != chain.end()) {
        platform::Log::Warningf("Style reference loop: \"{}\" leads back to itself through \"{}\"", chain.front(),
                                key);
        return std::nullopt;
    }
    ChainEntry onChain(key);

    std::optional<std::string> v;
    std::optional<std::string> result;
    bool resolve = false;
    if (auto found = dictionary.find(key); found != dictionary.end()) {
        if (!found->second || !found->second->starts_with('#')) return found->second;
        v = found->second;
        resolve = true;
    } else if (allow) {
        // The same template as the key's, so it formats too.
        const std::string starKey = FillTemplate(keyTemplate, "*").value_or(std::string());
        if (auto star = dictionary.find(starKey); star != dictionary.end()) v = star->second;
        if (!v) {
            const size_t dot = keyTemplate.find('.');
            if (!keyTemplate.starts_with('*') && dot != std::string_view::npos) {
                const std::string anyBase = "*" + std::string(keyTemplate.substr(dot));
                v = Lookup(anyBase, value, true, std::nullopt);
            }
        }
        resolve = v.has_value();
    }

    if (!resolve) {
        result = defaultValue;
    } else {
        *v = Util::TrimEndCrLf(std::move(*v));
        if (v->starts_with('#')) v = Lookup(*v, value, allow, std::nullopt);
        if (!v)
            result = defaultValue;
        else if (!EqualsIgnoreCase(*v, "null"))
            result = std::move(v);
    }
    dictionary.insert_or_assign(std::move(key), result);
    return result;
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
    return "Simple";
}

std::optional<ImageDrawType> ParseImageDrawType(std::string_view name) {
    for (ImageDrawType type :
         {ImageDrawType::Simple, ImageDrawType::Sliced, ImageDrawType::Tiled, ImageDrawType::Filled})
        if (EqualsIgnoreCase(name, ImageDrawTypeName(type))) return type;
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
    return found && EqualsIgnoreCase(*found, "true");
}

ImageDrawType ZorComponent::GetStyleValue(std::string_view keyTemplate, std::string_view value,
                                          bool allowBaseTemplateValue, ImageDrawType defaultValue) {
    const auto found =
        Lookup(keyTemplate, value, allowBaseTemplateValue, std::string(ImageDrawTypeName(defaultValue)));
    if (!found) return defaultValue;
    if (auto type = ParseImageDrawType(Util::TrimWhiteSpace(*found))) return *type;
    platform::Log::Warningf("Style value \"{}\" of {} is no picture draw type", *found,
                            FillTemplate(keyTemplate, value).value_or(std::string(keyTemplate)));
    return defaultValue;
}

namespace style {

std::optional<int> ParseInt(std::string_view text) {
    text = Util::TrimWhiteSpace(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int result = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), result);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return result;
}

std::optional<float> ParseFloat(std::string_view text) {
    const std::string s(Util::TrimWhiteSpace(text));
    if (s.empty()) return std::nullopt;
    char* end = nullptr;
    const float result = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size() || !std::isfinite(result)) return std::nullopt;
    return result;
}

} // namespace style

} // namespace zorbalo
