/*
 * Points the image's sprite at the camera's target texture. The check runs every frame, but the
 * sprite is rebuilt only when the target differs from the texture shown, so a replaced target is
 * picked up by itself.
 */
#include "core/ui/widgets/camera_image.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

VELTO_COMPONENT(CameraImage);

void CameraImage::Describe(platform::Type<CameraImage>& type) { type.Field("camera", &CameraImage::camera); }

void CameraImage::OnLateUpdate() {
  auto* image = Object().Get<platform::Image>();
  if (!image || !camera || camera->textureSize.x <= 0 || camera->textureSize.y <= 0) return;
  const auto& target = camera->Target();
  if (image->sprite.texture == target) return;
  const platform::Vec2 size(static_cast<float>(camera->textureSize.x),
                            static_cast<float>(camera->textureSize.y));
  image->sprite = platform::Sprite{"preview", target, platform::Rect{{0, 0}, size}};
}
