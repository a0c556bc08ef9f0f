#include "core/install.h"

#include "core/log/debugger.h"
#include "core/net/social/backend_social.h"
#include "core/settings/remote/rms_main.h"
#include "platform/scene/app.h"
#include "platform/services/analytics_client.h"

namespace core {

void Install() {
  using RemoteSettingsStr::rms_Main;
  platform::Slot<CustomDebugger::DebuggerHooks>() = {rms_Main::Exist, rms_Main::GetBool};
  platform::Service<platform::AnalyticsClient>() = std::make_shared<platform::LocalAnalytics>();
  // A board's single values are read through the social interface; they live on our own backend.
  platform::Service<platform::SocialService>() = std::make_shared<SocialSystem::BackendSocial>();
}

}  // namespace core
