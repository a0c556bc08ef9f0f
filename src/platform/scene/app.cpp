/*
 * Owns one app's state and runs its frames. The current app is kept per thread, and code reaches
 * its state through slots that are made on first use and destroyed newest first. Step makes the
 * app current, advances game time, then runs the phases in a fixed order with updates, routines
 * and destruction between them.
 */
#include "platform/scene/app.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>
#include <utility>

#include "platform/base/build_info.h"
#include "platform/scene/preferences.h"
#include "platform/scene/routine_scheduler.h"
#include "platform/scene/scenes.h"
#include "platform/scene/world.h"

namespace platform {
namespace {

thread_local App* currentApp = nullptr;

void SetCurrent(App* app) {
  currentApp = app;
  LogBook::Route(app ? &app->Log() : nullptr);
}

}  // namespace

std::vector<std::string> AppOptions::ShippedAssetRoots() {
  return {SourceFolder() + "/assets", BuildFolder() + "/assets"};
}

App::App(AppOptions options) : options_(std::move(options)), random_(options_.seed) {
  App* previous = currentApp;
  MakeCurrent();
  try {
    Slot<Preferences>();
  } catch (...) {
    // The destructor does not run after a throwing constructor, so the thread must be given back
    // its former app here.
    SetCurrent(previous);
    throw;
  }
}

App::~App() {
  App* previous = currentApp == this ? nullptr : currentApp;
  MakeCurrent();
  Slot<World>().Quit();
  Slot<RoutineScheduler>().Clear();
  while (!slotsByAge_.empty()) {
    // The entry is taken off first, so that a slot first made by a destructor joins the list and
    // is destroyed by this same loop.
    const auto [index, destroy] = slotsByAge_.back();
    slotsByAge_.pop_back();
    destroy(slots_[index]);
    slots_[index] = nullptr;
  }
  work_ = {};
  SetCurrent(previous);
}

App& App::Current() {
  if (!currentApp) throw std::logic_error("there is no app on this thread");
  return *currentApp;
}

void App::MakeCurrent() { SetCurrent(this); }

void App::Step() {
  MakeCurrent();
  ++frame_;
  now_ += 1.0 / frameRate_;
  World& world = Slot<World>();
  RoutineScheduler& routines = Slot<RoutineScheduler>();

  Slot<Scenes>().LoadRequested();
  world.StartPending();
  Run(Phase::Input);
  Run(Phase::Receive);
  Run(Phase::Interact);
  world.Update();
  routines.Resume(false);
  Run(Phase::Animate);
  Run(Phase::Physics);
  world.LateUpdate();
  Run(Phase::Layout);
  routines.Resume(true);
  Run(Phase::Send);
  world.DestroyDoomed();
  Slot<Preferences>().EndFrame();
}

void App::Every(Phase phase, std::function<void()> work) {
  work_[static_cast<std::size_t>(phase)].push_back(std::move(work));
}

void App::Run(Phase phase) {
  auto& work = work_[static_cast<std::size_t>(phase)];
  // Going by index lets work add more to the same phase, and a deque's push_back leaves the
  // running function where it is.
  for (std::size_t i = 0; i < work.size(); ++i) Guarded("frame", work[i]);
  Slot<World>().StartPending();
}

void App::SetPaused(bool paused) {
  if (std::exchange(paused_, paused) == paused) return;
  MakeCurrent();
  Slot<World>().NotifyPause(paused);
  Slot<Preferences>().EndFrame();
}

void App::SetTargetFrameRate(int rate) { frameRate_ = rate <= 0 ? 60 : std::clamp(rate, 15, 240); }

std::size_t App::NextSlotIndex() {
  static std::atomic<std::size_t> next;
  return next++;
}

void* App::SlotAt(std::size_t index, void* (*create)(), void (*destroy)(void*)) {
  if (index >= slots_.size()) slots_.resize(index + 1);
  if (!slots_[index]) {
    // Making a slot may call Slot for others and resize `slots_`, so the result is stored by index
    // afterwards. Those others finish first, so they are listed earlier and destroyed later than
    // the slot that needed them.
    void* slot = create();
    slots_[index] = slot;
    slotsByAge_.emplace_back(index, destroy);
  }
  return slots_[index];
}

}  // namespace platform
