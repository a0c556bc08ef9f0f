#pragma once

#include <memory>
#include <string>

#include "platform/render/texture.h"

namespace platform {

class Reader;

/// A named piece of a texture, or none.
struct Sprite {
  std::string name;
  std::shared_ptr<Texture> texture;
  Rect region;  ///< In pixels, from the texture's top left.

  explicit operator bool() const { return texture != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Assets name a sprite as "Atlas/name"; the empty text is none.
  void Read(const Reader& reader);
};

}  // namespace platform
