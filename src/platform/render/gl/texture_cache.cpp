/*
 * Keeps GL's copies of textures and brings them up to date when they are bound. The content comes
 * from a prepared file, from pixels in memory, or from a render target that a camera draws into.
 * The upload helpers act on whichever texture is bound at the moment, so Bind binds first and
 * uploads after. Entries hold their textures weakly, and DropUnused removes those whose texture is
 * gone.
 */
#include "platform/render/gl/texture_cache.h"

#include <algorithm>

#include "platform/base/log.h"
#include "platform/render/prepared_texture.h"
#include "platform/scene/assets/resources.h"

namespace platform::gl {
namespace {

void SetSampling(int levels) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // GL's default filter expects mipmaps, and a texture without its full chain counts as
  // incomplete. Naming the last level, 2 for three levels, makes a short chain complete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
}

void UploadLevel(int level, Vec2i size, const void* pixels) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void UploadBlank() {
  const Pixel blank{};
  UploadLevel(0, {1, 1}, blank.data());
  SetSampling(1);
}

/// Each level a band of rows at a time, so that no more than a band is held besides GL's copy.
bool UploadLevels(const std::string& file, const PreparedLayout& layout, std::string* error) {
  constexpr std::size_t kBandBytes = 1 << 20;
  for (std::size_t level = 0; level < layout.sizes.size(); ++level) {
    const Vec2i size = layout.sizes[level];
    const std::size_t row = std::size_t{4} * size.x;
    // A level 2048 wide has rows of 8192 bytes, so a band is 1048576 / 8192 = 128 rows. A row
    // longer than a band still goes up by itself.
    const int bandRows = static_cast<int>(std::max<std::size_t>(1, kBandBytes / row));
    // A null pointer only reserves the level's storage; the bands below fill it.
    UploadLevel(static_cast<int>(level), size, nullptr);
    for (int top = 0; top < size.y; top += bandRows) {
      const int rows = std::min(bandRows, size.y - top);
      const std::optional<std::string> band =
          Resources::ReadBytes(file, layout.offsets[level] + top * row, rows * row);
      if (!band) {
        *error = "cut short";
        return false;
      }
      glTexSubImage2D(GL_TEXTURE_2D, static_cast<int>(level), 0, top, size.x, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                      band->data());
    }
  }
  SetSampling(static_cast<int>(layout.sizes.size()));
  return true;
}

/// A file that is missing or damaged leaves the texture blank, with a log line.
void UploadPrepared(const Texture& texture) {
  const std::string& file = texture.PreparedFile();
  std::string error = "missing";
  const std::optional<std::string> header = Resources::ReadBytes(file, 0, kPreparedHeaderSize);
  const std::optional<PreparedLayout> layout = header ? ReadPreparedLayout(*header, &error) : std::nullopt;
  if (layout && layout->sizes.front() != texture.Size()) error = "not of the size that its atlas says";
  if (layout && layout->sizes.front() == texture.Size() && UploadLevels(file, *layout, &error)) return;

  LogError(file + ": " + error);
  // Also covers an upload that stopped halfway: level 0 is replaced, and the sampling is limited
  // to that level.
  UploadBlank();
}

/// An edited picture (a page of glyphs, say) is written over its old storage rather than given new storage.
void Upload(const Texture& texture, bool again) {
  if (!texture.PreparedFile().empty()) return UploadPrepared(texture);
  if (!texture.InMemory()) return UploadBlank();  // a camera's picture, before the camera drew it
  // A copy, because Premultiply works in place and the texture must keep its own pixels as they
  // are.
  std::vector<std::uint8_t> pixels = texture.Pixels();
  Premultiply(pixels);
  const Vec2i size = texture.Size();
  if (again)
    return glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  UploadLevel(0, size, pixels.data());
  SetSampling(1);
}

}  // namespace

void TextureCache::Bind(const std::shared_ptr<Texture>& texture) {
  // A texture not seen before gets an entry with version -1 here, which marks that nothing has
  // been uploaded yet.
  Entry& entry = entries_[texture];
  glBindTexture(GL_TEXTURE_2D, entry.target ? entry.target->Picture() : entry.name);
  if (entry.target || entry.version == texture->Version()) return;
  // The old version decides how to upload: -1 asks for new storage, 0 or more for writing over the
  // old. The new version is noted even if a file proves damaged, so the file is not read again at
  // every bind.
  Upload(*texture, std::exchange(entry.version, texture->Version()) >= 0);
}

RenderTarget& TextureCache::TargetFor(const std::shared_ptr<Texture>& texture) {
  return RenderTarget::Fit(entries_[texture].target, texture->Size(), kTargetSamples);
}

bool TextureCache::IsTarget(const std::shared_ptr<Texture>& texture) const {
  const auto entry = entries_.find(texture);
  return entry != entries_.end() && entry->second.target;
}

void TextureCache::DropUnused() {
  // owner_less compares owners rather than pointers, so expired keys keep their place in the map
  // until they are erased here.
  std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace platform::gl
