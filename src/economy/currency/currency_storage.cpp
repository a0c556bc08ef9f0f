/*
 * Describes the currencies, their timed refills and the named balance changes, and runs the
 * refills. UpdateChanges passes each frame to the refills of one currency, which add to the
 * balance through CurrencyMain and publish the time left on the data bus. IsUnlim and
 * UnlimTimeLeft depend on the dirty flag that CurrencyMain copies into the info.
 * CompareLocalAndRemoteData overlays server numbers on the local catalogue, and CurrencyMain's
 * running copies have them only if they are made afterwards.
 */
#include "economy/currency/currency_storage.h"

#include <algorithm>
#include <cmath>

#include "core/app/server_time_pinger.h"
#include "core/events/data_bus/data_manager.h"
#include "core/log/debugger.h"
#include "core/save/store/saving_storage.h"
#include "economy/currency/currency_main.h"
#include "economy/inventory/customization_main.h"
#include "platform/base/names.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"

namespace Marketplace {

VELTO_CATALOGUE(CurrencyStorage);

void CurrencyGrowth::Describe(platform::Type<CurrencyGrowth>& type) {
  type.Field("id", &CurrencyGrowth::id)
      .Field("cooldown", &CurrencyGrowth::cooldown)
      .Field("growth", &CurrencyGrowth::growth)
      .Field("updateOnlyInGame", &CurrencyGrowth::updateOnlyInGame);
}

void CurrencyGrowth::Update(CostType currencyType, const std::optional<platform::DateTime>& since) {
  // Also guards the division by cooldown below.
  if (cooldown <= 0) return;
  // Needs a name: an unnamed temporary would end here, before the balance updates that it is meant
  // to cover.
  const Utility::SavingStorage::GivenByTheGame given;
  if (!updateOnlyInGame && since && !notInGameTimeChecked) {
    const auto secs = static_cast<float>(Helpers::ServerTimePinger::GetDateTime().SecondsSince(*since));
    // Whole steps are paid at once and the rest goes to the timer: 150 s away with a cooldown of
    // 60 and a growth of 1 gives 2 and leaves 30 s. UpdateCurrency holds the sum to the limit, so
    // a long absence cannot overfill the balance. A timer kept at 40 s then reaches 70, and the
    // check at the end of this call pays one more step.
    const std::int64_t steps = static_cast<std::int64_t>(std::trunc(secs)) / cooldown;
    if (steps >= 1)
      CurrencyMain::UpdateCurrency(currencyType, CurrencyUpdateType::Add, steps * growth,
                                   Utility::SavePriority::NoSync);
    timer += secs - static_cast<float>(steps * cooldown);
    notInGameTimeChecked = true;
  }
  timer += platform::Time::Delta();
  // When the next step would not fit, no time is published, but the timer keeps running and its
  // steps are cut to the limit.
  if (CurrencyMain::CheckUpdate(currencyType, growth)) {
    // Whole seconds are shown, so the text changes once a second; it is published every frame for
    // whoever starts listening.
    const float left = static_cast<float>(cooldown) - timer;
    // shownSeconds starts at 0, so the test for an empty text makes sure that a first value of 0
    // is written too.
    if (const int whole = static_cast<int>(std::trunc(left)); whole != shownSeconds || shown.empty()) {
      shownSeconds = whole;
      shown = Helpers::ServerTimePinger::FormatTime(left, false);
    }
    DataManagingSystem::DataManager::UpdateData(id, shown, 0);
  }
  if (timer >= static_cast<float>(cooldown)) {
    CurrencyMain::UpdateCurrency(currencyType, CurrencyUpdateType::Add, growth,
                                 Utility::SavePriority::NoSync);
    timer = 0;
  }
}

void CurrencyInfo::Describe(platform::Type<CurrencyInfo>& type) {
  type.Field("type", &CurrencyInfo::type)
      .Field("value", &CurrencyInfo::value)
      .Field("sortId", &CurrencyInfo::sortId)
      .Field("minValue", &CurrencyInfo::minValue)
      .Field("maxValue", &CurrencyInfo::maxValue)
      .Field("changes", &CurrencyInfo::changes);
}

std::string CurrencyInfo::Name() const { return std::string(platform::EnumName(type)); }

void CurrencyInfo::UpdateChanges(const std::optional<platform::DateTime>& since) {
  for (CurrencyGrowth& change : changes) change.Update(type, since);
}

// The catch-up after a pause counts from the moment of the pause, so the time counted before it stays.
void CurrencyInfo::Refresh(bool afterPause) {
  for (CurrencyGrowth& change : changes) {
    change.Refresh();
    if (!afterPause) change.timer = 0;
  }
}

// For energy the item is "energy_unlim". Only a dirty info asks the inventory, so a clean one
// answers false even if the item is owned; Currencies copies the flag in before it calls this.
bool CurrencyInfo::IsUnlim() const {
  if (!isDirty) return false;
  const std::string unlimId = Name() + "_unlim";
  if (!Customization::CustomizationMain::ItemExist(unlimId)) return false;
  DataManagingSystem::DataManager::UpdateData(unlimId, true, 0);
  return true;
}

// While dirty the time comes from the inventory; otherwise each call takes off one frame, so a
// second call in the same frame would count that frame twice.
float CurrencyInfo::UnlimTimeLeft() {
  if (isDirty) {
    lastUnlimTime = Customization::CustomizationMain::TemporaryTimeLeft(Name() + "_unlim_temp").seconds;
  } else {
    lastUnlimTime -= platform::Time::Delta();
  }
  DataManagingSystem::DataManager::UpdateData(
      Name() + "_unlim_time",
      Helpers::ServerTimePinger::GenerateDisplayTime(Helpers::TimeSpan{lastUnlimTime}), 0);
  return static_cast<float>(lastUnlimTime);
}

std::int64_t CurrencyInfo::Max() const {
  return maxValue > 0 ? maxValue : std::numeric_limits<std::int32_t>::max();
}

void DisposeEvent::Describe(platform::Type<DisposeEvent>& type) {
  type.Field("id", &DisposeEvent::id)
      .Field("currencyType", &DisposeEvent::currencyType)
      .Field("updateType", &DisposeEvent::updateType)
      .Field("parameterInfluence", &DisposeEvent::parameterInfluence)
      .Field("savePriority", &DisposeEvent::savePriority)
      .Field("value", &DisposeEvent::value);
}

// The cast cuts toward zero: a value of -5 with parameter 2.5 gives -12 when multiplied, and -5
// without influence.
int DisposeEvent::GetValue(float parameter) const {
  return static_cast<int>(parameterInfluence == ParameterInfluence::multiply ? value * parameter : value);
}

void CurrencyStorage::Describe(platform::Type<CurrencyStorage>& type) {
  type.Field("currencies", &CurrencyStorage::currencies)
      .Field("disposeEvents", &CurrencyStorage::disposeEvents);
}

CurrencyStorage& CurrencyStorage::Storage() { return RequireStorage<CurrencyStorage>(); }

// The pointer leads into the list, so it must not be kept across changes to it. With a repeated id
// the first entry is found.
const DisposeEvent* CurrencyStorage::GetEvent(std::string_view id) const {
  const auto found = std::ranges::find(disposeEvents, id, &DisposeEvent::id);
  return found == disposeEvents.end() ? nullptr : &*found;
}

// The local lists decide what exists: entries known only to the server are ignored, and local ones
// without a twin keep their numbers. A remote storage of another type makes the reference cast
// throw std::bad_cast.
SortedScriptable::Pointer CurrencyStorage::CompareLocalAndRemoteData(const Pointer& remote) {
  const auto& server = dynamic_cast<const CurrencyStorage&>(*remote);
  for (CurrencyInfo& local : currencies) {
    const auto twin = std::ranges::find(server.currencies, local.type, &CurrencyInfo::type);
    if (twin == server.currencies.end()) continue;
    local.maxValue = twin->maxValue;
    local.minValue = twin->minValue;
    local.value = twin->value;
    for (CurrencyGrowth& rule : local.changes) {
      const auto rival = std::ranges::find(twin->changes, rule.id, &CurrencyGrowth::id);
      if (rival == twin->changes.end()) continue;
      // Update does nothing without a positive cooldown, so taking this rule would switch the
      // refill off. It is skipped whole, growth included.
      if (rival->cooldown <= 0) {
        CustomDebugger::Debugger::Error("<CurrencyStorage> [CompareLocalAndRemoteData] The server's refill " +
                                        rule.id + " has no time between its steps; it is left as it ships.");
        continue;
      }
      rule.growth = rival->growth;
      rule.cooldown = rival->cooldown;
      rule.updateOnlyInGame = rival->updateOnlyInGame;
    }
  }
  for (DisposeEvent& local : disposeEvents) {
    // Only the amount is taken over; currency, update type, parameter influence and save priority
    // stay local.
    if (const DisposeEvent* twin = server.GetEvent(local.id)) local.value = twin->value;
  }
  return shared_from_this();
}

}  // namespace Marketplace
