#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/component.h"

/// What the backend answers about boards.
namespace Leaderboards {

struct lb_LeaderboardUser {
  static void Describe(platform::Type<lb_LeaderboardUser>& type);

  bool status = false;  ///< The entry exists.
  std::string name;
  int position = 0;  ///< 1 for the top.
  std::int64_t value = 0;
};

/// One page of a board.
struct lb_GetBoardClass {
  static constexpr int kPageSize = 20;
  static void Describe(platform::Type<lb_GetBoardClass>& type);

  bool status = false;
  int localUserPos = 0;
  std::vector<lb_LeaderboardUser> users;
};

/// The player's entries on all boards.
struct lb_GetAllBoardClass {
  struct UserBoardValue {
    static void Describe(platform::Type<UserBoardValue>& type);

    std::string board_key;
    lb_LeaderboardUser data;
  };

  static void Describe(platform::Type<lb_GetAllBoardClass>& type);

  bool status = false;
  std::string name = "none";
  std::vector<UserBoardValue> boards;
};

}  // namespace Leaderboards
