// Parsing JSON text from outside (the preferences file, the screen templates) with a bound on its nesting:
// nlohmann's parser is iterative, but the document it builds is copied, printed and freed by recursion, so a
// file of a few thousand nested brackets would overflow the stack later.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace zorbalo::platform {

// The document, or nothing with `why` saying what is wrong with the text: not JSON (with the parser's message
// and position), or nested deeper than `maxDepth` objects and arrays.
std::optional<nlohmann::json> ParseJsonText(std::string_view text, int maxDepth, bool allowComments,
                                            std::string& why);

} // namespace zorbalo::platform
