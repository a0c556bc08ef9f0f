#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/render/texture.h"

namespace platform {

std::string EncodePng(const Texture& texture);
std::optional<Texture> DecodePng(std::string_view bytes);

/// Draws an SVG text as large as fits `size`; none when it is not one.
std::optional<Texture> DrawSvg(std::string_view text, Vec2i size);

}  // namespace platform
