/*
 * Steps a world frame by frame and checks when things begin and end: component calls through the
 * trace that Probe writes, routines through the frame numbers they record, and scene loads through
 * the objects that can be found afterwards. Changes made between two steps show their effect in
 * the next one, so each check follows a Step or Wait. The last test needs no frame, as positions
 * are read straight from the parent chain.
 */
#include "platform/scene/probe.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "support/app_test.h"

namespace platform {
namespace {

VELTO_COMPONENT(Probe);

using LifeCycle = support::AppTest;

TEST_F(LifeCycle, RunsFromCreationToDestructionAtTheEndOfTheFrame) {
  const Ref<SceneObject> a = &Spawn(R"({"name": "a", "components": {"Probe": {}},
      "children": [{"name": "b", "active": false, "components": {"Probe": {}}}]})");
  Step();
  // The inactive child notes nothing at all, not even its creation, which waits until it is first
  // activated.
  EXPECT_EQ(TakeTrace(), "a.create a.enable a.start a.update ");

  const Ref<Probe> b = a->Find("b")->Get<Probe>();
  b->Object().SetActive(true);
  // Destroy only marks the object: both probes still update in the next step, and the disable and
  // destroy calls follow after the updates. That is why the reference to b still holds here.
  a->Destroy();
  EXPECT_TRUE(b);
  Step();
  EXPECT_EQ(TakeTrace(),
            "b.create b.enable b.start a.update b.update a.disable b.disable a.destroy b.destroy ");
  EXPECT_TRUE(a.Gone() && b.Gone());
  EXPECT_THROW(b->Note("late"), std::runtime_error);
}

Routine Pause(double seconds) { co_await Seconds(seconds); }

Routine CountFrames(std::vector<std::int64_t>* frames) {
  co_await EndOfFrame();
  frames->push_back(Time::Frame());
  co_await NextFrame();
  frames->push_back(Time::Frame());
  // The pause starts in frame 2 and ends in frame 8, six frames of a sixtieth of a second later.
  // 0.1f is slightly more than 0.1 once widened to double, and that must not cost a seventh frame.
  co_await Pause(0.1f);
  frames->push_back(Time::Frame());
  throw std::runtime_error("stumbled");
}

TEST_F(LifeCycle, RoutinesWaitExactlyAndEndWithTheirObject) {
  Probe& probe = SceneObject::Create("a").Add<Probe>();
  std::vector<std::int64_t> frames;
  probe.StartRoutine(CountFrames(&frames));
  // Ten frames are far less than a second, so this call is still pending when the object is
  // deactivated. Activating it again must not revive the call, and Wait(2) goes well past its
  // time.
  probe.After(1, [] { FAIL() << "ran on an object that was deactivated"; });
  Step(10);
  EXPECT_THAT(frames, testing::ElementsAre(1, 2, 8));
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("stumbled"));

  probe.Object().SetActive(false);
  probe.Object().SetActive(true);
  Wait(2);
}

TEST_F(LifeCycle, ALoadReplacesAllButKeptObjectsAndABrokenOneNothing) {
  Resources::Mount("One.json", R"({"objects": [{"name": "one"}, {"name": "kept"}]})");
  Resources::Mount("Two.json", R"({"objects": [{"name": "two"}]})");
  Resources::Mount("Bad.json",
                   R"({"objects": [{"name": "bad", "components": {"Probe": {"peer": "nobody"}}}]})");
  Scenes::Load("One");
  Step();
  FindObject("kept")->KeepAcrossScenes();

  // Starts as true so that the check for false also proves that the callback ran.
  bool loaded = true;
  Scenes::Load("Bad", [&](bool result) { loaded = result; });
  Step();
  EXPECT_FALSE(loaded);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Bad.json: bad: Probe.peer: there is no object \"nobody\""));
  EXPECT_TRUE(FindObject("one") && !FindObject("bad"));

  Scenes::Load("Two");
  Step();
  EXPECT_TRUE(FindObject("two") && FindObject("kept") && !FindObject("one"));
}

TEST_F(LifeCycle, AChildKeepsItsPlaceInTheWorldWhenItChangesParent) {
  SceneObject& parent = Spawn(R"({"position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
      "children": [{"name": "child", "position": [0, 0, 1]}]})");
  SceneObject& child = *parent.Find("child");
  // The parent doubles (0, 0, 1) to (0, 0, 2), turns it to (2, 0, 0) and adds its own (1, 0, 0),
  // which makes (3, 0, 0).
  EXPECT_LT(glm::distance(child.Position(), Vec3(3, 0, 0)), 1e-5);
  child.SetParent(nullptr);
  parent.SetPosition({9, 9, 9});
  // The child left with its world turn and scale of 2, so one unit forward is two along x: 3 + 2 =
  // 5. Moving the former parent changes nothing.
  EXPECT_LT(glm::distance(child.PointToWorld(kForward), Vec3(5, 0, 0)), 1e-5);
}

}  // namespace
}  // namespace platform
