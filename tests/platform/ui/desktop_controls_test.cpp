/*
 * Feeds keys, mouse movement and clicks to a play screen and checks who gets them. Key bindings
 * and PointerLook report to Recorder, and Input tells whether the pointer is captured. The rule
 * under test is that the pointer is held while nothing blocks the middle of the screen and the
 * player hasn't let it go with Escape. Pop-ups are canvases of a higher order that may take
 * pointer and Escape away for a while.
 */
#include "platform/input/input.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_group.h"
#include "support/app_test.h"
#include "support/recorder.h"

namespace platform {
namespace {

using support::Recorder;

/// A keyboard and a mouse on a play screen whose only control is a button at the top left.
class DesktopControls : public support::AppTest {
 protected:
  DesktopControls() {
    Spawn(R"json({"components": {"Canvas": {},
        "KeyBindings": {"bindings": [{"key": "Space", "onDown": "Recorder.Note(down)", "onUp": "Recorder.Note(up)"}]},
        "PointerLook": {"scale": 2, "onLook": "Recorder.Note(look)", "onBack": "Recorder.Note(back)"}},
      "children": [{"name": "Menu", "components": {"UiRect": {"anchor": "top-left", "size": 100},
        "Image": {}, "Button": {}}}]})json");
    Step();
  }

  // Each key event gets a frame of its own, so a press and its release are never seen together.
  void Key(Key key, bool down) {
    Input::Push(KeyEvent{key, down});
    Step();
  }
  // Press and release are pushed before the same step, as a quick click would arrive. Positions
  // are in pixels with y upwards, so on the 1280 x 720 screen (50, 670) is on the button and (640,
  // 360) is the empty middle.
  void Click(Vec2 at) {
    Input::Push(Touch{Touch::kMouse, TouchPhase::Began, at});
    Input::Push(Touch{Touch::kMouse, TouchPhase::Ended, at});
    Step(2);
  }
};

TEST_F(DesktopControls, AKeyActsLikeAFingerOnItsControl) {
  Key(Key::Space, true);
  // A second press without a release, as a keyboard repeats a held key, must not give a second
  // "down".
  Input::Push(KeyEvent{Key::Space, true});
  Step(3);
  Key(Key::Space, false);
  EXPECT_EQ(Recorder::Take(), "down up ");
  // While a text is being typed, Space belongs to the text and the binding stays silent.
  Input::SetTyping(true);
  Key(Key::Space, true);
  EXPECT_EQ(Recorder::Take(), "");
}

TEST_F(DesktopControls, ThePointerIsHeldWhileRunningAndEscapeLetsGoThenGoesBack) {
  // No click was needed: the play screen captures the pointer by itself.
  EXPECT_TRUE(Input::PointerCaptured());
  Input::Push(MouseMotion{{3, -4}});
  Step();
  EXPECT_EQ(Recorder::Take(), "look ");

  Key(Key::Escape, true);
  EXPECT_FALSE(Input::PointerCaptured());
  Input::Push(MouseMotion{{3, -4}});
  Step();
  Click({50, 670});
  EXPECT_FALSE(Input::PointerCaptured()) << "a click on a control leaves the pointer free";
  // The key has to come up first, since a held key does not count as pressed again.
  Key(Key::Escape, false);
  Key(Key::Escape, true);
  // Covers everything since the last take: the first Escape only freed the pointer, the free
  // mouse's movement gave no "look", and only the second Escape went back.
  EXPECT_EQ(Recorder::Take(), "back ");

  Click({640, 360});
  EXPECT_TRUE(Input::PointerCaptured());
  FindFirst<Canvas>()->Object().SetActive(false);
  Step();
  EXPECT_FALSE(Input::PointerCaptured()) << "menus get the pointer";
}

TEST_F(DesktopControls, APopUpGetsThePointerAndEscapeUntilItCloses) {
  // The window has no anchor and sits in the middle, where it covers the point that decides about
  // the pointer. The step lets it be laid out before the caller looks.
  const auto openPopUp = [&] {
    SceneObject& popUp = Spawn(R"({"components": {"Canvas": {"order": 100}}, "children": [
        {"name": "Window", "components": {"UiRect": {"size": 300}, "Image": {}}}]})");
    Step();
    return &popUp;
  };
  SceneObject* popUp = openPopUp();
  EXPECT_FALSE(Input::PointerCaptured());
  Key(Key::Escape, true);
  Key(Key::Escape, false);
  // With a pop-up open, Escape neither goes back nor counts as the player letting go, or the
  // pointer wouldn't return below.
  EXPECT_EQ(Recorder::Take(), "");
  popUp->Destroy();
  // The pop-up still exists during the first step, as Destroy works at the end of the frame; the
  // second sees the screen without it.
  Step(2);
  EXPECT_TRUE(Input::PointerCaptured());

  // Here the player frees the pointer before the pop-up opens, and closing the pop-up must not
  // capture it again.
  Key(Key::Escape, true);
  Key(Key::Escape, false);
  openPopUp()->Destroy();
  Step(2);
  EXPECT_FALSE(Input::PointerCaptured()) << "one that the player let go stays free";
}

TEST_F(DesktopControls, APopUpTakesThePointerOnceItComesOverTheMiddleInAnyWay) {
  Click({640, 360});
  struct Case {
    const char* how;
    const char* window;  // over the middle once `cover` has run
    std::function<void(SceneObject&)> cover;
  };
  // Each window begins without blocking the middle, and its function changes one thing only. The
  // growing one reaches from 0 to 500 at half scale, short of 640, and to 1000 at full scale; the
  // sliding one starts 600 to the right, so its left edge is at 1240 - 150 = 1090.
  const Case cases[] = {
      {"grows",
       R"("scale": [0.5, 1, 1], "components": {"UiRect": {"anchor": "left", "size": [1000, 300]}, "Image": {}})",
       [](SceneObject& window) { window.SetLocalScale(Vec3(1)); }},
      {"fades in", R"("components": {"UiRect": {"size": 300}, "Image": {}, "UiGroup": {"opacity": 0}})",
       [](SceneObject& window) { window.Get<UiGroup>()->opacity = 1; }},
      {"slides in", R"("components": {"UiRect": {"size": 300, "position": [600, 0]}, "Image": {}})",
       [](SceneObject& window) { UiRect::Of(window).position = Vec2(); }},
      {"is shown", R"("active": false, "components": {"UiRect": {"size": 300}, "Image": {}})",
       [](SceneObject& window) { window.SetActive(true); }},
      {"starts to block", R"("components": {"UiRect": {"size": 300}, "Image": {"blocks": false}})",
       [](SceneObject& window) { window.Get<Image>()->blocks = true; }},
  };
  for (const Case& test : cases) {
    SceneObject& popUp =
        Spawn(R"({"components": {"Canvas": {"order": 100}}, "children": [{"name": "Window", )" +
              std::string(test.window) + "}]}");
    Step(2);
    // Shows that the window did not block beforehand, so the loss of the pointer comes from the
    // change alone.
    EXPECT_TRUE(Input::PointerCaptured()) << test.how;
    test.cover(*popUp.Find("Window"));
    Step(2);
    EXPECT_FALSE(Input::PointerCaptured()) << test.how;
    popUp.Destroy();
    Step(2);
    // The pointer has to be back before the next case, which starts by expecting it captured.
    EXPECT_TRUE(Input::PointerCaptured()) << test.how;
  }

  // A window that was made elsewhere and then put on the pop-up's screen.
  SceneObject& popUp = Spawn(R"({"components": {"Canvas": {"order": 100}}})");
  SceneObject& window = Spawn(
      R"({"scale": [0.5, 1, 1], "components": {"UiRect": {"anchor": "left", "size": [1000, 300]}, "Image": {}}})");
  Step();
  window.SetParent(&popUp, false);
  Step(2);
  EXPECT_TRUE(Input::PointerCaptured());
  // The window was not below this canvas when it was made, so its changes must be noticed through
  // the parent it has now.
  window.SetLocalScale(Vec3(1));
  Step(2);
  EXPECT_FALSE(Input::PointerCaptured()) << "it grew over the middle";
}

TEST_F(DesktopControls, AStripAtTheEdgeOfAHigherScreenLeavesThePointerAndEscape) {
  // The strip takes the top 90 of 720 and stays clear of the middle at 360. Its higher order and
  // its button alone don't make it a pop-up.
  Spawn(R"({"components": {"Canvas": {"order": 100}}, "children": [
      {"name": "Banner", "components": {"UiRect": {"anchor": "top-edge", "size": [0, 90]}, "Image": {}, "Button": {}}}]})");
  Step(2);
  EXPECT_TRUE(Input::PointerCaptured());
  Input::Push(MouseMotion{{3, -4}});
  Step();
  EXPECT_EQ(Recorder::Take(), "look ");
  Key(Key::Escape, true);
  Key(Key::Escape, false);
  Key(Key::Escape, true);
  // Two presses, one "back": the first let the pointer go, just as without the strip.
  EXPECT_EQ(Recorder::Take(), "back ");
}

}  // namespace
}  // namespace platform
