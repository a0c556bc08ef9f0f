#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace platform {
class InputField;
}

namespace MultiplierSystem {

/// The room fields of a race map's pop-up: a new room's name and password, or the password of the listed
/// room that was chosen, whose name then shows fixed. What is typed is what the launch uses.
class RaceRoomForm : public platform::Component {
 public:
  static void Describe(platform::Type<RaceRoomForm>& type);
  void OnStart() override;

  platform::Ref<platform::InputField> roomDisplayName;
  platform::Ref<platform::SceneObject> roomPasswordField;  ///< Hidden for a chosen room without a password.
};

}  // namespace MultiplierSystem
