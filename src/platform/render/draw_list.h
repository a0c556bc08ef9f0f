#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/base/color.h"
#include "platform/render/texture.h"

namespace platform {

/// A flat, blended rectangle: all that the user interface is drawn with.
struct Quad {
  Rect rect;
  float rotation = 0;  ///< Degrees, anticlockwise about the centre.
  Color top;           ///< The colour runs from `top` to `bottom`, and tints the texture.
  Color bottom;
  std::shared_ptr<Texture> texture;  ///< Null for a plain colour.
  Rect region;                       ///< Of the texture, in pixels from its top left.
  float radius = 0;                  ///< Of the corners.
  float outline = 0;                 ///< Above 0, only a rim of this width inside the edge is drawn.
  float blur = 0;                    ///< Above 0, the edge fades out over this width inside the rectangle.
  std::optional<Rect> clip;          ///< Nothing outside it is drawn. Only on the screen.
};

/// Quads from back to front: over the picture, in pixels from its bottom left, or on a plane in the world.
struct DrawList {
  std::vector<Quad> quads;
  std::optional<Mat4>
      toWorld;  ///< Such a list is drawn by each camera that sees `layer`, hidden by what is nearer.
  int layer = 0;
};

}  // namespace platform
