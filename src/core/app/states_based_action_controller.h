#pragma once

#include "core/events/bool_event_group.h"

namespace Helpers {

/// Lets a screen switch things by whether the server can be reached.
class StatesBasedActionController : public platform::Component {
 public:
  enum class UpdateType { awake, start, loop };

  static void Describe(platform::Type<StatesBasedActionController>& type);

  void OnCreate() override { RaiseFor(UpdateType::awake); }
  void OnStart() override { RaiseFor(UpdateType::start); }
  void OnUpdate() override { RaiseFor(UpdateType::loop); }

  UpdateType updateType = UpdateType::awake;
  BoolEventGroup ifHaveConnection;

 private:
  void RaiseFor(UpdateType moment);
};

}  // namespace Helpers
