/*
 * Hands a scene object's probe grid to the current BakedLighting on creation and withdraws it on
 * destruction; a grid without a positive spacing and counts is logged and not set.
 */
#include "platform/render/light_probe_group.h"

#include "platform/base/log.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace platform {

VELTO_COMPONENT(LightProbeGroup);

void LightProbeGroup::Describe(Type<LightProbeGroup>& type) {
  type.Field("origin", &LightProbeGroup::origin)
      .Field("counts", &LightProbeGroup::counts)
      .Field("spacing", &LightProbeGroup::spacing);
}

void LightProbeGroup::OnCreate() {
  if (spacing <= 0 || glm::any(glm::lessThan(counts, Vec3i(1)))) {
    LogWarning("LightProbeGroup on " + Object().Path() + ": a grid needs a spacing and counts above 0");
    return;
  }
  BakedLighting::Current().SetProbeGrid(Grid());
}

void LightProbeGroup::OnDestroy() {
  const std::optional<ProbeGrid>& current = BakedLighting::Current().Grid();
  // Another group may have set its grid since, so only one with this origin and these counts is
  // cleared.
  if (current && current->origin == origin && current->counts == counts)
    BakedLighting::Current().SetProbeGrid({});
}

}  // namespace platform
