#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/json.h"
#include "platform/realtime/transport/transport.h"

/// What clients and the relay say to each other: see docs/PROTOCOL.md, and the table in message.cpp.
namespace platform::realtime {

inline constexpr int kProtocolVersion = 1;
inline constexpr std::size_t kMaxNameBytes = 128;
inline constexpr std::size_t kMaxProperties = 32;
inline constexpr std::size_t kMaxPropertyBytes = 2048;  ///< All of a room's or a player's properties, packed.
inline constexpr std::size_t kMaxBroadcastBytes = 1000;

/// Actor `n` numbers the objects that it makes from `n * kViewIdsPerActor`. Lower ids belong to scenes.
inline constexpr int kViewIdsPerActor = 10000;

// A message's target is an actor number, or one of these.
inline constexpr int kToOthers = 0;
inline constexpr int kToMaster = -1;

enum class Op {
  Hello,
  Welcome,
  AskTime,
  Time,
  JoinLobby,
  RoomList,
  LobbyJoined,
  CreateRoom,
  JoinRoom,
  Refused,
  RoomJoined,
  LeaveRoom,
  RoomLeft,
  PlayerEntered,
  PlayerLeft,
  ClaimMaster,
  MasterSwitched,
  RoomProperties,
  PlayerProperties,
  Instantiate,
  Destroy,
  DestroyObjectsOf,
  Event,
  Call,
  Stream,
  Broadcast,
};

/// Where a connection stands. The relay answers at once, so only clients are ever in the waiting states.
enum class State {
  Disconnected,
  Connecting,
  Ready,
  JoiningLobby,
  InLobby,
  CreatingRoom,
  JoiningRoom,
  InRoom,
  LeavingRoom,
};

enum class Side { Client, Relay };

struct Message {
  Op op = Op::Hello;
  Json::Array fields;
  int sender = 0;  ///< An actor number. The relay overwrites whatever a client puts here.
  /// Where the sender begins in the packet that `Unpack` read, so that the packet can be passed on restamped.
  std::size_t stampAt = 0;

  int Int(std::size_t index) const { return static_cast<int>(fields[index].Integer()); }
  const std::string& Text(std::size_t index) const { return fields[index].String(); }
};

std::string Pack(const Message& message);
/// The packet that `message` came in, with the sender it now has in place of the one it came with: what
/// passes it on without packing it again.
std::string Restamped(std::string_view packet, const Message& message);
/// None unless `receiver` ever takes this kind of message, and its size and every field are as the table
/// says.
std::optional<Message> Unpack(std::string_view packet, Side receiver);
bool IsAllowed(Op op, Side receiver, State state);
Delivery DeliveryOf(Op op);

/// Whether this is a position and a rotation (x, y, z, w) as seven numbers of a sane size.
bool IsPose(const Json& value);
/// `properties` with `changes` applied, or none when that would pass the limits.
std::optional<Json> MergedProperties(Json properties, const Json& changes);

}  // namespace platform::realtime
