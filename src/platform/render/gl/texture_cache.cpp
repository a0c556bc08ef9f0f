#include "platform/render/gl/texture_cache.h"

#include "platform/base/log.h"
#include "platform/render/prepared_texture.h"
#include "platform/scene/assets/resources.h"

namespace platform::gl {
namespace {

constexpr int kTargetSamples = 4;  // Previews are small, and seen from close by.

void SetSampling(int levels) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, levels - 1);
}

void UploadLevel(int level, Vec2i size, const void* pixels) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

/// Read for the upload alone; a file that is missing or damaged leaves the texture blank, with a log line.
void UploadPrepared(const Texture& texture) {
  const std::string& file = texture.PreparedFile();
  const std::optional<std::string> bytes = Resources::ReadBytes(file);
  std::string error = "missing";
  const std::optional<PreparedLevels> levels = bytes ? ReadPreparedTexture(*bytes, &error) : std::nullopt;
  if (!levels || levels->sizes.front() != texture.Size()) {
    LogError(file + ": " + (levels ? "not of the size its atlas says" : error));
    const Pixel blank{};
    UploadLevel(0, {1, 1}, blank.data());
    SetSampling(1);
    return;
  }
  for (std::size_t level = 0; level < levels->sizes.size(); ++level)
    UploadLevel(static_cast<int>(level), levels->sizes[level], levels->pixels[level].data());
  SetSampling(static_cast<int>(levels->sizes.size()));
}

void Upload(const Texture& texture) {
  if (!texture.PreparedFile().empty()) return UploadPrepared(texture);
  std::vector<std::uint8_t> pixels = texture.Pixels();
  Premultiply(pixels);
  UploadLevel(0, texture.Size(), pixels.data());
  SetSampling(1);
}

}  // namespace

void TextureCache::Bind(const std::shared_ptr<Texture>& texture) {
  Entry& entry = entries_[texture];
  glBindTexture(GL_TEXTURE_2D, entry.target ? entry.target->Picture() : entry.name);
  if (!entry.target && std::exchange(entry.version, texture->Version()) != texture->Version())
    Upload(*texture);
}

RenderTarget& TextureCache::TargetFor(const std::shared_ptr<Texture>& texture) {
  return RenderTarget::Fit(entries_[texture].target, texture->Size(), kTargetSamples);
}

bool TextureCache::IsTarget(const std::shared_ptr<Texture>& texture) const {
  const auto entry = entries_.find(texture);
  return entry != entries_.end() && entry->second.target;
}

void TextureCache::DropUnused() {
  std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace platform::gl
