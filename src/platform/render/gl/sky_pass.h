#pragma once

#include "platform/render/gl/program.h"
#include "platform/render/picture_plan.h"

namespace platform::gl {

/// Defines `vec3 SkyColor(vec3 direction)`. Fog uses it too, so that far things vanish into the sky exactly.
extern const char* const kSkyColorSource;
void SetSkyColors(const Program& program, const Atmosphere& atmosphere);

/// Fills whatever the solids have left empty.
class SkyPass {
 public:
  SkyPass();
  void Draw(const View& view) const;

 private:
  Program program_;
  VertexArray noVertices_;
};

}  // namespace platform::gl
