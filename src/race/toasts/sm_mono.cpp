/*
 * Carries the local player's finish to the other clients and raises it there as a local event.
 * UserFinishedMap sends the run time as text through SendSMMesssage; on the receiving clients
 * RPC_SM_Event finds the sender and calls the event with that player and the text. The sender is
 * not among the receivers.
 */
#include "race/toasts/sm_mono.h"

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "gameplay/play/gameplay_manager.h"
#include "platform/base/format.h"
#include "platform/realtime/views/network.h"
#include "platform/scene/types/type.h"
#include "race/rules/race_game_manager.h"
#include "session/multiplier_main_manager.h"

namespace SmallMessages {
namespace {

namespace Keys = GlobalEventSystem::Keys;

// A race times its runners from its start, which comes long after the scene loaded; a room without a race
// from the player's spawn.
float RunTime() {
  const MultiplierSystem::RaceGameManager::RaceInfo* race = MultiplierSystem::RaceGameManager::Info();
  // 0 stands for no race, so a missing race and one whose time is not yet above 0 both fall back
  // to the progress time.
  const double racing = race ? race->RacingTime(MultiplierSystem::RaceGameManager::Now()) : 0;
  return racing > 0 ? static_cast<float>(racing) : Gameplay::GameplayManager::GameProgressTime();
}

}  // namespace

VELTO_COMPONENT(sm_Mono);

void sm_Mono::Describe(platform::Type<sm_Mono>& type) {
  // SendSMMesssage names the remote method by this same string, so the two must change together.
  type.Method("UserFinishedMap", &sm_Mono::UserFinishedMap)
      .Remote("RPC_SM_Event", &sm_Mono::RPC_SM_Event, platform::From::Anyone);
}

void sm_Mono::UserFinishedMap() { SendSMMesssage(Keys::kUserFinishedMap, platform::ToText(RunTime())); }

void sm_Mono::SendSMMesssage(const std::string& eventId, const std::string& data) {
  if (!MultiplierSystem::MultiplierMainManager::IsInRoom()) return;
  MultiplierSystem::MultiplierMainManager::SendRPC(Object(), "RPC_SM_Event",
                                                   platform::realtime::RpcTarget::Others, {eventId, data});
}

void sm_Mono::RPC_SM_Event(const std::string& eventId, const std::string& data, platform::Sender sender) {
  // Only the finish event passes; another event id needs its own handling here, even though
  // SendSMMesssage would send it.
  if (eventId != Keys::kUserFinishedMap) return;
  // The player comes from the call's sender id, not from the data; if that id is not found, no
  // event is raised.
  const platform::realtime::Player* player = platform::realtime::Network::Connection().FindPlayer(sender.id);
  if (player) GlobalEventSystem::ges_Main::Call(Keys::kUserFinishedMap, {*player, data});
}

}  // namespace SmallMessages
