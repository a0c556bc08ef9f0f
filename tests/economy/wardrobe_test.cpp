/*
 * Follows a worn item from the inventory to what a figure shows: as outfit text or sync groups
 * that one controller writes and another reads, as stored values that a loader hands to its items,
 * and as the models, materials and event calls those items produce. The first fixture brings a
 * small catalogue and mounted resources of its own, while the second works on the shipped
 * catalogue and templates. Stored values are kept per generator, which is the object id as text
 * for a controller and a plain "gen" where a test fills the storage itself. Scenes are spawned
 * from JSON and stepped before values are pushed in.
 */
#include <set>

#include "core/data/catalog/total_items_storage.h"
#include "economy/inventory/customization_main.h"
#include "economy/wardrobe/custom_item_storage.h"
#include "economy/wardrobe/customization_equiped_inspector.h"
#include "economy/wardrobe/customization_ui.h"
#include "economy/wardrobe/material_changing_item.h"
#include "economy/wardrobe/resource_generating_item.h"
#include "economy/wardrobe/selected_items_controller.h"
#include "economy/wardrobe/weapon_block.h"
#include "economy_test.h"
#include "platform/base/names.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/assets/resources.h"
#include "platform/ui/image.h"

namespace Customization {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Utility::SavePriority;

// Children marked as doomed are left out, because a replaced model can still hang under its parent
// for a while. The names keep the order of the children, so ElementsAre checks the order as well.
std::vector<std::string> ChildNames(const platform::SceneObject& object) {
  std::vector<std::string> names;
  for (const platform::SceneObject* child : object.Children()) {
    if (!child->Doomed()) names.push_back(child->name);
  }
  return names;
}

// Each catalogue entry stands for one case: "red" has a model and a paint option, "blue" only a
// model, "bun" no render option at all. "worn" stands in for whatever is selected in "skin",
// "loop" names itself, and "ping" and "pong" name each other. Changing an entry can empty a test
// of its meaning without making it fail.
struct Wardrobe : support::EconomyTest {
  Wardrobe() {
    Catalogue("TotalItemsStorage", R"({"items": [
        {"id": "red", "typeInfo": "skin", "renderOptions": [
            {"optionId": "model", "renderSteps": [{"renderInfo": "band/gold", "renderType": "ItemInfo"},
                                                  {"renderInfo": "test/Hat", "renderType": "Model"}]},
            {"optionId": "paint", "renderSteps": [{"renderInfo": "test/red", "renderType": "Material"}]}]},
        {"id": "blue", "typeInfo": "skin", "renderOptions": [
            {"optionId": "model", "renderSteps": [{"renderInfo": "test/Cap", "renderType": "Model"}]}]},
        {"id": "bun", "typeInfo": "hairstyle"},
        {"id": "worn", "typeInfo": "kit", "renderOptions": [
            {"optionId": "model", "renderSteps": [{"renderInfo": "skin", "renderType": "ModelFromCurrentSelected"}]}]},
        {"id": "loop", "typeInfo": "kit", "renderOptions": [
            {"optionId": "model", "renderSteps": [{"renderInfo": "loop", "renderType": "ModelFromList"}]}]},
        {"id": "ping", "typeInfo": "kit", "renderOptions": [
            {"optionId": "model", "renderSteps": [{"renderInfo": "pong", "renderType": "ModelFromList"}]}]},
        {"id": "pong", "typeInfo": "kit", "renderOptions": [
            {"optionId": "model", "renderSteps": [{"renderInfo": "ping", "renderType": "ModelFromList"}]}]}]})");
    // Gold starts inactive and is switched on only by Band, for item "gold" of group "band". Its
    // state therefore tells whether the "band/gold" step of "red" reached the loader inside the
    // freshly made Hat.
    platform::Resources::Mount("test/Hat.json", R"({"name": "Hat",
        "components": {"CustomStorageLoader": {"myItems": ["Band"]}},
        "children": [{"name": "Band", "components": {"CustomizableGeneratingItem": {"groupId": "band",
            "events": [{"itemIds": ["gold"], "onActivate": "Gold:Object.SetActive"}]}}},
          {"name": "Gold", "active": false}]})");
    platform::Resources::Mount("test/Cap.json", R"({"name": "Cap", "children": []})");
    // In "red_0_1" the first number is the renderer and the second counts the slots filled on it;
    // "red_m_0" has an m in place of the renderer and serves them all. There is deliberately no
    // "red_m_1", so a shared load has to fall back to a renderer's own material for its second
    // slot.
    for (const char* name : {"test/red_0_0", "test/red_0_1", "test/red_m_0", "test/red_1_0"}) {
      platform::Resources::Mount(std::string(name) + ".json", R"({"$type": "Material", "color": "#FF0000"})");
    }
  }

  // The content begins with a child named "Default", so a test can tell a slot that generated
  // nothing from one that replaced its model. With async set, two loads can be under way at once.
  ResourceGeneratingItem& Slot(bool async = false) {
    auto& slot = *Spawn(std::string(R"({"name": "Slot", "components": {"ResourceGeneratingItem":
        {"groupId": "skin", "renderOptionId": "model", "content": "Content", "async": )") +
                        (async ? "true" : "false") + R"(}},
        "children": [{"name": "Content", "children": [{"name": "Default"}]}]})")
                      .Get<ResourceGeneratingItem>();
    Step();
    return slot;
  }

  // The group is derived from the id: "bun" goes to "hairstyle" and any other id to "skin". It
  // thus suits only items of these two groups; "worn", a kit, would be filed as a skin.
  static void Wear(const std::string& id) {
    CustomizationMain::AddItem(id, 1, std::string(id == "bun" ? "hairstyle" : "skin"),
                               SavePriority::NotImportant);
    CustomizationMain::SelectItem(id == "bun" ? "hairstyle" : "skin", id);
  }
};

// The two figures differ only in their items: the host's CustomContainer items report what this
// player wears, and the peer's CustomItemStorage items take in what the text says.
TEST_F(Wardrobe, AHostGivesOneContainerPerWornGroupInItemOrderAndAPeerShowsThemAsNotItsOwn) {
  auto& host = *Spawn(R"({"components": {"SelectedItemsController": {"myItems": ["Skin", "Hair", "Shoes"]}},
      "children": [{"name": "Skin", "components": {"CustomContainer": {"groupId": "skin"}}},
                   {"name": "Hair", "components": {"CustomContainer": {"groupId": "hairstyle"}}},
                   {"name": "Shoes", "components": {"CustomContainer": {"groupId": "shoes"}}}]})")
                    .Get<SelectedItemsController>();
  auto& peer = *Spawn(R"({"components": {"SelectedItemsController": {"myItems": ["Skin", "Hair", "Shoes"]}},
      "children": [{"name": "Skin", "components": {"CustomItemStorage": {"groupId": "skin"}}},
                   {"name": "Hair", "components": {"CustomItemStorage": {"groupId": "hairstyle"}}},
                   {"name": "Shoes", "components": {"CustomItemStorage": {"groupId": "shoes"}}}]})")
                    .Get<SelectedItemsController>();
  Step();
  // With nothing worn the list is present but empty, so a group without an item adds no container.
  // "shoes" stays out of the later text for the same reason.
  EXPECT_EQ(host.Generate(), R"({"syncContainers":[]})");

  Wear("blue");
  Wear("bun");
  const std::string sync = host.Generate();
  EXPECT_EQ(sync,
            R"({"syncContainers":[{"groupId":"skin","info":"blue"},{"groupId":"hairstyle","info":"bun"}]})");

  peer.GenerateFromString(sync);
  // The peer files what it reads under its own object id, which keeps the outfits of several
  // figures apart in the shared storage.
  const std::string generator = std::to_string(peer.Object().Id());
  const auto skin = CustomItemStorage::GetValue(generator, "skin");
  ASSERT_TRUE(skin);
  EXPECT_EQ(skin->info, "blue");
  // A value that came in by text is marked as not started here, which is how a peer tells another
  // player's outfit from its own.
  EXPECT_FALSE(skin->isInicializator);
  EXPECT_EQ(CustomItemStorage::GetValue(generator, "hairstyle")->info, "bun");
  // A group that the text does not mention has no stored value at all, so the result has to be
  // tested before it is used.
  EXPECT_FALSE(CustomItemStorage::GetValue(generator, "shoes"));
}

TEST_F(Wardrobe, AnOutfitTextThatCannotBeReadChangesNothing) {
  auto& peer = *Spawn(R"({"components": {"SelectedItemsController": {"myItems": ["Skin"]}},
      "children": [{"name": "Skin", "components": {"CustomItemStorage": {"groupId": "skin"}}}]})")
                    .Get<SelectedItemsController>();
  Step();
  // Gives the storage a known value first, so that "changes nothing" can be told from "clears
  // everything".
  peer.GenerateFromString(R"({"syncContainers":[{"groupId":"skin","info":"red"}]})");
  // The texts fail at different depths: no JSON, a wrong top level, a wrong list, a wrong field
  // type and a broken second entry. In the last one the first entry, "blue", is well formed, yet
  // "red" has to stay: a text is applied as a whole or not at all.
  for (const char* text : {"", "not an outfit", "[]", R"({"syncContainers":5})",
                           R"({"syncContainers":[{"groupId":"skin","info":7}]})",
                           R"({"syncContainers":[{"groupId":"skin","info":"blue"},{"groupId":"skin"]})"}) {
    peer.GenerateFromString(text);
    EXPECT_EQ(CustomItemStorage::GetValue(std::to_string(peer.Object().Id()), "skin")->info, "red") << text;
  }
}

// RedA and RedB start active and AnyB inactive. Both items take red and then blue: the events that
// list only "red" end switched off by blue, while the one that lists both ends switched on. If an
// item stopped at its first container, RedA or RedB would stay on.
TEST_F(Wardrobe, ItemsOfOneGroupEachTakeEveryContainerOfItInOrder) {
  auto& peer = *Spawn(R"({"components": {"SelectedItemsController": {"myItems": ["A", "B"]}},
      "children": [{"name": "A", "components": {"CustomizableGeneratingItem": {"groupId": "skin",
                      "events": [{"itemIds": ["red"], "onActivate": "RedA:Object.SetActive"}]}}},
                   {"name": "B", "components": {"CustomizableGeneratingItem": {"groupId": "skin",
                      "events": [{"itemIds": ["red"], "onActivate": "RedB:Object.SetActive"},
                                 {"itemIds": ["red", "blue"], "onActivate": "AnyB:Object.SetActive"}]}}},
                   {"name": "RedA"}, {"name": "RedB"}, {"name": "AnyB", "active": false}]})")
                    .Get<SelectedItemsController>();
  Step();
  // The middle container carries the matching id "red" but another group, so neither skin item may
  // take it.
  peer.GenerateFromSyncGroup(
      SelectedItemsController::SyncGroup({{"skin", "red"}, {"hairstyle", "red"}, {"skin", "blue"}}));
  const platform::SceneObject& root = peer.Object();
  EXPECT_FALSE(root.Find("RedA")->Active());
  EXPECT_FALSE(root.Find("RedB")->Active());
  EXPECT_TRUE(root.Find("AnyB")->Active());
}

TEST_F(Wardrobe, ALoaderHandsStoredValuesOnlyToTheItemsItsTypeLetsThrough) {
  struct Case {
    const char* loadType;
    std::vector<bool> updated;  // on, under an inactive parent, switched off
  };
  // The types go from strict to loose. "Under" is active itself but sits below the inactive
  // "Hidden", and "Off" is switched off itself. So the first type reaches only "On", the second
  // adds "Under", and the third adds "Off".
  for (const Case& test :
       {Case{"OnlyActiveInHierarchyItems", {true, false, false}},
        Case{"OnlySelfActiveItems", {true, true, false}}, Case{"All", {true, true, true}}}) {
    auto& loader =
        *Spawn(
             std::string(
                 R"({"components": {"CustomStorageLoader": {"myItems": ["On", "Under", "Off"], "loadType": ")") +
             test.loadType + R"("}},
        "children": [{"name": "On", "components": {"CustomizableGeneratingItem": {"groupId": "skin", "events": [{"itemIds": ["red"], "onActivate": "On/Shown:Object.SetActive"}]}},
                      "children": [{"name": "Shown", "active": false}]},
                     {"name": "Hidden", "active": false, "children": [{"name": "Under", "components": {"CustomizableGeneratingItem": {"groupId": "skin", "events": [{"itemIds": ["red"], "onActivate": "Under/Shown:Object.SetActive"}]}},
                      "children": [{"name": "Shown", "active": false}]}]},
                     {"name": "Off", "active": false, "components": {"CustomizableGeneratingItem": {"groupId": "skin", "events": [{"itemIds": ["red"], "onActivate": "Off/Shown:Object.SetActive"}]}},
                      "children": [{"name": "Shown", "active": false}]}]})")
             .Get<CustomStorageLoader>();
    Step();
    // The storage has to be filled before Initialize, which hands on what is already stored for
    // that generator. The hairstyle value has no taker among these items and must do no harm.
    CustomItemStorage::UpdateData("gen", "skin", "red", true);
    CustomItemStorage::UpdateData("gen", "hairstyle", "bun", true);
    loader.Initialize("gen");
    const platform::SceneObject& root = loader.Object();
    // Active reads an object's own flag and not that of its parents: "Off/Shown" is expected on
    // although "Off" itself stays inactive.
    EXPECT_EQ((std::vector<bool>{root.Find("On/Shown")->Active(), root.Find("Under/Shown")->Active(),
                                 root.Find("Off/Shown")->Active()}),
              test.updated)
        << test.loadType;
  }
}

TEST_F(Wardrobe, AModelReplacesTheShownOneAndItsLoaderGetsTheGroupValuesOfTheItem) {
  ResourceGeneratingItem& slot = Slot();
  // The option of "red" has two steps: the first carries the value "band/gold" and the second
  // names the Hat. The value is of use only if the Hat's loader receives it, which Gold shows
  // below.
  slot.ForceGenerate("red");
  Step();
  const platform::SceneObject& content = *slot.content;
  EXPECT_THAT(ChildNames(content), ElementsAre("Hat"));
  EXPECT_TRUE(content.Find("Hat/Gold")->Active());

  // An unknown id and an item without a "model" option are both ignored, so the Hat stays instead
  // of leaving the slot empty.
  slot.ForceGenerate("nothing");
  slot.ForceGenerate("bun");  // no render option of this slot's
  Step();
  EXPECT_THAT(ChildNames(content), ElementsAre("Hat"));
}

TEST_F(Wardrobe, AStandInRendersTheWornItemAndALoopOfStandInsEnds) {
  ResourceGeneratingItem& slot = Slot();
  slot.ForceGenerate("worn");  // nothing worn in "skin": the shown model stays
  Step();
  EXPECT_THAT(ChildNames(*slot.content), ElementsAre("Default"));

  Wear("blue");
  slot.ForceGenerate("worn");
  Step();
  EXPECT_THAT(ChildNames(*slot.content), ElementsAre("Cap"));

  // "loop" leads straight back to itself, and "ping" goes to "pong" and back to "ping". Both have
  // to end without a model and without a logged error, leaving the Cap in place.
  slot.ForceGenerate("loop");
  slot.ForceGenerate("ping");
  Step();
  EXPECT_THAT(ChildNames(*slot.content), ElementsAre("Cap"));
  EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(Wardrobe, OfTwoQuickLoadsOnlyTheLaterModelStays) {
  ResourceGeneratingItem& slot = Slot(true);
  // Both loads are asked for before a frame passes, so the Hat may arrive when it is no longer
  // wanted. It must then be dropped, whichever load finishes first.
  slot.ForceGenerate("red");
  slot.ForceGenerate("blue");
  Step(3);
  EXPECT_THAT(ChildNames(*slot.content), ElementsAre("Cap"));
}

TEST_F(Wardrobe, MaterialsFillTheSlotsThatAreNotIgnoredByTheirOwnCount) {
  // Renderer A has three slots and B has one, and slot 1 is ignored. A's slot 2 is the second one
  // filled and takes number 1, not 2, since ignored slots are not counted.
  for (const bool shared : {false, true}) {
    auto& item =
        *Spawn(std::string(
                   R"({"components": {"MaterialChangingItem": {"groupId": "skin", "renderOptionId": "paint",
        "renderers": ["A", "B"], "ignoreMaterials": [1], "loadMultiMaterials": )") +
               (shared ? "true" : "false") + R"(}},
        "children": [{"name": "A", "components": {"MeshRenderer": {"materials": ["#000001", "#000002", "#000003"]}}},
                     {"name": "B", "components": {"MeshRenderer": {"materials": ["#000004"]}}}]})")
             .Get<MaterialChangingItem>();
    Step();
    item.UpdateItem("gen", "red", true);
    Step();
    const auto names = [](const platform::MeshRenderer& renderer) {
      std::vector<std::string> found;
      for (const platform::Material& material : renderer.Materials()) found.push_back(material.Name());
      return found;
    };
    if (shared) {
      // The shared "red_m_0" fills the first slot of both renderers. No "red_m_1" is mounted, so
      // A's slot 2 takes "red_0_1" instead.
      EXPECT_THAT(names(*item.renderers[0]), ElementsAre("red_m_0", "", "red_0_1"));
      EXPECT_THAT(names(*item.renderers[1]), ElementsAre("red_m_0"));
    } else {
      // Without sharing, each renderer uses its own number: A is 0 and B is 1, and the count
      // starts again at 0 for B.
      EXPECT_THAT(names(*item.renderers[0]), ElementsAre("red_0_0", "", "red_0_1"));
      EXPECT_THAT(names(*item.renderers[1]), ElementsAre("red_1_0"));
    }
  }
}

TEST_F(Wardrobe, AGroupedSlotRendersOnlyWhileItsGroupIsChosen) {
  // The content path "." makes the gun object its own container, so a generated model becomes its
  // direct child.
  auto& manager = *Spawn(R"({"components": {"CustomizationManager": {"myItems": ["Gun", "Plain"]}},
      "children": [{"name": "Gun", "components": {"WeaponBlock": {"groupId": "skin", "renderOptionId": "model", "content": "."}}},
                   {"name": "Plain", "components": {"CustomizableGeneratingItem": {"groupId": "hairstyle",
                       "events": [{"itemIds": ["bun"], "onActivate": "Bun:Object.SetActive"}]}},
                    "children": [{"name": "Bun", "active": false}]}]})")
                       .Get<CustomizationManager>();
  Step();
  CustomItemStorage::UpdateData("gen", "skin", "blue", true);
  CustomItemStorage::UpdateData("gen", "hairstyle", "bun", true);
  manager.Initialize("gen");  // the last tab is not the gun's
  Step();
  const platform::SceneObject& gun = *manager.Object().Find("Gun");
  // The gun stays empty although "blue" is stored for its group, while the plain item, which is
  // not bound to the chosen section, reacts at once.
  EXPECT_THAT(ChildNames(gun), IsEmpty());
  EXPECT_TRUE(manager.Object().Find("Bun")->Active());

  // The stored values have not changed; choosing the section and initializing again is enough to
  // render the gun.
  CustomizationMain::SetLastSection("skin");
  manager.Initialize("gen");
  Step();
  EXPECT_THAT(ChildNames(gun), ElementsAre("Cap"));
  // Selecting something other than the gun's group takes the model away. This differs from a
  // ResourceGeneratingItem, which keeps its model when given the same unknown id.
  manager.WeaponSelect("nothing");
  Step();
  EXPECT_THAT(ChildNames(gun), IsEmpty());
}

}  // namespace
}  // namespace Customization

namespace Customization {
namespace {

// Sets up no catalogue of its own, so the ids and object paths used below must match the shipped
// data and change together with it.
struct ShippedWardrobe : support::EconomyTest {};

// The wardrobe's row of what is worn follows each equip, with the item's icon, and leaves out a group with
// nothing on.
TEST_F(ShippedWardrobe, TheWornRowShowsTheIconOfWhatEachGroupWears) {
  platform::SceneObject& window = Spawn(R"({"template": "CustomizationWindow"})");
  Step(2);
  // Tells three cases apart: an empty text when the chip is missing or hidden, "?" when a chip is
  // visible but has no icon image, and otherwise the sprite's name. A lost picture thus cannot
  // pass for an empty group.
  const auto shown = [&](const std::string& group) -> std::string {
    const platform::SceneObject* chip = window.Find("Body/Main/Figure/Worn/" + group + "/Chip");
    if (!chip || !chip->ActiveInHierarchy()) return "";
    const platform::SceneObject* icon = chip->Find("Icon");
    return icon && icon->Get<platform::Image>() ? icon->Get<platform::Image>()->sprite.name : "?";
  };
  // The item is looked up in the catalogue and used without a check, so the id must exist there.
  const auto wear = [](const std::string& id, const std::string& group) {
    CustomizationMain::AddItem(id, 1, group, Utility::SavePriority::NotImportant);
    CustomizationMain::EquipItem(*TotalItemsStorage::GetItem(id, true, false), true);
  };
  wear("hair_buzz", "hairstyle");
  // Takes off any outerwear first, so that the Jacket chip is known to have nothing to show.
  CustomizationMain::DeselectAll("outerwear");
  CustomizationUI::Refresh(false);
  Step(2);
  EXPECT_THAT(shown("Hair"), testing::HasSubstr("hair_buzz"));
  EXPECT_EQ(shown("Jacket"), "");

  // No Refresh follows this time: the row has to pick up the change from the equip itself.
  wear("jacket_neon", "outerwear");
  Step(2);
  EXPECT_THAT(shown("Jacket"), testing::HasSubstr("jacket_neon"));
}

// A suit's own parts come and go with it, as other players see it through the outfit text too.
TEST_F(ShippedWardrobe, TheTitanSuitBringsItsShoulderPlatesAndTakesThemAlong) {
  auto& figure = *Spawn(R"({"template": "character/Figure"})").Get<CustomizationEquipedInspector>();
  Step();
  // Looked up once and used through the whole loop: the plates belong to the figure and are
  // switched on and off, not made and destroyed with the suit.
  const platform::SceneObject* plates = figure.Object().Find("Hips/Torso/SuitParts/TitanPlates");
  ASSERT_NE(plates, nullptr);
  EXPECT_FALSE(plates->ActiveInHierarchy());
  // The titan suit comes twice, with another suit between, so the plates must also return after
  // they were taken away.
  for (const auto& [suit, shown] :
       {std::pair{"skin_titan", true}, {"skin_glider", false}, {"skin_titan", true}}) {
    figure.GenerateFromString(R"({"syncContainers":[{"groupId":"skin","info":")" + std::string(suit) +
                              R"("}]})");
    Step();
    EXPECT_EQ(plates->ActiveInHierarchy(), shown) << suit;
  }
}

// Every wearable of the shipped catalogue dresses the shipped figure in a look of its own, and shows its
// own icon.
TEST_F(ShippedWardrobe, EveryWearableDressesTheFigureInALookOfItsOwn) {
  auto& figure = *Spawn(R"({"template": "character/Figure"})").Get<CustomizationEquipedInspector>();
  Step();
  // An item counts as worn when a live part bears its id or a material name starts with the id and
  // an underscore. The underscore keeps "red" from matching "redder_0_0" while "red_0_0" still
  // counts. Doomed parts are skipped, or the model of the item before could be taken for this one.
  const auto wears = [&](const std::string& id) {
    for (const platform::MeshRenderer* part : figure.Object().GetAllBelow<platform::MeshRenderer>()) {
      if (part->Object().Doomed()) continue;
      if (part->Object().name == id) return true;
      for (const platform::Material& material : part->Materials()) {
        if (material.Name().starts_with(id + "_")) return true;
      }
    }
    return false;
  };
  std::set<std::string> icons;
  int wearables = 0;
  // The same figure is dressed in one item after another, each sent as a sync group of a single
  // container. Items outside the five groups listed here are passed over.
  for (const SectionItem& item : TotalItemsStorage::ActiveItems()) {
    const std::string group(platform::EnumName(item.typeInfo));
    if (group != "skin" && group != "hairstyle" && group != "outerwear" && group != "trousers" &&
        group != "shoes")
      continue;
    ++wearables;
    figure.GenerateFromSyncGroup(SelectedItemsController::SyncGroup({{group, item.id}}));
    Step();
    EXPECT_TRUE(wears(item.id)) << item.id;
    // insert reports false for a name already in the set, so the later of two items with the same
    // icon is the one named.
    EXPECT_TRUE(icons.insert(item.iconName).second) << item.id << " shares its icon";
  }
  // Pins the number of wearables, so that a loop which skipped everything cannot pass. Adding or
  // removing a wearable in the catalogue means changing it.
  EXPECT_EQ(wearables, 41);
}

}  // namespace
}  // namespace Customization
