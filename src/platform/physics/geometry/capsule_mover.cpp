#include "platform/physics/geometry/capsule_mover.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/geometry/way_out.h"

namespace platform {
namespace {

constexpr int kMaxSlides = 5;
constexpr double kNoMotion = 1e-7;
constexpr double kGroundNormalY = 0.2;   // Whatever is steeper than 78 degrees is a wall at any slope limit.
constexpr double kSameSlope = 0.95;      // The cosine of the sharpest bend that is followed downhill.
constexpr double kFollowMargin = 0.03;   // Units that the ground may drop away beyond its slope.
constexpr double kWallPointLift = 0.01;  // Keeps rounding from turning a wall's contact into ground.

enum class Pass { Carry, Up, Sideways, Down };

DVec3 Level(DVec3 vector) { return {vector.x, 0, vector.z}; }
DVec3 AlongPlane(DVec3 motion, DVec3 normal) { return motion - normal * glm::dot(motion, normal); }

/// What is left of a motion that has met the plane `normal`, and before it the plane `previous`.
DVec3 Deflect(DVec3 motion, DVec3 normal, const std::optional<DVec3>& previous) {
  const DVec3 slid = AlongPlane(motion, normal);
  if (!previous || glm::dot(slid, *previous) >= -kNoMotion) return slid;
  const DVec3 crease = glm::cross(normal, *previous);
  const double lengthSquared = glm::dot(crease, crease);
  return lengthSquared > 1e-12 ? crease * (glm::dot(motion, crease) / lengthSquared) : DVec3();
}

/// How far the slope of the last move may have fallen away under this one.
double FollowDistance(const MoveRequest& request) {
  if (!request.footing || request.motion.y > 0) return 0;
  const DVec3 normal = request.footing->normal;
  return std::max(0.0, glm::dot(Level(request.motion), normal) / normal.y) + kFollowMargin;
}

/// The state of one move through its passes.
class Move {
 public:
  Move(const MoveRequest& request, const SolidFinder& findSolids)
      : request_(request),
        findSolids_(findSolids),
        walkableNormalY_(std::cos(glm::radians(request.slopeLimit)) - 1e-6),
        around_(findSolids, Reach()) {
    result_.path.reserve(8);
    result_.path.emplace_back();
  }

  MoveResult Run() && {
    Slide(request_.carried, Pass::Carry);
    GetUnstuck();
    const DVec3 start = result_.offset;
    const DVec3 vertical(0, request_.motion.y, 0);
    if (vertical.y > 0) Slide(vertical, Pass::Up);
    Slide(Level(request_.motion), Pass::Sideways);
    if (vertical.y < 0) Slide(vertical, Pass::Down);
    if (!result_.grounded) FollowSlope();
    result_.travelled = result_.offset - start;
    return std::move(result_);
  }

 private:
  Capsule Body() const { return request_.capsule.Moved(result_.offset); }

  Bounds Reach() const {
    const double reach = glm::length(request_.carried) + glm::length(Level(request_.motion)) +
                         std::abs(request_.motion.y) + FollowDistance(request_);
    return Body().Grown(reach + Surroundings::kGraze).Box();
  }

  void Advance(DVec3 step) {
    if (step == DVec3()) return;
    result_.offset += step;
    result_.path.push_back(result_.offset);
  }

  void GetUnstuck() {
    if (!around_.DeepestOverlap(Body()) && !around_.Encloses(Body().Center())) return;
    Advance(WayOut(Body(), findSolids_));
    around_ = Surroundings(findSolids_, Reach());
  }

  void Slide(DVec3 motion, Pass pass) {
    const DVec3 wish = motion;
    std::optional<int> carrier;
    if (pass == Pass::Carry && request_.footing) carrier = request_.footing->body;
    std::optional<DVec3> previous;
    for (int slide = 0; slide < kMaxSlides && glm::dot(motion, wish) > kNoMotion * kNoMotion; ++slide) {
      const auto blocker = around_.FirstBlocker(Body(), motion, carrier);
      if (!blocker) return Advance(motion);
      Advance(motion * blocker->impact.fraction);

      DVec3 normal = blocker->impact.separation.normal;
      const bool walkable = Touch(*blocker, pass);
      if (pass == Pass::Down && walkable) return;
      if (pass == Pass::Sideways && !walkable && normal.y > 0) normal = glm::normalize(Level(normal));
      motion = Deflect(motion * (1 - blocker->impact.fraction), normal, previous);
      previous = normal;
    }
  }

  void FollowSlope() {
    const DVec3 drop(0, -FollowDistance(request_), 0);
    if (drop.y == 0) return;
    const auto blocker = around_.FirstBlocker(Body(), drop);
    if (!blocker || glm::dot(blocker->impact.separation.normal, request_.footing->normal) < kSameSlope)
      return;
    Advance(drop * blocker->impact.fraction);
    Touch(*blocker, Pass::Down);
  }

  /// Records a contact, and tells whether it can be walked on.
  bool Touch(const Surroundings::Blocker& blocker, Pass pass) {
    const Separation& touch = blocker.impact.separation;
    if (touch.normal.y <= kGroundNormalY) {
      const double height = std::max(touch.point.y, Body().a.y + kWallPointLift);
      Report({{touch.point.x, height, touch.point.z}, touch.normal, blocker.body});
      return false;
    }
    const Footing footing = around_.FootingOn(blocker);
    Report({touch.point, footing.normal, blocker.body, footing.onEdge});
    const bool walkable = footing.normal.y >= walkableNormalY_;
    if (pass == Pass::Down) result_.grounded = true;
    if (pass == Pass::Down && walkable) result_.footing = footing;
    return walkable;
  }

  /// A surface that several passes meet is reported once, in the place of its last touch.
  void Report(const MoveContact& contact) {
    std::erase_if(result_.contacts, [&](const MoveContact& earlier) {
      return earlier.body == contact.body && glm::dot(earlier.normal, contact.normal) > kSameSlope;
    });
    result_.contacts.push_back(contact);
  }

  const MoveRequest& request_;
  const SolidFinder& findSolids_;
  double walkableNormalY_;
  MoveResult result_;
  Surroundings around_;
};

}  // namespace

MoveResult MoveCapsule(const MoveRequest& request, const SolidFinder& findSolids) {
  return Move(request, findSolids).Run();
}

}  // namespace platform
