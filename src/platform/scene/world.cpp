/*
 * Registers scene objects and their components, then drives the components through start, frame
 * calls and destruction. An object gets a rising id from Adopt, and a component is listed under
 * its type's index, which is what Select searches. Destroying has two phases: dooming only queues
 * a reference, and DestroyDoomed later notifies the components before it frees anything. Callbacks
 * may queue further starts or destructions, so StartPending and DestroyDoomed take a queue away
 * whole and repeat until nothing new has arrived.
 */
#include "platform/scene/world.h"

#include <algorithm>
#include <set>

#include "platform/scene/types/type_info.h"

namespace platform {

SceneObject* FindNearest(const std::vector<SceneObject*>& objects, std::string_view path) {
  const std::size_t slash = path.find('/');
  // The queue grows while it is read, hence the index instead of an iterator. For "A/B" each
  // object named "A" is asked for "B" below it; if that fails, the search goes on to the next "A".
  std::vector<SceneObject*> queue = objects;
  for (std::size_t i = 0; i < queue.size(); ++i) {
    SceneObject* object = queue[i];
    if (object->name == path.substr(0, slash)) {
      if (SceneObject* found = slash == path.npos ? object : object->Find(path.substr(slash + 1)))
        return found;
    }
    queue.insert(queue.end(), object->Children().begin(), object->Children().end());
  }
  return nullptr;
}

std::vector<Component*> World::Select(const KindTest& isKind, bool includeInactive) const {
  std::vector<Component*> selected;
  for (std::size_t type = 0; type < byType_.size(); ++type) {
    const std::vector<Component*>& components = byType_[type];
    // A list holds a single type, so its first component answers for all of them.
    if (components.empty() || !isKind(type, *components.front())) continue;
    for (Component* component : components) {
      if (!component->destroyed_ && (includeInactive || component->Object().ActiveInHierarchy())) {
        selected.push_back(component);
      }
    }
  }
  // Ids rise with age, so this puts the oldest object first; being stable, it leaves components of
  // one object in type order.
  std::ranges::stable_sort(selected, {}, [](const Component* component) { return component->Object().Id(); });
  return selected;
}

SceneObject& World::Adopt(std::unique_ptr<SceneObject> object) {
  object->id_ = ++lastId_;
  return *(objects_[lastId_] = std::move(object));
}

void World::Index(Component& component) {
  const std::size_t index = component.Info().index;
  if (index >= byType_.size()) byType_.resize(index + 1);
  byType_[index].push_back(&component);
}

void World::StartPending() {
  while (!unstarted_.empty()) {
    // Components queued by an OnStart land in the emptied member and form the next batch.
    std::vector<Ref<Component>> batch = std::exchange(unstarted_, {});
    std::erase(batch, nullptr);
    std::ranges::stable_sort(batch, {}, [](const Component* component) { return component->Info().order; });
    for (Component* component : batch) {
      // One that is not running keeps started_ false, so queueing it again can still start it; the
      // exchange drops duplicates.
      if (!component->running_ || std::exchange(component->started_, true)) continue;
      const TypeInfo& type = component->Info();
      if (type.updates) updates_[type.order].emplace_back(component);
      if (type.updatesLate) lateUpdates_[type.order].emplace_back(component);
      component->Notify(&Component::OnStart);
    }
  }
}

void World::Call(CallList& list, void (Component::*callback)()) {
  for (auto& [order, components] : list) {
    std::erase(components, nullptr);
    for (Component* component : components) {
      if (component->running_) component->Notify(callback);
    }
  }
  // Starting appends to these same lists, so it has to wait until the loops over them are done.
  StartPending();
}

void World::NotifyPause(bool paused) {
  for (Component* component : FindAll<Component>()) {
    Guarded(component->Info().name, [&] { component->OnPause(paused); });
  }
}

void World::DoomAllButKept(const std::vector<SceneObject*>& roots) {
  for (SceneObject* root : roots) {
    if (!root->kept_) root->Destroy();
  }
}

void World::DestroyDoomed() {
  while (!doomedObjects_.empty() || !doomedComponents_.empty()) {
    const std::vector<Ref<SceneObject>> objects = std::exchange(doomedObjects_, {});
    const std::vector<Ref<Component>> loose = std::exchange(doomedComponents_, {});

    std::vector<Component*> components(loose.begin(), loose.end());
    std::erase(components, nullptr);
    for (SceneObject* object : objects) {
      if (object) object->Collect(components, true, true);
    }
    // Every OnDestroy of this round runs before the first object is freed.
    Retire(components);

    for (Component* component : loose) {
      if (!component) continue;
      component->Object().Detach(*component);
    }
    for (const Ref<SceneObject>& object : objects) {
      // Already freed along with a doomed ancestor.
      if (!object) continue;
      std::erase(object->Siblings(), object.Get());
      Free(*object);
    }
  }
}

void World::Retire(const std::vector<Component*>& components) {
  std::vector<Component*> retired;
  std::set<std::size_t> types;
  for (Component* component : components) {
    // A component reached twice, by itself and through its object, is told only once.
    if (std::exchange(component->destroyed_, true)) continue;
    retired.push_back(component);
    types.insert(component->Info().index);
    component->SyncRunning();
  }
  for (Component* component : retired) {
    if (component->created_) component->Notify(&Component::OnDestroy);
  }
  for (const std::size_t type : types) {
    // These are raw pointers, which must be gone before the components are.
    std::erase_if(byType_[type], [](const Component* component) { return component->destroyed_; });
  }
}

void World::Free(SceneObject& object) {
  Retire(object.GetAll<Component>());  // What a farewell callback has added.
  while (!object.children_.empty()) {
    SceneObject* child = object.children_.back();
    object.children_.pop_back();
    Free(*child);
  }
  objects_.erase(object.id_);
}

void World::Quit() {
  for (Component* component : FindAll<Component>()) component->Notify(&Component::OnQuit);
  // An OnDestroy may create new roots, so this repeats until none is left.
  while (!roots_.empty()) {
    for (SceneObject* root : roots_) root->Destroy();
    DestroyDoomed();
  }
}

}  // namespace platform
