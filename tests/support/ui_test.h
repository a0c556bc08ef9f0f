#pragma once

#include "platform/input/input.h"
#include "support/app_test.h"

namespace support {

/// An app test that acts on the screen as a player does.
class UiTest : public AppTest {
 protected:
  using AppTest::AppTest;

  /// Fails the test when the control with that label or name cannot be reached.
  void Tap(std::string_view labelOrObject);
  void Drag(platform::Vec2 from, platform::Vec2 to);
  void Press(platform::Key key);
  void TypeText(std::string text);
};

}  // namespace support
