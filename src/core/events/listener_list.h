#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace core {

/// The registered listeners of an interface with `CheckNull`. One that reports itself gone is dropped, and
/// so is a destroyed component; any other listener has to outlive the list or remove itself.
template <class Listener>
class ListenerList {
 public:
  /// One that is already listed moves to the end.
  void Add(Listener& listener) {
    Remove(listener);
    entries_.push_back({&listener, dynamic_cast<platform::Component*>(&listener)});
  }

  void Remove(const Listener& listener) {
    std::erase_if(entries_, [&](const Entry& entry) { return entry.listener == &listener || entry.Gone(); });
  }

  /// Those that are left, in order. Listeners can register while the answer is walked.
  std::vector<Listener*> Living() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.Gone(); });
    std::vector<Listener*> living;
    for (const Entry& entry : entries_) living.push_back(entry.listener);
    return living;
  }

 private:
  struct Entry {
    Listener* listener;
    platform::Ref<platform::Component> component;

    bool Gone() const { return component.Gone() || listener->CheckNull(); }
  };

  std::vector<Entry> entries_;
};

}  // namespace core
