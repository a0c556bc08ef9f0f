/*
 * Each round of the loop passes on the waiting events and then does one thing: idle while paused,
 * run the due frames and show one picture, prepare graphics ahead, or sleep until the next frame.
 * Before that, while the window is being opened, frames run on a second thread, which is joined
 * before the first event is handled. The pacer is handed over with the app, so the beat goes on
 * across the change of thread.
 */
#include "platform/device/main_loop.h"

#include <SDL.h>
#include <sys/prctl.h>

#include <atomic>
#include <chrono>
#include <exception>
#include <thread>

#include "platform/device/device.h"
#include "platform/device/event_translation.h"
#include "platform/device/frame_rate_counter.h"
#include "platform/device/plan_picture.h"
#include "platform/input/screen.h"

namespace platform {
namespace {

constexpr double kEarlyLook = 0.002;  ///< How often the early frames look whether the window is there.

}  // namespace

void MainLoop::Run() {
  prctl(PR_SET_TIMERSLACK, 1);  // sleeps end when asked, not up to 50 µs later
  OpenWindow();
  // The slots, input and screen used below are those of the current app, so this comes before any
  // event is handled.
  app_.MakeCurrent();
  while (!app_.QuitRequested()) {
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
    Screen::SetSize(window_->PixelSize());

    if (app_.Paused() && !Slot<Device>().runInBackground) {
      // A fresh pacer has one frame due at once, so the time spent paused is not caught up.
      pacer_ = {};
      Slot<FrameRateCounter>().Reset();
      // With no event to fill in, SDL leaves it in the queue for the loop above. The limit of 100
      // ms lets a request to quit be noticed without one.
      SDL_WaitEventTimeout(nullptr, 100);
    } else if (const int due = pacer_.TakeDueFrames(Now(), app_.TargetFrameRate())) {
      // Late frames are all run, but only the last state is drawn.
      for (int frame = 0; frame < due; ++frame) app_.Step();
      CarryOutWishes();
      Draw();
    } else if (preparing_) {
      // Reached only when no frame is due, and no more once the window reports nothing left to
      // prepare.
      preparing_ = window_->PrepareAhead();
    } else {
      WaitUntil(pacer_.NextFrameAt(Now()));
    }
  }
}

// The app's frames touch no graphics, window or input of their own, so they may run anywhere while nothing
// else does; from the moment the window is there they run on this thread only.
void MainLoop::OpenWindow() {
  std::atomic<bool> opened = false;
  std::exception_ptr failed;
  // The app and the pacer belong to this thread until it is joined; the code below touches neither
  // before then.
  std::thread early([&] {
    try {
      app_.MakeCurrent();
      prctl(PR_SET_TIMERSLACK, 1);
      Screen::SetSize(size_);
      while (!opened && !app_.QuitRequested()) {
        if (const int due = pacer_.TakeDueFrames(Now(), app_.TargetFrameRate())) {
          for (int frame = 0; frame < due; ++frame) app_.Step();
        } else {
          WaitUntil(std::min(pacer_.NextFrameAt(Now()), Now() + kEarlyLook));
        }
      }
    } catch (...) {
      // An exception that left the thread would end the process, so it is carried over and thrown
      // again after the join.
      failed = std::current_exception();
    }
  });
  try {
    window_ = openWindow_();
  } catch (...) {
    opened = true;
    // The thread must be joined before the exception goes on, since destroying a running one ends
    // the process. A failure of the window takes precedence over one of the early frames.
    early.join();
    throw;
  }
  opened = true;
  early.join();
  if (failed) std::rethrow_exception(failed);
}

void MainLoop::Handle(const SDL_Event& event) {
  const auto isWindow = [&](SDL_WindowEventID what) {
    return event.type == SDL_WINDOWEVENT && event.window.event == what;
  };
  const auto isPress = [&](SDL_Scancode key) {
    return event.type == SDL_KEYDOWN && !event.key.repeat && event.key.keysym.scancode == key;
  };

  if (event.type == SDL_QUIT) {
    app_.RequestQuit();
  } else if (isWindow(SDL_WINDOWEVENT_FOCUS_LOST)) {
    // Releases made while another window has the focus do not arrive here, so held keys would
    // otherwise stay down.
    Input::ReleaseAll();
    app_.SetPaused(true);
  } else if (isWindow(SDL_WINDOWEVENT_FOCUS_GAINED)) {
    app_.SetPaused(false);
  } else if (isPress(SDL_SCANCODE_F11)) {
    Slot<Device>().fullScreen = !Slot<Device>().fullScreen;
  } else if (isPress(SDL_SCANCODE_V) && (event.key.keysym.mod & KMOD_CTRL)) {
    // The text is fetched before the key itself is pushed below, so the app finds it there when it
    // sees the V.
    ReadClipboard();
  }
  if (std::optional<InputEvent> input = TranslateEvent(event, window_->PixelsPerPoint()))
    Input::Push(std::move(*input));
}

// Only for a paste: asking the clipboard's owner can take a while.
void MainLoop::ReadClipboard() {
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  clipboard_ = text ? text.get() : "";
  Input::SetClipboard(clipboard_);
}

void MainLoop::CarryOutWishes() {
  const Device& device = Slot<Device>();
  window_->SetFullScreen(device.fullScreen);
  window_->SetPointerCaptured(Input::PointerCaptured());
  window_->SetTyping(Input::Typing());
  // Only a change made by the app goes out; text just read from the desktop equals `clipboard_`
  // and is not written back.
  if (Input::Clipboard() != clipboard_) {
    clipboard_ = Input::Clipboard();
    SDL_SetClipboardText(clipboard_.c_str());
  }
  // The count moves past an address even when opening it fails, so each is tried once.
  while (addressesOpened_ < device.OpenedAddresses().size()) {
    const std::string& address = device.OpenedAddresses()[addressesOpened_++];
    if (SDL_OpenURL(address.c_str()) != 0) LogWarning("Cannot open " + address + ": " + SDL_GetError());
  }
}

void MainLoop::Draw() {
  FrameRateCounter& counter = Slot<FrameRateCounter>();
  if (window_->Minimized()) {
    counter.Reset();
    return;
  }
  window_->Draw(PlanPicture());
  // Drawing has finished by now, so this time tells the pacer how long the picture really took.
  WaitUntil(pacer_.ShowAt(Now()));
  window_->Present();
  counter.CountPicture(Now());
  if (onPicture) onPicture();
}

double MainLoop::Now() const { return app_.DeviceClock().Seconds(); }

void MainLoop::WaitUntil(double seconds) const {
  if (const double wait = seconds - Now(); wait > 0)
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

}  // namespace platform
