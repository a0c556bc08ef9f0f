#include "race/rooms/race_room_form.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/text.h"
#include "race/rooms/race_rooms_manager.h"

namespace MultiplierSystem {

VELTO_COMPONENT(RaceRoomForm);

void RaceRoomForm::Describe(platform::Type<RaceRoomForm>& type) {
  type.Field("roomNameField", &RaceRoomForm::roomNameField)
      .Field("passwordRow", &RaceRoomForm::passwordRow)
      .Method("SetRoomName", &RaceRoomForm::SetRoomName)
      .Method("SetPassword", &RaceRoomForm::SetPassword);
}

// Whatever was typed for an earlier launch is forgotten when the pop-up opens.
void RaceRoomForm::OnStart() {
  RaceRoomsManager::Launch& launch = RaceRoomsManager::State();
  launch.enteredRoomName.clear();
  launch.enteredRoomPassword.clear();
  if (!launch.targetRoomInfo) return;
  if (roomNameField) {
    roomNameField->ShowValue(launch.targetRoomInfo->displayName);
    roomNameField->SetEnabled(false);
  }
  if (!passwordRow) return;
  passwordRow->SetActive(!launch.targetRoomInfo->password.empty());
  // A listed room's password is never empty: the hint for a new room would mislead.
  const auto* field = passwordRow->Get<platform::InputField>();
  if (platform::Text* hint =
          field && field->placeholder ? field->placeholder->Get<platform::Text>() : nullptr)
    hint->text = "The room's password";
}

void RaceRoomForm::SetRoomName(const std::string& name) {
  if (!RaceRoomsManager::State().targetRoomInfo) RaceRoomsManager::State().enteredRoomName = name;
}

void RaceRoomForm::SetPassword(const std::string& password) {
  RaceRoomsManager::State().enteredRoomPassword = password;
}

}  // namespace MultiplierSystem
