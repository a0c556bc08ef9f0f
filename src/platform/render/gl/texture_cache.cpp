#include "platform/render/gl/texture_cache.h"

namespace platform::gl {
namespace {

constexpr int kTargetSamples = 4;  // Previews are small, and seen from close by.

void Upload(const Texture& texture) {
  std::vector<std::uint8_t> pixels = texture.Pixels();
  for (std::size_t at = 0; at < pixels.size(); at += 4) {
    for (std::size_t i = at; i < at + 3; ++i) pixels[i] = (pixels[i] * pixels[at + 3] + 127) / 255;
  }
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Size().x, texture.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  texture.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, texture.mipmapped ? 2 : 0);
  if (texture.mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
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
