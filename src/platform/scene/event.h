#pragma once

#include <functional>
#include <memory>
#include <span>
#include <typeinfo>
#include <vector>

#include "platform/scene/component.h"

namespace platform {

class Reader;

/// The part of an `Event` that does not depend on its arguments.
class EventBase {
 public:
  using Call = std::function<void(const void* const* args)>;
  using Signature = std::span<const std::type_info* const>;

  bool Empty() const { return !listeners_ || listeners_->empty(); }
  void RemoveListeners(const Component* owner);
  void RemoveAllListeners();  ///< Those that code added; an asset's wires stay.

 protected:
  void Append(Component* owner, Call call, bool wired = false);
  void Raise(const void* const* args) const;
  void ReadWires(const Reader& reader, Signature signature);

 private:
  struct Listener {
    Ref<Component> owner;
    Call call;
    bool wired;
  };

  void Remove(const std::function<bool(const Listener&)>& matches);

  /// Replaced and never changed, so a raise is not disturbed by what its listeners do.
  std::shared_ptr<const std::vector<Listener>> listeners_;
};

/// A list of calls, wired in an asset (docs/ASSETS.md) or added by code, and made in order.
template <class... Params>
class Event : public EventBase {
 public:
  void Invoke(const Params&... args) const {
    const void* const pointers[] = {&args..., nullptr};
    Raise(pointers);
  }

  /// The listener is dropped when its owner, if it has one, is destroyed.
  void AddListener(Component* owner, std::function<void(const Params&...)> listener) {
    Append(owner, [listener = std::move(listener)](const void* const* args) {
      Forward(listener, args, std::index_sequence_for<Params...>());
    });
  }

  void Read(const Reader& reader) {
    const std::type_info* const types[] = {&typeid(Params)..., nullptr};
    ReadWires(reader, {types, sizeof...(Params)});
  }

 private:
  template <class Listener, std::size_t... Index>
  static void Forward(const Listener& listener, const void* const* args, std::index_sequence<Index...>) {
    (void)args;
    listener(*static_cast<const Params*>(args[Index])...);
  }
};

}  // namespace platform
