#pragma once

#include "core/events/data_bus/data_manager.h"

namespace DataManagingSystem {

/// Lets wires push values under its id.
class DataChangeSender : public platform::Component {
 public:
  static void Describe(platform::Type<DataChangeSender>& type);

  template <class Data>
  void DataChanged(const Data& data) {
    DataManager::UpdateData(id, data);
  }

  std::string id;
};

}  // namespace DataManagingSystem
