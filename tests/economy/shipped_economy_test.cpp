/*
 * Checks the catalogues that ship with the game against one another and against a player's save.
 * The first tests walk items, products, roulette drops, ad offers and ranks, looking for
 * references that lead nowhere, discounts that do not lower a price and products that grant
 * nothing. The later ones spawn templates and follow a player through the starting items, a kit
 * collection and the preview figure. Saves, currencies, inventory and catalogues are reached
 * through static calls, so what one step grants or equips is what the next one reads.
 */
#include <map>
#include <set>

#include "core/data/catalog/total_items_storage.h"
#include "core/save/store/saving_storage.h"
#include "core/ui/icons/icons_loader.h"
#include "economy/cases/roulette_logic.h"
#include "economy/currency/currency_main.h"
#include "economy/inventory/customization_initializator.h"
#include "economy/inventory/customization_main.h"
#include "economy/main_kwip_manager.h"
#include "economy/market/marketplace_items.h"
#include "economy/market/qz_marketplace_ui.h"
#include "economy/ranks/ranks_data.h"
#include "economy/wardrobe/customization_inspector.h"
#include "economy/wardrobe/customization_ui.h"
#include "economy_test.h"
#include "engagement/ads/native_ads_storage.h"
#include "engagement/install.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/button.h"

namespace {

using Customization::TotalItemsStorage;
using Marketplace::CostType;
using Marketplace::MarketItem;

/// The shipped catalogues, as a player meets them.
using ShippedEconomy = support::EconomyTest;

// Turns a missing entry into false, as IconExists does for icons, so that a loop can report the id
// at fault and go on with the rest.
bool Catalogued(const std::string& id) { return TotalItemsStorage::GetItem(id, true, false).has_value(); }

bool IconExists(Utility::IconType type, const std::string& name) {
  return static_cast<bool>(Utility::IconsLoader::GetIcon(type, name));
}

TEST_F(ShippedEconomy, EveryIdAndIconResolves) {
  for (const SectionItem& item : TotalItemsStorage::Items()) {
    EXPECT_TRUE(IconExists(item.iconType, item.iconName)) << item.id;
    // The rarity has to be a position in the list of colours: with six colours 5 passes and 6
    // fails. std::ssize gives a signed count, so a signed rarity is not compared with an unsigned
    // size.
    EXPECT_LT(item.rarity, std::ssize(TotalItemsStorage::RarityColors())) << item.id;
    for (const RenderOption& option : item.renderOptions) {
      for (const RenderStep& step : option.renderSteps) {
        if (step.renderType != RenderType::ItemInfo) continue;
        // An ItemInfo step refers to another item as section/id, so "skin/red" asks for the item
        // "red" in the section "skin". Without a slash find returns npos and npos + 1 wraps to 0;
        // the whole text is then both the id and the section, and passes only if an item and its
        // section share that name.
        const std::size_t slash = step.renderInfo.find('/');
        const auto part = TotalItemsStorage::GetItem(step.renderInfo.substr(slash + 1), true, false);
        // ASSERT rather than EXPECT, because the next line reads through the result.
        ASSERT_TRUE(part) << item.id << ": " << step.renderInfo;
        EXPECT_EQ(part->Section(), step.renderInfo.substr(0, slash)) << item.id;
      }
    }
  }
  // Variations are products with an itemId of their own, so they join their parents in one list.
  // Collecting pointers copies nothing; the loop goes one level deep and does not look for
  // variations of variations.
  std::vector<const MarketItem*> products;
  for (const MarketItem& product : Marketplace::MarketplaceItems::Items()) {
    products.push_back(&product);
    for (const MarketItem& variation : product.itemVariations) products.push_back(&variation);
  }
  for (const MarketItem* product : products) EXPECT_TRUE(Catalogued(product->itemId)) << product->id;
  for (const auto& drop : Marketplace::Roulette::RouletteStorage::Items())
    EXPECT_TRUE(Catalogued(drop.itemId)) << drop.id;
  for (const auto& offer : AdvertisingSystem::NativeAdsStorage::Ads())
    EXPECT_TRUE(Catalogued(offer.itemId)) << offer.id;
  for (const auto& group : AdvertisingSystem::NativeAdsStorage::AdGroups())
    EXPECT_TRUE(Catalogued(group.itemId)) << group.id;
  for (const auto& rank : RankAndExperience::RanksData::Storage().ranks)
    EXPECT_TRUE(IconExists(rank.iconType, rank.iconName)) << rank.id;
  // The count is exact, so adding or removing a rank means changing this number too.
  EXPECT_EQ(RankAndExperience::RanksData::Storage().ranks.size(), 10);
}

TEST_F(ShippedEconomy, EveryDiscountLowersItsPrice) {
  int discounts = 0;
  for (const MarketItem& product : Marketplace::MarketplaceItems::Items()) {
    // An empty discountInfo means that the product has no discount. Any other text must start with
    // a number, since std::stof throws on text that does not; "300" on a cost of 333 passes, "333"
    // does not.
    if (product.discountInfo.empty()) continue;
    ++discounts;
    EXPECT_LT(std::stof(product.discountInfo), static_cast<float>(product.cost)) << product.id;
  }
  // Without this the test would also pass on a catalogue in which no product has a discount.
  EXPECT_GT(discounts, 0);
}

TEST_F(ShippedEconomy, EveryProductGrantsWithoutAFault) {
  for (const MarketItem& product : Marketplace::MarketplaceItems::Items()) {
    // The save is emptied before each product. Records left by the previous one would otherwise
    // satisfy the check even if this product granted nothing.
    Utility::SavingStorage::RemoveAll();
    MainKwipManager::ParseAction(product, Utility::SavePriority::NoSync, false);
    EXPECT_FALSE(Utility::SavingStorage::Data().saves.empty()) << product.id;
  }
}

TEST_F(ShippedEconomy, WearablesCoverEveryTypeAndRarityAndEveryCaseCanDrop) {
  // One set counts two things. A wearable adds its type with -1 and its rarity under the type map,
  // which is not among the five wearable types and so serves as a free label. A skin of rarity 2
  // adds {skin, -1} and {map, 2}; a second such skin adds nothing new.
  std::set<std::pair<SectionItemType, int>> kinds;
  int wearables = 0;
  for (const SectionItem& item : TotalItemsStorage::ActiveItems()) {
    if (item.typeInfo == SectionItemType::lootbox) {
      const auto drops = Marketplace::Roulette::RouletteLogic::GetSectionDropItemsList(item.id, -1);
      // One drop with a positive probability is enough, and an empty list fails because any_of is
      // false on it.
      EXPECT_TRUE(std::ranges::any_of(drops, [](const auto& drop) { return drop.probability > 0; }))
          << item.id;
    }
    // Keeps the five wearable types. Lootboxes, already checked above, leave the loop here as
    // well.
    if (std::ranges::count(
            std::vector{SectionItemType::skin, SectionItemType::hairstyle, SectionItemType::outerwear,
                        SectionItemType::trousers, SectionItemType::shoes},
            item.typeInfo) == 0) {
      continue;
    }
    ++wearables;
    kinds.insert({item.typeInfo, -1});
    kinds.insert({SectionItemType::map, item.rarity});
  }
  EXPECT_GE(wearables, 40);
  // Five types and six different rarities. The sum does not tell which side is short, and a
  // seventh rarity would fail it just as a missing one does.
  EXPECT_EQ(kinds.size(), 5 + 6);
  for (const char* id :
       {"daily_case", "case_street", "case_speed", "case_legend", "remove_ads", "kit_sprinter"})
    EXPECT_TRUE(Catalogued(id)) << id;
}

TEST_F(ShippedEconomy, ANewPlayerCanPlayBuyAndAlwaysGetEnergy) {
  const auto& storage = Marketplace::CurrencyStorage::Storage();
  const Marketplace::DisposeEvent* play = storage.GetEvent("PlayEnergy");
  ASSERT_TRUE(play);
  // The event's amount is negative because it is spent, so its sign is turned for the comparison:
  // an amount of -1 asks for a starting balance of at least 1.
  EXPECT_GE(Marketplace::CurrencyMain::GetCurrency(CostType::energy), -play->GetValue(0));
  const auto& energy = Marketplace::CurrencyMain::CurrenciesInfos().at(CostType::energy);
  EXPECT_LT(energy.value, energy.maxValue) << "so that a player sees it come back";
  // Both values must be positive in the same rule; a cooldown in one rule and a growth in another
  // do not add up to a refill.
  EXPECT_TRUE(std::ranges::any_of(energy.changes,
                                  [](const auto& rule) { return rule.cooldown > 0 && rule.growth > 0; }));

  // Starts at the largest int so that the first paid soft product replaces it. If there is none,
  // the upper bound at the end of the test fails. Free products are left out, as a cost of 0 would
  // make the cheapest price meaningless.
  int cheapest = std::numeric_limits<int>::max();
  bool videoEnergy = false;
  for (const MarketItem& product : Marketplace::MarketplaceItems::Items()) {
    EXPECT_NE(product.costType, CostType::real) << product.id;
    if (product.costType == CostType::soft && product.cost > 0) cheapest = std::min(cheapest, product.cost);
    videoEnergy |= product.costType == CostType::ad && product.itemId == "energy";
  }
  EXPECT_TRUE(videoEnergy);
  // Together with the next line this puts the cheapest price above the starting balance and at no
  // more than twice that. A start of 100 would allow prices from 101 to 200.
  EXPECT_GT(cheapest, Marketplace::CurrencyMain::GetCurrency(CostType::soft)) << "earned, not given";
  EXPECT_LE(cheapest, 2 * Marketplace::CurrencyMain::GetCurrency(CostType::soft));
}

TEST_F(ShippedEconomy, StartingItemsAreWornAndCannotBeSold) {
  auto& inventory = Spawn(R"({"template": "economy/Inventory"})");
  // The spawned inventory needs a frame to run before the worn items are read below.
  Step();
  const auto& start = inventory.Get<Customization::CustomizationInitializator>()->startItems;
  EXPECT_EQ(start.size(), 5);
  for (const auto& entry : start) {
    const auto item = TotalItemsStorage::GetItem(entry.id, true, false);
    ASSERT_TRUE(item) << entry.id;
    EXPECT_EQ(item->sellCost, 0) << entry.id;
    EXPECT_TRUE(Customization::CustomizationMain::IsSelected(entry.id)) << entry.id;
  }
}

// The collection is a kit group: the kits that list it among their sections are what it grants and shows.
TEST_F(ShippedEconomy, TheKitCollectionShowsBothKitsPutsOnAnOwnedOneAndGrantsBoth) {
  engagement::Install();  // which lists the own offers' kits of a group
  Spawn(R"({"template": "boot/MessageCanvas"})");
  Step();
  const MarketItem* collection = Marketplace::MarketplaceItems::GetProduct("kit_collection", false);
  ASSERT_TRUE(collection);
  // Opens the collection's window and returns the inspector found half a second later. EXPECT is
  // used inside because ASSERT can only leave a function that returns void; the callers assert the
  // pointer before they use it.
  const auto open = [&] {
    Marketplace::QZMarketplaceUI::GenerateMarketDisplay(*collection, 0, {}, {}, {});
    Wait(0.5);
    auto* kits = platform::FindFirst<Customization::KitInspector>();
    EXPECT_TRUE(kits);
    return kits;
  };
  // A button that is missing and one that is hidden, itself or through a parent, both come back as
  // null, so a null result means that the slot offers no Equip.
  const auto equip = [](Customization::KitInspector& kits, const char* slot) -> platform::SceneObject* {
    platform::SceneObject* button = kits.Object().Find(std::string(slot) + "/Equip");
    return button && button->ActiveInHierarchy() ? button : nullptr;
  };

  Customization::KitInspector* kits = open();
  ASSERT_TRUE(kits);
  std::vector<std::string> shown;
  for (const SectionItem& kit : kits->kits) shown.push_back(kit.id);
  EXPECT_EQ(shown, (std::vector<std::string>{"kit_sprinter", "kit_surfer"}));
  // Nothing of the collection has been granted yet, so neither slot may offer to put its kit on.
  EXPECT_FALSE(equip(*kits, "Slot0"));
  EXPECT_FALSE(equip(*kits, "Slot1"));
  // The first inspector has to be gone before open() runs again, since open() takes whichever one
  // FindFirst meets.
  kits->Close(true);
  Step();

  MainKwipManager::ParseAction(*collection, Utility::SavePriority::NoSync, false);
  // One grant of the collection must reach three levels: the collection itself, the kits in it and
  // the parts of those kits.
  for (const char* id : {"kit_collection", "kit_sprinter", "kit_surfer", "skin_glider", "shoes_runners"})
    EXPECT_TRUE(Customization::CustomizationMain::ItemExist(id)) << id;
  kits = open();
  ASSERT_TRUE(kits);
  EXPECT_TRUE(equip(*kits, "Slot0"));
  EXPECT_FALSE(equip(*kits, "Slot1"));  // only the kit in front of the stand offers its Equip
  auto* stand = platform::FindFirst<Utility::KaruselMaker>();
  ASSERT_TRUE(stand);
  // Two kits on the ring stand 180 degrees apart, and 160 is nearer to 180 than to 0, so the stand
  // settles on the second one. The wait gives it time to do so and to move the name and the Equip
  // over.
  stand->Object().SetLocalEuler({0, 160, 0});
  Wait(1);
  EXPECT_EQ(kits->kitName->text, "Surfer kit");
  EXPECT_FALSE(equip(*kits, "Slot0"));
  platform::SceneObject* surfer = equip(*kits, "Slot1");
  ASSERT_TRUE(surfer);
  // Invokes the button's own event, so the wiring from the button to the kit is tested along with
  // the equipping. Afterwards the kit's parts are worn and the inspector has closed itself.
  surfer->Get<platform::Button>()->onClick.Invoke();
  Wait(0.5);
  EXPECT_TRUE(Customization::CustomizationMain::IsSelected("skin_glider"));
  EXPECT_TRUE(Customization::CustomizationMain::IsSelected("hair_wave"));
  EXPECT_FALSE(platform::FindFirst<Customization::KitInspector>());
}

// The inspected item goes on over what the player wears: the rest of the figure is the player's own outfit.
TEST_F(ShippedEconomy, AnInspectedItemIsSeenOnThePlayersOwnOutfit) {
  using Customization::CustomizationMain;
  Spawn(R"({"template": "economy/Inventory"})");
  Spawn(R"({"template": "boot/MessageCanvas"})");
  Step();
  // An outfit that differs from the inspected items. It has no outerwear, so the jacket_track
  // expected below is what the player wears without this loop.
  for (const char* worn : {"skin_nova", "hair_crest", "pants_gold", "shoes_jet"}) {
    const auto item = TotalItemsStorage::GetItem(worn, true, false);
    CustomizationMain::AddItem(worn, 1, item->Section(), Utility::SavePriority::NotImportant);
    CustomizationMain::EquipItem(*item, false);
  }
  // What each slot of the preview's figure shows, and the suit it is dressed in.
  const auto shown = [] {
    std::map<std::string, std::string> parts;
    const auto* model = platform::FindFirst<Customization::CustomizationIspectorModel>();
    // With no preview or no figure the result is an empty map, which shows up as a failed
    // comparison instead of a null access.
    const platform::SceneObject* figure = model ? model->Object().Find("Figure") : nullptr;
    if (!figure) return parts;
    for (const char* slot : {"HairSlot", "OuterwearSlot", "TrousersSlotL", "ShoesSlotR"}) {
      // Objects marked for destruction can still hang in a slot after a swap, so they are skipped;
      // otherwise the replaced part could be reported in place of the new one.
      for (const platform::SceneObject* child : figure->Find(slot)->Children()) {
        if (!child->Doomed()) parts[slot] = child->name;
      }
    }
    const auto& materials = figure->Find("Torso")->Get<platform::MeshRenderer>()->Materials();
    if (!materials.empty()) parts["suit"] = materials.front().Name();
    return parts;
  };
  // Each case departs from the worn outfit in exactly one entry, the one the inspected item
  // belongs to. A second difference would mean that the preview dropped or replaced something the
  // player wears.
  const std::vector<std::pair<const char*, std::map<std::string, std::string>>> cases{
      {"jacket_bomber",
       {{"HairSlot", "hair_crest"},
        {"OuterwearSlot", "jacket_bomber"},
        {"TrousersSlotL", "pants_gold"},
        {"ShoesSlotR", "shoes_jet"},
        {"suit", "skin_nova_m_0"}}},
      {"shoes_boots",
       {{"HairSlot", "hair_crest"},
        {"OuterwearSlot", "jacket_track"},
        {"TrousersSlotL", "pants_gold"},
        {"ShoesSlotR", "shoes_boots"},
        {"suit", "skin_nova_m_0"}}},
      {"skin_phantom",
       {{"HairSlot", "hair_crest"},
        {"OuterwearSlot", "jacket_track"},
        {"TrousersSlotL", "pants_gold"},
        {"ShoesSlotR", "shoes_jet"},
        {"suit", "skin_phantom_m_0"}}},
  };
  for (const auto& [inspected, expected] : cases) {
    Customization::CustomizationUI::InspectItem(*TotalItemsStorage::GetItem(inspected, true, false));
    Wait(0.5);
    EXPECT_EQ(shown(), expected) << inspected;
    // Closing and waiting clears this preview away before the next case, whose shown() takes the
    // first model it finds.
    platform::FindFirst<Customization::CustomizationInspector>()->Close(true);
    Wait(0.5);
  }
}

}  // namespace
