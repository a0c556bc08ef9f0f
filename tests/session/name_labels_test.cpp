/*
 * Has two players stand in one room and collects, in each one's game, the name labels and the
 * visible rank labels. The own name and the names seen come back as a pair, while ranks are added
 * to a shared counter, so the counter must be cleared between the two looks.
 */
#include "core/ui/world_space/world_canvas_element.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "session_world.h"

namespace session_test {
namespace {

using MultiplierSystem::MultiplierMainManager;

class NameLabels : public SessionWorldTest {
 protected:
  /// The player's own name, and the names that float over figures in their game.
  std::pair<std::string, std::vector<std::string>> Seen(const std::string& player) {
    world.Player(player);
    std::vector<std::string> names;
    for (const auto* label : platform::FindAll<UI::WorldSpace::WorldCanvasUIElement>()) {
      const auto* text = label->Object().GetBelow<platform::Text>();
      if (label->Object().name == "NameLabel" && text) names.push_back(text->text);
      if (label->Object().name == "RankLabel" && label->Object().ActiveInHierarchy()) ++ranksShown;
    }
    return {MultiplierMainManager::LocalUser().name, names};
  }

  int ranksShown = 0;
};

TEST_F(NameLabels, EachPlayerSeesTheOthersNameAndRankOverTheirFigureAndNeverTheirOwn) {
  ASSERT_TRUE(ArriveWithCharacter("ann"));
  ASSERT_TRUE(ArriveWithCharacter("bob"));
  world.Wait(1);

  const auto [ann, annSees] = Seen("ann");
  // The exchange reads ann's count and puts 0 back; without it bob's look would end at 1 + 1 = 2.
  EXPECT_EQ(std::exchange(ranksShown, 0), 1) << "ann sees bob's rank alone";
  const auto [bob, bobSees] = Seen("bob");
  EXPECT_EQ(ranksShown, 1) << "bob sees ann's rank alone";
  ASSERT_NE(ann, bob);
  EXPECT_THAT(annSees, testing::ElementsAre(bob));
  EXPECT_THAT(bobSees, testing::ElementsAre(ann));
}

}  // namespace
}  // namespace session_test
