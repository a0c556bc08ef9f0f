#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "session/record/room_updates_controller.h"
#include "session/room_type.h"

namespace MultiplierSystem::ChatSystem {

/// The chat of the room. There is no chat server: the whole history is one package of the room record,
/// which a sender rewrites with its message added. Every client, the sender too, takes the new history
/// from the record and announces the messages that it did not have.
class ChatingManager : public platform::Component, public IRoomUpdateListener {
 public:
  struct Message {
    static void Describe(platform::Type<Message>& type);

    int messageId = 0;  ///< Random, unique in its history.
    UserInfo sender;
    std::string content;
  };

  struct MessagesStorage {
    static void Describe(platform::Type<MessagesStorage>& type);

    std::vector<Message> messages;  ///< Oldest first.
  };

  static constexpr char kPackageId[] = "MessagesStorage";
  static constexpr char kActivationKey[] = "ChatActivationState";

  static void Describe(platform::Type<ChatingManager>& type);
  static ChatingManager* Instance();
  /// Whether the chat serves the session's kind of room.
  static bool Available();
  /// The player's choice, kept on the device. On until switched off.
  static bool Activated();
  static void SetActivated(bool activated);
  static const MessagesStorage& Data();
  static void SetData(MessagesStorage data);
  /// Writes the history with the message added into the room record; the record brings it back.
  static void SendMessage(const std::string& message, const UserInfo& sender);

  std::vector<RoomType> ControlledTypes() override { return controlledRoomTypes; }
  void RoomInfoUpdated(RoomUpdatesController::Info& info, bool firstInitialization) override;
  void OnStart() override { RoomUpdatesController::RegisterListener(*this); }

  std::vector<RoomType> controlledRoomTypes{RoomType::race, RoomType::standardMP, RoomType::ofline};

 private:
  int GenerateMessageId() const;

  MessagesStorage _data;
};

}  // namespace MultiplierSystem::ChatSystem
