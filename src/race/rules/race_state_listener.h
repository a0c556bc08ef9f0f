#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "race/rules/race_info.h"

namespace MultiplierSystem {

/// Turns the phases of the race into a map's actions: on entering a phase, or on every frame of it, and
/// once when the room is back to waiting after a race.
class RaceStateListener : public platform::Component {
 public:
  enum class RelaunchState { WaitingForStart, Started, Restarted };

  struct StateAction {
    static void Describe(platform::Type<StateAction>& type);

    RaceRecord::RaceState state = RaceRecord::RaceState::Waiting;
    bool loop = false;  ///< On every frame of the phase, not only on entering it.
    platform::Event<> action;
  };

  static void Describe(platform::Type<RaceStateListener>& type);
  void OnUpdate() override;

  RaceRecord::RaceState localState = RaceRecord::RaceState::Waiting;
  platform::Event<> restartRaceAction;
  std::vector<StateAction> states;  ///< The first that fits is taken.
  RelaunchState relaunchState = RelaunchState::WaitingForStart;
  bool isDirty = true;
};

}  // namespace MultiplierSystem
