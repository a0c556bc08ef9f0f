#pragma once

#include "core/ui/messages/message_button.h"
#include "platform/scene/component.h"

namespace UI::Messages {

class InfoPopUP;

/// The one service for modal messages. There is no queue: each call opens a pop-up above the others.
class MessageManager : public platform::Component {
 public:
  /// Opens the template `popUpName`; its own class receives `additionalInfo`. The close button shows only
  /// when there is a `closeButtonDel`.
  static void GenerateMessage(const std::string& header, const std::string& message,
                              const std::vector<MessageButton>& messageButtons,
                              MessageDelegate closeButtonDel, float closeDisableTime,
                              const std::string& popUpName, const platform::Args& additionalInfo = {});

  /// A pop-up or a panel that holds the screen like one is open. Back belongs to it, not to the menu.
  static bool PopUpIsOpened();
  /// For a panel that is no pop-up of this service: it holds the screen until a pop-up closes.
  static void SetPopUpIsOpened(bool opened);
  /// The pop-up opened last of those still open: the one that Back closes.
  static InfoPopUP* TopPopUp();
  static void Opened(InfoPopUP& popUp);
  static void Closed(const InfoPopUP& popUp);
  static InfoPopUP* MessageObject();          ///< The pop-up that was opened last, while it lives.
  static platform::SceneObject* MesCanvas();  ///< None while no scene has a message canvas.

  static void Describe(platform::Type<MessageManager>& type);
  void OnCreate() override;
};

}  // namespace UI::Messages
