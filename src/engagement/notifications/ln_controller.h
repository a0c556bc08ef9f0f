#pragma once

#include <string>
#include <vector>

#include "platform/base/value.h"
#include "platform/scene/component.h"

namespace LocalNotifications {

/// Turns events of the game into device notifications some time ahead: each entry names an event, whose
/// first argument is the delay, and the notification that it schedules.
class ln_Controller : public platform::Component {
 public:
  /// The unit of a fractional delay.
  enum class Times { Seconds, Minutes, Hours, Days };
  static double UnitSeconds(Times unit);

  struct NotifiClass {
    static void Describe(platform::Type<NotifiClass>& type);

    std::string EventName;
    std::string Title;
    std::string Text;
    Times TimeFormat = Times::Seconds;
    int notifiID = 0;  ///< Its place in the list, from 1.
  };

  static void Describe(platform::Type<ln_Controller>& type);
  void OnStart() override;

  std::vector<NotifiClass> NotificationsList;
};

class ln_Main {
 public:
  /// Unless the player switched notifications off.
  static void SetNotifi(int id, const std::string& title, const std::string& text, int seconds);
};

}  // namespace LocalNotifications
