/*
 * Raises event groups with a yes or no that tells an object which side or kind of session it is
 * in. Ownership is tested once at start, the master's role every frame but raised only on change,
 * and the room mode at the moment that each container names.
 */
#include "session/regulators/local_remote_regulator.h"

#include "core/log/debugger.h"
#include "platform/base/format.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "session/multiplier_main_manager.h"

namespace MultiplierSystem {

VELTO_COMPONENT(LocalRemoteRegulator);
VELTO_COMPONENT(RoomTypeRegulator);

void LocalRemoteRegulator::Describe(platform::Type<LocalRemoteRegulator>& type) {
  type.Field("checkRoot", &LocalRemoteRegulator::checkRoot)
      .Field("ifMaster", &LocalRemoteRegulator::ifMaster)
      .Field("ifLocal", &LocalRemoteRegulator::ifLocal);
}

void LocalRemoteRegulator::OnStart() {
  platform::SceneObject& root = Object().Root();
  platform::SceneObject& tested = checkRoot ? root : Object();
  // False outside a room or without a view; the order keeps `IsMine` from being asked about an
  // object that has none.
  const bool isLocal = MultiplierMainManager::IsInRoom() && tested.Get<platform::realtime::NetworkView>() &&
                       MultiplierMainManager::IsMine(tested);
  CustomDebugger::Debugger::Log("[LocalRemoteRegulator](Start)" + root.name +
                                ": isLocal = " + platform::ToText(isLocal) +
                                " : isMaster = " + platform::ToText(MultiplierMainManager::IsMaster()));
  ifLocal.Invoke(isLocal);
}

void LocalRemoteRegulator::OnUpdate() {
  const bool master = MultiplierMainManager::IsMaster();
  // `lastMaster` starts false, so without `isDirty` a client that is not the master would not be
  // told so at first.
  if (master == lastMaster && !isDirty) return;
  lastMaster = master;
  isDirty = false;
  ifMaster.Invoke(master);
}

void RoomTypeRegulator::RegulatorContainer::Describe(platform::Type<RegulatorContainer>& type) {
  type.Field("roomType", &RegulatorContainer::roomType)
      .Field("regulateType", &RegulatorContainer::regulateType)
      .Field("onActivate", &RegulatorContainer::onActivate);
}

void RoomTypeRegulator::Describe(platform::Type<RoomTypeRegulator>& type) {
  type.Field("regulators", &RoomTypeRegulator::regulators);
}

void RoomTypeRegulator::Regulate(RegulateType moment) {
  const RoomType mode = MultiplierMainManager::CurrentMode();
  for (const RegulatorContainer& regulator : regulators) {
    // A container for `race` gets false in a `standardMP` session, and one set to `loop` is raised
    // every frame.
    if (regulator.regulateType == moment) regulator.onActivate.Invoke(regulator.roomType == mode);
  }
}

}  // namespace MultiplierSystem
