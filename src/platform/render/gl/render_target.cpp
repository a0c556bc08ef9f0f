/*
 * Holds a picture drawn outside the window, with or without multisampling. Drawing goes to
 * `drawn_`; with several samples that has its own colour storage, which `Resolve` merges into the
 * texture. With one sample both framebuffers share the texture, and `Resolve` does nothing.
 * `StretchOnto` and `Read` take the resolved picture.
 */
#include "platform/render/gl/render_target.h"

#include <algorithm>

namespace platform::gl {
namespace {

void AttachStorage(GLuint buffer, GLenum attachment, GLenum format, Vec2i size, int samples) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(samples, most), format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Blit(GLuint from, Vec2i fromSize, GLuint to, Vec2i toSize) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // GL merges samples only between areas of equal size, so a multisampled picture must be resolved
  // before it is stretched.
  glBlitFramebuffer(0, 0, fromSize.x, fromSize.y, 0, 0, toSize.x, toSize.y, GL_COLOR_BUFFER_BIT,
                    fromSize == toSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace

RenderTarget::RenderTarget(Vec2i size, int samples) : size_(size), samples_(samples) {
  glBindTexture(GL_TEXTURE_2D, color_);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // `drawn_` comes last so that it stays bound: the storage attached below belongs to it.
  for (const GLuint framebuffer : {GLuint{resolved_}, GLuint{drawn_}}) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_, 0);
  }
  if (samples > 1) AttachStorage(sampledColor_, GL_COLOR_ATTACHMENT0, GL_RGBA8, size, samples);
  // Depth and colour must have equal sample counts, and a plain texture counts as 0, not 1.
  AttachStorage(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size, samples > 1 ? samples : 0);
}

RenderTarget& RenderTarget::Fit(std::optional<RenderTarget>& target, Vec2i size, int samples) {
  // Compares the samples asked for, not those granted, so a request above the driver's limit does
  // not rebuild the target each time.
  if (!target || target->size_ != size || target->samples_ != samples) target.emplace(size, samples);
  return *target;
}

void RenderTarget::Resolve() const {
  if (samples_ > 1) Blit(drawn_, size_, resolved_, size_);
}

void RenderTarget::StretchOnto(GLuint framebuffer, Vec2i size) const {
  Blit(resolved_, size_, framebuffer, size);
}

Texture RenderTarget::Read() const {
  Texture picture(size_);
  std::vector<std::uint8_t>& pixels = picture.EditPixels();
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glReadPixels(0, 0, size_.x, size_.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

  const auto row = [&](int y) { return pixels.begin() + std::ptrdiff_t{4} * size_.x * y; };
  // GL returns the bottom row first. Of 5 rows, 2 pairs are swapped and the middle one stays.
  for (int y = 0; y < size_.y / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(size_.y - 1 - y));
  for (std::size_t at = 0; at < pixels.size(); at += 4) {
    const int alpha = pixels[at + 3];
    if (alpha == 0 || alpha == 255) continue;
    // Undoes the premultiplication: 64 at alpha 128 becomes 127. The limit catches colours
    // brighter than their alpha.
    for (std::size_t i = at; i < at + 3; ++i) pixels[i] = std::min(255, pixels[i] * 255 / alpha);
  }
  return picture;
}

}  // namespace platform::gl
