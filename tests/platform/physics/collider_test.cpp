/*
 * Checks what rays and overlaps find among colliders, and what colliders tell the listeners on
 * their objects. Queries are asked right after a change, mostly without stepping a frame. For
 * contacts, the tests step frames and then empty a ContactDiary, so every look at it shows what
 * came since the last one.
 */
#include "platform/physics/character_controller.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/queries.h"
#include "platform/scene/types/type.h"
#include "support/app_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ContactDiary : public Component, public ContactListener {
 public:
  void OnTriggerEnter(Collider& other) override { notes_.push_back("enter " + other.Object().name); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { notes_.push_back("exit " + other.Object().name); }
  void OnCollisionEnter(Collider& other) override { notes_.push_back("bump " + other.Object().name); }
  std::vector<std::string> Take() { return std::exchange(notes_, {}); }

  int stays = 0;

 private:
  std::vector<std::string> notes_;
};

class ColliderTest : public support::AppTest {
 protected:
  CharacterController& SpawnRunner() {
    return *Spawn(R"({"name": "Runner", "components": {"CharacterController": {}}})")
                .Get<CharacterController>();
  }
  // Gives the name of the first object straight below, or an empty string if the ray meets
  // nothing.
  static std::string FirstBelow(Vec3 origin, const ColliderFilter& filter = {}) {
    const auto hit = Raycast(origin, -kUp, kEndlessRay, filter);
    return hit ? hit->collider->Object().name : "";
  }
};

TEST_F(ColliderTest, RaysMeetEachShapeFromOutsideOnly) {
  // Each shape comes with the point where a ray from above should meet it, at double scale. The
  // box has its centre at 1 and half a unit above that, so its top is at 1.5 * 2 = 3.
  const std::pair<std::string, Vec3> shapes[] = {
      {R"("BoxCollider": {"center": [0, 1, 0]})", {0, 3, 0}},
      {R"("SphereCollider": {"radius": 2})", {0, 4, 0}},
      {R"("CapsuleCollider": {"height": 5})", {0, 5, 0}},
      {R"("MeshCollider": {"shape": "wedge", "size": [1, 1, 4], "center": [0, 0, -1]})", {0, 0.5, 0}}};
  for (const auto& [collider, top] : shapes) {
    SCOPED_TRACE(collider);
    // The negative x scale mirrors the shape, which turns the winding of triangles round. The
    // normal must point up all the same.
    SceneObject& object = Spawn(R"({"scale": [-2, 2, 2], "components": {)" + collider + "}}");
    // The direction is 3 long, yet the distance below is expected in world units, not in multiples
    // of it.
    const auto hit = Raycast({0, 10, 0}, {0, -3, 0});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(glm::distance(hit->point, top), 0, 1e-4);
    EXPECT_NEAR(hit->distance, 10 - top.y, 1e-4);
    EXPECT_GT(hit->normal.y, 0.9);
    // This ray ends 0.1 short of the surface.
    EXPECT_FALSE(Raycast({0, 10, 0}, -kUp, 9.9f - top.y));

    const Vec3 inside = top - kUp * 0.5f;
    // Half a unit under the surface a ray no longer meets the shape, while an overlap still finds
    // it: it is solid, not a shell.
    EXPECT_FALSE(Raycast(inside, -kUp));
    EXPECT_EQ(Overlapping({inside, inside, 0.01}).size(), 1u);
    EXPECT_THAT(Overlapping({top + kUp, top + kUp, 0.9}), IsEmpty());
    // Switched off, it leaves the place at the origin to the next shape.
    object.SetActive(false);
  }
}

TEST_F(ColliderTest, QueriesFollowChangesAtOnce) {
  SceneObject& tower = Spawn(R"({"children": [
      {"name": "Low", "layer": "Surf", "components": {"BoxCollider": {}}},
      {"name": "High", "position": [0, 3, 0], "components": {"MeshCollider": {}}},
      {"name": "Zone", "position": [0, 6, 0], "components": {"BoxCollider": {"isTrigger": true}}}]})");
  const Vec3 sky(0, 20, 0);
  EXPECT_EQ(FirstBelow(sky), "High");
  // Zone is the topmost of the three, but a trigger is passed over unless the filter asks for it.
  EXPECT_EQ(FirstBelow(sky, {.triggers = true}), "Zone");
  EXPECT_EQ(FirstBelow(sky, {LayerMask::Only(LayerIndex("Surf"))}), "Low");

  // The new triangle lies around x 5, away from the ray at x 0. Moving the tower by -5 brings it
  // under the ray and takes Low out of it.
  const Vec3 triangle[] = {{4, 0, -1}, {5, 0, 1}, {6, 0, -1}};
  tower.Find("High")->Get<MeshCollider>()->SetTriangles(triangle);
  EXPECT_EQ(FirstBelow(sky), "Low");
  tower.SetPosition({-5, 0, 0});
  EXPECT_EQ(FirstBelow(sky), "High");
  tower.Find("High")->Get<Collider>()->SetEnabled(false);
  EXPECT_EQ(FirstBelow(sky), "");
  // Back at the origin, Low would be under the ray again, so the empty answer shows that it is
  // gone.
  tower.SetPosition({});
  tower.Find("Low")->Destroy();
  Step();
  EXPECT_EQ(FirstBelow(sky), "");
}

TEST_F(ColliderTest, NoSpeedSkipsAThinTriggerButATeleportDoes) {
  auto& line = Spawn(R"({"position": [0, 0, 10.9], "components": {"BoxCollider": {"isTrigger": true,
      "size": [4, 4, 0.01]}}})")
                   .Add<ContactDiary>();
  CharacterController& runner = SpawnRunner();
  // Twelve steps must take the runner past z 10.9, so a step is about a unit long against a
  // trigger 0.01 thick.
  for (int frame = 0; frame < 12; ++frame) {
    runner.Move(kForward * 100.0f * Time::Delta());
    Step();
  }
  EXPECT_THAT(line.Take(), ElementsAre("enter Runner", "exit Runner"));

  // Setting the position jumps back across the line. The empty move and the step after it must not
  // take that for a crossing.
  runner.Object().SetPosition({});
  runner.Move({});
  Step();
  EXPECT_THAT(line.Take(), IsEmpty());
}

TEST_F(ColliderTest, ARoamingTriggerNoticesSolidsOnItsLayers) {
  Spawn(R"({"name": "Pond", "layer": "Water", "components": {"BoxCollider": {}}})");
  SceneObject& rock = Spawn(R"({"name": "Rock", "components": {"BoxCollider": {"size": [9, 9, 9]}}})");
  // Pond and Rock both lie on the lens, but its layers are all except Water, so Rock alone is
  // noted.
  auto& lens = Spawn(R"({"components": {"SphereCollider": {"isTrigger": true, "roaming": true,
      "meets": ["*", "!Water"]}}})")
                   .Add<ContactDiary>();
  Step(3);
  EXPECT_THAT(lens.Take(), ElementsAre("enter Rock"));
  // The frame of the enter counts as a stay too, which makes three in three frames.
  EXPECT_EQ(lens.stays, 3);

  rock.SetActive(false);
  Step();
  EXPECT_THAT(lens.Take(), ElementsAre("exit Rock"));
  rock.SetActive(true);
  Step();
  // Unlike switching off, destroying the rock brings no exit, so the enter from the step before is
  // the single note.
  rock.Destroy();
  Step(2);
  EXPECT_THAT(lens.Take(), ElementsAre("enter Rock"));
}

TEST_F(ColliderTest, ASolidHearsOfEachLandingOnceAndCharactersStopNobody) {
  auto& pad = Spawn(R"({"position": [0, -4, 0], "components": {"BoxCollider": {}}})").Add<ContactDiary>();
  // The sphere hangs between the runner and the pad, and the first move has to pass through it.
  Spawn(R"({"position": [0, -2.2, 0], "components": {"SphereCollider": {"roaming": true}}})");
  CharacterController& runner = SpawnRunner();
  // The runner lands, rests for two moves, rises and lands again. Resting brings no news, so five
  // moves make two bumps.
  for (const float rise : {-5.f, -1.f, -1.f, 1.f, -2.f}) {
    runner.Move(kUp * rise);
    Step();
    EXPECT_EQ(runner.IsGrounded(), rise < 0);
  }
  EXPECT_THAT(pad.Take(), ElementsAre("bump Runner", "bump Runner"));
}

}  // namespace
}  // namespace platform
