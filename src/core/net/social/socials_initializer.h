#pragma once

#include <functional>
#include <string>

#include "core/events/bool_event_group.h"
#include "core/settings/settings.h"

namespace SocialSystem {

enum class InitializationState { Started, Succeed, Failed };

/// Signs the player in when it starts, and tells the scene how that went.
class SocialApiInitializator : public platform::Component {
 public:
  using Connected = std::function<void(bool success, const std::string& textInfo)>;

  static void Describe(platform::Type<SocialApiInitializator>& type);
  static SocialApiInitializator* Instance();
  static InitializationState State();

  void TryConect(Connected onConnected);
  static void AutorizationSuccess(bool success, const Connected& onConnected, const std::string& textInfo);

  void OnStart() override { TryConect({}); }

  Helpers::BoolEventGroup onConnectionFinished;
};

/// The start-up step of signing in, which follows the setting "Use_GPGS" from then on: it outlives the
/// loading scene, so that switching the setting on later signs in.
class KwipSocialsInitializtor : public SocialApiInitializator, public CustomSettings::ISettingChangeListener {
 public:
  static void Describe(platform::Type<KwipSocialsInitializtor>& type);

  void StartConnection() { RegisterListener(); }
  void SettingChanged(const std::string& id, float value, bool force) override;

  void OnStart() override;
};

}  // namespace SocialSystem
