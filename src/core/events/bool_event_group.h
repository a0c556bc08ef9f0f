#pragma once

#include <vector>

#include "platform/scene/event.h"

namespace Helpers {

/// One target of a `BoolEventGroup`. In an asset, a wire alone stands for an entry without options.
struct BoolEventContainer {
  using EventAction = platform::Event<bool>;

  static void Describe(platform::Type<BoolEventContainer>& type);
  void Read(const platform::Reader& reader);
  void Invoke(bool value) const;
  void CallInvoke(bool value) const;  ///< Without the delay.

  EventAction action;
  float delay = 0;  ///< Seconds.
  bool inversed = false;
  bool onlyTrue = false;   ///< Ignores false. Wins over `onlyFalse`.
  bool onlyFalse = false;  ///< Ignores true.
};

/// How components publish a yes/no state to a scene. In an asset: a list of entries, or one entry alone.
struct BoolEventGroup {
  void Read(const platform::Reader& reader);
  void Invoke(bool value) const;
  void AddListener(platform::Component* owner, std::function<void(const bool&)> listener);

  std::vector<BoolEventContainer> events;
};

}  // namespace Helpers
