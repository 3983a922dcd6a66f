// Reading the style configuration's lines into the style dictionary.
#include "world/StyleConfig.h"

#include <algorithm>
#include <exception>

#include "foundation/Util.h"
#include "platform/log/Log.h"

namespace zorbalo {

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
