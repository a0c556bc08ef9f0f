/*
 * Shows the chat as one marked-up text and passes typed messages on to ChatingManager. UpdateUI
 * fires one of three events by the state of the chat and fills the text only when it is active.
 * Once OnStart has registered the listener, Rebuild also runs on each kUpdateChatMessageList;
 * SendMessage itself draws nothing.
 */
#include "race/chat/chat_ui.h"

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "platform/scene/types/type.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/text.h"
#include "platform/ui/text/markup.h"
#include "race/chat/chating_manager.h"
#include "session/multiplier_main_manager.h"

namespace MultiplierSystem::ChatSystem {
namespace {

using GlobalEventSystem::ges_Main;
namespace Keys = GlobalEventSystem::Keys;

}  // namespace

VELTO_COMPONENT(ChatUI);

void ChatUI::Describe(platform::Type<ChatUI>& type) {
  type.Field("userMessageField", &ChatUI::userMessageField)
      .Field("messagesField", &ChatUI::messagesField)
      .Field("scrollRect", &ChatUI::scrollRect)
      .Field("onActivate", &ChatUI::onActivate)
      .Field("onDeactivate", &ChatUI::onDeactivate)
      .Field("onNotAvailable", &ChatUI::onNotAvailable)
      .Field("usersColors", &ChatUI::usersColors)
      .Method("SendMessage", &ChatUI::SendMessage)
      .Method("Activate", &ChatUI::Activate)
      .Method("UpdateUI", &ChatUI::UpdateUI);
}

void ChatUI::OnStart() {
  UpdateUI();
  Init();
}

void ChatUI::Init() { ges_Main::AddListener(Keys::kUpdateChatMessageList, {this, &ChatUI::Rebuild}); }

void ChatUI::DeInit() { ges_Main::RemoveListener(Keys::kUpdateChatMessageList, {this, &ChatUI::Rebuild}); }

void ChatUI::SendMessage() {
  if (!userMessageField) return;
  const std::string text = userMessageField->Value();
  if (text.empty()) return;
  ChatingManager::SendMessage(text, MultiplierMainManager::LocalUser());
  userMessageField->SetValue("");
}

void ChatUI::Activate(bool state) {
  ChatingManager::SetActivated(state);
  UpdateUI();
}

void ChatUI::UpdateUI() {
  // Availability is asked first, so a chat that is activated but not available still shows as not
  // available.
  if (!ChatingManager::Available()) return onNotAvailable.Invoke();
  if (!ChatingManager::Activated()) return onDeactivate.Invoke();
  onActivate.Invoke();
  Rebuild();
}

std::string ChatUI::GenerateUserNameWithColor(const UserInfo& sender) const {
  // Escaped before the colour tag goes around it, so that a "<" in a name is shown and not read as
  // markup.
  const std::string name = platform::EscapeMarkup(sender.name);
  if (usersColors.empty()) return name + " ";
  const int count = static_cast<int>(usersColors.size());
  // Id 1 gets the first colour, and the second modulo lifts negative remainders: with 4 colours,
  // id 6 gives 5 % 4 = 1, while id 0 gives -1 and then 3.
  const int index = ((sender.id - 1) % count + count) % count;
  return "<color=\"#" + usersColors[index].Hex() + "\">" + name + "</Color> ";
}

void ChatUI::Rebuild() {
  if (!messagesField) return;
  // The whole text is made anew from the list, so messages that have left it disappear from view
  // too.
  std::string text;
  for (const ChatingManager::Message& message : ChatingManager::Data().messages) {
    text +=
        GenerateUserNameWithColor(message.sender) + ": " + platform::EscapeMarkup(message.content) + "\n\n";
  }
  messagesField->text = std::move(text);
  // The newest message is at the bottom, where a progress of 1 puts the view.
  if (scrollRect) scrollRect->SetProgress({scrollRect->Progress().x, 1});
}

}  // namespace MultiplierSystem::ChatSystem
