/*
 * Covers the settings store and the percentage text of a settings block. One test stores a list
 * and restarts to see it merged with the defaults, and another follows listeners through
 * registration, changes and removal. The store is reached through static calls and survives
 * neither test by itself, so stored values come back only through the preferences.
 */
#include "core/settings/settings.h"

#include "core/settings/setting_ui_block.h"
#include "platform/scene/preferences.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "support/app_test.h"
#include "support/temp_folder.h"

namespace CustomSettings {
namespace {

class SettingsStore : public support::AppTest {};

TEST_F(SettingsStore, StoredValuesWinAndNewDefaultsFollowThem) {
  const support::TempFolder folder;
  Restart(folder.Path());
  platform::Preferences::Set("SavedSettings",
                             R"({"settingsList":[{"key":"Old","value":3},{"key":"Music","value":0}]})");
  platform::Preferences::Flush();
  Step();
  Restart(folder.Path());
  const std::vector<SettingContainer>& list = Settings::SettingsList();
  // The stored entries come first with their own values, even a 0, and the missing defaults are
  // added behind them. The third place therefore goes to the first default, provided that its key
  // is not already stored.
  ASSERT_GE(list.size(), 3u);
  EXPECT_EQ(list[0].key, "Old");
  EXPECT_EQ(list[1].key, "Music");
  EXPECT_EQ(list[1].value, 0);
  EXPECT_EQ(list[2].key, SettingGroups::DefaultSettings()[0].key);
  // Takes the app off the folder before the local `folder` is destroyed.
  Restart({});
}

/// Hears the settings until it says it is done with them.
class Ear : public platform::Component, public ISettingChangeListener {
 public:
  static void Describe(platform::Type<Ear>&) {}
  void SettingChanged(const std::string& id, float value, bool) override { heard.emplace_back(id, value); }
  // Returning true asks the store to drop this listener.
  bool CheckNull() const override { return done; }
  std::vector<std::pair<std::string, float>> heard;
  bool done = false;
};

TEST_F(SettingsStore, AListenerIsToldUntilItIsGoneOrSaysItIsDone) {
  auto& first = platform::SceneObject::Create("First").Add<Ear>();
  auto& second = platform::SceneObject::Create("Second").Add<Ear>();
  first.RegisterListener();
  second.RegisterListener();
  EXPECT_EQ(first.heard.size(), Settings::SettingsList().size()) << "every setting at once";
  first.heard.clear();
  second.heard.clear();
  // The next change finds the listener done and drops it without telling it. Taking the flag back
  // afterwards does not register it again.
  second.done = true;
  Settings::SetSetting("Music", 0);
  EXPECT_EQ(first.heard, (std::vector<std::pair<std::string, float>>{{"Music", 0}}));
  second.done = false;
  Settings::SetSetting("Music", 1);
  EXPECT_TRUE(second.heard.empty()) << "dropped for good";
  // Destroyed without unregistering. The step completes the destruction, and the last change must
  // then pass the dead listener by.
  first.Object().Destroy();
  Step();
  Settings::SetSetting("Music", 0);
}

TEST(Percentage, RoundsHalvesToEven) {
  // The value 0.125 is exact in binary, so 12.5 is a true half and goes to the even 12 rather than
  // 13. Text that is no number counts as 0.
  for (const auto& [shown, percent] :
       {std::pair{"0.75", "75%"}, {"0.125", "12%"}, {"1", "100%"}, {"x", "0%"}}) {
    platform::Text label;
    label.text = shown;
    SettingUIBlock::ToPerctage(label);
    EXPECT_EQ(label.text, percent);
  }
}

}  // namespace
}  // namespace CustomSettings
