#pragma once

#include <string>

#include "platform/scene/component.h"
#include "session/room_type.h"

namespace Gameplay {
class StatesController;
}

namespace CharacterModule {

/// Shows the local player to the others in the room: on joining, it makes a networked figure that follows
/// this body and carries its states, which the other clients replay.
class RoomAvatar : public platform::Component, public MultiplierSystem::IMultiplierListener {
 public:
  static void Describe(platform::Type<RoomAvatar>& type);

  std::vector<MultiplierSystem::RoomType> ControlledTypes() override;
  void MSOnJoinedRoom() override;
  void MSPlayerConnectionChanged(const MultiplierSystem::UserInfo&, bool) override {}

  void OnStart() override;
  void OnLateUpdate() override;
  void OnDestroy() override;

  std::string avatar = "character/Avatar";  ///< A networked template.

 private:
  platform::Ref<platform::SceneObject> made_;
  platform::Ref<Gameplay::StatesController> figure_;  ///< The body's own, while the avatar drives it.
};

}  // namespace CharacterModule
