#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "session/record/room_updates_controller.h"
#include "session/room_type.h"

namespace MultiplierSystem::ChatSystem {

/// The chat of the room. There is no chat server: the whole history is one package of the room record,
/// which a sender rewrites with its message added. Every client, the sender too, takes from the record the
/// lines that it did not have and announces them. A line is in the name of the player who wrote the package:
/// no write adds a line in another's name or takes away or changes a line that this client already has,
/// except from the master, whose whole record is the history that a newcomer starts from.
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
  /// The latest lines that the history keeps, and how long one line may be: so the history always fits
  /// in its package of the room record.
  static constexpr std::size_t kMaxMessages = 50;
  static constexpr std::size_t kMaxContentBytes = 200;
  /// Lines that one write of another player may add: an honest write adds one.
  static constexpr std::size_t kMaxLinesPerWrite = 3;
  static constexpr std::size_t kMaxLinesPerSender = kMaxMessages / 2;  ///< Of the history.
  /// How many lines another player may add in so many seconds.
  static constexpr std::size_t kLinesPerPace = 20;
  static constexpr double kPaceSeconds = 10;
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
  /// The lines of the package that its writer may add, in the writer's name.
  std::vector<Message> NewLines(const MessagesStorage& parsed,
                                const RoomUpdatesController::InfoPackage& package,
                                const RoomUpdatesController::Info& info, bool firstInitialization);

  MessagesStorage _data;
  std::set<int> seen_;
  std::map<int, std::deque<double>>
      recentLines_;  ///< When each player's latest lines came.  ///< Every line this client has had, also
                     ///< those that have since left the history.
};

}  // namespace MultiplierSystem::ChatSystem
