#pragma once

#include <map>
#include <memory>
#include <string>

#include "gameplay/elements/behaviors.h"
#include "platform/physics/collider.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"

namespace GameplayElement {

enum class Type { Start, Finish, Respawn, Lift, Teleport, Deadly };
enum class VFXList { None, CartoonExplosion };

/// What an element hands to its behaviour.
struct TransmitDataClass {
  static void Describe(platform::Type<TransmitDataClass>& type);

  int Integer = 0;
  float Float = 0;
  platform::Vec3 Vector;
  platform::Ref<platform::SceneObject> Trans;
};

/// A behaviour instance and its methods, shared by all elements of a type.
struct BehaviorsInfo {
  std::shared_ptr<Behaviors::Behavior> Class;
  std::map<std::string, Behaviors::Method> Methods;
};

/// A start, finish, checkpoint, lift, teleport or deadly zone of a map. A contact of an object on one of
/// its layers becomes an event on the global bus; the scene routes it to whoever acts on it.
class GameplayElement : public platform::Component, public platform::ContactListener {
 public:
  static void Describe(platform::Type<GameplayElement>& type);

  /// The behaviours by type name, filled as elements wake and kept for the life of the game.
  static std::map<std::string, BehaviorsInfo>& Behaviors();
  /// The full name of the behaviour class of a type.
  static std::string GetBehaviorType(const std::string& StringType);

  void OnCreate() override;
  void OnStart() override;
  void OnTriggerEnter(platform::Collider& other) override { Contact(other, "OnTriggerEnter", true); }
  void OnCollisionEnter(platform::Collider& other) override { Contact(other, "OnCollisionEnter", false); }

  Type ElementType = Type::Start;
  platform::LayerMask Mask = platform::LayerMask::Only(platform::LayerIndex("Player"));
  TransmitDataClass TransmitData;
  std::string StringType;

  /// The arguments for the behaviour's method, by the type and name of each of its parameters.
  platform::Args BuildParameters(const std::vector<Behaviors::Parameter>& parameters,
                                 platform::SceneObject& other) const;

 private:
  void Contact(platform::Collider& other, const char* kind, bool withName);
};

}  // namespace GameplayElement
