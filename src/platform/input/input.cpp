/*
 * Turns a queue of input events into a steady picture of each frame. Push only queues; BeginFrame,
 * run in the app's input phase, clears what belonged to the last frame and feeds events to the
 * Take overloads until one refuses. The static getters read the result from the shared Input slot.
 */
#include "platform/input/input.h"

#include <algorithm>

#include "platform/scene/app.h"

namespace platform {
namespace {

// F11, the last key, has index 30. The bitsets hold 32, so a key beyond index 31 would not fit
// them.
std::size_t Bit(Key key) { return static_cast<std::size_t>(key); }

}  // namespace

Input::Input() {
  App::Current().Every(Phase::Input, [this] { BeginFrame(); });
}

void Input::Push(InputEvent event) { Slot<Input>().queue_.push_back(std::move(event)); }

void Input::ReleaseAll() {
  // Push changes only the queue, so the loops may go over the touches meanwhile. The releases take
  // effect when BeginFrame reaches them.
  const Input& self = Slot<Input>();
  for (const Touch& touch : self.touches_) Push(Touch{touch.finger, TouchPhase::Cancelled, touch.position});
  for (std::size_t bit = 0; bit < self.held_.size(); ++bit) Push(KeyEvent{static_cast<Key>(bit), false});
}

const std::vector<Touch>& Input::Touches() { return Slot<Input>().touches_; }
bool Input::KeyHeld(Key key) { return Slot<Input>().held_[Bit(key)]; }
bool Input::KeyPressed(Key key) { return Slot<Input>().pressed_[Bit(key)]; }
// Leaves the key held and its keystroke in place.
void Input::Consume(Key key) { Slot<Input>().pressed_.reset(Bit(key)); }
Vec2 Input::MouseDelta() { return Slot<Input>().mouseDelta_; }
const std::vector<WheelEvent>& Input::Wheel() { return Slot<Input>().wheel_; }
const std::vector<std::variant<Key, std::string>>& Input::Keystrokes() { return Slot<Input>().keystrokes_; }
bool Input::PointerCaptured() { return Slot<Input>().captured_; }
void Input::SetPointerCaptured(bool captured) { Slot<Input>().captured_ = captured; }
bool Input::Typing() { return Slot<Input>().typing_; }
void Input::SetTyping(bool typing) { Slot<Input>().typing_ = typing; }
std::string Input::Clipboard() { return Slot<Input>().clipboard_; }
void Input::SetClipboard(std::string text) { Slot<Input>().clipboard_ = std::move(text); }

void Input::BeginFrame() {
  std::erase_if(touches_, [](const Touch& touch) { return touch.Over(); });
  for (Touch& touch : touches_) touch = {touch.finger, TouchPhase::Stationary, touch.position};
  pressed_.reset();
  mouseDelta_ = {};
  wheel_.clear();
  keystrokes_.clear();
  // A refused event stays in front and holds back all behind it, which keeps their order.
  while (!queue_.empty() && std::visit([this](const auto& event) { return Take(event); }, queue_.front())) {
    queue_.pop_front();
  }
}

bool Input::Take(const Touch& event) {
  const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
  if (touch == touches_.end()) {
    // Moves and ends of an unknown finger are dropped.
    if (event.phase == TouchPhase::Began) touches_.push_back({event.finger, event.phase, event.position});
    return true;
  }
  // One that began or ended in this frame must be seen so before it changes again.
  if (touch->phase == TouchPhase::Began || touch->Over()) return false;
  // Moves add up: from 10 to 14 to 20 in one frame makes a delta of 10.
  touch->delta += event.position - touch->position;
  touch->position = event.position;
  touch->phase = event.Over() ? event.phase : TouchPhase::Moved;
  return true;
}

bool Input::Take(const KeyEvent& event) {
  const std::size_t bit = Bit(event.key);
  // Down and up queued together show as pressed in this frame and released in the next.
  if (!event.down && pressed_[bit]) return false;
  // A repeat while the key is held adds a keystroke but no new press.
  if (event.down && !held_[bit]) pressed_.set(bit);
  if (event.down) keystrokes_.emplace_back(event.key);
  held_[bit] = event.down;
  return true;
}

bool Input::Take(const TextEvent& event) {
  keystrokes_.emplace_back(event.text);
  return true;
}

bool Input::Take(const MouseMotion& event) {
  mouseDelta_ += event.delta;
  return true;
}

bool Input::Take(const WheelEvent& event) {
  wheel_.push_back(event);
  return true;
}

}  // namespace platform
