/*
 * Feeds reward lists to a RewardsDisplay and reads back the row of blocks that it fills. The
 * fixture spawns the shipped template and lets one frame pass before the row is used; Shown then
 * gives the ids of the active children from left to right.
 */
#include "core/ui/rewards/rewards_display.h"
#include "platform/scene/scene_object.h"
#include "support/app_test.h"

namespace UI::Messages {
namespace {

using MapsSystem::RewardInfo;

/// The shipped reward row: a pattern child that is never a block, then the blocks.
class SectionLists : public support::AppTest {
 protected:
  SectionLists() {
    list = Spawn(R"({"template": "play/RewardList"})").Get<RewardsDisplay>();
    Step();
    row = list->content.Get();
  }

  // An active child without a block or an item is listed as "?", so a pattern left visible by
  // mistake fails the comparison instead of going unnoticed.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const platform::SceneObject* child : row->Children()) {
      if (!child->Active()) continue;
      const auto* block = child->Get<SectionBlock>();
      shown.push_back(block && block->SectionItemInfo ? block->SectionItemInfo->id : "?");
    }
    return shown;
  }

  // Both pointers lead into the spawned object and are not owned here.
  RewardsDisplay* list = nullptr;
  platform::SceneObject* row = nullptr;
};

TEST_F(SectionLists, BlocksAreReusedByPositionAndTheSpareOnesHidden) {
  EXPECT_TRUE(Shown().empty()) << "nothing before the first rewards";
  list->UpdateDisplay(
      {{"soft", 5}, {"energy", 2}, {"nothing here", 1}, {"case_street", 1}, {"remove_ads", 1}});
  EXPECT_THAT(Shown(), testing::ElementsAre("soft", "energy", "case_street", "remove_ads"))
      << "a reward that names no item is left out";
  // Four known rewards and the pattern; the unknown one got no block.
  ASSERT_EQ(row->Children().size(), 5u);
  const platform::SceneObject* second = row->Children()[2];

  // The first two blocks take the new rewards and the other two are hidden, not destroyed, so the
  // count stays at five and the pointer kept above still matches.
  list->UpdateDisplay({{"energy", 3}, {"soft", 1}});
  EXPECT_THAT(Shown(), testing::ElementsAre("energy", "soft"));
  EXPECT_EQ(row->Children().size(), 5u) << "no new blocks";
  EXPECT_EQ(row->Children()[2], second);
  EXPECT_FALSE(row->Children()[0]->Active()) << "the pattern stays hidden";
}

TEST_F(SectionLists, SortingKeepsTheLeadingChildrenInFront) {
  // The flag is set before the update, and the sort is then asked for explicitly.
  list->updateSorting = true;
  list->UpdateDisplay({{"remove_ads", 1}, {"energy", 2}, {"soft", 3}});
  list->TrySortSections();
  EXPECT_EQ(row->Children()[0]->name, "Pattern");
  EXPECT_THAT(Shown(), testing::ElementsAre("energy", "remove_ads", "soft")) << "rewards sort by their ids";
}

TEST_F(SectionLists, AmountsReadAsCountedAndExperienceAsWhatTheFinishBrings) {
  // The two soft rewards stay separate blocks and are not added up to 151. An amount of one gives
  // the singular Coin, and a single energy shows no number.
  list->UpdateDisplay({{"soft", 1}, {"soft", 150}, {"energy", 1}, {"rank", 1}});
  std::vector<std::string> names;
  for (const platform::SceneObject* child : row->Children()) {
    const auto* block = child->Get<SectionBlock>();
    if (child->Active() && block && block->SectionItemInfo)
      names.push_back(block->SectionItemInfo->displayName);
  }
  EXPECT_THAT(names, testing::ElementsAre("1 Coin", "150 Coins", "Energy", "+1 XP"));
}

}  // namespace
}  // namespace UI::Messages
