#include "platform/scene/assets/object_builder.h"

#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace platform {

// It delegates so that the destructor runs when the data turns out to be broken.
ObjectBuilder::ObjectBuilder(const std::string& file, std::span<const Json> objects, SceneObject* parent)
    : ObjectBuilder() {
  file_ = file;
  std::vector<Built> built;
  for (const Json& data : objects) Build(data, parent, file, built);

  // Fields come last, so that they can name any object or component.
  for (const auto& [object, data, origin] : built) {
    const ReadSource source{origin, true, object, &roots_};
    const Reader components((*data)["components"], source);
    if (components.Data().IsNull()) continue;
    std::size_t index = 0;
    components.ForEachMember([&, owner = object](const std::string&, const Reader& fields) {
      ReadFields(fields, Instance::Of(*owner->components_[index++]));
    });
  }
}

ObjectBuilder::~ObjectBuilder() {
  if (awake_) return;
  for (SceneObject* root : roots_) {
    std::erase(root->Siblings(), root);
    Slot<World>().Free(*root);
  }
}

void ObjectBuilder::Wake() {
  awake_ = true;
  std::vector<Component*> components;
  for (SceneObject* root : roots_) root->SpreadActivity(components);
  SceneObject::Wake(components);
}

void ObjectBuilder::Build(const Json& data, SceneObject* parent, const std::string& origin,
                          std::vector<Built>& built) {
  SceneObject& object = SceneObject::CreateDormant(data["name"].String(), parent);
  if (roots_.empty() || !object.IsWithin(*roots_.back())) roots_.push_back(&object);
  const Json* from = data.Find("$template");
  const std::string place = from ? file_ + " (template " + from->String() + ")" : origin;
  built.push_back({&object, &data, place});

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

}  // namespace platform
