#pragma once

#include "core/settings/settings.h"
#include "platform/audio/audio_source.h"

/// Plays sound effects and vibrates, as far as the player's settings allow.
class SoundManager : public platform::Component, public CustomSettings::ISettingChangeListener {
 public:
  static void Describe(platform::Type<SoundManager>& type);
  static SoundManager* Instance();

  /// On `source`, which takes the manager's volume, or else on the manager's own. From a wire:
  /// "SoundManager.PlaySound(effects/coin)".
  static void PlaySound(const std::shared_ptr<const platform::AudioClip>& clip,
                        platform::AudioSource* source = nullptr);
  static void Mute(bool mute);
  static void Vibrate();

  bool SMEnabled() const { return smEnabled; }
  /// Also switches the source.
  void SetSMEnabled(bool enabled) {
    smEnabled = enabled;
    Source().SetEnabled(enabled);
  }

  void SettingChanged(const std::string& id, float value, bool force) override;
  void OnStart() override;

  bool AudioEnabled = false;

 private:
  platform::AudioSource& Source() const;

  bool smEnabled = true;  ///< Sounds on.
  bool vibrationEnabled = false;
};
