/*
 * Writes and reads pictures stored as a 16-byte header followed by raw RGBA levels. PrepareTexture
 * premultiplies the picture and appends each level, while ReadPreparedLayout works out from the
 * header alone where every level lies. Both get the sizes from Halved, so the two must keep
 * agreeing on it.
 */
#include "platform/render/prepared_texture.h"

#include <array>

namespace platform {
namespace {

constexpr std::string_view kMagic = "VTX1";
static_assert(kPreparedHeaderSize == kMagic.size() + 3 * sizeof(std::uint32_t));
constexpr int kLargestSide = 16384;

// Least significant byte first, whatever the machine's own order.
void PutNumber(std::string& bytes, std::uint32_t number) {
  for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((number >> shift) & 0xff));
}

std::uint32_t TakeNumber(std::string_view bytes, std::size_t at) {
  std::uint32_t number = 0;
  // The cast to an unsigned byte comes first, as a negative char would otherwise spill ones into
  // the higher bits.
  for (int i = 0; i < 4; ++i) number |= std::uint32_t{static_cast<std::uint8_t>(bytes[at + i])} << (8 * i);
  return number;
}

// A side stops at 1: 5x1 becomes 2x1, then 1x1.
Vec2i Halved(Vec2i size) { return glm::max(size / 2, Vec2i(1)); }

/// Each pixel the mean of the (up to) four below it, which is right for premultiplied values.
std::vector<std::uint8_t> Shrunk(const std::vector<std::uint8_t>& rgba, Vec2i size) {
  const Vec2i smaller = Halved(size);
  std::vector<std::uint8_t> result(std::size_t{4} * smaller.x * smaller.y);
  for (int y = 0; y < smaller.y; ++y) {
    for (int x = 0; x < smaller.x; ++x) {
      // The clamp matters for a side of 1, where the same row or column is read twice.
      const std::array<int, 2> xs{std::min(2 * x, size.x - 1), std::min(2 * x + 1, size.x - 1)};
      const std::array<int, 2> ys{std::min(2 * y, size.y - 1), std::min(2 * y + 1, size.y - 1)};
      for (int channel = 0; channel < 4; ++channel) {
        // Starting at 2 makes the division by 4 round to the nearest.
        int sum = 2;
        for (const int sy : ys) {
          for (const int sx : xs) sum += rgba[std::size_t{4} * (sy * size.x + sx) + channel];
        }
        result[std::size_t{4} * (y * smaller.x + x) + channel] = static_cast<std::uint8_t>(sum / 4);
      }
    }
  }
  return result;
}

}  // namespace

void Premultiply(std::vector<std::uint8_t>& rgba) {
  for (std::size_t at = 0; at + 3 < rgba.size(); at += 4) {
    const unsigned alpha = rgba[at + 3];
    for (std::size_t i = at; i < at + 3; ++i)
      rgba[i] = static_cast<std::uint8_t>((rgba[i] * alpha + 127) / 255);
  }
}

std::string PrepareTexture(const Texture& picture, int levels) {
  std::string bytes(kMagic);
  Vec2i size = picture.Size();
  PutNumber(bytes, size.x);
  PutNumber(bytes, size.y);
  PutNumber(bytes, levels);
  std::vector<std::uint8_t> level = picture.Pixels();
  // This must precede the shrinking, or the colour of transparent pixels would bleed into the
  // smaller levels.
  Premultiply(level);
  for (int index = 0; index < levels; ++index) {
    if (index > 0) {
      // Shrunk needs the size of the level it reads, so the size is halved afterwards.
      level = Shrunk(level, size);
      size = Halved(size);
    }
    bytes.append(reinterpret_cast<const char*>(level.data()), level.size());
  }
  return bytes;
}

// Needs at least one level, which ReadPreparedLayout ensures.
std::size_t PreparedLayout::FileSize() const {
  return offsets.back() + std::size_t{4} * sizes.back().x * sizes.back().y;
}

std::optional<PreparedLayout> ReadPreparedLayout(std::string_view header, std::string* error) {
  const auto fail = [&](const std::string& problem) -> std::optional<PreparedLayout> {
    if (error) *error = problem;
    return std::nullopt;
  };
  if (header.size() < kPreparedHeaderSize || header.substr(0, kMagic.size()) != kMagic)
    return fail("not a prepared picture");
  const std::uint32_t width = TakeNumber(header, 4), height = TakeNumber(header, 8),
                      levels = TakeNumber(header, 12);
  // Checked while still unsigned, so numbers too large for an int are refused before the casts
  // below.
  if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide || levels < 1 || levels > 16)
    return fail("a prepared picture of " + std::to_string(width) + "x" + std::to_string(height) + " in " +
                std::to_string(levels) + " levels");

  PreparedLayout layout;
  Vec2i size(static_cast<int>(width), static_cast<int>(height));
  std::size_t at = kPreparedHeaderSize;
  // A 4x2 picture in three levels takes 32, 8 and 4 bytes, at offsets 16, 48 and 56, for a file of
  // 60.
  for (std::uint32_t level = 0; level < levels; ++level, size = Halved(size)) {
    layout.sizes.push_back(size);
    layout.offsets.push_back(at);
    at += std::size_t{4} * size.x * size.y;
  }
  return layout;
}

}  // namespace platform
