#pragma once

#include "platform/render/batch.h"
#include "platform/render/gl/gl_object.h"
#include "platform/render/renderer.h"

namespace platform::gl {

/// A batch in GL's memory.
class BatchBuffer {
 public:
  BatchBuffer();

  void Fill(const Batch& batch, GLenum usage);
  /// Leaves out the faces that cannot be turned towards `eye` from anywhere in `bounds`.
  void Draw(const Bounds& bounds, Vec3 eye, Renderer::Cost& cost) const;

 private:
  VertexArray layout_;
  Buffer vertices_;
  Buffer indices_;
  std::array<std::size_t, Batch::kGroups + 1> groupStarts_{};
};

}  // namespace platform::gl
