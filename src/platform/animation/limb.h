#pragma once

#include "platform/scene/scene_object.h"

namespace platform {

/// Where an animator is to put a hand, in the world. With weights of 0 the clips alone decide.
struct IkGoal {
  Vec3 position;
  Quat rotation;
  float positionWeight = 0;
  float rotationWeight = 0;
};

/// Two bones that can reach for a goal: those from `hand`'s grandparent to its parent, and from there to it.
struct Limb {
  static void Describe(Type<Limb>& type);

  /// A goal out of reach is pointed at. Nothing happens without a hand.
  void Reach(const IkGoal& goal) const;

  Ref<SceneObject> hand;
  Vec3 elbow{0, -1, -1};  ///< The way that the elbow points, in the frame of what the limb hangs from.
};

}  // namespace platform
