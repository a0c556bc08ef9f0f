/*
 * Answers a score query with two requests in turn: the page in which the range starts, then the
 * player's own entry. `Collect` joins both replies into the platform's form, and `done` gets a
 * value only when both succeed.
 */
#include "core/net/social/backend_social.h"

#include "core/net/boards/lb_main.h"
#include "core/net/social/social_data_base.h"

namespace SocialSystem {
namespace {

using Leaderboards::lb_GetBoardClass;
using Leaderboards::lb_LeaderboardUser;

platform::LoadedScores Collect(const platform::ScoreQuery& query, const LeaderboardInfo& board,
                               const lb_GetBoardClass& page, const lb_LeaderboardUser& own) {
  const auto convert = [&board](const lb_LeaderboardUser& entry) {
    return platform::PlatformScore{entry.name, entry.value, board.FormateRecord(entry.value),
                                   {},         board.key,   entry.position};
  };
  platform::LoadedScores loaded;
  if (own.status) loaded.localUserScore = convert(own);
  for (const lb_LeaderboardUser& entry : page.users) {
    // The difference avoids an overflow of `from + count` when `count` is huge, and the first test
    // keeps it from going negative. From 15 with count 10 admits positions 15 to 24.
    if (entry.position >= query.from && entry.position - query.from < query.count) {
      loaded.scores.push_back(convert(entry));
    }
  }
  return loaded;
}

}  // namespace

void BackendSocial::LoadScores(const platform::ScoreQuery& query,
                               Done<std::optional<platform::LoadedScores>> done) {
  const LeaderboardInfo* board = SocialDataBase::FindByKey(query.boardId);
  if (!board || query.from < 1 || query.timeScope != platform::TimeScope::AllTime) return done({});

  // Positions count from 1: 20 gives 19 / 20 + 1 = 1, and 21 gives 20 / 20 + 1 = 2.
  const int pageNumber = (query.from - 1) / lb_GetBoardClass::kPageSize + 1;
  const auto failed = [done] { done({}); };
  // The callbacks hold `board` as a bare pointer, so the entry must stay in place until the second
  // reply.
  Leaderboards::lb_Main::GetBoard(
      board->key, pageNumber,
      [=](const lb_GetBoardClass& page) {
        Leaderboards::lb_Main::GetUserScore(
            board->key, [=](const lb_LeaderboardUser& own) { done(Collect(query, *board, page, own)); },
            failed);
      },
      failed);
}

}  // namespace SocialSystem
