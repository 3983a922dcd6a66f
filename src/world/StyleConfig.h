// The reader of the style configuration's text: "KEY:VALUE" lines into the style dictionary, and the screens'
// style lookup, which reads and extends that dictionary. Kept apart from the data manager and the screens so
// that tools, tests, the benchmark and the fuzz target can read a text and look values up without a scene.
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
    // comes back to a key already on its chain or runs on for more than 64 steps, is stored as it stands with a
    // warning. Returns the keys in the order they were added.
    static std::vector<std::string> Read(std::string_view text, ConfigDictionary& dictionary);

    // The value of keyTemplate with `value` in place of "{0}" ("Button" + ".{0}.TextColor" and "Green"). A
    // missing key falls back, when allowBaseTemplateValue, to the template with "*" in place of "{0}", then to
    // "*" and the template from its first "."; a value "#KEY" stands for the value of KEY (itself a template);
    // the word "null" reached that way means no value. Whatever is found, or the default, is stored under the
    // key, so the next lookup of the same key is answered at once. A chain of references that comes back to a
    // key it already passed, or runs on for more than 64 steps, stops with a warning and gives the default.
    static std::optional<std::string> Lookup(ConfigDictionary& dictionary, std::string_view keyTemplate,
                                             std::string_view value, bool allowBaseTemplateValue,
                                             const std::optional<std::string>& defaultValue);
    // A style key is written as a composite format with the style name as "{0}" ("Button.{0}.TextColor"); the
    // translation table's formatter fills it, so that "{n}" has one reading in the whole game. A key that does
    // not format (a stray brace in a reference of the style configuration) is reported and has no value.
    static std::optional<std::string> FillTemplate(std::string_view keyTemplate, std::string_view value);
};

} // namespace zorbalo
