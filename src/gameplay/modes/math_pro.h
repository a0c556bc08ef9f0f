#pragma once

#include <vector>

#include "gameplay/modes/border_info.h"

namespace platform {
class SceneObject;
}

namespace Calculations {

/// The plane tests of block footprints, with the fixed tolerances that decide which points count as inside,
/// and a few angle and random-vector helpers.
class MathPro {
 public:
  /// A box around what `target` and its children draw.
  static BorderInfo Border(const platform::SceneObject& target);

  /// Inside when the lines through the point along `direction` and along z both cross the edges an even,
  /// non-zero number of times.
  static bool PointInPolygon(platform::Vec3 point, const std::vector<Line>& edjes, platform::Vec3 direction);
  static bool PointInBorder(platform::Vec3 point, BorderInfo& border);
  /// Whether a few points of the circle around `center` are over the footprint.
  static bool CircleInBorder(platform::Vec3 center, BorderInfo& border, float radius);
  /// Whether the centre or a corner of the square around `center` is over the footprint.
  static bool BoxInBorder(platform::Vec3 center, BorderInfo& border, float scale);

  static platform::Vec3 GenerateDirection(platform::Vec3 a, platform::Vec3 b);
  static float AngleBetweenVectors(platform::Vec3 a, platform::Vec3 b);  ///< In radians.
  static float AngleBetweenVectors(platform::Vec2 a, platform::Vec2 b);
  static bool PointIsInVisibiltyAngle(platform::Vec3 startPoint, platform::Vec3 direction,
                                      platform::Vec3 targetPoint, float angle);
  static bool PointIsInVisibiltyAngle(platform::Vec2 startPoint, platform::Vec2 direction,
                                      platform::Vec2 targetPoint, float angle);
  static platform::Vec3 GenerateRandomVector(platform::Vec3 min, platform::Vec3 max);
  /// Offsets from 0 to `radius` on each axis: never below the centre.
  static platform::Vec3 GenerateRandomPointInSphere(platform::Vec3 center, platform::Vec3 radius);

 private:
  static bool AnyInBorder(platform::Vec3 center, BorderInfo& border, float scale,
                          const std::vector<platform::Vec3>& offsets);
};

}  // namespace Calculations
