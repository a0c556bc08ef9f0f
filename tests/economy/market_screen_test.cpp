/*
 * Runs the market screen in a scene and checks what the player sees and can press. The fixture
 * loads items and products, then spawns the message canvas for pop-ups and the manager that
 * carries out purchased actions. Tests open the screen when they need it, buy through
 * MarketplaceMain, the screen or a tile, and wait for the outcome before reading tiles, visible
 * texts and coins. Purchases, cooldowns and the inventory share one state, so a step depends on
 * what the earlier ones left.
 */
#include <algorithm>

#include "core/ui/messages/info_pop_up.h"
#include "core/ui/messages/message_manager.h"
#include "economy/currency/currency_main.h"
#include "economy/inventory/customization_main.h"
#include "economy/market/market_item_ui.h"
#include "economy/market/marketplace_items.h"
#include "economy/market/qz_marketplace_ui.h"
#include "economy_test.h"
#include "platform/scene/world.h"
#include "platform/ui/screen_reader.h"

namespace Marketplace {
namespace {

using Customization::CustomizationMain;
using testing::ElementsAre;
using Utility::SavePriority;

// The tab filters by the section skin, so the tiles show products whose item belongs there. The
// inactive Pattern is already a child of the container that receives the tiles.
constexpr char kScreen[] = R"({"name": "Shop", "components": {
    "QZMarketplaceUI": {"content": "Tiles", "itemPrefab": "market/Tile", "sectionsFilters": ["Tab"], "onRefresh": "QZMarketplaceUI.Refresh"}},
  "children": [
    {"name": "Tab", "components": {"SectionFilterBlock": {"sectionID": "skin"}}},
    {"name": "Tiles", "children": [{"name": "Pattern", "active": false}]}]})";

// The products differ in one respect at a time: red hides once owned, blue_video is paid with an
// ad, hidden sells an inactive item, and free_blue costs nothing but has a 24 hour cooldown.
struct MarketScreen : support::EconomyTest {
  MarketScreen() {
    Catalogue("TotalItemsStorage", R"({"items": [
        {"id": "soft", "typeInfo": "currency", "displayName": "Coins", "belongedSection": ["currency"]},
        {"id": "red", "typeInfo": "skin", "displayName": "Red", "belongedSection": ["skin"]},
        {"id": "blue", "typeInfo": "skin", "displayName": "Blue", "belongedSection": ["skin"]},
        {"id": "hidden", "typeInfo": "skin", "active": false, "belongedSection": ["skin"]},
        {"id": "box", "typeInfo": "lootbox", "displayName": "Box", "belongedSection": ["cases"]},
        {"id": "box_pack", "typeInfo": "lootbox", "displayName": "Boxes", "belongedSection": ["cases"]},
        {"id": "no_ads", "typeInfo": "other", "displayName": "No ads", "belongedSection": ["other"]},
        {"id": "kit", "typeInfo": "kit", "displayName": "Kit", "belongedSection": ["kits"]},
        {"id": "hat", "typeInfo": "hairstyle", "displayName": "Hat", "requiredItems": ["blue"], "belongedSection": ["hairstyle"]}]})");
    Catalogue("MarketplaceItems", R"({"marketItems": [
        {"id": "red", "itemId": "red", "cost": 300, "action": "add;1", "hideIfExist": true},
        {"id": "blue", "itemId": "blue", "sortID": 1, "cost": 50, "action": "add;1"},
        {"id": "blue_video", "itemId": "blue", "sortID": 2, "costType": "ad", "action": "add;1", "buyButtonDescription": "Watch"},
        {"id": "hidden", "itemId": "hidden", "sortID": 3, "cost": 1, "action": "add;1"},
        {"id": "free_blue", "itemId": "blue", "sortID": 4, "action": "add;1", "activateCooldown": 24, "buyButtonDescription": "Open"},
        {"id": "coins", "itemId": "soft", "sortID": 5, "cost": 0, "costType": "ad", "action": "add;500", "buyButtonDescription": "Watch"}]})");
    Spawn(R"({"template": "boot/MessageCanvas"})");
    Spawn(R"({"components": {"MainKwipManager": {}}})");
    Step();
  }

  // The step after spawning lets the screen start and fill its tiles before it is handed to the
  // test.
  QZMarketplaceUI& Screen() {
    auto& screen = *Spawn(kScreen).Get<QZMarketplaceUI>();
    Step();
    return screen;
  }

  static std::vector<std::string> Tiles() {
    std::vector<std::string> ids;
    for (MarketItemUI* tile : platform::FindAll<MarketItemUI>()) ids.push_back(tile->productInfo->id);
    return ids;
  }
  // Looks for part of a text, so it may match any visible text on the scene, tiles as well as
  // pop-ups.
  static bool Shown(std::string_view text) {
    return std::ranges::any_of(platform::VisibleTexts(),
                               [&](const std::string& seen) { return seen.find(text) != std::string::npos; });
  }
  // The result is dereferenced, so the id must be one of the products listed in the fixture.
  static const MarketItem& Product(const std::string& id) { return *MarketplaceItems::GetBaseProduct(id); }
  static int Coins() { return CurrencyMain::GetCurrency(CostType::soft); }
};

TEST_F(MarketScreen, ATabListsTheActiveProductsOfItsSectionAndHidesOwnedOnesAfterAPurchase) {
  Screen();
  // The order follows sortID. Hidden is left out because its item is inactive, and coins because
  // its item belongs to another section.
  EXPECT_THAT(Tiles(), ElementsAre("red", "blue", "blue_video", "free_blue"));

  CurrencyMain::UpdateCurrency(CostType::soft, CurrencyUpdateType::Add, 200, SavePriority::NotImportant);
  MarketplaceMain::TryBuyItem(Product("red"), {}, {});
  Wait(0.3);
  // The wallet began with 100, so the 200 added pay exactly for the 300 that red costs.
  EXPECT_EQ(Coins(), 0);
  EXPECT_THAT(Tiles(), ElementsAre("blue", "blue_video", "free_blue"));

  CustomizationMain::RemoveItem("red");
  // A finished purchase refreshes the tiles by itself; a removal from the inventory needs this
  // call before red is listed again.
  MarketplaceUI::Instance()->Refresh();
  EXPECT_THAT(Tiles(), ElementsAre("red", "blue", "blue_video", "free_blue"));
}

TEST_F(MarketScreen, TheFirstScreenThatMayStandForTheMarketIsKeptUntilItIsDestroyed) {
  EXPECT_EQ(MarketplaceUI::Instance(), nullptr);
  auto& quiet =
      *Spawn(R"({"components": {"MarketplaceUI": {"markAsInstance": false, "updateOnStart": false}}})")
           .Get<MarketplaceUI>();
  auto& first = *Spawn(R"({"components": {"MarketplaceUI": {"updateOnStart": false}}})").Get<MarketplaceUI>();
  auto& second =
      *Spawn(R"({"components": {"MarketplaceUI": {"updateOnStart": false}}})").Get<MarketplaceUI>();
  Step();
  // Quiet opted out through markAsInstance, so first takes the place although it was spawned
  // later. When first is destroyed, second takes over and quiet is still passed by.
  EXPECT_EQ(MarketplaceUI::Instance(), &first);
  first.Object().Destroy();
  Step();
  EXPECT_EQ(MarketplaceUI::Instance(), &second);
  EXPECT_NE(MarketplaceUI::Instance(), &quiet);
}

TEST_F(MarketScreen, ATileShowsItsPriceOrTheTimeUntilItCanBeBoughtAgain) {
  Screen();
  // The tiles are collected once and used after a purchase, so this also relies on the refresh
  // keeping these objects alive.
  const auto tiles = platform::FindAll<MarketItemUI>();
  const auto tile = [&](const std::string& id) {
    // The id has to belong to a tile on the screen, since the search result is dereferenced as it
    // is.
    return *std::ranges::find_if(tiles, [&](MarketItemUI* t) { return t->productInfo->id == id; });
  };
  EXPECT_EQ(tile("blue")->costField->text, "50");
  EXPECT_EQ(tile("blue")->costField->align, platform::TextAlign::right);
  EXPECT_TRUE(tile("blue")->currencyObject->Active());
  EXPECT_TRUE(tile("blue_video")->currencyObject->Active()) << "the video's mark";
  EXPECT_FALSE(tile("blue_video")->costField->text.empty());

  MarketplaceMain::TryBuyItem(Product("free_blue"), {}, {});
  Wait(1);
  // The price field turns into a countdown from 24 hours: one second later it reads 23:59:59, and
  // after 60 more seconds 23:58:59.
  EXPECT_EQ(tile("free_blue")->costField->text, "23:59:59");
  Wait(60);
  EXPECT_EQ(tile("free_blue")->costField->text, "23:58:59");

  // Until then it can be bought neither from its tile nor at all, and no pack is offered for it.
  CustomizationMain::RemoveItem("blue");
  // Blue was removed just before, so its absence at the end shows that neither this attempt nor
  // the direct one granted it.
  tile("free_blue")->TryPurchase();
  bool failed = false;
  MarketplaceMain::TryBuyItem(Product("free_blue"), {}, [&](const MarketItem& item) {
    failed = true;
    // Hands the failure to the screen as a real caller would. For a product in its cooldown that
    // must not open a pop-up.
    MarketplaceUI::Instance()->OnFailedPurchase(item);
  });
  Wait(1);
  EXPECT_TRUE(failed);
  EXPECT_FALSE(CustomizationMain::ItemExist("blue"));
  EXPECT_EQ(UI::Messages::MessageManager::MessageObject(), nullptr);
}

TEST_F(MarketScreen, AShortPurchaseOffersThePackThatCoversIt) {
  QZMarketplaceUI& screen = Screen();
  CurrencyMain::UpdateCurrency(CostType::soft, CurrencyUpdateType::Replace, 10, SavePriority::NotImportant);
  screen.TryBuyItem(Product("red"), {}, [&](const MarketItem& item) { screen.OnFailedPurchase(item); }, {});
  Wait(0.5);
  // The button's name carries colour markup, but the visible text is compared without it.
  EXPECT_TRUE(Shown("Buy 300"));
  // Presses the second button of the newest pop-up, which confirms the purchase. The attempt then
  // fails, with 10 coins against a price of 300.
  platform::FindAll<UI::Messages::InfoPopUP>()
      .back()
      ->buttonsParent->Children()[1]
      ->Get<platform::Button>()
      ->onClick.Invoke();
  Wait(0.5);
  EXPECT_TRUE(Shown("Not enough money!"));
  // The offered pack pays 500 coins for a video, which covers the need. Offering it must not
  // change the wallet, so the coins stay at 10.
  EXPECT_TRUE(Shown("Watch"));
  EXPECT_EQ(Coins(), 10);
}

TEST_F(MarketScreen, TheRewardOffersEquipForWhatCanBeWornNowAndOpenForACase) {
  struct Case {
    const char* item;
    bool equip;
    bool open = false;
  };
  // The type alone does not decide. The hat gets no Equip because it requires blue, which is not
  // worn, and box_pack gets no Open although it is a lootbox like box.
  for (const Case& entry : std::vector<Case>{{"red", true},
                                             {"kit", true},
                                             {"hat", false},
                                             {"box", false, true},
                                             {"box_pack", false},
                                             {"soft", false},
                                             {"no_ads", false}}) {
    const auto item = Customization::TotalItemsStorage::GetItem(entry.item, true, false);
    ASSERT_TRUE(item) << entry.item;
    // The market screen is not opened in this test. A tile of free_blue, whose button text is
    // Open, could otherwise satisfy the check for the pop-up's button.
    QZMarketplaceUI::ShowRewardPopUp(*item, "Reward:", "");
    Wait(0.5);
    EXPECT_TRUE(Shown("Take")) << entry.item;
    EXPECT_EQ(Shown("Equip"), entry.equip) << entry.item;
    EXPECT_EQ(Shown("Open"), entry.open) << entry.item;
    // Closes the pop-up before the next row, or its texts would still be visible and count for the
    // following item.
    UI::Messages::MessageManager::MessageObject()->Close(true);
    Step();
  }
}

TEST_F(MarketScreen, AnOwnedProductsButtonEquipsItOnlyWhenAskedToCheck) {
  CustomizationMain::AddItem("blue", 1, "skin", SavePriority::NotImportant);
  // The last argument asks for the ownership check. Without it an owned blue is still sold for 50;
  // with it the button equips, while red, not owned, keeps its price.
  EXPECT_EQ(QZMarketplaceUI::GenerateBuyButton(Product("blue"), {}, {}, false).name,
            "<color=\"#00FA9A\">Buy</Color> 50");
  EXPECT_EQ(QZMarketplaceUI::GenerateBuyButton(Product("blue"), {}, {}, true).name,
            "<color=\"#00FA9A\">Equip</Color>");
  EXPECT_EQ(QZMarketplaceUI::GenerateBuyButton(Product("red"), {}, {}, true).name,
            "<color=\"#00FA9A\">Buy</Color> 300");
}

TEST_F(MarketScreen, AnOfferForRealMoneySellsTheItemAtTheMarketsPrice) {
  // The offer has no cost of its own. Its item leads to the market's product for red, so the
  // button shows 300; no product sells no_ads, which leaves no price to show.
  MarketItem offer;
  offer.id = "offer_red";
  offer.itemId = "red";
  offer.costType = CostType::real;
  EXPECT_EQ(QZMarketplaceUI::GenerateBuyButton(offer, {}, {}, false).name,
            "<color=\"#00FA9A\">Buy</Color> 300");
  offer.itemId = "no_ads";
  EXPECT_EQ(QZMarketplaceUI::GenerateBuyButton(offer, {}, {}, false).name,
            "<color=\"#00FA9A\">Buy</Color> Unavailable");
}

}  // namespace
}  // namespace Marketplace
