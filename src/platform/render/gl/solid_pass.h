#pragma once

#include <unordered_map>

#include "platform/render/gl/batch_buffer.h"
#include "platform/render/gl/program.h"
#include "platform/render/gl/texture_cache.h"
#include "platform/render/visible_set.h"

namespace platform::gl {

/// Draws the meshes. A software driver pays dearly for every call, so everything is merged: what rests once,
/// and what moves for each picture.
class SolidPass {
 public:
  SolidPass(Renderer::Cost& cost, TextureCache& textures);

  /// `lightmap` is the plan's; null for none.
  void DrawOpaque(const VisibleSet& visible, const View& view, const std::shared_ptr<Texture>& lightmap);
  void DrawTranslucent(const VisibleSet& visible, const View& view, const std::shared_ptr<Texture>& lightmap);
  void DropUnused();  ///< Once a picture.

 private:
  struct Kept {
    BatchBuffer buffer;
    int idlePictures = 0;
  };

  void Prepare(const View& view, Opacity opacity) const;
  void DrawOnce(const Cluster& cluster, Opacity opacity, Vec3 eye);

  Renderer::Cost& cost_;
  TextureCache& textures_;
  Program program_;
  BatchBuffer stream_;
  std::unordered_map<std::uint64_t, Kept> kept_;
};

}  // namespace platform::gl
