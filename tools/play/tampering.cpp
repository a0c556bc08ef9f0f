#include "tampering.h"

#include <limits>

#include "platform/base/random_source.h"
#include "platform/realtime/views/network_view.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "race/chat/chating_manager.h"
#include "script_error.h"
#include "session/multiplier_main_manager.h"
#include "session/record/room_updates_controller.h"

namespace play {

using MultiplierSystem::MultiplierMainManager;
using MultiplierSystem::RoomUpdatesController;
using MultiplierSystem::UserInfo;
using MultiplierSystem::ChatSystem::ChatingManager;

namespace {

int DrawId() { return platform::Random().Int(0, std::numeric_limits<int>::max()); }

UserInfo Another(const Command& command) {
  const UserInfo self = MultiplierMainManager::LocalUser();
  for (const UserInfo& user : RoomUpdatesController::Data()->users)
    if (user.id != self.id) return user;
  throw ScriptError(command.line, "nobody else is in the room");
}

}  // namespace

void TamperChat(const Command& command) {
  RoomUpdatesController* record = RoomUpdatesController::Instance();
  if (!record || !RoomUpdatesController::Data()) throw ScriptError(command.line, "this player is in no room");
  const std::string& how = command.words[0];
  const UserInfo self = MultiplierMainManager::LocalUser();
  ChatingManager::MessagesStorage history = ChatingManager::Data();
  if (how == "forge" && command.words.size() == 2) {
    const std::string& text = command.words[1];
    for (ChatingManager::Message& message : history.messages)
      if (message.sender.id != self.id) message.content = text;
    history.messages.push_back({DrawId(), Another(command), text});
  } else if (how == "erase" && command.words.size() == 1) {
    history.messages.clear();
  } else if (how == "flood" && command.words.size() == 2) {
    const int count = std::stoi(command.words[1]);
    for (int i = 0; i < count; ++i) history.messages.push_back({DrawId(), self, std::string(200, 'w')});
  } else {
    throw ScriptError(command.line, "tamper-chat takes forge \"TEXT\", erase or flood COUNT");
  }
  const RoomUpdatesController::PackageGroup group{
      {{ChatingManager::kPackageId, platform::ToJson(history).Dump()}}};
  record->Object().Get<platform::realtime::NetworkView>()->Call(
      "RoomPackagesUpdated", platform::realtime::RpcTarget::Others, {platform::ToJson(group).Dump()});
}

}  // namespace play
