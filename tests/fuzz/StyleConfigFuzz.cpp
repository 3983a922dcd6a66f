// libFuzzer target for the style configuration: any bytes read as a style text, then the style lookup run over
// the keys it holds and over a few templates the screens use. Neither may crash; every key read is in the
// dictionary, and a lookup stores its answer, so that asking again gives the same. Seeds:
// tests/fuzz/corpus/style_config/.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "QuietLogs.h"
#include "world/StyleConfig.h"

using namespace zorbalo;

namespace {

// A default never begins with "#": stored under its key, it would be read as a reference the next time.
void CheckLookup(ConfigDictionary& dictionary, std::string_view keyTemplate, std::string_view value, bool allow) {
    const std::optional<std::string> defaultValue = allow ? std::optional<std::string>("fallback") : std::nullopt;
    const auto first = StyleConfig::Lookup(dictionary, keyTemplate, value, allow, defaultValue);
    // A key that formats is stored; one that does not has no value and nothing to store.
    const std::optional<std::string> key = StyleConfig::FillTemplate(keyTemplate, value);
    if (key ? !dictionary.contains(*key) : first != defaultValue) std::abort();
    const auto again = StyleConfig::Lookup(dictionary, keyTemplate, value, allow, defaultValue);
    if (again != first) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietLogs();

    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ConfigDictionary dictionary;
    const std::vector<std::string> order = StyleConfig::Read(text, dictionary);
    if (order.size() != dictionary.size()) std::abort();
    std::unordered_set<std::string_view> seen;
    for (const std::string& key : order)
        if (!dictionary.contains(key) || !seen.insert(key).second) std::abort();

    // The keys read, each as a template of its own and as a style name in the screens' templates.
    constexpr size_t kKeysLooked = 16;
    for (size_t i = 0; i < order.size() && i < kKeysLooked; ++i) {
        const std::string key = order[i];
        CheckLookup(dictionary, key, "", i % 2 == 0);
        CheckLookup(dictionary, "Button.{0}.TextColor", key, true);
        CheckLookup(dictionary, "LabelStyle.{0}.FontSize", key, i % 2 == 1);
    }
    for (const std::string_view style : {"Default", "Green", "*"}) {
        CheckLookup(dictionary, "ImageStyle.{0}.Texture", style, true);
        CheckLookup(dictionary, "{0}.{0}.Color", style, true);
    }
    return 0;
}
