#pragma once

#include <memory>

#include "platform/render/renderer.h"

namespace platform {

/// A renderer with a GL context of its own, which needs no display. For tests and tools.
class OffscreenRenderer {
 public:
  OffscreenRenderer();  ///< Throws when the machine has no OpenGL ES 3, not even in software.
  ~OffscreenRenderer();

  Renderer::Cost Draw(const PicturePlan& plan);
  Texture Picture(const PicturePlan& plan);

 private:
  class Context;
  std::unique_ptr<Context> context_;
  std::unique_ptr<Renderer> renderer_;
};

}  // namespace platform
