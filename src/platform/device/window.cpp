/*
 * Opens the SDL window with its OpenGL ES 3 context and lets a renderer draw into it. Video,
 * window, context and renderer are built in that order and destroyed in reverse, since each needs
 * those before it; keep the members declared so. The setters compare with the present state first,
 * so the main loop can repeat its wishes after every batch of frames.
 */
#include "platform/device/window.h"

#include <SDL.h>

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

constexpr int kLeastWidth = 480, kLeastHeight = 270;

// Adds SDL's latest error, so call it before any other SDL call can replace that.
[[noreturn]] void FailToOpen(const std::string& problem) {
  throw std::runtime_error(problem + " (" + SDL_GetError() + ")");
}

SDL_Window* OpenWindow(const std::string& title, Vec2i size) {
  // SDL reads these attributes when it creates the window and context, so they must be set first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
    SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // `size` is in points; on a dense display the drawable may have more pixels, which `PixelSize`
  // tells.
  SDL_Window* window =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                       SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) FailToOpen("cannot open a window");
  SDL_SetWindowMinimumSize(window, kLeastWidth, kLeastHeight);
  return window;
}

}  // namespace

Window::Video::Video() {
  // A mouse and a finger are told apart, so neither may stand in for the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) FailToOpen("cannot reach a display");

  // Left to itself, SDL would run the game where nobody can see it.
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // A driver asked for through the variable is accepted, even an unseen one.
  if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
    // The destructor does not run for an object whose constructor throws, so video is closed here.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(
        "there is no display. Start the game from a desktop, or set SDL_VIDEODRIVER=offscreen to run it "
        "unseen.");
  }
}

Window::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const std::string& title, Vec2i size)
    : window_(OpenWindow(title, size), SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), SDL_GL_DeleteContext) {
  // The members built so far are destroyed when this throws, which closes the window and video
  // again.
  if (!context_) FailToOpen("the graphics driver does not offer OpenGL ES 3");
  // A late picture is shown at once where the driver allows it, rather than halving the rate.
  if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
  // Creating the context also made it current, which the renderer needs from its first graphics
  // call.
  renderer_ = std::make_unique<Renderer>();
}

Window::~Window() = default;

Vec2i Window::PixelSize() const {
  Vec2i size;
  SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
  // At least 1 by 1, so that nobody divides by an empty size.
  return glm::max(size, 1);
}

Vec2 Window::PixelsPerPoint() const {
  Vec2i points;
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  // A window 1280 points wide with 2560 pixels gives 2.
  return Vec2(PixelSize()) / Vec2(glm::max(points, 1));
}

bool Window::Minimized() const { return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0; }

void Window::Draw(const PicturePlan& plan) {
  renderer_->DrawToWindow(plan);
  renderer_->Finish();
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

void Window::SetFullScreen(bool fullScreen) {
  // The exchange stores the new wish and compares the old one with it.
  if (std::exchange(fullScreen_, fullScreen) == fullScreen) return;
  // The desktop kind of full screen keeps the display's resolution.
  SDL_SetWindowFullscreen(window_.get(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

void Window::SetPointerCaptured(bool captured) {
  if (std::exchange(captured_, captured) != captured)
    SDL_SetRelativeMouseMode(captured ? SDL_TRUE : SDL_FALSE);
}

void Window::SetTyping(bool typing) {
  // SDL may start with text input already on, so its own state is asked instead of a remembered
  // one.
  if (typing != (SDL_IsTextInputActive() == SDL_TRUE)) typing ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace platform
