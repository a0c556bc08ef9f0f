/*
 * Moves the object toward the current point each frame. Wiggle sets the index to 1; it then climbs
 * as points are reached and returns to 0.
 */
#include "gameplay/character/extras/hands_wiggle.h"

#include "platform/scene/types/type.h"

VELTO_COMPONENT(HandsWiggle);

void HandsWiggle::Point::Describe(platform::Type<Point>& type) {
  type.Field("point", &Point::point).Field("speed", &Point::speed);
}

void HandsWiggle::Describe(platform::Type<HandsWiggle>& type) {
  type.Field("points", &HandsWiggle::points).Method("Wiggle", &HandsWiggle::Wiggle);
}

void HandsWiggle::OnUpdate() {
  constexpr float kCloseEnough = 0.01f;
  if (point < std::ssize(points)) {
    const Point& goal = points[point];
    Object().SetLocalPosition(
        platform::Lerp(Object().LocalPosition(), goal.point, platform::Time::Delta() * goal.speed));
    // Index 0 never advances, which is what lets the object rest there.
    if (point > 0 && glm::distance(Object().LocalPosition(), goal.point) < kCloseEnough) ++point;
  }
  // Also catches Wiggle on a list shorter than two.
  if (point >= std::ssize(points)) point = 0;
}
