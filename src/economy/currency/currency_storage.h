#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/data/sorted_scriptable.h"
#include "core/save/store/save_container.h"
#include "economy/currency/cost_type.h"
#include "platform/base/date_time.h"
#include "platform/scene/component.h"

namespace Marketplace {

/// A balance as the wallet holds it. A dirty one is read from the save again before it is used.
struct Currency {
  CostType type = CostType::soft;
  std::int32_t value = 0;
  bool isDirty = true;
};

/// A refill: `growth` more every `cooldown` seconds, also for the time that the game was closed.
struct CurrencyGrowth {
  static void Describe(platform::Type<CurrencyGrowth>& type);

  /// One frame. `since` is when the save was last written before this catch-up began; none means never.
  void Update(CostType currencyType, const std::optional<platform::DateTime>& since);
  void Refresh() { notInGameTimeChecked = false; }

  std::string id;  ///< Where the time to the next step is published, and how the server names the rule.
  int cooldown = 60;
  int growth = 1;
  bool updateOnlyInGame = false;  ///< Time away earns nothing.

  float timer = 0;  ///< Toward the next step.
  bool notInGameTimeChecked = false;
  int shownSeconds = 0;  ///< What `shown` was written from.
  std::string shown;     ///< The time to the next step, as published.
};

/// How one currency behaves. `value` is the balance of a player who has never had one.
struct CurrencyInfo : Currency, ISorted {
  static void Describe(platform::Type<CurrencyInfo>& type);

  int SortingId() const override { return sortId; }
  std::string Name() const override;

  void UpdateChanges(const std::optional<platform::DateTime>& since);
  /// Catches up again: from nothing counted, or, after a pause, from what was counted before it.
  void Refresh(bool afterPause);
  /// While dirty: whether the player owns the item that lifts the limit.
  bool IsUnlim() const;
  /// Seconds left of a time-limited lift, which is published as a text.
  float UnlimTimeLeft();
  std::int64_t Max() const;  ///< The upper limit; without one, the largest balance that can be held.

  int sortId = 0;
  int minValue = 0;
  int maxValue = 0;  ///< 0 or less: no upper limit.
  double lastUnlimTime = 0;
  std::vector<CurrencyGrowth> changes;
};

enum class ParameterInfluence { none, multiply };

/// A named change of a balance that is not a purchase, such as the energy that a run costs.
struct DisposeEvent {
  static void Describe(platform::Type<DisposeEvent>& type);
  int GetValue(float parameter) const;

  std::string id;
  CostType currencyType = CostType::soft;
  CurrencyUpdateType updateType = CurrencyUpdateType::Add;
  ParameterInfluence parameterInfluence = ParameterInfluence::none;
  Utility::SavePriority savePriority = Utility::SavePriority::NotImportant;
  float value = 0;  ///< Negative for a cost.
};

/// The currencies and their rules. The server can change limits, start balances, growth and event amounts.
class CurrencyStorage : public SortedScriptable {
 public:
  static void Describe(platform::Type<CurrencyStorage>& type);
  static CurrencyStorage& Storage();
  static const std::vector<CurrencyInfo>& Currencies() { return Storage().currencies; }
  const DisposeEvent* GetEvent(std::string_view id) const;

  Pointer CompareLocalAndRemoteData(const Pointer& remote) override;
  void Sort() override { SortItems(currencies); }

  std::vector<CurrencyInfo> currencies;
  std::vector<DisposeEvent> disposeEvents;
};

}  // namespace Marketplace
