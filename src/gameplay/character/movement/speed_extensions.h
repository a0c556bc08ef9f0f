#pragma once

#include "core/events/filters.h"
#include "platform/base/math.h"

namespace platform {
class CharacterController;
}

/// The vector and angle arithmetic that movement and the cameras share.
namespace CharacterModule::SpeedExtensions {

/// `velocity` through the inverse of the matrix with the columns i, j and k.
platform::Vec3 CalculateVelocityDirection(platform::Vec3 velocity, platform::Vec3 i, platform::Vec3 j,
                                          platform::Vec3 k);

/// In radians. Angles under about 2.5 degrees count as none.
float AngleBetweenVectors(platform::Vec3 a, platform::Vec3 b);
float AngleBetweenVectors(platform::Vec2 a, platform::Vec2 b);

/// Points up the slope; zero on one that is flatter than `minAngle` degrees.
platform::Vec3 InclinedAceleration(platform::Vec3 normal, float gravity, float minAngle, float friction);

/// The height of the centre of the capsule's lower sphere.
float Bottom(const platform::CharacterController& controller, float scale);

/// Turns an angle from 0 to 360 into the signed angle, negated: 350 is 10, and 10 is -10.
float Corrected(float value);
platform::Vec3 CorrectedAngle(platform::Vec3 value);

/// Holds a value within its borders. With `correctedAngle` those apply to the `Corrected` value.
float MinMaxCompared(float value, float min, float max, bool correctedAngle);
platform::Vec3 CalculateWithBorders(platform::Vec3 value, platform::Vec3 min, platform::Vec3 max,
                                    const Utility::BoolVector& hasBorders, bool correctedAngle);

}  // namespace CharacterModule::SpeedExtensions
