#pragma once

#include <vector>

#include "economy/market/marketplace_main.h"
#include "engagement/ads/ads_main.h"
#include "platform/scene/component.h"

namespace platform {
class Text;
}

namespace Marketplace {
class DiscountUI;
}

namespace AdvertisingSystem {

/// Decides which deaths of a run earn an ad. Every `DeathsForAd` deaths fill one slot with an
/// interstitial, or with an own offer every fifth shown ad and whenever the interstitial cannot show;
/// between slots the banner shows, with a hint of the deaths left. Past a number of ads shown over the
/// installation's life, it starts the discounts of some products.
class InGameAdsController : public platform::Component, public Marketplace::IMarketplaceCalbacks {
 public:
  static void Describe(platform::Type<InGameAdsController>& type);
  /// The controller of the loaded scenes, kept until it is destroyed.
  static InGameAdsController* Instance();
  static void UpdateDeath();
  static int DeathsForAd();
  static int AdsAmmountBeforeDiscount();

  /// Whether this death was an ad slot; `del` hears the close of an interstitial only.
  bool TryShowIntersistal(AdsMain::OnIntClosed del);
  void ShowIntersistal() { TryShowIntersistal({}); }
  /// Not in a room, not its master, or its master alone.
  static bool IntersistalAllowed();

  void DeathUpdate();
  void IntersistalShown();
  void CheckShownAddAmmount();
  void ShowLocalAd();
  static void UpdateItemsUI();

  void RegisterListener() override { Marketplace::MarketplaceMain::RegisterListener(*this); }
  void PurchaseDone(const Marketplace::MarketItem& /*item*/) override { UpdateItemsUI(); }
  void PurchaseFailed(const Marketplace::MarketItem& /*item*/) override { UpdateItemsUI(); }

  void OnStart() override;
  void OnUpdate() override;

  int deathCount = 0;
  std::vector<platform::Ref<Marketplace::DiscountUI>> discounts;
  std::vector<platform::Ref<platform::SceneObject>> addsInfos;  ///< Shown while ads are not removed.
  platform::Ref<platform::Text> nextAdInfo;
  int shownAdds = 0;  ///< Over the installation's life.
};

}  // namespace AdvertisingSystem
