/*
 * Turns one set of arguments into a text for each entry and raises that entry's action with it;
 * reading leaves the short forms to the shared helpers.
 */
#include "core/events/typed_events.h"

#include "core/events/shorthand.h"
#include "platform/base/format.h"

namespace Utility {

void StringZaltEventFormated::Describe(platform::Type<StringZaltEventFormated>& type) {
  type.Field("format", &StringZaltEventFormated::format).Field("action", &StringZaltEventFormated::action);
}

void StringZaltEventFormated::Read(const platform::Reader& reader) { core::ReadEventEntry(reader, *this); }

void StringZaltEventFormated::Invoke(const platform::Args& data) const {
  action.Invoke(platform::Format(format, data));
}

void StringZaltEventFormatedGroup::Read(const platform::Reader& reader) {
  core::ReadEventGroup(reader, events);
}

void StringZaltEventFormatedGroup::Invoke(const platform::Args& data) const {
  // Each entry applies its own `format` to the same arguments; an empty group does nothing.
  for (const StringZaltEventFormated& event : events) event.Invoke(data);
}

}  // namespace Utility
