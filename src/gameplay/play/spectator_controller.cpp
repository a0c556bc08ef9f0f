/*
 * Lets a player watch others and keeps the clients in a room agreed on who watches whom.
 * `ActivateSpectator` and `OnUpdate` call `FindTarget` when there is no usable target; it picks
 * one from `Others` and ends in `UpdateView`, which sets the target's view, announces the choice
 * and places the local cameras. Announcements pass through `SendToAll`, whose receiving side is
 * the two `Sync` methods. The static methods serve scene controls, and find the controller that
 * belongs to this client through `Local`.
 */
#include "gameplay/play/spectator_controller.h"

#include <algorithm>

#include "gameplay/character/camera/camera_manager.h"
#include "gameplay/character/camera/view_change.h"
#include "gameplay/character/input/character_input_controller.h"
#include "gameplay/play/gameplay_manager.h"
#include "platform/base/log.h"
#include "platform/base/random_source.h"
#include "platform/realtime/views/network_view.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "session/multiplier_main_manager.h"

namespace Gameplay {

using CharacterModule::ViewType;
using MultiplierSystem::MultiplierMainManager;

VELTO_COMPONENT(SpectatorController);

void SpectatorController::Describe(platform::Type<SpectatorController>& type) {
  // The names given to `Remote` must match the strings passed to `SendToAll`, which are sent by
  // name. `FindTarget` is wrapped so that a wire can call it without a callback.
  type.Base<SpectatorTarget>()
      .Field("viewType", &SpectatorController::viewType)
      .Field("onActivate", &SpectatorController::onActivate)
      .Field("noTaretAction", &SpectatorController::noTaretAction)
      .Method("ActivateSpectator", &SpectatorController::ActivateSpectator)
      .Method(
          "FindTarget", +[](SpectatorController& self) { self.FindTarget(); })
      .Method("SwapView", &SpectatorController::SwapView)
      .Method("ActivateLocal", &SpectatorController::ActivateLocal)
      .Method("FindLocalTarget", &SpectatorController::FindLocalTarget)
      .Method("SwapLocalView", &SpectatorController::SwapLocalView)
      .Remote("SyncSpectatorActivation", &SpectatorController::SyncSpectatorActivation, platform::From::Owner)
      .Remote("SyncSpecatorSelectTarget", &SpectatorController::SyncSpecatorSelectTarget,
              platform::From::Owner);
}

// Players' objects can each carry a controller; the one whose network view is ours is the local
// one. Without a network view, an object is passed over, and the result can be null.
SpectatorController* SpectatorController::Local() {
  for (SpectatorController* spectator : platform::FindAll<SpectatorController>()) {
    const auto* view = spectator->Object().Get<platform::realtime::NetworkView>();
    if (view && view->IsMine()) return spectator;
  }
  return nullptr;
}

void SpectatorController::ActivateLocal(bool value) {
  if (SpectatorController* local = Local()) local->ActivateSpectator(value);
}

void SpectatorController::FindLocalTarget() {
  if (SpectatorController* local = Local(); local && local->activated) local->FindTarget();
}

void SpectatorController::SwapLocalView() {
  // One control serves both cases: while watching it changes the spectator's view, otherwise the
  // view of the player's own body.
  if (SpectatorController* local = Local(); local && local->activated) return local->SwapView();
  if (platform::SceneObject* player = GameplayManager::LocalPlayer()) {
    if (auto* view = player->Get<CharacterModule::ViewChange>()) view->SwapView();
  }
}

// Looks on this object first and caches what it finds. The local player's camera is borrowed only
// for an object of our own, so a remote player's controller cannot take over our camera.
CharacterModule::CameraManager* SpectatorController::CameraManager() {
  if (!_camManager) _camManager = Object().Get<CharacterModule::CameraManager>();
  if (!_camManager && MultiplierMainManager::IsMine(Object()))
    _camManager = GameplayManager::LocalPlayerCamera();
  return _camManager.Get();
}

CharacterModule::CharacterInputController* SpectatorController::InputController() {
  if (!_inputController) _inputController = Object().Get<CharacterModule::CharacterInputController>();
  // The same order as for the camera: this object first, then the local player's input if the
  // object is ours.
  platform::SceneObject* player = GameplayManager::LocalPlayer();
  if (!_inputController && player && MultiplierMainManager::IsMine(Object()))
    _inputController = player->Get<CharacterModule::CharacterInputController>();
  return _inputController.Get();
}

// Selected after the target is set, so that the chase camera starts from behind the one watched.
void SpectatorController::PlaceOwnCameras() {
  CharacterModule::CameraManager* cameras = CameraManager();
  if (!cameras || !currentTarget) return;
  // Any view but third person uses the `Remote` camera here.
  cameras->SelectCamera(viewType == ViewType::ThirdPerson ? ViewType::ThirdPerson : ViewType::Remote);
}

// Back on the player's own body, in the view that the player chose.
void SpectatorController::ReturnOwnCameras() {
  CharacterModule::CameraManager* cameras = CameraManager();
  if (!cameras) return;
  // Pointed back at its own object before the view is chosen, so that the selected camera does not
  // start from the one watched.
  cameras->SetCameraTarget(&cameras->Object());
  if (auto* own = cameras->Object().Get<CharacterModule::ViewChange>()) own->SelectView(own->LastView());
}

// A watcher who has nobody to watch yet looks for someone at once, so that the first picture is not its own.
void SpectatorController::ActivateSpectator(bool value) {
  activated = value;
  if (value && (!currentTarget || !currentTarget->Available)) {
    FindTarget({});
  } else if (value) {
    UpdateView();
  } else if (currentTarget) {
    if (CharacterModule::ViewChange* view = currentTarget->ViewManager())
      view->SelectView(ViewType::ThirdPerson);
    ReturnOwnCameras();
  }
  SendToAll("SyncSpectatorActivation", value, [&] { SyncSpectatorActivation(value); });
}

void SpectatorController::OnUpdate() {
  if (!activated) return;
  // Tried on each update while no target is usable, so `noTaretAction` can be raised repeatedly
  // until someone appears.
  if (!currentTarget || !currentTarget->Available) return FindTarget([this] { noTaretAction.Invoke(true); });
  // In the other views the look input does not turn the camera.
  if (viewType != ViewType::ThirdPerson) return;
  CharacterModule::CharacterInputController* input = InputController();
  CharacterModule::CameraManager* cameras = CameraManager();
  if (!input || !cameras) return;
  const auto look = input->variables.find(CharacterModule::VariableType::CameraLook);
  if (look != input->variables.end()) cameras->RotateCamera(look->second);
}

std::vector<SpectatorTarget*> SpectatorController::Others() const {
  std::vector<SpectatorTarget*> others = platform::FindAll<SpectatorTarget>();
  std::erase_if(others, [&](const SpectatorTarget* target) {
    // Leaves out this object itself, those not available, which include players who are
    // spectating, and those not running.
    return &target->Object() == &Object() || !target->Available || !target->Running();
  });
  return others;
}

void SpectatorController::FindTarget(const std::function<void()>& onEmtyTargetsListAction) {
  std::vector<SpectatorTarget*> candidates = Others();
  // The current target is taken out so that a search moves on to another. With A and B to watch
  // and A current, B is picked; with A alone the list is empty, A is kept and the callback runs.
  std::erase(candidates, currentTarget.Get());
  if (!candidates.empty()) {
    if (currentTarget) {
      // The old target is released before `currentTarget` is overwritten, since afterwards nothing
      // here refers to it.
      if (CharacterModule::ViewChange* view = currentTarget->ViewManager())
        view->SelectView(ViewType::ThirdPerson);
      currentTarget->DropLookPoint();
    }
    currentTarget = platform::Random().Pick(candidates);
  } else if (onEmtyTargetsListAction) {
    onEmtyTargetsListAction();
  }
  UpdateView();
}

void SpectatorController::SwapView() {
  // Switches between the first-person and third-person views; any other value stays as it is,
  // though the view is still refreshed.
  if (viewType == ViewType::FirstPerson) {
    viewType = ViewType::ThirdPerson;
  } else if (viewType == ViewType::ThirdPerson) {
    viewType = ViewType::FirstPerson;
  }
  UpdateView();
}

void SpectatorController::UpdateView() {
  if (!currentTarget) return;
  if (CharacterModule::ViewChange* view = currentTarget->ViewManager()) view->SelectView(viewType);
  SelectCurrentTarget();
  if (viewType == ViewType::ThirdPerson) {
    // The camera target has to be set before `PlaceOwnCameras` selects the camera below.
    if (CharacterModule::CameraManager* cameras = CameraManager())
      cameras->SetCameraTarget(&currentTarget->LookPoint());
  }
  PlaceOwnCameras();
}

void SpectatorController::SelectCurrentTarget() {
  if (!currentTarget) return platform::LogError("currentTarget is null");
  const auto* view = currentTarget->Object().Get<platform::realtime::NetworkView>();
  if (!view) return platform::LogError("currentTarget view is null");
  // The view's id is sent, since a pointer means nothing to another client;
  // `SyncSpecatorSelectTarget` turns it back into an object there.
  SendToAll("SyncSpecatorSelectTarget", view->ViewId(), [&] { SelectTarget(currentTarget.Get()); });
}

// A target that has just left the room is gone on arrival, and the call is passed over.
void SpectatorController::SelectTarget(SpectatorTarget* target) {
  if (!target) return;
  // Tells the rest false as well as the chosen one true, so a previous selection is cleared in the
  // same pass.
  for (SpectatorTarget* other : Others()) other->SelectThis(other == target);
}

void SpectatorController::SyncSpectatorActivation(bool state) {
  onActivate.Invoke(state);
  // A spectator cannot be watched: `Others` on each client that ran this leaves it out until it
  // stops.
  Available = !state;
}

void SpectatorController::SyncSpecatorSelectTarget(int targetViewId) {
  SelectTarget(MultiplierMainManager::GetObject<SpectatorTarget>(targetViewId));
}

// In a room the effect comes from the remote call alone, and `here` is not run. Outside one `here`
// runs before this returns, which the callers rely on, as their lambdas capture local variables by
// reference.
void SpectatorController::SendToAll(const std::string& method, const platform::Json& argument,
                                    const std::function<void()>& here) {
  if (MultiplierMainManager::IsInRoom()) {
    MultiplierMainManager::SendRPC(Object(), method, platform::realtime::RpcTarget::All, {argument});
  } else {
    here();
  }
}

}  // namespace Gameplay
