#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace UI::Messages {

/// Marks the canvas on which pop-ups open. It outlives scene loads, so pop-ups do too.
class MessageCanvasMarker : public platform::Component {
 public:
  static void Describe(platform::Type<MessageCanvasMarker>& type);
  static MessageCanvasMarker* Instance();

  static void EnableLoadScreen();
  static void DisableLoadScreen();

  void OnStart() override;

  platform::Ref<platform::SceneObject> loadPanel;  ///< Covers everything while a long operation runs.
};

}  // namespace UI::Messages
