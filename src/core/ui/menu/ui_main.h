#pragma once

#include <functional>

#include "platform/scene/component.h"

/// What greets a player who enters the menu, asked in this order until one of them shows something.
/// Later libraries fill these.
struct MenuEntryHooks {
  std::function<bool()> displayAvailableEvent = [] { return false; };  ///< True when an event was announced.
  std::function<bool()> tryShowLatest = [] { return false; };          ///< True when news were shown.
  std::function<void()> launch = [] {};  ///< Counts the run for the rate prompt.
};

/// The start of the menu, on every entry into it.
class UIMain : public platform::Component {
 public:
  static void Describe(platform::Type<UIMain>& type);
  void OnStart() override;
};
