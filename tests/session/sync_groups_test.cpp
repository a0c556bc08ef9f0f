/*
 * Checks that the state a networked object's maker gives for a sync group reaches the other games
 * once, is handed to later joiners, and is ignored when it is unreadable or comes from another
 * player. `Painted` serves as both ends of the group, and the fixture mounts its templates in each
 * game that is launched. The tests act in whichever game is current, so they choose a player
 * before they send or look, and wait in between.
 */
#include "platform/scene/assets/resources.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "session/record/sync_manager.h"
#include "session_world.h"

namespace session_test {
namespace {

using MultiplierSystem::MultiplierMainManager;
using testing::ElementsAre;
using testing::IsEmpty;

/// Gives its state as text on the maker's side, and notes what it is given elsewhere.
class Painted : public platform::Component {
 public:
  static void Describe(platform::Type<Painted>& type) {
    // The template refers to these methods by text, so the names here must match its
    // "initialize_action" and "sync_action".
    type.Method("Colour", &Painted::Colour).Method("Paint", &Painted::Paint);
  }
  std::string Colour() { return colour; }
  void Paint(const std::string& given) { received.push_back(given); }

  std::string colour = "red";
  // A list and not just the last value, so that a second delivery of the same colour would show.
  std::vector<std::string> received;
};

VELTO_COMPONENT(Painted);

constexpr char kTemplate[] = R"({
  "name": "Thing",
  "components": {
    "NetworkView": {}, "Painted": {},
    "SyncManager": { "data": { "groups": [
      { "id": "paint", "target": ".:Painted", "initialize_action": "Colour", "sync_action": "Paint" }
    ] } }
  }
})";

class SyncGroupsTest : public SessionWorldTest {
 protected:
  SyncGroupsTest() {
    // The hook that was already set is copied into the capture before the assignment replaces it,
    // and it still runs first at each launch.
    world.onLaunch = [launch = world.onLaunch](support::TestPlayer& player) {
      launch(player);
      platform::Resources::Mount("test/Thing.json", kTemplate);
      std::string quiet = kTemplate;
      // Replacing zero characters inserts the text, so the manager reads `{ "initializeOnStart":
      // false, "data": ...`.
      quiet.replace(quiet.find("\"data\""), 0, "\"initializeOnStart\": false, ");
      platform::Resources::Mount("test/QuietThing.json", quiet);
    };
  }

  /// Both in one room, Ann's character spawned, and Ann's game current.
  bool AnnWithHerCharacterAndBob() {
    Arrive("ann");
    if (!WaitInRoom("ann")) return false;
    SpawnCharacter("ann");
    Arrive("bob");
    if (!WaitInRoom("bob")) return false;
    // Bob was the last to arrive. The tests go on to instantiate in the current game, which has to
    // be Ann's.
    world.Player("ann");
    return true;
  }

  // Leaves that player's game current, so a caller that wants to act for someone else must choose
  // again.
  Painted& ThingOf(const std::string& name) {
    world.Player(name);
    const std::vector<Painted*> things = platform::FindAll<Painted>();
    if (things.size() != 1) throw std::logic_error(name + " does not have the thing");
    return *things.front();
  }
};

TEST_F(SyncGroupsTest, TheMakersStateReachesEveryoneOnceAndLateJoinersFromTheRecord) {
  ASSERT_TRUE(AnnWithHerCharacterAndBob());
  ASSERT_TRUE(MultiplierMainManager::MPInstantiate("test/Thing", {}, {}, 0, false));
  world.Wait(1);
  EXPECT_THAT(ThingOf("bob").received, ElementsAre("red"));

  Arrive("cid");
  ASSERT_TRUE(WaitInRoom("cid"));
  world.Wait(1);
  // Cid came after the first value had gone out, so his "red" has to come from what was kept for
  // the room.
  EXPECT_THAT(ThingOf("cid").received, ElementsAre("red"));

  Painted& made = ThingOf("ann");
  made.colour = "blue";
  made.Object().Get<MultiplierSystem::SyncManager>()->UpdateAllGroups();
  world.Wait(1);
  EXPECT_THAT(ThingOf("ann").received, IsEmpty()) << "the maker never applies its own";
  EXPECT_THAT(ThingOf("bob").received, ElementsAre("red")) << "a group takes only the first value";
}

TEST_F(SyncGroupsTest, GroupsBeyondAnObjectsOwnAndUnreadableStateAreIgnored) {
  ASSERT_TRUE(AnnWithHerCharacterAndBob());
  platform::SceneObject* made = MultiplierMainManager::MPInstantiate("test/QuietThing", {}, {}, 0, false);
  ASSERT_TRUE(made);
  // The updates below must carry the key of Ann's own thing, which ends in the id of its network
  // view.
  const std::string key =
      "SyncManager_" + std::to_string(made->Get<platform::realtime::NetworkView>()->ViewId());
  world.Wait(1);
  EXPECT_THAT(ThingOf("bob").received, IsEmpty()) << "nothing was written yet";

  // `ThingOf` has just made Bob's game current.
  world.Player("ann");
  MultiplierSystem::RoomUpdatesController::UpdatePackage({key, "{not json"});
  world.Wait(1);
  EXPECT_THAT(ThingOf("bob").received, IsEmpty());

  // Another player's word on Ann's thing reaches nobody, and no newcomer through the master's record.
  Arrive("cid");
  ASSERT_TRUE(WaitInRoom("cid"));
  // Relies on Cid's game being current after his arrival, so that this goes out in his name.
  MultiplierSystem::RoomUpdatesController::UpdatePackage(
      {key, R"({"groups": [{"id": "paint", "Data": "purple"}]})"});
  world.Wait(1);
  world.Player("ann");
  MultiplierSystem::RoomUpdatesController::UpdatePackage(
      {key, R"({"groups": [{"id": "paint", "Data": "green"}, {"id": "extra", "Data": "x"}]})"});
  world.Wait(1);
  // A group takes only its first value, so a "purple" let through would have shut out "green". The
  // unreadable text did not use up the group either.
  EXPECT_THAT(ThingOf("bob").received, ElementsAre("green"));
  Arrive("dan");
  ASSERT_TRUE(WaitInRoom("dan"));
  world.Wait(1);
  EXPECT_THAT(ThingOf("dan").received, ElementsAre("green"));
}

}  // namespace
}  // namespace session_test
