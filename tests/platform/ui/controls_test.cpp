/*
 * Operates a form of templated controls by touch, wheel and keys and looks at what the player
 * would see. The controls are wired by strings in the scene: the field and the list's buttons
 * write into the Echo text, and the switch activates Cover, an image over everything. Tests
 * therefore read Echo to learn which control acted, and tap Lock to cover the form.
 */
#include "platform/input/screen.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/screen_reader.h"
#include "support/ui_test.h"

namespace platform {
namespace {

class Controls : public support::UiTest {
 protected:
  Controls() {
    Spawn(R"json({"components": {"Canvas": {}}, "children": [
      {"name": "Form", "components": {"UiRect": {"size": [400, 500]}, "Column": {}}, "children": [
        {"template": "ui/Switch", "with": {"label": "Lock", "onChanged": "Cover:Object.SetActive"}},
        {"template": "ui/Slider", "with": {"max": 10, "wholeNumbers": true}},
        {"template": "ui/InputField", "with": {"limit": 6, "onSubmit": "Echo:Text.SetText"}},
        {"template": "ui/ScrollList", "with": {"items": [
          {"template": "ui/Button", "with": {"label": "Item ${index}", "onClick": "Echo:Text.SetText(took ${index})"},
           "grid": {"count": [20, 1, 1]}}]}}]},
      {"name": "Echo", "components": {"UiRect": {"anchor": "top-edge", "size": [0, 40]}, "Text": {}}},
      {"name": "Cover", "active": false, "components": {"Image": {}}}]})json");
    Step();
  }

  // Drops the tap point and keeps the reason why there is none, so a test can tell hidden,
  // disabled and covered controls apart.
  static std::string TapProblem(std::string_view label) {
    std::string problem;
    FindTapPoint(label, &problem);
    return problem;
  }
  static Rect RectOf(std::string_view name) { return UiRect::Of(*FindObject(name)).ScreenRect(); }
  static const std::string& Echo() { return FindObject("Echo")->Get<Text>()->text; }
};

TEST_F(Controls, OnlyWhatIsShownEnabledAndUncoveredCanBeTapped) {
  Tap("Item 1");
  EXPECT_EQ(Echo(), "took 1");
  // The grid makes items 0 to 19, and the last lies outside the list's window until it is
  // scrolled.
  EXPECT_THAT(TapProblem("Item 19"), testing::HasSubstr("not on the screen"));
  FindObject("Slider")->Get<Slider>()->interactable = false;
  EXPECT_THAT(TapProblem("Slider"), testing::HasSubstr("disabled"));
  Tap("Lock");
  EXPECT_THAT(TapProblem("Item 1"), testing::HasSubstr("covered by"));
  // The cover hides texts as well as taps: what lies below it no longer counts as visible.
  EXPECT_THAT(VisibleTexts(), testing::IsEmpty());
}

TEST_F(Controls, ControlPointsAreTheControlsThatATouchReaches) {
  // Taken before anything changes, so the test needn't know how many list items fit on the screen.
  const std::size_t shown = ControlPoints().size();
  EXPECT_GE(shown, 5u);  // The switch, the slider, the field and some of the list.
  FindObject("Slider")->Get<Slider>()->interactable = false;
  EXPECT_EQ(ControlPoints().size(), shown - 1);
  Tap("Lock");
  EXPECT_THAT(ControlPoints(), testing::IsEmpty());
}

TEST_F(Controls, ADragScrollsInsteadOfClickingAndStopsAtTheEnd) {
  // At this size two pixels make one canvas unit, so the drag of 100 pixels below moves the
  // content by 50.
  Screen::SetSize({2560, 1440});
  Step();
  const Vec2 start = *FindTapPoint("Item 2");
  Drag(start, start + Vec2(0, 100));
  // The drag begins on a button, and once it scrolls the list that button must not click.
  EXPECT_EQ(Echo(), "");
  EXPECT_NEAR(FindFirst<ScrollView>()->Offset().y, 50, 0.01);

  Input::Push(WheelEvent{start, {0, -100}});
  Step();
  // The wheel asks for more than is left, and the content stops with its lower edge on the list's
  // lower edge, which brings the last item into reach.
  EXPECT_NEAR(RectOf("Content").min.y, RectOf("ScrollList").min.y, 0.01);
  Tap("Item 19");
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
  const Rect track = RectOf("Slider/Track");
  // The middle of 0 to 10 is 5, and 0.22 of the track adds 2.2; whole numbers turn 7.2 into 7.
  Drag(track.Center(), track.Center() + Vec2(track.size.x * 0.22f, 0));
  EXPECT_EQ(FindFirst<Slider>()->Value(), 7);
  // The finger ends at the screen's left edge, beyond the track, and the value stays at the lower
  // bound.
  Drag(track.Center(), {0, track.Center().y});
  EXPECT_EQ(FindFirst<Slider>()->Value(), 0);
}

TEST_F(Controls, AFieldEditsByCharactersAndKeepsItsKeysToItself) {
  Tap("InputField");
  // The limit of 6 counts characters, not bytes, so "Привет" stays. Left and Backspace remove the
  // "е", which leaves room for one character: of "<b>" only "<" gets in, before the "т".
  TypeText("Привет, мир");
  Press(Key::Left);
  Press(Key::Backspace);
  TypeText("<b>");
  Press(Key::Enter);
  EXPECT_EQ(Echo(), "Прив<т");

  Tap("InputField");
  TypeText("new");
  EXPECT_EQ(FindFirst<InputField>()->Value(), "new");
  EXPECT_TRUE(Input::Typing());
  // The field uses up the Escape: typing ends, and in the same frame nothing else sees the key as
  // pressed.
  Input::Push(KeyEvent{Key::Escape});
  Step();
  EXPECT_FALSE(Input::Typing() || Input::KeyPressed(Key::Escape));
}

}  // namespace
}  // namespace platform
