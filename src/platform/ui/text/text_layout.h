#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/ui/text/markup.h"

namespace platform {

/// Characters broken into lines. All lengths are in ems.
struct TextLayout {
  struct Line {
    std::size_t begin = 0;
    std::size_t end = 0;
    float width = 0;  ///< Without trailing blanks.
  };

  std::vector<StyledCharacter> characters;
  std::vector<float> advances;
  std::vector<Line> lines;

  TextLayout() = default;
  TextLayout(std::vector<StyledCharacter> styled, bool bold);

  /// Breaks at line breaks, then at blanks, and inside a word only when it is wider than a line. Says
  /// whether every word stayed whole.
  bool Wrap(float maxWidth);
  /// Keeps what fits, ending in an ellipsis where something was dropped.
  void Cut(float maxWidth, std::size_t maxLines);
  float Width() const;

 private:
  Line Measured(std::size_t begin, std::size_t end) const;
};

}  // namespace platform
