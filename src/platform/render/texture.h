#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/math.h"

namespace platform {

/// A picture in memory: rows from the top, four bytes a pixel (RGBA, alpha not premultiplied). It needs no
/// display; the renderer uploads it when it is first drawn, and again after it was edited.
class Texture {
 public:
  explicit Texture(Vec2i size) : size_(size), pixels_(std::size_t{4} * size.x * size.y) {}

  Vec2i Size() const { return size_; }
  const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
  std::vector<std::uint8_t>& EditPixels() {
    ++version_;
    return pixels_;
  }
  int Version() const { return version_; }

 private:
  Vec2i size_;
  std::vector<std::uint8_t> pixels_;
  int version_ = 0;
};

}  // namespace platform
