/*
 * Exercises small UI helpers: counts that hide when empty, and switches whose knob follows a
 * toggle. The count tests call the helpers directly and look at text and visibility. The switch
 * tests spawn a view, change its toggle, run frames and read the animator's state or the knob's
 * position.
 */
#include "core/events/toggle_parameter.h"
#include "core/events/ui_extensions.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/ui_rect.h"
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
  // A negative count is treated like zero: the label stays hidden and its old text isn't
  // overwritten.
  Extensions::UIExtensions::GenerateValue(&count, -3);
  EXPECT_EQ(count.text, "2.5");
  // A missing label is accepted and ignored.
  Extensions::UIExtensions::GenerateValue(nullptr, 1);
}

TEST_F(SmallWidgets, AnEmptyCountTakesItsPillAndIconAwayWithIt) {
  platform::SceneObject& pill = Spawn(R"({"children": [{"name": "Icon"}, {"name": "Count",
      "components": {"Text": {}}}]})");
  platform::Text& count = *pill.Find("Count")->Get<platform::Text>();
  // It is the label's parent that gets hidden, so the icon beside the label disappears too. A
  // later count above zero brings the whole pill back.
  Extensions::UIExtensions::GenerateValueInPill(&count, 0);
  EXPECT_FALSE(pill.Active());
  Extensions::UIExtensions::GenerateValueInPill(&count, 3);
  EXPECT_TRUE(pill.Active());
  EXPECT_EQ(count.text, "3");
}

TEST_F(SmallWidgets, ASwitchJumpsToItsEndStateWhenEnabledAndFollowsChanges) {
  // The view starts inactive so that the test decides when it is enabled. In the animator, the
  // right state needs "on", and the left one has no condition and serves as the fallback.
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

  // ShowOn raises no change, so only enabling the view again can bring the knob over. No step
  // follows before the check: the end state must be there at once.
  toggle.ShowOn(false);
  view.SetActive(false);
  view.SetActive(true);
  EXPECT_EQ(knob.CurrentState(), "ToggleBlopperOnLeft");
}

TEST_F(SmallWidgets, TheShippedSwitchsKnobStandsAtItsSideAndSlidesWhenFlipped) {
  platform::SceneObject& view = Spawn(R"({"template": "ui/Switch", "with": {"on": true}})");
  // Looks the knob up at each call, so every check reads the current position.
  const auto knobX = [&] { return platform::UiRect::Of(*view.Find("Track/Knob")).position.x; };
  Step();
  EXPECT_FLOAT_EQ(knobX(), 39) << "a switch shown on has its knob on the right from the start";
  auto& toggle = *view.Get<platform::Toggle>();
  toggle.SetOn(false);
  // Two frames are enough to leave 39 but not to reach 5, which tells a slide from a jump.
  Step(2);
  EXPECT_GT(knobX(), 5);
  EXPECT_LT(knobX(), 39) << "on its way";
  Wait(0.3);
  EXPECT_FLOAT_EQ(knobX(), 5);

  toggle.ShowOn(true);  // drawn in a saved state, which raises no change
  // The knob follows the state that is shown, not only the change event, so it slides back to 39.
  Wait(0.3);
  EXPECT_FLOAT_EQ(knobX(), 39);
}

}  // namespace
}  // namespace Utility
