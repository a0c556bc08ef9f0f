/*
 * Drives the wardrobe's widgets one at a time on small objects spawned from JSON, with a catalogue
 * of seven items in place of the shipped one. Tiles, lists, counters and previews read ownership
 * and worn items from the static inventory, so a test changes the inventory first and then
 * rebuilds or refreshes the widget. The last tests cover the preview's motion, where timing,
 * angles and zero-length drags matter more than the inventory. Step() after a spawn lets the new
 * components run before they are used.
 */
#include <algorithm>

#include "core/ui/widgets/item_rotater.h"
#include "economy/currency/currency_main.h"
#include "economy/inventory/customization_main.h"
#include "economy/wardrobe/custom_item_storage.h"
#include "economy/wardrobe/customization_block.h"
#include "economy/wardrobe/customization_drop_down.h"
#include "economy/wardrobe/customization_equiped_inspector.h"
#include "economy/wardrobe/customization_inspector.h"
#include "economy/wardrobe/customization_section_manager.h"
#include "economy/wardrobe/customization_ui.h"
#include "economy/wardrobe/items_info_display.h"
#include "economy/wardrobe/sprite_dragger.h"
#include "economy_test.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/world.h"

namespace Customization {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Utility::SavePriority;
using Ids = std::vector<std::string>;

// The component's fields refer to the children by name, so renaming a child means changing the
// field that points to it. The list starts inactive, which lets a test see it open.
constexpr char kTile[] =
    R"({"components": {"CustomizationBlock": {"body": "Body", "lockIcon": "Lock", "selectedIcon": "Worn",
      "equipButton": "PutOn", "ammountFieldObject": "Count", "ammountField": "Count", "temporaryInfoObject": "Timed",
      "dropdown": "Actions"}},
    "children": [{"name": "Body"}, {"name": "Lock"}, {"name": "Worn"}, {"name": "PutOn"},
                 {"name": "Count", "components": {"Text": {}}}, {"name": "Timed"},
                 {"name": "Actions", "components": {"CustomizationDropDown": {"list": "List"}}}, {"name": "List", "active": false}]})";

// The items differ in what the tests need: red can be sold for 50 and plain has no sale price, cap
// belongs to two sections, box is a lootbox, and duo is a kit made of red and cap. The spawned
// canvas and manager stay in the scene for the whole test.
struct WardrobeScreen : support::EconomyTest {
  WardrobeScreen() {
    Catalogue("TotalItemsStorage", R"({"items": [
        {"id": "soft", "typeInfo": "currency", "belongedSection": ["currency"]},
        {"id": "red", "typeInfo": "skin", "displayName": "Red", "sellCost": 50, "belongedSection": ["skin"],
         "renderOptions": [{"optionId": "suit", "renderSteps": [{"renderInfo": "x", "renderType": "Material"}]}]},
        {"id": "plain", "typeInfo": "skin", "displayName": "Plain", "belongedSection": ["skin"],
         "renderOptions": [{"optionId": "suit", "renderSteps": [{"renderInfo": "x", "renderType": "Material"}]}]},
        {"id": "cap", "typeInfo": "hairstyle", "sellCost": 20, "belongedSection": ["hairstyle", "skin"]},
        {"id": "box", "typeInfo": "lootbox", "belongedSection": ["cases"]},
        {"id": "duo", "typeInfo": "kit", "belongedSection": ["kits"], "renderOptions": [{"optionId": "parts", "renderSteps": [
            {"renderInfo": "skin/red", "renderType": "ItemInfo"}, {"renderInfo": "hairstyle/cap", "renderType": "ItemInfo"}]}]}]})");
    Spawn(R"({"template": "boot/MessageCanvas"})");
    Spawn(R"({"components": {"MainKwipManager": {}}})");
    Step();
  }

  // Builds a new tile at each call, even for the same id, so an earlier tile keeps its state. No
  // id gives an empty std::any, which the tile shows as a blank place; an id must be known,
  // because the lookup's result is used unchecked.
  CustomizationBlock& Tile(const std::optional<std::string>& id) {
    auto& tile = *Spawn(kTile).Get<CustomizationBlock>();
    Step();
    tile.GenerateUI(id ? std::any(*TotalItemsStorage::GetItem(*id, true, true)) : std::any());
    return tile;
  }
  static Ids Entries(const CustomizationBlock& tile) {
    Ids texts;
    for (const auto& entry : tile.dropdown->options) texts.push_back(entry.text);
    return texts;
  }
  static void Own(const std::string& id, int count, const std::string& section) {
    CustomizationMain::AddItem(id, count, section, SavePriority::NotImportant);
  }
  static int Coins() {
    return static_cast<int>(Marketplace::CurrencyMain::GetCurrency(Marketplace::CostType::soft));
  }
};

TEST_F(WardrobeScreen, ATileMarksAndOffersWhatTheItemsStateAllows) {
  CustomizationBlock& blank = Tile(std::nullopt);
  EXPECT_FALSE(blank.body->Active());

  Own("red", 2, "skin");
  Own("plain", 1, "skin");
  Own("box", 1, "cases");
  // A rented copy is an item of its own, "cap_temp". The plain "cap" stays unowned, which is why
  // its tile is locked below while the copy's tile is marked as timed.
  CustomizationMain::AddItemForPeriod("cap", 1, 24, std::string("hairstyle"), SavePriority::NotImportant);
  struct Case {
    std::string id;
    Ids entries;
    bool locked;
    bool counted;
    bool timed;
  };
  // The count appears for two units of red but not for one of plain. Sell needs a sale price,
  // which plain lacks, and a lootbox offers Open and Buy more in place of Inspect.
  for (const Case& test :
       {Case{"cap", {"Inspect"}, true, false, false}, Case{"red", {"Inspect", "Sell"}, false, true, false},
        Case{"plain", {"Inspect"}, false, false, false},
        Case{"box", {"Open", "Buy more"}, false, false, false},
        Case{"cap_temp", {"Inspect"}, false, false, true}}) {
    CustomizationBlock& tile = Tile(test.id);
    EXPECT_TRUE(tile.body->Active()) << test.id;
    EXPECT_EQ(Entries(tile), test.entries) << test.id;
    EXPECT_EQ(tile.lockIcon->Active(), test.locked) << test.id;
    EXPECT_EQ(tile.ammountFieldObject->Active(), test.counted) << test.id;
    EXPECT_EQ(tile.temporaryInfoObject->Active(), test.timed) << test.id;
  }
  EXPECT_EQ(Tile("red").ammountField->text, "2");
}

TEST_F(WardrobeScreen, AWornTileListsEquipOnceAndItsOwnControlPutsOnOnlyWhatIsNotWorn) {
  Own("red", 1, "skin");
  Own("plain", 1, "skin");
  CustomizationBlock& tile = Tile("red");
  // While red is owned but not worn, equipping is offered by the tile's own button, not by an
  // entry in the list.
  tile.Refresh(Ids{});
  EXPECT_TRUE(tile.equipButton->Active());
  EXPECT_FALSE(tile.selectedIcon->Active());

  tile.Equip();
  // Refreshed twice on purpose: the Equip entry that a worn tile adds must not pile up. The checks
  // cover both the drop-down's texts and the tile's own options.
  tile.Refresh(Ids{});
  tile.Refresh(Ids{});
  EXPECT_THAT(Entries(tile), ElementsAre("Inspect", "Sell", "Equip"));
  EXPECT_EQ(std::ranges::count(tile.options, std::string("Equip"), &OptionInfo::displayName), 1);
  EXPECT_TRUE(tile.selectedIcon->Active());
  EXPECT_FALSE(tile.equipButton->Active());

  // Both items are skins, so putting on plain takes red off, and the next refresh has to remove
  // the entry and the mark again.
  CustomizationMain::EquipItem(*TotalItemsStorage::GetItem("plain", true, false), false);
  tile.Refresh(Ids{});
  EXPECT_THAT(Entries(tile), ElementsAre("Inspect", "Sell"));
  EXPECT_FALSE(tile.selectedIcon->Active());
}

TEST_F(WardrobeScreen, ASalePaysOnlyForAUnitThatIsOwned) {
  Own("red", 1, "skin");
  Own("plain", 1, "skin");
  CustomizationMain::EquipItem(*TotalItemsStorage::GetItem("red", true, false), false);
  CustomizationBlock& tile = Tile("red");
  const int before = Coins();
  // A copy, so that the second sale below passes the same item whatever the first one does to the
  // tile.
  const SectionItem red = *tile.tempInfo;
  tile.ItemSold(red);
  EXPECT_EQ(Coins(), before + 50);
  EXPECT_EQ(CustomizationMain::ItemCount("red"), 0);
  // The sold skin was being worn, so the other owned skin takes its place.
  EXPECT_TRUE(CustomizationMain::IsSelected("plain"));

  // No unit is left, so the second call must pay nothing.
  tile.ItemSold(red);
  EXPECT_EQ(Coins(), before + 50);
}

TEST_F(WardrobeScreen, OpeningAnotherTilesListClosesTheFirstWithoutReportingItAgain) {
  Own("red", 1, "skin");
  CustomizationBlock& first = Tile("red");
  CustomizationBlock& second = Tile("plain");
  int firstClosed = 0;
  first.dropdown->selectEvent.AddListener(&first, [&] { ++firstClosed; });
  first.dropdown->Show();
  EXPECT_TRUE(first.dropdown->list->Active());
  // A choice reports through selectEvent and closes the list, which is the one report expected in
  // this test.
  first.dropdown->Choose(0);  // Inspect
  EXPECT_EQ(firstClosed, 1);
  first.dropdown->Show();
  // Opening the second list closes the first through the last-opened block that the drop-downs
  // share. The counter stays at 1 because being closed this way is not a choice.
  second.dropdown->Show();
  EXPECT_FALSE(first.dropdown->list->Active());
  EXPECT_TRUE(second.dropdown->list->Active());
  EXPECT_EQ(firstClosed, 1);
  EXPECT_EQ(CustomizationDropDown::lastBlock(), second.dropdown.Get());
  CustomizationDropDown::CloseLast();
  EXPECT_FALSE(second.dropdown->list->Active());
}

TEST_F(WardrobeScreen, ATabsListIsKeptUntilItsCacheIsCleanedAndOwnedListsPutTimedCopiesFirst) {
  auto& list =
      *Spawn(
           R"({"components": {"CustomizationSectionManager": {"updateOnStart": false, "showType": "OnlyAvailable", "showDuplicates": true}}})")
           .Get<CustomizationSectionManager>();
  Step();
  const auto ids = [&](const std::string& section) {
    Ids found;
    for (const std::any& entry : list.GetSectionItems(section))
      found.push_back(std::any_cast<SectionItem>(entry).id);
    return found;
  };
  // With showDuplicates each owned unit gets an entry of its own, so three units give three
  // entries.
  Own("red", 3, "skin");
  EXPECT_THAT(ids("skin"), ElementsAre("red", "red", "red"));
  CustomizationMain::AddItemForPeriod("plain", 1, 24, std::string("skin"), SavePriority::NotImportant);
  // The list made by the first request is handed out again, so the rented copy stays out of sight
  // until the cache is cleaned.
  EXPECT_THAT(ids("skin"), ElementsAre("red", "red", "red"));
  list.CleanCashedData();
  EXPECT_THAT(ids("skin"), ElementsAre("plain_temp", "red", "red", "red"));

  // Every item, where a running rented copy stands for an item that is not owned.
  list.showType = CustomizationSectionManager::ShowType::All;
  // A semicolon joins sections, and their items follow in that order. Cap belongs to both, so it
  // appears once for each, and red is listed once here although three are owned.
  EXPECT_THAT(ids("hairstyle;skin"), ElementsAre("cap", "red", "plain_temp", "cap"));

  // Pairs of list length and padded length. Short lists are filled up to 9, and 10 or 11 entries
  // up to 12, but 13 stays 13, so the rule is not simply the next multiple of three.
  for (const auto& [from, to] :
       std::vector<std::pair<int, int>>{{4, 9}, {9, 9}, {10, 12}, {11, 12}, {13, 13}}) {
    std::vector<std::any> entries(static_cast<std::size_t>(from));
    EXPECT_EQ(CustomizationSectionManager::CalculateWithEmty(entries).size(), static_cast<std::size_t>(to))
        << from;
  }
}

TEST_F(WardrobeScreen, ARefreshReachesTheFollowingFiguresAndCountersWithoutAScreen) {
  auto& figure =
      *Spawn(
           R"({"components": {"CustomizationEquipedInspector": {"refreshOnStart": true, "myItems": ["Skin"]}},
      "children": [{"name": "Skin", "components": {"CustomItemStorage": {"groupId": "skin"}}}]})")
           .Get<CustomizationEquipedInspector>();
  auto& counter =
      *Spawn(
           R"({"components": {"ItemsInfoDisplay": {"items": ["box"], "onCountUpdateDisplay": "Shown:Object.SetActive"}},
      "children": [{"name": "Shown"}]})")
           .Get<ItemsInfoDisplay>();
  Step();
  EXPECT_FALSE(counter.Object().Find("Shown")->Active());
  Own("red", 1, "skin");
  // Owning red does not put it on the figure; it has to be selected for the skin group as well.
  CustomizationMain::SelectItem("skin", "red");
  Own("box", 1, "cases");
  // No CustomizationUI has been spawned yet. The static call must still reach the figure and the
  // counter, which do not depend on the screen.
  CustomizationUI::Refresh(true);
  // The stored value is found by the figure's object id, written as text, and the group, so
  // several figures can show different items.
  EXPECT_EQ(CustomItemStorage::GetValue(std::to_string(figure.Object().Id()), "skin")->info, "red");
  EXPECT_TRUE(counter.Object().Find("Shown")->Active());

  // A group that is none of the screen's tabs is not made current.
  auto& screen = *Spawn(R"({"components": {"CustomizationUI": {"weaponSections": ["Skins"]}},
      "children": [{"name": "Skins", "components": {"SectionFilterBlock": {"sectionID": "skin"}}}]})")
                      .Get<CustomizationUI>();
  Step();
  EXPECT_EQ(CustomizationMain::LastSection(), "skin");
  // The screen has one tab, skin. An unknown group must leave the last section as it was, or later
  // calls would work on a section without a tab.
  screen.SelectWeapon("knife");
  EXPECT_EQ(CustomizationMain::LastSection(), "skin");
}

TEST_F(WardrobeScreen, PreviewsStandCentredAndAKitIndexOutOfRangeDoesNothing) {
  platform::SceneObject& target = platform::SceneObject::Create("Preview");
  // The x of 9 must not show up in the results: x is worked out from the index, while y and z come
  // from the default position.
  const PositioningCase layout{.ammount = 4, .distance = 2, .scale = 0.5f, .defaultPosition = {9, 1, 3}};
  std::vector<float> xs;
  // Four places at a distance of 2 span 6 and are centred on 0, so index 0 stands at -3 and index
  // 3 at 3. A single preview stands at 0.
  for (int i = 0; i < 4; ++i) {
    layout.GeneratePositioning(target, i, 4);
    xs.push_back(target.LocalPosition().x);
  }
  EXPECT_THAT(xs, ElementsAre(-3, -1, 1, 3));
  layout.GeneratePositioning(target, 0, 1);
  EXPECT_EQ(target.LocalPosition(), platform::Vec3(0, 1, 3));
  EXPECT_EQ(target.LocalScale(), platform::Vec3(0.5f));

  auto& kits = *Spawn(R"({"components": {"KitInspector": {}}})").Get<KitInspector>();
  Step();
  SectionItem group;
  group.id = "kits";
  // The group's id is matched with the sections of the kits: duo lists "kits", so it is the one
  // kit found.
  kits.UpdateFunctionality({group});
  ASSERT_EQ(kits.kits.size(), 1u);
  Own("red", 1, "skin");
  Own("cap", 1, "hairstyle");
  // With one kit the valid index is 0. The parts are already owned, so if one of these calls
  // equipped the kit, red would be worn.
  for (const int index : {-1, 1, 7}) kits.EquipKit(index);
  EXPECT_FALSE(CustomizationMain::IsSelected("red"));
  kits.EquipKit(0);
  EXPECT_TRUE(CustomizationMain::IsSelected("red"));
  EXPECT_TRUE(CustomizationMain::IsSelected("cap"));
}

TEST_F(WardrobeScreen, APreviewTurnsByItselfUntilADragAndAgainAfterThePause) {
  auto& rotater = *Spawn(R"({"components": {"ItemRotater": {"rotateSpeed": [0, 60, 0], "autoRotateDelay": 1}},
      "children": [{"name": "Model"}]})")
                       .Get<Utility::ItemRotater>();
  Step();
  Wait(1);  // no target: nothing to turn, and nothing fails
  rotater.target = rotater.Object().Find("Model");
  const auto yaw = [&] { return rotater.target->LocalEuler().y; };
  Wait(0.5);
  // 60 degrees a second for half a second gives 30; the tolerance leaves room for a few frames
  // more or less.
  EXPECT_NEAR(yaw(), 30, 1.5);
  rotater.ForceRotate({1, 0, 0});
  // Read after the forced turn, so that the turn made by the drag itself does not count as
  // automatic rotation.
  const float dragged = yaw();
  Wait(0.9);
  EXPECT_NEAR(yaw(), dragged, 1e-3);
  // 1.5 s have now passed since the drag, half a second beyond the delay of 1 s. That is worth
  // about 30 degrees, of which the check asks for more than 10.
  Wait(0.6);
  EXPECT_GT(yaw(), dragged + 10);
}

TEST_F(WardrobeScreen, ACarouselOfFourTurnedTo350SettlesOnItsFirstItemOnce) {
  // The raw string has its own delimiter because the text contains SetActive(true) followed by a
  // quote, which would end a plain raw string early.
  auto& ring = *Spawn(R"json({"rotation": [0, 350, 0],
      "components": {"KaruselMaker": {"content": "Ring", "distanceFromCenter": 3, "rotateSpeed": [0, 5, 0]}},
      "children": [{"name": "Ring", "children": [{
          "each": [{"name": "A"}, {"name": "B"}, {"name": "C"}, {"name": "D"}],
          "components": {"SelectorElementEvents": {"OnSelectBool": ["Item:Object.SetActive",
              {"action": "Lit:Object.SetActive(true)", "onlyTrue": true}]}},
          "children": [{"name": "Item"}, {"name": "Lit", "active": false}]}]}]})json")
                    .Get<Utility::KaruselMaker>();
  Step();
  ring.Refresh();
  // 360 degrees shared by four items. Each one's Item is moved out from the centre by
  // distanceFromCenter.
  EXPECT_EQ(ring.tempAngle, 90);
  EXPECT_EQ(ring.Object().Find("Ring/B/Item")->LocalPosition().z, 3);
  // A negative timer stands for a pause after a drag that has run out, so the next AutoRotate may
  // settle the ring.
  ring.forceTimer = -1;
  ring.AutoRotate();
  // At 350 degrees the ring is 10 short of a full turn, which belongs to the first item: its range
  // goes on below 360 and does not start at 0.
  EXPECT_EQ(ring.lastSelected, 0);
  const auto shown = [&](const char* path) { return ring.Object().Find(path)->Active(); };
  EXPECT_TRUE(shown("Ring/A/Item"));
  EXPECT_FALSE(shown("Ring/B/Item"));
  EXPECT_FALSE(shown("Ring/D/Item"));
  EXPECT_TRUE(shown("Ring/A/Lit"));
  // Switched off by hand to see whether the event fires again. It should come when the selection
  // changes, not on each pass.
  ring.Object().Find("Ring/A/Lit")->SetActive(false);
  ring.AutoRotate();  // still within the first item's range: no further events
  EXPECT_FALSE(shown("Ring/A/Lit"));

  auto& empty =
      *Spawn(R"({"components": {"KaruselMaker": {"content": "Ring"}}, "children": [{"name": "Ring"}]})")
           .Get<Utility::KaruselMaker>();
  Step();
  // With no items there is nothing to divide 360 by, so the angle stays 0 and no item is selected.
  empty.Refresh();
  empty.AutoRotate();
  EXPECT_EQ(empty.tempAngle, 0);
  EXPECT_EQ(empty.lastSelected, -1);
}

TEST_F(WardrobeScreen, ADragThatEndsWhereItBeganReportsNoDirection) {
  auto& dragger =
      *Spawn(R"({"components": {"SpriteDragger": {}}})").Get<CustomizationSystem::UI::SpriteDragger>();
  Step();
  std::vector<platform::Vec3> moves;
  std::vector<platform::Vec3> ends;
  dragger.onDrag.AddListener(&dragger, [&](const platform::Vec3& value) { moves.push_back(value); });
  dragger.onDragEnd.AddListener(&dragger, [&](const platform::Vec3& value) { ends.push_back(value); });
  const platform::Pointer press{.pressPosition = {100, 100}, .position = {100, 100}};
  dragger.OnDragStart(press);
  // Moves by (30, 40), whose length is 50, so the reported direction is (0.6, 0.8).
  dragger.OnDrag({.pressPosition = {100, 100}, .position = {130, 140}});
  // Here the pointer is back where it was pressed. A vector of length zero cannot be normalised,
  // so zero is reported, both as a last move and as the end, and the stored press position is
  // cleared.
  dragger.OnDragEnd(press);
  EXPECT_THAT(moves, ElementsAre(platform::Vec3(0.6f, 0.8f, 0), platform::Vec3(0)));
  EXPECT_THAT(ends, ElementsAre(platform::Vec3(0)));
  EXPECT_EQ(dragger.PressPosition, platform::Vec2(0));
}

}  // namespace
}  // namespace Customization
