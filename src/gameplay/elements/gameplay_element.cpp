/*
 * Turns a collider's contact with a map element into a call of its behaviour's method named
 * Action. OnCreate finds or creates the behaviour for the element's type in a map that all
 * elements share. A contact then checks the layer mask, looks the method up by StringType and
 * calls it with arguments built from its parameter list. OnCreate therefore has to run before the
 * first contact, since it sets StringType and fills the shared entry.
 */
#include "gameplay/elements/gameplay_element.h"

#include "core/log/debugger.h"
#include "platform/base/names.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace GameplayElement {
namespace {

using CustomDebugger::Debugger;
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

std::map<std::string, BehaviorsInfo>& GameplayElement::Behaviors() {
  return platform::Slot<std::map<std::string, BehaviorsInfo>>();
}

std::string GameplayElement::GetBehaviorType(const std::string& StringType) {
  return "GameplayElement.Behaviors." + StringType;
}

void GameplayElement::OnCreate() {
  StringType = std::string(platform::EnumName(ElementType));
  // The index operator inserts an empty entry for a new type. If no behaviour could be created,
  // the entry stays with a null Class, the next element of that type tries again, and a contact
  // reports a missing method, not a missing behaviour.
  BehaviorsInfo& info = Behaviors()[StringType];
  if (!info.Class) info.Class = Behaviors::CreateBehavior(GetBehaviorType(StringType));
  if (info.Class && !info.Methods.contains("Action")) info.Methods = info.Class->Methods();
}

void GameplayElement::OnStart() { Object().layer = platform::LayerIndex("Trigger"); }

void GameplayElement::Contact(platform::Collider& other, const char* kind, bool withName) {
  SceneObject& sender = other.Object();
  // An object on a layer outside the mask is dropped here, before anything is logged.
  if (!Mask.Contains(sender.layer)) return;
  const std::string prefix = std::string("<GameplayElement> [") + kind + "] ";
  Debugger::Log(prefix + "My name: " + Object().name + (withName ? ":" + sender.name : ""));
  const auto found = Behaviors().find(StringType);
  if (found == Behaviors().end()) return Debugger::Error(prefix + "Behavior " + StringType + " Not Contains");
  const auto action = found->second.Methods.find("Action");
  if (action == found->second.Methods.end())
    return Debugger::Error(prefix + "Method Action Not Contains For Behavior " + StringType);
  action->second.call(BuildParameters(action->second.parameters, sender));
}

// Gives exactly one argument per parameter, in the declared order. Parameters (Transform
// senderTrans, Float) become the contacting object followed by TransmitData.Float.
platform::Args GameplayElement::BuildParameters(const std::vector<Behaviors::Parameter>& parameters,
                                                SceneObject& other) const {
  using Behaviors::ParameterType;
  SceneObject& self = Object();
  platform::Args arguments;
  for (const Behaviors::Parameter& parameter : parameters) {
    switch (parameter.type) {
      case ParameterType::Integer:
        arguments.emplace_back(TransmitData.Integer);
        break;
      case ParameterType::Float:
        arguments.emplace_back(TransmitData.Float);
        break;
      case ParameterType::Vector:
        // A vector parameter named exactly "Position" gets where the element stands at the moment
        // of contact; under another name it gets the configured vector.
        arguments.emplace_back(parameter.name == "Position" ? self.Position() : TransmitData.Vector);
        break;
      case ParameterType::Transform:
        arguments.emplace_back(parameter.name == "selfTrans"     ? Ref<SceneObject>(&self)
                               : parameter.name == "senderTrans" ? Ref<SceneObject>(&other)
                                                                 : TransmitData.Trans);
        break;
      case ParameterType::Object:
        arguments.emplace_back(Ref<SceneObject>(&self));
        break;
      case ParameterType::Other:
        // An empty argument holds the place, so that the arguments after it still line up with
        // their parameters.
        arguments.emplace_back();
        break;
    }
  }
  return arguments;
}

}  // namespace GameplayElement
