#pragma once

#include <functional>
#include <string>

#include "platform/device/frame_pacer.h"
#include "platform/device/window.h"
#include "platform/scene/app.h"

union SDL_Event;

namespace platform {

/// Joins an app to the window: events in, fixed frames in step with the clock, pictures out.
class MainLoop {
 public:
  MainLoop(App& app, Window& window) : app_(app), window_(window) {}

  void Run();  ///< Until the window is closed, the process is told to stop, or the app asks to quit.

  /// Comes as soon as each picture has been handed to the display, before the next frames run.
  std::function<void()> onPicture;

 private:
  void Handle(const SDL_Event& event);
  void ReadClipboard();
  void CarryOutWishes();
  void Draw();
  double Now() const;
  void WaitUntil(double seconds) const;  ///< Asleep, on the device's clock.

  App& app_;
  Window& window_;
  FramePacer pacer_;
  std::string clipboard_;  ///< What the app and the desktop last agreed on.
  std::size_t addressesOpened_ = 0;
  bool preparing_ = true;  ///< The window has work to do ahead of need.
};

}  // namespace platform
