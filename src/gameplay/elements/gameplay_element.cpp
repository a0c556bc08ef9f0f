#include "gameplay/elements/gameplay_element.h"

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/log/debugger.h"
#include "platform/base/format.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace GameplayElement {
namespace {

using CustomDebugger::Debugger;
using GlobalEventSystem::ges_Main;
namespace Keys = GlobalEventSystem::Keys;
using platform::Ref;
using platform::SceneObject;

}  // namespace

VELTO_COMPONENT(GameplayElement);

void TransmitDataClass::Describe(platform::Type<TransmitDataClass>& type) {
  type.Field("Integer", &TransmitDataClass::Integer)
      .Field("Float", &TransmitDataClass::Float)
      .Field("Vector", &TransmitDataClass::Vector)
      .Field("Trans", &TransmitDataClass::Trans);
}

void GameplayElement::Describe(platform::Type<GameplayElement>& type) {
  type.Field("ElementType", &GameplayElement::ElementType)
      .Field("Mask", &GameplayElement::Mask)
      .Field("TransmitData", &GameplayElement::TransmitData);
}

void GameplayElement::OnStart() { Object().layer = platform::LayerIndex("Trigger"); }

void GameplayElement::Contact(platform::Collider& other, const char* kind) {
  SceneObject& sender = other.Object();
  if (!Mask.Contains(sender.layer)) return;
  Debugger::Log(std::string("<GameplayElement> [") + kind + "] My name: " + Object().name + ":" +
                sender.name);
  Action(sender);
}

void GameplayElement::Action(SceneObject& sender) {
  switch (ElementType) {
    case Type::Start:
      return;
    case Type::Finish:
      return ges_Main::Call(Keys::kFinishTrigger, {Ref<SceneObject>(&sender)});
    case Type::Respawn:
      Debugger::Log("<GameplayElement.Behaviors> [Action] Respawn Point Reached; " +
                    platform::ToText(platform::Value(Object().Position())));
      return ges_Main::Call(Keys::kRespawnTrigger, {Ref<SceneObject>(&Object())});
    case Type::Lift:
      return ges_Main::Call(Keys::kLiftTrigger, {TransmitData.Vector, Ref<SceneObject>(&sender)});
    case Type::Teleport:
      return ges_Main::Call(Keys::kTeleportTrigger, {TransmitData.Trans});
    case Type::Deadly:
      Debugger::Log("DeadlyTrigger");
      return ges_Main::Call(Keys::kDeadlyTrigger);
  }
}

}  // namespace GameplayElement
