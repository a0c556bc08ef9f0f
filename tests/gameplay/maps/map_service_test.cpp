/*
 * Drives the map manager inside a started game and follows one finish through the systems it
 * touches: the stored score, the currency, the experience and the progress of the maps. The rest
 * covers unknown maps, the order in which maps follow one another, the text form of times and the
 * default rewards. The managers are reached through static calls, so the state belongs to the
 * running game. For that reason the finish test records coins and experience first and checks
 * differences.
 */
#include <algorithm>

#include "core/net/social/social_api_main.h"
#include "economy/currency/currency_main.h"
#include "economy/ranks/rank_system_main.h"
#include "gameplay/maps/maps_manager.h"
#include "platform/scene/scenes.h"
#include "support/world/world_test.h"

namespace MapsSystem {
namespace {

using Marketplace::CostType;
using Marketplace::CurrencyMain;
using RankAndExperience::RankSystemMain;

/// The shipped catalogue, in a game that has started: three beginner maps, the first free, the others
/// opened by completing the ones before them.
class MapService : public support::WorldTest {
 protected:
  // The catalogue and the player's data are used only once the menu scene is current; a failed
  // wait here keeps the test body from running.
  void SetUp() override {
    world.Player("Ann");
    ASSERT_TRUE(world.WaitUntil([] { return platform::Scenes::Current() == "Menu"; }));
  }

  // Flattens rewards to "item:amount", so that one matcher checks order, item and amount together.
  static std::vector<std::string> Ids(const std::vector<RewardInfo>& rewards) {
    std::vector<std::string> ids;
    for (const RewardInfo& reward : rewards)
      ids.push_back(reward.itemId + ":" + std::to_string(reward.ammount));
    return ids;
  }
};

TEST_F(MapService, AFinishOpensTheNextMapAndOnlyAFasterOneIsReported) {
  EXPECT_EQ(MapsManager::GetMapProgressState("FirstCourse"), MapProgresState::opened);
  EXPECT_EQ(MapsManager::GetMapProgressState("SkyLift"), MapProgresState::closed);
  ASSERT_TRUE(MapsManager::GetPotentionalMapToOpen("FirstCourse"));
  // Completing the given map would open this one. After the finish the same question gives null,
  // because SkyLift is already open.
  EXPECT_EQ(MapsManager::GetPotentionalMapToOpen("FirstCourse")->id, "SkyLift");
  EXPECT_EQ(MapsManager::GetPotentionalMapToOpen("SkyLift"), nullptr) << "two earlier maps are not completed";
  EXPECT_EQ(MapsManager::GetSectionProgress("beginner"), 0);
  const int coins = CurrencyMain::GetCurrency(CostType::soft);
  const float experience = RankSystemMain::CurrentExperience();

  const MapsManager::MapFinishInfo first = MapsManager::CalculateMapFinish("FirstCourse", 12.3459f);
  EXPECT_TRUE(first.firstFinish);
  EXPECT_EQ(first.bestTime, "12.35 s");
  // The score is in whole milliseconds and cut off, 12345.9 to 12345, while the displayed time is
  // rounded to 12.35.
  EXPECT_EQ(SocialSystem::SocialApiMain::GetLocalUserScore("FirstCourse")->score, 12345) << "truncated";
  // The rank entry carries the new experience total, not the one point that was gained.
  EXPECT_THAT(Ids(first.rewards),
              testing::ElementsAre("soft:50", "rank:" + std::to_string(int(experience) + 1)))
      << "the map that the finish opens is no reward: it opens by its progress";
  EXPECT_EQ(CurrencyMain::GetCurrency(CostType::soft), coins + 50);
  EXPECT_EQ(MapsManager::GetMapProgressState("FirstCourse"), MapProgresState::completed);
  EXPECT_EQ(MapsManager::GetMapProgressState("SkyLift"), MapProgresState::opened);
  EXPECT_EQ(MapsManager::GetPotentionalMapToOpen("FirstCourse"), nullptr);
  EXPECT_FLOAT_EQ(MapsManager::GetSectionProgress("beginner"), 1.0f / 3);

  struct Repeat {
    float time;
    bool counts;
  };
  // The stored score is 12345. A time of 13 s is slower and 12.345 s merely equals it, so neither
  // replaces it; 12.344 s is one millisecond faster and does.
  for (const Repeat repeat : {Repeat{13, false}, Repeat{12.345f, false}, Repeat{12.344f, true}}) {
    const MapsManager::MapFinishInfo again = MapsManager::CalculateMapFinish("FirstCourse", repeat.time);
    EXPECT_FALSE(again.firstFinish);
    EXPECT_EQ(SocialSystem::SocialApiMain::GetLocalUserScore("FirstCourse")->score,
              repeat.counts ? 12344 : 12345)
        << repeat.time;
    // A repeated finish pays one coin whether or not the time improved.
    EXPECT_EQ(again.rewards.front().itemId + ":" + std::to_string(again.rewards.front().ammount), "soft:1");
  }
  // 50 for the first finish and 1 for each of three repeats make 53; the experience grows by one
  // for each of the four finishes.
  EXPECT_EQ(CurrencyMain::GetCurrency(CostType::soft), coins + 53);
  EXPECT_FLOAT_EQ(RankSystemMain::CurrentExperience(), experience + 4) << "one point for every finish";
}

TEST_F(MapService, AnUnknownMapIsClosedScoresNothingAndHasNoNextMap) {
  const float experience = RankSystemMain::CurrentExperience();
  const MapsManager::MapFinishInfo finish = MapsManager::CalculateMapFinish("Nowhere", 5);
  EXPECT_FALSE(finish.firstFinish);
  EXPECT_FALSE(SocialSystem::SocialApiMain::GetLocalUserScore("Nowhere"));
  // An unknown map pays no coins and stores no score, yet the finish still earns its point of
  // experience.
  EXPECT_THAT(Ids(finish.rewards), testing::ElementsAre("rank:" + std::to_string(int(experience) + 1)));
  EXPECT_EQ(MapsManager::GetMapProgressState("Nowhere"), MapProgresState::closed);
  EXPECT_EQ(MapsManager::GenerateNextMap("Nowhere", false), std::nullopt);
  // A section without maps has to give 0 and not the result of dividing by a count of zero.
  EXPECT_EQ(MapsManager::GetSectionProgress("expert"), 0) << "a section without maps";
}

TEST_F(MapService, TheNextMapWrapsAroundUnlessOnlyItsSectionsCount) {
  // The second argument keeps the search inside the map's own section. LongFall closes its
  // section, so with true there is no next map, and with false the search goes on into the next
  // section.
  EXPECT_EQ(MapsManager::GenerateNextMap("FirstCourse", true), "SkyLift");
  EXPECT_EQ(MapsManager::GenerateNextMap("LongFall", false), "SteppingStones") << "the next section's first";
  EXPECT_EQ(MapsManager::GenerateNextMap("LongFall", true), std::nullopt);
  // From the end of the whole list the search starts over at the first map.
  EXPECT_EQ(MapsManager::GenerateNextMap(MapsList::Maps().back().id, false), "FirstCourse");
}

TEST_F(MapService, BestTimesAndDefaultRewardsReadAsTheCatalogueWritesThem) {
  // Zero stands for no time yet. Rounding comes before the choice of form: 59.996 becomes 60.00
  // and so reads 1:00.00, not 60.00 s. 754.1 is 12 minutes and 34.1 seconds.
  for (const auto& [seconds, text] : std::vector<std::pair<float, std::string>>{{0, "-.-"},
                                                                                {4.98f, "4.98 s"},
                                                                                {12.5f, "12.50 s"},
                                                                                {59.996f, "1:00.00"},
                                                                                {64.98f, "1:04.98"},
                                                                                {754.1f, "12:34.10"}}) {
    EXPECT_EQ(MapsManager::MapBestTimeFormated(seconds), text) << seconds;
  }
  EXPECT_EQ(MapsList::GenerateDefaultCost({"hard", "beginner"}, true), 50)
      << "the first listed section decides";
  EXPECT_EQ(MapsList::GenerateDefaultCost({"easy"}, false), 5);
  EXPECT_EQ(MapsList::GenerateDefaultCost({"none"}, true), 0);
  // Exactly one error is expected, so the known sections above must not have logged anything.
  EXPECT_THAT(world.Player("Ann").TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("wrong_sectionnone")));
}

}  // namespace
}  // namespace MapsSystem
