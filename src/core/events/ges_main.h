#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/base/value.h"
#include "platform/scene/component.h"

namespace GlobalEventSystem {

/// A component's method, as in `{this, &Door::Open}`, or a plain function. It takes `(args, key)`, `(args)`
/// or nothing. Two handlers made from the same target are equal, which is how one unsubscribes.
class Handler {
 public:
  template <class T, class Method>
  Handler(T* owner, Method method) : owner_(owner) {
    Hold(Member<T, Method>{owner, method});
  }
  template <class... Params>
  Handler(void (*function)(Params...)) {
    Hold(function);
  }

  bool Gone() const { return owner_.Gone(); }
  void operator()(const platform::Args& args, const std::string& key) const { call_(target_, args, key); }
  bool operator==(const Handler& other) const { return !Gone() && equals_(target_, other.target_); }

 private:
  template <class T, class Method>
  struct Member {
    T* self;
    Method method;

    template <class... Params>
    std::invoke_result_t<Method, T*, const Params&...> operator()(const Params&... args) const {
      return (self->*method)(args...);
    }
    bool operator==(const Member&) const = default;
  };

  template <class Target>
  static void Call(const std::any& held, const platform::Args& args, const std::string& key) {
    const Target& target = *std::any_cast<Target>(&held);
    if constexpr (requires { target(args, key); }) {
      target(args, key);
    } else if constexpr (requires { target(args); }) {
      target(args);
    } else {
      target();
    }
  }

  template <class Target>
  void Hold(Target target) {
    target_ = target;
    call_ = &Call<Target>;
    equals_ = [](const std::any& own, const std::any& other) {
      return own.type() == other.type() && std::any_cast<Target>(own) == std::any_cast<Target>(other);
    };
  }

  platform::Ref<platform::Component> owner_;
  std::any target_;
  void (*call_)(const std::any&, const platform::Args&, const std::string&) = nullptr;
  bool (*equals_)(const std::any&, const std::any&) = nullptr;
};

/// The bus on which components that do not know each other exchange events; event_keys.h lists them.
class ges_Main {
 public:
  static void AddListener(std::string_view key, Handler action);
  static void RemoveListener(std::string_view key, const Handler& action);
  /// Runs the handlers that were subscribed when the call began, in order, but for destroyed components'.
  static void Call(std::string_view key, const platform::Args& args = {});
};

/// Lets wires raise events on the bus.
class ges_SceneController : public platform::Component {
 public:
  static void Describe(platform::Type<ges_SceneController>& type);
};

}  // namespace GlobalEventSystem
