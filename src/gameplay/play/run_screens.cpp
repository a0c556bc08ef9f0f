#include "gameplay/play/run_screens.h"

#include <utility>

#include "gameplay/character/movement/character_manager.h"
#include "gameplay/maps/maps_manager.h"
#include "gameplay/play/gameplay_manager.h"
#include "gameplay/play/respawn_manager.h"
#include "platform/physics/path_mover.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "session/multiplier_main_manager.h"

namespace Gameplay {
namespace {

void Show(const platform::Ref<platform::SceneObject>& screen, bool shown) {
  if (screen) screen->SetActive(shown);
}

}  // namespace

VELTO_COMPONENT(RunScreens);

void RunScreens::Describe(platform::Type<RunScreens>& type) {
  type.Field("finishScreen", &RunScreens::finishScreen)
      .Field("deathScreen", &RunScreens::deathScreen)
      .Field("pauseScreen", &RunScreens::pauseScreen)
      .Field("onFinish", &RunScreens::onFinish)
      .Field("onDeath", &RunScreens::onDeath)
      .Field("onRespawn", &RunScreens::onRespawn)
      .Field("onHold", &RunScreens::onHold)
      .Field("autoRespawnDelay", &RunScreens::autoRespawnDelay)
      .Method("Finish", &RunScreens::Finish)
      .Method("Death", &RunScreens::Death)
      .Method("Respawn", &RunScreens::Respawn)
      .Method("Restart", &RunScreens::Restart)
      .Method("Pause", &RunScreens::Pause)
      .Method("Resume", &RunScreens::Resume)
      .Method("TogglePause", &RunScreens::TogglePause)
      .Method("Hold", &RunScreens::Hold)
      .Method("PlayAgain", &RunScreens::PlayAgain);
}

RespawnManager* RunScreens::Respawns() const {
  platform::SceneObject* player = GameplayManager::LocalPlayer();
  return player ? player->Get<RespawnManager>() : nullptr;
}

// A death holds the player alone; a pause, the finish or a race's hold hold the clock too, since the time
// lost to a fall is part of the run and the time spent in a pause is not.
void RunScreens::Apply() {
  GameplayManager::HoldClock(paused_ || finished_ || held_);
  // A pause holds the world with the clock, so that waiting in it for a moving platform gains nothing.
  for (platform::PathMover* mover : platform::FindAll<platform::PathMover>()) mover->held = paused_;
  if (platform::SceneObject* player = GameplayManager::LocalPlayer()) {
    if (auto* body = player->Get<CharacterModule::CharacterManager>())
      body->SetIsPaused(dead_ || paused_ || finished_ || held_);
  }
}

void RunScreens::Finish(const platform::Args& data) {
  const auto* sender = platform::ArgAt<platform::Ref<platform::SceneObject>>(data, 0);
  platform::SceneObject* player = GameplayManager::LocalPlayer();
  if (finished_ || !sender || !player || sender->Get() != player) return;
  finished_ = true;
  Apply();
  Show(deathScreen, false);
  Show(pauseScreen, false);
  Show(finishScreen, true);
  onFinish.Invoke();
}

void RunScreens::Death() {
  if (finished_ || dead_) return;
  dead_ = true;
  Apply();
  Show(deathScreen, true);
  onDeath.Invoke();
  RespawnManager* respawns = Respawns();
  if (!respawns) return;
  platform::Ref<RunScreens> self(this);
  respawns->CheckAutoRespawn([self](bool automatic) {
    if (self && automatic)
      self->pendingRespawn_ = self->After(self->autoRespawnDelay, [self] { self->Respawn(); });
  });
}

void RunScreens::Respawn() {
  StopRoutine(pendingRespawn_);
  if (!dead_) return;
  dead_ = false;
  if (RespawnManager* respawns = Respawns()) respawns->RespawnAtLastRespawn(false);
  Show(deathScreen, false);
  Apply();
  onRespawn.Invoke();
}

void RunScreens::Restart() {
  StopRoutine(pendingRespawn_);
  if (finished_) return;
  dead_ = false;
  if (RespawnManager* respawns = Respawns()) {
    respawns->ResetRespawns();
    respawns->RespawnAtLastRespawn(false);
  }
  paused_ = false;
  Show(deathScreen, false);
  Show(pauseScreen, false);
  Apply();
  GameplayManager::SetGameProgressTime(0);
}

void RunScreens::Pause() {
  if (paused_ || finished_) return;
  paused_ = true;
  Apply();
  Show(pauseScreen, true);
}

void RunScreens::Resume() {
  if (!paused_) return;
  paused_ = false;
  Show(pauseScreen, false);
  Apply();
}

void RunScreens::TogglePause() { paused_ ? Resume() : Pause(); }

void RunScreens::Hold(bool held) {
  const bool changed = std::exchange(held_, held) != held;
  Apply();
  if (changed) onHold.Invoke(held);
}

// As the next map does, the room is left first, so that a run online starts again in a room of its map.
void RunScreens::PlayAgain() {
  MultiplierSystem::MultiplierMainManager::ReconectToLobby([] {
    MapsSystem::MapsManager::LaunchGame(MapsSystem::MapsManager::LastMapName(),
                                        MapsSystem::MapsManager::lastMode());
  });
}

}  // namespace Gameplay
