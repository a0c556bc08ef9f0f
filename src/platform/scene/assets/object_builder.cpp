/*
 * Builds live objects from expanded data in two passes: Build creates the dormant tree and
 * attaches components, then the constructor fills their fields. Wake starts them; a builder
 * destroyed before that takes its objects out again. Copy runs the same path on the data that an
 * object remembers, lays the original's present state over the result with TakeState, and wakes
 * it.
 */
#include "platform/scene/assets/object_builder.h"

#include <algorithm>

#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace platform {

// It delegates so that the destructor runs when the data turns out to be broken.
ObjectBuilder::ObjectBuilder(const std::string& file, std::span<const Json> objects, SceneObject* parent,
                             std::shared_ptr<const void> owner)
    : ObjectBuilder() {
  file_ = file;
  owner_ = std::move(owner);
  std::vector<Built> built;
  for (const Json& data : objects) Build(data, parent, file, built);

  // Fields come last, so that they can name any object or component.
  for (const auto& [object, data, origin] : built) {
    const ReadSource source{origin, true, object, &roots_};
    const Reader components((*data)["components"], source);
    if (components.Data().IsNull()) continue;
    std::size_t index = 0;
    components.ForEachMember([&, owner = object](const std::string&, const Reader& fields) {
      // The nth member belongs to the nth component because ReadObject attached them in this same
      // order, so both loops must go through the members alike.
      ReadFields(fields, Instance::Of(*owner->components_[index++]));
    });
  }
}

ObjectBuilder::~ObjectBuilder() {
  if (awake_) return;
  for (SceneObject* root : roots_) {
    // Unlinked from its siblings first, so that their list keeps no pointer to a freed object.
    std::erase(root->Siblings(), root);
    Slot<World>().Free(*root);
  }
}

void ObjectBuilder::Wake() {
  // Set first: once waking has begun, the destructor leaves the objects alone even if a step below
  // throws.
  awake_ = true;
  std::vector<Component*> components;
  for (SceneObject* root : roots_) root->SpreadActivity(components);
  SceneObject::Wake(components);
}

void ObjectBuilder::Build(const Json& data, SceneObject* parent, const std::string& origin,
                          std::vector<Built>& built) {
  SceneObject& object = SceneObject::CreateDormant(data["name"].String(), parent);
  // Build goes depth first, so if the object lies under a listed root, it is the last one;
  // checking that one is enough.
  if (roots_.empty() || !object.IsWithin(*roots_.back())) roots_.push_back(&object);
  const Json* from = data.Find("$template");
  const std::string place = from ? file_ + " (template " + from->String() + ")" : origin;
  built.push_back({&object, &data, place});
  // `description_` points into the owner's data, so it is set together with the owner that keeps
  // it alive. Without it, Copy refuses the object.
  if (owner_) {
    object.descriptionOwner_ = owner_;
    object.description_ = &data;
  }

  const ReadSource source{place, true, &object};
  ReadObject(Reader(data, source), object);
  for (const Json& child : data["children"].Items()) Build(child, &object, place, built);
}

void ObjectBuilder::ReadObject(const Reader& reader, SceneObject& object) {
  reader.ForEachMember([&](const std::string& key, const Reader& value) {
    if (key == "position") {
      object.position_ = value.As<Vec3>();
    } else if (key == "rotation") {
      object.rotation_ = value.As<Quat>();
    } else if (key == "scale") {
      object.scale_ = value.As<Vec3>();
    } else if (key == "active") {
      object.active_ = value.As<bool>();
    } else if (key == "layer") {
      object.layer = LayerIndex(value.Text());
    } else if (key == "tag") {
      object.tag = value.Text();
    } else if (key == "components") {
      value.ForEachMember([&](const std::string& name, const Reader& fields) {
        const TypeInfo* type = TypeRegistry::FindComponent(name);
        if (!type || !type->create) fields.Fail("there is no such component");
        object.Attach(*type);
      });
    } else if (key != "name" && key != "children") {
      value.Fail("an object has no such field");
    }
  });
}

SceneObject& ObjectBuilder::Copy(const SceneObject& original, SceneObject* parent,
                                 const std::function<void(SceneObject&)>& prepare) {
  if (!original.description_)
    throw ReadError(original.Path() + " was made by code, and only an object built from data can be copied");
  ObjectBuilder builder("a copy of " + original.Path(), {original.description_, 1}, parent,
                        original.descriptionOwner_);
  SceneObject& copy = *builder.Roots().front();
  // State is taken before `prepare`, so what `prepare` changes stands. If either throws, the
  // builder's destructor removes the copy.
  builder.TakeState(original, copy);
  if (prepare) prepare(copy);
  builder.Wake();

  for (const SceneObject* child : original.children_) {
    // Children built from the same data share its address. One that the copy lacks was added from
    // other data and gets a Copy of its own, once its new parent has been woken.
    const bool fromData = std::ranges::any_of(copy.children_, [child](const SceneObject* made) {
      return made->description_ == child->description_;
    });
    if (child->description_ && !fromData && !child->doomed_) Copy(*child, &copy);
  }
  return copy;
}

// The copy is dormant: children that the original has lost since it was built are removed unseen.
void ObjectBuilder::TakeState(const SceneObject& original, SceneObject& copy) {
  copy.name = original.name;
  copy.tag = original.tag;
  copy.layer = original.layer;
  copy.position_ = original.position_;
  copy.rotation_ = original.rotation_;
  copy.scale_ = original.scale_;
  copy.active_ = original.active_;

  const ReadSource source{file_, false, &copy, &roots_};
  for (std::size_t i = 0; i < copy.components_.size() && i < original.components_.size(); ++i) {
    Component& from = *original.components_[i];
    Component& to = *copy.components_[i];
    // Components are paired by position, and the original's may have changed since it was built,
    // so a pair of different types is passed over.
    if (&from.Info() != &to.Info()) continue;
    const Json fields = WriteFields(Instance::Of(from));
    ReadFields(Reader(fields, source), Instance::Of(to));
  }

  // Goes through a copy of the list, because the loop may erase from `children_`.
  for (SceneObject* child : std::vector(copy.children_)) {
    const auto same = [child](const SceneObject* kept) {
      return kept->description_ == child->description_ && !kept->doomed_;
    };
    // Matched by data and not by name, so a child renamed since it was built is still found; a
    // doomed one counts as lost.
    const auto kept = std::ranges::find_if(original.children_, same);
    if (kept != original.children_.end()) {
      TakeState(**kept, *child);
    } else {
      std::erase(copy.children_, child);
      Slot<World>().Free(*child);
    }
  }
}

}  // namespace platform
