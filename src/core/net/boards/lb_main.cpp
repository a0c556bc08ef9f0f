/*
 * Fetches boards and the player's scores, and caches the answers by board, or by board and page.
 * While an entry is younger than `LocalCacheTimer` it is handed out before the call returns;
 * otherwise a request goes out, and its reply fills the cache before the delegate runs. A sent
 * score shows in the cache at once and is settled by its reply. Callers therefore have to cope
 * with a delegate that runs during the call as well as later.
 */
#include "core/net/boards/lb_main.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "core/log/debugger.h"
#include "core/net/http/hnet_main.h"
#include "platform/scene/types/type.h"

namespace Leaderboards {
namespace {

using CustomDebugger::Debugger;
using HttpNetworking::hnet_Main;
using HttpNetworking::Reply;
using HttpNetworking::RequestTypes;
using platform::Json;

// `time` is in seconds of the device clock. A fetch of this board or an improved score renews it;
// the answer for all boards does not.
struct UserCache {
  double time = 0;
  lb_LeaderboardUser data;
  lb_LeaderboardUser confirmed;  ///< `data` without the values that are still on their way.
};

struct BoardCache {
  double time = 0;
  lb_GetBoardClass data;
};

struct BoardCaches {
  std::map<std::string, UserCache> LocalCacheForUser;
  std::map<std::pair<std::string, int>, BoardCache> LocalCacheForBoards;
};

BoardCaches& Caches() { return platform::Slot<BoardCaches>(); }
double CacheClock() { return platform::App::Current().DeviceClock().Seconds(); }

UserCache* CachedEntry(const std::string& board) {
  // Null for a board that is not cached. Map nodes do not move, so the pointer survives the adding
  // of other boards, but not the clearing of the caches.
  const auto found = Caches().LocalCacheForUser.find(board);
  return found == Caches().LocalCacheForUser.end() ? nullptr : &found->second;
}

bool IsFresh(double time, std::string_view operation) {
  const lb_Parameters* parameters = lb_Main::ParametersAsset();
  if (!parameters) Debugger::Error(fmt::format("<lb_Main> [{}] ParametersAsset is null", operation));
  // With a timer of 60, an entry stored at second 100 is fresh at 159 and stale at 160. Without
  // the asset nothing is fresh, so callers go to the network.
  return parameters && CacheClock() - time < parameters->LocalCacheTimer;
}

void LogFailure(std::string_view handler, const Reply& reply) {
  Debugger::Error(reply ? fmt::format("<lb_Main> [{}] Result: {}", handler, *reply)
                        : fmt::format("<lb_Main> [{}] Result is null.", handler));
}

/// Calls `use` when the reply is a `T`, whatever words the names in it hold.
template <class T>
void RequestRecord(RequestTypes type, Json payload, const char* handler, lb_Main::ResponseDelegate<T> use,
                   std::function<void()> failed = {}) {
  // `handler` is kept as a bare pointer until the reply comes, so it has to be a string that
  // lasts, such as the literals passed here.
  const auto read = [handler, use = std::move(use), failed = std::move(failed)](const Reply& reply) {
    const Json json = HttpNetworking::ReplyJson(reply);
    // The presence of a bool `status` marks a record, not its value: one with `status` false still
    // reaches `use`.
    const auto record = json["status"].IsBool() ? platform::FromJson<T>(json) : std::nullopt;
    if (record) return use(*record);
    LogFailure(handler, reply);
    if (failed) failed();
  };
  hnet_Main::Send(type, read, std::move(payload));
}

Json PageRequest(const std::string& board, int page) {
  return Json::Object{{"board", board}, {"page", page}};
}

// With 50 confirmed and 80 sent, `data` already shows 80. Success raises `confirmed` to 80;
// failure puts `data` back to 50. The entry is looked up again because the caches may have been
// cleared since the sending.
void SettleSentScore(const std::string& board, std::int64_t value, bool stored) {
  UserCache* cached = CachedEntry(board);
  if (!cached) return;
  if (stored) {
    cached->confirmed.status = true;
    cached->confirmed.value = value;
  } else {
    cached->data = cached->confirmed;
  }
}

}  // namespace

VELTO_ASSET(lb_Parameters);

void lb_Parameters::Describe(platform::Type<lb_Parameters>& type) {
  type.Field("LocalCacheTimer", &lb_Parameters::LocalCacheTimer);
}

const lb_Parameters* lb_Main::ParametersAsset() {
  return platform::Resources::Load<lb_Parameters>("Leaderboards/ParametersAsset").get();
}

void lb_Main::GetBoard(const std::string& board, int page, ResponseDelegate<lb_GetBoardClass> del,
                       std::function<void()> failed) {
  const auto cached = Caches().LocalCacheForBoards.find({board, page});
  if (cached != Caches().LocalCacheForBoards.end() && IsFresh(cached->second.time, "GetBoard")) {
    Debugger::Log("<lb_Main> [GetBoard] Load data from local cache.");
    if (del) del(cached->second.data);
    return;
  }
  RequestRecord<lb_GetBoardClass>(
      RequestTypes::GetLeaderboard, PageRequest(board, page), "GetBoardResponse",
      [board, page, del = std::move(del)](const lb_GetBoardClass& reply) {
        Caches().LocalCacheForBoards[{board, page}] = {CacheClock(), reply};
        if (del) del(reply);
      },
      std::move(failed));
}

void lb_Main::GetUserScore(const std::string& board, ResponseDelegate<lb_LeaderboardUser> del,
                           std::function<void()> failed) {
  if (const UserCache* cached = CachedEntry(board); cached && IsFresh(cached->time, "GetUserScore")) {
    Debugger::Log(fmt::format("<lb_Main> [GetUserScore] Load data from local cache. Score for board {} as {}",
                              board, cached->data.value));
    if (del) del(cached->data);
    return;
  }
  RequestRecord<lb_LeaderboardUser>(
      RequestTypes::GetLeaderboardUser, PageRequest(board, 1), "GetUserScoreResponse",
      [board, del = std::move(del)](const lb_LeaderboardUser& entry) {
        Caches().LocalCacheForUser[board] = {CacheClock(), entry, entry};
        if (del) del(entry);
      },
      std::move(failed));
}

void lb_Main::GetAllBoardsValue(ResponseDelegate<BoardValues> del) {
  BoardValues cachedValues;
  // The oldest entry decides for all: with a timer of 60 and entries aged 10 and 70 seconds, no
  // cached values are handed out.
  double oldest = CacheClock();
  for (const auto& [board, cached] : Caches().LocalCacheForUser) {
    cachedValues.push_back({board, cached.data});
    oldest = std::min(oldest, cached.time);
  }
  // The request below goes out in any case, so `del` may run twice, first with cached values and
  // then with the reply. This has to come before `del` is moved from.
  if (!cachedValues.empty() && IsFresh(oldest, "GetAllBoardsValue") && del) del(cachedValues);

  const auto use = [del = std::move(del)](const lb_GetAllBoardClass& reply) {
    // A reply with `status` false leaves the cache as it is, yet its boards still go to the
    // delegate.
    for (const auto& [board, entry] : reply.status ? reply.boards : BoardValues()) {
      const UserCache* cached = CachedEntry(board);
      // A known board keeps its age and a new one starts now.
      Caches().LocalCacheForUser[board] = {cached ? cached->time : CacheClock(), entry, entry};
    }
    if (del) del(reply.boards);
  };
  RequestRecord<lb_GetAllBoardClass>(RequestTypes::GetAllLeaderboardsUser, {}, "GetUserAllScoresResponse",
                                     use);
}

void lb_Main::SendScore(const std::string& board, std::int64_t value, int direction,
                        ResponseDelegate<bool> del) {
  // A board that is not cached has nothing to compare with, so its score is sent unchecked and no
  // entry is made for it.
  if (UserCache* cached = CachedEntry(board)) {
    // A score that is no improvement ends here, with no request and no call of `del`.
    if (!Improves(value, cached->data.value, direction)) {
      Debugger::Log(fmt::format("<lb_Main> [SendScore] Value {} < stored {}. No need for send.", value,
                                cached->data.value));
      Debugger::Log("<lb_Main> [SendScore] No Need To Send New Record");
      return;
    }
    // Renewing the time lets `GetUserScore` answer with the new value while it is still on its
    // way.
    cached->time = CacheClock();
    cached->data.status = true;
    cached->data.value = value;
  }

  const auto settle = [board, value, del = std::move(del)](const Reply& reply) {
    const bool stored = reply && !HttpNetworking::IsErrorAnswer(*reply);
    // Settled before `del` runs, so a delegate that reads the cache finds the final state. A
    // failure is logged and `del` is not called.
    SettleSentScore(board, value, stored);
    if (!stored) LogFailure("SendScoreResponse", reply);
    if (stored && del) del(true);
  };
  hnet_Main::Send(RequestTypes::SetLeaderboardValue, settle,
                  Json::Object{{"board", board}, {"newValue", static_cast<double>(value)}});
}

void lb_Main::UpdateUserPosInBoard(const std::string& board, int pos) {
  UserCache* cached = CachedEntry(board);
  if (!cached) return;
  // Written to both copies, so that a failed score does not bring the old position back.
  cached->data.position = cached->confirmed.position = pos;
  Debugger::Log(
      fmt::format("<lb_Main> [UpdateUserPosInBoard] User position for board {} replaced to {}", board, pos));
}

void lb_Main::ForgetPlayer() { Caches() = {}; }

// Direction 1 favours higher values and 0 lower ones; any other improves nothing. A held 0 counts
// as no score yet: with direction 0, 90 improves on 0 but not on 80.
bool Improves(std::int64_t value, std::int64_t held, int direction) {
  if (direction != 0 && direction != 1) return false;
  return held == 0 || (direction == 1 ? value > held : value < held);
}

}  // namespace Leaderboards
