/*
 * Tests the item catalogue: lookups, sorting and export, references to items, equipment
 * requirements and the merging of server copies. The fixture mounts four small items, and Equip
 * replaces the inventory hooks, so a test decides what the player wears. Tally is a minimal
 * catalogue whose merge adds numbers, which makes an unwanted second merge visible.
 */
#include <set>

#include "core/data/catalog/inventory_hooks.h"
#include "core/data/catalog/section_item_base.h"
#include "core/data/catalog/total_items_storage.h"
#include "core/data/collections.h"
#include "platform/scene/types/type.h"
#include "support/app_test.h"

namespace Customization {
namespace {

using testing::ElementsAre;
using Ids = std::vector<std::string>;

struct Catalog : support::AppTest {
  Catalog() {
    platform::Resources::Mount("TotalItemsStorage.json", R"({"items": [
        {"id": "hat", "typeInfo": "hairstyle", "displayName": "Hat", "iconName": "h", "requiredItems": ["old", "boy"]},
        {"id": "old", "typeInfo": "skin", "active": false, "sortID": 5},
        {"id": "boy", "typeInfo": "skin", "sortID": 5},
        {"id": "hill", "typeInfo": "map", "sortID": 99999}]})");
  }

  static void Equip(const Ids& skins) {
    // The first hook returns the whole list; the second returns it for the "skin" section and
    // nothing for others.
    platform::Slot<core::InventoryHooks>() = {
        [=] { return skins; }, [=](auto& section) { return section == "skin" ? skins : Ids(); }};
  }
};

TEST_F(Catalog, LookupsKnowInactiveAndTimeLimitedItems) {
  // The second argument leaves out inactive items, so "old" is found only when it is false.
  EXPECT_FALSE(TotalItemsStorage::GetItem("old", true, false));
  EXPECT_TRUE(TotalItemsStorage::GetItem("old", false, false));
  EXPECT_EQ(TotalItemsStorage::GetItem("hat_temp", true, false).value().id, "hat");
  EXPECT_FALSE(TotalItemsStorage::GetItem("hat", true, true).value().TemporaryItem);
  // Repeated suffixes collapse into one: "hat_temp_temp" comes back as "hat_temp", marked as
  // temporary.
  const SectionItem rented = TotalItemsStorage::GetItem("hat_temp_temp", true, true).value();
  EXPECT_EQ(rented.id, "hat_temp");
  EXPECT_TRUE(rented.TemporaryItem);
  EXPECT_THAT(TotalItemsStorage::ActiveItemsDict().at("skin"), ElementsAre("boy"));
}

TEST_F(Catalog, SortsByTypeThenPlaceThenNameAndExportsEveryRow) {
  TotalItemsStorage::Storage().Sort();
  const auto rows = TotalItemsStorage::Storage().Export("").lists.at(0).blocks;
  Ids ids;
  for (const auto& row : rows) ids.push_back(row.id);
  // The type outranks the sortID, so "hill" leads in spite of its 99999. "boy" and "old" share
  // type and sortID, which leaves the name to decide.
  EXPECT_THAT(ids, ElementsAre("hill", "boy", "old", "hat"));
  EXPECT_EQ(rows.back().values.at(2).href, "/icons/h.png");
}

TEST_F(Catalog, AReferenceForwardsToItsItem) {
  auto product =
      platform::ParseRecord<SectionItemBase>(R"({"itemId": "hat", "sortID": 3, "action": "a;;b"})").value();
  EXPECT_EQ(product.displayName(), "Hat");
  EXPECT_EQ(product.SortingId(), 700004);
  EXPECT_THAT(product.Action(false), ElementsAre("a", "", "b"));
  product._displayName = "Offer";
  product.itemId = "missing";
  // Once itemId leads to no item, the reference falls back on its own name and counts as inactive.
  EXPECT_EQ(product.displayName(), "Offer");
  EXPECT_FALSE(product.active());
}

TEST_F(Catalog, RequirementsAndStandInsFollowWhatIsEquipped) {
  const SectionItem& hat = TotalItemsStorage::Items()[0];
  const RenderStep fromList{"a/boy/old", RenderType::ModelFromList};
  const RenderStep fromSection{"skin", RenderType::ModelFromCurrentSelected};
  EXPECT_EQ(fromSection.GenerateRenderInfo(), std::nullopt);
  std::set<std::string> drawn;
  // With nothing equipped the list is drawn from at random. If the draw is even, fifty tries miss
  // a given entry with a chance of (2/3)^50, so all three are practically certain to appear.
  for (int i = 0; i < 50; ++i) drawn.insert(fromList.GenerateRenderInfo().value());
  EXPECT_EQ(drawn.size(), 3);

  Equip({"old"});
  EXPECT_FALSE(hat.RequiredItemsCheck());
  Equip({"old", "boy"});
  EXPECT_TRUE(hat.RequiredItemsCheck());
  // Equipped items end the random draw, and the order of the list decides: "boy" stands before
  // "old" there, though after it among the equipped.
  EXPECT_EQ(fromList.GenerateRenderInfo(), "boy");
  EXPECT_EQ(fromSection.GenerateRenderInfo(), "old");
}

TEST_F(Catalog, ShufflingReachesEveryOrder) {
  std::set<std::vector<int>> orders;
  // Three elements have 3! = 6 orders; with an even shuffle, a hundred tries miss one of them less
  // than once in ten million runs.
  for (int i = 0; i < 100; ++i) {
    std::vector<int> list{1, 2, 3};
    Utility::Extensions::CollectionsExtensions::Shuffle(list);
    orders.insert(list);
  }
  EXPECT_EQ(orders.size(), 6);
}

struct Tally : SortedScriptable {
  static void Describe(platform::Type<Tally>& type) { type.Field("sum", &Tally::sum); }
  // Runs on the local copy and returns that same object, so the merged catalogue is the local one.
  // The cast to a reference throws if the remote copy is of another type.
  Pointer CompareLocalAndRemoteData(const Pointer& remote) override {
    sum += dynamic_cast<Tally&>(*remote).sum;
    return shared_from_this();
  }
  int sum = 0;
};

VELTO_CATALOGUE(Tally);

TEST_F(Catalog, AServerCopyIsMergedOnceAndOnlyBeforeFirstUse) {
  const auto offer = [](const char* json) {
    SortedScriptable::RegisterStorage(SortedScriptable::ParseStorage("Tally", json), "Tally", true, false);
  };
  // Nothing is mounted yet, so this finds no catalogue, and it does not count as the first use:
  // later copies still merge.
  EXPECT_EQ(SortedScriptable::GetStorage<Tally>(), nullptr);
  platform::Resources::Mount("Tally.json", R"({"sum": 1})");
  // The unreadable copy is passed over and does not use up the one merge, so the next gives 1 + 10
  // = 11.
  offer(R"({"sum": "broken"})");
  offer(R"({"sum": 10})");
  EXPECT_EQ(SortedScriptable::GetStorage<Tally>()->sum, 11);
  // The catalogue is in use by now; a merge here would make 111.
  offer(R"({"sum": 100})");
  EXPECT_EQ(SortedScriptable::GetStorage<Tally>()->sum, 11);
}

}  // namespace
}  // namespace Customization
