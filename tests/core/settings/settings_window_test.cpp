/*
 * Opens the settings window and checks it against the settings store in both directions: a value
 * set in the store has to show on its control, and a tap has to change the stored value. The two
 * sides meet in the key that each block holds.
 */
#include <set>

#include "core/settings/setting_ui_block.h"
#include "core/settings/settings.h"
#include "core/ui/messages/message_manager.h"
#include "core/ui/windows/ui_panel_loader.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/slider.h"
#include "support/ui_test.h"

namespace CustomSettings {
namespace {

class SettingsWindow : public support::UiTest {
 protected:
  SettingsWindow() {
    Spawn(R"({"template": "boot/MessageCanvas"})");
    Step();
    window = Utility::UIPanelLoader::Load("SettingsWindow");
    Wait(0.5);
  }

  // The key must name an existing setting, since the result is dereferenced at once.
  static float Value(std::string_view key) { return Settings::GetSetting(key)->value; }

  platform::SceneObject* window = nullptr;
};

TEST_F(SettingsWindow, HasAControlForEverySettingAndShowsItsValue) {
  ASSERT_NE(window, nullptr);
  std::set<std::string> keys, shown;
  for (const SettingContainer& setting : SettingGroups::DefaultSettings()) keys.insert(setting.key);
  for (const SettingUIBlock* block : window->GetAllBelow<SettingUIBlock>()) shown.insert(block->key);
  // Comparing sets catches both a setting without a control and a control for an unknown key, but
  // not two controls for one key.
  EXPECT_EQ(shown, keys);

  Settings::SetSetting("QualitySettings", 1);
  // The slider is read after the window has been hidden and shown again.
  window->SetActive(false);
  window->SetActive(true);
  Step();
  const std::vector<SettingUIBlock*> blocks = window->GetAllBelow<SettingUIBlock>();
  const auto quality = std::ranges::find(blocks, std::string("QualitySettings"), &SettingUIBlock::key);
  EXPECT_EQ((*quality)->Object().GetBelow<platform::Slider>()->Value(), 1);
}

TEST_F(SettingsWindow, ASwitchChangesItsSettingAndBackCloses) {
  ASSERT_EQ(Value("Music"), 1);
  Tap("Music");
  Step();
  EXPECT_EQ(Value("Music"), 0);
  // A tap goes by the name on the screen, which can differ from the key: this one switches
  // `Sounds`.
  Tap("Sound effects");
  Step();
  EXPECT_EQ(Value("Sounds"), 0);

  // The window counts as an open pop-up, so closing it has to remove the object and clear this
  // state too.
  EXPECT_TRUE(UI::Messages::MessageManager::PopUpIsOpened());
  Press(platform::Key::Escape);
  Step(2);
  EXPECT_EQ(platform::FindObject("SettingsWindow"), nullptr);
  EXPECT_FALSE(UI::Messages::MessageManager::PopUpIsOpened());
}

}  // namespace
}  // namespace CustomSettings
