/*
 * Prepares the device when the main manager starts, then registers it for setting changes and
 * market purchases, so `SettingChanged` and `PurchaseDone` can reach it. The ads are initialized
 * last, after both registrations.
 */
#include "economy/main_kwip_manager.h"

#include <cmath>

#include "core/app/ads_hooks.h"
#include "core/events/event_keys.h"
#include "core/events/ges_main.h"
#include "core/net/social/social_api_main.h"
#include "platform/base/format.h"
#include "platform/device/device.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

VELTO_COMPONENT(MainKwipManager);

void MainKwipManager::Describe(platform::Type<MainKwipManager>& type) {
  type.Method("InitializeMarketplace", &MainKwipManager::InitializeMarketplace);
}

void MainKwipManager::InitializeMarketplace() { Marketplace::MarketplaceMain::RegisterListener(*this); }

MainKwipManager* MainKwipManager::Instance() { return platform::Singleton<MainKwipManager>(); }

void MainKwipManager::OnStart() {
  platform::App::Current().SetTargetFrameRate(60);
  auto& device = platform::Slot<platform::Device>();
  device.fullScreen = false;
  device.runInBackground = true;
  Object().KeepAcrossScenes();
  CustomSettings::ISettingChangeListener::RegisterListener();
  InitializeMarketplace();
  core::AdsHooks::Initialize();
}

void MainKwipManager::SettingChanged(const std::string& id, float value, bool force) {
  // Without `force` a change of this setting raises no event.
  if (id == "PushNotifications" && force) {
    GlobalEventSystem::ges_Main::Call(GlobalEventSystem::Keys::kPushNotificationsEnabled, {value > 0});
  } else if (id == "QualitySettings") {
    // The fraction is cut off before rounding, so 2.9 selects level 2, where rounding alone would
    // select 3.
    platform::Slot<platform::Device>().SetQualityLevel(platform::RoundToInt(std::trunc(value)));
  } else if (id == "Use_GPGS" && value <= 0) {
    // Turning the setting off signs the player out; turning it on does nothing here.
    SocialSystem::SocialApiMain::DeAuthorization();
  }
}
