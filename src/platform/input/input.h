#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/math.h"

namespace platform {

/// Letters name a place on the keyboard, whatever its layout.
enum class Key {
  Escape,
  Enter,
  Space,
  Tab,
  Backspace,
  Delete,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  Shift,
  Control,
  W,
  A,
  S,
  D,
  C,
  E,
  Q,
  R,
  T,
  V,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F11
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen. The left mouse button is one too, while the pointer is not captured.
struct Touch {
  static constexpr int kMouse = 0;  ///< The finger of the left mouse button.

  int finger = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta;  ///< Since the last frame; an event leaves it empty.

  bool Over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

struct KeyEvent {
  Key key = Key::Escape;
  bool down = true;  ///< A held key may go down again and again.
};

struct TextEvent {
  std::string text;
};

/// Of the captured pointer, in pixels, y up.
struct MouseMotion {
  Vec2 delta;
};

struct WheelEvent {
  Vec2 position;
  Vec2 notches;  ///< y is positive away from the player.
};

using InputEvent = std::variant<Touch, KeyEvent, TextEvent, MouseMotion, WheelEvent>;

/// What the player is doing in this frame. A window or a script pushes events; a press and its release
/// always fall into different frames, so that neither is missed.
class Input {
 public:
  static void Push(InputEvent event);
  static void ReleaseAll();  ///< For when the window loses the focus.

  static const std::vector<Touch>& Touches();  ///< Oldest first; one that ended stays for that frame.
  static bool KeyHeld(Key key);
  static bool KeyPressed(Key key);  ///< In this frame.
  static void Consume(Key key);     ///< Nobody else sees this frame's press.
  static Vec2 MouseDelta();
  static const std::vector<WheelEvent>& Wheel();
  /// This frame's texts and key presses in their order, with repeats: what a text field needs.
  static const std::vector<std::variant<Key, std::string>>& Keystrokes();

  /// Whether the mouse should steer the view instead of pointing. The window follows this.
  static bool PointerCaptured();
  static void SetPointerCaptured(bool captured);
  /// Whether a text field has the keyboard, in which case keys should not play the game.
  static bool Typing();
  static void SetTyping(bool typing);

  static std::string Clipboard();
  static void SetClipboard(std::string text);

  Input();

 private:
  void BeginFrame();
  // Each says false when the event has to wait for the next frame.
  bool Take(const Touch& event);
  bool Take(const KeyEvent& event);
  bool Take(const TextEvent& event);
  bool Take(const MouseMotion& event);
  bool Take(const WheelEvent& event);

  std::deque<InputEvent> queue_;
  std::vector<Touch> touches_;
  std::bitset<32> held_;
  std::bitset<32> pressed_;
  Vec2 mouseDelta_;
  std::vector<WheelEvent> wheel_;
  std::vector<std::variant<Key, std::string>> keystrokes_;
  std::string clipboard_;
  bool captured_ = false;
  bool typing_ = false;
};

}  // namespace platform
