/*
 * Turns events into scheduled notifications. Each controller, when it starts, numbers its list
 * entries, copies them into one table shared by all controllers and adds a listener for each event
 * it is first to name. A raised event reaches `Schedule`, which finds the entry by the event's
 * key, works out the delay in seconds from the first argument and passes both to
 * `ln_Main::SetNotifi`. That checks the player's setting before it asks the platform's scheduler.
 */
#include "engagement/notifications/ln_controller.h"

#include <cmath>
#include <map>

#include "core/events/ges_main.h"
#include "core/log/debugger.h"
#include "core/settings/settings.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"
#include "platform/services/notification_scheduler.h"

namespace LocalNotifications {
namespace {

using CustomDebugger::Debugger;
using GlobalEventSystem::ges_Main;

/// The entries of every controller, by event; the first to name an event keeps it.
struct Registered {
  std::map<std::string, ln_Controller::NotifiClass, std::less<>> entries;
};

void Schedule(const platform::Args& args, const std::string& key) {
  Debugger::Log("<ln_Controller> [delegate] " + key);
  const auto& entries = platform::Slot<Registered>().entries;
  const auto found = entries.find(key);
  if (found == entries.end())
    return Debugger::Error("<ln_Controller> [delegate] NotificationsList not contains event " + key);
  const ln_Controller::NotifiClass& entry = found->second;
  if (args.empty()) return;
  // A whole number is taken as seconds whatever the entry's unit; only a fractional one is scaled.
  // With `Hours`, an int 2 means 2 seconds and a double 2.0 means 7200.
  if (const int* seconds = platform::ArgAt<int>(args, 0))
    return ln_Main::SetNotifi(entry.notifiID, entry.Title, entry.Text, *seconds);
  if (const double* delay = platform::ArgAt<double>(args, 0)) {
    // Rounded to whole seconds after scaling: 1.5 with `Minutes` gives 90.
    const double seconds = std::nearbyint(*delay * ln_Controller::UnitSeconds(entry.TimeFormat));
    ln_Main::SetNotifi(entry.notifiID, entry.Title, entry.Text, static_cast<int>(seconds));
  }
}

}  // namespace

VELTO_COMPONENT(ln_Controller);

double ln_Controller::UnitSeconds(Times unit) {
  // Indexed by the enumerator's value, so the order must stay that of `Times`.
  constexpr double kSeconds[] = {1, 60, 3600, 86400};
  return kSeconds[static_cast<int>(unit)];
}

void ln_Controller::NotifiClass::Describe(platform::Type<NotifiClass>& type) {
  type.Field("EventName", &NotifiClass::EventName)
      .Field("Title", &NotifiClass::Title)
      .Field("Text", &NotifiClass::Text)
      .Field("TimeFormat", &NotifiClass::TimeFormat);
}

void ln_Controller::Describe(platform::Type<ln_Controller>& type) {
  type.Field("NotificationsList", &ln_Controller::NotificationsList);
}

void ln_Controller::OnStart() {
  auto& entries = platform::Slot<Registered>().entries;
  int id = 0;
  for (NotifiClass& entry : NotificationsList) {
    // Set before the entry is copied into the table, or the copy would keep id 0. Entries skipped
    // as duplicates use up a number too.
    entry.notifiID = ++id;
    if (!entries.emplace(entry.EventName, entry).second) continue;
    Debugger::Log("<ln_Controller> [InitLocalNotifications] Add Listener For Event " + entry.EventName);
    ges_Main::AddListener(entry.EventName, &Schedule);
  }
}

void ln_Main::SetNotifi(int id, const std::string& title, const std::string& text, int seconds) {
  const CustomSettings::SettingContainer* setting = CustomSettings::Settings::GetSetting("PushNotifications");
  // A setting that does not exist counts as switched on; only a stored 0 stops the notification.
  if (setting && setting->value == 0)
    return Debugger::Log("<ln_Main> [SetNotifi] Notifications Disabled by User");
  if (const auto& scheduler = platform::Service<platform::NotificationScheduler>())
    scheduler->Schedule(id, title, text, seconds);
  Debugger::Log("<ln_Main> [SetNotifi] New notification: " + std::to_string(seconds) + " seconds");
}

}  // namespace LocalNotifications
