/*
 * Turns an atlas name and a sprite name into a Sprite, reading the atlas's index on first request.
 * Loaded atlases sit in a slot of the current app; each holds its texture weakly, so the sprites
 * handed out are what keep that texture alive.
 */
#include "platform/render/sprite_atlas.h"

#include "platform/scene/types/type.h"

namespace platform {

void AtlasIndex::Describe(Type<AtlasIndex>& type) {
  type.Field("size", &AtlasIndex::size).Field("sprites", &AtlasIndex::sprites);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& name) {
  struct Loaded {
    std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
  };
  std::shared_ptr<SpriteAtlas>& atlas = Slot<Loaded>().atlases[name];
  // A missing index leaves the entry null and a broken one throws before it is set, so either way
  // the next call tries the file again.
  if (const std::optional<std::string> index = atlas ? std::nullopt : Resources::ReadBytes(name + ".atlas")) {
    std::string error;
    std::optional<AtlasIndex> read = ParseRecord<AtlasIndex>(*index, &error);
    if (!read) throw ReadError(name + ".atlas: " + error);
    atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = name;
    atlas->index_ = std::move(*read);
  }
  return atlas;
}

Sprite SpriteAtlas::Find(const std::string& name) {
  const auto region = index_.sprites.find(name);
  if (region == index_.sprites.end()) return {};
  std::shared_ptr<Texture> texture = texture_.lock();
  if (!texture) {
    texture = std::make_shared<Texture>(Texture::Prepared(name_ + ".texture", index_.size));
    texture_ = texture;
  }
  const Vec4 box = region->second;
  return {name, std::move(texture), {{box.x, box.y}, {box.z, box.w}}};
}

void Sprite::Read(const Reader& reader) {
  const std::string& path = reader.Text();
  const std::size_t slash = path.rfind('/');
  // The last slash divides the path: "ui/icons/star" asks atlas "ui/icons" for "star", and text
  // without a slash loads no atlas.
  const auto atlas = slash == path.npos ? nullptr : SpriteAtlas::Load(path.substr(0, slash));
  *this = atlas ? atlas->Find(path.substr(slash + 1)) : Sprite();
  if (!*this && !path.empty()) reader.Fail("there is no sprite \"" + path + "\"");
}

}  // namespace platform
