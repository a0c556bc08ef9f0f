#pragma once

#include <functional>
#include <map>
#include <unordered_map>

#include "platform/scene/scene_object.h"

namespace platform {

/// Owns the objects of all loaded scenes and drives their components.
class World {
 public:
  const std::vector<SceneObject*>& Roots() const { return roots_; }
  /// The components on active objects, oldest object first, of each type for which `isKind` holds. It is
  /// given the type's index and one of its components.
  using KindTest = std::function<bool(std::size_t typeIndex, Component& sample)>;
  std::vector<Component*> Select(const KindTest& isKind, bool includeInactive = false) const;

 private:
  friend class App;
  friend class Component;
  friend class ObjectBuilder;
  friend class SceneObject;
  friend class Scenes;

  /// Started components that want a call every frame, by their type's order.
  using CallList = std::map<int, std::vector<Ref<Component>>>;

  SceneObject& Adopt(std::unique_ptr<SceneObject> object);
  void Index(Component& component);
  void QueueStart(Component& component) { unstarted_.emplace_back(&component); }
  void Doom(SceneObject& object) { doomedObjects_.emplace_back(&object); }
  void Doom(Component& component) { doomedComponents_.emplace_back(&component); }
  void DoomAllButKept(const std::vector<SceneObject*>& roots);

  void StartPending();
  void Update() { Call(updates_, &Component::OnUpdate); }
  void LateUpdate() { Call(lateUpdates_, &Component::OnLateUpdate); }
  void Call(CallList& list, void (Component::*callback)());
  void NotifyPause(bool paused);
  void DestroyDoomed();
  void Retire(const std::vector<Component*>& components);
  void Free(SceneObject& object);
  void Quit();

  std::unordered_map<int, std::unique_ptr<SceneObject>> objects_;
  std::vector<SceneObject*> roots_;
  std::vector<std::vector<Component*>> byType_;
  std::vector<Ref<Component>> unstarted_;
  CallList updates_;
  CallList lateUpdates_;
  std::vector<Ref<SceneObject>> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
  int lastId_ = 0;
};

/// Searches `objects` and then, level by level, what is below them; see `SceneObject::Find`.
SceneObject* FindNearest(const std::vector<SceneObject*>& objects, std::string_view path);

/// An object of the loaded scenes by name or path, active or not.
inline SceneObject* FindObject(std::string_view path) { return FindNearest(Slot<World>().Roots(), path); }

/// Every `T` (a component or an interface) on the active objects of the loaded scenes.
template <class T>
std::vector<T*> FindAll(bool includeInactive = false) {
  std::vector<T*> all;
  const auto isKind = [](std::size_t typeIndex, Component& sample) { return IsKind<T>(typeIndex, sample); };
  for (Component* component : Slot<World>().Select(isKind, includeInactive)) all.push_back(As<T>(component));
  return all;
}

template <class T>
T* FindFirst(bool includeInactive = false) {
  const std::vector<T*> all = FindAll<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

/// The first `T` of the loaded scenes, remembered until it is destroyed; null while there is none.
template <class T>
T* Singleton() {
  struct Remembered {
    Ref<T> instance;
  };
  Ref<T>& instance = Slot<Remembered>().instance;
  if (!instance) instance = FindFirst<T>();
  return instance;
}

}  // namespace platform
