#pragma once

#include "core/ui/messages/message_button.h"
#include "core/ui/windows/show_hide_window.h"
#include "platform/scene/assets/template.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace UI::Messages {

/// One button element of a pop-up's row.
class InfoMesButtonUI : public platform::Component {
 public:
  static void Describe(platform::Type<InfoMesButtonUI>& type);

  platform::Ref<platform::Text> valueField;
  platform::Ref<platform::Button> button;
  platform::Ref<platform::Image> myRenderer;
  platform::Ref<platform::Image> valueIcon;
};

/// A modal message made by `MessageManager`. Classes for particular pop-ups read their extra arguments in
/// `UpdateFunctionality`.
class InfoPopUP : public Utility::UIElements::ShowHideWindow {
 public:
  static void Describe(platform::Type<InfoPopUP>& type);

  void Initialize(const std::string& header, const std::string& message,
                  const std::vector<MessageButton>& messageButtons, MessageDelegate closeButtonDel,
                  float closeDisableTime, const platform::Args& additionalInfo);
  /// Refused while the close is locked, unless forced.
  void Close(bool force);
  void CloseUnforced() { Close(false); }
  virtual void UpdateFunctionality(const platform::Args& /*infos*/) {}

  /// A pop-up counts as open also when it was opened as a panel, without the service.
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

  platform::Ref<platform::Text> headerField;
  platform::Ref<platform::Text> messageField;
  platform::Ref<platform::SceneObject> buttonsParent;  ///< Its first child is a pattern, never a button.
  platform::Template buttonPrefab;
  platform::Ref<platform::SceneObject> closeButton;
  platform::Ref<platform::SceneObject> closeActivateTimerObject;
  platform::Ref<platform::Text> closeActivateTimer;
  bool closeAllowed = true;
  MessageDelegate closeDelegate;

 private:
  platform::Routine CloseLock(float closeDisableTime);
  void Build(platform::SceneObject& element, const MessageButton& description);
  void ShowCountdown(bool shown);
};

}  // namespace UI::Messages
