#pragma once

#include <string>
#include <vector>

#include "core/events/bool_event_group.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/ui/controls/button.h"

namespace TutorialSystem {

/// An element that takes part in the tutorial: it shows its look while its group is the current step's, and
/// its controls move the tutorial on.
class TutorialBlock : public platform::Component {
 public:
  static void Describe(platform::Type<TutorialBlock>& type);

  void OnStart() override;
  void Initialize(const std::vector<std::string>& groupKeys);
  void Vizualizate(bool value) { vizualization.Invoke(value); }
  void MicroStepIncrease();
  void SkipCurrentStep();
  void SetMicroStep(int value);
  void InvokeButton(platform::Ref<platform::Button> button);

  std::string responseKey;        ///< Announced when the block starts; empty for none.
  std::vector<std::string> keys;  ///< The groups it belongs to.
  Helpers::BoolEventGroup vizualization;
};

/// Raises its wires when its element starts: how a screen that opens moves the tutorial on.
class TutorialStepTrigger : public platform::Component {
 public:
  static void Describe(platform::Type<TutorialStepTrigger>& type);
  void OnStart() override;

  platform::Event<> onStarted;
  /// On a run's screen: raise only once the player is on the map, and never in a race or an arena, whose
  /// course teaches nothing of a first run.
  bool outsideRaces = false;

 private:
  platform::Routine RaiseOnceOnTheMap();
};

}  // namespace TutorialSystem
