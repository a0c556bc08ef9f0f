#include "core/events/toggle_parameter.h"
#include "core/events/ui_extensions.h"
#include "platform/scene/world.h"
#include "support/app_test.h"

namespace Utility {
namespace {

using SmallWidgets = support::AppTest;

TEST_F(SmallWidgets, ACountShowsOnlyAboveZero) {
  platform::Text& count = *Spawn(R"({"components": {"Text": {"text": "old"}}})").Get<platform::Text>();
  Extensions::UIExtensions::GenerateValue(&count, 2.5f);
  EXPECT_EQ(count.text, "2.5");
  EXPECT_TRUE(count.Object().Active());
  Extensions::UIExtensions::GenerateValue(&count, 0);
  EXPECT_FALSE(count.Object().Active());
  Extensions::UIExtensions::GenerateValue(&count, -3);
  EXPECT_EQ(count.text, "2.5");
  Extensions::UIExtensions::GenerateValue(nullptr, 1);
}

TEST_F(SmallWidgets, AnEmptyCountTakesItsPillAndIconAwayWithIt) {
  platform::SceneObject& pill = Spawn(R"({"children": [{"name": "Icon"}, {"name": "Count",
      "components": {"Text": {}}}]})");
  platform::Text& count = *pill.Find("Count")->Get<platform::Text>();
  Extensions::UIExtensions::GenerateValueInPill(&count, 0);
  EXPECT_FALSE(pill.Active());
  Extensions::UIExtensions::GenerateValueInPill(&count, 3);
  EXPECT_TRUE(pill.Active());
  EXPECT_EQ(count.text, "3");
}

TEST_F(SmallWidgets, ASwitchJumpsToItsEndStateWhenEnabledAndFollowsChanges) {
  platform::SceneObject& view = Spawn(R"({"active": false, "children": [
      {"name": "Switch", "components": {"Toggle": {}}},
      {"name": "Knob", "components": {"Animator": {"controller": {"parameters": {"on": 0}, "layers": [[
        {"name": "ToggleBlopperOnRight", "when": [{"parameter": "on"}]}, {"name": "ToggleBlopperOnLeft"}]]}}}}],
      "components": {"ToggleParameter": {"ToggleObject": "Switch", "Controller": "Knob", "Parameter": "on"}}})");
  auto& toggle = *platform::FindObject("Switch")->Get<platform::Toggle>();
  auto& knob = *platform::FindObject("Knob")->Get<platform::Animator>();
  view.SetActive(true);
  Step();
  EXPECT_EQ(knob.CurrentState(), "ToggleBlopperOnLeft");
  toggle.SetOn(true);
  Step();
  EXPECT_EQ(knob.CurrentState(), "ToggleBlopperOnRight");

  toggle.ShowOn(false);
  view.SetActive(false);
  view.SetActive(true);
  EXPECT_EQ(knob.CurrentState(), "ToggleBlopperOnLeft");
}

}  // namespace
}  // namespace Utility
