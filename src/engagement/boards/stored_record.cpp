/*
 * Looks up the score that this device keeps for a board and formats it through that board; a
 * stored score of zero counts as no record.
 */
#include "engagement/boards/stored_record.h"

#include "core/net/social/social_api_main.h"
#include "core/net/social/social_data_base.h"

namespace SocialSystem {

std::optional<std::string> StoredRecord(const std::string& boardId) {
  const auto stored = SocialApiMain::GetLocalUserScore(boardId);
  const LeaderboardInfo* board = SocialDataBase::FindById(boardId);
  if (!stored || stored->score == 0 || !board) return std::nullopt;
  return board->FormateRecord(stored->score);
}

}  // namespace SocialSystem
