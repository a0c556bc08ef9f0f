#pragma once

#include <memory>
#include <string>

#include "platform/render/renderer.h"

struct SDL_Window;

namespace platform {

/// The game's one window on the desktop, and what draws into it.
class Window {
 public:
  /// Throws, with advice for the player, when there is no display or no OpenGL ES 3.
  Window(const std::string& title, Vec2i size);
  ~Window();

  Vec2i PixelSize() const;
  Vec2 PixelsPerPoint() const;  ///< Above 1 on a dense display, whose pointer moves in points.
  bool Minimized() const;

  /// Draws a picture and returns once it is finished, to be shown by `Present`.
  void Draw(const PicturePlan& plan);
  void Present();
  /// See `Renderer::PrepareAhead`.
  bool PrepareAhead() { return renderer_->PrepareAhead(); }

  // These cost nothing when they change nothing.
  void SetFullScreen(bool fullScreen);
  void SetPointerCaptured(bool captured);
  void SetTyping(bool typing);

 private:
  /// Keeps SDL's video running.
  struct Video {
    Video();
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
  std::unique_ptr<Renderer> renderer_;
  bool fullScreen_ = false;
  bool captured_ = false;
};

}  // namespace platform
