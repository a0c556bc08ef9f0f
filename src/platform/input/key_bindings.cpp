/*
 * Polls the bound keys on each update and fires a wire only when a key's held state changes.
 */
#include "platform/input/key_bindings.h"

#include "platform/scene/types/type.h"

namespace platform {

VELTO_COMPONENT(KeyBindings);

void KeyBindings::Binding::Describe(Type<Binding>& type) {
  type.Field("key", &Binding::key).Field("onDown", &Binding::onDown).Field("onUp", &Binding::onUp);
}

void KeyBindings::Describe(Type<KeyBindings>& type) {
  type.Field("bindings", &KeyBindings::bindings).Order(-30);
}

void KeyBindings::OnUpdate() {
  for (Binding& binding : bindings) {
    // While the player is typing every key counts as up, so one held at that moment fires onUp
    // once.
    const bool held = !Input::Typing() && Input::KeyHeld(binding.key);
    if (held == binding.held) continue;
    binding.held = held;
    (held ? binding.onDown : binding.onUp).Invoke();
  }
}

void KeyBindings::OnDisable() {
  for (Binding& binding : bindings) {
    if (std::exchange(binding.held, false)) binding.onUp.Invoke();
  }
}

}  // namespace platform
