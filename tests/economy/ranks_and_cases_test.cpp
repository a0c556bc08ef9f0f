/*
 * Checks how experience turns into ranks, how case drops are drawn and listed, and what the item
 * tables answer for given ids and names. Ranks and Cases each load a tiny catalogue, so the
 * expected ranks, weights and counts can be worked out by hand. The rank tests go from the bare
 * calculation to the save and then to a badge showing a peer's value. The item table test needs no
 * fixture.
 */
#include <map>

#include "core/save/store/saving_storage.h"
#include "economy/cases/roulette_logic.h"
#include "economy/inventory/items_manager.h"
#include "economy/ranks/rank_system_main.h"
#include "economy/ranks/rank_system_mono.h"
#include "economy_test.h"
#include "platform/scene/scene_object.h"
#include "support/recorder.h"

namespace {

using Marketplace::Roulette::RouletteLogic;
using RankAndExperience::RankSystemMain;

struct Ranks : support::EconomyTest {
  Ranks() {
    Catalogue("RanksData",
              R"({"ranks": [{"id": "a"}, {"id": "b", "border": 10}, {"id": "c", "border": 25}]})");
  }
};

TEST_F(Ranks, BordersGiveTheRank) {
  // A border belongs to the higher rank: 9.5 stays at rank 0, while 10 reaches rank 1, whose next
  // border is 25. The top rank has nothing above it and gives 0, as does the rank of -1 returned
  // for negative experience.
  for (const auto& [exp, rank, next] : std::vector<std::tuple<float, int, int>>{
           {0, 0, 10}, {9.5F, 0, 10}, {10, 1, 25}, {100, 2, 0}, {-1, -1, 0}}) {
    EXPECT_EQ(RankSystemMain::CalculateRank(exp), rank) << exp;
    EXPECT_EQ(RankSystemMain::NextRankExperience(rank), next) << exp;
  }
  EXPECT_EQ(RankSystemMain::MaxExperience(), 25);
  // An index past the end gives the last rank.
  EXPECT_EQ(RankSystemMain::RankInfo(7)->id, "c");
}

TEST_F(Ranks, ExperienceIsSavedOnlyWhenAskedAndReadAgainFromAReplacedSave) {
  // With false the sum is returned but not stored, so the total saved below is 4.5 + 1 = 5.5 and
  // not 6.5.
  EXPECT_EQ(RankSystemMain::IncreaseExperience(1, false), 1);
  EXPECT_EQ(RankSystemMain::CurrentExperience(), 0);
  RankSystemMain::IncreaseExperience(4.5F, true);
  RankSystemMain::IncreaseExperience(1, true);
  EXPECT_EQ(Utility::SavingStorage::TryGetValue("current_exp")->info, "5.5");
  // Replacing the whole save shows that no earlier total is kept in use: 12 lies between the
  // borders 10 and 25, which is rank 1, while 5.5 would be rank 0.
  Utility::TotalContainer other;
  other.saves.push_back({"current_exp", "12"});
  Utility::SavingStorage::SaveTotal(other, Utility::SavePriority::NoSync);
  EXPECT_EQ(RankSystemMain::CurrentRank(), 1);
}

TEST_F(Ranks, ABadgeShowsWhatAPeerSendsOnlyWhenItIsAnExperience) {
  auto& badge = Spawn(
      R"({"components": {"RankSystemMono": {"onRankUpdate": "Recorder.Note", "onExpUpdate": {"format": "{0}/{1}", "action": "Recorder.Note"}}}})");
  Step();
  // Discards what the badge noted while starting, so the comparisons below see only the effect of
  // the peer's strings.
  support::Recorder::Take();
  auto& rank = *badge.Get<RankAndExperience::RankSystemMono>();
  for (const char* text : {"", "many", "-4", "nan"}) rank.GenerateFromString(text);
  EXPECT_EQ(support::Recorder::Take(), "");
  rank.GenerateFromString("12");
  // Two notes are expected in this order: the rank 1, then the experience over the next border,
  // 12/25.
  EXPECT_EQ(support::Recorder::Take(), "1 12/25 ");
}

struct Cases : support::EconomyTest {
  Cases() {
    Catalogue("TotalItemsStorage", R"({"items": [
        {"id": "a", "typeInfo": "skin", "belongedSection": ["box"]}, {"id": "b", "typeInfo": "skin", "belongedSection": ["box"]},
        {"id": "c", "typeInfo": "skin", "belongedSection": ["box", "chest"]}, {"id": "z", "typeInfo": "skin", "belongedSection": ["box"]},
        {"id": "off", "typeInfo": "skin", "belongedSection": ["box"], "active": false}]})");
    // Entries without a probability weigh 1, so a, b, c and z weigh 1 + 1 + 2 + 0 = 4. The entry
    // off has the largest weight, but its item is inactive and must not be drawn.
    Catalogue("RouletteStorage", R"({"dropItems": [{"id": "a", "itemId": "a"}, {"id": "b", "itemId": "b"},
        {"id": "c", "itemId": "c", "probability": 2, "isDefault": true}, {"id": "z", "itemId": "z", "probability": 0},
        {"id": "off", "itemId": "off", "probability": 50}]})");
  }
};

TEST_F(Cases, DropsFollowTheirWeights) {
  std::map<std::string, int> drawn;
  constexpr int kDraws = 8000;
  for (int i = 0; i < kDraws; ++i) ++drawn[RouletteLogic::CountDrop("box", std::nullopt)->id];
  EXPECT_EQ(drawn.size(), 3);
  // c is due 2 / 4 of the 8000 draws, or 4000, and a 1 / 4, or 2000; each may be off by 240.
  EXPECT_NEAR(drawn["c"], kDraws / 2.0, kDraws * 0.03);
  EXPECT_NEAR(drawn["a"], kDraws / 4.0, kDraws * 0.03);
  EXPECT_EQ(RouletteLogic::CountDrop("chest", std::nullopt)->id, "c");
  EXPECT_FALSE(RouletteLogic::CountDrop("nothing", std::nullopt));
  EXPECT_EQ(RouletteLogic::GetDefaultItems("box").size(), 1);
}

TEST_F(Cases, APreviewShufflesTheCasesList) {
  // z is listed although it is never drawn, off is not, and asking for 10 gives just the 4 there
  // are.
  EXPECT_EQ(RouletteLogic::GetSectionDropItemsList("box", 10).size(), 4);
  const auto two = RouletteLogic::GetSectionDropItemsList("box", 2);
  ASSERT_EQ(two.size(), 2);
  EXPECT_NE(two[0].id, two[1].id);
  // -1 asks for the whole list. It begins with the two ids drawn above, so the shuffled order
  // holds between calls.
  const auto all = RouletteLogic::GetSectionDropItemsList("box", -1);
  EXPECT_EQ(all[0].id, two[0].id);
  EXPECT_EQ(all[1].id, two[1].id);
}

}  // namespace

namespace {

TEST(ItemsManager, TablesOfOlderNumbers) {
  using Customization::ItemsManager;
  // The pairs sit on the edges of id ranges: 1 and 11 are both Knife, 12 already is Bayonet, and 0
  // and 31 fall outside and give an empty string.
  for (const auto& [id, type] : std::vector<std::pair<int, std::string>>{{0, ""},
                                                                         {1, "Knife"},
                                                                         {11, "Knife"},
                                                                         {12, "Bayonet"},
                                                                         {20, "Karambit"},
                                                                         {21, "Glok"},
                                                                         {30, "AWP"},
                                                                         {31, ""}})
    EXPECT_EQ(ItemsManager::GetWeaponTypeById(id), type) << id;
  EXPECT_EQ(ItemsManager::GetSectionItems("elite_knifes").back(), 11);
  EXPECT_EQ(ItemsManager::GetSectionItems("weapons").front(), 21);
  EXPECT_EQ(ItemsManager::GetSectionItems("hats"), std::vector<int>{0});
  EXPECT_EQ(ItemsManager::GetItemID("AK-47"), 25);
  // Names are matched by exact case, and a miss gives -1.
  EXPECT_EQ(ItemsManager::GetItemID("ak-47"), -1);
  EXPECT_EQ(ItemsManager::GetGloveId("Bandit"), 11);
  EXPECT_EQ(ItemsManager::GeneratePointsFromName("b_coins_huge"), 20);
  EXPECT_FALSE(ItemsManager::CheckCoin("coins"));
}

}  // namespace
