#pragma once

#include <span>

#include "platform/scene/scene_object.h"
#include "platform/scene/types/reader.h"

namespace platform {

/// Makes objects from their expanded data. They lie dormant until `Wake`, and are removed again when it
/// never comes, so a broken asset leaves nothing behind.
class ObjectBuilder {
 public:
  ObjectBuilder(const std::string& file, std::span<const Json> objects, SceneObject* parent);
  ~ObjectBuilder();

  const std::vector<SceneObject*>& Roots() const { return roots_; }
  void Wake();

 private:
  struct Built {
    SceneObject* object;
    const Json* data;
    std::string origin;
  };

  ObjectBuilder() = default;
  void Build(const Json& data, SceneObject* parent, const std::string& origin, std::vector<Built>& built);
  void ReadObject(const Reader& reader, SceneObject& object);

  std::string file_;
  std::vector<SceneObject*> roots_;
  bool awake_ = false;
};

}  // namespace platform
