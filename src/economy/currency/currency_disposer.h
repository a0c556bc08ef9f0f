#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/events/bool_event_group.h"
#include "core/events/typed_events.h"
#include "economy/currency/currency_storage.h"
#include "platform/scene/component.h"

namespace Marketplace {

/// Spends and checks the named balance changes that are not purchases, such as the energy of a run, for
/// the controls of a scene. A change that the player cannot afford offers the currency pack that fits.
class CurrencyDisposer : public platform::Component {
 public:
  using Success = std::function<void(bool)>;

  static void Describe(platform::Type<CurrencyDisposer>& type);

  /// Whether the change of `temp` at parameter 0 can be made; when not, the refill is offered.
  static bool CheckDisposeCurrency(const std::optional<DisposeEvent>& temp, const Success& success);
  /// Makes the change when the amount that it applies can be made. No event changes nothing and succeeds.
  static bool DisposeCurrencyEvent(const std::optional<DisposeEvent>& temp, const Success& success,
                                   float parameter);
  static bool SDisposeCurrencyEvent(const std::string& id, const Success& success, float parameter);
  /// Opens the market's buy pop-up of the pack that best covers the event's amount, when there is one.
  static void TryShowRefilPopUp(const DisposeEvent& temp) { TryShowRefilPopUp(temp, temp.GetValue(0)); }
  static void TryShowRefilPopUp(const DisposeEvent& temp, int need);

  void SelectEvent(const std::string& id);
  const DisposeEvent* LocalEvent();
  void RefreshDisposeCheck(bool force);

  void DisposeSeleceted() { DisposeSelecetedFrom(0); }
  void DisposeSelecetedFrom(float parameter) { DisposeCurrencyEvent(selectedEventId, {}, parameter); }
  void CheckSelecetedDispose(const Success& success) { CheckDisposeCurrency(selectedEventId, success); }
  /// Raises `onDispose` with the amount when it was applied.
  void DisposeCurrencyEvent(const std::string& id, const Success& success, float parameter);
  void CheckDisposeCurrency(const std::string& id, const Success& success);

  void OnStart() override { RefreshDisposeCheck(true); }
  void OnUpdate() override { RefreshDisposeCheck(false); }

  std::string selectedEventId;
  bool checkInUpdate = false;
  Helpers::BoolEventGroup onDisposeChecked;
  Utility::StringZaltEventFormated onDisposeCheckedInfo;  ///< Kind, amount, balance and limit, while short.
  Utility::FloatZaltEvent onDispose;

 private:
  std::optional<DisposeEvent> localEvent_;
  bool lastDisposeCheck = false;
};

}  // namespace Marketplace
