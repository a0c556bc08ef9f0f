#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace platform {

/// How a sprite meets a rectangle of another shape.
enum class SpriteFit { contain, cover, stretch };

/// A rounded panel, or a sprite.
class Image : public Graphic {
 public:
  static void Describe(Type<Image>& type);

  Watched<Sprite> sprite{this};
  SpriteFit fit = SpriteFit::contain;
  Watched<bool> icon{this, false};  ///< Without a sprite it shows nothing, instead of a panel.
  std::optional<Color> bottom;      ///< Makes a gradient from `color` down to this.
  float radius = 0;
  float border = 0;
  Color borderColor;
  float shadow = 0;  ///< How far it reaches.
  float fill = 1;    ///< The share of the width, from the left, that is drawn: a progress bar.
  Watched<bool> blocks{this, true};  ///< Catches touches.

  bool Blank() const override { return icon && !sprite; }
  bool CatchesTouches() const override { return blocks && !Blank(); }
  void Draw(const Placement& placement, DrawList& list) const override;

  bool Opaque() const {
    return !sprite && !icon && fill >= 1 && color.a >= 1 && bottom.value_or(color).a >= 1;
  }
};

}  // namespace platform
