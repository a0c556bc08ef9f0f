/*
 * Counts deaths and turns each full count into one ad slot, filled by an interstitial from AdsMain
 * or an own offer from NativeAds. UpdateDeath has to run before TryShowIntersistal for a death to
 * count towards its slot. Either kind, once shown, ends in IntersistalShown, which saves the total
 * that picks the next slot's kind and starts the discounts.
 */
#include "engagement/ads/in_game_ads_controller.h"

#include <limits>

#include "core/settings/remote/rms_main.h"
#include "economy/market/discount_ui.h"
#include "engagement/ads/native_ads.h"
#include "platform/scene/preferences.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "platform/ui/text.h"
#include "session/multiplier_main_manager.h"

namespace AdvertisingSystem {
namespace {

constexpr char kShownAds[] = "ShownAds";

int RemoteInt(std::string_view key, int fallback) {
  using RemoteSettingsStr::rms_Main;
  return rms_Main::Exist(key) ? rms_Main::GetInt(key) : fallback;
}

void AllowBanner() {
  AdsMain::SetBannerShowAllowed(true);
  AdsMain::ShowBanner();
}

}  // namespace

VELTO_COMPONENT(InGameAdsController);

void InGameAdsController::Describe(platform::Type<InGameAdsController>& type) {
  type.Field("discounts", &InGameAdsController::discounts)
      .Field("addsInfos", &InGameAdsController::addsInfos)
      .Field("nextAdInfo", &InGameAdsController::nextAdInfo)
      .Method("ShowIntersistal", &InGameAdsController::ShowIntersistal);
}

InGameAdsController* InGameAdsController::Instance() { return platform::Singleton<InGameAdsController>(); }

void InGameAdsController::UpdateDeath() {
  if (InGameAdsController* controller = Instance()) controller->DeathUpdate();
}

int InGameAdsController::DeathsForAd() { return RemoteInt("ads_DeathsForAd", 9); }

int InGameAdsController::AdsAmmountBeforeDiscount() {
  // Without the remote key the limit is the largest int, so in practice no discount starts here.
  return RemoteInt("ads_AmmountBeforeDiscount", std::numeric_limits<int>::max());
}

void InGameAdsController::OnStart() {
  if (platform::Preferences::Has(kShownAds)) shownAdds = platform::Preferences::GetInt(kShownAds);
  UpdateItemsUI();
  RegisterListener();
  CheckShownAddAmmount();
}

void InGameAdsController::OnUpdate() {
  // A banner left over from a screen that is gone.
  if (AdsMain::BannerShowed() && !AdsMain::BannerPreparingForShow()) AdsMain::BannerDestroy(false, true);
}

void InGameAdsController::DeathUpdate() {
  // Counted before the label is checked, so slots work without a label. With 9 deaths per ad, the
  // third death shows 6 left, and the ninth leaves 0 and hides the label.
  ++deathCount;
  if (!nextAdInfo) return;
  const int left = DeathsForAd() - deathCount;
  const bool shown = left >= 1 && !AdsMain::InterstitialDisabled();
  nextAdInfo->Object().SetActive(shown);
  if (shown) nextAdInfo->text = "Next AD will be in " + std::to_string(left) + " death!";
}

bool InGameAdsController::TryShowIntersistal(AdsMain::OnIntClosed del) {
  if (deathCount < DeathsForAd()) {
    AllowBanner();
    return false;
  }
  deathCount = 0;
  // Totals of 0, 5 and 10 go to an own offer, 1 to 4 to an interstitial if it can show. The
  // conditions run left to right, so del is moved away only when the others have passed. The total
  // grows as soon as the show has started, without waiting for the close.
  if (shownAdds % 5 != 0 && !AdsMain::InterstitialDisabled() && IntersistalAllowed() &&
      AdsMain::InterstitialIsReady() && AdsMain::ShowInterstitial(std::move(del))) {
    IntersistalShown();
  } else {
    ShowLocalAd();
  }
  return true;
}

bool InGameAdsController::IntersistalAllowed() {
  using MultiplierSystem::MultiplierMainManager;
  if (!MultiplierMainManager::IsInRoom() || !MultiplierMainManager::IsMaster()) return true;
  return MultiplierMainManager::CurrentRoomPlayers() == 1;
}

void InGameAdsController::ShowLocalAd() {
  // When no offer opens, the banner and the total stay as they are and AllowBanner is not called.
  if (!NativeAds::TryShowGroup(0, AllowBanner)) return;
  // The offer takes the screen; the banner comes back when it closes.
  AdsMain::BannerDestroy(false, true);
  IntersistalShown();
}

void InGameAdsController::IntersistalShown() {
  ++shownAdds;
  platform::Preferences::Set(kShownAds, platform::Json(shownAdds));
  platform::Preferences::Flush();
  CheckShownAddAmmount();
}

void InGameAdsController::CheckShownAddAmmount() {
  if (shownAdds < AdsAmmountBeforeDiscount()) return;
  // Past the limit this runs on each start and after each further ad, so Activate is called
  // repeatedly.
  for (const auto& discount : discounts) {
    if (discount) discount->Activate();
  }
}

void InGameAdsController::UpdateItemsUI() {
  InGameAdsController* controller = Instance();
  if (!controller) return;
  const bool removed = AdsMain::InterstitialDisabled();
  for (const auto& info : controller->addsInfos) {
    if (info) info->SetActive(!removed);
  }
}

}  // namespace AdvertisingSystem
