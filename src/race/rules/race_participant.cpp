/*
 * Connects a racer's object to RaceGameManager. A bot gets its record from Initialize or
 * InitializeFromString, and that record then identifies it in Finished and ClearInfo; a player's
 * finish needs no record here.
 */
#include "race/rules/race_participant.h"

#include "core/log/debugger.h"
#include "platform/scene/types/type.h"
#include "race/rules/race_game_manager.h"

namespace MultiplierSystem {

VELTO_COMPONENT(RaceParticipant);

void RaceParticipant::ParticipantEvent::Describe(platform::Type<ParticipantEvent>& type) {
  type.Field("baseEvent", &ParticipantEvent::baseEvent).Field("nameEvent", &ParticipantEvent::nameEvent);
}

void RaceParticipant::ParticipantEvent::Invoke(const RaceRecord::Participant& participant) const {
  baseEvent.Invoke(participant);
  nameEvent.Invoke(participant.name);
}

void RaceParticipant::Describe(platform::Type<RaceParticipant>& type) {
  type.Base<RaceStateListener>()
      .Field("isBot", &RaceParticipant::isBot)
      .Field("onInitialized", &RaceParticipant::onInitialized)
      .Method("Finished", &RaceParticipant::Finished)
      .Method("Initialize", &RaceParticipant::Initialize)
      .Method("InitializeFromString", &RaceParticipant::InitializeFromString)
      .Method("ClearInfo", &RaceParticipant::ClearInfo);
}

void RaceParticipant::Finished() {
  if (!Enabled()) return;
  // The manager finds the local player by itself, while a bot has to be named by its record and is
  // passed over until it has one.
  if (!isBot) return RaceGameManager::LocalFinished();
  if (info) RaceGameManager::BotFinished(*info);
}

std::string RaceParticipant::Initialize() {
  if (!isBot) return "";
  // RegisterBot gives a record on the master only. Elsewhere info becomes empty, onInitialized is
  // not raised and the text null is returned.
  info = RaceGameManager::RegisterBot();
  OnInitialied();
  return info ? platform::ToJson(*info).Dump() : "null";
}

// A record that cannot be read leaves the bot unnamed here; its races are still the master's to count.
void RaceParticipant::InitializeFromString(const std::string& sync) {
  if (sync.empty() || !isBot) return;
  std::optional<RaceRecord::Participant> parsed = platform::ParseRecord<RaceRecord::Participant>(sync);
  if (!parsed) return;
  info = std::move(parsed);
  CustomDebugger::Debugger::Log("{RaceParticipant}[InitializeFromString] info: " + info->name + ":" + sync);
  OnInitialied();
}

void RaceParticipant::OnInitialied() {
  if (info) onInitialized.Invoke(*info);
}

void RaceParticipant::ClearInfo() {
  // The master alone acts on this. The local info is kept, and a repeated call finds no listed bot
  // to remove.
  if (isBot && info) RaceGameManager::RemoveBot(*info);
}

}  // namespace MultiplierSystem
