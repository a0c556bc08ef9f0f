/*
 * Gives the rest of the program static access to the message canvas and its load panel. The marker
 * keeps its object across scene loads, and the static calls look it up anew each time.
 */
#include "core/ui/messages/message_canvas_marker.h"

#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace UI::Messages {
namespace {

// Does nothing without a marker or a panel, so callers can switch the load screen without checking
// for a canvas.
void ShowLoadPanel(bool shown) {
  if (MessageCanvasMarker* marker = MessageCanvasMarker::Instance(); marker && marker->loadPanel) {
    marker->loadPanel->SetActive(shown);
  }
}

}  // namespace

VELTO_COMPONENT(MessageCanvasMarker);

void MessageCanvasMarker::Describe(platform::Type<MessageCanvasMarker>& type) {
  type.Field("loadPanel", &MessageCanvasMarker::loadPanel)
      .Method("EnableLoadScreen", &MessageCanvasMarker::EnableLoadScreen)
      .Method("DisableLoadScreen", &MessageCanvasMarker::DisableLoadScreen);
}

MessageCanvasMarker* MessageCanvasMarker::Instance() { return platform::Singleton<MessageCanvasMarker>(); }

void MessageCanvasMarker::EnableLoadScreen() { ShowLoadPanel(true); }
void MessageCanvasMarker::DisableLoadScreen() { ShowLoadPanel(false); }

void MessageCanvasMarker::OnStart() { Object().KeepAcrossScenes(); }

}  // namespace UI::Messages
