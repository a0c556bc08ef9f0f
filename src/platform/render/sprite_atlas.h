#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/render/sprite.h"

namespace platform {

template <class T>
class Type;

/// What NAME.atlas says: the size of the picture NAME.texture, and where in it each sprite lies.
struct AtlasIndex {
  Vec2i size;
  std::map<std::string, Vec4> sprites;  ///< Each name's x, y, width and height in pixels.

  static void Describe(Type<AtlasIndex>& type);
};

/// Pictures that the build packed into one prepared texture (see prepared_texture.h).
class SpriteAtlas {
 public:
  /// Loaded once for each app; null when there is no such atlas.
  static std::shared_ptr<SpriteAtlas> Load(const std::string& name);

  Sprite Find(const std::string& name);  ///< None when it is not here.

 private:
  std::string name_;
  AtlasIndex index_;
  /// Kept while a sprite of it is, so that a screen that shows none of its sprites holds no copy of it.
  std::weak_ptr<Texture> texture_;
};

}  // namespace platform
