#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace platform {

/// Gives on-screen controls their keys: a key raises the same wires as a finger on the control would.
class KeyBindings : public Component {
 public:
  struct Binding {
    static void Describe(Type<Binding>& type);

    Key key = Key::Space;
    Event<> onDown;
    Event<> onUp;
    bool held = false;
  };

  static void Describe(Type<KeyBindings>& type);
  void OnUpdate() override;
  void OnDisable() override;  ///< Lets go of what is held.

  std::vector<Binding> bindings;
};

}  // namespace platform
