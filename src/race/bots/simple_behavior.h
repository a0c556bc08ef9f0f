#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "race/bots/behavior.h"

namespace AI::Behaviors::Simple {

/// A bot that wanders: it picks a reachable point near itself, walks the way there corner by corner,
/// turning smoothly and braking where it does not face the next corner, hops now and then, falls where the
/// ground is gone, and is out below the map's death plane or water. Only the master moves it.
class SyncProcess : public Behaviors::SyncProcess {
 public:
  explicit SyncProcess(ai_Controller& c);

  void EveryFrameUpdate() override;
  void SyncUpdate() override;
  bool JumpingStart(platform::Vec3 accel) override;
  bool SyncPause(bool state) override;

  std::optional<bool> IsOnGround() const override { return _IsOnGround; }
  bool SetIsOnGround(bool value) override;
  std::optional<bool> Paused() const override { return _Paused; }
  void SetPaused(bool value);
  std::optional<platform::Vec3> Acceleration() const override { return _Acceleration; }
  /// Each axis is held at or above a tenth of the top speed, downwards.
  void SetAcceleration(platform::Vec3 value);
  float* Velocity() override { return &Velocity_; }

  int currentPathCorner = 0;

 private:
  bool GroundCheck();
  bool GroundRay();
  void HopStep(float dt);
  void WalkStep(float dt);
  void FallStep(float dt);
  bool IsOut() const;
  void Turn(platform::Vec3 dir, float dt);
  void FindNextPosition();
  static std::optional<platform::Vec3> RandomNavSphere(platform::Vec3 origin, float radius);
  void CalculatePath(platform::Vec3 target);
  void SetMooving(const char* state);

  ai_Controller& Controller;
  float Velocity_ = 0;
  platform::Vec3 _Acceleration{0};
  bool _IsOnGround = true;
  int groundCheckFrames = 5;
  bool _Paused = false;
  float dist = 0;
  float lastDrop_ = 0;  ///< How far it fell in the last frame, which the next ground ray looks further.
};

/// Owns a thread that only sleeps, a look at a time, until it is stopped.
class AsyncProcess : public Behaviors::AsyncProcess {
 public:
  explicit AsyncProcess(ai_Controller& c);
  ~AsyncProcess() override;

  void AsyncPause(bool pause) override { Paused = pause; }
  /// The thread ends at once: a sleep is cut short.
  void Destroy() override;

 private:
  void ThreadProcess();

  std::atomic<bool> Paused = false;
  std::atomic<bool> Aborted = false;
  int sleepMilliseconds_;
  std::mutex wake_;
  std::condition_variable woken_;
  std::thread WorkingThread;
};

}  // namespace AI::Behaviors::Simple
