#pragma once

#include <limits>
#include <map>

#include "platform/realtime/protocol/message.h"
#include "platform/realtime/protocol/room_types.h"

namespace platform::realtime {

/// One room on the relay: who is in it, who leads, what a late joiner must be given, and who may say what.
class Room {
 public:
  static constexpr int kMaxPlayers = 64;
  static constexpr int kMaxObjectsPerActor = 64;
  static constexpr double kMasterSilenceSeconds = 1;  ///< A master heard more recently cannot be deposed.
  /// The highest whose objects' view ids still fit an int.
  static constexpr int kMaxActorNumber = std::numeric_limits<int>::max() / kViewIdsPerActor - 1;

  /// Actor numbers go up to `lastActorNumber`, then start again from 1, skipping those in use.
  Room(Transport& transport, std::string name, std::string lobby, RoomOptions options,
       int lastActorNumber = kMaxActorNumber);

  const std::string& Lobby() const { return lobby_; }
  bool Visible() const { return options_.visible; }
  bool Empty() const { return members_.empty(); }
  ListedRoom Listing() const;

  /// Why someone who presents `key` cannot join; empty when they can.
  std::string_view Refusal(std::string_view key) const;
  int Enter(PeerId peer, Player player, double now);  ///< Returns the new actor number.
  void Leave(int actor, double now);
  /// Acts on a stamped message from a member. One that its sender has no right to is dropped. `packed` is the
  /// message as it is to be passed on, when the caller has it.
  void Handle(const Message& message, double now, std::string_view packed = {});

 private:
  struct Member {
    PeerId peer = 0;
    Player player;
  };

  bool Apply(const Message& message);
  bool AddObject(const Message& message);
  bool RemoveObject(int viewId, int sender);
  void RemoveObjectsOf(int actor);
  void ClaimMaster(int actor, double now);
  void Send(const Message& message, int target, std::string_view packed = {});

  Transport& transport_;
  std::string name_;
  std::string lobby_;
  RoomOptions options_;
  std::map<int, Member> members_;   ///< By actor number.
  std::map<int, Message> objects_;  ///< The message that made each, by view id.
  int lastActorNumber_;
  int lastActor_ = 0;
  int master_ = 0;
  double masterHeard_ = 0;
};

}  // namespace platform::realtime
