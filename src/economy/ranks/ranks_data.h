#pragma once

#include <vector>

#include "core/data/catalog/base_item.h"

namespace RankAndExperience {

/// A rank, which applies from `border` experience on.
class Rank : public BaseItem {
 public:
  static void Describe(platform::Type<Rank>& type);
  int border = 0;
};

/// The ranks in rising order of their borders; the list order is the rank order.
class RanksData : public SortedScriptable {
 public:
  static void Describe(platform::Type<RanksData>& type);
  static RanksData& Storage();

  std::vector<Rank> ranks;
};

}  // namespace RankAndExperience
