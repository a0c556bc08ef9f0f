/*
 * Turns messages into packets and back under one table of rules, which says for each op who takes
 * it in which states, how it is delivered, how large it may be and which fields it has. A packet
 * is one op byte, the packed fields, then the sender. Unpack checks form, size and receiving side;
 * IsAllowed checks the state separately, so a caller can tell a malformed packet from an untimely
 * one. Restamped replaces the sender without packing the fields again.
 */
#include "platform/realtime/protocol/message.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "platform/base/names.h"
#include "platform/realtime/protocol/packed_json.h"

namespace platform::realtime {
namespace {

// End must stay first: places left out in a rule's field array are zero, and so read as End.
enum class Field { End, Bool, Byte, Int, Real, Name, Text, List, Properties, Pose, Any };

template <class... States>
constexpr unsigned In(States... states) {
  // Gives each state one bit, so a set of states is a number and membership a single AND.
  return ((1u << static_cast<int>(states)) | ...);
}

// Written as a plain zero because In needs at least one state: this fold has no value for an empty
// pack.
constexpr unsigned kNever = 0;
constexpr unsigned kGreeting = In(State::Connecting);
// Defined by what it excludes, so a state added to the enum counts as greeted unless it is named
// here.
constexpr unsigned kGreeted = ~In(State::Disconnected, State::Connecting);
constexpr unsigned kOutside = In(State::Ready, State::InLobby);
// Includes JoiningLobby because the room list arrives before LobbyJoined.
constexpr unsigned kBrowsing = In(State::JoiningLobby, State::InLobby);
constexpr unsigned kEntering = In(State::CreatingRoom, State::JoiningRoom);
constexpr unsigned kInside = In(State::InRoom);

constexpr std::size_t kSmall = 1200;
constexpr std::size_t kMedium = 8192;
constexpr std::size_t kLarge = kMaxPacketBytes;
constexpr std::size_t kStampBytes = 8;  // Kept free by clients for the sender that the relay adds.

// What one op may look like and when it may arrive. kNever on a side means that this side refuses
// the op in every state.
struct Rule {
  Op op;
  unsigned atRelay;   ///< The states in which the relay takes it.
  unsigned atClient;  ///< The states in which a client takes it.
  Delivery delivery;
  std::size_t maxBytes;
  // Ten is the length of the longest list, that of CreateRoom. A full list has no End, so readers
  // must also stop at the array's end.
  std::array<Field, 10> fields;
};

constexpr auto MakeRules() {
  using enum Field;
  using enum Delivery;
  // clang-format off
  return std::to_array<Rule>({
      {Op::Hello,            kGreeting,        kNever,                  Reliable,   kSmall,  {Int, Real}},
      {Op::Welcome,          kNever,           kGreeting,               Reliable,   kSmall,  {Real, Real, Int, Int}},
      {Op::AskTime,          kGreeted,         kNever,                  Unreliable, kSmall,  {Real}},
      {Op::Time,             kNever,           kGreeted,                Unreliable, kSmall,  {Real, Real, Int, Int}},
      {Op::JoinLobby,        In(State::Ready), kNever,                  Reliable,   kSmall,  {Name}},
      {Op::RoomList,         kNever,           kBrowsing,               Reliable,   kLarge,  {List}},
      {Op::LobbyJoined,      kNever,           In(State::JoiningLobby), Reliable,   kSmall,  {Name}},
      {Op::CreateRoom,       kOutside,         kNever,                  Reliable,   kMedium,
                                       {Name, Name, Properties, Name, Bool, Bool, Byte, Properties, List, Name}},
      {Op::JoinRoom,         kOutside,         kNever,                  Reliable,   kMedium, {Name, Name, Properties, Name}},
      {Op::Refused,          kNever,           kEntering,               Reliable,   kSmall,  {Text}},
      {Op::RoomJoined,       kNever,           kEntering,               Reliable,   kLarge,  {Name, Byte, Properties, Int, Int, List}},
      {Op::LeaveRoom,        kInside,          kNever,                  Reliable,   kSmall,  {}},
      {Op::RoomLeft,         kNever,           In(State::LeavingRoom),  Reliable,   kSmall,  {}},
      {Op::PlayerEntered,    kNever,           kInside,                 Reliable,   kMedium, {Int, Name, Properties}},
      {Op::PlayerLeft,       kNever,           kInside,                 Reliable,   kSmall,  {Int, Int}},
      {Op::ClaimMaster,      kInside,          kNever,                  Reliable,   kSmall,  {}},
      {Op::MasterSwitched,   kNever,           kInside,                 Reliable,   kSmall,  {Int}},
      {Op::RoomProperties,   kInside,          kInside,                 Reliable,   kMedium, {Properties}},
      {Op::PlayerProperties, kInside,          kInside,                 Reliable,   kMedium, {Properties}},
      {Op::Instantiate,      kInside,          kInside,                 Reliable,   kSmall,  {Int, Name, Bool, Pose}},
      {Op::Destroy,          kInside,          kInside,                 Reliable,   kSmall,  {Int}},
      {Op::DestroyObjectsOf, kInside,          kInside,                 Reliable,   kSmall,  {Int}},
      {Op::Event,            kInside,          kInside,                 Reliable,   kMedium, {Int, Byte, Any}},
      {Op::Call,             kInside,          kInside,                 Reliable,   kLarge,  {Int, Int, Name, List, Real}},
      {Op::Stream,           kInside,          kInside,                 Unreliable, kSmall,  {Int, Real, List}},
      {Op::Broadcast,        kInside,          kInside,                 Unreliable, kSmall,  {Text}},
  });
  // clang-format on
}

constexpr auto kRules = MakeRules();
// RuleOf uses the op's number as an index, so the table needs one row for each op, in enum order.
// An op added after Broadcast must take its place in this check.
static_assert(kRules.size() == static_cast<std::size_t>(Op::Broadcast) + 1 &&
              std::ranges::is_sorted(kRules, {}, &Rule::op));

const Rule& RuleOf(Op op) { return kRules[static_cast<std::size_t>(op)]; }
unsigned StatesAt(Side receiver, const Rule& rule) {
  return receiver == Side::Relay ? rule.atRelay : rule.atClient;
}

bool IsIntegerIn(const Json& value, std::int64_t low, std::int64_t high) {
  return value.IsInteger() && value.Integer() >= low && value.Integer() <= high;
}

// Properties are a flat object, limited both in number and in packed size. Nested arrays and
// objects are refused.
bool IsProperties(const Json& value) {
  const auto isFlat = [](const auto& member) {
    return !member.second.IsArray() && !member.second.IsObject();
  };
  return value.IsObject() && value.Members().size() <= kMaxProperties &&
         PackedSize(value) <= kMaxPropertyBytes && std::ranges::all_of(value.Members(), isFlat);
}

bool Fits(Field field, const Json& value) {
  using Limits = std::numeric_limits<int>;
  switch (field) {
    case Field::End:
      return false;
    case Field::Bool:
      return value.IsBool();
    case Field::Byte:
      return IsIntegerIn(value, 0, 255);
    case Field::Int:
      return IsIntegerIn(value, Limits::min(), Limits::max());
    case Field::Real:
      // The bound also keeps out infinity and NaN, since a comparison with NaN is false.
      return value.IsNumber() && std::abs(value.Number()) < 1e12;
    case Field::Name:
      return value.IsString() && value.String().size() <= kMaxNameBytes;
    case Field::Text:
      // Has no limit of its own; the rule's maxBytes bounds it.
      return value.IsString();
    case Field::List:
      // Checks only that it is an array. What the items are is left to whoever reads them.
      return value.IsArray();
    case Field::Properties:
      return IsProperties(value);
    case Field::Pose:
      return IsPose(value);
    case Field::Any:
      return true;
  }
  return false;
}

}  // namespace

std::string Pack(const Message& message) {
  std::string packet;
  packet.reserve(128);  // Most messages are streams of a pose or so, which then need no second allocation.
  packet += static_cast<char>(message.op);
  for (const Json& field : message.fields) AppendPacked(packet, field);
  // The sender goes last, so that Restamped can replace it and copy all before it unchanged.
  AppendPacked(packet, message.sender);
  return packet;
}

// The message must come from unpacking this same packet, because its stampAt says where the old
// sender begins. Only the sender is taken from the message; its fields are not looked at.
std::string Restamped(std::string_view packet, const Message& message) {
  std::string restamped;
  restamped.reserve(message.stampAt + kStampBytes);
  restamped.append(packet.substr(0, message.stampAt));
  AppendPacked(restamped, message.sender);
  return restamped;
}

std::optional<Message> Unpack(std::string_view packet, Side receiver) {
  const auto op = packet.empty() ? std::nullopt : EnumFromNumber<Op>(packet.front());
  if (!op) return {};
  const Rule& rule = RuleOf(*op);
  // The relay's stamp may be longer than the sender it replaces, so packets to the relay must
  // leave room. A small one may have 1192 bytes there, against 1200 on the way to a client.
  const std::size_t size = packet.size() + (receiver == Side::Relay ? kStampBytes : 0);
  if (StatesAt(receiver, rule) == kNever || size > rule.maxBytes) return {};

  std::size_t stampAt = 0;
  auto values = UnpackAll(packet.substr(1), &stampAt);
  // The last value is the sender, so even an op without fields needs one value.
  if (!values || values->empty() || !Fits(Field::Int, values->back())) return {};
  const auto sender = static_cast<int>(values->back().Integer());
  values->pop_back();
  const auto last = std::ranges::find(rule.fields, Field::End);
  // Given both ends, equal also compares the lengths, so a missing or surplus field fails just as
  // a wrong type does.
  if (!std::equal(rule.fields.begin(), last, values->begin(), values->end(), Fits)) return {};
  // stampAt was counted from behind the op byte, hence the 1.
  return Message{*op, std::move(*values), sender, 1 + stampAt};
}

bool IsAllowed(Op op, Side receiver, State state) {
  // For a client, Event has only the InRoom bit: in InRoom the AND is nonzero, in LeavingRoom it
  // is zero.
  return (StatesAt(receiver, RuleOf(op)) & In(state)) != 0;
}

Delivery DeliveryOf(Op op) { return RuleOf(op).delivery; }

bool IsPose(const Json& value) {
  const auto isCoordinate = [](const Json& item) { return item.IsNumber() && std::abs(item.Number()) < 1e6; };
  return value.Items().size() == 7 && std::ranges::all_of(value.Items(), isCoordinate);
}

std::optional<Json> MergedProperties(Json properties, const Json& changes) {
  // Works on its own copy, so the caller's properties survive a failure. Changing b to 3 in {a: 1,
  // b: 2} gives {a: 1, b: 3}.
  for (const auto& [key, value] : changes.Members()) properties.Set(key, value);
  // The result is tested and not the changes, since changes that are small in themselves can push
  // the whole over a limit.
  if (!IsProperties(properties)) return {};
  return properties;
}

}  // namespace platform::realtime
