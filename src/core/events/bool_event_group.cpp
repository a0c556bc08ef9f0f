/*
 * Passes a yes/no value to each entry of a group in list order. An entry first waits out its
 * delay, then filters the value, and inverts it last.
 */
#include "core/events/bool_event_group.h"

#include "core/events/shorthand.h"
#include "core/events/upgraded_events_singltone.h"

namespace Helpers {

void BoolEventContainer::Describe(platform::Type<BoolEventContainer>& type) {
  type.Field("action", &BoolEventContainer::action)
      .Field("delay", &BoolEventContainer::delay)
      .Field("inversed", &BoolEventContainer::inversed)
      .Field("onlyTrue", &BoolEventContainer::onlyTrue)
      .Field("onlyFalse", &BoolEventContainer::onlyFalse);
}

void BoolEventContainer::Read(const platform::Reader& reader) { core::ReadEventEntry(reader, *this); }

void BoolEventContainer::Invoke(bool value) const {
  if (delay <= 0) return CallInvoke(value);
  // A copy, because the wait can outlive the component that holds this entry.
  UpgradedEventsSingltone::CallDelayedAction(delay, [entry = *this, value] { entry.CallInvoke(value); });
}

void BoolEventContainer::CallInvoke(bool value) const {
  // The filter looks at the incoming value, before inversion: with `onlyTrue` and `inversed`, true
  // is sent on as false, and false is dropped. With both filters set, `onlyFalse` is not
  // consulted.
  const bool ignored = onlyTrue ? !value : onlyFalse && value;
  if (!ignored) action.Invoke(value != inversed);
}

void BoolEventGroup::Read(const platform::Reader& reader) { core::ReadEventGroup(reader, events); }

void BoolEventGroup::Invoke(bool value) const {
  for (const BoolEventContainer& event : events) event.Invoke(value);
}

void BoolEventGroup::AddListener(platform::Component* owner, std::function<void(const bool&)> listener) {
  // The listener gets a new entry with default options, so it hears both values at once and
  // uninverted.
  events.emplace_back().action.AddListener(owner, std::move(listener));
}

}  // namespace Helpers
