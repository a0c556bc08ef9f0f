#include "core/install.h"

#include "core/log/debugger.h"
#include "core/settings/remote/rms_main.h"
#include "platform/scene/app.h"
#include "platform/services/analytics_client.h"

namespace core {

void Install() {
  using RemoteSettingsStr::rms_Main;
  platform::Slot<CustomDebugger::DebuggerHooks>() = {rms_Main::Exist, rms_Main::GetBool};
  platform::Service<platform::AnalyticsClient>() = std::make_shared<platform::LocalAnalytics>();
}

}  // namespace core
