/*
 * Runs the game frame by frame and, whenever the preferences file has changed, opens a copy of the
 * data folder with a second app to see what a kill at that moment would leave. The states run from
 * before the action to its last write, and in each of them the records that the action changes
 * must be all old or all new. A purchase, a case spin, a finish reward and a sale go through this
 * check, after which the amounts are compared. Since the save is reached through static calls,
 * ann's game has to be made the current one again after each reading.
 */
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "core/data/catalog/total_items_storage.h"
#include "core/save/store/saving_storage.h"
#include "economy/cases/case_opening.h"
#include "economy/cases/qz_roulete_ui.h"
#include "economy/currency/currency_main.h"
#include "economy/inventory/customization_main.h"
#include "economy/market/marketplace_items.h"
#include "economy/market/marketplace_main.h"
#include "economy/wardrobe/customization_block.h"
#include "gameplay/maps/maps_manager.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/scenes.h"
#include "support/temp_folder.h"
#include "support/world/world_test.h"

namespace {

using Customization::CustomizationMain;
using Marketplace::CostType;
using Marketplace::CurrencyMain;
using Marketplace::CurrencyUpdateType;
using Utility::SavePriority;

/// The records of a save, id to text.
using Records = std::map<std::string, std::string>;

// Read as raw bytes, because the text serves only to detect a change. A file that does not exist
// gives an empty text, so its first writing counts as a change too.
std::string FileText(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

/// A game killed at any frame of a payment and its grant keeps both or neither: the shipped game, whose
/// data folder is copied after every frame that changed it, and each copy read as the next start reads it.
struct KilledMidway : support::WorldTest {
  support::TestPlayer& ann = world.Player("ann");

  void SetUp() override {
    // The scene is asked through a static call, so ann's game is made current before each look.
    ASSERT_TRUE(world.WaitUntil([&] {
      ann.Game();
      return platform::Scenes::Current() == "Menu";
    }));
    world.Wait(1);
    // Full energy does not grow, so that nothing else changes the save meanwhile.
    CurrencyMain::UpdateCurrency(CostType::energy, CurrencyUpdateType::Replace, 10,
                                 SavePriority::NotImportant);
    CurrencyMain::UpdateCurrency(CostType::soft, CurrencyUpdateType::Replace, 1000,
                                 SavePriority::NotImportant);
    // The balances must be on disk before a test takes its first state. If they were written
    // later, they would look like part of the action.
    world.Wait(1);
  }

  /// What a start from a copy of the folder as it is now would find in the save.
  Records OnDisk() {
    support::TempFolder copy;
    // Only plain files at the top of the folder are copied. "lock" is left out because it belongs
    // to the game that is still running.
    for (const auto& entry : std::filesystem::directory_iterator(ann.Folder().Path())) {
      if (entry.is_regular_file() && entry.path().filename() != "lock")
        std::filesystem::copy_file(entry.path(),
                                   std::filesystem::path(copy.Path()) / entry.path().filename());
    }
    // Kept outside the block so that it outlives the reader, which is destroyed at the closing
    // brace, before ann's game becomes current again.
    Records records;
    {
      platform::AppOptions options;
      options.dataFolder = copy.Path();
      platform::App reader(options);
      for (const Utility::SaveContainer& record : Utility::SavingStorage::Data().saves)
        records[record.id] = record.info;
    }
    ann.Game();
    return records;
  }

  /// Runs the action and the game for so long, and gives each state that a kill after a frame would leave.
  std::vector<Records> KilledStates(const std::function<void()>& act, double seconds) {
    const std::string preferences = ann.Folder() / "preferences.json";
    // The first state is taken before the action and serves as the "before" side of the
    // comparison.
    std::vector<Records> states{OnDisk()};
    std::string last = FileText(preferences);
    ann.Game();
    act();
    // The time becomes whole frames: 2 seconds at 60 frames a second would give 120 steps.
    const int frames = static_cast<int>(seconds * ann.Game().TargetFrameRate());
    for (int frame = 0; frame < frames; ++frame) {
      world.Step();
      std::string now = FileText(preferences);
      // A state is read only when the file differs from the last look, which spares starting an
      // app on every frame. Several writes within one frame count as one state.
      if (now == last) continue;
      last = std::move(now);
      states.push_back(OnDisk());
    }
    return states;
  }

  /// Every state holds the records that the action changes either as before it or as after it.
  static void ExpectWholeOrAbsent(const std::vector<Records>& states) {
    // With a single state, before and after would be the same and every comparison would hold
    // without testing anything.
    ASSERT_GE(states.size(), 2u) << "the action wrote nothing";
    const Records& before = states.front();
    const Records& after = states.back();
    std::vector<std::string> changed;
    // Both sides are walked, because a record that the action creates is only in the last state
    // and one that it removes only in the first. A missing record counts as "(none)", so appearing
    // and vanishing are changes like any other.
    for (const auto* side : {&before, &after}) {
      for (const auto& [id, info] : *side) {
        const auto lookup = [&](const Records& records) {
          const auto found = records.find(id);
          return found == records.end() ? std::string("(none)") : found->second;
        };
        if (lookup(before) != lookup(after) && std::ranges::find(changed, id) == changed.end())
          changed.push_back(id);
      }
    }
    const auto part = [&](const Records& records) {
      Records taken;
      for (const std::string& id : changed) {
        const auto found = records.find(id);
        taken[id] = found == records.end() ? "(none)" : found->second;
      }
      return taken;
    };
    // Suppose soft goes from 1000 to 700 and a case from none to 1. A state with 700 and no case
    // equals neither side and fails, as does one with 1000 and the case.
    for (std::size_t k = 0; k < states.size(); ++k) {
      const Records seen = part(states[k]);
      EXPECT_TRUE(seen == part(before) || seen == part(after)) << "a kill at write " << k << " leaves half";
    }
  }

  // A missing record counts as 0. The text of an existing one must begin with a number, or stoi
  // throws.
  static int Count(const Records& records, const std::string& id) {
    const auto found = records.find(id);
    return found == records.end() ? 0 : std::stoi(found->second);
  }
};

TEST_F(KilledMidway, APurchaseIsPaidAndGrantedTogether) {
  const Marketplace::MarketItem* product = Marketplace::MarketplaceItems::GetBaseProduct("case_street");
  ASSERT_TRUE(product);
  const std::vector<Records> states =
      KilledStates([&] { Marketplace::MarketplaceMain::TryBuyItem(*product, {}, {}); }, 2);
  ExpectWholeOrAbsent(states);
  // Compared with the first state and not with a fixed number, so it holds however many cases the
  // player already has.
  EXPECT_EQ(Count(states.back(), "case_street"), Count(states.front(), "case_street") + 1);
  EXPECT_EQ(Count(states.back(), "soft"), 1000 - product->cost);
}

TEST_F(KilledMidway, ASpunCaseIsKeptOrHasGivenItsDrop) {
  CustomizationMain::AddItem("case_street", 1, "lootbox", SavePriority::NotImportant);
  // Lets the added case reach the disk, so that the first state already holds it and the spin
  // alone is measured.
  world.Wait(1);
  const std::vector<Records> states = KilledStates(
      [] {
        Marketplace::Roulette::CaseOpening::OpenCase("case_street");
        Marketplace::Roulette::CaseOpening::OpenPanel()->Spin();
      },
      20);
  ExpectWholeOrAbsent(states);
  EXPECT_EQ(Count(states.front(), "case_street"), 1);
  EXPECT_EQ(Count(states.back(), "case_street"), 0);
  // Which drop comes is left open. The case is taken out of both sides, and what remains must
  // differ, be it an item or a balance.
  Records others = states.back();
  others.erase("case_street");
  Records before = states.front();
  before.erase("case_street");
  EXPECT_NE(others, before) << "the case gave nothing";
}

TEST_F(KilledMidway, AFinishRewardIsGrantedWhole) {
  const std::vector<Records> states =
      KilledStates([] { MapsSystem::MapsManager::CalculateMapFinish("FirstCourse", 30); }, 2);
  ExpectWholeOrAbsent(states);
  // The reward's size is not fixed here, only that it raised the 1000 from SetUp.
  EXPECT_GT(Count(states.back(), "soft"), 1000);
}

TEST_F(KilledMidway, ASaleTakesTheItemAndPaysForItTogether) {
  // Two are added so that one remains after the sale, which makes the record change from 2 to 1
  // instead of vanishing.
  CustomizationMain::AddItem("skin_glider", 2, "skin", SavePriority::NotImportant);
  world.Wait(1);
  const std::optional<SectionItem> glider =
      Customization::TotalItemsStorage::GetItem("skin_glider", true, false);
  ASSERT_TRUE(glider);
  // A bare tile with only the block component is enough, since the sale is called on it directly
  // with the item.
  platform::SceneObject& tile =
      platform::Template::Parse(R"({"components": {"CustomizationBlockBase": {}}})").Instantiate(nullptr);
  const std::vector<Records> states =
      KilledStates([&] { tile.Get<Customization::CustomizationBlockBase>()->ItemSold(*glider); }, 2);
  ExpectWholeOrAbsent(states);
  EXPECT_EQ(Count(states.back(), "skin_glider"), 1);
  EXPECT_EQ(Count(states.back(), "soft"), 1000 + glider->sellCost);
}

}  // namespace
