/*
 * Connects the engagement features to the hook slots and services through which other modules
 * reach them, so that ads, boards, news and notifications are called by way of function objects
 * and interfaces. Install creates the service objects and assigns the hooks, but starts none of
 * the features itself. It has to run before the first code that uses one of these slots, which
 * would otherwise find none of these functions there.
 */
#include "engagement/install.h"

#include "core/app/ads_hooks.h"
#include "core/net/http/request_classes.h"
#include "core/net/social/social_module.h"
#include "core/ui/navigation/menu_entry_hooks.h"
#include "economy/main_kwip_manager.h"
#include "economy/market/market_hooks.h"
#include "economy/wardrobe/own_offer_hooks.h"
#include "engagement/ads/ads_main.h"
#include "engagement/ads/in_game_ads_controller.h"
#include "engagement/ads/local_ads.h"
#include "engagement/ads/native_ads.h"
#include "engagement/ads/native_ads_storage.h"
#include "engagement/boards/lb_display.h"
#include "engagement/events/in_game_events_main.h"
#include "engagement/news/news_manager.h"
#include "engagement/notifications/cm_main.h"
#include "engagement/notifications/local_push.h"
#include "engagement/notifications/local_schedule.h"
#include "engagement/vote/vt_main.h"
#include "gameplay/play/play_hooks.h"
#include "platform/scene/app.h"

namespace engagement {

void Install() {
  using AdvertisingSystem::AdsMain;
  platform::Service<platform::AdsClient>() = std::make_shared<AdvertisingSystem::LocalAds>();
  // Filled by position, so the order here has to follow the order of the members in AdsHooks.
  platform::Slot<Marketplace::AdsHooks>() = {
      [](std::function<void(bool)> result) { return AdsMain::ShowRewarded(std::move(result)); },
      AdsMain::RewardedIsReady, [] { AdsMain::BannerDestroy(false, true); }};
  // Sets a single member and leaves the rest of the slot as it is, unlike the braced assignments,
  // which replace a slot's whole value.
  platform::Slot<core::AdsHooks>().initialize = AdsMain::Initialize;
  using AdvertisingSystem::InGameAdsController;
  platform::Slot<Gameplay::DeathAdHooks>() = {InGameAdsController::UpdateDeath, [] {
                                                // Fetched on each call rather than captured, since
                                                // the controller may not exist yet when Install
                                                // runs. Without one the answer is false.
                                                InGameAdsController* ads = InGameAdsController::Instance();
                                                return ads && ads->TryShowIntersistal({});
                                              }};
  platform::Slot<MainManagerHooks>().kitOffersOf = AdvertisingSystem::NativeAdsStorage::KitsListing;
  using AdvertisingSystem::NativeAds;
  platform::Slot<Customization::OwnOfferHooks>() = {
      [](const std::string& itemId) { return NativeAds::GenerateAdd(itemId).has_value(); },
      [](const std::string& itemId, std::function<void(bool)> done) {
        // The offer is generated anew, independently of the one that the availability check above
        // made and dropped.
        if (const auto offer = NativeAds::GenerateAdd(itemId)) NativeAds::ShowAdd(*offer, 0, std::move(done));
      }};
  // With no stored token, cm_Main::Init asks this service for one; if it finds the service empty,
  // it only logs that and stops.
  platform::Service<platform::PushMessaging>() = std::make_shared<CloudMessaging::LocalPush>();
  platform::Service<platform::NotificationScheduler>() =
      std::make_shared<LocalNotifications::LocalSchedule>();
  // Handed over as a function, not as a value, because the token can change during the run and a
  // caller needs the current one.
  platform::Slot<HttpNetworking::RequestClasses::PushTokenHook>().UserToken =
      CloudMessaging::cm_Main::UserToken;
  platform::Slot<SocialSystem::LeaderboardDisplayHooks>() = {
      [](const SocialSystem::LeaderboardInfo& board) { SocialSystem::LBDisplay::ShowLeaderboard(board); },
      SocialSystem::LBDisplay::ShowLeaderboards};
  // Bound by reference, so the assignments below change the slot itself and not a copy.
  UI::MenuEntryHooks& menuEntry = platform::Slot<UI::MenuEntryHooks>();
  menuEntry.displayAvailableEvent = InGameEventsSystem::InGameEventsMain::DisplayAvailableEvent;
  menuEntry.tryShowLatest = UI::Messages::NewsManager::TryShowLatest;
  menuEntry.launchRatePrompt = UI::VotePopUp::vt_Main::Launch;
}

}  // namespace engagement
