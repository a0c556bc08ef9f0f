/*
 * Draws one picture from a PicturePlan with OpenGL, into the window's framebuffer 0 or into an
 * offscreen target that can be read back. The order within a picture is fixed: views with a target
 * texture, then the views without one, then, with depth testing off, the draw lists that have no
 * world matrix. The passes are built on one shared cost counter and one texture cache. Cached
 * buffers and textures that have fallen out of use are dropped at the picture's end.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/render/gl/quad_pass.h"
#include "platform/render/gl/sky_pass.h"
#include "platform/render/gl/solid_pass.h"

namespace platform {
namespace {

constexpr Color kEmptyScreen{0, 0, 0};

void DrawInto(GLuint framebuffer, Vec2i size) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, size.x, size.y);
}

void ClearTo(const Color& color) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

struct Renderer::Passes {
  void Draw(const PicturePlan& plan, GLuint framebuffer);
  void DrawPreviews(const PicturePlan& plan);
  void DrawWorld(const PicturePlan& plan, GLuint framebuffer);
  void DrawView(const PicturePlan& plan, const View& view);
  void DrawInterface(const PicturePlan& plan);
  bool PrepareAhead();

  // Stands before the passes, as does `textures`: members are built in order of declaration, and
  // the passes are given references to both.
  Cost cost;
  int prepared = 0;
  gl::TextureCache textures;
  gl::SkyPass sky;
  gl::SolidPass solids{cost, textures};
  gl::QuadPass quads{textures, cost};
  std::optional<gl::RenderTarget> world;  ///< Only when the world is scaled or anti-aliased.
  std::optional<gl::RenderTarget> offscreen;
};

void Renderer::Passes::Draw(const PicturePlan& plan, GLuint framebuffer) {
  cost = {};
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_DEPTH_TEST);
  // Previews come first, so that whatever shows such a texture later in the picture finds this
  // picture's content in it.
  DrawPreviews(plan);
  DrawWorld(plan, framebuffer);
  glDisable(GL_DEPTH_TEST);
  DrawInto(framebuffer, plan.size);
  DrawInterface(plan);
  solids.DropUnused();
  textures.DropUnused();
}

void Renderer::Passes::DrawPreviews(const PicturePlan& plan) {
  for (const View& view : plan.views) {
    if (!view.target) continue;
    const gl::RenderTarget& target = textures.TargetFor(view.target);
    DrawInto(target.DrawFramebuffer(), target.Size());
    ClearTo(kClear);
    DrawView(plan, view);
    target.Resolve();
  }
}

void Renderer::Passes::DrawWorld(const PicturePlan& plan, GLuint framebuffer) {
  // A 1920x1080 plan at resolution 0.5 gives a world of 960x540. The floor of 1 keeps a tiny
  // window from asking for a target without pixels.
  const Vec2i size = glm::max(Vec2i(Vec2(plan.size) * plan.quality.resolution), 1);
  const bool direct = size == plan.size && plan.quality.samples <= 1;
  // Once the world is drawn at full size with no more than one sample, its separate target is
  // given back.
  if (direct) world.reset();
  DrawInto(direct ? framebuffer : gl::RenderTarget::Fit(world, size, plan.quality.samples).DrawFramebuffer(),
           size);
  ClearTo(kEmptyScreen);
  for (const View& view : plan.views) {
    if (!view.target) DrawView(plan, view);
  }
  if (direct) return;
  world->Resolve();
  world->StretchOnto(framebuffer, plan.size);
}

void Renderer::Passes::DrawView(const PicturePlan& plan, const View& view) {
  if (view.background) ClearTo(*view.background);
  // glClear leaves depth alone while the depth mask is off, and both the sky and the translucent
  // solids of the view before turn it off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);

  const VisibleSet visible(plan.solids, view);
  solids.DrawOpaque(visible, view, plan.lightmap);
  // The sky lies at the farthest depth, so after the opaque solids it fills just the pixels they
  // left. The translucent solids need it beneath them to blend with.
  if (view.sky) sky.Draw(view);
  solids.DrawTranslucent(visible, view, plan.lightmap);

  std::vector<const DrawList*> signs;
  for (const DrawList& list : plan.drawLists) {
    if (list.toWorld && view.Shows(list.layer)) signs.push_back(&list);
  }
  // The fourth column of the matrix holds the list's position. Blended signs must be drawn
  // farthest first; the stable sort keeps the plan's order among equals.
  const auto distance = [&](const DrawList* list) {
    return glm::distance(Vec3((*list->toWorld)[3]), view.eye);
  };
  std::stable_sort(signs.begin(), signs.end(), [&](auto* a, auto* b) { return distance(a) > distance(b); });
  for (const DrawList* sign : signs) quads.Draw(*sign, view.WorldToClip() * *sign->toWorld);
}

void Renderer::Passes::DrawInterface(const PicturePlan& plan) {
  // On a plan 800 wide the scale is 2 / 800 = 0.0025, so x = 0 lands at -1 and x = 800 at 1.
  // Likewise y = 0 is the bottom edge.
  const Mat4 pixelsToClip = Compose({-1, -1, 0}, Quat(), Vec3(2.0f / Vec2(plan.size), 1));
  for (const DrawList& list : plan.drawLists) {
    if (!list.toWorld) quads.Draw(list, pixelsToClip);
  }
}

// A map's or an item's preview is the first anti-aliased picture, and the driver builds the code that
// resolves one when it is first asked to. Whole tiles of the driver's take code of their own, hence the size.
bool Renderer::Passes::PrepareAhead() {
  if (prepared > 0) return false;
  ++prepared;
  // The binding is remembered and put back below, since this may run while another framebuffer is
  // in use.
  GLint framebuffer = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
  const gl::RenderTarget resolved({64, 64}, gl::TextureCache::kTargetSamples);
  DrawInto(resolved.DrawFramebuffer(), resolved.Size());
  ClearTo(kClear);
  resolved.Resolve();
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(framebuffer));
  return false;
}

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}
Renderer::~Renderer() = default;

void Renderer::DrawToWindow(const PicturePlan& plan) { passes_->Draw(plan, 0); }

void Renderer::Finish() { glFinish(); }

void Renderer::DrawOffscreen(const PicturePlan& plan) {
  passes_->Draw(plan, gl::RenderTarget::Fit(passes_->offscreen, plan.size, 0).DrawFramebuffer());
  Finish();
}

// Throws std::bad_optional_access when DrawOffscreen has not run before.
Texture Renderer::ReadOffscreen() const { return passes_->offscreen.value().Read(); }

Renderer::Cost Renderer::LastCost() const { return passes_->cost; }

bool Renderer::PrepareAhead() { return passes_->PrepareAhead(); }

}  // namespace platform
