#pragma once

#include <string>

namespace Helpers {

/// Text styles that travel inside the text itself, for labels whose markup is off.
class RuntimeTextStyleChanging {
 public:
  /// Every character followed by the combining long stroke overlay, U+0336, which labels draw as a line
  /// through it.
  static std::string StrikeThrough(const std::string& text);
};

}  // namespace Helpers
