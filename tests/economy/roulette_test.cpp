/*
 * Checks the opening of cases, from the number a player owns to the coins a drop pays. OpenCase
 * puts a case on the roulette panel and Spin sets the strip moving; shortly after it stops, the
 * middle drop is granted, the case is taken and a message appears. The fixture starts from a
 * balance of 0, so the coins after one spin tell which drop was won. Later tests reach the same
 * panel through the cases screen and the shop tile, and the last one checks the preview.
 */
#include <algorithm>

#include "core/ui/messages/info_pop_up.h"
#include "core/ui/messages/message_manager.h"
#include "economy/cases/case_info_pop_up.h"
#include "economy/cases/case_item_ui.h"
#include "economy/cases/case_opening.h"
#include "economy/cases/cases_window.h"
#include "economy/cases/qz_case_block.h"
#include "economy/cases/qz_cases_manager.h"
#include "economy/cases/qz_roulete_ui.h"
#include "economy/cases/roulette_logic.h"
#include "economy/currency/currency_main.h"
#include "economy/inventory/customization_main.h"
#include "economy_test.h"
#include "platform/scene/world.h"
#include "platform/ui/screen_reader.h"

namespace Marketplace::Roulette {
namespace {

using Customization::CustomizationMain;
using Utility::SavePriority;

// A case of coins in three amounts, each worth a different number of coins, so that the balance tells
// which one was granted.
struct Roulette : support::EconomyTest {
  Roulette() {
    Catalogue("TotalItemsStorage", R"({"items": [
        {"id": "soft", "typeInfo": "currency", "displayName": "Coins", "belongedSection": ["currency", "box"]},
        {"id": "box", "typeInfo": "lootbox", "displayName": "Box", "belongedSection": ["cases"]},
        {"id": "empty", "typeInfo": "lootbox", "displayName": "Empty", "belongedSection": ["cases"]}]})");
    // All three drops name the item soft, which belongs to the section box, so opening a box can
    // give any of them. No item belongs to the section "empty", so that case has nothing to give.
    Catalogue("RouletteStorage", R"({"dropItems": [
        {"id": "one", "itemId": "soft", "displayName": "1 Coin", "action": "add;1"},
        {"id": "ten", "itemId": "soft", "displayName": "10 Coins", "action": "add;10"},
        {"id": "hundred", "itemId": "soft", "displayName": "100 Coins", "action": "add;100"}]})");
    Spawn(R"({"template": "boot/MessageCanvas"})");
    Spawn(R"({"components": {"MainKwipManager": {}}})");
    Step();
    // Brings the balance to a known 0 after the start-up step, because the tests read it as the
    // sum of the winnings.
    CurrencyMain::UpdateCurrency(CostType::soft, CurrencyUpdateType::Replace, 0, SavePriority::NotImportant);
  }

  static int Coins() { return CurrencyMain::GetCurrency(CostType::soft); }
  static void Own(int count) {
    CustomizationMain::AddItem("box", count, "lootbox", SavePriority::NotImportant);
  }
  static bool Shown(std::string_view text) {
    return std::ranges::any_of(platform::VisibleTexts(),
                               [&](const std::string& seen) { return seen.find(text) != std::string::npos; });
  }
  // An unknown id gives -1, which cannot equal a balance of 0 or more and so fails the comparison.
  static int Worth(const DropContainer& drop) {
    return drop.id == "one" ? 1 : drop.id == "ten" ? 10 : drop.id == "hundred" ? 100 : -1;
  }
  // Clicks the first active button with exactly this label and returns at once, since the click
  // may close the pop-up whose buttons are being walked. Reaching the end marks the test as failed
  // but does not stop it.
  static void Press(std::string_view label) {
    for (auto* popUp : platform::FindAll<UI::Messages::InfoPopUP>()) {
      for (platform::SceneObject* button : popUp->buttonsParent->Children()) {
        auto* text = button->GetBelow<platform::Text>();
        if (button->ActiveInHierarchy() && text && text->text == label)
          return button->Get<platform::Button>()->onClick.Invoke();
      }
    }
    ADD_FAILURE() << "no button " << label;
  }
  // Takes the child at index casesShownCount / 2, which is 2 for a window of five. The pointer
  // leads into the block, so callers copy what they need before the panel goes away. A block
  // without a drop gives null.
  static const DropContainer* Middle(const QZRouleteUI& panel) {
    const auto cells = panel.caseRaw->Object().Children();
    const auto* block = cells[static_cast<std::size_t>(panel.casesShownCount / 2)]->Get<RouletteBlock>();
    return block->info ? &*block->info : nullptr;
  }
};

TEST_F(Roulette, TheStripFillsTheWindowAndGrantsTheDropThatStopsInTheMiddleOnce) {
  Own(1);
  CaseOpening::OpenCase("box");
  QZRouleteUI* panel = CaseOpening::OpenPanel();
  ASSERT_NE(panel, nullptr);
  Step();
  // The case is taken only with its drop.
  EXPECT_EQ(CustomizationMain::ItemCount("box"), 1);
  // Five cells share the window, so each is 1 / 5 = 0.2 wide; the sixth is the spare one outside
  // it.
  ASSERT_EQ(panel->casesShownCount, 5);
  const auto cells = panel->caseRaw->Object().Children();
  ASSERT_EQ(cells.size(), 6u);
  // The first cell waits outside the window on the side the strip leaves; the others fill it.
  EXPECT_FLOAT_EQ(platform::UiRect::Of(*cells[0]).anchorMin.x, -0.2f);
  EXPECT_FLOAT_EQ(platform::UiRect::Of(*cells[5]).anchorMax.x, 1.0f);

  std::vector<std::string> before;
  for (auto* cell : cells) before.push_back(cell->Get<RouletteBlock>()->info->id);
  panel->Spin();
  EXPECT_FALSE(panel->inputHandler->interactable);
  Step();
  // Starting the spin must not change drops already in view. The loop begins at 1 because cell 0
  // is still outside the window.
  for (std::size_t k = 1; k < cells.size(); ++k)
    EXPECT_EQ(cells[k]->Get<RouletteBlock>()->info->id, before[k]);

  // The panel is destroyed after the grant. The Ref then tests as false, whereas the raw pointer
  // would dangle.
  const platform::Ref<QZRouleteUI> held(panel);
  DropContainer result;
  // The limit of 1200 steps keeps a strip that never stops from hanging the run.
  for (int frame = 0; frame < 60 * 20 && held && held->velocity > 0; ++frame) Step();
  ASSERT_TRUE(held);
  EXPECT_TRUE(held->inputHandler->interactable);
  result = *Middle(*held);
  // The strip has stopped, but the drop is not granted and the case not taken until the wait
  // below.
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(CustomizationMain::ItemCount("box"), 1);
  Wait(1);
  EXPECT_FALSE(held);
  EXPECT_EQ(Coins(), Worth(result));
  EXPECT_EQ(CustomizationMain::ItemCount("box"), 0);
  EXPECT_TRUE(Shown("Reward:"));
  EXPECT_TRUE(Shown(result.displayName()));
  EXPECT_FALSE(Shown("One More"));
  // Waiting again would reveal a second grant arriving late.
  Wait(2);
  EXPECT_EQ(Coins(), Worth(result));
}

TEST_F(Roulette, ASpinIsIgnoredWhileTheStripMovesOrShowsItsResult) {
  Own(1);
  CaseOpening::OpenCase("box");
  const platform::Ref<QZRouleteUI> panel(CaseOpening::OpenPanel());
  panel->Spin();
  Wait(0.5);
  const int swapped = panel->blocksSwapped;
  const float speed = panel->velocity;
  // The strip must be well under way here, or the unchanged values below would prove little.
  ASSERT_GT(swapped, 1);
  panel->Spin();
  EXPECT_EQ(panel->blocksSwapped, swapped);
  EXPECT_FLOAT_EQ(panel->velocity, speed);

  while (panel && panel->velocity > 0) Step();
  ASSERT_TRUE(panel);
  const std::string won = Middle(*panel)->id;
  // This call falls between the stop and the grant. Were it accepted, the strip would move on from
  // the drop noted above before that drop is paid.
  panel->Spin();
  EXPECT_FLOAT_EQ(panel->velocity, 0);
  Wait(1);
  EXPECT_EQ(Coins(), won == "one" ? 1 : won == "ten" ? 10 : 100);
}

TEST_F(Roulette, AStripStopsWhateverItsSpeedsAndRunsEitherWay) {
  struct Case {
    float spinSpeed, stopSpeed, animateSpeed;
  };
  // Both signs of spinSpeed are tried, with stopSpeed going down to 0, and the strip has to come
  // to rest in each case.
  for (const Case& entry : {Case{60, 4, 1.5f}, Case{-60, 4, 1.5f}, Case{40, 0.5f, 3}, Case{-25, 0, 2}}) {
    Own(1);
    // The panel is fetched before OpenCase, so the changed speeds are in place before the case is
    // put on it and the spin begins.
    QZRouleteUI* panel = CaseOpening::OpenPanel();
    panel->spinSpeed = entry.spinSpeed;
    panel->stopSpeed = entry.stopSpeed;
    panel->animateSpeed = entry.animateSpeed;
    CaseOpening::OpenCase("box");
    const platform::Ref<QZRouleteUI> held(panel);
    panel->Spin();
    Step(3);
    // velocity is positive whichever way the strip runs, as the loop below relies on, so the
    // direction is read from the strip's offset instead.
    EXPECT_EQ(held->caseRaw->position.x < 0, entry.spinSpeed < 0) << entry.spinSpeed;
    int frames = 0;
    while (held && held->velocity > 0 && frames < 60 * 60) {
      Step();
      ++frames;
    }
    ASSERT_TRUE(held) << entry.spinSpeed;
    EXPECT_FLOAT_EQ(held->velocity, 0) << entry.spinSpeed << " " << entry.stopSpeed;
    // Every cell still lies on the grid of cell widths: the strip wrapped them to its other end.
    for (auto* cell : held->caseRaw->Object().Children()) {
      // Dividing by the cell width turns an anchor into a cell number: -0.2 gives -1 and 0.4 gives
      // 2. A remaining fraction larger than rounding would mean that wrapping had moved the cell
      // off the grid.
      const float at = platform::UiRect::Of(*cell).anchorMin.x / 0.2f;
      EXPECT_NEAR(at, std::round(at), 1e-3) << entry.spinSpeed;
    }
    Wait(1);
    EXPECT_FALSE(held);
    // Closes the reward message so that the next round starts without it.
    UI::Messages::MessageManager::MessageObject()->Close(true);
    Step();
  }
}

TEST_F(Roulette, OneMoreOpensTheNextCaseOfTheKindOnTheRoulette) {
  Own(2);
  CaseOpening::OpenCase("box");
  // A second opening while the panel holds a case takes nothing.
  CaseOpening::OpenCase("box");
  EXPECT_EQ(CustomizationMain::ItemCount("box"), 2);
  CaseOpening::OpenPanel()->Spin();
  // Covers the spin, the stop and the grant in one wait.
  Wait(20);
  EXPECT_EQ(CustomizationMain::ItemCount("box"), 1);
  EXPECT_TRUE(Shown("One More"));
  const int first = Coins();
  Press("One More");
  Step();
  ASSERT_NE(CaseOpening::OpenPanel(), nullptr);
  CaseOpening::OpenPanel()->Spin();
  Wait(20);
  EXPECT_EQ(CustomizationMain::ItemCount("box"), 0);
  // The smallest drop pays 1 coin, so a second grant must raise the balance.
  EXPECT_GT(Coins(), first);
  EXPECT_TRUE(Shown("Reward:"));
  EXPECT_FALSE(Shown("One More"));
}

TEST_F(Roulette, ACaseIsTakenOnlyWhenItCanBeOpened) {
  // No box is owned at this point, so not even the panel may appear.
  CaseOpening::OpenCase("box");
  Step();
  EXPECT_TRUE(platform::FindAll<QZRouleteUI>().empty());

  CustomizationMain::AddItem("empty", 1, "lootbox", SavePriority::NotImportant);
  // This case is owned but has no drops. It has to stay with the player, and the refusal is
  // reported as an error.
  CaseOpening::OpenCase("empty");
  EXPECT_EQ(CustomizationMain::ItemCount("empty"), 1);
  EXPECT_NE(TakeErrors().find("has nothing to draw"), std::string::npos);
}

TEST_F(Roulette, WithoutAPanelNoCaseIsTaken) {
  // Puts an object without a roulette component in the place of the panel's template. This has to
  // happen before OpenCase, which then finds no panel to use.
  platform::Resources::Mount("CaseOpenPanel.json", R"({"name": "NoStrip"})");
  Own(1);
  CaseOpening::OpenCase("box");
  EXPECT_EQ(CustomizationMain::ItemCount("box"), 1);
  EXPECT_NE(TakeErrors().find("there is no CaseOpenPanel"), std::string::npos);
}

TEST_F(Roulette, TheCasesScreenCountsEachKindAndOpensOneOnTheRoulette) {
  auto& screen = *Spawn(R"({"name": "Cases", "components": {"QZCasesManager": {
      "content": "Drops", "itemPrefab": "cases/DropBlock", "openCaseButton": "Open", "sectionsFilters": ["Box", "Empty"]}},
    "children": [
      {"name": "Box", "template": "cases/CaseTab", "with": {"section": "box", "label": "Box"}},
      {"name": "Empty", "template": "cases/CaseTab", "with": {"section": "empty", "label": "Empty"}},
      {"name": "Open", "components": {"Button": {}}},
      {"name": "Drops", "children": [{"name": "Pattern", "active": false}]}]})")
                      .Get<QZCasesManager>();
  Step();
  const auto count = [&](std::size_t tab) {
    // A cast to a reference throws std::bad_cast when the tab has another type, so a wrong
    // template fails the test at this point.
    return dynamic_cast<CaseSelectFitler&>(*screen.sectionsFilters[tab]).casesAmmount->text.Get();
  };
  EXPECT_EQ(count(0), "0");
  EXPECT_FALSE(screen.openCaseButton->interactable);
  EXPECT_EQ(screen.Section("box")->blocks.size(), 3u);

  Own(2);
  // Own changes the inventory directly, so the screen is asked here to read the counts again.
  screen.UpdateCasesInfo();
  EXPECT_EQ(count(0), "2");
  EXPECT_TRUE(screen.openCaseButton->interactable);
  screen.TryOpenCase();
  EXPECT_EQ(count(0), "2");
  ASSERT_NE(CaseOpening::OpenPanel(), nullptr);
  EXPECT_EQ(CaseOpening::OpenPanel()->blockId, "box");
  EXPECT_EQ(QZCasesManager::lastSectionId(), "box");
  CaseOpening::OpenPanel()->Spin();
  Wait(20);
  EXPECT_GT(Coins(), 0);
  // The test does not call UpdateCasesInfo after the spin, so the fall from 2 to 1 shows that the
  // screen refreshes itself.
  EXPECT_EQ(count(0), "1");

  // One box is still owned, but opening must follow the selected tab. With the tab "empty" chosen,
  // the button is disabled and a direct call takes no box either.
  screen.SelectFilter(screen.sectionsFilters[1].Get());
  EXPECT_FALSE(screen.openCaseButton->interactable);
  screen.TryOpenCase();
  EXPECT_EQ(CustomizationMain::ItemCount("box"), 1);
}

TEST_F(Roulette, ACaseTileSwapsItsPriceForOpenOnceOneIsOwned) {
  // The product is put in the catalogue before the shop and the window are spawned, so that they
  // find it when they build their tiles.
  Catalogue("MarketplaceItems",
            R"({"marketItems": [{"id": "box", "itemId": "box", "cost": 5, "action": "add;1"}]})");
  Spawn(R"({"components": {"QZMarketplaceUI": {"updateOnStart": false}}})");
  auto& window = *Spawn(R"({"name": "Window", "components": {
      "SectionFilterBlock": {"sectionID": "cases"},
      "CasesWindow": {"content": "Tiles", "itemPrefab": "market/CaseTile", "sectionsFilters": ["."]}},
    "children": [{"name": "Tiles", "children": [{"name": "Pattern", "active": false}]}]})")
                      .Get<UI::Messages::CasesWindow>();
  Step(2);
  ASSERT_EQ(window.Section("cases")->blocks.size(), 1u);
  platform::SceneObject& tile = window.Section("cases")->blocks[0]->Object();
  const auto shown = [&](const char* name) { return tile.Find(name)->Active(); };
  EXPECT_TRUE(shown("CostField") && shown("ShopButton"));
  EXPECT_FALSE(shown("OpenButton") || shown("AmmountField") || shown("Open"));

  Own(3);
  // The test does not tell the tile about the new boxes; one step is enough for it to switch from
  // price to opening.
  Step();
  EXPECT_FALSE(shown("CostField") || shown("ShopButton"));
  EXPECT_TRUE(shown("OpenButton") && shown("AmmountField") && shown("Open"));
  EXPECT_EQ(tile.Find("AmmountField/Count")->Get<platform::Text>()->text, "3");
  tile.Get<CaseItemUI>()->OpenCase();
  CaseOpening::OpenPanel()->Spin();
  Wait(20);
  EXPECT_EQ(tile.Find("AmmountField/Count")->Get<platform::Text>()->text, "2");
}

TEST_F(Roulette, ACasesPreviewShowsOneCurrencyDropAtMost) {
  // All three drops of the box are the currency soft, so although up to 10 entries are asked for,
  // the preview must show a single block.
  UI::Messages::MessageManager::GenerateMessage("Box", "", {}, {}, 0, "CasePopUp",
                                                {RouletteLogic::GetSectionDropItemsList("box", 10)});
  Step();
  auto* preview = dynamic_cast<UI::Messages::CaseInfoPopUp*>(UI::Messages::MessageManager::MessageObject());
  ASSERT_NE(preview, nullptr);
  int blocks = 0;
  // Counts active children only, so hidden ones under the content do not add to the number of
  // blocks shown.
  for (auto* child : preview->content->Children()) blocks += child->Active() ? 1 : 0;
  EXPECT_EQ(blocks, 1);
}

}  // namespace
}  // namespace Marketplace::Roulette
