#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/value.h"

namespace platform {
template <class T>
class Type;
}

namespace MultiplierSystem::RaceRecord {

/// The phase of a race, sent as its number.
enum class RaceState { Waiting, Preparing, Started, FirstFinished, WaitingMinPlayers };

/// The rule of a race map: who wins, and when the race is over.
enum class WinCondition { FirstFinished, LastFinished, LastAlive };

/// One racer or spectator. A bot and a player may carry the same id.
struct Participant {
  static void Describe(platform::Type<Participant>& type);
  bool IsLocal() const;
  bool HasTime() const { return lastTime > 0.1f; }  ///< Shorter times are no times.

  int id = 0;  ///< A player's actor number, or a bot's drawn number.
  std::string name;
  bool spectator = false;  ///< Joined while a race ran, or finished.
  float lastTime = 0;      ///< Seconds since the race start.
  bool isBot = false;
};

/// The race as the master keeps it and sends it whole to the others. Times are network times, so every
/// client counts the same countdown from them.
struct RaceInfo {
  static void Describe(platform::Type<RaceInfo>& type);
  /// The record as it goes out, with the sender's countdown and race time beside it.
  std::string ToText(double now, double waitingTime) const;
  /// Takes the keys by name; the countdown and race time that came with it are passed over.
  static std::optional<RaceInfo> FromText(std::string_view text, std::string* error = nullptr);

  int ActiveRacersCount() const { return static_cast<int>(participants.size()) - SpectatorsCount; }
  double TimeLeftToStart(double now, double waitingTime) const { return waitingTime - (now - _startTime); }
  double RacingTime(double now) const;
  Participant* Find(int id, bool isBot);
  /// Unfinished participants last; reversed, the latest finisher first and the unfinished before it.
  void SortParticipants(bool reverse);

  std::string lastWinner;  ///< Never written.
  float lastWinnerTime = 0;
  std::vector<Participant> participants;
  RaceState state = RaceState::WaitingMinPlayers;
  int SpectatorsCount = 0;
  double _startTime = 0;  ///< When the waiting phase, or the finish phase, began.
  double _raceTimer = 0;  ///< When the race started.
};

}  // namespace MultiplierSystem::RaceRecord
