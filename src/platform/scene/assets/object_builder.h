#pragma once

#include <functional>
#include <memory>
#include <span>

#include "platform/scene/scene_object.h"
#include "platform/scene/types/reader.h"

namespace platform {

/// Makes objects from their expanded data. They lie dormant until `Wake`, and are removed again when it
/// never comes, so a broken asset leaves nothing behind.
class ObjectBuilder {
 public:
  /// `owner` keeps the data alive, so that the objects remember what they were built from.
  ObjectBuilder(const std::string& file, std::span<const Json> objects, SceneObject* parent,
                std::shared_ptr<const void> owner = nullptr);
  ~ObjectBuilder();

  const std::vector<SceneObject*>& Roots() const { return roots_; }
  void Wake();

  /// A copy of `original` under `parent`: built again from its data, with its objects' current names, places,
  /// activity and the values of their plain fields (references and wires are those of the data). Children
  /// that code added are copied when they were built from data too. `prepare` sees the copy before its
  /// components are created. Throws `ReadError` when the original was not built from data.
  static SceneObject& Copy(const SceneObject& original, SceneObject* parent,
                           const std::function<void(SceneObject&)>& prepare = {});

 private:
  struct Built {
    SceneObject* object;
    const Json* data;
    std::string origin;
  };

  ObjectBuilder() = default;
  void Build(const Json& data, SceneObject* parent, const std::string& origin, std::vector<Built>& built);
  void ReadObject(const Reader& reader, SceneObject& object);
  void TakeState(const SceneObject& original, SceneObject& copy);

  std::string file_;
  std::shared_ptr<const void> owner_;
  std::vector<SceneObject*> roots_;
  bool awake_ = false;
};

}  // namespace platform
