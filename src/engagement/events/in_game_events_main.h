#pragma once

#include "engagement/events/in_game_event.h"

namespace InGameEventsSystem {

/// Grants and announces the dated events when the menu opens.
class InGameEventsMain {
 public:
  /// Grants every live event not yet granted and announces the first not yet shown. True when it announced
  /// one.
  static bool DisplayAvailableEvent();
  /// Announces the event and stores `Shown`, granting it first when it was not granted yet.
  static void DisplayEvent(const InGameEvent& target);
  /// Grants the event's reward and stores `Parsed`.
  static void ParseEventAction(const InGameEvent& target);
};

}  // namespace InGameEventsSystem
