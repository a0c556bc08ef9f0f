#include "race/chat/chating_manager.h"

#include <algorithm>
#include <limits>

#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "platform/base/log.h"
#include "platform/scene/app.h"
#include "platform/scene/preferences.h"
#include "platform/scene/types/reader.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "session/multiplier_main_manager.h"

namespace MultiplierSystem::ChatSystem {
namespace {

namespace Keys = GlobalEventSystem::Keys;
using GlobalEventSystem::ges_Main;

bool HasId(const ChatingManager::MessagesStorage& history, int id) {
  return std::ranges::find(history.messages, id, &ChatingManager::Message::messageId) !=
         history.messages.end();
}

bool SameIds(const ChatingManager::MessagesStorage& one, const ChatingManager::MessagesStorage& other) {
  return std::ranges::equal(one.messages, other.messages, {}, &ChatingManager::Message::messageId,
                            &ChatingManager::Message::messageId);
}

}  // namespace

VELTO_COMPONENT(ChatingManager);

void ChatingManager::Message::Describe(platform::Type<Message>& type) {
  type.Field("messageId", &Message::messageId)
      .Field("sender", &Message::sender)
      .Field("content", &Message::content);
}

void ChatingManager::MessagesStorage::Describe(platform::Type<MessagesStorage>& type) {
  type.Field("messages", &MessagesStorage::messages);
}

void ChatingManager::Describe(platform::Type<ChatingManager>& type) {
  type.Field("controlledRoomTypes", &ChatingManager::controlledRoomTypes);
}

ChatingManager* ChatingManager::Instance() { return platform::Singleton<ChatingManager>(); }

bool ChatingManager::Available() {
  const ChatingManager* self = Instance();
  return self && std::ranges::find(self->controlledRoomTypes, MultiplierMainManager::CurrentMode()) !=
                     self->controlledRoomTypes.end();
}

bool ChatingManager::Activated() { return platform::Preferences::GetInt(kActivationKey, 1) == 1; }

void ChatingManager::SetActivated(bool activated) {
  platform::Preferences::Set(kActivationKey, activated ? 1 : 0);
  platform::Preferences::Flush();
}

const ChatingManager::MessagesStorage& ChatingManager::Data() {
  const ChatingManager* self = Instance();
  return self ? self->_data : platform::Slot<MessagesStorage>();
}

void ChatingManager::SetData(MessagesStorage data) {
  if (ChatingManager* self = Instance()) self->_data = std::move(data);
}

void ChatingManager::SendMessage(const std::string& message, const UserInfo& sender) {
  ChatingManager* self = Instance();
  if (!self) return platform::LogError("There is no chat to send to");
  MessagesStorage history = self->_data;
  history.messages.push_back({self->GenerateMessageId(), sender, message});
  RoomUpdatesController::UpdatePackage({kPackageId, platform::ToJson(history).Dump()}, self);
}

int ChatingManager::GenerateMessageId() const {
  int id = 0;
  do {
    id = platform::Random().Int(0, std::numeric_limits<int>::max());
  } while (HasId(_data, id));
  return id;
}

// Histories are told apart by their messages' ids: two that differ can be as long as each other.
void ChatingManager::RoomInfoUpdated(RoomUpdatesController::Info& info, bool firstInitialization) {
  const auto package = std::ranges::find(info.packages, kPackageId, &RoomUpdatesController::InfoPackage::id);
  if (package == info.packages.end()) return;
  std::string error;
  std::optional<MessagesStorage> parsed = platform::ParseRecord<MessagesStorage>(package->value, &error);
  if (!parsed) return platform::LogWarning("Ignored an unreadable chat history: " + error);
  if (SameIds(*parsed, _data)) return;

  std::vector<Message> fresh;
  std::ranges::copy_if(parsed->messages, std::back_inserter(fresh),
                       [&](const Message& message) { return !HasId(_data, message.messageId); });
  _data = std::move(*parsed);
  if (!Available() || !Activated()) return;
  ges_Main::Call(Keys::kUpdateChatMessageList);
  if (firstInitialization) return;
  for (const Message& message : fresh)
    ges_Main::Call(Keys::kGetChatMessage, {message.sender.name, message.content});
}

}  // namespace MultiplierSystem::ChatSystem
