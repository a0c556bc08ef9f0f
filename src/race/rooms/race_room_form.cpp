#include "race/rooms/race_room_form.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/text.h"
#include "race/rooms/race_rooms_manager.h"

namespace MultiplierSystem {

VELTO_COMPONENT(RaceRoomForm);

void RaceRoomForm::Describe(platform::Type<RaceRoomForm>& type) {
  type.Field("roomDisplayName", &RaceRoomForm::roomDisplayName)
      .Field("roomPasswordField", &RaceRoomForm::roomPasswordField);
}

// Whatever was typed for an earlier launch is forgotten when the pop-up opens.
void RaceRoomForm::OnStart() {
  RaceRoomsManager::Launch& launch = RaceRoomsManager::State();
  launch.enteredRoomName.clear();
  launch.enteredRoomPassword.clear();
  if (!launch.targetRoomInfo) return;
  // Fixed, yet still laid out: a switched-off field would not size the name it shows.
  if (roomDisplayName) {
    roomDisplayName->ShowValue(launch.targetRoomInfo->displayName);
    roomDisplayName->interactable = false;
  }
  if (!roomPasswordField) return;
  roomPasswordField->SetActive(!launch.targetRoomInfo->password.empty());
  // A listed room's password is never empty: the hint for a new room would mislead.
  const auto* field = roomPasswordField->Get<platform::InputField>();
  if (platform::Text* hint =
          field && field->placeholder ? field->placeholder->Get<platform::Text>() : nullptr)
    hint->text = "The room's password";
}

}  // namespace MultiplierSystem
