#pragma once

#include <vector>

#include "platform/render/draw_list.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/renderer.h"

namespace platform::gl {

/// Draws lists of quads, in one call for each run that shares a texture and a clip.
class QuadPass {
 public:
  QuadPass(TextureCache& textures, Renderer::Cost& cost);

  void Draw(const DrawList& list, const Mat4& toClip);

 private:
  struct Vertex {
    Vec2 position;
    Vec2 texel;  ///< From 0 to 1.
    Vec4 color;  ///< Premultiplied.
    Vec4 inBox;  ///< The offset from the centre, then the half size less the radius.
    Vec3 edge;   ///< Radius, rim, blur.
  };

  void Append(const Quad& quad);
  void Flush(const Quad& like, bool onScreen, const Mat4& toClip);

  TextureCache& textures_;
  Renderer::Cost& cost_;
  Program plain_;
  Program textured_;
  VertexArray layout_;
  Buffer buffer_;
  std::vector<Vertex> vertices_;
};

}  // namespace platform::gl
