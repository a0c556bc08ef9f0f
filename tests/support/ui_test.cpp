/*
 * Turns a player's actions into input events and runs the frames that handle them. Taps and drags
 * use the same finger, number 0.
 */
#include "support/ui_test.h"

#include "platform/ui/screen_reader.h"

namespace support {

using platform::Input;
using platform::Touch;
using platform::TouchPhase;

void UiTest::Tap(std::string_view labelOrObject) {
  std::string problem;
  const std::optional<platform::Vec2> point = platform::FindTapPoint(labelOrObject, &problem);
  // A failed assertion leaves only this function; the test that called it runs on.
  ASSERT_TRUE(point) << problem;
  Input::Push(Touch{0, TouchPhase::Began, *point});
  Input::Push(Touch{0, TouchPhase::Ended, *point});
  Step(2);
}

void UiTest::Drag(platform::Vec2 from, platform::Vec2 to) {
  Input::Push(Touch{0, TouchPhase::Began, from});
  Input::Push(Touch{0, TouchPhase::Moved, to});
  // The finger rests at its goal for half a second before it lifts.
  Wait(0.5);
  Input::Push(Touch{0, TouchPhase::Ended, to});
  Step();
}

void UiTest::Press(platform::Key key) {
  Input::Push(platform::KeyEvent{key, true});
  Input::Push(platform::KeyEvent{key, false});
  Step(2);
}

void UiTest::TypeText(std::string text) {
  Input::Push(platform::TextEvent{std::move(text)});
  Step();
}

}  // namespace support
