/*
 * Holds one checkpoint in `lastRespawn`, set from the map at the start and replaced by
 * `SetRespawnPoint`. The ways back to it end in `PutOnCheckpoint`, directly or through a routine
 * at the end of the frame. `CheckAutoRespawn` moves nothing itself: it reports the setting to the
 * caller, who decides when to respawn.
 */
#include "gameplay/play/respawn_manager.h"

#include "gameplay/character/movement/character_manager.h"
#include "gameplay/play/play_hooks.h"
#include "platform/base/log.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace Gameplay {

VELTO_COMPONENT(RespawnManager);

void RespawnManager::Describe(platform::Type<RespawnManager>& type) {
  type.Method("ResetRespawns", &RespawnManager::ResetRespawns)
      .Method("SetRespawnPoint", &RespawnManager::SetRespawnPoint)
      .Method("RespawnAtLastRespawn", &RespawnManager::RespawnAtLastRespawn);
}

void RespawnManager::OnStart() {
  // Comes before the registration, so a checkpoint is in place by the time settings arrive.
  ResetRespawns();
  RegisterListener();
}

void RespawnManager::SettingChanged(const std::string& id, float value, bool /*force*/) {
  if (id == "AutoRespawn") autoRespawn = value > 0;
}

void RespawnManager::ResetRespawns() {
  const MapsSystem::MapDataInfo* map = MapsSystem::MapDataInfo::Instance();
  lastRespawn = map ? map->spawnPoint.Get() : nullptr;
}

void RespawnManager::SetRespawnPoint(const platform::Args& data) {
  if (data.empty()) return;
  const auto* element = platform::ArgAt<platform::Ref<platform::SceneObject>>(data, 0);
  if (!element) return platform::LogError("<RespawnManager> [SetRespawnPoint] the argument is no object");
  // An object without a `SpawnPoint` clears the checkpoint, and respawning then does nothing until
  // another is set.
  lastRespawn = *element ? (*element)->Get<MapsSystem::SpawnPoint>() : nullptr;
}

void RespawnManager::RespawnAtLastRespawn(bool waitForEndOfFrame) {
  if (!lastRespawn) return;
  if (waitForEndOfFrame && autoRespawn) {
    StartRoutine(AtEndOfFrame());
  } else {
    PutOnCheckpoint();
  }
}

platform::Routine RespawnManager::AtEndOfFrame() {
  co_await platform::EndOfFrame();
  PutOnCheckpoint();
}

// A respawn is a fresh start from the checkpoint: the speed of the fall does not come along.
void RespawnManager::PutOnCheckpoint() {
  // Checked again because the routine waits, and the checkpoint may be gone when it resumes.
  if (!lastRespawn) return;
  Object().SetPosition(lastRespawn->GetPointInRadius());
  Object().SetRotation(lastRespawn->Object().Rotation());
  if (auto* body = Object().Get<CharacterModule::CharacterManager>()) {
    body->Reset();
    body->RefreshGroundWaiting();
  }
}

void RespawnManager::CheckAutoRespawn(const std::function<void(bool)>& action) {
  auto& ads = platform::Slot<DeathAdHooks>();
  ads.updateDeath();
  // The death is counted first, so the decision about an ad can include it. When something is
  // shown, `action` is not called at all, not even with false.
  if (!ads.tryShowIntersistal() && action) action(autoRespawn);
}

}  // namespace Gameplay
