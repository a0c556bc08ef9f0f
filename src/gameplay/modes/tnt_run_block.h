#pragma once

#include <string>
#include <vector>

#include "gameplay/modes/border_info.h"
#include "platform/scene/event.h"
#include "platform/scene/routine.h"

namespace Gameplay {

/// A block of a floor that falls away shortly after a player stands on it. What it does when activated,
/// when its timed steps come and when the floor is reset is the map's wiring; an activation should set
/// `Activated`, or the block is activated again on every frame that someone stands on it.
class TNTRunBlock : public Calculations::ObjectBorderManager {
 public:
  /// One step of the block's sequence, after a delay drawn once until the sequence is reset.
  struct TimerEvent {
    static void Describe(platform::Type<TimerEvent>& type);
    float GeneratedTimer();
    void Reset();

    std::string id;  ///< A label.
    float min = 0;   ///< Seconds.
    float max = 0;
    platform::Event<> action;
    bool IsFinished = false;
    float _generatedTimer = -1;
  };

  struct TimerEventsManager {
    static void Describe(platform::Type<TimerEventsManager>& type);
    void Reset();

    std::vector<TimerEvent> events;
    int current = 0;  ///< The next event.
  };

  static void Describe(platform::Type<TNTRunBlock>& type);

  bool Activated() const { return _activated; }
  void SetActivated(bool activated);
  bool ActivateAvailable() const { return activateAvailable_; }
  void SetActivateAvailable(bool available) { activateAvailable_ = available; }
  bool Destroyed() const { return destroyed_; }  ///< Nobody can stand on it.
  void SetDestroyed(bool destroyed) { destroyed_ = destroyed; }

  void TryActivateFor(const platform::SceneObject& activator);
  void ActivateBlock();
  void TimerEventsRefresh();

  int id = 0;  ///< Unique in the scene: it names the block on the wire.
  TimerEventsManager timerEvents;
  platform::Event<> onEnable;
  platform::Event<> onActivate;
  platform::Event<> onReset;

 private:
  platform::Routine RunEvent(TimerEvent& event);

  bool _activated = false;
  bool activateAvailable_ = false;
  bool destroyed_ = false;
  bool eventRunning_ = false;
};

}  // namespace Gameplay
