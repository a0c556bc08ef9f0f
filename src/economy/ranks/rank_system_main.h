#pragma once

#include "economy/ranks/ranks_data.h"

namespace RankAndExperience {

/// The player's experience, kept in the save as "current_exp", and the rank that it reaches.
class RankSystemMain {
 public:
  static float CurrentExperience();
  /// The new total; saved only with `updateSavedData`.
  static float IncreaseExperience(float value, bool updateSavedData);
  /// -1 below the first border.
  static int CalculateRank(float exp);
  static int CurrentRank() { return CalculateRank(CurrentExperience()); }
  /// 0 past the last rank.
  static int NextRankExperience(int currentRank);
  static int RequiredExperience() { return NextRankExperience(CurrentRank()); }
  static float MaxExperience();
  /// The last rank for an index past the end; null when there are none.
  static const Rank* RankInfo(int index);
  /// The saved experience is read again before it is next used.
  static void SetDirty();
};

}  // namespace RankAndExperience
