#include "core/settings/settings.h"

#include "core/settings/setting_ui_block.h"
#include "platform/scene/preferences.h"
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
  ASSERT_GE(list.size(), 3u);
  EXPECT_EQ(list[0].key, "Old");
  EXPECT_EQ(list[1].key, "Music");
  EXPECT_EQ(list[1].value, 0);
  EXPECT_EQ(list[2].key, SettingGroups::DefaultSettings()[0].key);
  Restart({});
}

TEST(Percentage, RoundsHalvesToEven) {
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
