/*
 * Drives CustomizationMain against a small catalogue to check how items are granted, worn, rented
 * and announced. The static calls change records in the shared SavingStorage, which the tests read
 * back as text. Typed grants also leave chains with the notification manager that the fixture puts
 * into the scene, and badge elements count those chains. Rented copies live under an id ending in
 * _temp; the tests move the clock past their end and then make a call that clears them out.
 */
#include "core/app/server_time_pinger.h"
#include "core/data/catalog/total_items_storage.h"
#include "core/save/store/saving_storage.h"
#include "core/ui/badges/notification_2d_manager.h"
#include "economy/inventory/customization_initializator.h"
#include "economy/inventory/customization_main.h"
#include "economy_test.h"
#include "platform/scene/preferences.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace Customization {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Utility::SavePriority;
using Utility::SavingStorage;
using Ids = std::vector<std::string>;

// The expectations read SavingStorage straight after the call, so a grant has to be visible there
// at once even at this priority.
constexpr auto kLater = SavePriority::NotImportant;

// The catalogue holds one item for each special case: old is inactive, cap requires girl, and set
// is a kit whose parts name girl as an item and bun/boots as a list.
struct Inventory : support::EconomyTest {
  Inventory() {
    Catalogue("TotalItemsStorage", R"({"items": [
        {"id": "boy", "typeInfo": "skin"}, {"id": "girl", "typeInfo": "skin"}, {"id": "hero", "typeInfo": "skin"},
        {"id": "kid", "typeInfo": "skin"}, {"id": "old", "typeInfo": "skin", "active": false},
        {"id": "cap", "typeInfo": "hairstyle", "requiredItems": ["girl"]}, {"id": "bun", "typeInfo": "hairstyle"},
        {"id": "boots", "typeInfo": "shoes"},
        {"id": "set", "typeInfo": "kit", "renderOptions": [{"optionId": "model", "renderSteps": [{"renderInfo": "m"}]},
            {"optionId": "parts", "renderSteps": [{"renderInfo": "skin/girl", "renderType": "ItemInfo"},
                                                  {"renderInfo": "bun/boots", "renderType": "ModelFromList"}]}]}]})");
    // Chains() dereferences the manager's Instance(), so a manager has to be in the scene before a
    // test body runs.
    platform::SceneObject::Create("Badges").Add<Notification2d::Notification2dManager>();
    Step();
  }

  // Puts the count and the tags into one string, so "3 skin" checks both. A missing record reads
  // "none", which keeps it apart from a record that is still there with a count of 0.
  static std::string Record(const std::string& id) {
    const auto record = SavingStorage::TryGetValue(id);
    if (!record) return "none";
    std::string text = record->info;
    for (const std::string& tag : record->filters) text += " " + tag;
    return text;
  }
  // Refers to the manager's own list in order of arrival, so each call sees what was added or
  // dropped since.
  static const Ids& Chains() { return Notification2d::Notification2dManager::Instance()->notificationChains; }
  static SectionItem Item(const std::string& id) {
    return TotalItemsStorage::GetItem(id, true, true).value();
  }
};

TEST_F(Inventory, GrantsCountTagAndAnnounceTheirItems) {
  CustomizationMain::AddItem("boy", 1, "skin", kLater);
  CustomizationMain::AddItem("boy", 2, "skin", kLater);
  // With no type given, the record gets no tag and no chain is announced.
  CustomizationMain::AddItem("map_1", 1, std::nullopt, kLater);
  EXPECT_EQ(Record("boy"), "3 skin");
  EXPECT_EQ(Record("map_1"), "1");
  // The two grants of boy add up to 1 + 2 = 3 but leave a single chain.
  EXPECT_THAT(Chains(), ElementsAre("customization/skins/boy"));

  // Within one batch a repeated id is not summed: girl ends at 4, not 5. A batch also announces
  // the section once instead of the item, and x, having no type, announces nothing.
  CustomizationMain::AddItems(
      {{"girl", 1, "skin"}, {"girl", 4, "skin"}, {"bun", 1, "hairstyle"}, {"x", 1, {}}}, kLater);
  EXPECT_EQ(Record("girl"), "4 skin");
  EXPECT_EQ(Record("x"), "1");
  EXPECT_THAT(Chains(), ElementsAre("customization/skins/boy", "customization/skins",
                                    "customization/inventory/hairstyle"));

  // A negative grant takes bun from 1 to 0 and keeps the record with its tag, so existence depends
  // on the count and not on the record.
  CustomizationMain::AddItem("bun", -1, std::nullopt, kLater);
  EXPECT_FALSE(CustomizationMain::ItemExist("bun"));
  EXPECT_EQ(Record("bun"), "0 hairstyle");
  CustomizationMain::RemoveItem("girl", 3);
  EXPECT_EQ(Record("girl"), "1 skin");
  // RemoveItem, unlike a negative grant, drops the record when the count reaches 0. Removing an id
  // that was not owned must not create one.
  CustomizationMain::RemoveItem("girl", 1);
  CustomizationMain::RemoveItem("nothing", 2);
  EXPECT_EQ(Record("girl") + Record("nothing"), "nonenone");
}

TEST_F(Inventory, OneItemIsWornPerSectionAndAnotherCopyKeepsItWorn) {
  CustomizationMain::AddItems(
      {{"boy", 1, "skin"}, {"girl", 1, "skin"}, {"cap", 1, "hairstyle"}, {"bun", 1, "hairstyle"}}, kLater);
  CustomizationMain::EquipItem(Item("cap"), true);
  // Putting on bun takes off cap, as both are hairstyles; the skin put on next leaves the
  // hairstyle alone.
  CustomizationMain::EquipItem(Item("bun"), true);
  CustomizationMain::EquipItem(Item("boy"), true);
  EXPECT_THAT(CustomizationMain::GetSelectedItems(false), ElementsAre("boy", "bun"));
  CustomizationMain::AddItem("bun", 2, "hairstyle", kLater);
  EXPECT_EQ(Record("bun"), "3 hairstyle selected");
  // With true the id is repeated for each copy owned, three here; the call with false above lists
  // a worn item once.
  EXPECT_THAT(CustomizationMain::GetSelectedItems("hairstyle", true), ElementsAre("bun", "bun", "bun"));
  CustomizationMain::DeselectItem("hairstyle", "ghost");
  CustomizationMain::SelectItem("hairstyle", "ghost");
  EXPECT_EQ(Record("ghost"), "none");
}

TEST_F(Inventory, AKitPutsOnItsPartsAndNotItself) {
  CustomizationMain::AddItems(
      {{"set", 1, "kit"}, {"girl", 1, "skin"}, {"boy", 1, "skin"}, {"boots", 1, "shoes"}}, kLater);
  CustomizationMain::EquipItem(Item("boy"), false);
  CustomizationMain::EquipItem(Item("boots"), false);
  // The kit swaps boy for girl, its skin part, while boots, already worn and named in its list,
  // stay on. The kit itself gets no selected mark.
  CustomizationMain::EquipItem(Item("set"), false);
  EXPECT_THAT(CustomizationMain::GetSelectedItems(false), UnorderedElementsAre("girl", "boots"));
}

TEST_F(Inventory, TimedItemsEndKeepTheirDateAndAreWornUnderTheirOwnId) {
  CustomizationMain::AddItem("boy", 1, "skin", kLater);
  CustomizationMain::EquipItem(Item("boy"), false);
  CustomizationMain::AddItemForPeriod("girl", 2, 1, "skin", kLater);
  // A second rental while the first still runs changes neither count nor date: the record stays at
  // 2 copies ending at 1 PM, not 3 copies or a 5 hour end.
  CustomizationMain::AddItemForPeriod("girl", 1, 5, "skin", kLater);
  EXPECT_THAT(Record("girl_temp"), testing::MatchesRegex("2;1/4/2027 1:00:00 PM skin temporary"));
  EXPECT_NEAR(CustomizationMain::TemporaryTimeLeft("girl_temp").seconds, 3600, 1);
  // Taking one of the two copies must leave the end date as it was.
  CustomizationMain::RemoveItem("girl_temp", 1);
  EXPECT_NEAR(CustomizationMain::TemporaryTimeLeft("girl_temp").seconds, 3600, 1);

  // The worn skin goes; the only other is the rented one, which is put on as what is owned.
  CustomizationMain::RemoveAndSelectAnother("boy");
  EXPECT_THAT(CustomizationMain::GetSelectedItems(false), ElementsAre("girl_temp"));

  // One second past the hour. Nothing drops the expired copy until a later call does; here that is
  // the grant of another rented item.
  clock.Advance(3601);
  CustomizationMain::AddItemForPeriod("boots", 1, 1, "shoes", kLater);
  EXPECT_EQ(Record("girl_temp"), "none");
  EXPECT_TRUE(CustomizationMain::ItemExist("boots_temp"));
}

TEST_F(Inventory, WhatWasWornBeforeARentedCopyComesBackWhenItEnds) {
  const auto rentGirl = [] {
    CustomizationMain::AddItemForPeriod("girl", 1, 1, "skin", kLater);
    // The catalogue lists girl but not girl_temp, so the lookup has to resolve the suffixed id for
    // the copy to be worn as itself.
    CustomizationMain::EquipItem(*Customization::TotalItemsStorage::GetItem("girl_temp", true, true), false);
  };
  // Three owned suits, so that what comes back is no lucky pick.
  for (const char* id : {"boy", "hero", "kid"}) CustomizationMain::AddItem(id, 1, "skin", kLater);
  CustomizationMain::EquipItem(Item("boy"), false);
  rentGirl();
  EXPECT_THAT(CustomizationMain::GetSelectedItems(false), ElementsAre("girl_temp"));
  clock.Advance(3601);
  CustomizationMain::UpdateTemporaryItems();
  EXPECT_THAT(CustomizationMain::GetSelectedItems(false), ElementsAre("boy"));

  // Something else put on meanwhile is what stays once the copy ends.
  CustomizationMain::AddItem("girl", 1, "skin", kLater);
  rentGirl();
  // The owned girl replaces the rented one in the same section, so when the copy ends there is
  // nothing to restore and boy stays off.
  CustomizationMain::EquipItem(Item("girl"), false);
  clock.Advance(3601);
  CustomizationMain::UpdateTemporaryItems();
  EXPECT_THAT(CustomizationMain::GetSelectedItems(false), ElementsAre("girl"));
}

TEST_F(Inventory, TheStartUpRefreshKeepsTheInventorySound) {
  CustomizationMain::AddItems({{"old", 1, "skin"}, {"girl", 1, "skin"}, {"cap", 1, "hairstyle"}}, kLater);
  CustomizationMain::AddItemForPeriod("boots", 1, 1, "shoes", kLater);
  // Selects the cap directly while girl is not worn, which leaves an unmet requirement for the
  // refresh to find.
  CustomizationMain::SelectItem("hairstyle", "cap");
  // The start items cover a full entry, one without an amount, and one whose id the catalogue does
  // not know.
  Spawn(R"({"components": {"CustomizationInitializator": {
      "checkSections": ["skin", "shoes"],
      "startItems": [{"id": "boy", "ammount": 1, "selected": true}, {"id": "bun", "selected": true},
                     {"id": "ghost", "selected": true}]}}})");
  Step();
  // The inactive item loses its record, while the owned girl and the running rental of boots are
  // kept.
  EXPECT_EQ(Record("old"), "none");
  EXPECT_EQ(Record("girl"), "1 skin");
  EXPECT_EQ(Record("boy"), "1 skin selected");
  EXPECT_THAT(Record("boots_temp"), testing::EndsWith("shoes temporary"));
  // The cap needs the girl, who is not worn: the hairstyle's default came back.
  EXPECT_THAT(CustomizationMain::GetSelectedItems("hairstyle", false), ElementsAre("bun"));

  // A sold default comes back, and is worn only where nothing else is.
  CustomizationMain::EquipItem(Item("girl"), false);
  // Boy is owned but not worn at this point. The refresh grants him again without the selected
  // tag, because girl already fills the section.
  CustomizationMain::RemoveAndSelectAnother("boy");
  CustomizationInitializator::Refresh();
  EXPECT_EQ(Record("boy"), "1 skin");
  EXPECT_THAT(CustomizationMain::GetSelectedItems("skin", false), ElementsAre("girl"));
}

TEST_F(Inventory, BadgesCountTheChainsUnderTheirKeys) {
  for (const char* chain :
       {"customization/skins/s1", "customization/inventory/shoes/k2", "customization/skins"})
    Notification2d::Notification2dManager::AddNotificationChain(chain);
  std::map<std::string, int> counts;
  // A key matches whole path segments anywhere in a chain: skins counts both
  // customization/skins/s1 and customization/skins. A key without a match, such as shop, leaves
  // the dot inactive and is read as 0.
  for (const char* key : {"customization", "customization/skins", "skins", "s1", "inventory/shoes", "shop"}) {
    auto& badge = Spawn(R"({"children": [{"name": "Dot"}]})");
    badge.Add<Notification2d::NotificationChainElement>([&](auto& element) {
      element.key = key;
      element.body = badge.Find("Dot");
    });
  }
  Step();
  for (auto* badge : platform::FindAll<Notification2d::NotificationChainElement>())
    counts[badge->key] = badge->body->Active() ? badge->Ammount : 0;
  EXPECT_EQ(counts, (std::map<std::string, int>{{"customization", 3},
                                                {"customization/skins", 2},
                                                {"skins", 2},
                                                {"s1", 1},
                                                {"inventory/shoes", 1},
                                                {"shop", 0}}));
  // Takes away the chain that ends here and leaves the deeper customization/skins/s1. The short
  // key s1 then removes that one, and the stored preference follows at once.
  Notification2d::Notification2dManager::DisableChain("customization/skins");
  EXPECT_THAT(Chains(), ElementsAre("customization/skins/s1", "customization/inventory/shoes/k2"));
  Notification2d::Notification2dManager::DisableChain("s1");
  EXPECT_EQ(platform::Preferences::GetString("Notification2dChains"), "customization/inventory/shoes/k2");
}

TEST_F(Inventory, ABadgeHandedAnotherItemCountsForThatItem) {
  Notification2d::Notification2dManager::AddNotificationChain("customization/skins/s1");
  auto& tile = Spawn(R"({"children": [{"name": "Dot"}]})");
  auto& badge = tile.Add<Notification2d::NotificationChainElement>(
      [&](auto& element) { element.body = tile.Find("Dot"); });
  auto& twin = Spawn(R"({"children": [{"name": "Dot"}]})");
  auto& other = twin.Add<Notification2d::NotificationChainElement>(
      [&](auto& element) { element.body = twin.Find("Dot"); });
  Step();
  badge.Initialize("s1");
  EXPECT_TRUE(badge.body->Active());
  other.Initialize("s1");  // the key is taken: this one stays out
  EXPECT_FALSE(other.body->Active());
  // A badge can change its key while alive: the count for s1 must not carry over to s2, which has
  // no chain yet.
  badge.Initialize("s2");
  EXPECT_FALSE(badge.body->Active());
  EXPECT_EQ(badge.Ammount, 0);
  // The new chain reaches the badge inside this call, with no frame in between.
  Notification2d::Notification2dManager::AddNotificationChain("customization/skins/s2");
  EXPECT_TRUE(badge.body->Active());
}

}  // namespace
}  // namespace Customization
