/*
 * Draws a panel or sprite as up to three quads, back to front: shadow, body, border. Draw first
 * fits a sprite to the box, by shrinking the rectangle or by cropping the texture region, and then
 * cuts the body to the fill share. Shadow and border use the uncut rectangle, so a progress bar's
 * frame stays whole while its body shortens.
 */
#include "platform/ui/image.h"

#include "platform/scene/types/type.h"

namespace platform {
namespace {

constexpr Color kShadowColor{0, 0, 0, 0.35f};

/// The largest rectangle of that shape in the middle of `outer`.
Rect Inscribed(const Rect& outer, Vec2 shape) {
  // Only the proportions of the shape count: 1 by 1 inside 200 by 100 gives a 100 by 100 square,
  // 50 in from the left.
  const Vec2 size = shape * std::min(outer.size.x / shape.x, outer.size.y / shape.y);
  return {outer.Center() - size * 0.5f, size};
}

}  // namespace

VELTO_COMPONENT(Image);

void Image::Describe(Type<Image>& type) {
  type.Base<Graphic>()
      .Field("sprite", &Image::sprite)
      .Field("fit", &Image::fit)
      .Field("icon", &Image::icon)
      .Field("bottom", &Image::bottom)
      .Field("radius", &Image::radius)
      .Field("border", &Image::border)
      .Field("borderColor", &Image::borderColor)
      .Field("shadow", &Image::shadow)
      .Field("fill", &Image::fill)
      .Field("blocks", &Image::blocks)
      .Method(
          "SetSprite", +[](Image& image, const Sprite& sprite) { image.sprite = sprite; })
      .Method(
          "SetBorder", +[](Image& image, float border) { image.border = border; })
      .Method(
          "SetFill", +[](Image& image, float fill) { image.fill = fill; });
}

void Image::Draw(const Placement& placement, DrawList& list) const {
  if (Blank() || placement.box.Empty()) return;
  Quad quad{.rect = placement.box,
            .top = color,
            .bottom = bottom.value_or(color),
            .texture = sprite.texture,
            .region = sprite.region,
            .radius = radius};
  if (sprite && fit == SpriteFit::contain) quad.rect = Inscribed(quad.rect, sprite.region.size);
  if (sprite && fit == SpriteFit::cover) quad.region = Inscribed(quad.region, quad.rect.size);
  const Rect whole = quad.rect;
  quad.rect.size.x *= Clamp01(fill);
  // The region shrinks with the rectangle, so a sprite is cut off at the right instead of
  // squeezed.
  quad.region.size.x *= Clamp01(fill);

  if (shadow > 0) {
    // A shadow of 10 starts 13 below and ends 7 above the body, so it hangs downwards.
    const Rect reach{whole.min - Vec2(shadow, shadow * 1.3f), whole.size + shadow * 2};
    placement.Paint(list, {.rect = reach,
                           .top = kShadowColor,
                           .bottom = kShadowColor,
                           .radius = radius + shadow,
                           .blur = shadow * 1.6f});
  }
  placement.Paint(list, quad);
  if (border > 0) {
    placement.Paint(
        list,
        {.rect = whole, .top = borderColor, .bottom = borderColor, .radius = radius, .outline = border});
  }
}

}  // namespace platform
