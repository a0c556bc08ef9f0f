/*
 * Converts players and listed rooms to and from arrays whose fields are known only by position, so
 * each `ToFields` and its `FromFields` must keep the same order. Missing fields read as null, and
 * counts are forced into range.
 */
#include "platform/realtime/protocol/room_types.h"

#include <algorithm>
#include <limits>

namespace platform::realtime {
namespace {

Json FieldAt(const Json::Array& fields, std::size_t index) {
  return index < fields.size() ? fields[index] : Json();
}

int CountAt(const Json::Array& fields, std::size_t index, int limit) {
  // Clamped as 64 bits before the cast, which could otherwise wrap: with a limit of 255, 300 gives
  // 255 and -5 gives 0.
  return static_cast<int>(std::clamp<std::int64_t>(FieldAt(fields, index).Integer(), 0, limit));
}

}  // namespace

Json::Array Player::ToFields() const { return {actor, nickname, properties}; }

Player Player::FromFields(const Json::Array& fields) {
  return {CountAt(fields, 0, std::numeric_limits<int>::max()), FieldAt(fields, 1).String(),
          FieldAt(fields, 2).Members()};
}

Json::Array ListedRoom::ToFields() const { return {name, open, removed, playerCount, capacity, properties}; }

// `visible` does not travel and keeps its default, true.
ListedRoom ListedRoom::FromFields(const Json::Array& fields) {
  return {.name = FieldAt(fields, 0).String(),
          .open = FieldAt(fields, 1).Bool(),
          .removed = FieldAt(fields, 2).Bool(),
          .playerCount = CountAt(fields, 3, 255),
          .capacity = CountAt(fields, 4, 255),
          .properties = FieldAt(fields, 5).Members()};
}

}  // namespace platform::realtime
