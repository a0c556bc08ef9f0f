#pragma once

#include "core/settings/settings.h"
#include "platform/audio/audio_source.h"

/// The background music of all scenes. A playlist starts with a random track and then goes round in order.
class MusicInGame : public platform::Component, public CustomSettings::ISettingChangeListener {
 public:
  struct MusicList {
    static void Describe(platform::Type<MusicList>& type);
    std::string name;
    std::vector<std::string> MusicTracks;
  };

  static void Describe(platform::Type<MusicInGame>& type);
  static MusicInGame* Instance();

  /// Does nothing for an unknown playlist, or for the one that is playing.
  static void SelectPlayList(const std::string& name);
  /// Starts another track of the playlist.
  static void AutoGenClip();
  static int RandomClipNumber();

  bool MMEnabled() const { return mmEnabled; }
  /// Also switches the source.
  void SetMMEnabled(bool enabled) {
    mmEnabled = enabled;
    Source().SetEnabled(enabled);
  }

  void SettingChanged(const std::string& id, float value, bool force) override;
  void OnStart() override;
  void OnUpdate() override;

  std::vector<MusicList> MusicPlayLists;

 private:
  platform::AudioSource& Source() const;
  int TrackCount() const;
  void PlayTrack(int number);

  bool mmEnabled = true;  ///< Music on.
  int musicNumber = 0;
  std::size_t musicTheme = 0;
};
