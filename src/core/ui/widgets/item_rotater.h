#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace Utility {

/// Turns a preview model slowly by itself, and by drags: a sideways drag turns it about its upright axis, an
/// upward one tilts its first child. After a drag it waits a moment before it turns by itself again.
class ItemRotater : public platform::Component {
 public:
  static void Describe(platform::Type<ItemRotater>& type);
  static platform::Vec3 MultiplyVectors(const std::vector<platform::Vec3>& vectors);

  void OnUpdate() override;
  void Rotate(platform::Vec3 value);
  void ForceRotate(platform::Vec3 value);
  void ResetRotation();
  virtual void AutoRotate() { Rotate(rotateVector); }

  platform::Ref<platform::SceneObject> target;
  bool autoRotate = true;
  platform::Vec3 rotateSpeed{0, 30, 30};     ///< Degrees a second for each unit of input.
  platform::Vec3 rotateSensivity{1, 12, 6};  ///< Per unit of a drag step.
  float autoRotateDelay = 1.5f;              ///< Seconds without a drag before it turns by itself.
  float forceTimer = 0;
  platform::Vec3 rotateVector{0, 1, 0};
};

/// A ring of items about a centre that can be dragged round and settles on the nearest item, which it tells
/// that it is selected; the others hear that they are not.
class KaruselMaker : public ItemRotater {
 public:
  static void Describe(platform::Type<KaruselMaker>& type);

  void Refresh();
  void SelectBlock(int index);
  void AutoRotate() override;

  platform::Ref<platform::SceneObject> content;
  float distanceFromCenter = 2;
  platform::Vec3 dir{0, 1, 0};
  float tempAngle = 0;
  int childs = 0;
  platform::Vec3 current;
  int lastSelected = -1;
};

}  // namespace Utility
