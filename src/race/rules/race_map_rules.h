#pragma once

#include "platform/scene/component.h"
#include "race/rules/race_info.h"

namespace MultiplierSystem {

/// The race rule of the map that holds it, given to the race rules of the game scene when the map comes.
/// A map that is always a race (an arena, played against bots offline) switches the race on in the other
/// sessions too, where a run would otherwise be played, and the run's own finish off.
class RaceMapRules : public platform::Component {
 public:
  static void Describe(platform::Type<RaceMapRules>& type);
  void OnCreate() override;

  RaceRecord::WinCondition winCondition = RaceRecord::WinCondition::FirstFinished;
  bool raceEverywhere = false;
};

}  // namespace MultiplierSystem
