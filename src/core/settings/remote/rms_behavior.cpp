/*
 * Drives the remote settings from the frame loop: it starts them once, then checks each frame
 * whether they have loaded, announces the first load and counts down to the next request. The
 * countdown lives in `rms_Main`, which also sets it.
 */
#include "core/settings/remote/rms_behavior.h"

#include <utility>

#include "core/app/server_time_pinger.h"
#include "core/settings/remote/rms_main.h"
#include "platform/scene/types/type.h"

namespace RemoteSettingsStr {
namespace {

/// 0: the settings are not requested again.
float ReRequestPeriod() {
  constexpr const char* kKey = "settings_ReRequestSettingsTimer";
  return rms_Main::Exist(kKey) ? rms_Main::GetFloat(kKey) : 0;
}

}  // namespace

VELTO_COMPONENT(rms_Behavior);

void rms_Behavior::Describe(platform::Type<rms_Behavior>& type) {
  type.Field("onLoadingFinsih", &rms_Behavior::onLoadingFinsih);
}

void rms_Behavior::OnStart() {
  Object().KeepAcrossScenes();
  rms_Main::Init(Helpers::ServerTimePinger::ServerConnectionReached());
}

void rms_Behavior::OnUpdate() {
  if (!rms_Main::Loaded()) return;
  // The exchange returns the old flag, so the event is raised once, in the first frame that finds
  // the settings loaded.
  if (!std::exchange(firstLoaded_, true)) onLoadingFinsih.Invoke();

  const float period = ReRequestPeriod();
  if (period == 0) return;
  float& timer = rms_Main::Instance().UpdateTimer;
  timer -= platform::Time::Delta();
  if (timer > 0) return;
  rms_Main::RequestData();
  // Comes after the request because `RequestData` sets the same timer to the asset's value, which
  // would otherwise replace the period.
  timer = period;
}

}  // namespace RemoteSettingsStr
