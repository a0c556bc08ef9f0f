/*
 * Counts down frame time and posts a small JSON message to the backend whenever the countdown
 * ends, marking only the first one as a new session.
 */
#include "core/analytics/sm_session_keeper.h"

#include "core/log/debugger.h"
#include "core/net/http/hnet_main.h"
#include "core/settings/remote/rms_main.h"
#include "platform/base/format.h"
#include "platform/scene/types/type.h"

namespace SelfQuellic {

void Classes::sm_SessionData::Describe(platform::Type<sm_SessionData>& type) {
  type.Field("newSession", &sm_SessionData::newSession);
}

void Behaviors::sm_SessionKeeper::Update() {
  using RemoteSettingsStr::rms_Main;
  constexpr const char* kPeriodKey = "metrics_SessionKeepLength";
  constexpr float kDefaultPeriod = 30;

  // The setting is read again on each update. A missing key counts as 0, which sends nothing and
  // leaves the countdown standing; a negative value sends at the default period.
  const float period = rms_Main::Exist(kPeriodKey) ? rms_Main::GetFloat(kPeriodKey) : 0;
  if (period == 0) return;
  sendTimer_ -= platform::Time::Delta();
  if (sendTimer_ > 0) return;

  CustomDebugger::Debugger::Log("<sm_SessionKeeper> [Update] Keep Message Sending As NewSession: " +
                                platform::ToText(isNewSession_));
  sendTimer_ = period > 0 ? period : kDefaultPeriod;
  HttpNetworking::hnet_Main::Send(HttpNetworking::RequestTypes::Session, {},
                                  platform::ToJson(Classes::sm_SessionData{isNewSession_}));
  isNewSession_ = false;
}

}  // namespace SelfQuellic
