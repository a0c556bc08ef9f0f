/*
 * Keeps an event's listeners in a shared list that is replaced, not changed. `Append` and `Remove`
 * edit a copy and swap it in, so a running `Raise` goes on over the list it began with. Wires read
 * from assets are marked, and the removal methods leave them alone.
 */
#include "platform/scene/event.h"

#include "platform/scene/assets/wire.h"
#include "platform/scene/types/reader.h"

namespace platform {

void EventBase::Append(Component* owner, Call call, bool wired) {
  std::vector<Listener> listeners = listeners_ ? *listeners_ : std::vector<Listener>();
  // Listeners of destroyed owners are cleared out here, whenever the list is copied anyway.
  std::erase_if(listeners, [](const Listener& listener) { return listener.owner.Gone(); });
  listeners.push_back({owner, std::move(call), wired});
  listeners_ = std::make_shared<const std::vector<Listener>>(std::move(listeners));
}

void EventBase::Remove(const std::function<bool(const Listener&)>& matches) {
  if (!listeners_) return;
  std::vector<Listener> listeners = *listeners_;
  std::erase_if(listeners, matches);
  listeners_ = std::make_shared<const std::vector<Listener>>(std::move(listeners));
}

void EventBase::RemoveListeners(const Component* owner) {
  Remove([owner](const Listener& listener) { return !listener.wired && listener.owner.Get() == owner; });
}

void EventBase::RemoveAllListeners() {
  Remove([](const Listener& listener) { return !listener.wired; });
}

void EventBase::Raise(const void* const* args) const {
  // A listener added during the calls waits for the next raise, and one removed is still called in
  // this one. The owner is checked right before each call, so one destroyed by an earlier listener
  // is skipped.
  const auto listeners = listeners_;
  if (!listeners) return;
  for (const Listener& listener : *listeners) {
    if (!listener.owner.Gone()) listener.call(args);
  }
}

void EventBase::ReadWires(const Reader& reader, Signature signature) {
  const auto add = [&](const Reader& wire) { Append(nullptr, ResolveWire(wire, signature), true); };
  // A single string is one wire; otherwise each item is one. They join the listeners already
  // there.
  reader.Data().IsString() ? add(reader) : reader.ForEachItem(add);
}

}  // namespace platform
