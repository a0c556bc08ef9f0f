/*
 * Checks how a character's settings are looked up and how rotation limits treat angles. A setting
 * comes from the scene's config if it is there, else from the character's own list, else from a
 * built-in default. The first test adds and removes a config and steps after each change before
 * reading; the second calls the limiting function directly.
 */
#include "gameplay/character/movement/character_settings_controller.h"
#include "gameplay/character/movement/speed_extensions.h"
#include "support/app_test.h"

namespace CharacterModule {
namespace {

using CharacterSettingsTest = support::AppTest;

TEST_F(CharacterSettingsTest, TheSceneOverridesTheCharacterWhichOverridesTheDefaults) {
  using enum CharacterVariableType;
  const auto& character = *Spawn(R"({"components": {"CharacterSettingsController": {
      "settings": {"floatSettings": [{"type": "jumpSpeed", "value": 7}, {"type": "gravity", "value": 12}]},
      "scaleModifications": [{"baseValue": 0.25, "onScaleVUpdate": "Object.SetLocalScale"}]}}})")
                               .Get<CharacterSettingsController>();
  // An empty config overrides nothing, so the character's own 7 still stands.
  Spawn(R"({"components": {"CharacterSettingsConfig": {}}})");
  Step();
  EXPECT_EQ(character.Setting(jumpSpeed), 7);
  EXPECT_EQ(character.Object().LocalScale(), platform::Vec3(0.25));

  auto& config = Spawn(R"({"components": {"CharacterSettingsConfig": {"overrideSettings":
      {"floatSettings": [{"type": "jumpSpeed", "value": 8}, {"type": "scale", "value": 2}]}}}})");
  Step();
  EXPECT_EQ(character.Setting(jumpSpeed), 8);
  EXPECT_EQ(character.Setting(gravity), 12);
  EXPECT_EQ(character.Setting(maxRollVelocity), 100);
  // The base of 0.25 is multiplied by the scale: 0.25 at the default, 0.5 once the scene sets 2.
  EXPECT_EQ(character.Object().LocalScale(), platform::Vec3(0.5));

  config.Destroy();
  Step();
  EXPECT_EQ(character.Setting(jumpSpeed), 7);
}

TEST(SpeedExtensionsTest, BordersHoldSignedAnglesOnFlaggedAxes) {
  using platform::Vec3;
  const Vec3 limit(60);
  const Utility::BoolVector flags{true, true, false};
  // With the last argument true, angles are read as signed: 290 is -70 and stops at -60, while 300
  // is -60, within the limit, and keeps its form. The z axis is not flagged and passes through.
  EXPECT_EQ(SpeedExtensions::CalculateWithBorders({290, 300, 290}, -limit, limit, flags, true),
            Vec3(-60, 300, 290));
  EXPECT_EQ(SpeedExtensions::CalculateWithBorders({70, -70, 0}, -limit, limit, flags, true),
            Vec3(60, -60, 0));
  // With false the numbers are taken as they stand, so 300 is above the limit and becomes 60.
  EXPECT_EQ(SpeedExtensions::CalculateWithBorders({300, -70, 0}, -limit, limit, flags, false),
            Vec3(60, -60, 0));
}

}  // namespace
}  // namespace CharacterModule
