/*
 * Moves an object to and fro along its stops and spins it. Each update works out the place afresh
 * from the starting pose and the elapsed time, so no rounding error builds up in the pose.
 */
#include "platform/physics/path_mover.h"

#include <cmath>

#include "platform/scene/types/type.h"

namespace platform {

VELTO_COMPONENT(PathMover);

void PathMover::Describe(Type<PathMover>& type) {
  constexpr int kBeforeRiders = -50;
  type.Order(kBeforeRiders)
      .Field("path", &PathMover::path)
      .Field("seconds", &PathMover::seconds)
      .Field("pause", &PathMover::pause)
      .Field("phase", &PathMover::phase)
      .Field("spin", &PathMover::spin)
      .Field("held", &PathMover::held);
}

void PathMover::OnStart() {
  home_ = Object().LocalPosition();
  homeRotation_ = Object().LocalRotation();
  // The home pose must be read first, because a phase may already shift the object here.
  Object().SetLocalPosition(home_ + OffsetAt(0));
}

void PathMover::OnUpdate() {
  if (held) return;
  elapsed_ += Time::Delta();
  Object().SetLocalPosition(home_ + OffsetAt(elapsed_));
  // Whole turns are taken off in doubles, before a long run could cost the angle its precision.
  Object().SetLocalRotation(homeRotation_ * FromEuler(glm::mod(glm::dvec3(spin) * elapsed_, 360.0)));
}

Vec3 PathMover::OffsetAt(double time) const {
  if (path.empty() || seconds <= 0) return {};
  const int legs = 2 * static_cast<int>(path.size());
  // Folds the round trip onto the path: with two stops there are four legs, and indices 0 to 4
  // give home, first, second, first, home.
  const auto stop = [&](int index) {
    const int outward = std::min(index % legs, legs - index % legs);
    return outward == 0 ? Vec3() : path[outward - 1];
  };
  const double legSeconds = seconds + std::max(0.0f, pause);
  const double progress = time / legSeconds + glm::fract(phase) * legs;
  const int leg = static_cast<int>(progress);
  // Runs past 1 during the pause, where smoothstep holds it at 1. With 3 seconds and a pause of 1,
  // 3.5 seconds into a leg gives 0.875 * 4 / 3, about 1.17.
  const auto travelled = static_cast<float>((progress - leg) * legSeconds / seconds);
  return Lerp(stop(leg), stop(leg + 1), glm::smoothstep(0.0f, 1.0f, travelled));
}

}  // namespace platform
