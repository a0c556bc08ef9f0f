/*
 * Packs a pose as seven numbers, position x, y, z and then rotation x, y, z, w, and unpacks only
 * what IsPose accepts.
 */
#include "platform/realtime/views/pose.h"

#include "platform/realtime/protocol/message.h"

namespace platform::realtime {

Json Pose::Pack() const {
  Json::Array numbers;
  for (const double number :
       {position.x, position.y, position.z, rotation.x, rotation.y, rotation.z, rotation.w}) {
    numbers.emplace_back(number);
  }
  return numbers;
}

std::optional<Pose> Pose::Unpack(const Json& packed) {
  if (!IsPose(packed)) return {};
  const auto at = [&packed](int index) { return static_cast<float>(packed.Items()[index].Number()); };
  // The Quat constructor takes w first, but the list has it last, hence index 6 in front.
  return Pose{{at(0), at(1), at(2)}, glm::normalize(Quat(at(6), at(3), at(4), at(5)))};
}

}  // namespace platform::realtime
