#pragma once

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

/// A start, finish, checkpoint, lift, teleport or deadly zone of a map. A contact of an object on one of
/// its layers becomes an event on the global bus; the scene routes it to whoever acts on it.
class GameplayElement : public platform::Component, public platform::ContactListener {
 public:
  static void Describe(platform::Type<GameplayElement>& type);

  void OnStart() override;
  void OnTriggerEnter(platform::Collider& other) override { Contact(other, "OnTriggerEnter"); }
  void OnCollisionEnter(platform::Collider& other) override { Contact(other, "OnCollisionEnter"); }

  Type ElementType = Type::Start;
  platform::LayerMask Mask = platform::LayerMask::Only(platform::LayerIndex("Player"));
  TransmitDataClass TransmitData;

 private:
  void Contact(platform::Collider& other, const char* kind);
  void Action(platform::SceneObject& sender);
};

}  // namespace GameplayElement
