#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/input/input.h"
#include "support/world/test_player.h"

namespace platform {
class Json;
}

namespace CharacterModule {
class CharacterManager;
}

namespace play {

/// Runs the current map along its route as a player who knows the way would: forward held, jump held where
/// the route says so, the view turned towards the next point and drift across the way countered. It looks
/// at where the character is, and acts only through the on-screen stick, look zone and jump button, or
/// through the keyboard and the mouse.
class RouteFollower {
 public:
  enum class Hands { touches, keys };

  /// The route of the first of the loaded scenes that has one. Throws `std::runtime_error` when none has.
  RouteFollower(support::TestPlayer& player, Hands hands, const std::filesystem::path& routes,
                const std::vector<std::string>& scenes);

  bool Follows(const support::TestPlayer& player, Hands hands) const {
    return &player == player_ && hands == hands_;
  }

  /// One frame of steering, in the player's game. True once the route's point `until` (-1: its last) has
  /// been reached; `problem` says why it cannot go on.
  bool Steer(int until, std::string* problem);
  /// Lifts every finger.
  void Let();
  std::string Whereabouts() const;

 private:
  enum class How { walk, jump, surf };
  struct Point {
    platform::Vec3 at;
    How how = How::walk;
  };
  struct Finger {
    int id = 0;
    bool down = false;
    platform::Vec2 position;
  };

  static Point ReadPoint(const platform::Json& point, const std::filesystem::path& file);
  CharacterModule::CharacterManager* Character() const;
  void Advance(platform::Vec3 position);
  void Turn(float degrees);
  void ActWithTouches(const platform::Rect& stick, const platform::Rect& lookZone,
                      const platform::Rect& jumpButton, float side, bool jump);
  void ActWithKeys(float side, bool jump);
  void Hold(platform::Key key, bool down);
  void Push(Finger& finger, platform::Vec2 position);
  void Lift(Finger& finger);

  support::TestPlayer* player_;
  Hands hands_;
  std::vector<platform::Key> held_;
  std::string route_;
  std::vector<Point> points_;
  std::size_t next_ = 0;
  Finger stick_{11}, look_{12}, jump_{13};
  std::optional<platform::Vec2> lastPosition_;
  float lastYaw_ = 0, lastTurn_ = 0;
  float degreesPerPixel_ = 0.2f;
};

}  // namespace play
