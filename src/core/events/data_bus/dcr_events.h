#pragma once

#include <optional>

#include "core/events/bool_event_group.h"
#include "core/events/data_bus/data_manager.h"
#include "core/events/typed_events.h"

namespace DataManagingSystem {

/// Turns the values of one id into wired events.
class DCREvents : public DataChangeResiever {
 public:
  static void Describe(platform::Type<DCREvents>& type);

  void DataChanged(float data) override;
  void DataChanged(const std::string& data) override;
  void DataChanged(bool data) override;
  void DataChanged(platform::Vec3 data) override;

  Helpers::BoolEventGroup boolEvent;
  Utility::Vector3ZaltEvent vector3Event;
  Utility::FloatZaltEvent floatEvent;
  Utility::StringZaltEvent stringEvent;
  bool updateOnlyChanges = false;  ///< A first false, 0 or zero vector then counts as no change.

 private:
  bool lastBool_ = false;
  float lastFloat_ = 0;
  std::optional<std::string> lastString_;
  platform::Vec3 lastVector3_;
};

}  // namespace DataManagingSystem
