#pragma once

#include <string>
#include <vector>

#include "platform/base/color.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "session/room_type.h"

namespace platform {
class InputField;
class ScrollView;
class Text;
}  // namespace platform

namespace MultiplierSystem::ChatSystem {

/// The chat window: the room's messages, each under its sender's colour, the input with its send button,
/// and the switch that turns the chat off on this device.
class ChatUI : public platform::Component {
 public:
  static void Describe(platform::Type<ChatUI>& type);

  void OnStart() override;
  void OnDestroy() override { DeInit(); }

  void Init();
  void DeInit();
  void SendMessage();
  void Activate(bool state);
  void UpdateUI();

  /// The sender's name in its colour, as markup: a name is shown as it was typed.
  std::string GenerateUserNameWithColor(const UserInfo& sender) const;

  platform::Ref<platform::InputField> userMessageField;
  platform::Ref<platform::Text> messagesField;
  platform::Ref<platform::ScrollView> scrollRect;
  platform::Event<> onActivate;
  platform::Event<> onDeactivate;
  platform::Event<> onNotAvailable;
  std::vector<platform::Color> usersColors;

 private:
  void Rebuild();
};

}  // namespace MultiplierSystem::ChatSystem
