/*
 * Forwards each pushed value to the event of its type and remembers it as the last one sent. With
 * `updateOnlyChanges`, a value is compared with the last of its own type, so a number never hides
 * a repeated string.
 */
#include "core/events/data_bus/dcr_events.h"

#include "platform/scene/types/type.h"

namespace DataManagingSystem {

VELTO_COMPONENT(DCREvents);

void DCREvents::Describe(platform::Type<DCREvents>& type) {
  type.Base<DataChangeResiever>()
      .Field("boolEvent", &DCREvents::boolEvent)
      .Field("vector3Event", &DCREvents::vector3Event)
      .Field("floatEvent", &DCREvents::floatEvent)
      .Field("stringEvent", &DCREvents::stringEvent)
      .Field("updateOnlyChanges", &DCREvents::updateOnlyChanges);
}

void DCREvents::DataChanged(float data) {
  if (updateOnlyChanges && data == lastFloat_) return;
  floatEvent.Invoke(data);
  lastFloat_ = data;
}

void DCREvents::DataChanged(const std::string& data) {
  // The last string starts out unset, so the first one is sent even when it is empty.
  if (updateOnlyChanges && data == lastString_) return;
  stringEvent.Invoke(data);
  lastString_ = data;
}

void DCREvents::DataChanged(bool data) {
  if (updateOnlyChanges && data == lastBool_) return;
  boolEvent.Invoke(data);
  lastBool_ = data;
}

void DCREvents::DataChanged(platform::Vec3 data) {
  constexpr float kSameWithin = 1e-5f;
  // The distance is from the last vector sent, so slow drift adds up: steps of 0.000004 in one
  // direction are skipped twice and sent on the third.
  if (updateOnlyChanges && glm::distance(data, lastVector3_) < kSameWithin) return;
  vector3Event.Invoke(data);
  lastVector3_ = data;
}

}  // namespace DataManagingSystem
