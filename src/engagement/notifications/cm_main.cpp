/*
 * Obtains a push token, keeps it in a file and in a slot, and has it sent to the backend. A
 * component waits for the event that tells of sent user info, runs Init and destroys itself. Init
 * reuses a stored token or asks the push service, and either way ends by sending the token and
 * setting the message receiver. The text "0" stands for no token. A change of the setting arrives
 * as a global event: switching on runs Init again, switching off discards the token and sends "0".
 */
#include "engagement/notifications/cm_main.h"

#include <cstdio>

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/log/debugger.h"
#include "core/net/http/hnet_main.h"
#include "core/settings/settings.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/text.h"
#include "platform/scene/app.h"
#include "platform/scene/preferences.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/services/push_messaging.h"

namespace CloudMessaging {
namespace {

using CustomDebugger::Debugger;
using GlobalEventSystem::ges_Main;
using HttpNetworking::hnet_Main;
namespace Keys = GlobalEventSystem::Keys;

// Starts as "0" so that UserToken has something to return before a token arrives.
struct PushState {
  std::string userToken = "0";
};

// Without a data folder the path is empty, which the functions below take as a sign to keep
// nothing on disk.
std::string TokenPath() {
  const std::string& folder = platform::App::Current().Options().dataFolder;
  return folder.empty() ? std::string() : folder + "/" + cm_Main::kTokenFile;
}

// The token is a secret, so it has a file of its own rather than a place among the preferences.
std::string StoredToken() {
  const std::string path = TokenPath();
  // Trimming removes the line break that StoreToken appends. A file that is missing or holds only
  // whitespace ends up as "0".
  const std::string token(path.empty() ? "" : platform::Trim(platform::ReadFile(path).value_or("")));
  return token.empty() ? "0" : token;
}

void StoreToken(const std::string& token) {
  const std::string path = TokenPath();
  std::string error;
  // A failed write is only logged; the token still serves for this run from the slot.
  if (!path.empty() && !platform::WriteFileSafely(path, token + "\n", &error)) Debugger::Error(error);
}

void ForgetToken() {
  const std::string path = TokenPath();
  if (!path.empty() && platform::FileExists(path)) std::remove(path.c_str());
}

// The call carries no token. The request gets it through the hook bound to UserToken, so the slot
// has to be up to date before this runs.
void SendToken() { hnet_Main::Send(HttpNetworking::hnet_Parameters::RequestTypes::SendPushToken); }

// The stored preference wins: once its key exists, the setting is no longer consulted. With
// neither present, push counts as on.
bool SwitchedOff() {
  if (platform::Preferences::Has(cm_Main::kEnableKey))
    return platform::Preferences::GetInt(cm_Main::kEnableKey) == 0;
  const CustomSettings::SettingContainer* setting = CustomSettings::Settings::GetSetting("PushNotifications");
  return setting && setting->value <= 0;
}

// The message's data and the token stay out of the log.
void LogMessage(const platform::PushMessage& message) {
  Debugger::Log("msg.CollapseKey " + message.collapseKey);
  Debugger::Log("msg.Error " + message.error);
  Debugger::Log("msg.ErrorDescription " + message.errorDescription);
  Debugger::Log("msg.MessageId " + message.messageId);
  Debugger::Log("msg.MessageType " + message.messageType);
  Debugger::Log("msg.NotificationOpened " + platform::ToText(message.notificationOpened));
  Debugger::Log("msg.Priority " + message.priority);
  Debugger::Log("msg.RawData (" + std::to_string(message.rawData.size()) + " bytes)");
  Debugger::Log("msg.TO (" + std::to_string(message.to.size()) + " bytes)");
  Debugger::Log("msg.Data (" + std::to_string(message.data.size()) + " pairs)");
  Debugger::Log("msg.link " + message.link);
  Debugger::Log("msg.TimeToLive " + platform::ToText(message.timeToLive));
  // The remaining lines read the optional notification part, so a message without one ends here.
  if (!message.notification) return;
  Debugger::Log("msg.Notification.Title " + message.notification->title);
  Debugger::Log("msg.TitleLocalizationKey " + message.notification->titleLocalizationKey);
  Debugger::Log("msg.Body " + message.notification->body);
}

}  // namespace

const std::string& cm_Main::UserToken() { return platform::Slot<PushState>().userToken; }

void cm_Main::Init() {
  Debugger::Log("<cm_Main> [Init] Start Initialization");
  // Removing first keeps one registration when Init runs again. It also comes before the check
  // below, so that a player who has push switched off can still switch it on.
  ges_Main::RemoveListener(Keys::kPushNotificationsEnabled, &cm_Main::ChangeSettings);
  ges_Main::AddListener(Keys::kPushNotificationsEnabled, &cm_Main::ChangeSettings);
  if (SwitchedOff()) {
    // Turns an "off" that came from the setting into a stored preference, which then holds until
    // ChangeSettings overwrites it.
    platform::Preferences::Set(kEnableKey, 0);
    return;
  }
  if (const std::string stored = StoredToken(); stored != "0") {
    Debugger::Log("<cm_Main> [Init] Initialized with old saved token.");
    platform::Slot<PushState>().userToken = stored;
    SendToken();
    return MessageReceiver();
  }
  const std::shared_ptr<platform::PushMessaging> push = platform::Service<platform::PushMessaging>();
  if (!push) return Debugger::Log("<cm_Main> [Init] There is no push service on this device");
  Debugger::Log("<cm_Main> [Init] Asking the push service for a token");
  push->RequestToken([](const std::string& token) {
    // The answer may come late, so the switch is checked again: a token arriving after push was
    // turned off must not be stored or sent.
    if (token.empty() || SwitchedOff()) return;
    platform::Slot<PushState>().userToken = token;
    Debugger::Log("<cm_Main> [Init] The push service gave a token");
    StoreToken(token);
    SendToken();
    MessageReceiver();
  });
}

void cm_Main::ChangeSettings(const platform::Args& parameters) {
  const bool* enabled = platform::ArgAt<bool>(parameters, 0);
  if (!enabled) return;
  Debugger::Log("<cm_Main> [ChangeSettings] Current state " + platform::ToText(*enabled));
  if (*enabled) {
    // Has to be stored before Init, whose SwitchedOff check would otherwise still see the old 0
    // and return.
    platform::Preferences::Set(kEnableKey, 1);
    ges_Main::RemoveListener(Keys::kPushNotificationsEnabled, &cm_Main::ChangeSettings);
    return Init();
  }
  // Reset before SendToken, so that "0" goes out in place of the old token. The file goes too, or
  // the next Init would pick the old token up again.
  platform::Slot<PushState>().userToken = "0";
  platform::Preferences::Set(kEnableKey, 0);
  ForgetToken();
  SendToken();
}

void cm_Main::MessageReceiver() {
  if (const std::shared_ptr<platform::PushMessaging> push = platform::Service<platform::PushMessaging>())
    push->SetReceiver(&LogMessage);
  Debugger::Log("<cm_Main> [MessageReceiver] Receiver Loaded.");
}

VELTO_COMPONENT(cm_Initializator);

void cm_Initializator::Describe(platform::Type<cm_Initializator>& /*type*/) {}

void cm_Initializator::OnCreate() {
  // The awaited event may come only after the scene has changed.
  Object().KeepAcrossScenes();
  ges_Main::AddListener(Keys::kUserInfoSended, {this, &cm_Initializator::UserInfoSended});
}

void cm_Initializator::OnDestroy() {
  // Has to name the same object and method as OnCreate, or the event could still reach a destroyed
  // component.
  ges_Main::RemoveListener(Keys::kUserInfoSended, {this, &cm_Initializator::UserInfoSended});
}

void cm_Initializator::UserInfoSended() {
  cm_Main::Init();
  // Its work is done after one event; being destroyed also takes the listener away through
  // OnDestroy.
  Object().Destroy();
}

}  // namespace CloudMessaging
