#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/base/value.h"
#include "platform/scene/app.h"
#include "platform/scene/component.h"
#include "platform/scene/component_cast.h"
#include "platform/scene/layers.h"

namespace platform {

class Json;
template <class T>
const TypeInfo& TypeOf();

/// A named place in the hierarchy of a scene that carries components.
class SceneObject : public Entity {
 public:
  /// What wires can call on "Object".
  static void Describe(Type<SceneObject>& type);

  /// A new, active object: the last child of `parent`, or a root of the current scene.
  static SceneObject& Create(std::string name, SceneObject* parent = nullptr);
  void Destroy();  ///< With its children, at the end of the frame.
  bool Doomed() const { return doomed_ || (parent_ && parent_->Doomed()); }
  void KeepAcrossScenes();  ///< Makes it a root that outlives scene loads.

  std::string name;
  std::string tag;
  int layer = 0;
  int Id() const { return id_; }  ///< Unique in the app, and rising.
  std::string Path() const;       ///< "Root/Child/This"

  bool Active() const { return active_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  SceneObject* Parent() const { return parent_; }
  SceneObject& Root() { return parent_ ? parent_->Root() : *this; }
  bool IsWithin(const SceneObject& other) const {
    return this == &other || (parent_ && parent_->IsWithin(other));
  }
  void SetParent(SceneObject* parent, bool keepWorldPlace = true);
  /// Copy the list before a loop that adds or moves children.
  const std::vector<SceneObject*>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  ///< Beyond the end means last.
  /// The nearest object below this one with that name; "A/B" is the nearest B below the nearest A.
  SceneObject* Find(std::string_view path) const;

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  void SetLocalScale(Vec3 scale);
  /// Counts each change of its own place, parent or order among its siblings as a watched change: for an
  /// object whose place on a screen is laid out and touched. What is made or put below it is watched too.
  void WatchPlace(bool watched) { placeWatched_ = watched; }

  const Mat4& LocalToWorld() const;
  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const { return parent_ ? parent_->Rotation() * rotation_ : rotation_; }
  Vec3 Euler() const { return ToEuler(Rotation()); }
  Vec3 Scale() const { return parent_ ? parent_->Scale() * scale_ : scale_; }
  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }
  Vec3 PointToWorld(Vec3 point) const { return LocalToWorld() * Vec4(point, 1); }
  Vec3 PointToLocal(Vec3 point) const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  void LookAt(Vec3 point) { SetRotation(LookRotation(point - Position())); }

  /// Adds a component; `setUp` can fill its fields before it is created. Needs types/type.h.
  template <class T, class SetUp = void (*)(T&)>
  T& Add(SetUp setUp = [](T&) {}) {
    T& component = static_cast<T&>(Attach(TypeOf<T>()));
    setUp(component);
    Wake({&component});
    return component;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
  /// The type index of each of `Components()`, in their order. Searches read these, which lie together,
  /// instead of each component.
  const std::vector<std::size_t>& ComponentKinds() const { return kinds_; }
  Component* Get(std::string_view typeName) const;

  // `T` is a component or an interface that components implement. Disabled components count.
  template <class T>
  T* Get() const {
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
      if (IsKind<T>(kinds_[i], *components_[i])) return CastKnown<T>(components_[i].get());
    }
    return nullptr;
  }
  template <class T>
  T* GetInParents() const {  ///< This object first.
    T* found = Get<T>();
    return found || !parent_ ? found : parent_->GetInParents<T>();
  }
  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> all;
    Collect(all, false, false);
    return all;
  }
  template <class T>
  std::vector<T*> GetAllBelow(bool includeInactive = false) const {  ///< This object first.
    std::vector<T*> all;
    Collect(all, true, includeInactive);
    return all;
  }
  template <class T>
  T* GetBelow(bool includeInactive = false) const {
    const std::vector<T*> all = GetAllBelow<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }

  /// Calls the described method of that name on each component whose method fits the arguments.
  /// Says whether there was one.
  bool Send(std::string_view method, const Args& args = {});

  /// Whether it was built from the data of an asset, so that `Clone` can copy it.
  bool Described() const { return description_ != nullptr; }

 private:
  friend class ObjectBuilder;
  friend class World;

  SceneObject() = default;
  static SceneObject& CreateDormant(std::string name, SceneObject* parent);
  Component& Attach(const TypeInfo& type);
  static void Wake(const std::vector<Component*>& components);
  std::vector<SceneObject*>& Siblings() const;
  void RefreshActivity();
  void SpreadActivity(std::vector<Component*>& affected);
  void MarkMoved();
  void PlaceChanged();
  void WatchPlaceBelow();
  void Detach(const Component& component);

  template <class T>
  void Collect(std::vector<T*>& all, bool below, bool includeInactive) const {
    for (std::size_t i = 0; i < kinds_.size(); ++i) {
      if (IsKind<T>(kinds_[i], *components_[i])) all.push_back(CastKnown<T>(components_[i].get()));
    }
    for (const SceneObject* child : children_) {
      if (below && (includeInactive || child->active_)) child->Collect(all, below, includeInactive);
    }
  }

  int id_ = 0;
  // What a move that is passed down reads, side by side: a move reaches every object below a moving one,
  // whose memory the last picture has mostly pushed out of the caches.
  mutable bool moved_ = true;
  bool placeWatched_ = false;
  /// Of its components, those that hear of moves: an object without one passes a move on to its children
  /// without looking at its components.
  int moveListeners_ = 0;
  std::vector<SceneObject*> children_;
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::size_t> kinds_;  ///< Of `components_`, in step with it.
  Vec3 position_;
  Quat rotation_;
  Vec3 scale_{1};
  mutable Mat4 localToWorld_;
  bool active_ = true;
  bool activeInHierarchy_ = false;
  bool kept_ = false;
  bool doomed_ = false;
  std::shared_ptr<const void> descriptionOwner_;  ///< Keeps `description_` alive.
  const Json* description_ = nullptr;
};

}  // namespace platform
