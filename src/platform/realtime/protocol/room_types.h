#pragma once

#include <string>
#include <vector>

#include "platform/base/json.h"

namespace platform::realtime {

/// Properties are flat objects: each value is a bool, a number or a text.
struct Player {
  int actor = 0;  ///< From 1, and given again only once a room has used all the others; 0 outside a room.
  std::string nickname;
  Json properties = Json::Object{};

  Json::Array ToFields() const;
  static Player FromFields(const Json::Array& fields);
};

struct RoomOptions {
  bool open = true;     ///< Others may join.
  bool visible = true;  ///< The lobby lists it.
  int capacity = 0;     ///< Players, at most 255; 0 for as many as the relay allows.
  Json properties = Json::Object{};
  std::vector<std::string> listedKeys;  ///< The properties that the lobby shows.
  std::string sealedPassword;           ///< From `SealPassword`; empty for a public room.
};

/// A room as the lobby shows it.
struct ListedRoom {
  std::string name;
  bool open = true;
  bool visible = true;
  bool removed = false;  ///< The room is gone; only its name is set.
  int playerCount = 0;
  int capacity = 0;
  Json properties = Json::Object{};

  Json::Array ToFields() const;
  static ListedRoom FromFields(const Json::Array& fields);
};

}  // namespace platform::realtime
