// The reader of the style configuration's text: "KEY:VALUE" lines into the style dictionary, which the screens'
// style lookup later reads and extends. Kept apart from the data manager so that tools, tests and the
// benchmark can read a text without a scene.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zorbalo {

using ConfigDictionary = std::unordered_map<std::string, std::optional<std::string>>;

class StyleConfig {
public:
    StyleConfig() = delete;

    // Empties the dictionary and fills it from the text, line by line: a line whose first character is ";"
    // is a comment; trailing line ends are dropped; the key is the text before the first ":" and the value the
    // text between the first and the second (both kept as they are, blanks included); a line without ":" is
    // skipped; the first line of a key wins (later ones are logged). A value "#KEY" is replaced by the value
    // of an earlier line's KEY, again while it still begins with "#"; a reference not (yet) known, or one that
    // comes back to a key already on its chain, is stored as it stands with a warning. Returns the keys in the
    // order they were added.
    static std::vector<std::string> Read(std::string_view text, ConfigDictionary& dictionary);
};

} // namespace zorbalo
