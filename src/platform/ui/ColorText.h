// Colours written as text, shared by screen templates and rich-text tags: "r;g;b" or "r;g;b;a" with channels
// 0..255 (the style configuration's form), "#RRGGBB" or "#RRGGBBAA", and the usual colour names ("yellow").
#pragma once

#include <optional>
#include <string_view>

#include "platform/ui/UiColor.h"

namespace zorbalo::platform {

// Nothing when the text is none of the forms above.
std::optional<UiColor> ParseColorText(std::string_view text);
// "#RRGGBB" or "#RRGGBBAA" (the "#" is required), or a colour name (lower case), as rich-text tags write them.
std::optional<UiColor> ParseHexOrNamedColor(std::string_view text);

} // namespace zorbalo::platform
