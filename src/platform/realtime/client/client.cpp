/*
 * Holds the connection's state and sends the local player's requests. Messages go through Send,
 * which checks them against the state and the relay's rules; Request also moves to a waiting
 * state, which an answer read by Poll ends. Every teardown goes through Drop, and End adds the
 * report of the cause. State changes come before the notices about them, because a listener may
 * call back into the client.
 */
#include "platform/realtime/client/client.h"

#include <limits>

#include "platform/base/log.h"
#include "platform/base/names.h"
#include "platform/base/text.h"
#include "platform/realtime/relay/relay.h"
#include "platform/realtime/transport/memory_network.h"

namespace platform::realtime {

Client::Client(const Clock& clock) : clock_(clock) {}
Client::~Client() = default;

void Client::AddListener(ClientListener* listener) { listeners_.push_back(listener); }
void Client::RemoveListener(ClientListener* listener) { std::erase(listeners_, listener); }

void Client::Flush() {
  if (transport_) transport_->Flush();
}

bool Client::Connect() {
  if (state_ != State::Disconnected) return false;
  state_ = State::Connecting;
  // Without a transport the attempt still counts as begun: the next Poll reports
  // ServerUnreachable.
  transport_ = dialer_ ? dialer_() : nullptr;
  return true;
}

void Client::Disconnect() {
  if (state_ != State::Disconnected) End(DisconnectCause::ClientLeft);
}

void Client::SetOfflineMode(bool offline) {
  if (offline == OfflineMode()) return;
  Drop();
  if (!offline) return;
  MemoryNetwork network(clock_);
  network.SetConditions({.timeout = std::numeric_limits<double>::infinity()});
  offlineRelay_ = std::make_unique<Relay>(network.Listen(), clock_);
  transport_ = network.MakeDialer()();
  state_ = State::Connecting;
  // Two rounds complete the greeting.
  Poll();
  // Poll steps the relay before it reads. The first round sends Hello, the second has the relay
  // answer it, so OnConnected comes before this method returns.
  Poll();
}

// ForgetRoom comes last because it calls listeners, who must find the rest already reset.
// listedNames_ is kept, so that the next EnterLobby can tell which rooms have gone since.
void Client::Drop() {
  transport_.reset();
  offlineRelay_.reset();
  state_ = State::Disconnected;
  time_ = {};
  playersOnline_ = playersInRooms_ = 0;
  unreported_.clear();
  ForgetRoom();
}

void Client::End(DisconnectCause cause) {
  Drop();
  Tell(&ClientListener::OnDisconnected, cause);
}

void Client::ForgetRoom() {
  if (!room_) return;
  room_.reset();
  local_.actor = 0;
  Tell(&ClientListener::OnLeftRoom);
}

const Player* Client::FindPlayer(int actor) const {
  if (!room_) return nullptr;
  const auto found = room_->players.find(actor);
  return found == room_->players.end() ? nullptr : &found->second;
}

void Client::SetNickname(std::string_view nickname) {
  constexpr std::size_t kMaxBytesPerCharacter = 4;
  // A character takes at most four bytes in UTF-8, so this many always fit the limit, and the cut
  // never falls inside one.
  local_.nickname = EncodeUtf8(DecodeUtf8(nickname).substr(0, kMaxNameBytes / kMaxBytesPerCharacter));
}

bool Client::SetPlayerProperties(const Json& changes) {
  const auto merged = MergedProperties(local_.properties, changes);
  // Outside a room nothing is sent, as the next create or join carries the properties. If merging
  // or sending fails, the local copy stays as it was.
  if (!merged || (InRoom() && !Send({Op::PlayerProperties, {changes}}))) return false;
  local_.properties = *merged;
  // The room holds its own copy of the local player, which must follow. Outside a room this does
  // nothing.
  ApplyPlayerProperties(local_.actor, changes);
  return true;
}

bool Client::JoinLobby(const std::string& lobby) {
  return Request({Op::JoinLobby, {lobby}}, State::JoiningLobby);
}

bool Client::CreateRoom(const std::string& name, const RoomOptions& options, const std::string& lobby) {
  const Json::Array keys(options.listedKeys.begin(), options.listedKeys.end());
  return Request({Op::CreateRoom,
                  {name, local_.nickname, local_.properties, lobby, options.open, options.visible,
                   options.capacity, options.properties, keys, options.sealedPassword}},
                 State::CreatingRoom);
}

bool Client::JoinRoom(const std::string& name, const std::string& key) {
  return Request({Op::JoinRoom, {name, local_.nickname, local_.properties, key}}, State::JoiningRoom);
}

bool Client::LeaveRoom() {
  if (!Request({Op::LeaveRoom}, State::LeavingRoom)) return false;
  // The room is gone at once, without waiting for the relay. Its later RoomLeft makes the client
  // ready again.
  ForgetRoom();
  return true;
}

bool Client::SetRoomProperties(const Json& changes) {
  // IsMaster also ensures that there is a room to read.
  const auto merged = IsMaster() ? MergedProperties(room_->properties, changes) : std::nullopt;
  if (!merged || !Send({Op::RoomProperties, {changes}})) return false;
  room_->properties = *merged;
  return true;
}

bool Client::ClaimMaster() { return Send({Op::ClaimMaster}); }

bool Client::RaiseEvent(int code, Json content, int target) {
  return Send({Op::Event, {target, code, std::move(content)}});
}

bool Client::Broadcast(std::string bytes) {
  return bytes.size() <= kMaxBroadcastBytes && Send({Op::Broadcast, {std::move(bytes)}});
}

bool Client::Request(const Message& message, State waiting) {
  if (!Send(message)) return false;
  // The state changes only after sending, since Send checks the message against the state before
  // the request.
  if (std::exchange(state_, waiting) == State::InLobby) Tell(&ClientListener::OnLeftLobby);
  return true;
}

bool Client::Send(const Message& message) {
  if (!transport_ || !IsAllowed(message.op, Side::Relay, state_)) return false;
  const std::string packet = Pack(message);
  // Reads the packet back as the relay would, so a bad field or excess size shows up here and not
  // as a broken connection.
  if (!Unpack(packet, Side::Relay)) {
    LogError("A " + std::string(EnumName(message.op)) +
             " message is too large or malformed, and was not sent");
    return false;
  }
  transport_->Send(kServerPeer, packet, DeliveryOf(message.op));
  return true;
}

}  // namespace platform::realtime
