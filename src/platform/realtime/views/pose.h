#pragma once

#include <optional>

#include "platform/base/json.h"
#include "platform/base/math.h"

namespace platform::realtime {

/// A place in the world as it travels between clients.
struct Pose {
  Vec3 position;
  Quat rotation;

  Json Pack() const;
  static std::optional<Pose> Unpack(const Json& packed);
};

}  // namespace platform::realtime
