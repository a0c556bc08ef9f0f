/*
 * Draws the solids of a visible set, merged into batches to keep the number of calls low. Resting
 * clusters keep a buffer of their own, found again by fingerprint, while moving and translucent
 * solids are merged anew into one shared stream buffer. DrawOpaque and DrawTranslucent both set
 * the whole state through Prepare, because the sky may be drawn between them. DropUnused must
 * follow once per picture, as it is what ages the kept buffers.
 */
#include "platform/render/gl/solid_pass.h"

#include <algorithm>

#include "platform/render/gl/sky_pass.h"

namespace platform::gl {
namespace {

// A drawn buffer ends its picture with a count of 1, so it is erased at the end of the 120th
// picture in a row that does not draw it.
constexpr int kMostIdlePictures = 120;

// `light.a` chooses where the light comes from: up to 0.25 the atmosphere alone, between 0.25 and
// 0.75 the vertex's own `light.rgb`, doubled and without sun, and above 0.75 the lightmap at
// `lightPlace`. Positions are taken relative to the eye before the matrix, which therefore must
// not move them by the eye again.
constexpr char kSolidVertexSource[] = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 gridPlace;
layout(location = 2) in vec4 normal;
layout(location = 3) in vec4 paint;
layout(location = 4) in float emission;
layout(location = 5) in vec2 lightPlace;
layout(location = 6) in vec4 light;
uniform mat4 aroundEyeToClip;
uniform vec3 eye, toSun, sun, ambientSky, ambientGround;
out vec4 color;
out vec3 skyLight, sunLight, lightmapPlace;
out float glow;
out vec3 ray;
out vec3 grid;

void main() {
  ray = position - eye;
  gl_Position = aroundEyeToClip * vec4(ray, 1.0);
  grid = vec3(gridPlace, normal.w);
  color = paint;
  glow = emission;

  // A little sun reaches round the back, so that no two sides of a box look the same.
  float facing = dot(normal.xyz, toSun);
  skyLight = mix(ambientGround, ambientSky, normal.y * 0.5 + 0.5) + sun * min(facing * 0.25, 0.0);
  sunLight = sun * max(facing, 0.0);
  lightmapPlace = vec3(lightPlace, light.a > 0.75 ? 1.0 : 0.0);
  if (light.a > 0.25 && light.a < 0.75) {
    skyLight = light.rgb * 2.0;
    sunLight = vec3(0.0);
  }
}
)";

// The sign of `grid.z` picks the lines' colour, white below zero and a darkened paint otherwise,
// and its size picks their strength. A glow of 1 shows the paint unlit. The result is multiplied
// by alpha at the end, as the blend function expects.
constexpr char kSolidFragmentSource[] = R"(
uniform vec4 fog;  // Scale and offset for the distance, then for the height.
uniform sampler2D lightmap;
in vec4 color;
in vec3 skyLight, sunLight, lightmapPlace;
in float glow;
in vec3 ray;
in vec3 grid;
out vec4 result;

// Lines over a faint chequer. Both fade out before they are fine enough to shimmer.
float GridShade() {
  vec2 pixel = fwidth(grid.xy) + 1e-5;
  vec2 toLine = 0.5 - abs(fract(grid.xy) - 0.5);
  vec2 lines = clamp((0.018 - toLine) / pixel + 0.6, 0.0, 1.0) * clamp(1.0 - pixel * 3.0, 0.0, 1.0);
  vec2 side = clamp((0.5 - abs(fract(grid.xy * 0.5 + 0.25) * 2.0 - 1.0)) / pixel, -1.0, 1.0);
  side *= clamp(1.5 - pixel * 2.0, 0.0, 1.0);
  return max(max(lines.x, lines.y), 0.08 - side.x * side.y * 0.08);
}

void main() {
  // Red is how much of the sun reaches this place, green how much of the sky.
  vec2 open = lightmapPlace.z > 0.5 ? texture(lightmap, lightmapPlace.xy).rg : vec2(1.0);
  vec3 paint = color.rgb * mix(skyLight * (0.3 + 0.7 * open.y) + sunLight * open.x, vec3(1.0), glow);
  vec3 surface = mix(paint, grid.z < 0.0 ? vec3(1.0) : paint * paint * 0.3, GridShade() * abs(grid.z));
  float nearness = inversesqrt(dot(ray, ray));
  vec2 clear = clamp(vec2(1.0 / nearness, ray.y) * fog.xz + fog.yw, 0.0, 1.0);
  float seen = clear.x * clear.y;
  result = vec4(mix(SkyColor(ray * nearness), surface, seen * seen), 1.0) * color.a;
}
)";

// Each pair is a scale and an offset for a ramp that the shader clamps to 0..1, where 1 is clear.
// Fog from 50 to 150 gives -0.01 and 1.5, hence 1 at a distance of 50 and 0 at 150. Without a sky
// both ramps are 1 everywhere, which means no fog.
Vec4 FogRamps(const View& view) {
  if (!view.sky) return {0, 1, 0, 1};
  const Atmosphere& air = view.atmosphere;
  // The floors avoid a division by zero when a ramp has no length.
  const float length = std::max(air.fogEnd - air.fogStart, 0.01f), depth = std::max(air.mistDepth, 0.01f);
  // The shader knows heights relative to the eye, so the eye's own height goes into the offset.
  // The air is clear from mistTop upwards and opaque mistDepth below it.
  return {-1 / length, air.fogEnd / length, 1 / depth, (view.eye.y - air.mistTop) / depth + 1};
}

Batch Merge(const Cluster& cluster, Opacity opacity) {
  Batch batch;
  for (const Solid* solid : cluster.solids) batch.Add(*solid, opacity);
  return batch;
}

}  // namespace

SolidPass::SolidPass(Renderer::Cost& cost, TextureCache& textures)
    : cost_(cost),
      textures_(textures),
      program_(kSolidVertexSource, std::string(kSkyColorSource) + kSolidFragmentSource) {}

void SolidPass::DrawOpaque(const VisibleSet& visible, const View& view,
                           const std::shared_ptr<Texture>& lightmap) {
  if (lightmap) textures_.Bind(lightmap);
  Prepare(view, Opacity::Opaque);
  DrawOnce(visible.moving, Opacity::Opaque, view.eye);
  for (const Cluster& cluster : visible.resting) {
    // try_emplace leaves an existing entry as it is, so a cluster is merged and uploaded only when
    // its fingerprint is new. A cluster whose fingerprint changes gets a new entry, and the old
    // one ages out.
    const auto [entry, isNew] = kept_.try_emplace(cluster.fingerprint);
    Kept& kept = entry->second;
    if (isNew) {
      kept.buffer.Fill(Merge(cluster, Opacity::Opaque), GL_STATIC_DRAW);
      ++cost_.batchesBuilt;
    }
    kept.idlePictures = 0;
    kept.buffer.Draw(cluster.bounds, view.eye, cost_);
  }
}

void SolidPass::DrawTranslucent(const VisibleSet& visible, const View& view,
                                const std::shared_ptr<Texture>& lightmap) {
  if (lightmap) textures_.Bind(lightmap);
  Prepare(view, Opacity::Translucent);
  DrawOnce(visible.translucent, Opacity::Translucent, view.eye);
}

void SolidPass::DropUnused() {
  for (auto& [fingerprint, kept] : kept_) ++kept.idlePictures;
  std::erase_if(kept_, [](const auto& entry) { return entry.second.idlePictures > kMostIdlePictures; });
}

void SolidPass::Prepare(const View& view, Opacity opacity) const {
  program_.Use();
  SetSkyColors(program_, view.atmosphere);
  program_.Set("aroundEyeToClip", view.aroundEyeToClip);
  program_.Set("eye", view.eye);
  program_.Set("ambientSky", view.atmosphere.ambientSky);
  program_.Set("ambientGround", view.atmosphere.ambientGround);
  program_.Set("fog", FogRamps(view));

  glEnable(GL_CULL_FACE);
  glFrontFace(GL_CW);  // The world is left-handed.
  // Translucent solids are still tested against depth but do not write it, so that one of them
  // cannot hide another drawn after it.
  glDepthMask(opacity == Opacity::Opaque);
  (opacity == Opacity::Opaque ? glDisable : glEnable)(GL_BLEND);
}

void SolidPass::DrawOnce(const Cluster& cluster, Opacity opacity, Vec3 eye) {
  if (cluster.solids.empty()) return;
  // The buffer is refilled by the next call, so it has to be drawn before then.
  stream_.Fill(Merge(cluster, opacity), GL_STREAM_DRAW);
  stream_.Draw(cluster.bounds, eye, cost_);
}

}  // namespace platform::gl
