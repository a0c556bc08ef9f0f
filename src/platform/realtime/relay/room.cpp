/*
 * Keeps one room's members, properties and objects, and passes messages between its members.
 * `Handle` lets `Apply` check a message against the rules and update the room's state; what
 * `Apply` turns down is not passed on. Each object is stored as the `Instantiate` that made it, so
 * `Enter` can replay them to a newcomer. A joining player must pass `Refusal` first, since `Enter`
 * checks nothing. Messages that the room makes itself have sender 0, which no member has, so
 * `kToOthers` then reaches everyone.
 */
#include "platform/realtime/relay/room.h"

#include <algorithm>

#include "platform/realtime/protocol/room_password.h"

namespace platform::realtime {
namespace {

/// The actor who owns the object that an `Instantiate` made; 0 when the room does.
int OwnerOf(const Message& made) { return made.fields[2].Bool() ? 0 : made.sender; }

// Works on a copy, so `properties` stays as it was when the limits refuse the merge.
bool MergeInto(Json& properties, const Json& changes) {
  auto merged = MergedProperties(properties, changes);
  if (merged) properties = std::move(*merged);
  return merged.has_value();
}

}  // namespace

// The clamp leaves at least `kMaxPlayers` numbers, so that `Enter` finds a free one as long as the
// room is not full.
Room::Room(Transport& transport, std::string name, std::string lobby, RoomOptions options,
           int lastActorNumber)
    : transport_(transport),
      name_(std::move(name)),
      lobby_(std::move(lobby)),
      options_(std::move(options)),
      lastActorNumber_(std::clamp(lastActorNumber, kMaxPlayers, kMaxActorNumber)) {
  if (options_.capacity > kMaxPlayers) options_.capacity = kMaxPlayers;
}

ListedRoom Room::Listing() const {
  ListedRoom listing{.name = name_,
                     .open = options_.open,
                     .playerCount = static_cast<int>(members_.size()),
                     .capacity = options_.capacity};
  for (const std::string& key : options_.listedKeys) {
    if (const Json* value = options_.properties.Find(key)) listing.properties.Set(key, *value);
  }
  return listing;
}

std::string_view Room::Refusal(std::string_view key) const {
  if (!options_.open) return "The room is closed";
  if (std::ssize(members_) >= (options_.capacity > 0 ? options_.capacity : kMaxPlayers))
    return "The room is full";
  if (!KeyOpens(key, options_.sealedPassword)) return "Wrong password";
  return {};
}

// A number comes back only after all the others have been used, so that nothing still on its way for a
// player who left can be taken for the newcomer's.
int Room::Enter(PeerId peer, Player player, double now) {
  do {
    // With the last number just used, actor 1 still here and 2 free, the newcomer gets 2.
    lastActor_ = lastActor_ >= lastActorNumber_ ? 1 : lastActor_ + 1;
  } while (members_.contains(lastActor_));
  const int actor = player.actor = lastActor_;
  if (members_.empty()) {
    master_ = actor;
    masterHeard_ = now;
  }
  // Sent before the newcomer is added, so that it is not told of its own arrival.
  Send({Op::PlayerEntered, player.ToFields()}, kToOthers);
  members_[actor] = {peer, std::move(player)};

  Json::Array players;
  for (const auto& [number, member] : members_) players.emplace_back(member.player.ToFields());
  Send({Op::RoomJoined, {name_, options_.capacity, options_.properties, actor, master_, players}}, actor);
  for (const auto& [viewId, made] : objects_) Send(made, actor);
  return actor;
}

void Room::Leave(int actor, double now) {
  members_.erase(actor);
  // The others get no `Destroy` for these; `PlayerLeft` is all they hear. The room's own objects
  // stay.
  RemoveObjectsOf(actor);
  if (actor == master_ && !members_.empty()) {
    // The lowest number left takes over, with a full period of silence ahead before anyone can
    // claim the role.
    master_ = members_.begin()->first;
    masterHeard_ = now;
  }
  Send({Op::PlayerLeft, {actor, master_}}, kToOthers);
}

void Room::Handle(const Message& message, double now, std::string_view packed) {
  if (message.op == Op::ClaimMaster) return ClaimMaster(message.sender, now);
  if (!Apply(message)) return;
  const int target = message.op == Op::Event || message.op == Op::Call ? message.Int(0) : kToOthers;
  // Only what the master sends to all the others counts as a sign of life; messages to one player
  // do not.
  if (message.sender == master_ && target == kToOthers) masterHeard_ = now;
  Send(message, target == kToMaster ? master_ : target, packed);
}

bool Room::Apply(const Message& message) {
  switch (message.op) {
    case Op::RoomProperties:
      return message.sender == master_ && MergeInto(options_.properties, message.fields[0]);
    case Op::PlayerProperties:
      return MergeInto(members_.at(message.sender).player.properties, message.fields[0]);
    case Op::Instantiate:
      return AddObject(message);
    case Op::Destroy:
      return RemoveObject(message.Int(0), message.sender);
    case Op::DestroyObjectsOf:
      // Zero would match the room's own objects in `RemoveObjectsOf`. Only the master may clear
      // another actor's.
      if (message.Int(0) <= 0 || (message.sender != master_ && message.sender != message.Int(0)))
        return false;
      RemoveObjectsOf(message.Int(0));
      return true;
    default:
      return true;
  }
}

bool Room::AddObject(const Message& message) {
  const int viewId = message.Int(0);
  const int owner = OwnerOf(message);
  // Actor 3 may use 30000 to 39999, since 39999 / 10000 = 3. An id already in use is ignored.
  if (viewId / kViewIdsPerActor != message.sender || objects_.contains(viewId)) return false;
  const auto owned =
      std::ranges::count_if(objects_, [owner](const auto& entry) { return OwnerOf(entry.second) == owner; });
  if ((owner == 0 && message.sender != master_) || owned >= kMaxObjectsPerActor) {
    // The sender has made its own copy already, and must not be the only one to see it.
    Send({Op::Destroy, {viewId}}, message.sender);
    return false;
  }
  objects_[viewId] = message;
  return true;
}

bool Room::RemoveObject(int viewId, int sender) {
  const auto found = objects_.find(viewId);
  if (found == objects_.end()) return false;
  // Senders count from 1, so only the master passes for an object of the room, whose owner is 0.
  if (sender != master_ && sender != OwnerOf(found->second)) {
    // A deposed master has removed its own copy already, and needs it back.
    if (OwnerOf(found->second) == 0) Send(found->second, sender);
    return false;
  }
  objects_.erase(found);
  return true;
}

void Room::RemoveObjectsOf(int actor) {
  std::erase_if(objects_, [actor](const auto& entry) { return OwnerOf(entry.second) == actor; });
}

void Room::ClaimMaster(int actor, double now) {
  // The first claim to succeed resets `masterHeard_`, so claims close behind it fail.
  if (actor == master_ || now - masterHeard_ < kMasterSilenceSeconds) return;
  master_ = actor;
  masterHeard_ = now;
  Send({Op::MasterSwitched, {actor}}, kToOthers);
}

void Room::Send(const Message& message, int target, std::string_view packed) {
  // Packed once for all receivers. `owned` must outlive the loop, since `packet` may point into
  // it.
  const std::string owned = packed.empty() ? Pack(message) : std::string();
  const std::string_view packet = packed.empty() ? std::string_view(owned) : packed;
  for (const auto& [actor, member] : members_) {
    if (target == kToOthers ? actor != message.sender : actor == target) {
      transport_.Send(member.peer, packet, DeliveryOf(message.op));
    }
  }
}

}  // namespace platform::realtime
