#include "platform/render/sprite_atlas.h"

#include "platform/render/image_formats.h"
#include "platform/scene/types/type.h"

namespace platform {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& name) {
  struct Loaded {
    std::map<std::string, std::shared_ptr<SpriteAtlas>> atlases;
  };
  std::shared_ptr<SpriteAtlas>& atlas = Slot<Loaded>().atlases[name];
  if (const std::optional<std::string> index = atlas ? std::nullopt : Resources::ReadBytes(name + ".atlas")) {
    std::string error;
    auto regions = ParseRecord<std::map<std::string, Vec4>>(*index, &error);
    if (!regions) throw ReadError(name + ".atlas: " + error);
    atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = name;
    atlas->regions_ = std::move(*regions);
  }
  return atlas;
}

Sprite SpriteAtlas::Find(const std::string& name) {
  const auto region = regions_.find(name);
  if (region == regions_.end()) return {};
  if (!texture_) {
    std::optional<Texture> picture = DecodePng(Resources::ReadBytes(name_ + ".png").value_or(""));
    if (!picture) throw ReadError(name_ + ".png: missing, or not a picture");
    texture_ = std::make_shared<Texture>(std::move(*picture));
    texture_->mipmapped = true;
  }
  const Vec4 box = region->second;
  return {name, texture_, {{box.x, box.y}, {box.z, box.w}}};
}

void Sprite::Read(const Reader& reader) {
  const std::string& path = reader.Text();
  const std::size_t slash = path.rfind('/');
  const auto atlas = slash == path.npos ? nullptr : SpriteAtlas::Load(path.substr(0, slash));
  *this = atlas ? atlas->Find(path.substr(slash + 1)) : Sprite();
  if (!*this && !path.empty()) reader.Fail("there is no sprite \"" + path + "\"");
}

}  // namespace platform
