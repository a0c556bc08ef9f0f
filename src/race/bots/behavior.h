#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/math.h"

namespace AI {

class ai_Controller;

namespace Behaviors {

/// The part of a bot's behaviour that runs in the frame: on the master it moves the bot, on the other
/// clients it only animates the copy from what the master streams. A behaviour offers what it can; what it
/// leaves out reads as nothing.
class SyncProcess {
 public:
  virtual ~SyncProcess() = default;

  virtual void EveryFrameUpdate() = 0;
  virtual void SyncUpdate() = 0;  ///< Every `ReactionSpeed` seconds.
  /// A push, as from a lift. False when the behaviour takes none.
  virtual bool JumpingStart(platform::Vec3 /*accel*/) { return false; }
  virtual bool SyncPause(bool /*state*/) { return false; }

  virtual std::optional<bool> IsOnGround() const { return std::nullopt; }
  virtual bool SetIsOnGround(bool /*value*/) { return false; }
  virtual std::optional<bool> Paused() const { return std::nullopt; }
  virtual std::optional<platform::Vec3> Acceleration() const { return std::nullopt; }
  /// The speed along its facing, which the master streams; null when it keeps none.
  virtual float* Velocity() { return nullptr; }
};

/// The part of a behaviour that has a thread of its own.
class AsyncProcess {
 public:
  virtual ~AsyncProcess() = default;
  virtual void AsyncPause(bool pause) = 0;
  virtual void Destroy() = 0;
};

/// Makes the two parts of behaviours by their full class names, as "AI.Behaviors.Simple.SyncProcess".
class BehaviorRegistry {
 public:
  using MakeSync = std::function<std::unique_ptr<SyncProcess>(ai_Controller&)>;
  using MakeAsync = std::function<std::unique_ptr<AsyncProcess>(ai_Controller&)>;

  /// For a static initialiser of the behaviour's own file.
  static bool Add(const std::string& type, MakeSync sync, MakeAsync async);
  /// Null when no behaviour of that class name exists.
  static std::unique_ptr<SyncProcess> Sync(const std::string& className, ai_Controller& controller);
  static std::unique_ptr<AsyncProcess> Async(const std::string& className, ai_Controller& controller);
};

}  // namespace Behaviors
}  // namespace AI
