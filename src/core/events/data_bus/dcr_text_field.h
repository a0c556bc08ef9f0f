#pragma once

#include "core/events/bool_event_group.h"
#include "core/events/data_bus/data_manager.h"
#include "platform/ui/text.h"

namespace DataManagingSystem {

/// Shows the values of one id in a label, such as the speed on the play screen.
class DCRTextField : public DataChangeResiever {
 public:
  static void Describe(platform::Type<DCRTextField>& type);

  void DataChanged(float data) override { Show(data); }
  void DataChanged(const std::string& data) override { Show(data); }
  void DataChanged(bool data) override { Show(data); }
  void DataChanged(platform::Vec3 data) override { Show(data); }
  void OnUpdate() override;

  std::string format = "{0}";  ///< Such as "{0:0.0}".
  platform::Ref<platform::Text> field;
  /// True when values start to arrive, false once none came for a fifth of a second.
  Helpers::BoolEventGroup onDataUpdate;

 private:
  void Show(platform::Value value);

  float changesCheckTimer_ = 0;  ///< Below 0 while no value is awaited.
};

}  // namespace DataManagingSystem
