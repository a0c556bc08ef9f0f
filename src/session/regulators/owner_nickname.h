#pragma once

#include <string>

#include "core/events/typed_events.h"
#include "platform/scene/component.h"

namespace MultiplierSystem {

/// Tells its wires the nickname of the player who owns this networked object, whenever that changes, but
/// only when it is another player: nobody needs their own name shown to them.
class OwnerNickname : public platform::Component {
 public:
  static void Describe(platform::Type<OwnerNickname>& type);

  void OnUpdate() override;

  Utility::StringZaltEvent onNickname;

 private:
  std::string shown_;
};

}  // namespace MultiplierSystem
