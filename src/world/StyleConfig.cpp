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

// A style file may chain references, and a reference may lead back round; a chain longer than this is
// reported as a loop would be, so that neither the reader nor the lookup spends more on a hostile file.
constexpr size_t MAX_REFERENCE_STEPS = 64;

bool IsNullWord(const std::optional<std::string>& v) {
    return v && Util::EqualsIgnoreCaseAscii(*v, "null");
}

// One key whose value waits on the key it leads to: a "#" reference, or the "*" form of its template.
struct WaitingKey {
    std::string key;
    bool trimAnswer; // the "*" form's answer is trimmed as a value found under the key itself would be
};

} // namespace

std::optional<std::string> StyleConfig::FillTemplate(std::string_view keyTemplate, std::string_view value) {
    // Nearly every key has one plain "{0}" and no other brace, which the formatter would fill the same way.
    const size_t brace = keyTemplate.find_first_of("{}");
    if (brace == std::string_view::npos) return std::string(keyTemplate);
    if (keyTemplate.substr(brace, 3) == "{0}" && keyTemplate.find_first_of("{}", brace + 3) == std::string_view::npos) {
        std::string key;
        key.reserve(keyTemplate.size() - 3 + value.size());
        key.append(keyTemplate.substr(0, brace)).append(value).append(keyTemplate.substr(brace + 3));
        return key;
    }
    FormatResult key = CompositeFormat::FormatWith(keyTemplate, value);
    if (key.ok) return std::move(key.text);
    platform::Log::Warningf("The style key \"{}\" is not well formed ({}); it has no value", keyTemplate,
                            key.error);
    return std::nullopt;
}

// The steps of a chain are walked in a loop, outermost key first: each key that waits on the next is kept on
// `waiting`, and once the last step has its answer every waiting key, innermost first, takes its value from
// the one it waited on and is written back into the dictionary. Only the outermost key falls back to the
// caller's default.
std::optional<std::string> StyleConfig::Lookup(ConfigDictionary& dictionary, std::string_view keyTemplate,
                                               std::string_view value, bool allowBaseTemplateValue,
                                               const std::optional<std::string>& defaultValue) {
    std::vector<WaitingKey> waiting;
    std::string stepTemplate(keyTemplate);
    bool allow = allowBaseTemplateValue;
    auto defaultHere = [&] { return waiting.empty() ? defaultValue : std::nullopt; };
    std::optional<std::string> answer;
    for (;;) {
        std::optional<std::string> filled = FillTemplate(stepTemplate, value);
        if (!filled) {
            answer = defaultHere();
            break;
        }
        std::string key = std::move(*filled);
        const bool onChain = std::any_of(waiting.begin(), waiting.end(),
                                         [&](const WaitingKey& w) { return w.key == key; });
        if (onChain || waiting.size() > MAX_REFERENCE_STEPS) {
            if (onChain)
                platform::Log::Warningf("Style reference loop: \"{}\" leads back to itself through \"{}\"",
                                        waiting.front().key, key);
            else
                platform::Log::Warningf("Style reference loop: \"{}\" leads on for more than {} steps, to \"{}\"",
                                        waiting.front().key, MAX_REFERENCE_STEPS, key);
            answer = std::nullopt;
            break;
        }

        std::optional<std::string> v;
        bool resolve = false;
        if (auto found = dictionary.find(key); found != dictionary.end()) {
            if (!found->second || !found->second->starts_with('#')) {
                answer = found->second;
                break;
            }
            v = found->second;
            resolve = true;
        } else if (allow) {
            // The same template as the key's, so it formats too.
            const std::string starKey = FillTemplate(stepTemplate, "*").value_or(std::string());
            if (auto star = dictionary.find(starKey); star != dictionary.end()) v = star->second;
            const size_t dot = stepTemplate.find('.');
            if (!v && !stepTemplate.starts_with('*') && dot != std::string::npos) {
                waiting.push_back({std::move(key), true});
                stepTemplate = "*" + stepTemplate.substr(dot);
                allow = true;
                continue;
            }
            resolve = v.has_value();
        }

        if (resolve) {
            *v = Util::TrimEndCrLf(std::move(*v));
            if (v->starts_with('#')) {
                waiting.push_back({std::move(key), false});
                stepTemplate = std::move(*v);
                continue;
            }
            answer = IsNullWord(v) ? std::nullopt : std::move(v);
        } else {
            answer = defaultHere();
        }
        dictionary.insert_or_assign(std::move(key), answer);
        break;
    }

    while (!waiting.empty()) {
        WaitingKey w = std::move(waiting.back());
        waiting.pop_back();
        if (answer && w.trimAnswer) answer = Util::TrimEndCrLf(std::move(*answer));
        if (!answer)
            answer = defaultHere();
        else if (IsNullWord(answer))
            answer = std::nullopt;
        dictionary.insert_or_assign(std::move(w.key), answer);
    }
    return answer;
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
                if (chain.size() >= MAX_REFERENCE_STEPS ||
                    std::find(chain.begin(), chain.end(), found->first) != chain.end()) {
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
