#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/base/color.h"

namespace platform {

struct StyledCharacter {
  char32_t code = 0;
  std::optional<Color> color;
  bool bold = false;
  bool struck = false;  ///< It was followed by the combining long stroke, U+0336.
};

/// With `rich`, reads <color=#RRGGBB>, <b> and their end tags, "&lt;" and "&amp;". Anything else is text.
std::vector<StyledCharacter> ReadMarkup(std::string_view text, bool rich);

/// Makes a text, such as a player's name, read as itself inside markup.
std::string EscapeMarkup(std::string_view text);

}  // namespace platform
