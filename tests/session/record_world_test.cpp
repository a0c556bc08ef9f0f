/*
 * Tests the room record that RoomUpdatesController shares among the players: how writes made
 * before it arrives are merged, which listeners hear of a write, who may replace it and how large
 * it may grow. Writes go through UpdatePackage in the current player's game, while Forge sends the
 * remote calls directly, as a client that skips the sender's checks would. A wait of a second lets
 * messages cross before the other games are compared.
 */
#include <algorithm>

#include "platform/scene/assets/template.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "session/record/room_updates_controller.h"
#include "session_world.h"

namespace session_test {
namespace {

using MultiplierSystem::RoomUpdatesController;
using testing::ElementsAre;
using testing::SizeIs;
using Package = RoomUpdatesController::InfoPackage;

/// Notes down every delivery of the record.
class RecordReader : public platform::Component, public MultiplierSystem::IRoomUpdateListener {
 public:
  static void Describe(platform::Type<RecordReader>&) {}
  std::vector<MultiplierSystem::RoomType> ControlledTypes() override { return types; }
  void RoomInfoUpdated(RoomUpdatesController::Info& info, bool firstInitialization) override {
    firsts.push_back(firstInitialization);
    // Each delivery replaces the copy, so packages shows the latest state while firsts keeps the
    // whole sequence.
    packages = info.packages;
  }

  std::vector<MultiplierSystem::RoomType> types{MultiplierSystem::RoomType::standardMP};
  std::vector<bool> firsts;
  std::vector<Package> packages;
};

VELTO_COMPONENT(RecordReader);

class RecordTest : public SessionWorldTest {
 protected:
  RecordReader& Reader(const std::string& name, std::vector<MultiplierSystem::RoomType> types = {
                                                    MultiplierSystem::RoomType::standardMP}) {
    world.Player(name);
    platform::SceneObject& object =
        platform::Template::Parse(R"({"components": {"RecordReader": {}}})").Instantiate();
    auto* reader = object.Get<RecordReader>();
    // The types have to be in place before registering, since a listener of a mode that is not
    // played must get no first delivery.
    reader->types = std::move(types);
    RoomUpdatesController::RegisterListener(*reader);
    return *reader;
  }

  // Calls the method in the others' games with whatever argument is given. With RpcTarget::Others
  // the sender's own record stays as it was, and the refusals tested are those of the receivers.
  void Forge(const std::string& name, const std::string& method, const platform::Json& argument) {
    world.Player(name);
    RoomUpdatesController::Instance()->Object().Get<platform::realtime::NetworkView>()->Call(
        method, platform::realtime::RpcTarget::Others, {argument});
  }

  void TwoInARoom() {
    ASSERT_TRUE(ArriveWithCharacter("ann"));
    Arrive("bob");
    ASSERT_TRUE(WaitInRoom("bob"));
    world.Wait(1);
  }
};

TEST_F(RecordTest, WritesBeforeTheRecordWaitForItAndThenReachEveryone) {
  Arrive("ann");
  world.Step();
  RoomUpdatesController::UpdatePackage({"LootItem_1", "a"});
  RoomUpdatesController::UpdatePackage({"LootItem_1", "b"});
  ASSERT_TRUE(WaitInRoom("ann"));
  // Both writes used the id LootItem_1, so one package is left, with the later value.
  EXPECT_THAT(RoomUpdatesController::Data()->packages, ElementsAre(Package{"LootItem_1", "b"}));

  Arrive("bob");
  world.Step();
  RoomUpdatesController::UpdatePackage({"MessagesStorage", "hi"});
  ASSERT_TRUE(WaitInRoom("bob"));
  world.Wait(1);
  // Bob's early write joins what the room already held instead of replacing it, and ann's game
  // ends up with the same two packages.
  const auto expected = ElementsAre(Package{"LootItem_1", "b"}, Package{"MessagesStorage", "hi"});
  EXPECT_THAT(RoomUpdatesController::Data()->packages, expected);
  world.Player("ann");
  EXPECT_THAT(RoomUpdatesController::Data()->packages, expected);
}

TEST_F(RecordTest, ListenersHearLocalWritesTwiceAndOthersOnceInTheirModesOnly) {
  TwoInARoom();
  RecordReader& ann = Reader("ann");
  RecordReader& bob = Reader("bob");
  RecordReader& raceOnly = Reader("bob", {MultiplierSystem::RoomType::race});
  EXPECT_THAT(ann.firsts, ElementsAre(true));

  world.Player("ann");
  RoomUpdatesController::UpdatePackage({"LootItem_2", "x"});
  world.Wait(1);
  // One true from registering, then two false for the one local write; bob's list below has a
  // single false for the same write.
  EXPECT_THAT(ann.firsts, ElementsAre(true, false, false));
  EXPECT_THAT(bob.firsts, ElementsAre(true, false));
  // Beside the avatars' own packages, such as their outfits.
  EXPECT_THAT(bob.packages, testing::Contains(Package{"LootItem_2", "x"}));
  EXPECT_THAT(raceOnly.firsts, testing::IsEmpty());
}

TEST_F(RecordTest, OnlyTheMasterReplacesTheRecordAndOnlyWithARecord) {
  TwoInARoom();
  Arrive("cid");
  ASSERT_TRUE(WaitInRoom("cid"));
  world.Wait(1);
  const std::vector<std::string> users = RecordUsers("ann");
  ASSERT_THAT(users, SizeIs(3));

  // Bob is not the master, so his two well-formed calls must change nothing; ann is, but what she
  // sends does not parse as a record.
  Forge("bob", "RoomInfoChanged", R"({"users": [], "packages": []})");
  Forge("bob", "RoomUserDeleted", 1);
  Forge("ann", "RoomInfoChanged", "{not a record");
  world.Wait(1);
  EXPECT_EQ(RecordUsers("cid"), users);
  EXPECT_EQ(RecordUsers("bob"), users);
}

// Each package, and the record as a whole, keeps to a size that always reaches a newcomer in one message.
TEST_F(RecordTest, AWriteOverTheBoundIsRefusedForItsWriterAndNothingElseIsLost) {
  TwoInARoom();
  world.Player("ann").TakeErrors();
  RoomUpdatesController::UpdatePackage({"LootItem_3", "kept"});
  RoomUpdatesController::UpdatePackage(
      {"LootItem_4", std::string(RoomUpdatesController::kMaxPackageBytes + 1, 'x')});
  EXPECT_THAT(world.Player("ann").TakeErrors(),
              ElementsAre(testing::HasSubstr("the package \"LootItem_4\" of 16385 bytes")));
  const std::string big(RoomUpdatesController::kMaxPackageBytes - 100, 'y');
  // Each value has 16384 - 100 = 16284 bytes. Six make 97704 and fit; the seventh would bring
  // 113988 and is refused with a single error.
  for (int i = 0; i < 7; ++i)
    RoomUpdatesController::UpdatePackage({"LootItem_" + std::to_string(10 + i), big});
  EXPECT_THAT(world.Player("ann").TakeErrors(), ElementsAre(testing::HasSubstr("the room record would be")));
  // Sent past the writer's check: 2 * 16284 = 32568 bytes is over the bound for one package, so
  // the receivers must refuse it and keep the old value.
  Forge("bob", "RoomPackagesUpdated",
        platform::ToJson(RoomUpdatesController::PackageGroup{{{"LootItem_3", big + big}}}).Dump());
  world.Wait(1);

  Arrive("cid");
  ASSERT_TRUE(WaitInRoom("cid")) << "the whole record still reaches a newcomer";
  world.Wait(1);
  for (const std::string name : {"ann", "bob", "cid"}) {
    world.Player(name);
    const std::vector<Package>& packages = RoomUpdatesController::Data()->packages;
    EXPECT_THAT(packages, testing::Contains(Package{"LootItem_3", "kept"})) << name;
    EXPECT_EQ(std::ranges::count_if(packages, [&](const Package& package) { return package.value == big; }),
              6)
        << name;
    EXPECT_THAT(packages, testing::Not(testing::Contains(testing::Field(&Package::id, "LootItem_4"))))
        << name;
  }
}

TEST_F(RecordTest, OnePlayerFillsOnlyAShareOfTheRecordAndTheOthersStillWrite) {
  TwoInARoom();
  const std::string big(RoomUpdatesController::kMaxPackageBytes - 100, 'y');
  const auto key = [](int n) { return "LootItem_" + std::to_string(n); };
  // Three packages in one group, 48852 bytes, are too much for one player, and the whole group is
  // dropped: none of its keys turns up at the end.
  Forge(
      "bob", "RoomPackagesUpdated",
      platform::ToJson(RoomUpdatesController::PackageGroup{{{key(20), big}, {key(21), big}, {key(22), big}}})
          .Dump());
  world.Player("bob").TakeErrors();
  // Two of the three fit into bob's share; the third, LootItem_25, gives the one error.
  for (int n = 23; n < 26; ++n) RoomUpdatesController::UpdatePackage({key(n), big});
  EXPECT_THAT(world.Player("bob").TakeErrors(),
              ElementsAre(testing::HasSubstr("that one player's may hold")));
  world.Wait(1);
  world.Player("ann");
  RoomUpdatesController::UpdatePackage({key(3), "kept"});
  world.Wait(1);
  for (const std::string name : {"ann", "bob"}) {
    world.Player(name);
    std::vector<std::string> keys;
    for (const Package& package : RoomUpdatesController::Data()->packages)
      if (package.id.starts_with("LootItem_")) keys.push_back(package.id);
    EXPECT_THAT(keys, testing::UnorderedElementsAre(key(23), key(24), key(3))) << name;
  }
}

}  // namespace
}  // namespace session_test
