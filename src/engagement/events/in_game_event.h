#pragma once

#include <optional>
#include <string>

#include "core/data/catalog/base_item.h"
#include "platform/base/date_time.h"

namespace InGameEventsSystem {

/// `NonAvailable` and `Available` follow from the clock; `Parsed` (granted) and `Shown` are stored.
enum class EventState { NonAvailable, Available, Parsed, Shown };

/// A dated event: while the game clock lies inside its window the player is granted its reward once and is
/// told of it once. Its progress is a record of the save document that names the event and its dates, so an
/// event whose dates are edited grants and shows again.
class InGameEvent : public BaseItem {
 public:
  static constexpr char kStateTag[] = "InGameEventState";

  static void Describe(platform::Type<InGameEvent>& type);

  /// None when the text is not a date; such an event is never live.
  std::optional<platform::DateTime> BeginDate() const { return platform::DateTime::Parse(_beginDate); }
  std::optional<platform::DateTime> EndDate() const { return platform::DateTime::Parse(_endDate); }
  /// Seconds until the end by the game clock; negative after it.
  double TimeLeft() const;
  std::string CalculatedId() const;

  EventState State() const;
  /// Stores `Parsed` or `Shown`.
  void SetState(EventState state) const;

  std::string _beginDate;
  std::string _endDate;
  std::string action;      ///< The item-action text that grants the reward.
  std::string actionInfo;  ///< The catalogue item that `action` works on and the reward pop-up shows.
  /// The pop-up that announces the event; "RewardPopUp" shows the reward item in the market's pop-up.
  std::string displayPopUpName;
};

/// The end date that a stored state's id carries, for an event that is no longer listed.
std::optional<platform::DateTime> EndDateOfStateId(std::string_view id);

}  // namespace InGameEventsSystem
