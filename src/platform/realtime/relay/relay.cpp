/*
 * Runs the lobbies and rooms behind one transport. `Step` collects the waiting events, then
 * admits, drops or serves each peer; a packet passes the traffic budget, `Unpack` and `IsAllowed`
 * before `Handle` acts on it or hands it to the sender's room. A connection's `state` says how to
 * read its `place`: a lobby's name in `InLobby`, a key of `rooms_` in `InRoom`. Changes to
 * listings gather in `changes_` and go out in timed rounds. The counts per address and
 * `playersInRooms_` must move in step with `connections_` and `rooms_`, so departures go through
 * `LeaveRoom` and `Drop`.
 */
#include "platform/realtime/relay/relay.h"

#include <algorithm>

#include "platform/realtime/protocol/packed_json.h"

namespace platform::realtime {
namespace {

constexpr int kMaxEventsPerStep = 4096;
constexpr double kRoundSeconds = 0.2;
constexpr std::size_t kRoomsPerList = 16;  // So that even the largest listings fit one message.

// Each packet is charged its size and an overhead, which also bounds the number of small ones.
constexpr double kPacketOverheadBytes = 256;
// Even an empty packet costs 256 bytes, so 524288 / 256 = 2048 of them a second use up the steady
// rate.
constexpr double kAllowedBytesPerSecond = 512 * 1024;
constexpr double kAllowedBurstBytes = 4 * 1024 * 1024;

std::vector<std::string> RoomListPackets(const std::map<std::string, ListedRoom>& rooms) {
  std::vector<std::string> packets;
  Json::Array batch;
  std::size_t left = rooms.size();
  for (const auto& [name, room] : rooms) {
    batch.emplace_back(room.ToFields());
    // The last room always closes its batch, full or not: 40 rooms make packets of 16, 16 and 8.
    if (--left > 0 && batch.size() < kRoomsPerList) continue;
    packets.push_back(Pack({Op::RoomList, {Json(batch)}}));
    batch.clear();
  }
  return packets;
}

// Erases a count that reaches zero, so that the map does not keep addresses that are gone.
void Forget(std::map<std::string, int>& counts, const std::string& key) {
  if (const auto found = counts.find(key); found != counts.end() && --found->second <= 0) counts.erase(found);
}

// Fields 0 to 3 are the room name, nickname, player properties and lobby, which `CreateRoom` and
// `Enter` read themselves.
RoomOptions OptionsOf(const Message& request) {
  RoomOptions options{.open = request.fields[4].Bool(),
                      .visible = request.fields[5].Bool(),
                      .capacity = request.Int(6),
                      .properties = request.fields[7],
                      .sealedPassword = request.Text(9)};
  for (const Json& key : request.fields[8].Items()) {
    if (options.listedKeys.size() < kMaxProperties) options.listedKeys.push_back(key.String());
  }
  return options;
}

}  // namespace

Relay::Relay(std::unique_ptr<Transport> transport, const Clock& clock, RelayLimits limits)
    : transport_(std::move(transport)), clock_(clock), limits_(limits), started_(clock.Seconds()) {}

// From 1, since the game takes a network time of 0 or less to mean "never".
double Relay::Now() const { return 1 + clock_.Seconds() - started_; }

// Everything that has arrived is taken in before anything is answered: a transport may send what is queued
// whenever it is polled, and what a member is sent in one step should share a datagram.
void Relay::Step() {
  arrived_.clear();
  while (std::ssize(arrived_) < kMaxEventsPerStep) {
    auto event = transport_->Poll();
    if (!event) break;
    arrived_.push_back(std::move(*event));
  }
  // A peer dropped partway through is no longer in `connections_`, so its remaining packets are
  // ignored.
  for (TransportEvent& event : arrived_) {
    if (event.kind == TransportEvent::Kind::Connected) {
      Admit(event.peer, std::move(event.address));
    } else if (event.kind == TransportEvent::Kind::Disconnected) {
      Drop(event.peer, event.cause);
    } else if (const auto from = connections_.find(event.peer); from != connections_.end()) {
      Receive(from->second, event.packet);
    }
  }
  if (Now() >= nextRound_) {
    // Counted from now, not from the last due time, so a long pause is not followed by a run of
    // rounds.
    nextRound_ = Now() + kRoundSeconds;
    // First, so that the rooms they leave can be published in this same round.
    DropMutePeers();
    PublishChanges();
  }
  transport_->Flush();
}

void Relay::Receive(Connection& from, std::string_view packet) {
  from.lastHeard = Now();
  // Charged before unpacking, so that a malformed packet costs its sender as well. `Drop` destroys
  // `from`, so nothing may touch it afterwards.
  from.traffic.Charge(static_cast<double>(packet.size()) + kPacketOverheadBytes, from.lastHeard);
  if (from.traffic.Overdrawn(from.lastHeard)) return Drop(from.peer, DisconnectCause::TooManyMessages);

  auto message = Unpack(packet, Side::Relay);
  if (!message) return Drop(from.peer, DisconnectCause::InvalidMessage);
  // An honest client can be out of step too: its stream may arrive after it has left the room.
  if (IsAllowed(message->op, Side::Relay, from.state)) Handle(from, *message, packet);
}

void Relay::Handle(Connection& from, Message& message, std::string_view packet) {
  switch (message.op) {
    case Op::Hello:
      return Greet(from, message);
    case Op::AskTime:
      return TellTime(from, Op::Time, message.fields[0]);
    case Op::JoinLobby:
      return JoinLobby(from, message.Text(0));
    case Op::CreateRoom:
      return CreateRoom(from, message);
    case Op::JoinRoom:
      return JoinRoom(from, message);
    case Op::LeaveRoom:
      // `LeaveRoom` sends no reply itself, because `Drop` also calls it for a peer that is going
      // away.
      LeaveRoom(from);
      return Send(from, {Op::RoomLeft});
    default:
      Room& room = rooms_.at(from.place).room;
      // Must come before `Restamped`, which writes this number into the packet in place of the
      // client's.
      message.sender = from.actor;
      room.Handle(message, Now(), Restamped(packet, message));
      if (message.op == Op::RoomProperties) NoteChange(room);
  }
}

void Relay::Greet(Connection& from, const Message& hello) {
  if (hello.Int(0) != kProtocolVersion) return Drop(from.peer, DisconnectCause::WrongVersion);
  from.state = State::Ready;
  TellTime(from, Op::Welcome, hello.fields[1]);
}

void Relay::TellTime(const Connection& to, Op op, const Json& clientTime) {
  // The client's own time goes back unchanged, so it can pair the answer with its question while
  // the relay remembers nothing.
  Send(to, {op, {clientTime, Now(), ConnectionCount(), playersInRooms_}});
}

void Relay::JoinLobby(Connection& from, const std::string& lobby) {
  std::map<std::string, ListedRoom> listed;
  for (const auto& [name, hosted] : rooms_) {
    if (hosted.room.Visible() && hosted.room.Lobby() == lobby) listed[name] = hosted.room.Listing();
  }
  for (const std::string& packet : RoomListPackets(listed)) {
    transport_->Send(from.peer, packet, Delivery::Reliable);
    // A tiny request must not buy a large answer for free.
    from.traffic.Charge(static_cast<double>(packet.size()), Now());
  }
  from.state = State::InLobby;
  from.place = lobby;
  Send(from, {Op::LobbyJoined, {lobby}});
}

void Relay::CreateRoom(Connection& from, const Message& request) {
  const std::string& name = request.Text(0);
  if (name.empty() || rooms_.contains(name)) return Refuse(from, "The room name is taken");
  if (rooms_.size() >= kMaxRooms) return Refuse(from, "The server has no space for another room");
  // Looked up only after the other checks, since `[]` adds an entry for an address that has none.
  int& made = roomsByAddress_[from.address];
  if (made >= limits_.roomsPerAddress) return Refuse(from, "Too many rooms are open from your address");
  ++made;
  Hosted& hosted =
      rooms_
          .try_emplace(name,
                       Room(*transport_, name, request.Text(3), OptionsOf(request), limits_.actorNumbers),
                       from.address, Budget(limits_.listingBytesPerSecond, limits_.listingBurstBytes))
          .first->second;
  // The maker skips `Refusal`: it needs no key and may enter a room that it made closed.
  Enter(from, hosted.room, request);
}

void Relay::JoinRoom(Connection& from, const Message& request) {
  const auto found = rooms_.find(request.Text(0));
  if (found == rooms_.end()) return Refuse(from, "The room no longer exists");
  const std::string_view refusal = found->second.room.Refusal(request.Text(3));
  if (!refusal.empty()) return Refuse(from, refusal);
  Enter(from, found->second.room, request);
}

void Relay::Enter(Connection& from, Room& room, const Message& request) {
  from.state = State::InRoom;
  from.place = request.Text(0);
  from.actor = room.Enter(from.peer, {.nickname = request.Text(1), .properties = request.fields[2]}, Now());
  ++playersInRooms_;
  NoteChange(room);
}

void Relay::Refuse(Connection& from, std::string_view reason) {
  // Back to `Ready` whatever the state was, so a refused browser gets no more room lists until it
  // joins a lobby again.
  from.state = State::Ready;
  Send(from, {Op::Refused, {reason}});
}

void Relay::LeaveRoom(Connection& from) {
  const auto hosted = rooms_.find(from.place);
  Room& room = hosted->second.room;
  room.Leave(from.actor, Now());
  from.state = State::Ready;
  --playersInRooms_;
  // Before the erase below, since the listing is read from the room; an empty one is noted as
  // removed.
  NoteChange(room);
  if (!room.Empty()) return;
  Forget(roomsByAddress_, hosted->second.address);
  rooms_.erase(hosted);
}

void Relay::Admit(PeerId peer, std::string address) {
  // Counted first and undone on refusal: with a limit of 32, the 33rd makes 33, is turned away and
  // leaves 32.
  if (++connectionsByAddress_[address] > limits_.connectionsPerAddress) {
    Forget(connectionsByAddress_, address);
    return transport_->Close(peer, DisconnectCause::ServerFull);
  }
  const double now = Now();
  connections_.try_emplace(peer, Connection{.peer = peer,
                                            .address = std::move(address),
                                            .lastHeard = now,
                                            .traffic = Budget(kAllowedBytesPerSecond, kAllowedBurstBytes)});
}

void Relay::Drop(PeerId peer, DisconnectCause cause) {
  // Extracted rather than erased, so that the connection outlives its removal from the map while
  // its room and address are settled.
  auto entry = connections_.extract(peer);
  // A peer refused by `Admit` or already dropped ends here, so its address is not counted down
  // twice.
  if (!entry) return transport_->Close(peer, cause);
  if (entry.mapped().state == State::InRoom) LeaveRoom(entry.mapped());
  Forget(connectionsByAddress_, entry.mapped().address);
  transport_->Close(peer, cause);
}

void Relay::NoteChange(const Room& room) {
  if (!room.Visible()) return;
  const ListedRoom listing = room.Listing();
  // Keyed by name, so a later change replaces one still waiting.
  changes_[room.Lobby()][listing.name] =
      room.Empty() ? ListedRoom{.name = listing.name, .removed = true} : listing;
}

// Each room pays for what its listing sends to each browser. One that has spent its share waits, so that a
// room that changes all the time cannot crowd out the others.
void Relay::PublishChanges() {
  const double now = Now();
  for (auto lobby = changes_.begin(); lobby != changes_.end();) {
    std::map<std::string, ListedRoom> due;
    std::erase_if(lobby->second, [&](auto& change) {
      const auto hosted = rooms_.find(change.first);
      // A removal is always due and costs nothing, even when a new room has since taken the name
      // in another lobby.
      if (hosted != rooms_.end() && !change.second.removed) {
        Budget& listing = hosted->second.listing;
        if (listing.Overdrawn(now)) return false;
        listing.Charge(static_cast<double>(PackedSize(change.second.ToFields())), now);
      }
      due.insert(std::move(change));
      return true;
    });
    const std::vector<std::string> packets = due.empty() ? std::vector<std::string>{} : RoomListPackets(due);
    for (const auto& [peer, connection] : connections_) {
      if (connection.state != State::InLobby || connection.place != lobby->first) continue;
      for (const std::string& packet : packets) transport_->Send(peer, packet, Delivery::Reliable);
    }
    // A lobby stays while any of its rooms still waits for its budget.
    lobby = lobby->second.empty() ? changes_.erase(lobby) : std::next(lobby);
  }
}

// A peer that has greeted is as bound to speak as one that has not: an honest client asks the time each
// second wherever it is.
void Relay::DropMutePeers() {
  // Gathered first, because `Drop` removes entries from the map being walked.
  std::vector<PeerId> mute;
  for (const auto& [peer, connection] : connections_) {
    if (Now() - connection.lastHeard > kPeerTimeoutSeconds) mute.push_back(peer);
  }
  for (const PeerId peer : mute) Drop(peer, DisconnectCause::ConnectionLost);
}

void Relay::Send(const Connection& to, const Message& message) {
  transport_->Send(to.peer, Pack(message), DeliveryOf(message.op));
}

}  // namespace platform::realtime
