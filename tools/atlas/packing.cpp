/*
 * Lays pictures out in rows on one sheet and records where each one landed. Pack first sums the
 * cells to judge a row's width, then gives every picture a place, and only then creates the
 * texture, whose size the places decide.
 */
#include "packing.h"

#include <algorithm>
#include <cmath>

namespace atlas {
namespace {

using platform::Json;
using platform::Texture;
using platform::Vec2i;

constexpr int kMargin = 4;  // One pixel of the smallest mipmap.

Vec2i CellSize(const Texture& picture) {
  // Rounds the size up to a multiple of kMargin and adds a margin on both sides: 30 pixels become
  // 32, then 40.
  return (picture.Size() + kMargin - 1) / kMargin * kMargin + 2 * kMargin;
}

/// Repeats the picture's edge through its margin, so that one that fills its rectangle keeps a hard edge.
void PasteWithMargin(Texture& sheet, const Texture& picture, Vec2i place) {
  const Vec2i cell = CellSize(picture);
  std::vector<std::uint8_t>& pixels = sheet.EditPixels();
  for (int y = 0; y < cell.y; ++y) {
    for (int x = 0; x < cell.x; ++x) {
      const Vec2i from = glm::clamp(Vec2i(x, y) - kMargin, Vec2i(0), picture.Size() - 1);
      std::copy_n(&picture.Pixels()[std::size_t{4} * (from.y * picture.Size().x + from.x)], 4,
                  &pixels[std::size_t{4} * ((place.y + y) * sheet.Size().x + place.x + x)]);
    }
  }
}

}  // namespace

PackedAtlas Pack(const std::map<std::string, Texture>& pictures) {
  double area = 0;
  for (const auto& [name, picture] : pictures) area += CellSize(picture).x * CellSize(picture).y;

  std::map<std::string, Vec2i> places;
  Vec2i size, next;
  for (const auto& [name, picture] : pictures) {
    // The row that passes the square root of the area is the last to grow, so the sheet comes out
    // roughly square. size.y is the lowest edge so far, which puts the new row beneath everything.
    if (next.x >= std::sqrt(area)) next = {0, size.y};
    places[name] = next;
    size = glm::max(size, next + CellSize(picture));
    next.x += CellSize(picture).x;
  }

  PackedAtlas packed{Texture(size)};
  packed.index.Set("size", Json::Array{size.x, size.y});
  Json sprites = Json::Object{};
  for (const auto& [name, picture] : pictures) {
    const Vec2i place = places[name];
    PasteWithMargin(packed.texture, picture, place);
    // The index points past the margin, at the picture itself.
    sprites.Set(name, Json::Array{place.x + kMargin, place.y + kMargin, picture.Size().x, picture.Size().y});
  }
  packed.index.Set("sprites", std::move(sprites));
  return packed;
}

}  // namespace atlas
