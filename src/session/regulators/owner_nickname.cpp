/*
 * Polls the room each frame for the nickname of this object's owner and raises it when it differs
 * from the last one shown.
 */
#include "session/regulators/owner_nickname.h"

#include "platform/realtime/views/network_view.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "session/multiplier_main_manager.h"

namespace MultiplierSystem {

VELTO_COMPONENT(OwnerNickname);

void OwnerNickname::Describe(platform::Type<OwnerNickname>& type) {
  type.Field("onNickname", &OwnerNickname::onNickname);
}

void OwnerNickname::OnUpdate() {
  const auto* view = Object().GetInParents<platform::realtime::NetworkView>();
  const auto* room = MultiplierMainManager::CurrentRoom();
  if (!view || !room || view->IsMine()) return;
  const auto owner = room->players.find(view->Owner());
  // An owner missing from the room or without a nickname changes nothing, so the last name stays
  // shown.
  if (owner == room->players.end() || owner->second.nickname.empty() || owner->second.nickname == shown_)
    return;
  shown_ = owner->second.nickname;
  onNickname.Invoke(shown_);
}

}  // namespace MultiplierSystem
