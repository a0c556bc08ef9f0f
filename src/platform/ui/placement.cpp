/*
 * Converts between an object's own units and pixels, and adds its quads to the draw list. A point
 * is scaled, turned and then moved to the origin; ToLocal undoes these steps in reverse.
 * Rectangles are only scaled and moved: a quad carries its rotation separately, and clipping
 * ignores it.
 */
#include "platform/ui/placement.h"

namespace platform {
namespace {

Vec2 Turned(Vec2 point, float degrees) {
  if (degrees == 0) return point;
  const float cos = std::cos(glm::radians(degrees));
  const float sin = std::sin(glm::radians(degrees));
  return {point.x * cos - point.y * sin, point.x * sin + point.y * cos};
}

}  // namespace

Vec2 Placement::ToScreen(Vec2 point) const { return origin + Turned(point * scale, rotation); }

Vec2 Placement::ToLocal(Vec2 pixel) const {
  // A scale of 0 cannot be undone, so the result is the zero point instead of a division by zero.
  return scale.x == 0 || scale.y == 0 ? Vec2() : Turned(pixel - origin, -rotation) / scale;
}

Rect Placement::ToScreen(const Rect& rect) const {
  // The absolute scale keeps the size positive for a mirrored object.
  const Vec2 size = rect.size * glm::abs(scale);
  return {ToScreen(rect.Center()) - size * 0.5f, size};
}

Rect Placement::Shown() const {
  if (tint.a <= 0) return {};
  return clip ? clip->Intersection(ToScreen(box)) : ToScreen(box);
}

void Placement::ClipToBox() { clip = clip ? clip->Intersection(ToScreen(box)) : ToScreen(box); }

void Placement::Paint(DrawList& list, Quad quad) const {
  quad.rect = ToScreen(quad.rect);
  quad.top = quad.top * tint;
  quad.bottom = quad.bottom * tint;
  if (quad.rect.Empty() || (quad.top.a <= 0 && quad.bottom.a <= 0)) return;
  if (clip && clip->Intersection(quad.rect).Empty()) return;

  const float thinnest = std::min(std::abs(scale.x), std::abs(scale.y));
  // At scale 2 by 0.5 a radius of 30 becomes 15, and is then held to half the shorter side.
  quad.radius = std::min({quad.radius * thinnest, quad.rect.size.x / 2, quad.rect.size.y / 2});
  quad.outline *= thinnest;
  quad.blur *= thinnest;
  quad.rotation = rotation;
  quad.clip = clip;
  list.quads.push_back(std::move(quad));
}

}  // namespace platform
