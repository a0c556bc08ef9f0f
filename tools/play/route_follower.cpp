/*
 * Turns a recorded list of points into input, one frame per call of Steer. The constructor loads
 * the route; Steer then moves next_ past the points reached, works out a turn and a sideways
 * correction, and passes them to touches or to keys. Push, Lift and Hold remember what is down and
 * send changes alone. The yaw and drag of the last frame are kept to learn how far a pixel turns
 * the view. Let must end a run, or fingers and keys stay down.
 */
#include "route_follower.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "gameplay/character/movement/character_manager.h"
#include "platform/base/json.h"
#include "platform/base/names.h"
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/screen_reader.h"

namespace play {
namespace {

using platform::Vec2;
using platform::Vec3;

// What the follower looks for on the play screen.
constexpr std::string_view kStick = "Stick", kLookZone = "LookZone", kJumpButton = "JumpButton";

constexpr float kArrival = 1.5f;   ///< Metres from a point, on the level, at which it counts as reached.
constexpr float kCorridor = 6.f;   ///< How far to the side a point may be passed and still count.
constexpr float kMostPixels = 80;  ///< Of a look drag in one frame.
constexpr float kFall = 6;         ///< Metres below the route at which a run has fallen off.
constexpr float kKeySide = 0.25f;  ///< Of the stick's side, at which a side key is held instead.

// Degrees from +z towards +x: (0, 0, 1) gives 0 and (1, 0, 0) gives 90.
float Yaw(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// Brings an angle into -180 to 180 so that turns take the short way round: 350 becomes -10.
float Wrapped(float degrees) { return std::remainder(degrees, 360.f); }

// Drops the height; the y of the result is the world's z.
Vec2 Level(Vec3 v) { return {v.x, v.z}; }

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream stream(file, std::ios::binary);
  std::ostringstream text;
  text << stream.rdbuf();
  return text.str();
}

}  // namespace

RouteFollower::Point RouteFollower::ReadPoint(const platform::Json& point,
                                              const std::filesystem::path& file) {
  const platform::Json* at = point.IsObject() ? point.Find("at") : nullptr;
  const platform::Json* how = point.IsObject() ? point.Find("how") : nullptr;
  const std::optional<How> kind =
      how && how->IsString() ? platform::ParseEnum<How>(how->String()) : std::nullopt;
  if (!kind || !at || !at->IsArray() || at->Items().size() != 3 ||
      !std::ranges::all_of(at->Items(), &platform::Json::IsNumber))
    throw std::runtime_error(file.string() +
                             " has a point that is not {\"at\": [x, y, z], \"how\": walk|jump|surf}");
  const platform::Json::Array& xyz = at->Items();
  return {{xyz[0].Number(), xyz[1].Number(), xyz[2].Number()}, *kind};
}

RouteFollower::RouteFollower(support::TestPlayer& player, Hands hands, const std::filesystem::path& routes,
                             const std::vector<std::string>& scenes)
    : player_(&player), hands_(hands) {
  for (const std::string& scene : scenes) {
    const std::filesystem::path file = routes / (scene + ".json");
    // A scene without a file is passed over, but a file that is there and broken throws instead of
    // letting a later scene take its place.
    if (!std::filesystem::exists(file)) continue;
    std::string error;
    const std::optional<platform::Json> json = platform::Json::Parse(ReadFile(file), &error);
    const platform::Json* points = json ? json->Find("points") : nullptr;
    if (!points || !points->IsArray()) throw std::runtime_error(file.string() + " is not a route: " + error);
    for (const platform::Json& point : points->Items()) points_.push_back(ReadPoint(point, file));
    route_ = scene;
    return;
  }
  throw std::runtime_error("none of the loaded scenes has a route");
}

CharacterModule::CharacterManager* RouteFollower::Character() const {
  for (CharacterModule::CharacterManager* character :
       platform::FindAll<CharacterModule::CharacterManager>()) {
    // The first character that is both activated and enabled is taken; with none the result is
    // null, which Steer reports as a problem.
    if (character->activated && character->Enabled()) return character;
  }
  return nullptr;
}

bool RouteFollower::Steer(int until, std::string* problem) {
  CharacterModule::CharacterManager* character = Character();
  const std::optional<platform::Rect> stick = platform::ShownRect(kStick);
  const std::optional<platform::Rect> lookZone = platform::ShownRect(kLookZone);
  const std::optional<platform::Rect> jumpButton = platform::ShownRect(kJumpButton);
  // Keys need none of the controls on the screen. Touches need all three, whose rectangles are
  // dereferenced further down.
  if (!character || (hands_ == Hands::touches && (!stick || !lookZone || !jumpButton))) {
    *problem =
        !character ? "there is nobody to steer" : "the stick, the look zone or the jump button is not shown";
    return false;
  }
  const Vec3 position = character->Object().Position();
  Advance(position);
  // One past the last point wanted: until 3 makes this 4, so points 0 to 3 must be behind. A
  // number beyond the route means its end.
  const std::size_t last = until < 0 ? points_.size() : std::min<std::size_t>(until + 1, points_.size());
  if (next_ >= last) return true;

  const Point& target = points_[next_];
  // The lower end of the current leg, so that a descent is not taken for a fall: on a leg from
  // height 10 down to 4, the run has fallen once it is below -2.
  const float floor = std::min(target.at.y, next_ > 0 ? points_[next_ - 1].at.y : target.at.y);
  if (position.y < floor - kFall) {
    *problem = "fell off the route, " + Whereabouts();
    return false;
  }
  const Vec2 way = Level(target.at - position);
  const float yaw = Yaw(character->Object().Forward());
  const float observed = Wrapped(yaw - lastYaw_);
  // Learns from the drag of the last frame, so it must come before lastYaw_ and lastTurn_ are
  // replaced. Drags under 3 pixels say too little, and the bounds drop turns the wrong way or far
  // too large, such as when the character is set down elsewhere. With 0.2 known, 10 pixels that
  // turned 3 degrees give 0.8 * 0.2 + 0.2 * 0.3 = 0.22.
  if (std::abs(lastTurn_) >= 3 && observed / lastTurn_ > 0.01f && observed / lastTurn_ < 5)
    degreesPerPixel_ = 0.8f * degreesPerPixel_ + 0.2f * observed / lastTurn_;
  lastYaw_ = yaw;
  Turn(Wrapped(glm::degrees(std::atan2(way.x, way.y)) - yaw));

  // The stick's side counters drift, such as that of a moving platform, across the way to the point.
  const Vec2 drift = (Level(position) - lastPosition_.value_or(Level(position))) / platform::Time::Delta();
  // Stored after the drift is taken from it. The first frame has no earlier place, and its drift
  // comes out as zero.
  lastPosition_ = Level(position);
  // A quarter turn clockwise seen from above: heading along +z, right is +x. Within a centimetre
  // of the point there is no direction to normalise, and the zero vector switches the correction
  // off.
  const Vec2 right = glm::length(way) > 0.01f ? Vec2(way.y, -way.x) / glm::length(way) : Vec2();
  const float sideSpeed = character->Setting(CharacterModule::CharacterVariableType::baseSideSpeed);
  // Pushes against the drift: 2 metres a second to the right at a side speed of 6 gives -0.1, a
  // little to the left. Half the stick is the most it takes.
  const float side = glm::clamp(-0.3f * glm::dot(drift, right) / sideSpeed, -0.5f, 0.5f);
  // Held, jump comes again at each landing: the courses are laid out for that.
  const bool jump = target.how == How::jump;
  if (hands_ == Hands::keys) {
    ActWithKeys(side, jump);
  } else {
    ActWithTouches(*stick, *lookZone, *jumpButton, side, jump);
  }
  // Not there yet. With problem left untouched, this false means that steering goes on next frame.
  return false;
}

void RouteFollower::Advance(Vec3 position) {
  // A loop, because one frame can put several close points behind.
  while (next_ < points_.size()) {
    const Vec2 to = Level(points_[next_].at - position);
    // The first point has no leg before it, so the line is drawn from the character itself; such a
    // point is never passed, only arrived at.
    const Vec3 from = next_ > 0 ? points_[next_ - 1].at : position;
    const Vec2 along = Level(points_[next_].at - from);
    // Passed means beyond the point along the leg and less than kCorridor to its side. On a leg
    // from (0, 0) to (0, 10), a character at (4, 11) is 1 beyond and 4 aside, so the point counts.
    // Legs of 0.1 or less are left out, as their direction means little. Height plays no part.
    const bool passed = glm::length(along) > 0.1f && glm::dot(-to, glm::normalize(along)) > 0 &&
                        std::abs(to.x * along.y - to.y * along.x) / glm::length(along) < kCorridor;
    if (glm::length(to) > kArrival && !passed) return;
    ++next_;
  }
}

void RouteFollower::Turn(float degrees) {
  // In pixels, not degrees. Half the remaining angle is asked for, so the view closes in without
  // swinging past: at 0.2 degrees a pixel, 10 degrees ask for 25 pixels, while 90 ask for 225 and
  // get 80.
  lastTurn_ = glm::clamp(0.5f * degrees / degreesPerPixel_, -kMostPixels, kMostPixels);
}

void RouteFollower::ActWithTouches(const platform::Rect& stick, const platform::Rect& lookZone,
                                   const platform::Rect& jumpButton, float side, bool jump) {
  // The look finger rests where it last was, and starts again from the middle near an edge.
  if (!look_.down) Push(look_, lookZone.Center());
  const Vec2 moved = look_.position + Vec2(lastTurn_, 0);
  if (!lookZone.Contains(moved)) {
    Lift(look_);
    // No drag is sent in this frame, so the next one must not learn from it.
    lastTurn_ = 0;
  } else {
    Push(look_, moved);
  }
  // The stick is pushed forward by 0.45 of its size, just inside the edge: 90 pixels on a stick of
  // 200, with side 0.1 adding 9 across.
  Push(stick_, stick.Center() + Vec2(side, 1.f) * stick.size * 0.45f);
  if (jump) {
    Push(jump_, jumpButton.Center());
  } else {
    Lift(jump_);
  }
}

void RouteFollower::ActWithKeys(float side, bool jump) {
  if (lastTurn_ != 0) platform::Input::Push(platform::MouseMotion{{lastTurn_, 0}});
  Hold(platform::Key::W, true);
  // A key is all or nothing, so a weak correction is left out: at a side speed of 6, the drift
  // must exceed 5 metres a second before A or D goes down.
  Hold(platform::Key::A, side < -kKeySide);
  Hold(platform::Key::D, side > kKeySide);
  Hold(platform::Key::Space, jump);
}

void RouteFollower::Hold(platform::Key key, bool down) {
  // held_ lists a key at most once, so the count tells whether it is already as wanted, and
  // nothing is sent twice.
  if (std::ranges::count(held_, key) == (down ? 1 : 0)) return;
  platform::Input::Push(platform::KeyEvent{key, down});
  if (down) {
    held_.push_back(key);
  } else {
    std::erase(held_, key);
  }
}

void RouteFollower::Push(Finger& finger, Vec2 position) {
  const auto phase = finger.down ? platform::TouchPhase::Moved : platform::TouchPhase::Began;
  // A resting finger sends nothing. The first push of a lifted finger goes out as Began, even at
  // its old position.
  if (finger.down && finger.position == position) return;
  platform::Input::Push(platform::Touch{finger.id, phase, position});
  finger.down = true;
  finger.position = position;
}

void RouteFollower::Lift(Finger& finger) {
  if (!finger.down) return;
  platform::Input::Push(platform::Touch{finger.id, platform::TouchPhase::Ended, finger.position});
  finger.down = false;
}

void RouteFollower::Let() {
  for (Finger* finger : {&stick_, &look_, &jump_}) Lift(*finger);
  // Also releases the keys. The loop runs over a copy because Hold erases from held_.
  for (const platform::Key key : std::vector(held_)) Hold(key, false);
}

std::string RouteFollower::Whereabouts() const {
  const CharacterModule::CharacterManager* character = Character();
  // With nobody to steer, the place reads as the default vector. Points are counted from 0, and
  // next_ equals the total once the route is done.
  const Vec3 at = character ? character->Object().Position() : Vec3();
  return fmt::format("on the route of {}, at ({:.1f}, {:.1f}, {:.1f}), heading for point {} of {}", route_,
                     at.x, at.y, at.z, next_, points_.size());
}

}  // namespace play
