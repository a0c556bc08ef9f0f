#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/device/frame_pacer.h"
#include "platform/device/window.h"
#include "platform/scene/app.h"

union SDL_Event;

namespace platform {

/// Joins an app to the window: events in, fixed frames in step with the clock, pictures out.
class MainLoop {
 public:
  using WindowMaker = std::function<std::unique_ptr<Window>()>;

  /// The window is made by `openWindow` when the loop runs; until it is there, the app runs its frames on
  /// a thread of its own on a screen of `size`, so that what needs no picture (a loading screen's exchanges
  /// with its server, say) is under way while the window and its graphics driver are made ready.
  MainLoop(App& app, WindowMaker openWindow, Vec2i size)
      : app_(app), openWindow_(std::move(openWindow)), size_(size) {}

  /// Until the window is closed, the process is told to stop, or the app asks to quit. What `openWindow`
  /// throws comes out of here.
  void Run();

  /// Comes as soon as each picture has been handed to the display, before the next frames run.
  std::function<void()> onPicture;

 private:
  void OpenWindow();
  void Handle(const SDL_Event& event);
  void ReadClipboard();
  void CarryOutWishes();
  void Draw();
  double Now() const;
  void WaitUntil(double seconds) const;  ///< Asleep, on the device's clock.

  App& app_;
  WindowMaker openWindow_;
  Vec2i size_;
  std::unique_ptr<Window> window_;
  FramePacer pacer_;
  std::string clipboard_;  ///< What the app and the desktop last agreed on.
  std::size_t addressesOpened_ = 0;
  bool preparing_ = true;  ///< The window has work to do ahead of need.
};

}  // namespace platform
