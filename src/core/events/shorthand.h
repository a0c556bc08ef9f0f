#pragma once

#include "platform/scene/types/type.h"

/// The short forms in which assets write groups of events.
namespace core {

/// A record whose `action` may stand for all of it.
template <class Entry>
void ReadEventEntry(const platform::Reader& reader, Entry& entry) {
  if (reader.Data().IsObject()) {
    platform::ReadFields(reader, {&platform::TypeOf<Entry>(), &entry});
  } else {
    entry.action.Read(reader);
  }
}

/// A list, one entry alone, or `{"events": list}`.
template <class Entry>
void ReadEventGroup(const platform::Reader& reader, std::vector<Entry>& events) {
  if (reader.Data().Find("events")) {
    platform::ReadValue(reader["events"], events);
  } else if (reader.Data().IsArray()) {
    platform::ReadValue(reader, events);
  } else {
    events = {reader.As<Entry>()};
  }
}

}  // namespace core
