#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/net/boards/lb_records.h"

namespace Leaderboards {

struct lb_Parameters {
  static void Describe(platform::Type<lb_Parameters>& type);

  float LocalCacheTimer = 5;  ///< Seconds for which a cached reply is used in place of a request.
};

/// The client of the backend's boards, which it names by their keys. A request that fails is logged, its
/// callback is never called, and `failed` is, where one is taken. Callbacks may be empty.
class lb_Main {
 public:
  template <class T>
  using ResponseDelegate = std::function<void(const T&)>;
  using BoardValues = std::vector<lb_GetAllBoardClass::UserBoardValue>;

  static void GetBoard(const std::string& board, int page, ResponseDelegate<lb_GetBoardClass> del,
                       std::function<void()> failed = {});
  static void GetUserScore(const std::string& board, ResponseDelegate<lb_LeaderboardUser> del,
                           std::function<void()> failed = {});
  /// Answers twice when the cache is fresh: at once, and with the reply.
  static void GetAllBoardsValue(ResponseDelegate<BoardValues> del);

  /// Sends nothing unless the value beats the player's cached entry in that `direction`.
  static void SendScore(const std::string& board, std::int64_t value, int direction,
                        ResponseDelegate<bool> del = {});
  static void UpdateUserPosInBoard(const std::string& board, int pos);

  /// What is cached speaks of one player; call this when the game becomes another.
  static void ForgetPlayer();

  static const lb_Parameters* ParametersAsset();
};

/// Whether `value` should replace `held` on a board: `direction` 1 wants higher values, 0 lower ones and any
/// other none. A held 0 stands for no value.
bool Improves(std::int64_t value, std::int64_t held, int direction);

}  // namespace Leaderboards
