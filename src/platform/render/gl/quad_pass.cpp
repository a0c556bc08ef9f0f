/*
 * Turns quads into triangles, and leaves rounded corners, rims and blur to the fragment shader.
 * `Draw` goes through a list from back to front, `Append` adds six vertices for each visible quad,
 * and `Flush` sends the waiting run when the texture or clip changes and at the end. Colours are
 * premultiplied from `Append` onwards; blending is switched on here, but its function must already
 * be set to suit.
 */
#include "platform/render/gl/quad_pass.h"

#include <algorithm>
#include <cstddef>

namespace platform::gl {
namespace {

// Stands for no outline: far deeper than a fragment normally lies, so the rim's inner limit cuts
// nothing away.
constexpr float kNoRim = 1e6f;

constexpr char kQuadVertexSource[] = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texelIn;
layout(location = 2) in vec4 colorIn;
layout(location = 3) in vec4 inBoxIn;
layout(location = 4) in vec3 edgeIn;
uniform mat4 toClip;
out vec2 texel;
out vec4 color;
out vec2 offset;
flat out vec2 core;
flat out vec3 edge;

void main() {
  gl_Position = toClip * vec4(position, 0.0, 1.0);
  texel = texelIn;
  color = colorIn;
  offset = inBoxIn.xy;
  core = inBoxIn.zw;
  edge = edgeIn;
}
)";

// `depth` is how far inside the edge a fragment lies. With a half size of (50, 20) and radius 10,
// `core` is (40, 10): the centre gets 10 - 0 + 10 = 20, and the point (50, 0) gets 10 - 10 - 0 =
// 0. `cover` fades over one pixel or the blur, whichever is wider, and the last factor removes
// what lies deeper than the rim.
constexpr char kQuadFragmentSource[] = R"(
uniform sampler2D image;
in vec2 texel;
in vec4 color;
in vec2 offset;
flat in vec2 core;
flat in vec3 edge;
out vec4 result;

void main() {
  vec2 beyond = abs(offset) - core;
  float depth = edge.x - length(max(beyond, 0.0)) - min(max(beyond.x, beyond.y), 0.0);
  float pixel = length(dFdx(offset)) + 1e-6;
  float cover = clamp((depth + 0.5 * pixel) / max(edge.z, pixel), 0.0, 1.0);
  if (edge.z > 0.0) cover = cover * cover * (3.0 - 2.0 * cover);
  result = color * (cover * clamp((edge.y - depth) / pixel + 0.5, 0.0, 1.0));
#ifdef TEXTURED
  result *= texture(image, texel, -0.3);
#endif
}
)";

Vec4 Premultiplied(const Color& color) { return Vec4(color.r, color.g, color.b, 1) * Clamp01(color.a); }

bool IsVisible(const Quad& quad) {
  return !quad.rect.Empty() && (quad.top.a > 0 || quad.bottom.a > 0) && !(quad.clip && quad.clip->Empty());
}

}  // namespace

// Both references are kept, so the cache and the cost must outlive this pass.
QuadPass::QuadPass(TextureCache& textures, Renderer::Cost& cost)
    : textures_(textures),
      cost_(cost),
      plain_(kQuadVertexSource, kQuadFragmentSource),
      textured_(kQuadVertexSource, std::string("#define TEXTURED\n") + kQuadFragmentSource) {
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);
  DescribeAttribute<Vertex>(0, 2, GL_FLOAT, offsetof(Vertex, position));
  DescribeAttribute<Vertex>(1, 2, GL_FLOAT, offsetof(Vertex, texel));
  DescribeAttribute<Vertex>(2, 4, GL_FLOAT, offsetof(Vertex, color));
  DescribeAttribute<Vertex>(3, 4, GL_FLOAT, offsetof(Vertex, inBox));
  DescribeAttribute<Vertex>(4, 3, GL_FLOAT, offsetof(Vertex, edge));
}

void QuadPass::Draw(const DrawList& list, const Mat4& toClip) {
  // Lists in the world can be seen from behind, and quads must not hide each other by depth. These
  // settings are not put back afterwards.
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  glBindVertexArray(layout_);
  glBindBuffer(GL_ARRAY_BUFFER, buffer_);

  const Quad* last = nullptr;
  for (const Quad& quad : list.quads) {
    if (!IsVisible(quad)) continue;
    // The waiting vertices share the texture and clip of `last`, so they must go out before a
    // differing quad is appended.
    if (last && (last->texture != quad.texture || last->clip != quad.clip))
      Flush(*last, !list.toWorld, toClip);
    Append(quad);
    last = &quad;
  }
  if (last) Flush(*last, !list.toWorld, toClip);
}

void QuadPass::Append(const Quad& quad) {
  const Vec2 half = quad.rect.size * 0.5f;
  // A quad of 100 by 20 with radius 30 gets 10.
  const float radius = std::clamp(quad.radius, 0.0f, std::min(half.x, half.y));
  // Square corners are left to the rasteriser, so that neighbours meet without a seam.
  const bool shaped = radius > 0 || quad.outline > 0 || quad.blur > 0 || quad.rotation != 0;
  // A plain quad gets a core well beyond its edge, so that no fragment is faded: a half size of 10
  // gives 44, and a depth of 34 at the very edge.
  const Vec2 core = shaped ? half - radius : half * 4.0f + 4.0f;
  const Vec3 edge(radius, quad.outline > 0 ? quad.outline : kNoRim, quad.blur);

  const float angle = glm::radians(quad.rotation);
  const Vec2 right(std::cos(angle), std::sin(angle)), up(-right.y, right.x);
  const Vec2 textureSize = quad.texture ? Vec2(quad.texture->Size()) : Vec2(1);
  const bool bottomUp = quad.texture && textures_.IsTarget(quad.texture);

  for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
    const Vec2 offset = corner * half;
    // The region counts down from the top, so y is reversed: for one 32 high from 0, the upper
    // corners get 16 - 16 = 0.
    Vec2 texel = (quad.region.Center() + quad.region.size * corner * Vec2(0.5f, -0.5f)) / textureSize;
    // Pictures drawn by GL have their bottom row first.
    if (bottomUp) texel.y = 1 - texel.y;
    vertices_.push_back({quad.rect.Center() + right * offset.x + up * offset.y, texel,
                         Premultiplied(corner.y > 0 ? quad.top : quad.bottom), Vec4(offset, core), edge});
  }
}

void QuadPass::Flush(const Quad& like, bool onScreen, const Mat4& toClip) {
  const Program& program = like.texture ? textured_ : plain_;
  program.Use();
  program.Set("toClip", toClip);
  if (like.texture) textures_.Bind(like.texture);
  if (onScreen && like.clip) {
    // Rounding both edges, not the size, lets neighbouring clips meet exactly.
    const Vec2i low(glm::round(like.clip->min)), high(glm::round(like.clip->Max()));
    glEnable(GL_SCISSOR_TEST);
    glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
  }
  const auto count = static_cast<GLsizei>(vertices_.size());
  glBufferData(GL_ARRAY_BUFFER, count * sizeof(Vertex), vertices_.data(), GL_STREAM_DRAW);
  glDrawArrays(GL_TRIANGLES, 0, count);
  // Otherwise the next run, which may have no clip, would be cut too.
  glDisable(GL_SCISSOR_TEST);
  ++cost_.drawCalls;
  cost_.triangles += count / 3;
  vertices_.clear();
}

}  // namespace platform::gl
