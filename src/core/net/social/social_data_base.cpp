/*
 * Serves the board definitions from the asset, sorted by `sortID`, and finds one by its id or its
 * backend key with a linear search.
 */
#include "core/net/social/social_data_base.h"

#include <algorithm>

#include "platform/base/format.h"
#include "platform/scene/types/type.h"

namespace SocialSystem {
namespace {

// Sorts a copy, so the asset's own list keeps its order. The sort is stable: boards with equal
// `sortID` stay in asset order, which also settles which of two duplicates a search finds. The
// pointers that `FindBoard` returns lead into `items`, so it must not change once built.
struct SortedBoards {
  SortedBoards() : items(platform::Resources::Require<SocialDataBase>("SocialDataBase")->items) {
    std::ranges::stable_sort(items, {}, &LeaderboardInfo::sortID);
  }

  std::vector<LeaderboardInfo> items;
};

// `field` picks the member to compare, so one search serves both ids and keys.
const LeaderboardInfo* FindBoard(std::string LeaderboardInfo::*field, std::string_view wanted) {
  const auto found = std::ranges::find(SocialDataBase::Items(), wanted, field);
  return found == SocialDataBase::Items().end() ? nullptr : &*found;
}

}  // namespace

VELTO_ASSET(SocialDataBase);

void LeaderboardInfo::Describe(platform::Type<LeaderboardInfo>& type) {
  type.Base<BaseItem>()
      .Field("key", &LeaderboardInfo::key)
      .Field("timeFormate", &LeaderboardInfo::timeFormate)
      .Field("direction", &LeaderboardInfo::direction);
}

// With `timeFormate`, 83456 becomes 83.456 and is shown as "83.46"; without it the text is
// "83456".
std::string LeaderboardInfo::FormateRecord(std::int64_t record) const {
  return timeFormate ? platform::FormatNumber(static_cast<float>(record) / 1000, "F2")
                     : std::to_string(record);
}

void SocialDataBase::Describe(platform::Type<SocialDataBase>& type) {
  type.Field("items", &SocialDataBase::items);
}

const std::vector<LeaderboardInfo>& SocialDataBase::Items() { return platform::Slot<SortedBoards>().items; }

const LeaderboardInfo* SocialDataBase::FindById(std::string_view id) {
  return FindBoard(&LeaderboardInfo::id, id);
}

const LeaderboardInfo* SocialDataBase::FindByKey(std::string_view key) {
  return FindBoard(&LeaderboardInfo::key, key);
}

}  // namespace SocialSystem
