/*
 * Reads a size from text, or gives nothing.
 */
#include "platform/input/screen.h"

#include "platform/base/format.h"

namespace platform {

std::optional<Vec2i> Screen::ParseSize(std::string_view text) {
  constexpr int kLongestSide = 8192;
  const std::size_t cross = text.find('x');
  if (cross == text.npos) return {};
  const Vec2i size(ParseInt(text.substr(0, cross)).value_or(0), ParseInt(text.substr(cross + 1)).value_or(0));
  // A side that did not parse is 0 by now, so the lower bound of 1 refuses it too.
  if (size != glm::clamp(size, 1, kLongestSide)) return {};
  return size;
}

}  // namespace platform
