#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/value.h"
#include "platform/scene/ref.h"

namespace platform {
class SceneObject;
}
namespace CharacterModule {
class CameraManager;
}

namespace GameplayElement::Behaviors {

/// What an `Action` parameter is, which decides what an element fills it with.
enum class ParameterType { Integer, Float, Vector, Transform, Object, Other };

struct Parameter {
  ParameterType type;
  std::string name;
};

/// A behaviour method as the element's cache keeps it: its parameters, and how it is called.
struct Method {
  std::vector<Parameter> parameters;
  std::function<void(const platform::Args&)> call;
};

/// What one kind of element does when touched. It keeps no state of an element, so one instance serves
/// every element of its kind.
class Behavior {
 public:
  virtual ~Behavior() = default;
  virtual void Init() {}
  /// Its methods by name; every behaviour has "Action".
  virtual std::map<std::string, Method> Methods() = 0;
};

/// A new instance of the behaviour class of that full name, such as "GameplayElement.Behaviors.Finish";
/// null when the game has none.
std::unique_ptr<Behavior> CreateBehavior(const std::string& className);

/// Where the deadly element keeps its effects, which outlive scenes as entries but not as objects.
struct DeadlyState {
  std::map<int, platform::Ref<platform::SceneObject>> VFXEffects;
  platform::Ref<CharacterModule::CameraManager> CameraManager;
};
DeadlyState& Deadly();

}  // namespace GameplayElement::Behaviors
