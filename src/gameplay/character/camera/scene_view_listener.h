#pragma once

#include <optional>

#include "gameplay/character/camera/view_type.h"
#include "platform/scene/event.h"

namespace CharacterModule {

/// Hands the scene's view to a character that was made after the scene, and so cannot be wired to it.
class SceneViewListener : public platform::Component {
 public:
  static void Describe(platform::Type<SceneViewListener>& type);
  void OnEnable() override { shown_.reset(); }
  void OnUpdate() override;

  platform::Event<ViewType> onView;  ///< In the first frame, and at each change.

 private:
  std::optional<ViewType> shown_;
};

}  // namespace CharacterModule
