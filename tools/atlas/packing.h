#pragma once

#include <map>
#include <string>

#include "platform/base/json.h"
#include "platform/render/texture.h"

namespace atlas {

struct PackedAtlas {
  platform::Texture texture;
  platform::Json index;  ///< The texture's size, and each sprite's x, y, width and height.
};

/// Lays the pictures out in rows, far enough apart that they do not bleed into each other when shrunk.
PackedAtlas Pack(const std::map<std::string, platform::Texture>& pictures);

}  // namespace atlas
