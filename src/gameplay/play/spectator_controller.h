#pragma once

#include <functional>

#include "gameplay/character/camera/view_type.h"
#include "gameplay/play/spectator_target.h"
#include "platform/base/json.h"

namespace CharacterModule {
class CameraManager;
class CharacterInputController;
}  // namespace CharacterModule

namespace Gameplay {

/// Lets a player who is out watch one who still plays: through that player's eyes, or from behind it with
/// this player's own camera. Every client hears who watches, so that nobody watches a watcher. It sits on the
/// figure that the room sees of a player, and watches with the local body's cameras.
class SpectatorController : public SpectatorTarget {
 public:
  static void Describe(platform::Type<SpectatorController>& type);
  /// The one of this client's own player, which watches with the local body's cameras; null outside a room.
  static SpectatorController* Local();
  static void ActivateLocal(bool value);
  static void FindLocalTarget();
  /// The view button: the watcher's view while the local player watches, else the player's own.
  static void SwapLocalView();

  void ActivateSpectator(bool value);
  void OnUpdate() override;
  /// Another player, at random, when there is one.
  void FindTarget() { FindTarget({}); }
  void FindTarget(const std::function<void()>& onEmtyTargetsListAction);
  void SwapView();
  void UpdateView();
  void SelectCurrentTarget();
  void SelectTarget(SpectatorTarget* target);

  void SyncSpectatorActivation(bool state);
  void SyncSpecatorSelectTarget(int targetViewId);

  SpectatorTarget* CurrentTarget() const { return currentTarget.Get(); }

  bool activated = false;
  CharacterModule::ViewType viewType = CharacterModule::ViewType::FirstPerson;
  Helpers::BoolEventGroup onActivate;
  Helpers::BoolEventGroup noTaretAction;  ///< True while nobody is left to watch.

 private:
  /// To every client, this one included; outside a room only this one hears it.
  void SendToAll(const std::string& method, const platform::Json& argument,
                 const std::function<void()>& here);
  std::vector<SpectatorTarget*> Others() const;
  /// Its own, or for this client's own player, the local body's.
  CharacterModule::CameraManager* CameraManager();
  CharacterModule::CharacterInputController* InputController();
  /// Through another's eyes none of this player's cameras draws; from behind, its chase camera does.
  void PlaceOwnCameras();
  void ReturnOwnCameras();

  platform::Ref<CharacterModule::CameraManager> _camManager;
  platform::Ref<CharacterModule::CharacterInputController> _inputController;
  platform::Ref<SpectatorTarget> currentTarget;
};

}  // namespace Gameplay
