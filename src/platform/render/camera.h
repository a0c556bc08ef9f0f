#pragma once

#include <memory>

#include "platform/render/picture_plan.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace platform {

/// What lies behind the things that a camera sees.
enum class Backdrop {
  sky,  ///< The only one with fog.
  color,
  none,  ///< What earlier cameras drew; in a texture, nothing.
};

/// Looks along its object's z axis, and draws onto the screen or into a texture.
class Camera : public Component {
 public:
  static void Describe(Type<Camera>& type);

  static std::vector<Camera*> AllRunning();  ///< In drawing order.
  /// The last drawn of those that fill the screen; null when there is none.
  static Camera* Main();

  /// Null unless `textureSize` is set. Show it in an image for a 3D preview inside a screen.
  const std::shared_ptr<Texture>& Target();

  bool Sees(const Bounds& bounds) const;
  /// Pixels from the bottom left; z is the distance ahead, and negative behind the camera.
  Vec3 WorldToScreen(Vec3 point) const;
  View CurrentView();

  float fieldOfView = 60;  ///< From bottom to top.
  float nearClip = 0.1f;
  float farClip = 1000;
  LayerMask layers = LayerMask::All();
  int order = 0;  ///< Higher is drawn later.
  Backdrop backdrop = Backdrop::sky;
  Color color{0, 0, 0};
  Vec2i textureSize;  ///< Zero for the screen.

 private:
  bool HasTarget() const { return textureSize.x > 0 && textureSize.y > 0; }
  Vec2 PixelSize() const;
  View Lens() const;

  std::shared_ptr<Texture> target_;
};

}  // namespace platform
