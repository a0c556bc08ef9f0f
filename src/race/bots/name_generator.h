#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {
template <class T>
class Type;
}

namespace NameGenerator {

/// The names that bots race under, as a list that ships with the game.
struct ng_Storage {
  static void Describe(platform::Type<ng_Storage>& type);

  std::vector<std::string> NameBase;  ///< A name listed twice is drawn twice as often.
};

/// Hands out names for bots that look like players' names.
class ng_Main {
 public:
  /// A listed name that is not in `ignoreList`, or "Guest#" and a number when none is left.
  static std::string Get(const std::vector<std::string>& ignoreList);
};

}  // namespace NameGenerator
