#pragma once

#include <optional>

#include "platform/render/gl/gl_object.h"
#include "platform/render/texture.h"

namespace platform::gl {

/// Somewhere to draw other than the window.
class RenderTarget {
 public:
  /// `samples` is lowered to what the driver offers.
  RenderTarget(Vec2i size, int samples);

  /// Makes `target` anew unless it already has that size and those samples.
  static RenderTarget& Fit(std::optional<RenderTarget>& target, Vec2i size, int samples);

  Vec2i Size() const { return size_; }
  GLuint DrawFramebuffer() const { return drawn_; }

  void Resolve() const;                      ///< Call after drawing and before using the picture.
  GLuint Picture() const { return color_; }  ///< A texture: premultiplied, bottom row first.
  void StretchOnto(GLuint framebuffer, Vec2i size) const;
  Texture Read() const;

 private:
  Vec2i size_;
  int samples_;
  Framebuffer drawn_;
  Framebuffer resolved_;
  Renderbuffer sampledColor_;
  Renderbuffer depth_;
  TextureName color_;
};

}  // namespace platform::gl
