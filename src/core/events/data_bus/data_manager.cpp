/*
 * Delivers pushed values to the components registered under the same id. A component joins the
 * list of its id at start and leaves it when destroyed; a push looks up the list and lets each
 * receiver's own throttle decide whether the value gets through. Values for an id without
 * receivers are dropped, not kept for later ones.
 */
#include "core/events/data_bus/data_manager.h"

#include <algorithm>
#include <map>

#include "platform/scene/types/type.h"

namespace DataManagingSystem {
namespace {

using Resievers = std::vector<platform::Ref<DataChangeResiever>>;

struct DataBusState {
  std::map<std::string, Resievers, std::less<>> resieversDictionary;
};

auto& ResieversById() { return platform::Slot<DataBusState>().resieversDictionary; }

template <class Data>
void Push(std::string_view id, const Data& data, float cooldown) {
  const auto found = ResieversById().find(id);
  if (found == ResieversById().end()) return;
  // Iterates over a copy, because a receiver may register or remove others while it handles the
  // value. The null check skips those destroyed meanwhile.
  for (const auto& resiever : Resievers(found->second)) {
    if (resiever && resiever->CanBeUpdated(cooldown)) resiever->DataChanged(data);
  }
}

}  // namespace

VELTO_COMPONENT(DataChangeResiever);

void DataChangeResiever::Describe(platform::Type<DataChangeResiever>& type) {
  type.Field("id", &DataChangeResiever::id);
}

bool DataChangeResiever::CanBeUpdated(float cooldown) {
  // Unthrottled pushes leave the timer as it is.
  if (cooldown <= 0) return true;
  cooldownTimer_ += platform::Time::Delta();
  // The dirty flag lets the first throttled value through at once. After that, with a cooldown of
  // 0.25 and frames of 0.1, the timer reads 0.1, 0.2, 0.3, so the third call passes.
  if (cooldownTimer_ < cooldown && !cooldownIsDirty_) return false;
  cooldownTimer_ = 0;
  cooldownIsDirty_ = false;
  return true;
}

void DataChangeResiever::OnStart() { DataManager::RegisterResiever(*this); }
void DataChangeResiever::OnDestroy() { DataManager::RemoveResiever(*this); }

void DataManager::RegisterResiever(DataChangeResiever& resiever) {
  for (auto& [id, listed] : ResieversById()) std::erase(listed, nullptr);
  Resievers& listed = ResieversById()[resiever.id];
  // Registering twice must not deliver each value twice.
  if (std::ranges::count(listed, &resiever, &Resievers::value_type::Get) == 0) listed.emplace_back(&resiever);
}

void DataManager::RemoveResiever(DataChangeResiever& resiever) {
  // The id is the key here as well as at registration, so it has to stay the same in between.
  const auto found = ResieversById().find(resiever.id);
  if (found == ResieversById().end()) return;
  std::erase(found->second, &resiever);
  if (found->second.empty()) ResieversById().erase(found);
}

void DataManager::UpdateData(std::string_view id, float data, float updateCooldown) {
  Push(id, data, updateCooldown);
}
void DataManager::UpdateData(std::string_view id, const std::string& data, float updateCooldown) {
  Push(id, data, updateCooldown);
}
void DataManager::UpdateData(std::string_view id, bool data, float updateCooldown) {
  Push(id, data, updateCooldown);
}
void DataManager::UpdateData(std::string_view id, platform::Vec3 data, float updateCooldown) {
  Push(id, data, updateCooldown);
}

}  // namespace DataManagingSystem
