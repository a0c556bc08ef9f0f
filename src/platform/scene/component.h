#pragma once

#include <cstddef>
#include <functional>

#include "platform/scene/ref.h"
#include "platform/scene/routine.h"

namespace platform {

class SceneObject;
struct TypeInfo;
template <class T>
class Type;

/// A piece of behaviour on a scene object. A subclass lists what assets may set and call in
/// `static void Describe(Type<T>&)`, and registers with `VELTO_COMPONENT(T)`; both need types/type.h.
class Component : public Entity {
 public:
  static void Describe(Type<Component>& type);

  SceneObject& Object() const { return *object_; }       ///< Not yet there in a constructor.
  bool HasObject() const { return object_ != nullptr; }  ///< False only for one made outside any object.
  const TypeInfo& Info() const { return *info_; }
  std::size_t TypeIndex() const { return typeIndex_; }  ///< The small number of `Info()`.

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Running() const { return running_; }  ///< Enabled, on an object that is active in its hierarchy.
  void Destroy();                            ///< Removes only this component, at the end of the frame.

  /// Runs a routine up to its first wait. It stops when the object is deactivated or the component is
  /// destroyed, but not when the component is disabled. On an inactive object nothing starts.
  RoutineId StartRoutine(Routine routine);
  RoutineId After(double seconds, std::function<void()> action);
  void StopRoutine(RoutineId id);
  void StopRoutines() { ++routineEpoch_; }
  bool IsRoutineRunning(RoutineId id) const;

  /// Once, when the object is first active, also for a disabled component. All fields have been read.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first update, when everything that was loaded with it has been created.
  virtual void OnStart() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  ///< Only after `OnCreate`.
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}
  /// The object's place in the world is about to be stale. Only take a note: it comes once until the
  /// place is next read, so that what stands still costs nothing.
  virtual void OnMoved() {}
  /// One of its `Watched` fields was given a new value.
  virtual void OnFieldChanged() {}

 private:
  friend class RoutineScheduler;
  friend class SceneObject;
  friend class World;

  void CreateIfActive();
  void SyncRunning();
  void Notify(void (Component::*callback)());

  SceneObject* object_ = nullptr;
  const TypeInfo* info_ = nullptr;
  std::size_t typeIndex_ = 0;
  int routineEpoch_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool destroyed_ = false;
};

}  // namespace platform
