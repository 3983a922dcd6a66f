// The depth bound works through the parser's callback, which sees the depth of every object and array as it
// opens and can have the parser skip it without building it.
#include "platform/net/JsonText.h"

namespace zorbalo::platform {

std::optional<nlohmann::json> ParseJsonText(std::string_view text, int maxDepth, bool allowComments,
                                            std::string& why) {
    using json = nlohmann::json;
    bool tooDeep = false;
    const json::parser_callback_t boundDepth = [&tooDeep, maxDepth](int depth, json::parse_event_t event, json&) {
        if (depth < maxDepth ||
            (event != json::parse_event_t::object_start && event != json::parse_event_t::array_start))
            return true;
        tooDeep = true;
        return false;
    };
    // One pass: a syntax error throws with its position; a level past the bound is only skipped, so it is
    // told by the flag.
    json parsed;
    try {
        parsed = json::parse(text, boundDepth, true, allowComments);
    } catch (const json::exception& e) {
        why = e.what();
        return std::nullopt;
    }
    if (tooDeep) {
        why = "it nests deeper than " + std::to_string(maxDepth) + " levels";
        return std::nullopt;
    }
    return parsed;
}

} // namespace zorbalo::platform
