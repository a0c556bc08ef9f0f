#pragma once

#include "platform/scene/component.h"

namespace Lighting {

/// Makes the still part of a map below it one flat level of objects whose renderers are merged once, as
/// static batches, and never rebuilt while they live.
class StaticBatcher : public platform::Component {
 public:
  static void Describe(platform::Type<StaticBatcher>& type);

  void OnStart() override;
};

}  // namespace Lighting
