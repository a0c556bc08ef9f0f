#pragma once

#include <memory>

#include "platform/render/picture_plan.h"

namespace platform {

/// Draws pictures with the OpenGL ES 3 context that is current, which must outlive it. It remembers only
/// what it can rebuild, so one renderer can draw any number of apps.
class Renderer {
 public:
  /// What the last picture took.
  struct Cost {
    int drawCalls = 0;
    int triangles = 0;
    int batchesBuilt = 0;
  };

  Renderer();
  ~Renderer();

  void DrawToWindow(const PicturePlan& plan);
  void Finish();                                ///< Returns once what was drawn is finished.
  void DrawOffscreen(const PicturePlan& plan);  ///< Returns when the picture is finished.
  Texture ReadOffscreen() const;

  Cost LastCost() const;

  /// Does one piece of the work that a picture would otherwise wait for the first time it needs it, such
  /// as the driver building its code for a kind of drawing. For moments when nothing else is due. Returns
  /// false once nothing is left.
  bool PrepareAhead();

 private:
  struct Passes;
  std::unique_ptr<Passes> passes_;
};

}  // namespace platform
