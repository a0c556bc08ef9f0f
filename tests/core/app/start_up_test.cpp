/*
 * Starts whole games against a test server and checks that they reach the Menu scene. ReachesMenu
 * selects a player and waits for the scene, while the tests vary what the server does: HTTP
 * faults, an outage, a newer version, changed catalogues. Restarting the same player shows what a
 * game keeps between runs.
 */
#include "core/settings/settings.h"
#include "core/ui/messages/info_pop_up.h"
#include "core/ui/messages/message_manager.h"
#include "economy/market/marketplace_items.h"
#include "platform/device/device.h"
#include "platform/scene/scenes.h"
#include "support/world/world_test.h"

namespace support {
namespace {

using platform::HttpFault;
using UI::Messages::MessageManager;

class StartUp : public WorldTest {
 protected:
  // world.Player creates a player at the first mention and selects it later, so a call after a
  // restart only waits again. False means that the menu did not appear within the given seconds.
  bool ReachesMenu(const std::string& player, double seconds = 40) {
    world.Player(player);
    return world.WaitUntil([] { return platform::Scenes::Current() == "Menu"; }, seconds);
  }
};

TEST_F(StartUp, ReachesTheMenuWhateverTheBackendDoes) {
  struct Case {
    HttpFault fault;
    std::string path;
  };
  const Case cases[] = {
      {HttpFault::None, ""},
      {HttpFault::Refuse, ""},
      {HttpFault::Stall, ""},
      {HttpFault::Empty, ""},
      {HttpFault::Garbage, ""},
      {HttpFault::Truncate, ""},
      {HttpFault::ErrorStatus, ""},
      {HttpFault::Stall, "GetSettings"},
      {HttpFault::Empty, "GetSettings"},
      {HttpFault::Garbage, "GetScriptables"},
      {HttpFault::Stall, "GetUserInfo"},
      {HttpFault::Empty, "GetUserInfo"},
      {HttpFault::ErrorStatus, "GetUserInfo"},
  };
  int index = 0;
  for (const Case& test : cases) {
    world.Server().Http().fault = test.fault;
    world.Server().Http().faultPath = test.path;
    // A new player for each case, so that nothing saved in an earlier start helps the next one.
    const std::string player = "p" + std::to_string(index++);
    EXPECT_TRUE(ReachesMenu(player)) << static_cast<int>(test.fault) << " on " << test.path;
    world.Player(player).TakeErrors();
    world.Player(player).Quit();
  }
}

TEST_F(StartUp, ReachesTheMenuWithTheServerDownAndKeepsASettingAcrossARestart) {
  world.Server().Stop();
  // Five seconds instead of the default forty, so a start that sits out long timeouts fails here.
  ASSERT_TRUE(ReachesMenu("ann", 5));
  world.Player("ann").TakeErrors();
  // Set while the server is stopped, so the value has to survive without it until the restart.
  CustomSettings::Settings::SetSetting("Music", 0);

  world.Server().Start();
  world.Restart(world.Player("ann"));
  ASSERT_TRUE(ReachesMenu("ann", 5));
  EXPECT_EQ(CustomSettings::Settings::GetSetting("Music")->value, 0);
}

TEST_F(StartUp, WaitsOnTheUpdatePopUpUntilThePlayerIgnoresIt) {
  // Both ways out of the pop-up must lead on to the menu. The word also names the player, so each
  // round starts a fresh game.
  for (const std::string leave : {"Ignore", "Back"}) {
    world.Server().SetSetting("gpVersion", "9.5");
    EXPECT_FALSE(ReachesMenu(leave, 10));
    EXPECT_THAT(world.Player(leave).TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Version does not match")));
    UI::Messages::InfoPopUP* popUp = MessageManager::MessageObject();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->headerField->text, "New Version");
    if (leave == "Ignore") {
      // The button is found by its position, so reordering the pop-up's children breaks this line.
      popUp->buttonsParent->Children().at(2)->Get<platform::Button>()->onClick.Invoke();
    } else {
      platform::Input::Push(platform::KeyEvent{platform::Key::Escape});
    }
    EXPECT_TRUE(ReachesMenu(leave, 2));
    // In both rounds the store page has been opened exactly once by now.
    EXPECT_THAT(platform::Slot<platform::Device>().OpenedAddresses(),
                testing::ElementsAre("market://details?id=" + platform::Device::AppIdentifier()));
  }
}

TEST_F(StartUp, TakesTheServersCataloguesAndKeepsThemForAStartWithoutIt) {
  const auto cost = [] { return Marketplace::MarketplaceItems::GetBaseProduct("skin_scout")->cost; };
  world.Server().SetCatalogue(
      "MarketplaceItems",
      platform::Json::Parse(R"({"marketItems": [{"id": "skin_scout", "cost": 99}]})").value());
  ASSERT_TRUE(ReachesMenu("ann"));
  EXPECT_EQ(cost(), 99);

  world.Server().Stop();
  world.Restart(world.Player("ann"));
  ASSERT_TRUE(ReachesMenu("ann"));
  world.Player("ann").TakeErrors();
  // The server is down, so the cost has to come from the copy taken in the first start.
  EXPECT_EQ(cost(), 99);

  world.Server().Start();
  // This is valid JSON with a number where the list belongs, so it fails only when it is read as a
  // catalogue.
  world.Server().SetCatalogue("MarketplaceItems", platform::Json::Parse(R"({"marketItems": 5})").value());
  world.Restart(world.Player("ann"));
  ASSERT_TRUE(ReachesMenu("ann"));
  EXPECT_THAT(world.Player("ann").TakeErrors(), testing::ElementsAre(testing::HasSubstr("MarketplaceItems")));
  EXPECT_EQ(cost(), 99) << "an unreadable copy leaves the last good one";
}

}  // namespace
}  // namespace support
