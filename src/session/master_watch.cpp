/*
 * Watches whether the room's master is still heard from, and takes over when it is not. Messages
 * from the master and a change of master set the silence back to zero; `MasterTest` adds the time
 * of each call to it and, past `MasterTTL`, lets one chosen client claim the role.
 */
#include <fmt/core.h>

#include "core/log/debugger.h"
#include "platform/scene/app.h"
#include "session/frame_rate_counter.h"
#include "session/multiplier_main_manager.h"
#include "session/session_state.h"

namespace MultiplierSystem {
namespace {

constexpr int kCrowdedRoom = 3;
constexpr int kSlowFrameRate = 30;

}  // namespace

void MultiplierMainManager::MasterOnline() { State().MasterTimer = 0; }

void MultiplierMainManager::ResetMasterCheckTimer() {
  State().iMasterCheckerWait = State().MasterCheckerWait;
}

void MultiplierMainManager::MasterTest() {
  if (!IsInRoom() || IsMaster()) return;
  SessionState& state = State();
  const float delta = platform::Time::Delta();
  // While this wait runs down no silence is added, so the master is given that much longer.
  if (state.iMasterCheckerWait > 0) {
    state.iMasterCheckerWait -= delta;
    return;
  }
  // A slow client in a busy room would mistake its own lag for the master's silence.
  if (CurrentRoomPlayers() >= kCrowdedRoom && FrameRateCounter::Current() < kSlowFrameRate) return;
  state.MasterTimer += delta;
  if (state.MasterTimer <= MasterTTL) return;
  // Clients that are not chosen leave the timer as it is, so they test again at the next call.
  if (FindNewMaster() == Connection().LocalPlayer().actor && !LocalIsTester()) {
    Connection().ClaimMaster();
    state.MasterTimer = 0;
  }
}

int MultiplierMainManager::FindNewMaster() {
  const platform::realtime::JoinedRoom* room = Connection().CurrentRoom();
  if (!room) return 0;
  // Takes the first player in the list's order who is not the master; 0 means that there is none.
  for (const auto& [actor, player] : room->players) {
    if (actor != room->master) return actor;
  }
  return 0;
}

void MultiplierMainManager::OnMasterSwitched(const Player& master) {
  CustomDebugger::Debugger::Log(
      fmt::format("<MultiplierMainManager> [OnMasterClientSwitched] Master Switched to {} [{}]",
                  master.nickname, master.actor));
  platform::LogWarning("The master is now " + master.nickname);
  MasterOnline();
}

void MultiplierMainManager::OnRoomMessage(const platform::realtime::Message& message) {
  const platform::realtime::JoinedRoom* room = Connection().CurrentRoom();
  if (room && message.sender == room->master) MasterOnline();
}

}  // namespace MultiplierSystem
