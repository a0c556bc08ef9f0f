/*
 * Ties a list of events to the component's start and frame update: both go through one Run, which
 * picks the entries of the matching mode and invokes their android event in list order.
 */
#include "gameplay/maps/patform_depended_renderer.h"

#include "platform/scene/types/type.h"

namespace Lighting {

VELTO_COMPONENT(PatformDependedRenderer);

void PatformDependedRenderer::RenderingInfo::Describe(platform::Type<RenderingInfo>& type) {
  type.Field("ios", &RenderingInfo::ios)
      .Field("android", &RenderingInfo::android)
      .Field("renderMode", &RenderingInfo::renderMode);
}

void PatformDependedRenderer::Describe(platform::Type<PatformDependedRenderer>& type) {
  type.Field("events", &PatformDependedRenderer::events);
}

void PatformDependedRenderer::Run(RenderMode mode) const {
  for (const RenderingInfo& entry : events) {
    if (entry.renderMode == mode) entry.android.Invoke();
  }
}

}  // namespace Lighting
