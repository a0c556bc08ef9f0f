/*
 * Holds the race record's own operations: its conversion to and from text, its clock, and the
 * lookup and ordering of participants. The caller passes in the current time, so the record itself
 * reads no clock.
 */
#include "race/rules/race_info.h"

#include <algorithm>
#include <limits>

#include "platform/scene/types/type.h"
#include "session/multiplier_main_manager.h"

namespace MultiplierSystem::RaceRecord {

void Participant::Describe(platform::Type<Participant>& type) {
  type.Field("id", &Participant::id)
      .Field("name", &Participant::name)
      .Field("spectator", &Participant::spectator)
      .Field("lastTime", &Participant::lastTime)
      .Field("isBot", &Participant::isBot);
}

// A bot's drawn number can equal the local player's id, so bots are ruled out first.
bool Participant::IsLocal() const { return !isBot && id == MultiplierMainManager::LocalUser().id; }

void RaceInfo::Describe(platform::Type<RaceInfo>& type) {
  type.Field("lastWinner", &RaceInfo::lastWinner)
      .Field("lastWinnerTime", &RaceInfo::lastWinnerTime)
      .Field("participants", &RaceInfo::participants)
      .Field("state", &RaceInfo::state)
      .Field("_startTime", &RaceInfo::_startTime)
      .Field("_raceTimer", &RaceInfo::_raceTimer)
      .Field("SpectatorsCount", &RaceInfo::SpectatorsCount);
}

std::string RaceInfo::ToText(double now, double waitingTime) const {
  platform::Json json = platform::ToJson(*this);
  json.Set("lastWinner", lastWinner.empty() ? platform::Json() : platform::Json(lastWinner));
  json.Set("TimeLeftToStart", TimeLeftToStart(now, waitingTime));
  json.Set("RacingTime", RacingTime(now));
  return json.Dump();
}

std::optional<RaceInfo> RaceInfo::FromText(std::string_view text, std::string* error) {
  return platform::ParseRecord<RaceInfo>(text, error);
}

// With _raceTimer at 100 and now at 142.5 this gives 42.5 while the race runs, and 0 in the other
// phases. A finish time must therefore be read before the state changes.
double RaceInfo::RacingTime(double now) const {
  return state == RaceState::Started || state == RaceState::FirstFinished ? now - _raceTimer : 0;
}

// The pointer leads into the participants vector: adding or erasing can invalidate it, and sorting
// can leave it on another entry.
Participant* RaceInfo::Find(int id, bool isBot) {
  const auto found = std::ranges::find_if(participants, [&](const Participant& participant) {
    return participant.id == id && participant.isBot == isBot;
  });
  return found == participants.end() ? nullptr : &*found;
}

void RaceInfo::SortParticipants(bool reverse) {
  // Times of 30, 0 and 20 get the keys 30, the float maximum and 20, which gives 20, 30, 0, or 0,
  // 30, 20 when reversed. Equal keys keep their order, except that reversing flips them too.
  const auto key = [](const Participant& participant) {
    return participant.HasTime() ? participant.lastTime : std::numeric_limits<float>::max();
  };
  std::ranges::stable_sort(participants, {}, key);
  if (reverse) std::ranges::reverse(participants);
}

}  // namespace MultiplierSystem::RaceRecord
