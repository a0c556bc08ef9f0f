#pragma once

#include <map>
#include <string>
#include <vector>

/// What a player has earned and must never lose: a snapshot of the running game, and what a later one lacks.
namespace monkey {

struct Progress {
  std::map<std::string, float> bestTimes;  ///< Of finished maps, in seconds.
  float experience = 0;
  int coins = 0;
  std::map<std::string, int> owned;  ///< Copies of each item, by section and id.

  /// Of the current app.
  static Progress Take();
  /// What `later`, taken with nothing played in between, has lost of this.
  std::vector<std::string> LostIn(const Progress& later) const;
};

}  // namespace monkey
