/*
 * Draws picture plans without a window, in a GL context of its own. `Draw` makes that context
 * current before it touches the renderer, as another may have been current since the last call.
 * `Picture` draws first and then reads the result back.
 */
#include "platform/render/offscreen_renderer.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <stdexcept>

namespace platform {

class OffscreenRenderer::Context {
 public:
  Context() : display_(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // On failure the context stays empty, so both kinds of failure end in the same exception.
    if (eglInitialize(display_, nullptr, nullptr)) {
      context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    }
    if (context_ == EGL_NO_CONTEXT) {
      throw std::runtime_error("Cannot draw without OpenGL ES 3: install libegl-mesa0 and libgl1-mesa-dri.");
    }
    MakeCurrent();
  }

  // The display is shared by the whole process, so it is left initialised.
  ~Context() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
  }

  // With no surface there is no window framebuffer to draw on, only framebuffer objects.
  void MakeCurrent() const { eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_); }

 private:
  EGLDisplay display_;
  EGLContext context_ = EGL_NO_CONTEXT;
};

OffscreenRenderer::OffscreenRenderer()
    : context_(std::make_unique<Context>()), renderer_(std::make_unique<Renderer>()) {}

// The members are destroyed after this body, and GL names must be deleted with their own context
// current.
OffscreenRenderer::~OffscreenRenderer() { context_->MakeCurrent(); }

Renderer::Cost OffscreenRenderer::Draw(const PicturePlan& plan) {
  context_->MakeCurrent();
  renderer_->DrawOffscreen(plan);
  return renderer_->LastCost();
}

Texture OffscreenRenderer::Picture(const PicturePlan& plan) {
  Draw(plan);
  return renderer_->ReadOffscreen();
}

}  // namespace platform
