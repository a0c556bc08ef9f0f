#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

/// When told to, eases its object through a list of local positions and back to the first, where it rests.
class HandsWiggle : public platform::Component {
 public:
  struct Point {
    static void Describe(platform::Type<Point>& type);

    platform::Vec3 point;
    float speed = 0;  ///< The rate of approach, per second.
  };

  static void Describe(platform::Type<HandsWiggle>& type);
  void OnUpdate() override;
  void Wiggle() { point = 1; }

  std::vector<Point> points;
  int point = 0;  ///< The one being approached.
};
