#pragma once

#include <vector>

#include "core/data/sorted_scriptable.h"
#include "engagement/events/in_game_event.h"

namespace InGameEventsSystem {

/// The dated events, in the order in which they are announced. A copy from the server replaces the shipped
/// list whole.
class InGameEventsStorage : public SortedScriptable {
 public:
  static void Describe(platform::Type<InGameEventsStorage>& type);
  /// None when there is no such asset.
  static InGameEventsStorage* Storage();
  static const std::vector<InGameEvent>& Events();
  /// Some listed event is live, whether or not it was granted or shown.
  static bool DataAvailable();
  /// Drops the stored states of events that are not listed, once their windows have closed: a start that
  /// lacks the server's list must not forget an event that it will list again.
  static void ClearNotUsed();
  /// Drops the stored state of every listed event.
  static void Clear();
  static const InGameEvent* GetEvent(std::string_view id);

  Pointer CompareLocalAndRemoteData(const Pointer& remote) override { return remote; }
  void Sort() override { SortItems(_events); }

  std::vector<InGameEvent> _events;
};

}  // namespace InGameEventsSystem
