/*
 * Samples the x scale of a window at set times while it shows and hides. ScaleSpeed is 2 per
 * second, so growing from 0 to 1 takes half a second, and the finish events write to Recorder.
 */
#include "core/ui/windows/show_hide_window.h"

#include "platform/scene/world.h"
#include "support/app_test.h"
#include "support/recorder.h"

namespace Utility::UIElements {
namespace {

using support::Recorder;

class Window : public support::AppTest {
 protected:
  ShowHideWindow& Make(bool autoShow) {
    // Spawned inactive, so that autoShow is set before activation starts the window.
    platform::SceneObject& object = Spawn(R"json({"name": "Window", "active": false, "scale": 0.5,
        "components": {"ShowHideWindow": {"ScaleSpeed": 2,
          "OnShowStopEvent": "Recorder.Note(shown)", "OnHideStopEvent": "Recorder.Note(hidden)"}}})json");
    ShowHideWindow& window = *object.Get<ShowHideWindow>();
    window.autoShow = autoShow;
    object.SetActive(true);
    return window;
  }
  static float Scale(const ShowHideWindow& window) { return window.Object().LocalScale().x; }
};

TEST_F(Window, GrowsFromNothingAndShrinksBackFromWhereItIs) {
  ShowHideWindow& window = Make(true);
  EXPECT_EQ(Scale(window), 0);
  Wait(0.25);
  EXPECT_NEAR(Scale(window), 0.5, 0.05);
  Wait(0.3);
  EXPECT_EQ(Scale(window), 1);
  Wait(1);
  EXPECT_EQ(Recorder::Take(), "shown ");

  // The second show starts from zero again: 0.25 s brings it to 0.5, and 0.1 s of hiding takes off
  // 0.2, leaving 0.3. The interrupted show notes nothing.
  window.Show();
  Wait(0.25);
  window.Hide();
  Wait(0.1);
  EXPECT_NEAR(Scale(window), 0.3, 0.05) << "the hide starts from the scale that the show reached";
  Wait(0.3);
  EXPECT_EQ(Recorder::Take(), "hidden ");
  EXPECT_FALSE(window.Object().Active());
}

TEST_F(Window, WithoutAutoShowItGrowsFromItsOwnScale) {
  ShowHideWindow& window = Make(false);
  EXPECT_EQ(Scale(window), 0.5);
  // From 0.5 the remaining half takes 0.25 s.
  Wait(0.3);
  EXPECT_EQ(Scale(window), 1);
}

}  // namespace
}  // namespace Utility::UIElements
