/*
 * Runs the sign-in at start-up and publishes its outcome. `TryConect` sets the state to started
 * and activates `SocialApiMain`; the answer goes through `AutorizationSuccess` to the callback,
 * the scene event and finally the state. The derived component waits for `StartConnection` and
 * then follows the setting, with a switched-off setting counting as success without a sign-in.
 */
#include "core/net/social/socials_initializer.h"

#include "core/analytics/am_stratum.h"
#include "core/app/ads_hooks.h"
#include "core/app/server_time_pinger.h"
#include "core/net/social/social_api_main.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

namespace SocialSystem {
namespace {

using AppQuellicStratum::am_Stratum;

// Kept outside the component, so `State()` works without an instance.
struct InitializerState {
  InitializationState state = InitializationState::Started;
};

// A failure is counted when the server was reached; being offline sends no event.
void ReportSignIn(bool success, const std::string& textInfo) {
  if (success) {
    am_Stratum::Event("Social", "GooglePlay", "Autorized");
  } else if (Helpers::ServerTimePinger::ServerConnectionReached()) {
    am_Stratum::Event("Social", "GooglePlay", "NoneAutorized (" + textInfo + ")");
  }
}

}  // namespace

VELTO_COMPONENT(SocialApiInitializator);
VELTO_COMPONENT(KwipSocialsInitializtor);

void SocialApiInitializator::Describe(platform::Type<SocialApiInitializator>& type) {
  type.Field("onConnectionFinished", &SocialApiInitializator::onConnectionFinished);
}

SocialApiInitializator* SocialApiInitializator::Instance() {
  return platform::Singleton<SocialApiInitializator>();
}

InitializationState SocialApiInitializator::State() { return platform::Slot<InitializerState>().state; }

void SocialApiInitializator::TryConect(Connected onConnected) {
  platform::Slot<InitializerState>().state = InitializationState::Started;
  // Captures the callback but not `this`, so a late answer doesn't depend on the component still
  // existing.
  SocialApiMain::Activate([onConnected](const platform::Value& info, const std::string& textInfo) {
    AutorizationSuccess(IsSuccess(info), onConnected, textInfo);
  });
}

void SocialApiInitializator::AutorizationSuccess(bool success, const Connected& onConnected,
                                                 const std::string& textInfo) {
  // The callback and the listeners run before the state is set. They should use the `success` they
  // are given, as `State()` still returns the earlier value.
  if (onConnected) onConnected(success, textInfo);
  if (SocialApiInitializator* initializer = Instance()) initializer->onConnectionFinished.Invoke(success);
  platform::Slot<InitializerState>().state =
      success ? InitializationState::Succeed : InitializationState::Failed;
}

void KwipSocialsInitializtor::Describe(platform::Type<KwipSocialsInitializtor>& type) {
  type.Base<SocialApiInitializator>().Method("StartConnection", &KwipSocialsInitializtor::StartConnection);
}

// Replaces the base version without calling it, so starting the component doesn't sign in.
void KwipSocialsInitializtor::OnStart() {
  Object().KeepAcrossScenes();
  core::AdsHooks::Initialize();
}

void KwipSocialsInitializtor::SettingChanged(const std::string& id, float value, bool /*force*/) {
  if (id != "Use_GPGS") return;
  if (value > 0) {
    TryConect(ReportSignIn);
  } else {
    am_Stratum::Event("Social", "GooglePlay", "WithoutAuthorization");
    // Lets start-up go on without an account: `State()` becomes `Succeed`, though
    // `Authenticated()` may be false.
    AutorizationSuccess(true, {}, "");
  }
}

}  // namespace SocialSystem
