/*
 * Works out what each running camera shows and in which order they draw. `Lens` builds the eye and
 * matrix on which `Sees`, `WorldToScreen` and `CurrentView` all rest, with its proportions taken
 * from the texture or else the screen. `CurrentView` then adds layers, backdrop, target and
 * atmosphere.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

#include "platform/input/screen.h"
#include "platform/render/environment.h"
#include "platform/render/frustum.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace platform {

VELTO_COMPONENT(Camera);

void Camera::Describe(Type<Camera>& type) {
  type.Field("fieldOfView", &Camera::fieldOfView)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("layers", &Camera::layers)
      .Field("order", &Camera::order)
      .Field("backdrop", &Camera::backdrop)
      .Field("color", &Camera::color)
      .Field("textureSize", &Camera::textureSize);
}

std::vector<Camera*> Camera::AllRunning() {
  std::vector<Camera*> cameras = FindAll<Camera>();
  std::erase_if(cameras, [](const Camera* camera) { return !camera->Running(); });
  // A stable sort leaves cameras of equal order in the sequence in which they were found.
  std::ranges::stable_sort(cameras, {}, &Camera::order);
  return cameras;
}

Camera* Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : AllRunning()) {
    // There is no early exit, so a later camera replaces an earlier one.
    if (!camera->HasTarget() && camera->backdrop != Backdrop::none) main = camera;
  }
  return main;
}

const std::shared_ptr<Texture>& Camera::Target() {
  if (!HasTarget()) {
    target_ = nullptr;
  } else if (!target_ || target_->Size() != textureSize) {
    // A change of size makes a new texture; whoever still holds the old pointer keeps the old one.
    target_ = std::make_shared<Texture>(Texture::Drawn(textureSize));
  }
  return target_;
}

bool Camera::Sees(const Bounds& bounds) const { return Frustum(Lens().WorldToClip()).Sees(bounds); }

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const View lens = Lens();
  const Vec4 clip = lens.aroundEyeToClip * Vec4(point - lens.eye, 1);
  // `w` is the distance ahead. At 0 the division is impossible, so the point is put at the centre:
  // (400, 300) in a picture of 800 by 600.
  const Vec2 offset = clip.w == 0 ? Vec2() : Vec2(clip) / clip.w;
  return {(offset + 1.0f) * 0.5f * PixelSize(), clip.w};
}

View Camera::CurrentView() {
  View view = Lens();
  view.layers = layers.bits;
  view.sky = backdrop == Backdrop::sky;
  if (backdrop == Backdrop::color) view.background = color;
  view.target = Target();

  // A preview looks the same in every scene.
  const Environment* environment = Object().Get<Environment>();
  // A camera that draws into a texture and has no environment of its own keeps the default
  // atmosphere of `View`.
  if (!environment && !view.target) environment = Environment::OfScene();
  if (environment) view.atmosphere = environment->atmosphere;
  return view;
}

Vec2 Camera::PixelSize() const { return HasTarget() ? Vec2(textureSize) : Vec2(Screen::Size()); }

View Camera::Lens() const {
  // At least one pixel each way, so that a screen of no height does not divide by zero.
  const Vec2 size = glm::max(PixelSize(), 1.0f);
  const float angle = glm::radians(std::clamp(fieldOfView, 1.0f, 179.0f));
  const Mat4 projection = glm::perspectiveLH_NO(angle, size.x / size.y, nearClip, farClip);
  // Only the rotation enters the matrix, so points must have the eye subtracted first, as
  // `WorldToScreen` does.
  return {.eye = Object().Position(),
          .aroundEyeToClip = projection * glm::mat4_cast(glm::inverse(Object().Rotation()))};
}

}  // namespace platform
