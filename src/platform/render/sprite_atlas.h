#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/render/sprite.h"

namespace platform {

/// Pictures that the build packed into one texture: NAME.png, and NAME.atlas, which says where each lies.
class SpriteAtlas {
 public:
  /// Loaded once for each app; null when there is no such atlas.
  static std::shared_ptr<SpriteAtlas> Load(const std::string& name);

  Sprite Find(const std::string& name);  ///< None when it is not here.

 private:
  std::string name_;
  std::map<std::string, Vec4> regions_;
  std::shared_ptr<Texture> texture_;  ///< Decoded for the first sprite that is found.
};

}  // namespace platform
