#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/texture.h"

namespace platform {

/// A picture in the form that drawing takes it: alpha premultiplied, each smaller level halved from the one
/// before. The build writes pictures this way, so that the game neither decodes, premultiplies nor shrinks
/// one at run time, and keeps no copy of its pixels once they are uploaded.
struct PreparedLevels {
  std::vector<Vec2i> sizes;              ///< Level 0 first.
  std::vector<std::string_view> pixels;  ///< RGBA rows from the top, into the bytes that were read.
};

constexpr int kPreparedLevels = 3;  ///< Smooth down to a quarter of the picture's size.

/// Each channel scaled by alpha, rounded to the nearest.
void Premultiply(std::vector<std::uint8_t>& rgba);

std::string PrepareTexture(const Texture& picture, int levels = kPreparedLevels);
/// The levels in `bytes`; none, with what is wrong in `error`, when they are cut short or not of this form.
std::optional<PreparedLevels> ReadPreparedTexture(std::string_view bytes, std::string* error);

}  // namespace platform
