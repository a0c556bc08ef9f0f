/*
 * Paints the sky's gradient and the sun behind a view, and lends its colour function to other
 * shaders. A shader that includes kSkyColorSource needs its uniforms set through SetSkyColors
 * while drawing.
 */
#include "platform/render/gl/sky_pass.h"

namespace platform::gl {

// `haze` is 1 at the horizon and 0 straight up or down; at y = 0.5 it is 0.75 / 4.5, about 0.17.
// The squarings raise the glow to its eighth power.
const char* const kSkyColorSource = R"(
uniform vec3 skyTop, skyHorizon, skyBottom, toSun, sun;

vec3 SkyColor(vec3 direction) {
  float low = 1.0 - direction.y * direction.y;
  float haze = low / (1.0 + 14.0 * direction.y * direction.y);
  float glow = max(dot(direction, toSun), 0.0);
  glow *= glow;
  glow *= glow;
  return mix(direction.y > 0.0 ? skyTop : skyBottom, skyHorizon, haze) + sun * (glow * glow * 0.55);
}
)";

namespace {

// The three corners (-1, -1), (3, -1) and (-1, 3) make one triangle that covers the whole screen,
// at the far plane.
constexpr char kSkyVertexSource[] = R"(
uniform mat4 clipToRay;
out vec3 ray;

void main() {
  gl_Position = vec4(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0, 1.0, 1.0);
  ray = (clipToRay * vec4(gl_Position.xy, 0.0, 1.0)).xyz;
}
)";

constexpr char kSkyFragmentSource[] = R"(
in vec3 ray;
out vec4 result;

void main() {
  vec3 direction = normalize(ray);
  float disc = clamp((dot(direction, toSun) - 0.9982) * 700.0, 0.0, 1.0);
  result = vec4(SkyColor(direction) + sun * (disc * disc * 3.0), 1.0);
}
)";

}  // namespace

void SetSkyColors(const Program& program, const Atmosphere& atmosphere) {
  program.Set("skyTop", atmosphere.skyTop);
  program.Set("skyHorizon", atmosphere.skyHorizon);
  program.Set("skyBottom", atmosphere.skyBottom);
  program.Set("toSun", Normalized(atmosphere.sunDirection));
  program.Set("sun", atmosphere.sun);
}

SkyPass::SkyPass() : program_(kSkyVertexSource, std::string(kSkyColorSource) + kSkyFragmentSource) {}

void SkyPass::Draw(const View& view) const {
  program_.Use();
  SetSkyColors(program_, view.atmosphere);
  program_.Set("clipToRay", glm::inverse(view.aroundEyeToClip));
  // The solids leave clockwise as the front and culling on, which would discard this
  // counter-clockwise triangle.
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glBindVertexArray(noVertices_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

}  // namespace platform::gl
