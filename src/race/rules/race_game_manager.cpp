/*
 * Carries a race round from one phase to the next by editing a single record, raceInfo. On the
 * master, OnUpdate runs MasterLoop for the timed changes, while joins, departures and finishes
 * edit the record as they come in. A finish goes through ParticipantFinished on each client that
 * hears of it, and the master then sends its record through InfoChanged to replace the other
 * copies. RefreshLocalState turns the resulting phase into the local player's spectator and result
 * events. The private steps use raceInfo without a test, so their callers check it first.
 */
#include "race/rules/race_game_manager.h"

#include <algorithm>

#include "core/log/debugger.h"
#include "platform/base/random_source.h"
#include "platform/realtime/views/network.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "race/bots/name_generator.h"
#include "race/display/race_display_manager.h"
#include "race/display/race_participants_list.h"
#include "session/multiplier_main_manager.h"

namespace MultiplierSystem {
namespace {

using RaceRecord::RaceState;

// Preparing belongs neither here nor to RaceWaits: a player listed during the countdown's last
// seconds still races, although onJoinToRace reports that the race no longer waits.
bool RaceRuns(RaceRecord::RaceState state) {
  return state == RaceState::Started || state == RaceState::FirstFinished;
}
bool RaceWaits(RaceRecord::RaceState state) {
  return state == RaceState::Waiting || state == RaceState::WaitingMinPlayers;
}

}  // namespace

VELTO_COMPONENT(RaceGameManager);

void RaceGameManager::Describe(platform::Type<RaceGameManager>& type) {
  type.Field("raceWaitingTime", &RaceGameManager::raceWaitingTime)
      .Field("raceReadyTime", &RaceGameManager::raceReadyTime)
      .Field("onJoinToRace", &RaceGameManager::onJoinToRace)
      .Field("spectateModeEvent", &RaceGameManager::spectateModeEvent)
      .Field("onRestart", &RaceGameManager::onRestart)
      .Field("onFinsihWithResult", &RaceGameManager::onFinsihWithResult)
      .Field("ifWin", &RaceGameManager::ifWin)
      .Field("winCondition", &RaceGameManager::winCondition)
      .Method("LocalFinished", &RaceGameManager::LocalFinished)
      .Method("SpectatorModeEnable", &RaceGameManager::SpectatorModeEnable)
      .Remote("UpdateRaceInfo", &RaceGameManager::UpdateRaceInfo, platform::From::Master)
      .Remote("UserFinished", &RaceGameManager::UserFinished, platform::From::Anyone);
}

RaceGameManager* RaceGameManager::Instance() { return platform::Singleton<RaceGameManager>(); }

// Null both without a manager and before a record exists, so one test covers both. The pointer
// leads into raceInfo itself, so a change made through it needs InfoChanged to reach the others.
RaceGameManager::RaceInfo* RaceGameManager::Info() {
  RaceGameManager* self = Instance();
  return self && self->raceInfo ? &*self->raceInfo : nullptr;
}

void RaceGameManager::SetInfo(const RaceInfo& info) {
  if (RaceGameManager* self = Instance()) self->raceInfo = info;
  RaceParticipantsList::RefreshAll();
}

float RaceGameManager::RaceWaitingTime() { return Instance() ? Instance()->raceWaitingTime : 0; }
float RaceGameManager::RaceReadyTime() { return Instance() ? Instance()->raceReadyTime : 0; }
double RaceGameManager::Now() { return platform::realtime::Network::Connection().NetworkTime(); }

bool RaceGameManager::CheckNull() { return Object().Doomed(); }

void RaceGameManager::OnCreate() { MultiplierMainManager::RegisterListener(*this); }

void RaceGameManager::MSPlayerConnectionChanged(const UserInfo& user, bool connected) {
  connected ? PlayerConnected(user) : PlayerDisconected(user);
}

// Only a player alone in the room makes a record. With others inside, raceInfo stays unset until
// the master's UpdateRaceInfo arrives.
void RaceGameManager::TryJoinRace() {
  RaceGameManager* self = Instance();
  CustomDebugger::Debugger::Log("<RaceGameManager> [TryJoinRace] CurrentRoomPlayers " +
                                std::to_string(MultiplierMainManager::CurrentRoomPlayers()));
  if (!self || MultiplierMainManager::CurrentRoomPlayers() > 1) return;
  const UserInfo& master = MultiplierMainManager::Master();
  // The record has to be in place before StartTimeUpdate, which writes into it.
  SetInfo(RaceInfo{.participants = {{.id = master.id, .name = master.name}}});
  self->StartTimeUpdate();
  // A record received later must not raise onJoinToRace a second time.
  self->firstInfoUpdate = false;
  self->onJoinToRace.Invoke(true);
}

void RaceGameManager::PlayerConnected(const UserInfo& player) {
  const RaceInfo* info = Info();
  if (!info || !MultiplierMainManager::IsMaster()) return;
  // Listing the player also sends the record, which is how a newcomer gets its first one.
  RegisterParticipant(player.id, player.name, RaceRuns(info->state), false);
}

void RaceGameManager::PlayerDisconected(const UserInfo& player) {
  if (MultiplierMainManager::IsMaster()) RemoveParticipant(player.id, false);
}

// A participant already listed under the same id and kind is not added again and nothing is sent;
// the caller gets the values it passed in, not the listed entry.
RaceGameManager::Participant RaceGameManager::RegisterParticipant(int id, const std::string& name,
                                                                  bool spectator, bool isBot) {
  const Participant participant{.id = id, .name = name, .spectator = spectator, .isBot = isBot};
  RaceInfo* info = Info();
  if (!info || info->Find(id, isBot)) return participant;
  info->participants.push_back(participant);
  if (spectator) ++info->SpectatorsCount;
  Instance()->InfoChanged();
  return participant;
}

// A race whose last racer has gone starts again: nobody is left to end it.
void RaceGameManager::RemoveParticipant(int id, bool isBot) {
  RaceInfo* info = Info();
  if (!info) return;
  // The predicate keeps SpectatorsCount in step with the list, because ActiveRacersCount is the
  // list's size minus that count. If one spectator left a list of three and the count stayed at 1,
  // two racers would be counted as one.
  const auto removed = std::ranges::remove_if(info->participants, [&](const Participant& participant) {
    if (participant.id != id || participant.isBot != isBot) return false;
    if (participant.spectator) --info->SpectatorsCount;
    return true;
  });
  const bool any = removed.begin() != removed.end();
  info->participants.erase(removed.begin(), removed.end());
  RaceGameManager& self = *Instance();
  // Under LastAlive a departure can decide the race. With two racers and the other one gone, the
  // master's own finish brings the active count from 1 to 0, which makes it the winner.
  if (any && !isBot && self.winCondition == WinCondition::LastAlive && info->state == RaceState::Started &&
      info->ActiveRacersCount() < 2)
    LocalFinished();
  // The state is read afresh, since LocalFinished may already have put the race back to waiting.
  // The restart does not send, because InfoChanged below sends the new list and phase together.
  if (RaceRuns(self.raceInfo->state) && !self.raceInfo->participants.empty() &&
      self.raceInfo->ActiveRacersCount() <= 0)
    self.RestartRace(false);
  self.InfoChanged();
}

std::optional<RaceGameManager::Participant> RaceGameManager::RegisterBot() {
  RaceGameManager* self = Instance();
  if (!self || !self->raceInfo || !MultiplierMainManager::IsMaster()) return std::nullopt;
  return RegisterParticipant(self->GenerateId(), self->GenerateNickname(), false, true);
}

void RaceGameManager::RemoveBot(const Participant& bot) {
  if (MultiplierMainManager::IsMaster()) RemoveParticipant(bot.id, true);
}

void RaceGameManager::BotFinished(const Participant& bot) {
  RaceGameManager* self = Instance();
  if (!self || !self->raceInfo || !MultiplierMainManager::IsMaster() || !RaceRuns(self->raceInfo->state))
    return;
  // The caller's copy only identifies the bot; the finish has to be written to the listed entry.
  Participant* listed = self->raceInfo->Find(bot.id, true);
  if (!listed) return;
  self->ParticipantFinished(*listed);
  self->InfoChanged();
  self->RefreshLocalState();
}

void RaceGameManager::LocalFinished() {
  RaceGameManager* self = Instance();
  if (!self || !self->raceInfo) return;
  const auto local = std::ranges::find_if(self->raceInfo->participants, &Participant::IsLocal);
  if (local == self->raceInfo->participants.end() || local->spectator) return;
  // A finish outside a running race is refused: listeners get false and the record stays as it is.
  if (!RaceRuns(self->raceInfo->state)) return self->onRestart.Invoke(false);
  // The returned copy is used from here on, because ParticipantFinished sorts the list and local
  // may then point at another participant.
  const FinishInfo finish = self->ParticipantFinished(*local);
  // A finisher left as a spectator still has a race to watch. Otherwise this finish ended the
  // race, and the restart has cleared the flag.
  if (finish.participant.spectator) {
    self->SpectatorModeEnable(true);
  } else {
    self->onRestart.Invoke(true);
  }
  self->ifWin.Invoke(finish.winner);
  self->onFinsihWithResult.Invoke(finish.participant.lastTime);
  // Set before FinishCounted, whose refresh on the master may already find the race waiting and
  // would report a LastAlive result twice. If the race goes on, that refresh clears it again.
  self->winInfoRefreshed = true;
  MultiplierMainManager::SendRPC(self->Object(), "UserFinished", platform::realtime::RpcTarget::Others,
                                 {finish.participant.id, finish.participant.lastTime});
  self->FinishCounted();
}

// The finisher's time shows at once: the master sends the record, the others redraw their own.
void RaceGameManager::FinishCounted() {
  if (MultiplierMainManager::IsMaster()) return InfoChanged();
  RaceParticipantsList::RefreshAll();
}

void RaceGameManager::UpdateRaceInfo(const std::string& state) {
  CustomDebugger::Debugger::Log("<RaceGameManager> [UpdateRaceInfo] " + state);
  if (!MultiplierMainManager::RecieveRpcAllowed()) return;
  std::string error;
  std::optional<RaceInfo> parsed = RaceInfo::FromText(state, &error);
  if (!parsed)
    return CustomDebugger::Debugger::Error("<RaceGameManager> [UpdateRaceInfo] the record is not readable: " +
                                           error);
  SetInfo(*parsed);
  // Raised for the first record only. A client that comes in during Preparing, Started or
  // FirstFinished gets false.
  if (std::exchange(firstInfoUpdate, false)) onJoinToRace.Invoke(RaceWaits(raceInfo->state));
  RefreshLocalState();
}

// A client reports only its own player's finish, and only of a race that runs.
void RaceGameManager::UserFinished(int id, float /*time*/, const platform::Sender& sender) {
  if (!MultiplierMainManager::RecieveRpcAllowed() || !raceInfo || id != sender.id ||
      !RaceRuns(raceInfo->state))
    return;
  Participant* listed = raceInfo->Find(id, false);
  if (!listed) return;
  // The time in the message is not read: each receiver stamps the finish with its own reading of
  // the network time, and the master's stamp is the one its next record spreads.
  ParticipantFinished(*listed);
  FinishCounted();
  RefreshLocalState();
}

// The event is raised on every call, even if the value is unchanged, so RefreshLocalState tests
// the flag before calling.
void RaceGameManager::SpectatorModeEnable(bool value) {
  spectatorModeEnabled = value;
  spectateModeEvent.Invoke(value);
}

void RaceGameManager::OnUpdate() {
  if (raceInfo && MultiplierMainManager::IsMaster()) MasterLoop();
}

void RaceGameManager::MasterLoop() {
  RaceInfo& info = *raceInfo;
  // The room opens again in FirstFinished, before the round is over; whoever enters then is listed
  // as a spectator.
  MultiplierMainManager::SetCurrentRoomIsAvailable(info.state != RaceState::Started &&
                                                   info.state != RaceState::Preparing);
  if (info.state == RaceState::WaitingMinPlayers) {
    // Bots count too, so one player and one bot are enough. The clock is then renewed, which gives
    // the second arrival the full waiting time.
    if (info.participants.size() < 2) return;
    info.state = RaceState::Waiting;
    StartTimeUpdate();
    return InfoChanged();
  }
  if (info.participants.empty()) return;
  // A lone participant falls back to WaitingMinPlayers from whichever later phase the race was in.
  // The restart renews the clock, so the tests below see a fresh countdown.
  if (info.participants.size() == 1) {
    info.participants.front().lastTime = 0;
    RestartRace(true);
    if (spectatorModeEnabled) SpectatorModeEnable(false);
  }
  // The first finish renewed the clock, so with a raceWaitingTime of 15 the remaining racers have
  // about 14 seconds before the round closes.
  if (winCondition == WinCondition::FirstFinished && info.state == RaceState::FirstFinished) {
    if (TimeLeftToStart() <= 1.0) RestartRace(true);
    return;
  }
  // With the defaults of 15 and 5, Preparing comes 10 seconds after the clock was set and the race
  // at 14. The time left stays at or below 1 during the race, so without the return for Started
  // each frame would start it again and reset its timer.
  if (TimeLeftToStart() <= 1.0) {
    if (info.state == RaceState::Started) return;
    info.state = RaceState::Started;
    info._raceTimer = Now();
    // A restart keeps the last race's times, so they stay in the record while waiting and are
    // cleared only here.
    for (Participant& participant : info.participants) participant.lastTime = 0;
    return InfoChanged();
  }
  if (TimeLeftToStart() <= raceReadyTime && info.state != RaceState::Preparing) {
    info.state = RaceState::Preparing;
    InfoChanged();
  }
}

// The last racer to finish starts the next waiting phase as a racer, not as a spectator of it.
RaceGameManager::FinishInfo RaceGameManager::ParticipantFinished(Participant& participant) {
  RaceInfo& info = *raceInfo;
  FinishInfo result{participant};
  if (participant.spectator) return result;
  // Kept by value, because the sort below moves the entries and the reference may then name
  // another participant.
  const int id = participant.id;
  const bool isBot = participant.isBot;
  // Taken before any restart, since RacingTime gives 0 once the race has left its running phases.
  participant.lastTime = static_cast<float>(info.RacingTime(Now()));
  const bool last = info.ActiveRacersCount() <= 1 && winCondition != WinCondition::LastAlive;
  if (last) {
    RestartRace(false);
  } else {
    participant.spectator = true;
    ++info.SpectatorsCount;
  }
  info.SortParticipants(winCondition != WinCondition::FirstFinished);
  Participant& finisher = *info.Find(id, isBot);
  switch (winCondition) {
    case WinCondition::LastAlive:
      // Decided before the restart below, which clears the spectator count.
      result.winner = info.ActiveRacersCount() <= 0;
      // One racer left ends the race. If racer 1 of two goes out at 42 seconds, racer 2 has no
      // time, sorts to the front and is given 42 as its own; its client reports the win from
      // RefreshLocalState.
      if (info.ActiveRacersCount() <= 1) {
        finisher.spectator = false;
        info.participants.front().lastTime = finisher.lastTime;
        RestartRace(false);
      }
      break;
    case WinCondition::LastFinished:
      result.winner = last;
      break;
    case WinCondition::FirstFinished:
      // Only the first finish finds the race in Started. It moves the state on, so a later
      // finisher is no winner, and renews the clock for the finish phase.
      result.winner = info.state == RaceState::Started;
      if (result.winner) {
        StartTimeUpdate();
        info.state = RaceState::FirstFinished;
      }
      break;
  }
  // The copy made at the top has neither the new time nor the final spectator flag, and
  // LocalFinished reads both.
  result.participant = *info.Find(id, isBot);
  return result;
}

// Pass false when the caller sends the record itself, so that the others do not receive a
// half-finished change.
void RaceGameManager::RestartRace(bool syncInfo) {
  RaceInfo& info = *raceInfo;
  info.state = RaceState::WaitingMinPlayers;
  for (Participant& participant : info.participants) participant.spectator = false;
  info.SpectatorsCount = 0;
  StartTimeUpdate();
  if (syncInfo) InfoChanged();
}

// The master hears no record of its own, so it takes each one that it sends as the others take it: a winner
// who watched the others races again once the race is back to waiting.
void RaceGameManager::InfoChanged() {
  RaceParticipantsList::RefreshAll();
  MultiplierMainManager::SendRPC(Object(), "UpdateRaceInfo", platform::realtime::RpcTarget::Others,
                                 {raceInfo->ToText(Now(), raceWaitingTime)});
  RefreshLocalState();
}

void RaceGameManager::RefreshLocalState() {
  RaceInfo& info = *raceInfo;
  // One who came in while the race ran is listed to watch it, and watches as a finisher who is out does.
  if (RaceRuns(info.state) && !spectatorModeEnabled &&
      std::ranges::any_of(info.participants, [](const Participant& participant) {
        return participant.IsLocal() && participant.spectator;
      }))
    SpectatorModeEnable(true);
  if (!RaceWaits(info.state)) {
    winInfoRefreshed = false;
    return;
  }
  // The flag is cleared while the race is out of its waiting phases, so the first waiting record
  // after a race reports the result and later ones do not. It starts as true, so a client that
  // joins a waiting room reports no win.
  if (!std::exchange(winInfoRefreshed, true) && winCondition == WinCondition::LastAlive &&
      !info.participants.empty()) {
    const Participant& first = info.participants.front();
    if (first.IsLocal()) {
      onRestart.Invoke(true);
      ifWin.Invoke(true);
      onFinsihWithResult.Invoke(first.lastTime);
    } else if (first.lastTime > 0) {
      RaceDisplayManager::UpdateWinner(first);
    }
  }
  if (spectatorModeEnabled) SpectatorModeEnable(false);
}

int RaceGameManager::GenerateId() const {
  // Draws again until neither a player nor a bot in the list has the number.
  for (;;) {
    const int id = platform::Random().Int(0, 10000);
    if (std::ranges::none_of(raceInfo->participants, [&](const Participant& p) { return p.id == id; }))
      return id;
  }
}

std::string RaceGameManager::GenerateNickname() const {
  std::vector<std::string> names;
  for (const Participant& participant : raceInfo->participants) names.push_back(participant.name);
  return NameGenerator::ng_Main::Get(names);
}

}  // namespace MultiplierSystem
