#pragma once

#include "platform/render/baked_lighting.h"
#include "platform/scene/component.h"

namespace platform {

/// Says where a scene's light probes stand: a grid that covers where players go. Their light comes from a
/// baked scenario, which has to have been baked for the same grid.
class LightProbeGroup : public Component {
 public:
  static void Describe(Type<LightProbeGroup>& type);

  ProbeGrid Grid() const { return {origin, counts, spacing}; }

  void OnCreate() override;
  void OnDestroy() override;

  Vec3 origin;
  Vec3i counts{0};
  float spacing = 6;
};

}  // namespace platform
