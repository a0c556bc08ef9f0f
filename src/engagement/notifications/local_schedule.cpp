/*
 * Keeps the pending notifications as one preference record, which is read, changed and written
 * back whole, with no copy held in memory between calls. `DueNotifications` looks at it about once
 * a second, takes off what has fallen due and shows each entry as a pop-up.
 */
#include "engagement/notifications/local_schedule.h"

#include <algorithm>

#include "core/ui/messages/message_manager.h"
#include "platform/scene/app.h"
#include "platform/scene/preferences.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace LocalNotifications {
namespace {

double Now() { return platform::App::Current().DeviceClock().Now().UnixSeconds(); }

void Store(std::vector<LocalSchedule::Entry> entries) {
  platform::Preferences::SetRecord(LocalSchedule::kKey, LocalSchedule::Stored{std::move(entries)});
  platform::Preferences::Flush();
}

}  // namespace

void LocalSchedule::Entry::Describe(platform::Type<Entry>& type) {
  type.Field("id", &Entry::id)
      .Field("title", &Entry::title)
      .Field("text", &Entry::text)
      .Field("due", &Entry::due);
}

void LocalSchedule::Stored::Describe(platform::Type<Stored>& type) {
  type.Field("entries", &Stored::entries);
}

std::vector<LocalSchedule::Entry> LocalSchedule::Pending() {
  return platform::Preferences::GetRecord<Stored>(kKey).value_or(Stored{}).entries;
}

void LocalSchedule::Schedule(int id, const std::string& title, const std::string& text, double seconds) {
  std::vector<Entry> entries = Pending();
  // An id has at most one pending entry: scheduling id 3 again replaces its text and due time.
  std::erase_if(entries, [&](const Entry& entry) { return entry.id == id; });
  entries.push_back({id, title, text, Now() + seconds});
  Store(std::move(entries));
}

std::vector<LocalSchedule::Entry> LocalSchedule::TakeDue() {
  std::vector<Entry> entries = Pending();
  const double now = Now();
  // Moves the entries still to come to the front and yields the rest, both in their old order. At
  // 100, due times 90, 150, 100 become 150 | 90, 100, so an entry due exactly now is taken.
  const auto due =
      std::ranges::stable_partition(entries, [&](const Entry& entry) { return entry.due > now; });
  if (due.empty()) return {};
  // Copied out first, because `due` only points into `entries` and the erase ends it.
  std::vector<Entry> taken(due.begin(), due.end());
  entries.erase(due.begin(), due.end());
  Store(std::move(entries));
  return taken;
}

VELTO_COMPONENT(DueNotifications);

void DueNotifications::Describe(platform::Type<DueNotifications>& /*type*/) {}

void DueNotifications::OnCreate() { Object().KeepAcrossScenes(); }

void DueNotifications::OnUpdate() {
  sinceLook_ += platform::Time::Delta();
  // Taking removes entries for good, so nothing is taken until there is a canvas to show it on.
  // The timer is not reset while waiting, so the look comes in the first frame that has one.
  if (sinceLook_ < 1 || !UI::Messages::MessageManager::MesCanvas()) return;
  sinceLook_ = 0;
  for (const LocalSchedule::Entry& entry : LocalSchedule::TakeDue()) {
    UI::Messages::MessageManager::GenerateMessage(
        entry.title, entry.text, {{.name = "Ok", .isCloseButton = true}}, {}, 0, "ErrorPopUp");
  }
}

}  // namespace LocalNotifications
