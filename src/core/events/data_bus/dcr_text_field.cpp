/*
 * Writes each value into the label and uses one timer to report whether values are still arriving.
 */
#include "core/events/data_bus/dcr_text_field.h"

#include "platform/base/format.h"
#include "platform/scene/types/type.h"

namespace DataManagingSystem {
namespace {

constexpr float kQuietSeconds = 0.2f;

}  // namespace

VELTO_COMPONENT(DCRTextField);

void DCRTextField::Describe(platform::Type<DCRTextField>& type) {
  type.Base<DataChangeResiever>()
      .Field("format", &DCRTextField::format)
      .Field("field", &DCRTextField::field)
      .Field("onDataUpdate", &DCRTextField::onDataUpdate);
}

void DCRTextField::Show(platform::Value value) {
  if (field) field->text = platform::Format(format, {std::move(value)});
  // Zero means that no update ran since the last value, so several values in one frame report true
  // at most once.
  if (changesCheckTimer_ != 0) {
    onDataUpdate.Invoke(true);
    changesCheckTimer_ = 0;
  }
}

void DCRTextField::OnUpdate() {
  // After false was reported, the timer rests at -1 until `Show` resets it, which keeps false from
  // repeating each frame.
  if (changesCheckTimer_ < 0) return;
  changesCheckTimer_ += platform::Time::Delta();
  if (changesCheckTimer_ <= kQuietSeconds) return;
  onDataUpdate.Invoke(false);
  changesCheckTimer_ = -1;
}

}  // namespace DataManagingSystem
