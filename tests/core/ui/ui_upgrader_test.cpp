/*
 * Exercises the three jobs of UIUpgrader on one canvas: passing Escape to buttons, swiping between
 * screens, and marking toggle groups. The jobs meet in one place, since Escape is ignored while a
 * swipe is running. Button clicks and the end of a swipe are noted in Recorder, and the fixture
 * lets two frames pass before a test uses the component.
 */
#include "core/ui/navigation/ui_upgrader.h"

#include "platform/scene/world.h"
#include "support/recorder.h"
#include "support/ui_test.h"

namespace {

using support::Recorder;

class UIUpgraderTest : public support::UiTest {
 protected:
  UIUpgrader& Make() {
    // Entries in EscapeEvents are tried in list order. Only the first is marked nobrakable, which
    // lets the search go on past it.
    platform::SceneObject& canvas = Spawn(R"json({"components": {"Canvas": {}, "UIUpgrader": {
        "EscapeEvents": [{"target_button": "Close:Button", "nobrakable": true}, {"target_button": "Back:Button"},
                         {"target_button": "Never:Button"}],
        "BlockEscapeOBjects": ["Blocker"],
        "TogGroups": [{"toggles": ["On:Toggle", "Off:Toggle"], "graffics": ["On:Image", "Off:Image"]}],
        "DefaultScreen": "Home:UiRect", "onfinishanim": "Recorder.Note(arrived)"}},
      "children": [
        {"name": "Close", "components": {"Button": {"onClick": "Recorder.Note(close)"}}},
        {"name": "Back", "components": {"Button": {"onClick": "Recorder.Note(back)"}}},
        {"name": "Never", "components": {"Button": {"onClick": "Recorder.Note(never)"}}},
        {"name": "Blocker", "active": false},
        {"name": "On", "components": {"Image": {}, "Toggle": {"on": true}}},
        {"name": "Off", "components": {"Image": {}, "Toggle": {}}},
        {"name": "Home", "components": {"UiRect": {}}},
        {"name": "Shop", "active": false, "components": {"UiRect": {}}, "children": [{"name": "back"}]}]})json");
    Step(2);
    return *canvas.Get<UIUpgrader>();
  }
};

TEST_F(UIUpgraderTest, EscapePressesTheShownButtonsUpToTheFirstThatEndsTheSearch) {
  UIUpgrader& upgrader = Make();
  Press(platform::Key::Escape);
  // Close lets the search continue, Back ends it, and Never is not reached.
  EXPECT_EQ(Recorder::Take(), "close back ");
  platform::FindObject("Blocker")->SetActive(true);
  Press(platform::Key::Escape);
  EXPECT_EQ(Recorder::Take(), "") << "a blocking object is shown";
  // EscapeAuto passes over both limits: the blocking object is still shown, and all three buttons
  // are pressed.
  upgrader.EscapeAuto();
  EXPECT_EQ(Recorder::Take(), "close back never ");
}

TEST_F(UIUpgraderTest, ASwipeBringsTheNewScreenInOnceAndEscapeWaitsForIt) {
  UIUpgrader& upgrader = Make();
  auto* shop = platform::FindObject("Shop")->Get<platform::UiRect>();
  upgrader.SwipeFromLast(shop);
  Step();
  // Swipped is not zero while the screens move and returns to 0 at the end. Shop starts left of
  // its place, and its child named back stays hidden until it arrives.
  EXPECT_EQ(upgrader.Swipped(), 2);
  EXPECT_LT(shop->position.x, 0);
  EXPECT_FALSE(platform::FindObject("Shop/back")->Active());
  // Called directly in mid-swipe: it must press nothing, although Close and Back are both shown.
  upgrader.EscapeCheck();
  EXPECT_EQ(Recorder::Take(), "") << "nothing while the screens move";
  Wait(2);
  EXPECT_EQ(upgrader.Swipped(), 0);
  EXPECT_EQ(shop->position.x, 0);
  EXPECT_TRUE(platform::FindObject("Shop/back")->Active());
  EXPECT_FALSE(platform::FindObject("Home")->Active());
  EXPECT_EQ(Recorder::Take(), "arrived ");
  // No screen is passed in, so the upgrader has to remember that Home was the one before Shop.
  upgrader.SwipeToLast();
  Wait(2);
  EXPECT_TRUE(platform::FindObject("Home")->Active());
  EXPECT_FALSE(platform::FindObject("Shop")->Active());
}

TEST_F(UIUpgraderTest, AToggleGroupsMarksShowOnlyForTheTogglesThatAreOff) {
  UIUpgrader& upgrader = Make();
  upgrader.ToggleGroupUpdate(0);
  // There is one group, so index 7 must be ignored without touching the marks set by the call
  // above.
  upgrader.ToggleGroupUpdate(7);
  EXPECT_EQ(platform::FindObject("On")->Get<platform::Image>()->color.a, 0);
  EXPECT_EQ(platform::FindObject("Off")->Get<platform::Image>()->color.a, 1);
}

}  // namespace
