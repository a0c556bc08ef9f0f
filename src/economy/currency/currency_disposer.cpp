/*
 * Tests named balance changes against the limits of their currency, applies those that fit and
 * offers a currency pack for those that do not. The static functions take an event or its id; the
 * instance ones take ids, and disposing through them also raises onDispose. Both end in Check,
 * which opens the offer on a refusal. RefreshDisposeCheck, which runs every frame, uses Affordable
 * alone and so only reports.
 */
#include "economy/currency/currency_disposer.h"

#include <cstdlib>

#include "core/log/debugger.h"
#include "economy/currency/currency_main.h"
#include "economy/market/market_hooks.h"
#include "economy/market/marketplace_ui.h"
#include "economy/market/purchase_notices.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"

namespace Marketplace {
namespace {

// Returns a copy, so the caller does not depend on the storage's list. An unknown id gives no
// event, which checking and disposing count as success.
std::optional<DisposeEvent> FindEvent(std::string_view id) {
  const DisposeEvent* found = CurrencyStorage::Storage().GetEvent(id);
  return found ? std::optional(*found) : std::nullopt;
}

// Whether `amount`, applied the way the event applies it, keeps the balance within its limits.
bool Affordable(const DisposeEvent& event, int amount) {
  // A replacement is turned into the change it causes: setting 30 to 100 is +70, and CheckUpdate
  // adds the 30 back and tests 100. The 64-bit type keeps the subtraction from overflowing.
  const std::int64_t change = event.updateType == CurrencyUpdateType::Replace
                                  ? std::int64_t{amount} - CurrencyMain::GetCurrency(event.currencyType)
                                  : amount;
  return CurrencyMain::CheckUpdate(event.currencyType, change);
}

bool Report(const CurrencyDisposer::Success& success, bool result) {
  if (success) success(result);
  return result;
}

bool Check(const DisposeEvent& event, int amount) {
  if (Affordable(event, amount)) return true;
  CurrencyDisposer::TryShowRefilPopUp(event, amount);
  return false;
}

}  // namespace

VELTO_COMPONENT(CurrencyDisposer);

void CurrencyDisposer::Describe(platform::Type<CurrencyDisposer>& type) {
  type.Field("selectedEventId", &CurrencyDisposer::selectedEventId)
      .Field("checkInUpdate", &CurrencyDisposer::checkInUpdate)
      .Field("onDisposeChecked", &CurrencyDisposer::onDisposeChecked)
      .Field("onDisposeCheckedInfo", &CurrencyDisposer::onDisposeCheckedInfo)
      .Field("onDispose", &CurrencyDisposer::onDispose)
      .Method("SelectEvent", &CurrencyDisposer::SelectEvent)
      .Method("DisposeSeleceted", &CurrencyDisposer::DisposeSeleceted)
      .Method("DisposeSelecetedFrom", &CurrencyDisposer::DisposeSelecetedFrom);
}

bool CurrencyDisposer::CheckDisposeCurrency(const std::optional<DisposeEvent>& temp, const Success& success) {
  return Report(success, !temp || Check(*temp, temp->GetValue(0)));
}

bool CurrencyDisposer::DisposeCurrencyEvent(const std::optional<DisposeEvent>& temp, const Success& success,
                                            float parameter) {
  if (!temp) return Report(success, true);
  // Worked out once, so the amount that is checked is also the amount that is applied.
  const int amount = temp->GetValue(parameter);
  if (!Check(*temp, amount)) return Report(success, false);
  CurrencyMain::UpdateCurrency(temp->currencyType, temp->updateType, amount, temp->savePriority);
  return Report(success, true);
}

bool CurrencyDisposer::SDisposeCurrencyEvent(const std::string& id, const Success& success, float parameter) {
  return DisposeCurrencyEvent(FindEvent(id), success, parameter);
}

void CurrencyDisposer::TryShowRefilPopUp(const DisposeEvent& temp, int need) {
  const MarketItem* pack = MarketplaceMain::GenerateSuitableProduct(need, temp.currencyType);
  if (!pack) {
    CustomDebugger::Debugger::Log("<CurrencyDisposer> [TryShowRefilPopUp] item == null");
    return TellNoPack(temp.currencyType);
  }
  platform::Slot<AdsHooks>().bannerDestroy();
  CustomDebugger::Debugger::Log("<CurrencyDisposer> [TryShowRefilPopUp] item != null");
  MarketplaceUI* screen = MarketplaceUI::Instance();
  if (!screen) return;
  platform::Args parameters;
  if (const SectionItem* item = pack->BaseItem()) parameters.emplace_back(*item);
  // A cost is negative, hence the absolute value: a balance of 3 and a need of -5 read "Not enough
  // energy : 3/5".
  parameters.emplace_back(
      std::string("Not enough ") + (temp.currencyType == CostType::energy ? "energy" : "money") + " : " +
      std::to_string(CurrencyMain::GetCurrency(temp.currencyType)) + "/" + std::to_string(std::abs(need)));
  // The failure callback may run later, so it holds a Ref and tests it instead of keeping the bare
  // pointer.
  const platform::Ref<MarketplaceUI> target = screen;
  screen->TryBuyItem(
      *pack, [](const MarketItem&) {},
      [target](const MarketItem& failed) {
        if (target) target->OnFailedPurchase(failed);
      },
      parameters);
}

// Change the selection through here: LocalEvent keeps its copy until it is reset, so writing
// selectedEventId alone would leave the old event in use.
void CurrencyDisposer::SelectEvent(const std::string& id) {
  selectedEventId = id;
  localEvent_.reset();
}

// An id that is not found is not remembered, so it is looked up again on the next call.
const DisposeEvent* CurrencyDisposer::LocalEvent() {
  if (!localEvent_) localEvent_ = FindEvent(selectedEventId);
  return localEvent_ ? &*localEvent_ : nullptr;
}

void CurrencyDisposer::RefreshDisposeCheck(bool force) {
  if (!checkInUpdate || selectedEventId.empty()) return;
  const DisposeEvent* event = LocalEvent();
  if (!event) return;
  const bool ok = Affordable(*event, event->GetValue(0));
  // lastDisposeCheck starts as false, so without force a first answer of false would go
  // unannounced.
  if (force || ok != lastDisposeCheck) {
    onDisposeChecked.Invoke(ok);
    lastDisposeCheck = ok;
  }
  // Short of the amount, the details are raised on each call and not just when the answer flips,
  // because the balance can change while it is still too low.
  if (ok) return;
  const auto& infos = CurrencyMain::CurrenciesInfos();
  const auto info = infos.find(event->currencyType);
  onDisposeCheckedInfo.Invoke({std::string(event->currencyType == CostType::energy ? "Energy" : "Money"),
                               std::abs(event->value), CurrencyMain::GetCurrency(event->currencyType),
                               info == infos.end() ? 0 : info->second.maxValue});
}

void CurrencyDisposer::DisposeCurrencyEvent(const std::string& id, const Success& success, float parameter) {
  const std::optional<DisposeEvent> event = FindEvent(id);
  // A missing event also returns true, so it is tested here to keep onDispose from being raised
  // when nothing was applied. The amount keeps its sign: a cost of 5 is raised as -5.
  if (DisposeCurrencyEvent(event, success, parameter) && event)
    onDispose.Invoke(static_cast<float>(event->GetValue(parameter)));
}

void CurrencyDisposer::CheckDisposeCurrency(const std::string& id, const Success& success) {
  CheckDisposeCurrency(FindEvent(id), success);
}

}  // namespace Marketplace
