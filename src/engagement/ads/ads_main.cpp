/*
 * Moves interstitials and rewarded videos through a cycle of load, show, close and load again,
 * with the client's callbacks carrying control from step to step, while a banner is hidden and
 * shown again until a refresh replaces it. The flags and the client sit in one AdsState slot
 * shared by the static methods. Initialize has to run first, since without a client the ready
 * checks answer false and the requests load nothing. BanerAd drives the banner as its screen is
 * enabled and disabled.
 */
#include "engagement/ads/ads_main.h"

#include <array>
#include <memory>

#include "core/analytics/am_stratum.h"
#include "core/log/debugger.h"
#include "core/settings/remote/rms_main.h"
#include "economy/inventory/customization_main.h"
#include "economy/market/marketplace_main.h"
#include "platform/base/log.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"

namespace AdvertisingSystem {
namespace {

using CustomDebugger::Debugger;

struct AdsState {
  AdsMain::OnIntClosed NextInterstitialClosedDel;
  std::shared_ptr<platform::AdsClient> ADSClient;
  // Stays true while the banner is on screen, not just before: a show sets it, and a hide, the
  // final destroy or a newly loaded banner clears it.
  bool BannerPreparingForShow = false;
  bool BannerShowed = false;
  bool RefreshBanerOnIntersistal = false;
  bool BannerShowAllowed = false;
  bool banerDestroyedFinal = false;
};

AdsState& State() { return platform::Slot<AdsState>(); }

// Takes the banner away as soon as a purchase removes the ads, on whatever screen it stands.
struct BannerRemoval : Marketplace::IMarketplaceCalbacks {
  void RegisterListener() override { Marketplace::MarketplaceMain::RegisterListener(*this); }
  void PurchaseDone(const Marketplace::MarketItem& /*item*/) override {
    if (AdsMain::InterstitialDisabled()) AdsMain::BannerDestroy(false, true);
  }
  void PurchaseFailed(const Marketplace::MarketItem& /*item*/) override {}
  bool CheckNull() const override { return false; }
};
platform::AdsClient* Client() { return State().ADSClient.get(); }

void Report(const std::string& name, const std::string& value) {
  AppQuellicStratum::am_Stratum::Event("ADS", name, value);
}

void Outcome(std::string_view method, const std::string& kind, bool status, const std::string& result) {
  if (status) {
    Debugger::Log("<AdsMain> [" + std::string(method) + "]");
    Report(kind, "Loaded");
  } else {
    Debugger::Error("<AdsMain> [" + std::string(method) + "] " + result);
    Report(kind, "LoadError");
  }
}

}  // namespace

VELTO_COMPONENT(BanerAd);

void AdsMain::Initialize() {
  Debugger::Log("<AdsMain> [Initialize] Start Initialization.");
  AdsState& state = State();
  // Once a client is held, a further call stops here, so the client is not initialized twice.
  if (state.ADSClient) return;
  platform::Slot<BannerRemoval>().RegisterListener();
  state.ADSClient = platform::Service<platform::AdsClient>();
  if (!state.ADSClient) return;
  state.ADSClient->Initialize([](bool ok, const std::string& error) {
    if (ok) {
      Initialized();
    } else {
      Debugger::Log("<AdsMain> [Initialize] Failed to init " + error);
    }
  });
}

void AdsMain::Initialized() {
  Debugger::Log("<AdsMain> [Initialized] Advertesment platfrom is ready to be used.");
  RequestInterstitial();
  RequestBanner(false);
  RequestRewarded();
}

void AdsMain::RequestInterstitial() {
  if (InterstitialDisabled()) return;
  // Comes before the ready check, so a waiting banner refresh still happens when an interstitial
  // is already loaded. OnInterstitialClosed leads here too, which ties the refresh to the close of
  // an interstitial.
  if (State().RefreshBanerOnIntersistal) RefreshBaner();
  if (InterstitialIsReady()) {
    Debugger::Log("<AdsMain> [RequestInterstitial] Interstitial Is Ready.");
    return;
  }
  Debugger::Log("<AdsMain> [RequestInterstitial] Start Loading Interstitial.");
  if (Client()) Client()->LoadInterstitial(OnInterstitialLoaded);
}

void AdsMain::RequestBanner(bool showAfterLoad) {
  if (InterstitialDisabled()) return;
  if (BannerIsReady()) {
    if (showAfterLoad) ShowBanner();
    Debugger::Log("<AdsMain> [RequestBanner] Banner Is Ready.");
    return;
  }
  Debugger::Log("<AdsMain> [RequestBanner] Start Loading Banner.");
  if (!Client()) return;
  Client()->LoadBanner([showAfterLoad](bool ok, const std::string& error) {
    // Has to come before ShowBanner: it clears BannerPreparingForShow, and with that flag still
    // set ShowBanner would return without showing the banner just loaded.
    OnBannerLoaded(ok, ok ? std::string() : error);
    if (ok && showAfterLoad) ShowBanner();
  });
}

void AdsMain::RequestRewarded() {
  if (RewardedIsReady()) {
    Debugger::Log("<AdsMain> [RequestRewarded] Rewarded Ads Is Ready.");
    return;
  }
  Debugger::Log("<AdsMain> [RequestRewarded] Start Loading Rewarded Ads.");
  if (Client()) Client()->LoadRewarded(OnRewardedLoaded);
}

void AdsMain::OnBannerLoaded(bool status, const std::string& result) {
  if (status) {
    State().BannerPreparingForShow = false;
    if (Client()) Client()->HideBanner();
  }
  Outcome("OnBannerLoaded", "Banner", status, result);
}

void AdsMain::OnInterstitialLoaded(bool status, const std::string& result) {
  Outcome("OnInterstitialLoaded", "Interstitial", status, result);
}

void AdsMain::OnRewardedLoaded(bool status, const std::string& result) {
  Outcome("OnRewardedLoaded", "Rewarded", status, result);
}

// False means that no banner was ready. True also covers the cases where nothing is done: a show
// under way, ads removed, or banners not allowed.
bool AdsMain::ShowBanner() {
  AdsState& state = State();
  if (state.BannerPreparingForShow || InterstitialDisabled() || !state.BannerShowAllowed) return true;
  if (!BannerIsReady()) {
    RequestBanner(true);
    Debugger::Warning("<AdsMain> [ShowBanner] Ads Not Loaded.");  // It shows once loaded.
    Report("Banner", "NotLoaded");
    return false;
  }
  // Set before the client is called, because the callback may run inside that call, as with
  // LocalAds; it would otherwise find the flag false and hide the banner.
  state.BannerPreparingForShow = true;
  Debugger::Log("<AdsMain> [ShowBanner] Start showing.");
  Client()->ShowBanner([] {
    AdsState& shown = State();
    // BannerDestroy may have cleared the flag since the request; a banner that arrives late is
    // then hidden again.
    if (shown.BannerPreparingForShow) {
      shown.BannerShowed = true;
    } else if (Client()) {
      Client()->HideBanner();
    }
    Debugger::Log("<AdsMain> [ShowBanner] Shown");
  });
  return true;
}

// While ads are on, the banner is only hidden; once they are removed, it is destroyed, and just
// once. A forced call goes on even with no show pending, which resets a BannerShowed left true
// after a new load cleared the other flag.
void AdsMain::BannerDestroy(bool /*loadAgain*/, bool force) {
  AdsState& state = State();
  if (!InterstitialDisabled()) {
    if (!state.BannerPreparingForShow && !force) return;
    state.BannerPreparingForShow = false;
    if (Client()) Client()->HideBanner();
    state.BannerShowed = false;
    Debugger::Log("<AdsMain> [BannerDestroy] Closed");
    return;
  }
  if (!state.banerDestroyedFinal && state.BannerPreparingForShow) {
    if (Client()) Client()->DestroyBanner();
    state.banerDestroyedFinal = true;
    state.BannerPreparingForShow = false;
  }
}

void AdsMain::RefreshBaner() {
  if (InterstitialDisabled()) return;
  Debugger::Log("<AdsMain> [RefreshBaner] Refresh");
  using RemoteSettingsStr::rms_Main;
  // A missing key or a value other than 1 keeps the loaded banner.
  if (!rms_Main::Exist("ads_BannerDestroy") || rms_Main::GetInt("ads_BannerDestroy") != 1) return;
  // While the client still reports a ready banner, RequestBanner returns early, so the old one has
  // to go before another can load.
  if (Client()) Client()->DestroyBanner();
  State().BannerShowed = false;
  RequestBanner(false);
}

// On false, del is dropped without being called, so the caller has to go on by itself.
bool AdsMain::ShowInterstitial(OnIntClosed del) {
  if (!InterstitialIsReady()) {
    Debugger::Error("<AdsMain> [ShowInterstitial] Ads Not Loaded.");
    Report("Interstitial", "NotLoaded");
    return false;
  }
  // Stored before the show, since the close may come inside the call, as in LocalAds when the
  // screen has no PlaceholderAd.
  State().NextInterstitialClosedDel = std::move(del);
  Debugger::Log("<AdsMain> [ShowInterstitial] Start showing.");
  Report("Interstitial", "Start");
  Client()->ShowInterstitial(OnInterstitialClosed);
  return true;
}

void AdsMain::OnInterstitialClosed() {
  Debugger::Log("<AdsMain> [OnInterstitialClosed]");
  // Emptied before it is called, so the callback may start another interstitial and store a new
  // callback without having it wiped afterwards.
  if (OnIntClosed closed = std::exchange(State().NextInterstitialClosedDel, nullptr)) closed();
  RequestInterstitial();
}

bool AdsMain::ShowRewarded(RewardedShowingResult result) {
  if (!RewardedIsReady()) {
    Debugger::Error("<AdsMain> [ShowRewarded] Ads Not Loaded.");
    if (result) result(false);
    Report("Rewarded", "NotLoaded");
    return false;
  }
  Debugger::Log("<AdsMain> [ShowRewarded] Start showing.");
  Client()->ShowRewarded(
      [result = std::move(result)](platform::RewardedOutcome kind) { RewardedResult(kind, result); });
  return true;
}

void AdsMain::RewardedResult(platform::RewardedOutcome kind, const RewardedShowingResult& result) {
  static constexpr std::array<const char*, 3> kNames{"Failed", "Skipped", "Finished"};
  const auto index = static_cast<std::size_t>(kind);
  // The enum's number picks the name, so the order of kNames has to match RewardedOutcome. A
  // number from 3 up gives an empty name, and the caller is then not called.
  const std::string name = index < kNames.size() ? kNames[index] : "";
  Debugger::Log("<AdsMain> [RewardedResult] " + name);
  if (result && !name.empty()) result(kind == platform::RewardedOutcome::Finished);
  Report("Rewarded", name);
  RequestRewarded();
}

// Asks the inventory on each call and keeps no copy, so a purchase counts from the next check on.
// Banners obey it too, although the name speaks of interstitials.
bool AdsMain::InterstitialDisabled() { return Customization::CustomizationMain::ItemExist("remove_ads"); }
bool AdsMain::InterstitialIsReady() { return Client() && Client()->InterstitialReady(); }
bool AdsMain::BannerIsReady() { return Client() && Client()->BannerReady(); }
bool AdsMain::RewardedIsReady() { return Client() && Client()->RewardedReady(); }
bool AdsMain::BannerShowed() { return State().BannerShowed; }
bool AdsMain::BannerPreparingForShow() { return State().BannerPreparingForShow; }
bool AdsMain::BannerShowAllowed() { return State().BannerShowAllowed; }
void AdsMain::SetBannerShowAllowed(bool allowed) { State().BannerShowAllowed = allowed; }
bool AdsMain::RefreshBanerOnIntersistal() { return State().RefreshBanerOnIntersistal; }
void AdsMain::SetRefreshBanerOnIntersistal(bool refresh) { State().RefreshBanerOnIntersistal = refresh; }

void BanerAd::Describe(platform::Type<BanerAd>& type) {
  type.Field("refreshAmmount", &BanerAd::refreshAmmount)
      .Field("refreshType", &BanerAd::refreshType)
      .Field("autoAllowBanner", &BanerAd::autoAllowBanner);
}

void BanerAd::OnEnable() {
  // Goes first, since ShowBanner returns early while banners are not allowed.
  AdsMain::SetBannerShowAllowed(autoAllowBanner);
  AdsMain::ShowBanner();
  ++shownCount;
}

void BanerAd::OnDisable() {
  AdsMain::BannerDestroy(false, true);
  if (refreshType == AdRefreshType::duringIntersistal) {
    AdsMain::SetRefreshBanerOnIntersistal(true);
    return;
  }
  // With refreshAmmount 3 the count stands at 1, 2 and 3 on successive disables, so the third one
  // refreshes and counting starts again from 0.
  if (shownCount >= refreshAmmount) {
    AdsMain::RefreshBaner();
    platform::LogDebug("<Zalt>(AdBaner)[Refresh]");
    shownCount = 0;
  }
  AdsMain::SetRefreshBanerOnIntersistal(false);
}

void BanerAd::OnDestroy() { AdsMain::BannerDestroy(false, true); }

}  // namespace AdvertisingSystem
