/*
 * Keeps the player's scores as one record in the preferences. `Load` gives a separate object, so a
 * change made through `Find` lasts only after `Save`.
 */
#include "core/net/social/score_storage.h"

#include <algorithm>

#include "platform/scene/preferences.h"
#include "platform/scene/types/type.h"

namespace SocialSystem {
namespace {

constexpr const char* kScoresKey = "LocalScoreStorage";

}  // namespace

void Score::Describe(platform::Type<Score>& type) {
  type.Field("userId", &Score::userId)
      .Field("score", &Score::score)
      .Field("formatedScore", &Score::formatedScore)
      .Field("date", &Score::date)
      .Field("leaderboardID", &Score::leaderboardID)
      .Field("rank", &Score::rank);
}

// Filled by position, so the order must match the declaration of `Score`; the two optional texts,
// if swapped, would still compile.
Score Score::From(const platform::PlatformScore& score) {
  return {score.userId, score.value, score.formattedValue, score.date, score.boardId, score.rank};
}

void ScoreStorage::Describe(platform::Type<ScoreStorage>& type) {
  type.Field("scores", &ScoreStorage::scores);
}

ScoreStorage ScoreStorage::Load() {
  return platform::Preferences::GetRecord<ScoreStorage>(kScoresKey).value_or(ScoreStorage());
}

void ScoreStorage::Save() const {
  platform::Preferences::SetRecord(kScoresKey, *this);
  // Comes after the record is set, or the new scores would not be part of what is flushed.
  platform::Preferences::Flush();
}

// Takes the first exact match. The pointer goes stale when `scores` reallocates.
Score* ScoreStorage::Find(std::string_view leaderboardID) {
  const auto found = std::ranges::find(scores, leaderboardID, &Score::leaderboardID);
  return found == scores.end() ? nullptr : &*found;
}

}  // namespace SocialSystem
