#pragma once

#include "core/events/bool_event_group.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace CharacterModule {
class ViewChange;
}

namespace Gameplay {

/// A player that others may watch once they are out of the race.
class SpectatorTarget : public platform::Component {
 public:
  static void Describe(platform::Type<SpectatorTarget>& type);

  void SelectThis(bool selected) { onSelectedChange.Invoke(selected); }
  CharacterModule::ViewChange* ViewManager();
  /// Where a watching camera aims: made on first use, at `lookPointPosition` or at the player.
  platform::SceneObject& LookPoint();
  /// Removes the aim, once nobody watches from behind.
  void DropLookPoint();

  platform::Ref<platform::SceneObject> lookPointPosition;
  Helpers::BoolEventGroup onSelectedChange;  ///< Whether this is the one watched.
  bool Available = true;                     ///< Not while this player watches others.

 private:
  platform::Ref<CharacterModule::ViewChange> _viewManager;
  platform::Ref<platform::SceneObject> _lookPoint;
};

}  // namespace Gameplay
