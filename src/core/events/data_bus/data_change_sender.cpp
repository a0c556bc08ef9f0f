#include "core/events/data_bus/data_change_sender.h"

#include "platform/scene/types/type.h"

namespace DataManagingSystem {

VELTO_COMPONENT(DataChangeSender);

void DataChangeSender::Describe(platform::Type<DataChangeSender>& type) {
  // The text comes last, because any fixed argument of a wire can be read as one.
  type.Field("id", &DataChangeSender::id)
      .Method("DataChanged", &DataChangeSender::DataChanged<float>)
      .Method("DataChanged", &DataChangeSender::DataChanged<bool>)
      .Method("DataChanged", &DataChangeSender::DataChanged<platform::Vec3>)
      .Method("DataChanged", &DataChangeSender::DataChanged<std::string>);
}

}  // namespace DataManagingSystem
