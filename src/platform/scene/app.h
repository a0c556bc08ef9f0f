#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/log.h"
#include "platform/base/random_source.h"

namespace platform {

struct AppOptions {
  std::string dataFolder;  ///< Empty: nothing is stored.
  std::uint64_t seed = 1;
  const Clock* clock = &SystemClock();
  std::vector<std::string> assetRoots = ShippedAssetRoots();  ///< Searched in order.

  static std::vector<std::string> ShippedAssetRoots();
};

/// Where in a frame the layers of the platform do their work.
enum class Phase {
  Input,     ///< Device events become this frame's input.
  Receive,   ///< Replies and messages arrive.
  Interact,  ///< Touches reach controls. Components then update and routines go on.
  Animate,
  Physics,  ///< Triggers are reported. The late update follows.
  Layout,   ///< Routines that wait for the end of the frame follow.
  Send,     ///< Destruction and the preferences' flush follow.
};

/// One running game. It owns all state, so several can live in one process; code reaches the one that is
/// being stepped through `App::Current()` and `Slot`.
class App {
 public:
  /// Becomes the current app. Throws when another game is using the data folder.
  explicit App(AppOptions options = {});
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static App& Current();
  void MakeCurrent();

  /// Makes this the current app and runs one frame.
  void Step();
  /// Adds work to every frame. A slot that needs some does this in its constructor.
  void Every(Phase phase, std::function<void()> work);

  /// Tells the components that the game went to the background or came back.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }
  void RequestQuit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  int TargetFrameRate() const { return frameRate_; }
  void SetTargetFrameRate(int rate);  ///< Held to 15..240; 0 or less means 60.

  const AppOptions& Options() const { return options_; }
  const Clock& DeviceClock() const { return *options_.clock; }
  LogBook& Log() { return log_; }

 private:
  template <class T>
  friend T& Slot();
  friend struct Time;
  friend RandomSource& Random();

  static std::size_t NextSlotIndex();
  void* SlotAt(std::size_t index, void* (*create)(), void (*destroy)(void*));
  void Run(Phase phase);

  AppOptions options_;
  LogBook log_;
  RandomSource random_;
  std::array<std::deque<std::function<void()>>, static_cast<std::size_t>(Phase::Send) + 1> work_;
  std::vector<void*> slots_;
  std::vector<std::pair<std::size_t, void (*)(void*)>> slotsByAge_;
  int frameRate_ = 60;
  std::int64_t frame_ = 0;
  double now_ = 0;
  bool paused_ = false;
  bool quitRequested_ = false;
};

/// The current app's one `T`, made on first use. What would be a static variable lives in such a slot.
template <class T>
T& Slot() {
  static const std::size_t index = App::NextSlotIndex();
  return *static_cast<T*>(App::Current().SlotAt(
      index, []() -> void* { return new T(); }, [](void* slot) { delete static_cast<T*>(slot); }));
}

/// The implementation of an interface that whoever assembled the current app chose; null until then.
template <class Interface>
std::shared_ptr<Interface>& Service() {
  return Slot<std::shared_ptr<Interface>>();
}

/// Game time, in seconds. Every frame is equally long, however long it took to compute.
struct Time {
  static float Delta() { return 1.0f / static_cast<float>(App::Current().frameRate_); }
  static double Now() { return App::Current().now_; }
  static std::int64_t Frame() { return App::Current().frame_; }
};

inline RandomSource& Random() { return App::Current().random_; }

/// Runs a callback so that its failure costs an error line and not the frame.
template <class Callback>
void Guarded(std::string_view who, Callback&& callback) {
  try {
    callback();
  } catch (const std::exception& failure) {
    LogError(std::string(who) + ": " + failure.what());
  }
}

}  // namespace platform
