/*
 * Brings a new player to the menu and checks how the tutorial's spotlight treats the market
 * button. The button's copy must lie exactly over the original while the menu is dimmed, and both
 * the dimming and the copy must go once the online switch changes the layout.
 */
#include "engagement/tutorial/tutorial_manager.h"
#include "platform/scene/preferences.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/ui_rect.h"
#include "support/world/world_test.h"

namespace {

/// A new player who has run the first course: the menu points at the market.
struct TutorialSpotlight : support::WorldTest {
  TutorialSpotlight() {
    // Keeps the launch hook that was already set and runs it first. The skip key has to be stored
    // before the player starts, so the hook is installed ahead of Player.
    world.onLaunch = [launch = world.onLaunch](support::TestPlayer& player) {
      if (launch) launch(player);
      platform::Preferences::Set(TutorialSystem::TutorialManager::kSkippedKey, "first_run");
    };
    world.Player("ann");
  }

  // Null until the hints exist, so the first wait tests the pointer before the second one uses it.
  static platform::SceneObject* Spotlight() { return platform::FindObject("TutorialHints/Spotlight"); }
  static platform::Rect Shown(platform::SceneObject& object) {
    return object.Get<platform::UiRect>()->ScreenRect();
  }
};

TEST_F(TutorialSpotlight, TheMarketButtonStandsOverTheDimmedMenuUntilTheOnlineSwitchNarrowsIt) {
  ASSERT_TRUE(world.WaitUntil([] { return platform::Scenes::Current() == "Menu" && Spotlight(); }, 20));
  ASSERT_TRUE(world.WaitUntil([] { return Spotlight()->Active() && !Spotlight()->Children().empty(); }, 5))
      << "the first purchase's hint dims the menu and copies the market button above it";
  platform::SceneObject& market = *platform::FindObject("PlayerCard/Shops/Market");
  // Gives the layout time to settle before the two rectangles are compared for exact equality.
  world.Wait(0.5);
  ASSERT_EQ(Spotlight()->Children().size(), 1);
  EXPECT_EQ(Shown(*Spotlight()->Children().front()), Shown(market)) << "the copy covers the button itself";

  platform::FindObject("PlayerCard/Online")->Get<platform::Toggle>()->SetOn(true);
  world.Step(2);
  EXPECT_FALSE(Spotlight()->Active()) << "a switch that narrows the button lifts the dimming";
  EXPECT_TRUE(Spotlight()->Children().empty());
}

}  // namespace
