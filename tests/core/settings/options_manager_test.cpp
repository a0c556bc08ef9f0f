/*
 * Works the options panel through its handlers and compares the places that must agree: the
 * device, the stored preferences and the panel's labels and colours. Opening the panel applies
 * what is stored, so a restart on the same folder shows whether a choice lasts. A change of
 * quality takes effect with a delay, which is why the tests wait after it.
 */
#include "core/settings/options_manager.h"

#include <gtest/gtest.h>

#include "platform/device/device.h"
#include "platform/scene/preferences.h"
#include "support/app_test.h"
#include "support/temp_folder.h"

namespace {

/// Made before the app that stores its preferences there.
struct WithFolder {
  support::TempFolder folder;
};

class OptionsManagerTest : protected WithFolder, public support::AppTest {
 protected:
  OptionsManagerTest() : AppTest(folder.Path()) {}

  // The step lets the panel start before its component is used. The reference belongs to the
  // current scene, so open the panel again after a `Restart`.
  OptionsManager& Open() {
    platform::SceneObject& panel = Spawn(R"({"template": "devtools/LegacyOptions"})");
    Step();
    return *panel.GetBelow<OptionsManager>();
  }
  static platform::Device& Engine() { return platform::Slot<platform::Device>(); }
};

TEST_F(OptionsManagerTest, StartsWithShadowsOnAndTheStoredAntiAliasing) {
  OptionsManager& options = Open();
  EXPECT_TRUE(OptionsManager::Golge());
  EXPECT_EQ(Engine().antiAliasing, 0);
  EXPECT_EQ(options.txtBtnShadow->text, "Shadows On");

  // No flush follows, so the restart itself has to carry the value over.
  platform::Preferences::Set(OptionsManager::kAntiAliasing, 4);
  Restart(folder.Path());
  Open();
  EXPECT_EQ(Engine().antiAliasing, 4);
}

TEST_F(OptionsManagerTest, ALowQualityTurnsShadowsOffAndKeepsThemOff) {
  OptionsManager& options = Open();
  options.GrafikAyarla("Medium");
  EXPECT_EQ(Engine().QualityLevel(), 2);  // Only a tenth of a second later.
  Wait(0.2);
  // Medium is level 1, which also turns the shadows off on the device, on the label and in the
  // preference, where 1 stands for off.
  EXPECT_EQ(Engine().QualityLevel(), 1);
  EXPECT_FALSE(OptionsManager::Golge());
  EXPECT_FALSE(Engine().shadows);
  EXPECT_EQ(options.txtBtnShadow->text, "Shadows Off");
  EXPECT_EQ(platform::Preferences::GetInt(OptionsManager::kShadowsOff), 1);

  // At this quality the click cannot bring the shadows back. After the change to Ultra the same
  // click does.
  options.On_GolgeClicked();
  EXPECT_FALSE(OptionsManager::Golge());
  // An unknown name must leave the level alone, even once the delay has passed.
  options.GrafikAyarla("Nonexistent");
  Wait(0.2);
  EXPECT_EQ(Engine().QualityLevel(), 1);

  options.GrafikAyarla("Ultra");
  Wait(0.2);
  options.On_GolgeClicked();
  EXPECT_TRUE(OptionsManager::Golge());
  EXPECT_EQ(options.imgBtnShadow->color, options.renkAktif);
}

TEST_F(OptionsManagerTest, AntiAliasingFromItsButtonsAndSensitivityStayStored) {
  OptionsManager& options = Open();
  options.On_OptionsAADegistir("8");
  EXPECT_EQ(Engine().antiAliasing, 8);
  // Text that is no number is ignored, so the 8 stays stored and its button stays marked.
  options.On_OptionsAADegistir("eight");
  EXPECT_EQ(platform::Preferences::GetInt(OptionsManager::kAntiAliasing), 8);
  EXPECT_EQ(options.PanelAAButtons->Find("8")->Get<platform::Image>()->color, options.renkAktif);
  EXPECT_EQ(options.PanelAAButtons->Find("0")->Get<platform::Image>()->color, options.renkPasif);

  // The value is stored as given, although the label reads 1.00, so the label does not tell what
  // is stored.
  options.On_SensivitySlider(1.7f);
  EXPECT_EQ(platform::Preferences::GetFloat(OptionsManager::kSensitivity), 1.7f);
  EXPECT_EQ(options.txtSensivity->text, "1.00");
  options.On_SensivityResetClicked();
  EXPECT_EQ(platform::Preferences::GetFloat(OptionsManager::kSensitivity), 1);
}

}  // namespace
