/*
 * Compares the installed version with the remote "gpVersion" as loading starts and offers the
 * download page if the remote one is higher. Loading goes on through IgnoreNewVersion, either at
 * once or from the message's callbacks.
 */
#include "core/app/version_controller.h"

#include <utility>

#include "core/app/server_time_pinger.h"
#include "core/log/debugger.h"
#include "core/settings/remote/rms_main.h"
#include "core/ui/messages/message_manager.h"
#include "platform/base/build_info.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/device/device.h"
#include "platform/scene/types/type.h"

namespace UI::Messages {
namespace {

using CustomDebugger::Debugger;
using RemoteSettingsStr::rms_Main;

}  // namespace

VELTO_COMPONENT(VersionController);

void VersionController::Describe(platform::Type<VersionController>& type) {
  type.Field("onLoadingFinsih", &VersionController::onLoadingFinsih);
}

// Only the first two parts count: "1.2.7" is read as 1.2. Text that is not a number gives none.
std::optional<float> VersionController::VersionNumber(std::string_view version) {
  const std::vector<std::string> parts = platform::Split(version, '.');
  std::string decimal = parts.empty() ? "" : parts[0];
  if (parts.size() > 1) decimal += "." + parts[1];
  return platform::ParseFloat(decimal);
}

void VersionController::OnStart() {
  // True means there is nothing to wait for; on false the message's callbacks have to finish the
  // step.
  if (VersionChecker()) IgnoreNewVersion();
}

bool VersionController::VersionChecker() {
  // Without a server, a remote key or a readable installed version the check passes, so none of
  // these can block the start.
  if (!Helpers::ServerTimePinger::ServerConnectionReached()) return true;
  if (!rms_Main::Exist("gpVersion")) {
    Debugger::Log("<MainKwipManager> [VersionChecker] Key gpVersion not exist in remote settings.");
    return true;
  }
  const std::optional<float> installed = VersionNumber(platform::BuildVersion());
  // With "1.2.7" installed, a remote 1.2 passes and 1.3 brings up the message.
  if (!installed || rms_Main::GetFloat("gpVersion") <= *installed) {
    Debugger::Log("<MainKwipManager> [VersionChecker] Version checked.");
    return true;
  }

  Debugger::Error("<MainKwipManager> [VersionChecker] Version does not match.");
  // Back runs the close callback as well, and must not leave the player on the loading screen.
  const platform::Ref<VersionController> self(this);
  // The message may outlive this component, so the callbacks hold a Ref and check it.
  const auto finish = [self] {
    if (self) self->IgnoreNewVersion();
  };
  MessageManager::GenerateMessage(
      "New Version", "New Version Available. The download page will open.",
      {{.name = "Download", .messageDelegate = NewVersionDelegate},
       {.name = "Ignore", .messageDelegate = finish, .isCloseButton = true}},
      [finish] {
        NewVersionDelegate();
        finish();
      },
      0, "ErrorPopUp");
  return false;
}

void VersionController::NewVersionDelegate() {
  Debugger::Log("<MainKwipManager> [NewVersionDelegate] Open Application Page");
  platform::Slot<platform::Device>().OpenAddress("market://details?id=" + platform::Device::AppIdentifier());
}

void VersionController::IgnoreNewVersion() {
  // More than one callback may end up here for the same message, but the event must be raised only
  // once.
  if (!std::exchange(finished_, true)) onLoadingFinsih.Invoke();
}

}  // namespace UI::Messages
