#pragma once

#include "core/events/bool_event_group.h"
#include "platform/base/value.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace Gameplay {

class RespawnManager;

/// The play screen's side of a run: the finish of the local player counts once, a death always offers a
/// respawn, and a pause, the finish or being out of a race holds the player and the clock.
class RunScreens : public platform::Component {
 public:
  static void Describe(platform::Type<RunScreens>& type);

  /// The first argument is the object that reached the finish.
  void Finish(const platform::Args& data);
  void Death();
  void Respawn();
  /// From the spawn point again, with the clock at 0.
  void Restart();
  void Pause();
  void Resume();
  void TogglePause();
  /// Out of a race, as a finisher or a watcher: held with the clock, without the run's finish screen,
  /// until the race lets go.
  void Hold(bool held);
  /// The same map again, loaded afresh.
  static void PlayAgain();

  bool Finished() const { return finished_; }
  bool Paused() const { return paused_; }

  platform::Ref<platform::SceneObject> finishScreen;
  platform::Ref<platform::SceneObject> deathScreen;
  platform::Ref<platform::SceneObject> pauseScreen;
  platform::Event<> onFinish;  ///< Once for a run, for the local player.
  platform::Event<> onDeath;
  platform::Event<> onRespawn;
  Helpers::BoolEventGroup onHold;  ///< Whether the player is now held out of a race.
  float autoRespawnDelay = 1;  ///< Seconds during which the death screen shows before a respawn by itself.

 private:
  RespawnManager* Respawns() const;
  void Apply();

  bool finished_ = false;
  bool dead_ = false;
  bool paused_ = false;
  bool held_ = false;
  platform::RoutineId pendingRespawn_ = {};
};

}  // namespace Gameplay
