#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

namespace platform {

/// A picture in the form that drawing takes it: alpha premultiplied, each smaller level halved from the one
/// before, in RGBA rows from the top after a short header. The build writes pictures this way, so that the
/// game neither decodes, premultiplies nor shrinks one at run time, and can upload it a few rows at a time.
struct PreparedLayout {
  std::vector<Vec2i> sizes;          ///< Level 0 first.
  std::vector<std::size_t> offsets;  ///< Where each level starts in the file.

  std::size_t FileSize() const;
};

constexpr int kPreparedLevels = 3;  ///< Smooth down to a quarter of the picture's size.
constexpr std::size_t kPreparedHeaderSize = 16;

/// Each channel scaled by alpha, rounded to the nearest.
void Premultiply(std::vector<std::uint8_t>& rgba);

std::string PrepareTexture(const Texture& picture, int levels = kPreparedLevels);
/// The layout that the first `kPreparedHeaderSize` bytes of a prepared picture describe; none, with what is
/// wrong in `error`, when they are not of this form.
std::optional<PreparedLayout> ReadPreparedLayout(std::string_view header, std::string* error);

}  // namespace platform
