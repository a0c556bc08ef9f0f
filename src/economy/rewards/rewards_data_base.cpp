/*
 * Holds the progress rewards and merges the server's copy into the local list. The local list
 * decides which rewards exist, and ids link the two.
 */
#include "economy/rewards/rewards_data_base.h"

#include <algorithm>

#include "platform/scene/types/type.h"

namespace RewardsSystem {

VELTO_CATALOGUE(RewardsDataBase);

void Progress::Describe(platform::Type<Progress>& type) { type.Field("required", &Progress::required); }

void Reward::Describe(platform::Type<Reward>& type) {
  type.Base<SectionItemBase>().Field("progressInfo", &Reward::progressInfo);
}

void RewardsDataBase::Describe(platform::Type<RewardsDataBase>& type) {
  type.Field("_items", &RewardsDataBase::_items);
}

RewardsDataBase& RewardsDataBase::Storage() { return RequireStorage<RewardsDataBase>(true); }

SortedScriptable::Pointer RewardsDataBase::CompareLocalAndRemoteData(const Pointer& remote) {
  // The remote catalogue must be of this same type; the reference cast throws otherwise.
  const auto& server = dynamic_cast<const RewardsDataBase&>(*remote);
  for (Reward& local : _items) {
    const auto twin = std::ranges::find(server._items, local.id, &Reward::id);
    // A reward that the server does not list keeps its local values, and one that only the server
    // lists is not added.
    if (twin == server._items.end()) continue;
    local.TakeServerCopy(*twin);
    local.itemId = twin->itemId;
  }
  return shared_from_this();
}

}  // namespace RewardsSystem
