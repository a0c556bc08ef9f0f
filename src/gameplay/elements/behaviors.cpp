/*
 * Builds the behaviours of touchable elements from their class names. Each is an `Acting` object
 * that pairs a parameter list with a function; a caller reads the list through `Methods`, fills
 * the arguments in that order and runs the call. Most of these functions raise a global event. The
 * deadly one also shows an effect before the local player's camera, and keeps it in `DeadlyState`
 * for reuse.
 */
#include "gameplay/elements/behaviors.h"

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/log/debugger.h"
#include "gameplay/character/camera/basic_camera.h"
#include "gameplay/character/camera/camera_manager.h"
#include "gameplay/elements/gameplay_element.h"
#include "gameplay/play/gameplay_manager.h"
#include "platform/base/format.h"
#include "platform/base/names.h"
#include "platform/scene/assets/template.h"
#include "platform/scene/scene_object.h"

namespace GameplayElement::Behaviors {
namespace {

using CustomDebugger::Debugger;
using GlobalEventSystem::ges_Main;
using platform::Args;
using platform::Ref;
using platform::SceneObject;
namespace Keys = GlobalEventSystem::Keys;

SceneObject* ObjectAt(const Args& args, std::size_t index) {
  const auto* object = platform::ArgAt<Ref<SceneObject>>(args, index);
  // A `Ref` that no longer holds an object gives null just like a missing argument, so callers
  // need a single check.
  return object ? object->Get() : nullptr;
}

/// A behaviour whose "Action" has the given parameters and runs `act` with the arguments built for them.
class Acting : public Behavior {
 public:
  Acting(std::vector<Parameter> parameters, std::function<void(const Args&)> act)
      : parameters_(std::move(parameters)), act_(std::move(act)) {}
  // The map holds copies, so a caller may keep it after the behaviour is gone.
  std::map<std::string, Method> Methods() override { return {{"Action", {parameters_, act_}}}; }

 private:
  std::vector<Parameter> parameters_;
  std::function<void(const Args&)> act_;
};

/// Only on the client whose own player fell: what this client owns is its local player.
void ShowDeathEffect(int effect, SceneObject* sender) {
  SceneObject* player = Gameplay::GameplayManager::LocalPlayer();
  // The sender may be a part of the player, so anything within its hierarchy counts. An effect of
  // 0 or less means none.
  if (effect <= 0 || !sender || !player || !sender->IsWithin(*player)) return;
  DeadlyState& state = Deadly();
  // The manager is looked up again only when the stored reference is empty, such as at the first
  // death.
  if (!state.CameraManager) state.CameraManager = player->Get<CharacterModule::CameraManager>();
  CharacterModule::BasicCamera* camera =
      state.CameraManager ? state.CameraManager->SelectedCamera() : nullptr;
  if (!camera) return;
  const SceneObject& view = camera->Object();
  // Two units ahead along the camera's line of sight, turned as the camera is.
  const platform::Vec3 place = view.Position() + 2.0f * view.Forward();
  const platform::Quat turn = view.Rotation();

  const auto known = state.VFXEffects.find(effect);
  if (known != state.VFXEffects.end()) {
    if (SceneObject* shown = known->second.Get()) {
      // An effect shown earlier is moved first and activated last, so it does not appear at its
      // old place.
      shown->SetPosition(place);
      shown->SetRotation(turn);
      shown->SetActive(true);
      return;
    }
    // The entry outlived its object, so it is dropped and a new object is made below. If loading
    // then fails, no dead entry stays behind.
    state.VFXEffects.erase(known);
  }
  // The enumerator's name is also the template's name, so renaming one without the other ends in
  // the error below.
  const std::string name = "VFX/" + std::string(platform::EnumName(static_cast<VFXList>(effect)));
  const platform::Template made = platform::Template::Load(name);
  if (!made) return Debugger::Error("<GameplayElement.Behaviors> [Deadly] there is no effect " + name);
  state.VFXEffects[effect] = &made.Instantiate(place, turn);
}

std::unique_ptr<Behavior> Make(const std::string& type) {
  using enum ParameterType;
  // The lambda keeps the pointer, not the text, so a key must outlive the behaviours made with it.
  const auto raise = [](const char* key) { return [key](const Args& args) { ges_Main::Call(key, args); }; };
  // Its "Action" exists but does nothing, so callers need no special case for it.
  if (type == "Start") return std::make_unique<Acting>(std::vector<Parameter>{}, [](const Args&) {});
  if (type == "Finish")
    return std::make_unique<Acting>(std::vector<Parameter>{{Transform, "senderTrans"}},
                                    raise(Keys::kFinishTrigger));
  if (type == "Respawn") {
    return std::make_unique<Acting>(std::vector<Parameter>{{Transform, "selfTrans"}}, [](const Args& args) {
      // The object serves only the log line; without one the log shows "-" and the event is raised
      // all the same.
      const SceneObject* self = ObjectAt(args, 0);
      Debugger::Log("<GameplayElement.Behaviors> [Action] Respawn Point Reached; " +
                    (self ? platform::ToText(platform::Value(self->Position())) : std::string("-")));
      ges_Main::Call(Keys::kRespawnTrigger, args);
    });
  }
  if (type == "Lift") {
    return std::make_unique<Acting>(std::vector<Parameter>{{Vector, "speed"}, {Transform, "senderTrans"}},
                                    raise(Keys::kLiftTrigger));
  }
  if (type == "Teleport")
    return std::make_unique<Acting>(std::vector<Parameter>{{Transform, "target"}},
                                    raise(Keys::kTeleportTrigger));
  if (type == "Deadly") {
    return std::make_unique<Acting>(
        std::vector<Parameter>{{Integer, "VFXEffect"}, {Transform, "senderTrans"}}, [](const Args& args) {
          Debugger::Log("DeadlyTrigger");
          // The event goes out first and without arguments, so it is raised even when
          // `ShowDeathEffect` finds nothing to show.
          ges_Main::Call(Keys::kDeadlyTrigger);
          // The indices follow the parameter list above: 0 is `VFXEffect` and 1 is `senderTrans`,
          // so the two must change together. A missing number becomes 0, which shows no effect.
          const int* effect = platform::ArgAt<int>(args, 0);
          ShowDeathEffect(effect ? *effect : 0, ObjectAt(args, 1));
        });
  }
  if (type == "CollectItem")
    return std::make_unique<Acting>(std::vector<Parameter>{{Vector, "speed"}}, [](const Args&) {});
  return nullptr;
}

}  // namespace

std::unique_ptr<Behavior> CreateBehavior(const std::string& className) {
  constexpr std::string_view kSpace = "GameplayElement.Behaviors.";
  if (!className.starts_with(kSpace)) return nullptr;
  // With the prefix cut off, "GameplayElement.Behaviors.Finish" is looked up as "Finish"; a name
  // that `Make` does not list gives null.
  return Make(className.substr(kSpace.size()));
}

// Handed out by reference, so what `ShowDeathEffect` stores is there for its next call.
DeadlyState& Deadly() { return platform::Slot<DeadlyState>(); }

}  // namespace GameplayElement::Behaviors
