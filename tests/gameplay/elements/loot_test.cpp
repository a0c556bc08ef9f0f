/*
 * Exercises loot pick-ups together with the manager that indexes them by id. Room entries keyed
 * "LootItem_" plus an id switch pick-ups off, even when the entry arrives before the pick-up
 * exists. Collecting goes the other way: the item draws an amount, passes an action string to a
 * hook and adds the amount to the manager's totals. The fixture starts the manager first, and then
 * each pick-up in a frame of its own.
 */
#include "gameplay/elements/loot.h"

#include <set>
#include <string>
#include <vector>

#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "support/app_test.h"

namespace Gameplay::LootSystem {
namespace {

using MultiplierSystem::RoomUpdatesController;
using testing::HasSubstr;

class LootTest : public support::AppTest {
 protected:
  LootTest() {
    manager = Spawn(R"({"components": {"LootManager": {}}})").Get<LootManager>();
    Step();
  }

  // The frame run before the return lets the pick-up start, which is when it registers under its
  // id and takes over a state that the manager already holds.
  LootItem& Coin(int id, int ammountMin = 1, int ammountMax = 1) {
    LootItem* item = Spawn(R"({"components": {"LootItem": {"itemId": "soft", "UniqId": )" +
                           std::to_string(id) + R"(, "ammountMin": )" + std::to_string(ammountMin) +
                           R"(, "ammountMax": )" + std::to_string(ammountMax) + "}}}")
                         .Get<LootItem>();
    Step();
    return *item;
  }

  static std::string Taken(int id) { return R"({"id": )" + std::to_string(id) + R"(, "isActive": false})"; }

  LootManager* manager;
};

// A peer's bad write must not keep the pick-ups after it from being taken.
TEST_F(LootTest, AnUnreadablePackageIsLoggedAndTheOthersAreApplied) {
  LootItem& first = Coin(1);
  LootItem& second = Coin(2);
  LootItem& third = Coin(3);
  ASSERT_TRUE(first.IsActive() && second.IsActive() && third.IsActive());

  // The unreadable text sits between two good entries, and one key has no pick-up prefix, so both
  // kinds of skipping are covered.
  RoomUpdatesController::Info info{{},
                                   {{"LootItem_1", Taken(1)},
                                    {"LootItem_2", "not json"},
                                    {"MessagesStorage", "{}"},
                                    {"LootItem_3", Taken(3)}}};
  manager->RoomInfoUpdated(info, true);

  EXPECT_FALSE(first.IsActive());
  EXPECT_TRUE(second.IsActive());
  EXPECT_FALSE(third.IsActive());
  EXPECT_THAT(TakeErrors(), HasSubstr("LootItem_2"));
}

TEST_F(LootTest, AStateThatArrivedFirstIsAppliedWhenThePickUpStarts) {
  RoomUpdatesController::Info info{{}, {{"LootItem_3", Taken(3)}}};
  manager->RoomInfoUpdated(info, true);
  EXPECT_FALSE(Coin(3).IsActive());
  // A pick-up with no stored state starts active, so the result for id 3 comes from its entry and
  // not from a default.
  EXPECT_TRUE(Coin(4).IsActive());
}

TEST_F(LootTest, ACollectGrantsAnAmountFromTheRangeAndCountsIt) {
  std::vector<std::string> actions;
  // The hook captures the local list by reference, so collections that reach it must happen while
  // this test's list is alive.
  platform::Slot<LootHooks>().parseAction = [&](const SectionItemBase& item) {
    actions.push_back(item.itemId + " " + item.action);
  };
  LootItem& fixed = Coin(1, 5, 5);
  fixed.CollectThis();
  EXPECT_EQ(actions, std::vector<std::string>{"soft add;5"});
  // The total counts the amount, 5, and not the one pick-up that gave it.
  EXPECT_EQ(manager->collectedDictionary.at("soft"), 5);

  LootItem& ranged = Coin(2, 5, 10);
  std::set<std::string> seen;
  // The upper bound is left out unless it equals the lower one: 5 to 10 yields 5 through 9, while
  // 5 to 5 yields 5. Two hundred draws make it very unlikely that one of five values is missed.
  for (int i = 0; i < 200; ++i) {
    actions.clear();
    ranged.CollectThis();
    seen.insert(actions.at(0));
  }
  EXPECT_EQ(seen,
            (std::set<std::string>{"soft add;5", "soft add;6", "soft add;7", "soft add;8", "soft add;9"}));
}

TEST_F(LootTest, ASecondPickUpWithTheSameIdIsNotRegistered) {
  LootItem& first = Coin(7);
  Coin(7);
  EXPECT_THAT(TakeErrors(), HasSubstr("two pick-ups have the id 7"));
  // The first holder of an id keeps its place in the index; the newcomer is logged and does not
  // replace it.
  EXPECT_EQ(manager->items.at(7).Get(), &first);
}

}  // namespace
}  // namespace Gameplay::LootSystem
