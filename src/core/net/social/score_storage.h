/*
 * Declares a storable score record and the list of such records, which is searched by board and
 * loaded or saved as a whole.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/component.h"
#include "platform/services/social_service.h"

namespace SocialSystem {

struct Score {
  static void Describe(platform::Type<Score>& type);
  static Score From(const platform::PlatformScore& score);

  std::optional<std::string> userId;
  std::int64_t score = 0;
  std::optional<std::string> formatedScore;
  platform::DateTime date;
  std::string leaderboardID;
  int rank = 0;
};

/// The player's own score on each board, kept in the preferences.
struct ScoreStorage {
  static void Describe(platform::Type<ScoreStorage>& type);
  static ScoreStorage Load();
  void Save() const;

  Score* Find(std::string_view leaderboardID);

  // `Find` returns only the first entry of a board, so look there before adding one, or the second
  // is never found.
  std::vector<Score> scores;
};

}  // namespace SocialSystem
