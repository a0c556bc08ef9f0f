/*
 * Drives map elements, event listeners, the event invoker and the respawn manager as objects
 * spawned from JSON, and compares what they raise with expected text. Element and Runner build the
 * two sides of a contact, and the tests call OnTriggerEnter or OnCollisionEnter directly instead
 * of moving anything. Raised events reach Heard, which turns each into one note; Recorder::Take
 * hands back the notes gathered since it was last called, so its order among the calls matters.
 * The Checkpoints tests judge a respawn by the player's position instead. Spawned objects are
 * stepped before their components are used.
 */
#include "core/events/ges_main.h"
#include "gameplay/elements/gameplay_element.h"
#include "gameplay/maps/map_data_info.h"
#include "gameplay/play/event_force_invoker.h"
#include "gameplay/play/gameplay_event_listener.h"
#include "gameplay/play/respawn_manager.h"
#include "platform/base/format.h"
#include "platform/physics/collider.h"
#include "platform/scene/layers.h"
#include "platform/scene/world.h"
#include "support/app_test.h"
#include "support/recorder.h"

namespace Gameplay {
namespace {

using GlobalEventSystem::ges_Main;
using platform::Ref;
using platform::SceneObject;
using support::Recorder;

/// Notes each event with its arguments: names of objects, vectors as text, "-" for an absent object.
void Heard(const platform::Args& args, const std::string& key) {
  std::string note = key;
  for (const platform::Value& arg : args) {
    // As gives null for a value of another type, so there are two checks: a null pointer means the
    // argument is no object and is written as text, while a reference that holds nothing becomes
    // "-".
    const auto* object = arg.As<Ref<SceneObject>>();
    note += "|" + (object ? (*object ? (*object)->name : "-") : platform::ToText(arg));
  }
  Recorder::Note(note);
}

class MapElements : public support::AppTest {
 protected:
  // The listeners are added before a test spawns anything, so a note from Heard comes ahead of
  // those made by listeners in spawned objects.
  MapElements() {
    for (const char* key :
         {"FinishTrigger", "RespawnTrigger", "LiftTrigger", "TeleportTrigger", "DeadlyTrigger"})
      ges_Main::AddListener(key, &Heard);
  }

  // Splices the given component JSON in beside a trigger box. The name "Element" is part of the
  // expected results: it shows up in notes and is what "Trans" refers to.
  GameplayElement::GameplayElement& Element(const std::string& components) {
    SceneObject& object = Spawn(R"({"name": "Element", "components": {"BoxCollider": {"isTrigger": true}, )" +
                                components + "}}");
    Step();
    return *object.Get<GameplayElement::GameplayElement>();
  }

  // Both runners of a test bear the same name, so a note tells that a runner was passed on but not
  // which one; the checks must take notes after each contact.
  platform::Collider& Runner(const std::string& layer) {
    SceneObject& object =
        Spawn(R"({"name": "Runner", "layer": ")" + layer + R"(", "components": {"BoxCollider": {}}})");
    Step();
    return *object.Get<platform::Collider>();
  }
};

// Each case sends in a runner on the wrong layer first and expects silence, then one on the Player
// layer. The arguments differ by kind: Finish passes on the object that entered, Respawn the
// element itself, Lift its vector and then the runner, Teleport an absent target since none is
// configured, and Deadly nothing. Start raises no event even for the player.
TEST_F(MapElements, EachKindOfElementRaisesItsEventOnlyForObjectsOnItsLayers) {
  struct Case {
    const char* element;
    const char* heard;
  };
  const Case cases[] = {
      {R"("GameplayElement": {"ElementType": "Start"})", ""},
      {R"("GameplayElement": {"ElementType": "Finish"})", "FinishTrigger|Runner "},
      {R"("GameplayElement": {"ElementType": "Respawn"})", "RespawnTrigger|Element "},
      {R"("GameplayElement": {"ElementType": "Lift", "TransmitData": {"Vector": [0, 12, 0]}})",
       "LiftTrigger|(0.0, 12.0, 0.0)|Runner "},
      {R"("GameplayElement": {"ElementType": "Teleport"})", "TeleportTrigger|- "},
      {R"("GameplayElement": {"ElementType": "Deadly"})", "DeadlyTrigger "},
  };
  platform::Collider& player = Runner("Player");
  platform::Collider& other = Runner("Default");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    GameplayElement::GameplayElement& element = Element(c.element);
    // The JSON gives no layer, so the element must have moved itself to Trigger.
    EXPECT_EQ(element.Object().layer, platform::LayerIndex("Trigger"));
    element.OnTriggerEnter(other);
    EXPECT_EQ(Recorder::Take(), "");
    element.OnTriggerEnter(player);
    EXPECT_EQ(Recorder::Take(), c.heard);
    // The element is removed and the world stepped before the next case spawns another under the
    // same name.
    element.Object().Destroy();
    Step();
  }
}

// The three actions of an entry are chosen by argument type. A vector goes to actionVector, a bool
// to actionBool, and an argument of another type, here the object, sets off the plain action.
TEST_F(MapElements, AListenerSendsVectorsBoolsAndTheRestEachToTheirOwnWire) {
  SceneObject& object = Spawn(
      R"json({"name": "Rider", "components": {"GameplayEventListener": {"events": [{"eventKey": "LiftTrigger",
      "action": "Recorder.Note(whole)", "actionVector": "Recorder.Vector", "actionBool": "Recorder.Flag"}]}}})json");
  Step();
  const auto& entry = object.Get<GameplayEventListener>()->events.front();
  ges_Main::Call("LiftTrigger", {platform::Vec3(0, 12, 0), Ref<SceneObject>(&object)});
  EXPECT_EQ(Recorder::Take(), "LiftTrigger|(0.0, 12.0, 0.0)|Rider (0.0, 12.0, 0.0) whole ");
  // Invoked directly, the entry bypasses ges_Main, so no note of Heard appears. An empty list
  // still runs the plain action and also sends true to actionBool, hence "whole yes".
  entry.Invoke({});
  EXPECT_EQ(Recorder::Take(), "whole yes ");
  // A lone bool runs actionBool alone; the plain action stays quiet.
  entry.Invoke({false});
  EXPECT_EQ(Recorder::Take(), "no ");
}

TEST_F(MapElements, AnElementWithoutItsBehaviourOrItsActionSaysSoAndDoesNothing) {
  GameplayElement::GameplayElement& finish = Element(R"("GameplayElement": {"ElementType": "Finish"})");
  EXPECT_EQ(finish.StringType, "Finish");
  EXPECT_EQ(GameplayElement::GameplayElement::GetBehaviorType("Finish"), "GameplayElement.Behaviors.Finish");
  platform::Collider& player = Runner("Player");
  // This must be a reference: the changes below have to reach the cache that the elements
  // themselves read.
  auto& cache = GameplayElement::GameplayElement::Behaviors();
  // A copy by value, since the cached entry is emptied and then erased before it is put back.
  const GameplayElement::BehaviorsInfo kept = cache.at("Finish");

  cache.at("Finish").Methods.clear();
  finish.OnTriggerEnter(player);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Method Action Not Contains For Behavior Finish"));
  // The lookup happens at contact time, so the living element notices the loss and reports it
  // instead of building the entry again. OnCollisionEnter is used here to cover the other way in.
  cache.erase("Finish");
  finish.OnCollisionEnter(player);
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("Behavior Finish Not Contains"));
  EXPECT_EQ(Recorder::Take(), "");

  cache["Finish"] = kept;  // The cache outlives elements: a new one finds the behaviour there.
  Element(R"("GameplayElement": {"ElementType": "Finish"})").OnTriggerEnter(player);
  EXPECT_EQ(Recorder::Take(), "FinishTrigger|Runner ");
}

// The type of a parameter picks the source and, for vectors and transforms, the name narrows it.
// "Position" reads where the element stands, (4, 5, 6), whereas "speed" falls back to the
// transmitted vector, (1, 2, 3). "selfTrans" is the element, "senderTrans" the other object, and
// "target" the object named by "Trans".
TEST_F(MapElements, ParametersAreFilledByTheirTypeAndName) {
  using enum GameplayElement::Behaviors::ParameterType;
  // "Trans" names the element itself, so the values for "target" and "selfTrans" are expected to
  // be the same object.
  GameplayElement::GameplayElement& element = Element(R"("GameplayElement": {"ElementType": "Start",
      "TransmitData": {"Integer": 7, "Float": 2.5, "Vector": [1, 2, 3], "Trans": "Element"}})");
  element.Object().SetPosition({4, 5, 6});
  SceneObject& other = Runner("Player").Object();
  const platform::Args built = element.BuildParameters({{Integer, "a"},
                                                        {Float, "b"},
                                                        {Vector, "Position"},
                                                        {Vector, "speed"},
                                                        {Transform, "selfTrans"},
                                                        {Transform, "senderTrans"},
                                                        {Transform, "target"},
                                                        {Object, "me"},
                                                        {Other, "c"}},
                                                       other);
  ASSERT_EQ(built.size(), 9);
  EXPECT_EQ(*built[0].As<int>(), 7);
  EXPECT_EQ(*built[1].As<float>(), 2.5f);
  EXPECT_EQ(*built[2].As<platform::Vec3>(), platform::Vec3(4, 5, 6));
  EXPECT_EQ(*built[3].As<platform::Vec3>(), platform::Vec3(1, 2, 3));
  EXPECT_EQ(built[4].As<Ref<SceneObject>>()->Get(), &element.Object());
  EXPECT_EQ(built[5].As<Ref<SceneObject>>()->Get(), &other);
  EXPECT_EQ(built[6].As<Ref<SceneObject>>()->Get(), &element.Object());
  EXPECT_EQ(built[7].As<Ref<SceneObject>>()->Get(), &element.Object());
  // A parameter of type Other still takes its place in the list, as an empty value, so the count
  // stays at nine.
  EXPECT_TRUE(built[8].Empty());
}

// Values are stored as text with a type and read when the event is raised. Bools are read in
// either case, "TRUE" as well as "false", but "yes" is refused, as are a decimal comma and
// trailing letters. One unreadable value holds back the whole event.
TEST_F(MapElements, AnInvokerRaisesItsValuesAsTheirTypesOrNothingWhenOneDoesNotRead) {
  struct Case {
    const char* values;
    const char* heard;
  };
  const Case cases[] = {
      {"[]", "FinishTrigger "},
      {R"([{"value": "1.5", "type": "Float"}, {"value": "TRUE", "type": "Bool"}])",
       "FinishTrigger|1.5|True "},
      {R"([{"value": "-7", "type": "Int"}, {"value": "a b", "type": "String"}, {"value": "false", "type": "Bool"}])",
       "FinishTrigger|-7|a b|False "},
      {R"([{"value": "1,5", "type": "Float"}])", ""},
      {R"([{"value": "7x", "type": "Int"}])", ""},
      {R"([{"value": "yes", "type": "Bool"}])", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.values);
    SceneObject& object =
        Spawn(std::string(R"({"components": {"EventForceInvoker": {"eventKey": "FinishTrigger",
        "values": )") +
              c.values + "}}}");
    Step();
    EventForceInvoker& invoker = *object.Get<EventForceInvoker>();
    invoker.Invoke();
    EXPECT_EQ(Recorder::Take(), c.heard);
    // Errors and events exclude each other: an expected note means an empty error list, and an
    // empty expectation means that something was reported.
    EXPECT_EQ(TakeErrors().empty(), *c.heard != '\0');
    // A bool given here replaces the stored values, so the event goes out even in the cases whose
    // values cannot be read.
    invoker.Invoke(false);
    EXPECT_EQ(Recorder::Take(), "FinishTrigger|False ");
    // A string replaces the key and sends no arguments. It is spelled as std::string because a
    // bare literal converts to bool more readily than to a string.
    invoker.Invoke(std::string("RespawnTrigger"));
    EXPECT_EQ(Recorder::Take(), "RespawnTrigger ");
  }
}

// Sets up a map with two spawn points: "Spawn", the map's own, without a radius, and "Ahead" with
// radius 3. The player starts far from both, so any respawn shows as a change of position.
class Checkpoints : public support::AppTest {
 protected:
  Checkpoints() {
    Spawn(R"({"name": "Map", "components": {"MapDataInfo": {"spawnPoint": "Spawn"}},
              "children": [{"name": "Spawn", "position": [1, 0, 2], "rotation": [0, 90, 0], "components": {"SpawnPoint": {}}},
                           {"name": "Ahead", "position": [10, 3, 40], "components": {"SpawnPoint": {"radius": 3}}}]})");
    player = &Spawn(R"({"name": "Player", "position": [50, -20, 50], "components": {"RespawnManager": {}}})");
    Step();
    respawns = player->Get<RespawnManager>();
  }

  SceneObject* player = nullptr;
  RespawnManager* respawns = nullptr;
};

TEST_F(Checkpoints, ARespawnPutsThePlayerOnTheLastCheckpointWithinItsSpread) {
  respawns->RespawnAtLastRespawn(false);
  EXPECT_EQ(player->Position(), platform::Vec3(1, 0, 2)) << "the map's spawn point, radius 0";
  EXPECT_NEAR(player->Euler().y, 90, 1e-3);

  // An empty argument list comes just before the real checkpoint, and the respawns below must
  // still land at "Ahead".
  respawns->SetRespawnPoint({});
  respawns->SetRespawnPoint({Ref<SceneObject>(platform::FindObject("Ahead"))});
  // The landing place varies, so it is sampled twenty times. The spread adds from 0 up to the
  // radius on x and z, giving 10 to 13 and 40 to 43, and leaves the height at exactly 3.
  for (int i = 0; i < 20; ++i) {
    respawns->RespawnAtLastRespawn(false);
    const platform::Vec3 at = player->Position();
    EXPECT_EQ(at.y, 3);
    EXPECT_TRUE(at.x >= 10 && at.x <= 13 && at.z >= 40 && at.z <= 43) << at.x << " " << at.z;
  }

  // A number where an object is expected is reported as an error.
  respawns->SetRespawnPoint({1});
  EXPECT_THAT(TakeErrors(), testing::HasSubstr("no object"));
  // A reset forgets the checkpoint, and the map's own spawn point counts again.
  respawns->ResetRespawns();
  respawns->RespawnAtLastRespawn(false);
  EXPECT_EQ(player->Position(), platform::Vec3(1, 0, 2));
}

// With AutoRespawn at 1, a call with true leaves the player in place until the next Step. With the
// setting at 0 the same call moves the player at once.
TEST_F(Checkpoints, AnAutomaticRespawnWaitsForTheEndOfTheFrame) {
  respawns->SettingChanged("AutoRespawn", 1, true);
  respawns->RespawnAtLastRespawn(true);
  EXPECT_EQ(player->Position(), platform::Vec3(50, -20, 50));
  Step();
  EXPECT_EQ(player->Position(), platform::Vec3(1, 0, 2));

  respawns->SettingChanged("AutoRespawn", 0, true);
  // The player is moved away again, or the second respawn would pass without doing anything.
  player->SetPosition({50, -20, 50});
  respawns->RespawnAtLastRespawn(true);
  EXPECT_EQ(player->Position(), platform::Vec3(1, 0, 2));
}

}  // namespace
}  // namespace Gameplay
