#pragma once

#include "platform/scene/event.h"
#include "platform/scene/routine.h"
#include "platform/ui/ui_rect.h"

/// Shows a copy of its own object under another place, over the same spot of the screen and at the same
/// size: a tile that stands out above a list while it is chosen.
class UIDoubleSpawner : public platform::Component {
 public:
  static void Describe(platform::Type<UIDoubleSpawner>& type);

  /// Removes the copy shown so far; with 1, shows a new one at the end of the frame.
  void Spawn(int val);

  platform::Event<> onDuplicate;  ///< On the copy, once it stands.
  platform::Ref<platform::SceneObject> spPoint;

 private:
  platform::Routine SpawnCopy();

  platform::Ref<platform::UiRect> _rect;
};
