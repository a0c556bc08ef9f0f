/*
 * Keeps a tree of objects, each with a local place, an activity flag and components, and passes
 * changes of place and activity down it. A move only marks matrices as stale, and LocalToWorld
 * computes them again when asked. A change of activity first gathers the components it affects and
 * wakes them once the flags below have settled. Attach and Detach keep `components_`, `kinds_` and
 * `moveListeners_` in step.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/scene/types/type.h"
#include "platform/scene/types/watched.h"
#include "platform/scene/world.h"

namespace platform {

void SceneObject::Describe(Type<SceneObject>& type) {
  type.Method("SetActive", &SceneObject::SetActive)
      .Method(
          "ToggleActive", +[](SceneObject& object) { object.SetActive(!object.Active()); })
      .Method("Destroy", &SceneObject::Destroy)
      .Method("SetPosition", &SceneObject::SetPosition)
      .Method("SetLocalPosition", &SceneObject::SetLocalPosition)
      .Method("SetLocalEuler", &SceneObject::SetLocalEuler)
      .Method("SetLocalScale", &SceneObject::SetLocalScale)
      .Method(
          "SetLayer", +[](SceneObject& object, const std::string& name) { object.layer = LayerIndex(name); });
}

SceneObject& SceneObject::Create(std::string name, SceneObject* parent) {
  SceneObject& object = CreateDormant(std::move(name), parent);
  object.RefreshActivity();
  return object;
}

// `activeInHierarchy_` stays false although `active_` is true, so that a later RefreshActivity can
// see a change and wake the components attached in between.
SceneObject& SceneObject::CreateDormant(std::string name, SceneObject* parent) {
  SceneObject& object = Slot<World>().Adopt(std::unique_ptr<SceneObject>(new SceneObject));
  object.name = std::move(name);
  object.parent_ = parent;
  object.layer = parent ? parent->layer : 0;
  object.placeWatched_ = parent && parent->placeWatched_;
  object.Siblings().push_back(&object);
  return object;
}

void SceneObject::Destroy() {
  // A second call finds `doomed_` set and does not doom the object twice.
  if (!std::exchange(doomed_, true)) Slot<World>().Doom(*this);
}

void SceneObject::KeepAcrossScenes() {
  // Below a parent it would count as doomed along with that parent.
  SetParent(nullptr);
  kept_ = true;
}

std::string SceneObject::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

void SceneObject::SetActive(bool active) {
  if (std::exchange(active_, active) != active) RefreshActivity();
}

void SceneObject::RefreshActivity() {
  std::vector<Component*> affected;
  SpreadActivity(affected);
  Wake(affected);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
  const bool active = active_ && (!parent_ || parent_->activeInHierarchy_);
  // The children depend on this result alone, so an unchanged one ends the descent: switching off
  // a parent skips what lies below a child that was already off.
  if (std::exchange(activeInHierarchy_, active) == active) return;
  for (const auto& component : components_) {
    if (!active) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (SceneObject* child : children_) child->SpreadActivity(affected);
}

std::vector<SceneObject*>& SceneObject::Siblings() const {
  return parent_ ? parent_->children_ : Slot<World>().roots_;
}

void SceneObject::SetParent(SceneObject* parent, bool keepWorldPlace) {
  if (parent == parent_) return;
  if (parent && parent->IsWithin(*this)) throw std::invalid_argument(Path() + " cannot be its own ancestor");
  // Read before the parent changes, for these are computed through `parent_`.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = Scale();

  // Siblings follows `parent_`, so the object leaves the old list before the change and joins the
  // new one after it.
  std::erase(Siblings(), this);
  parent_ = parent;
  Siblings().push_back(this);
  PlaceChanged();
  // What a screen lays out may have come or gone, and what comes below a watched object is watched too.
  MarkWatchedChange();
  if (parent && parent->placeWatched_) WatchPlaceBelow();
  // The same world place needs new local values: a world scale of 1 below a parent scaled by 2
  // becomes a local 0.5.
  if (keepWorldPlace) {
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(parent ? scale / parent->Scale() : scale);
  }
  RefreshActivity();
}

int SceneObject::SiblingIndex() const {
  return static_cast<int>(std::ranges::find(Siblings(), this) - Siblings().begin());
}

void SceneObject::SetSiblingIndex(int index) {
  std::vector<SceneObject*>& siblings = Siblings();
  const auto before = std::ranges::find(siblings, this) - siblings.begin();
  std::erase(siblings, this);
  // Counted without the object itself: A moved to 1 in A, B, C gives B, A, C, and an index of 2 or
  // more puts it last.
  const int at = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + at, this);
  if (placeWatched_ && at != before) MarkWatchedChange();
}

SceneObject* SceneObject::Find(std::string_view path) const { return FindNearest(children_, path); }

void SceneObject::SetLocalPosition(Vec3 position) {
  if (std::exchange(position_, position) != position) PlaceChanged();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  if (std::exchange(rotation_, rotation) != rotation) PlaceChanged();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) PlaceChanged();
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ ? parent_->PointToLocal(position) : position);
}

void SceneObject::SetRotation(Quat rotation) {
  SetLocalRotation(glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation));
}

Vec3 SceneObject::PointToLocal(Vec3 point) const { return glm::inverse(LocalToWorld()) * Vec4(point, 1); }

const Mat4& SceneObject::LocalToWorld() const {
  // The flag is cleared here and, through the parent's call, in the stale ancestors too, so a
  // current matrix does not rest on a stale one.
  if (std::exchange(moved_, false)) {
    localToWorld_ = Compose(position_, rotation_, scale_);
    if (parent_) localToWorld_ = parent_->LocalToWorld() * localToWorld_;
  }
  return localToWorld_;
}

void SceneObject::WatchPlaceBelow() {
  placeWatched_ = true;
  for (SceneObject* child : children_) child->WatchPlaceBelow();
}

void SceneObject::PlaceChanged() {
  MarkMoved();
  if (placeWatched_) MarkWatchedChange();
}

void SceneObject::MarkMoved() {
  // What lies below a stale object is stale already, so the walk can stop. OnMoved is thus not
  // heard again until the matrix has been read.
  if (std::exchange(moved_, true)) return;
  // An index survives OnMoved adding a component, which may move the vector's storage.
  for (std::size_t i = 0; moveListeners_ > 0 && i < components_.size(); ++i) {
    if (components_[i]->running_) components_[i]->OnMoved();
  }
  for (SceneObject* child : children_) child->MarkMoved();
}

Component& SceneObject::Attach(const TypeInfo& type) {
  Component& component = *components_.emplace_back(type.create());
  kinds_.push_back(type.index);
  if (type.hearsMoves) ++moveListeners_;
  component.object_ = this;
  component.info_ = &type;
  component.typeIndex_ = type.index;
  Slot<World>().Index(component);
  return component;
}

void SceneObject::Detach(const Component& component) {
  for (std::size_t i = 0; i < components_.size(); ++i) {
    if (components_[i].get() != &component) continue;
    // Read before the erase, which destroys what `component` refers to.
    if (component.Info().hearsMoves) --moveListeners_;
    components_.erase(components_.begin() + static_cast<std::ptrdiff_t>(i));
    kinds_.erase(kinds_.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

void SceneObject::Wake(const std::vector<Component*>& components) {
  // Two passes, so that the whole list has had CreateIfActive before the first SyncRunning.
  for (Component* component : components) component->CreateIfActive();
  for (Component* component : components) component->SyncRunning();
}

Component* SceneObject::Get(std::string_view typeName) const {
  for (const auto& component : components_) {
    if (component->Info().Is(typeName)) return component.get();
  }
  return nullptr;
}

bool SceneObject::Send(std::string_view method, const Args& args) {
  bool received = false;
  // GetAll returns its own list, so a called method can add components; `|=` still calls the rest
  // after one has answered.
  for (Component* component : GetAll<Component>())
    received |= CallByName(*component, method, args).has_value();
  return received;
}

}  // namespace platform
