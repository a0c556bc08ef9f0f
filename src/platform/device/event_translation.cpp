/*
 * Turns one SDL event into at most one input event for the app. The mouse's left button and the
 * fingers both become touches, told apart by their number, and places are measured from the bottom
 * left instead of SDL's top left. It keeps nothing between calls, but its answer depends on the
 * screen's size and on whether the pointer is captured.
 */
#include "platform/device/event_translation.h"

#include <SDL.h>

#include "platform/base/names.h"
#include "platform/input/screen.h"

namespace platform {
namespace {

constexpr int kMouseFinger = Touch::kMouse;

// SDL names these differently, "Left Shift" for one, so a look-up by name would miss them. The
// left and right keys of a pair become the same key.
constexpr std::pair<SDL_Scancode, Key> kKeysNamedOtherwise[] = {
    {SDL_SCANCODE_AC_BACK, Key::Escape}, {SDL_SCANCODE_RETURN, Key::Enter},
    {SDL_SCANCODE_KP_ENTER, Key::Enter}, {SDL_SCANCODE_LSHIFT, Key::Shift},
    {SDL_SCANCODE_RSHIFT, Key::Shift},   {SDL_SCANCODE_LCTRL, Key::Control},
    {SDL_SCANCODE_RCTRL, Key::Control},
};

std::optional<Key> KeyAt(SDL_Scancode place) {
  for (const auto& [scancode, key] : kKeysNamedOtherwise) {
    if (scancode == place) return key;
  }
  return ParseEnum<Key>(SDL_GetScancodeName(place));
}

// On a screen 720 pixels high, 700 from the top becomes 20 from the bottom.
Vec2 FromTopLeft(Vec2 pixels) { return {pixels.x, static_cast<float>(Screen::Size().y) - pixels.y}; }

Touch FingerTouch(const SDL_TouchFingerEvent& finger, TouchPhase phase) {
  // The mask makes SDL's 64-bit id fit an int, and the added one keeps finger 0 apart from the
  // mouse. SDL gives the place as fractions of the window, hence the product with the screen's
  // size.
  return {static_cast<int>(finger.fingerId & 0xFFFFFF) + kMouseFinger + 1, phase,
          FromTopLeft(Vec2(finger.x, finger.y) * Vec2(Screen::Size()))};
}

// SDL lays out `which` alike in motion, button and wheel events, so reading it through `motion`
// serves all three.
std::optional<InputEvent> TranslateMouse(const SDL_Event& event, Vec2 pixelsPerPoint) {
  // A touch screen also sends each touch as a mouse, which would press everything twice.
  if (event.motion.which == SDL_TOUCH_MOUSEID) return {};
  const auto place = [&](int x, int y) { return FromTopLeft(Vec2(x, y) * pixelsPerPoint); };
  if (event.type == SDL_MOUSEWHEEL) {
    return WheelEvent{place(event.wheel.mouseX, event.wheel.mouseY),
                      {event.wheel.preciseX, event.wheel.preciseY}};
  }
  if (event.type == SDL_MOUSEMOTION) {
    // A captured pointer has no meaningful place, so only its movement counts, button held or not,
    // with y turned to point up.
    if (Input::PointerCaptured()) return MouseMotion{{event.motion.xrel, -event.motion.yrel}};
    if (!(event.motion.state & SDL_BUTTON_LMASK)) return {};
    return Touch{kMouseFinger, TouchPhase::Moved, place(event.motion.x, event.motion.y)};
  }
  // A release always goes through, since the press may have been what captured the pointer.
  const bool down = event.type == SDL_MOUSEBUTTONDOWN;
  if (event.button.button != SDL_BUTTON_LEFT || (down && Input::PointerCaptured())) return {};
  return Touch{kMouseFinger, down ? TouchPhase::Began : TouchPhase::Ended,
               place(event.button.x, event.button.y)};
}

}  // namespace

std::optional<InputEvent> TranslateEvent(const SDL_Event& event, Vec2 pixelsPerPoint) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const std::optional<Key> key = KeyAt(event.key.keysym.scancode))
        return KeyEvent{*key, event.type == SDL_KEYDOWN};
      return {};
    case SDL_TEXTINPUT:
      return TextEvent{event.text.text};
    case SDL_FINGERDOWN:
      return FingerTouch(event.tfinger, TouchPhase::Began);
    case SDL_FINGERMOTION:
      return FingerTouch(event.tfinger, TouchPhase::Moved);
    case SDL_FINGERUP:
      return FingerTouch(event.tfinger, TouchPhase::Ended);
    case SDL_MOUSEMOTION:
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEWHEEL:
      return TranslateMouse(event, pixelsPerPoint);
    default:
      return {};
  }
}

}  // namespace platform
