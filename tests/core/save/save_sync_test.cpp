/*
 * Plays several installations against one server and checks which progress survives, the account's
 * or the device's. A test reaches the menu as a player, changes the coins, signs in and gives the
 * world time to exchange saves. `world.Player(name)` selects the installation that the static
 * settings, storage and message calls then act on, so each switch has to come before the calls
 * meant for it.
 */
#include <filesystem>

#include "core/save/store/editable_data.h"
#include "core/settings/settings.h"
#include "core/ui/messages/info_pop_up.h"
#include "core/ui/messages/message_manager.h"
#include "platform/scene/scenes.h"
#include "support/world/world_test.h"

namespace Utility {
namespace {

using UI::Messages::MessageManager;

class SaveSync : public support::WorldTest {
 protected:
  void ReachMenu(const std::string& player) {
    world.Player(player);
    ASSERT_TRUE(world.WaitUntil([] { return platform::Scenes::Current() == "Menu"; }));
    // A new player's first menu shows the news; the prompts of these tests come after it.
    world.Wait(1);
    UI::Messages::InfoPopUP* popUp = MessageManager::MessageObject();
    if (popUp && popUp->headerField && popUp->headerField->text == "News") popUp->Close(true);
    world.Wait(1);
  }

  /// Signs in with the account that `owner` made, as a second installation would.
  void SignIn(const std::string& player, const std::string& owner = {}) {
    // The key must be in place before the setting below starts the sign-in. Without options
    // `copy_file` throws when the target exists, so the player must not have a key yet.
    if (!owner.empty()) {
      std::filesystem::copy_file(world.Player(owner).Folder() / "account.key",
                                 world.Player(player).Folder() / "account.key");
    }
    world.Player(player);
    CustomSettings::Settings::SetSetting("Use_GPGS", 1);
    world.Wait(1);
  }

  static void Answer(const std::string& label) {
    UI::Messages::InfoPopUP* popUp = MessageManager::MessageObject();
    ASSERT_NE(popUp, nullptr);
    EXPECT_EQ(popUp->messageField->text, "You have saved account, do you want to restore?");
    // The label must match an active button exactly. The function returns right after the click,
    // so the children are not walked further once the handler may have changed them.
    for (platform::SceneObject* element : popUp->buttonsParent->Children()) {
      const auto* parts = element->Get<UI::Messages::InfoMesButtonUI>();
      if (element->Active() && parts->valueField->text == label) return parts->button->onClick.Invoke();
    }
    FAIL() << "no button " << label;
  }

  static EditableData& Coins() { return EditableData::GetFromStorage("coins"); }
};

TEST_F(SaveSync, ASecondInstallationGetsTheAccountsProgressAndItsGuestSaveWaits) {
  ReachMenu("ann");
  Coins().Set(5);
  SignIn("ann");
  world.Wait(6);
  EXPECT_EQ(MessageManager::MessageObject(), nullptr) << "the account held nothing to restore";

  ReachMenu("bob");
  Coins().Set(1);
  world.Wait(6);
  SignIn("bob", "ann");
  // Bob has not answered the question yet, so this newer value must stay on his device: cat reads
  // 5 from the account further down, not 2.
  Coins().Set(2);
  world.Wait(10);

  // The account still holds what ann saved, although bob's game kept changing its own save. A new
  // installation has nothing of its own to keep, so it takes the account's progress without a question.
  ReachMenu("cat");
  SignIn("cat", "ann");
  EXPECT_EQ(MessageManager::MessageObject(), nullptr);
  EXPECT_EQ(Coins().Current(), 5);

  world.Player("bob");
  Answer("Yes");
  world.Step();
  EXPECT_EQ(Coins().Current(), 5);
  ASSERT_TRUE(world.WaitUntil([] { return platform::Scenes::Current() == "Menu"; }));
  world.Wait(3);
  EXPECT_EQ(MessageManager::MessageObject(), nullptr) << "the sign-in asked a second time";
}

TEST_F(SaveSync, KeepingTheLocalSaveSendsItToTheAccount) {
  ReachMenu("ann");
  Coins().Set(5);
  SignIn("ann");
  world.Wait(6);

  ReachMenu("bob");
  Coins().Set(3);
  SignIn("bob", "ann");
  Answer("No");
  world.Wait(2);

  // Cat serves as the probe. She has no progress of her own, so the 3 she reads must have replaced
  // ann's 5 on the account when bob answered No.
  ReachMenu("cat");
  SignIn("cat", "ann");
  EXPECT_EQ(Coins().Current(), 3);
}

TEST_F(SaveSync, ProgressOutlivesAnOutageAndTheLossOfThePreferences) {
  ReachMenu("ann");
  world.Server().Stop();
  Coins().Set(5);
  // Gives the upload of the 5 time to fail. The 6 follows two steps before the quit, so it must
  // survive in the device's own storage.
  world.Wait(7);
  Coins().Set(6);
  world.Step(2);
  world.Player("ann").Quit();
  world.Player("ann").TakeErrors();

  world.Server().Start();
  // This run has to deliver the 6 to the server, because the device's copy is deleted after it.
  world.Restart(world.Player("ann"));
  ReachMenu("ann");
  world.Wait(1);
  world.Player("ann").Quit();

  for (const auto& file : std::filesystem::directory_iterator(world.Player("ann").Folder().Path())) {
    // The prefix also catches files whose names go on after `preferences.json`. Whatever else is
    // in the folder stays.
    if (file.path().filename().string().starts_with("preferences.json")) std::filesystem::remove(file);
  }
  world.Restart(world.Player("ann"));
  ReachMenu("ann");
  EXPECT_EQ(Coins().Current(), 6) << "the backend gave back what the device had lost";
}

}  // namespace
}  // namespace Utility
