/*
 * Reads what the relay sends and turns it into state changes and notices. Poll drains the
 * transport, Receive checks each packet and handles the connection and lobby, and ReceiveInRoom
 * takes the traffic of a room. A listener may leave or disconnect during any notice, so code that
 * runs after one must not assume that the room or transport still exists.
 */
#include "platform/realtime/client/client.h"
#include "platform/realtime/relay/relay.h"

namespace platform::realtime {
namespace {

constexpr double kTimeRequestSeconds = 1;
// Bounds the work of one Poll; further events wait for the next.
constexpr int kMaxEventsPerPoll = 2048;

}  // namespace

void Client::Poll() {
  // Connect found no dialer, or the dialer gave no transport.
  if (state_ == State::Connecting && !transport_) return End(DisconnectCause::ServerUnreachable);
  // Connecting is excluded because the relay takes AskTime only after the greeting. Welcome brings
  // the first time sample.
  if (IsConnected() && clock_.Seconds() >= nextTimeRequest_) {
    nextTimeRequest_ = clock_.Seconds() + kTimeRequestSeconds;
    Send({Op::AskTime, {clock_.Seconds()}});
  }
  // Stepping before the loop lets the relay's answers be read in this same Poll.
  if (offlineRelay_) offlineRelay_->Step();

  // A listener may end the connection, or start another, at any event.
  for (int i = 0; i < kMaxEventsPerPoll && transport_; ++i) {
    const auto event = transport_->Poll();
    if (!event) break;
    switch (event->kind) {
      case TransportEvent::Kind::Connected:
        Send({Op::Hello, {kProtocolVersion, clock_.Seconds()}});
        break;
      case TransportEvent::Kind::Received:
        Receive(event->packet);
        break;
      case TransportEvent::Kind::Disconnected:
        return End(event->cause);
    }
  }
}

void Client::Receive(std::string_view packet) {
  const auto message = Unpack(packet, Side::Client);
  // A packet that breaks the rules ends the connection, whereas a valid one at the wrong moment is
  // only dropped below. An Event that was under way when the player left, for instance, arrives in
  // LeavingRoom and is ignored.
  if (!message) return End(DisconnectCause::InvalidMessage);
  if (!IsAllowed(message->op, Side::Client, state_)) return;
  switch (message->op) {
    case Op::Welcome:
      ReadTime(*message);
      // Welcome carries the same fields as Time and then, like RoomLeft, leads to Ready.
      [[fallthrough]];
    case Op::RoomLeft:
      state_ = State::Ready;
      return Tell(&ClientListener::OnConnected);
    case Op::Time:
      return ReadTime(*message);
    case Op::RoomList:
      return ReadRoomList(*message);
    case Op::LobbyJoined:
      return EnterLobby(message->Text(0));
    case Op::RoomJoined:
      return EnterRoom(*message);
    case Op::Refused:
      return ReadRefusal(message->Text(0));
    default:
      // The remaining messages are allowed only in InRoom, so room_ is set there.
      return ReceiveInRoom(*message);
  }
}

void Client::ReceiveInRoom(const Message& message) {
  switch (message.op) {
    case Op::PlayerEntered: {
      const Player player = Player::FromFields(message.fields);
      room_->players[player.actor] = player;
      return Tell(&ClientListener::OnPlayerEntered, player);
    }
    case Op::PlayerLeft:
      return RemovePlayer(message.Int(0), message.Int(1));
    case Op::MasterSwitched:
      room_->master = message.Int(0);
      return TellMaster();
    case Op::RoomProperties:
      // A merge that breaks the property limits leaves the old properties in place.
      room_->properties = MergedProperties(room_->properties, message.fields[0]).value_or(room_->properties);
      break;
    case Op::PlayerProperties:
      ApplyPlayerProperties(message.sender, message.fields[0]);
      break;
    case Op::Event:
      // Field 0 is the target, which listeners of OnEvent are not given.
      Tell(&ClientListener::OnEvent, message.Int(1), message.fields[2], message.sender);
      break;
    case Op::Broadcast:
      Tell(&ClientListener::OnBroadcast, message.Text(0), message.sender);
      break;
    default:
      break;
  }
  // Only the cases that break get here; arrivals, departures and master changes have returned. The
  // room is checked again because a listener may have left it just above.
  if (InRoom()) Tell(&ClientListener::OnRoomMessage, message);
}

void Client::ReadTime(const Message& message) {
  // Field 0 is the time at which this client asked, field 1 the relay's time.
  time_.AddSample(message.fields[0].Number(), message.fields[1].Number(), clock_.Seconds());
  playersOnline_ = message.Int(2);
  playersInRooms_ = message.Int(3);
}

void Client::ReadRoomList(const Message& message) {
  for (const Json& room : message.fields[0].Items())
    unreported_.push_back(ListedRoom::FromFields(room.Items()));
  // Lists that come before LobbyJoined wait in unreported_ until EnterLobby publishes them.
  if (InLobby()) PublishRoomList();
}

void Client::PublishRoomList() {
  // Emptied before the notice, so a listener that calls back cannot cause the same rooms to be
  // reported twice.
  const std::vector<ListedRoom> changed = std::exchange(unreported_, {});
  for (const ListedRoom& room : changed) {
    if (room.removed) {
      listedNames_.erase(room.name);
    } else {
      listedNames_.insert(room.name);
    }
  }
  Tell(&ClientListener::OnRoomListUpdate, changed);
}

void Client::EnterLobby(const std::string& lobby) {
  // The whole list came first. What it lacks has closed while this client was elsewhere.
  std::set<std::string> gone = listedNames_;
  for (const ListedRoom& room : unreported_) gone.erase(room.name);
  // If A, B and C were known and only A and D are listed, B and C are reported as removed.
  for (const std::string& name : gone) unreported_.push_back({.name = name, .removed = true});
  state_ = State::InLobby;
  lobby_ = lobby;
  Tell(&ClientListener::OnJoinedLobby);
  PublishRoomList();
}

void Client::EnterRoom(const Message& message) {
  room_ = JoinedRoom{message.Text(0), message.Int(1), message.fields[2], message.Int(4)};
  for (const Json& fields : message.fields[5].Items()) {
    const Player player = Player::FromFields(fields.Items());
    room_->players[player.actor] = player;
  }
  local_.actor = message.Int(3);
  // Written after the relay's list, so the client's own copy wins over any entry for the same
  // actor.
  room_->players[local_.actor] = local_;
  state_ = State::InRoom;
  Tell(&ClientListener::OnJoinedRoom);
}

void Client::ReadRefusal(const std::string& reason) {
  // Refusals are accepted only while creating or joining, so whatever was not creating was
  // joining.
  const bool creating = std::exchange(state_, State::Ready) == State::CreatingRoom;
  Tell(creating ? &ClientListener::OnCreateRoomFailed : &ClientListener::OnJoinRoomFailed, reason);
}

// The new master is in place before anyone hears of the departure, so that someone is there to act on it.
void Client::RemovePlayer(int actor, int master) {
  const bool switched = std::exchange(room_->master, master) != master;
  const auto left = room_->players.extract(actor);
  if (switched) TellMaster();
  // The extracted node keeps the player alive outside the map during the notice. It is empty for
  // an unknown actor, and then nobody is told.
  if (left) Tell(&ClientListener::OnPlayerLeft, left.mapped());
}

void Client::TellMaster() {
  // Passes a copy, because a listener may leave the room and destroy the original while others are
  // still to be told.
  if (const Player* master = Master()) Tell(&ClientListener::OnMasterSwitched, Player(*master));
}

void Client::ApplyPlayerProperties(int actor, const Json& changes) {
  // Without this check the lookup below would add an empty player for an unknown actor.
  if (!FindPlayer(actor)) return;
  Json& properties = room_->players[actor].properties;
  properties = MergedProperties(properties, changes).value_or(properties);
}

}  // namespace platform::realtime
