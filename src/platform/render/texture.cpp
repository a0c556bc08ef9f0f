/*
 * Keeps pictures as RGBA bytes and copies rectangles between them. Prepared and drawn pictures
 * carry a size but no bytes, and access to the bytes goes through Pixels, which throws for them.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <stdexcept>

namespace platform {

Pixel ToPixel(const Color& color) {
  // The factor just under 256 gives the byte values nearly equal shares of 0..1 and keeps 1 at
  // 255; 0.5 becomes 127.
  const auto byte = [](float channel) { return static_cast<std::uint8_t>(Clamp01(channel) * 255.999f); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Texture Texture::Prepared(std::string fileName, Vec2i size) {
  Texture texture({0, 0});
  texture.size_ = size;
  texture.preparedFile_ = std::move(fileName);
  return texture;
}

Texture Texture::Drawn(Vec2i size) {
  Texture texture({0, 0});
  texture.size_ = size;
  texture.drawn_ = true;
  return texture;
}

const std::vector<std::uint8_t>& Texture::Pixels() const {
  if (!InMemory())
    throw std::logic_error("the pixels of " + (drawn_ ? "a camera's picture" : preparedFile_) +
                           " are only drawn");
  return pixels_;
}

std::vector<std::uint8_t>& Texture::EditPixels() {
  Pixels();  // refuses a prepared picture
  ++version_;
  return pixels_;
}

Color Texture::At(Vec2i place) const {
  const auto channel = [&](int index) {
    return static_cast<float>(Pixels().at(std::size_t{4} * (place.y * size_.x + place.x) + index)) / 255;
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

void Texture::Paste(const Texture& source, Vec2i place) {
  // The overlap, in this picture's coordinates: a 4x4 source at (-1, 2) in an 8x8 picture gives
  // low (0, 2) and high (3, 6), so three pixels a row are copied, from source column 1.
  const Vec2i low = glm::max(place, Vec2i(0)), high = glm::min(place + source.size_, size_);
  std::vector<std::uint8_t>& pixels = EditPixels();
  for (int y = low.y; y < high.y && low.x < high.x; ++y) {
    std::copy_n(&source.Pixels()[std::size_t{4} * ((y - place.y) * source.size_.x + low.x - place.x)],
                4 * (high.x - low.x), &pixels[std::size_t{4} * (y * size_.x + low.x)]);
  }
}

Texture Texture::Cropped(const Rect& region) const {
  Texture piece{Vec2i(region.size)};
  // Pasting at the negated corner brings region.min to (0, 0); where the region reaches past this
  // picture, the piece stays zero.
  piece.Paste(*this, -Vec2i(region.min));
  return piece;
}

}  // namespace platform
