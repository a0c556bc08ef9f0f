#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace platform {

class Reader;
struct Document;

/// An object, with its children, of which copies can be made; or none.
class Template {
 public:
  /// None when there is no such resource or it is not a template.
  static Template Load(std::string_view name);
  /// An object in the JSON form of the assets.
  static Template Parse(std::string_view text);

  explicit operator bool() const { return expanded_ != nullptr; }
  bool HasComponent(std::string_view typeName) const;  ///< On its root.
  /// The types of the components on it and on every object below it, as written; repeats included.
  std::vector<std::string> ComponentNames() const;

  /// A new copy, the last child of `parent`. `prepare` sees it before its components are created.
  SceneObject& Instantiate(SceneObject* parent = nullptr,
                           const std::function<void(SceneObject&)>& prepare = {}) const;
  SceneObject& Instantiate(Vec3 position, Quat rotation, SceneObject* parent = nullptr) const;

  /// The name of a template, or an object written in place.
  void Read(const Reader& reader);

 private:
  std::shared_ptr<const Document> expanded_;
};

/// A copy of a live object that was built from data, under `parent`: see `ObjectBuilder::Copy`.
SceneObject& Clone(const SceneObject& original, SceneObject* parent = nullptr,
                   const std::function<void(SceneObject&)>& prepare = {});

}  // namespace platform
