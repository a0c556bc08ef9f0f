#pragma once

#include <functional>

#include "gameplay/character/camera/view_type.h"
#include "gameplay/play/spectator_target.h"

namespace CharacterModule {
class CameraManager;
class CharacterInputController;
}  // namespace CharacterModule

namespace Gameplay {

/// Lets a player who is out watch one who still plays: through that player's eyes, or from behind it with
/// this player's own camera. Every client hears who watches, so that nobody watches a watcher.
class SpectatorController : public SpectatorTarget {
 public:
  static void Describe(platform::Type<SpectatorController>& type);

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
  CharacterModule::CameraManager* CameraManager();

  platform::Ref<CharacterModule::CameraManager> _camManager;
  platform::Ref<CharacterModule::CharacterInputController> _inputController;
  platform::Ref<SpectatorTarget> currentTarget;
};

}  // namespace Gameplay
