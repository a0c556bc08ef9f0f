/*
 * Turns an object by hand or by itself, and arranges children in a ring that settles on one of
 * them. ForceRotate applies a manual turn and starts a delay, during which OnUpdate holds
 * AutoRotate back. For the ring, Refresh sets the angle between blocks that AutoRotate needs;
 * AutoRotate then eases towards the nearest block and reports it through SelectBlock.
 */
#include "core/ui/widgets/item_rotater.h"

#include <algorithm>
#include <cmath>

#include "core/ui/selectors/swipe_selector.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace Utility {
namespace {

platform::Quat Turn(platform::Vec3 axis, float degrees) {
  return glm::angleAxis(glm::radians(degrees), axis);
}

// Under the default rounding mode 0.5 gives 0, while 1.5 and 2.5 both give 2.
int RoundHalfToEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

VELTO_COMPONENT(ItemRotater);
VELTO_COMPONENT(KaruselMaker);

void ItemRotater::Describe(platform::Type<ItemRotater>& type) {
  type.Field("target", &ItemRotater::target)
      .Field("autoRotate", &ItemRotater::autoRotate)
      .Field("rotateSpeed", &ItemRotater::rotateSpeed)
      .Field("rotateSensivity", &ItemRotater::rotateSensivity)
      .Field("autoRotateDelay", &ItemRotater::autoRotateDelay)
      .Field("rotateVector", &ItemRotater::rotateVector)
      .Method("Rotate", &ItemRotater::Rotate)
      .Method("ForceRotate", &ItemRotater::ForceRotate)
      .Method("ResetRotation", &ItemRotater::ResetRotation);
}

// Multiplies part by part: (2, 3, 4) and (1, 0, 2) give (2, 0, 8).
platform::Vec3 ItemRotater::MultiplyVectors(const std::vector<platform::Vec3>& vectors) {
  if (vectors.empty()) return {};
  platform::Vec3 product = vectors.front();
  for (std::size_t i = 1; i < vectors.size(); ++i) product *= vectors[i];
  return product;
}

void ItemRotater::OnUpdate() {
  if (forceTimer >= 0) {
    forceTimer -= platform::Time::Delta();
  } else if (autoRotate) {
    AutoRotate();
  }
}

void ItemRotater::Rotate(platform::Vec3 value) {
  if (!target) return;
  const float dt = platform::Time::Delta();
  // The turn is multiplied on the right, so it goes around the target's own up axis. The tilt goes
  // to the first child instead, which keeps that axis free of it; value.x is not used.
  target->SetLocalRotation(target->LocalRotation() * Turn(platform::kUp, value.y * rotateSpeed.y * dt));
  if (!target->Children().empty()) {
    platform::SceneObject& tilted = *target->Children().front();
    tilted.SetLocalRotation(tilted.LocalRotation() * Turn(platform::kForward, value.z * rotateSpeed.z * dt));
  }
}

void ItemRotater::ForceRotate(platform::Vec3 value) {
  forceTimer = autoRotateDelay;
  // A sideways move turns and an upright one tilts: with both sensitivities at 1, (10, 4) becomes
  // (0, 10, -4). Rotate still applies speed and frame time.
  Rotate({0, value.x * rotateSensivity.y, -value.y * rotateSensivity.z});
}

void ItemRotater::ResetRotation() {
  if (target) target->SetLocalEuler({0, 0, 0});
}

void KaruselMaker::Describe(platform::Type<KaruselMaker>& type) {
  type.Base<ItemRotater>()
      .Field("content", &KaruselMaker::content)
      .Field("distanceFromCenter", &KaruselMaker::distanceFromCenter)
      .Field("dir", &KaruselMaker::dir)
      .Method("Refresh", &KaruselMaker::Refresh)
      .Method("SelectBlock", &KaruselMaker::SelectBlock);
}

void KaruselMaker::Refresh() {
  if (!content) return;
  const auto& children = content->Children();
  childs = static_cast<int>(
      std::ranges::count_if(children, [](const platform::SceneObject* child) { return child->Active(); }));
  if (childs == 0) return;
  tempAngle = 360.0f / static_cast<float>(childs);
  // Active children are counted but the first `childs` ones are placed, so the active ones have to
  // come first. Four of them stand at 0, -90, -180 and -270 degrees around `dir`.
  for (int i = 0; i < childs && i < static_cast<int>(children.size()); ++i) {
    platform::SceneObject& holder = *children[static_cast<std::size_t>(i)];
    holder.SetLocalEuler(dir * (-static_cast<float>(i) * tempAngle));
    if (holder.Children().empty()) continue;
    platform::SceneObject& item = *holder.Children().front();
    const platform::Vec3 place = item.LocalPosition();
    item.SetLocalPosition({place.x, place.y, distanceFromCenter});
  }
  // Makes the next SelectBlock send its events even if the index is the same as before.
  lastSelected = -1;
}

void KaruselMaker::AutoRotate() {
  if (tempAngle <= 0) return;
  current = Object().LocalEuler();
  // The length of the angles equals the turn only while the ring turns about a single axis. With
  // four blocks, 100 degrees is 1.11 steps, so block 1 and a goal of 90; 350 degrees gives 4,
  // which SelectBlock takes as block 0 and whose goal is a full turn.
  const int index = RoundHalfToEven(glm::length(current) / tempAngle);
  SelectBlock(index);
  platform::Quat goal = platform::FromEuler(dir * (tempAngle * static_cast<float>(index)));
  // A quaternion and its negative are the same rotation; the flip makes the blend take the shorter
  // way.
  if (glm::dot(goal, Object().LocalRotation()) < 0) goal = -goal;
  const float factor = std::min(platform::Time::Delta() * glm::length(rotateSpeed), 1.0f);
  // Blending shortens the quaternion, so it is brought back to unit length.
  Object().SetLocalRotation(glm::normalize(glm::lerp(Object().LocalRotation(), goal, factor)));
}

void KaruselMaker::SelectBlock(int index) {
  if (index >= childs) index = 0;
  // AutoRotate calls this every frame, so listeners hear only of changes.
  if (index == lastSelected) return;
  lastSelected = index;
  if (!content) return;
  const auto& children = content->Children();
  for (int i = 0; i < childs && i < static_cast<int>(children.size()); ++i) {
    if (auto* events =
            children[static_cast<std::size_t>(i)]->Get<UIElements::SlidingGroups::SelectorElementEvents>())
      events->OnSelectBool.Invoke(i == index);
  }
}

}  // namespace Utility
