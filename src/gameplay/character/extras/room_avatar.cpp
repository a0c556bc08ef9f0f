#include "gameplay/character/extras/room_avatar.h"

#include "gameplay/character/movement/character_manager.h"
#include "gameplay/character/states/states_controller.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "session/multiplier_main_manager.h"

namespace CharacterModule {

using MultiplierSystem::MultiplierMainManager;
using MultiplierSystem::RoomType;

VELTO_COMPONENT(RoomAvatar);

void RoomAvatar::Describe(platform::Type<RoomAvatar>& type) { type.Field("avatar", &RoomAvatar::avatar); }

std::vector<RoomType> RoomAvatar::ControlledTypes() {
  return {RoomType::standardMP, RoomType::race, RoomType::ofline};
}

void RoomAvatar::OnStart() {
  MultiplierMainManager::RegisterListener(*this);
  if (MultiplierMainManager::IsInRoom() && !MultiplierMainManager::LocalIsTester()) MSOnJoinedRoom();
}

// The body drives the avatar's states, which reach the others, and the avatar passes them on to the body's
// own figure.
void RoomAvatar::MSOnJoinedRoom() {
  if (made_) return;
  made_ = MultiplierMainManager::MPInstantiate(avatar, Object().Position(), Object().Rotation(), 0, false);
  auto* body = Object().Get<CharacterManager>();
  auto* states = made_ ? made_->Get<Gameplay::StatesController>() : nullptr;
  if (!body || !states) return;
  if (Gameplay::StatesController* own = body->statesController) {
    figure_ = own;
    states->AddController(own);
  }
  body->statesController = states;
}

void RoomAvatar::OnLateUpdate() {
  auto* body = Object().Get<CharacterManager>();
  if (!made_) {
    if (body && figure_ && !body->statesController) body->statesController = figure_.Get();
    return;
  }
  made_->SetPosition(Object().Position());
  made_->SetRotation(Object().Rotation());
}

// Until the play session has an exit of its own, leaving the course leaves the room.
void RoomAvatar::OnDestroy() {
  if (MultiplierMainManager::IsInRoom()) MultiplierMainManager::LeaveRoom();
}

}  // namespace CharacterModule
