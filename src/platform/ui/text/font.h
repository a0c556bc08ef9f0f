#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "platform/render/texture.h"

namespace platform {

/// The game's typeface. Measures are in ems and do not depend on the screen.
class Font {
 public:
  static constexpr float kAscent = 0.97f;
  static constexpr float kLineHeight = 1.21f;

  struct Glyph {
    std::shared_ptr<Texture> page;  ///< Null for a blank.
    Rect region;
    Vec2 offset;  ///< Of its bottom left from the pen on the baseline, in pixels.
  };

  Font();  ///< Throws when the typeface is not installed.
  ~Font();

  /// How far the pen moves from a character to the next (0 at the end), kerning included.
  float Advance(char32_t character, char32_t next, bool bold);
  const Glyph& Picture(char32_t character, int pixelSize, bool bold);

 private:
  struct Faces;

  Glyph Render(char32_t character, int pixelSize, bool bold);
  Vec2i Reserve(Vec2i size);

  std::unique_ptr<Faces> faces_;
  std::unordered_map<std::uint64_t, float> advances_;
  std::unordered_map<std::uint64_t, Glyph> glyphs_;
  std::shared_ptr<Texture> page_;
  Vec2i cursor_;
  int shelfHeight_ = 0;
};

}  // namespace platform
