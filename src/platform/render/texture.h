#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace platform {

using Pixel = std::array<std::uint8_t, 4>;

Pixel ToPixel(const Color& color);

/// A picture in memory: rows from the top, four bytes a pixel (RGBA, alpha not premultiplied). It needs no
/// display; the renderer uploads it when it is first drawn, and again after it was edited.
class Texture {
 public:
  explicit Texture(Vec2i size) : size_(size), pixels_(std::size_t{4} * size.x * size.y) {}
  /// A picture that the build prepared for drawing in the asset file `fileName` (see prepared_texture.h). Its
  /// pixels stay in the file: the renderer reads them to upload them, and nothing else may ask for them.
  static Texture Prepared(std::string fileName, Vec2i size);
  /// A picture that a camera draws on the GPU, which has no pixels in memory either.
  static Texture Drawn(Vec2i size);

  Vec2i Size() const { return size_; }
  const std::vector<std::uint8_t>& Pixels() const;
  std::vector<std::uint8_t>& EditPixels();
  const std::string& PreparedFile() const { return preparedFile_; }  ///< Empty for a picture in memory.
  bool InMemory() const { return preparedFile_.empty() && !drawn_; }
  int Version() const { return version_; }

  Color At(Vec2i place) const;  ///< From the top left.
  /// Copies in `source` with its top left at `place`; what falls outside is left out.
  void Paste(const Texture& source, Vec2i place);
  Texture Cropped(const Rect& region) const;

 private:
  Vec2i size_;
  std::vector<std::uint8_t> pixels_;
  std::string preparedFile_;
  bool drawn_ = false;
  int version_ = 0;
};

}  // namespace platform
