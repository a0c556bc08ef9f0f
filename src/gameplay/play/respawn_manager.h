#pragma once

#include <functional>

#include "core/settings/settings.h"
#include "gameplay/maps/map_data_info.h"
#include "platform/base/value.h"
#include "platform/scene/routine.h"

namespace Gameplay {

/// Keeps the player's checkpoint, and puts the player back on it.
class RespawnManager : public platform::Component, public CustomSettings::ISettingChangeListener {
 public:
  static void Describe(platform::Type<RespawnManager>& type);

  void OnStart() override;
  void SettingChanged(const std::string& id, float value, bool force) override;

  /// Back to the map's spawn point.
  void ResetRespawns();
  /// The first argument is the respawn element that was reached.
  void SetRespawnPoint(const platform::Args& data);
  /// With `waitForEndOfFrame` and automatic respawns, after the frame has been drawn.
  void RespawnAtLastRespawn(bool waitForEndOfFrame);
  /// Counts the death for the ads; unless one is shown, tells whether to respawn by itself.
  void CheckAutoRespawn(const std::function<void(bool)>& action);

  bool AutoRespawn() const { return autoRespawn; }
  MapsSystem::SpawnPoint* LastRespawn() const { return lastRespawn.Get(); }

 private:
  void PutOnCheckpoint();
  platform::Routine AtEndOfFrame();

  bool autoRespawn = false;
  platform::Ref<MapsSystem::SpawnPoint> lastRespawn;
};

}  // namespace Gameplay
