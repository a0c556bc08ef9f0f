#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/services/notification_scheduler.h"

namespace LocalNotifications {

/// The notification scheduler of a machine that has none: the schedule is kept with the preferences, and a
/// notification that falls due is shown in the game as soon as it runs, as a pop-up.
class LocalSchedule : public platform::NotificationScheduler {
 public:
  struct Entry {
    static void Describe(platform::Type<Entry>& type);

    int id = 0;
    std::string title;
    std::string text;
    double due = 0;  ///< Unix seconds, by the device's calendar.
  };

  struct Stored {
    static void Describe(platform::Type<Stored>& type);

    std::vector<Entry> entries;
  };

  static constexpr char kKey[] = "LocalNotificationsSchedule";

  void Schedule(int id, const std::string& title, const std::string& text, double seconds) override;
  static std::vector<Entry> Pending();
  /// Takes the notifications that are due off the schedule.
  static std::vector<Entry> TakeDue();
};

/// Shows the notifications of the local schedule as they fall due.
class DueNotifications : public platform::Component {
 public:
  static void Describe(platform::Type<DueNotifications>& type);
  void OnCreate() override;
  void OnUpdate() override;

 private:
  float sinceLook_ = 1;  ///< Seconds: the schedule is read once a second.
};

}  // namespace LocalNotifications
