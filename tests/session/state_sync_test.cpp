/*
 * Checks in running games how a character's states and parameters travel from its owner to another
 * player's replica, and which object answers for ownership. `world.Player` picks the game that the
 * following lookups act on, and `world.Wait` runs frames so that what was sent can arrive. The
 * order is therefore to pick the sender, act, wait, pick the receiver and look.
 */
#include "gameplay/character/states/states_controller.h"
#include "platform/scene/world.h"
#include "session_world.h"

namespace session_test {
namespace {

using Gameplay::StatesController;

TEST_F(SessionWorldTest, ReplicasTakeTheOwnersStatesAndParameters) {
  Arrive("ann");
  ASSERT_TRUE(WaitInRoom("ann"));
  StatesController& own = *SpawnCharacter("ann").Get<StatesController>();
  Arrive("bob");
  ASSERT_TRUE(WaitInRoom("bob"));
  world.Wait(1);

  world.Player("ann");
  own.SetState(StatesController::StateType::Mooving, "surfing");
  own.UpdateParameter("forward_velocity", 12);
  world.Wait(1);
  world.Player("bob");
  // Bob has spawned no character of his own, so the single controller in his game has to be the
  // copy of Ann's.
  const std::vector<StatesController*> replicas = platform::FindAll<StatesController>();
  ASSERT_EQ(replicas.size(), 1u);
  EXPECT_EQ(replicas[0]->GetState(StatesController::StateType::Mooving), "surfing");
  ASSERT_TRUE(replicas[0]->FindParameter("forward_velocity"));
  EXPECT_FLOAT_EQ(*replicas[0]->FindParameter("forward_velocity"), 12);

  // What no honest owner sends changes nothing.
  world.Player("ann");
  auto* view = own.Object().Get<platform::realtime::NetworkView>();
  // Called on the view itself, so these arguments go out without passing through `SetState`.
  view->Call("RPC_SyncState", platform::realtime::RpcTarget::Others, {99, "run"});
  view->Call("RPC_SyncState", platform::realtime::RpcTarget::Others, {0, "fly"});
  world.Wait(1);
  world.Player("bob");
  EXPECT_EQ(replicas[0]->GetState(StatesController::StateType::Mooving), "surfing");

  // A replica's own changes stay with it.
  replicas[0]->SetState(StatesController::StateType::Mooving, "idle");
  world.Wait(1);
  world.Player("ann");
  EXPECT_EQ(own.GetState(StatesController::StateType::Mooving), "surfing");
}

TEST_F(SessionWorldTest, OwnershipIsAskedOfTheObjectThatCarriesTheView) {
  Arrive("ann");
  ASSERT_TRUE(WaitInRoom("ann"));
  platform::SceneObject& own = SpawnCharacter("ann");
  EXPECT_TRUE(MultiplierSystem::MultiplierMainManager::IsMine(own));
  EXPECT_FALSE(MultiplierSystem::MultiplierMainManager::IsMine(*own.Find("Hips")));
  // Both lines come from the one question about "Hips". Taking them also empties Ann's list of
  // errors.
  EXPECT_THAT(world.Player("ann").TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("has no network view"),
                                   "<MultiplierMainManager> [IsMine] Target view is null"));
}

}  // namespace
}  // namespace session_test
