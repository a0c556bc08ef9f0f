#pragma once

#include <optional>

#include "platform/base/color.h"
#include "platform/render/draw_list.h"

namespace platform {

/// Where an object of a canvas ends up, and what it inherits from those above it.
struct Placement {
  Rect box;     ///< In the object's own units, around its pivot.
  Vec2 origin;  ///< Of those units, in pixels.
  Vec2 scale{1};
  float rotation = 0;
  float density = 1;  ///< Pixels to a unit before any object's scale: what texts are sharp at.
  Color tint;
  std::optional<Rect> clip;
  bool interactable = true;
  bool touchable = true;

  Vec2 ToScreen(Vec2 point) const;
  Vec2 ToLocal(Vec2 pixel) const;
  Rect ToScreen(const Rect& rect) const;  ///< As if it were not turned.
  /// The part of the box that the masks leave; empty when it is fully transparent.
  Rect Shown() const;
  void ClipToBox();

  /// Adds a quad that is given in the object's own units.
  void Paint(DrawList& list, Quad quad) const;
};

}  // namespace platform
