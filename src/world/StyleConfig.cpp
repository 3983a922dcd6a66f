// Reading the style configuration's lines into the style dictionary, and the style lookup over it: fallbacks
// through "*", "#" references and the cache written back into the dictionary.
#include "world/StyleConfig.h"

#include <algorithm>
#include <exception>

#include "foundation/CompositeFormat.h"
#include "foundation/Util.h"
#include "platform/log/Log.h"

namespace zorbalo {

namespace {

// `chain` holds the keys of the lookups now running, outermost first: a reference that leads back to one of
// them would recurse for ever.
std::optional<std::string> LookupOnChain(ConfigDictionary& dictionary, std::vector<std::string>& chain,
                                         std::string_view keyTemplate, std::string_view value, bool allow,
                                         const std::optional<std::string>& defaultValue) {
    std::optional<std::string> filled = StyleConfig::FillTemplate(keyTemplate, value);
    if (!filled) return defaultValue;
    std::string key = std::move(*filled);

    if (std::find(chain.begin(), chain.end(), key) != chain.end()) {
        platform::Log::Warningf("Style reference loop: \"{}\" leads back to itself through \"{}\"", chain.front(),
                                key);
        return std::nullopt;
    }
    chain.push_back(key);
    struct ChainEntry {
        std::vector<std::string>& chain;
        ~ChainEntry() { chain.pop_back(); }
    } onChain{chain};

    std::optional<std::string> v;
    std::optional<std::string> result;
    bool resolve = false;
    if (auto found = dictionary.find(key); found != dictionary.end()) {
        if (!found->second || !found->second->starts_with('#')) return found->second;
        v = found->second;
        resolve = true;
    } else if (allow) {
        // The same template as the key's, so it formats too.
        const std::string starKey = StyleConfig::FillTemplate(keyTemplate, "*").value_or(std::string());
        if (auto star = dictionary.find(starKey); star != dictionary.end()) v = star->second;
        if (!v) {
            const size_t dot = keyTemplate.find('.');
            if (!keyTemplate.starts_with('*') && dot != std::string_view::npos) {
                const std::string anyBase = "*" + std::string(keyTemplate.substr(dot));
                v = LookupOnChain(dictionary, chain, anyBase, value, true, std::nullopt);
            }
        }
        resolve = v.has_value();
    }

    if (!resolve) {
        result = defaultValue;
    } else {
        *v = Util::TrimEndCrLf(std::move(*v));
        if (v->starts_with('#')) v = LookupOnChain(dictionary, chain, *v, value, allow, std::nullopt);
        if (!v)
            result = defaultValue;
        else if (!Util::EqualsIgnoreCaseAscii(*v, "null"))
            result = std::move(v);
    }
    dictionary.insert_or_assign(std::move(key), result);
    return result;
}

} // namespace

std::optional<std::string> StyleConfig::FillTemplate(std::string_view keyTemplate, std::string_view value) {
    FormatResult key = CompositeFormat::FormatWith(keyTemplate, value);
    if (key.ok) return std::move(key.text);
    platform::Log::Warningf("The style key \"{}\" is not well formed ({}); it has no value", keyTemplate,
                            key.error);
    return std::nullopt;
}

std::optional<std::string> StyleConfig::Lookup(ConfigDictionary& dictionary, std::string_view keyTemplate,
                                               std::string_view value, bool allowBaseTemplateValue,
                                               const std::optional<std::string>& defaultValue) {
    std::vector<std::string> chain;
    return LookupOnChain(dictionary, chain, keyTemplate, value, allowBaseTemplateValue, defaultValue);
}

std::vector<std::string> StyleConfig::Read(std::string_view text, ConfigDictionary& dictionary) {
    dictionary.clear();
    std::vector<std::string> order;
    std::vector<std::string_view> chain;
    size_t from = 0;
    while (from <= text.size()) {
        const size_t end = std::min(text.find('\n', from), text.size());
        const std::string_view raw = text.substr(from, end - from);
        from = end + 1;
        if (raw.starts_with(';')) continue;
        // The warnings below quote this line itself, as the error of a line that could not be stored does.
        const std::string line = Util::TrimEndCrLf(std::string(raw));

        const size_t firstColon = line.find(':');
        if (firstColon == std::string::npos) continue;
        const size_t secondColon = line.find(':', firstColon + 1);
        std::string key = line.substr(0, firstColon);
        std::string value = line.substr(firstColon + 1, secondColon == std::string::npos
                                                            ? std::string::npos
                                                            : secondColon - firstColon - 1);
        try {
            if (dictionary.contains(key)) {
                platform::Log::Warningf("configDictionary already contains key {}. Ignoring new entry at line {}",
                                        key, line);
                continue;
            }
            // A reference chain only meets keys of earlier lines, but those may hold references stored
            // unresolved, so a chain can come round to a key it already passed.
            chain.clear();
            while (value.starts_with('#')) {
                const auto found = dictionary.find(value);
                if (found == dictionary.end() || !found->second) {
                    platform::Log::Warningf("No entry found in configDictionary for key {}. Line {} not processed.",
                                            value, line);
                    break;
                }
                if (std::find(chain.begin(), chain.end(), found->first) != chain.end()) {
                    platform::Log::Warningf("configDictionary reference loop at key {}. Line {} not processed.",
                                            value, line);
                    break;
                }
                chain.push_back(found->first);
                value = *found->second;
            }
            order.push_back(key);
            dictionary.emplace(std::move(key), std::move(value));
        } catch (const std::exception& e) {
            platform::Log::Errorf("Error adding to dicionary ({}, {}\nLine: {}\n{})", key, value, line, e.what());
        }
    }
    return order;
}

} // namespace zorbalo
