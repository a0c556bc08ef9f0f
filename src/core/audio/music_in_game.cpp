/*
 * Plays background music through the audio source on its own object, which is kept across scenes.
 * Selecting a playlist stores its index first and then draws a random track, so the draw runs
 * against the new list. From there OnUpdate moves on by one track when the source has stopped,
 * while setting changes switch, mute or set the volume of that same source.
 */
#include "core/audio/music_in_game.h"

#include "platform/scene/types/type.h"
#include "platform/scene/world.h"

VELTO_COMPONENT(MusicInGame);

void MusicInGame::MusicList::Describe(platform::Type<MusicList>& type) {
  type.Field("name", &MusicList::name).Field("MusicTracks", &MusicList::MusicTracks);
}

void MusicInGame::Describe(platform::Type<MusicInGame>& type) {
  type.Field("MusicPlayLists", &MusicInGame::MusicPlayLists)
      .Method("SelectPlayList", &MusicInGame::SelectPlayList);
}

MusicInGame* MusicInGame::Instance() { return platform::Singleton<MusicInGame>(); }

void MusicInGame::SelectPlayList(const std::string& name) {
  MusicInGame* self = Instance();
  for (std::size_t theme = 0; self && theme < self->MusicPlayLists.size(); ++theme) {
    if (self->MusicPlayLists[theme].name != name) continue;
    // The first playlist is current from the start, but silent until it is selected.
    if (theme == self->musicTheme && self->Source().clip) return;
    self->musicTheme = theme;
    AutoGenClip();
    return;
  }
}

void MusicInGame::AutoGenClip() {
  if (MusicInGame* self = Instance()) self->PlayTrack(RandomClipNumber());
}

int MusicInGame::RandomClipNumber() {
  const MusicInGame* self = Instance();
  if (!self || self->TrackCount() < 2) return 0;
  // The draw repeats until it differs from the current track, which can end only with two tracks
  // or more. After a change of playlist the old index may lie outside the new one: with index 5
  // and 3 tracks the first draw stands.
  int number = self->musicNumber;
  while (number == self->musicNumber) number = platform::Random().Int(0, self->TrackCount());
  return number;
}

void MusicInGame::SettingChanged(const std::string& id, float value, bool force) {
  if (id == "Music") {
    SetMMEnabled(value > 0);
    if (value > 0 && force) AutoGenClip();
  } else if (id == "MusicVolume") {
    Source().SetVolume(value);
  } else if (id == "AudioEnabled") {
    Source().SetMute(value <= 0);
  }
}

void MusicInGame::OnStart() {
  Object().KeepAcrossScenes();
  RegisterListener();
}

void MusicInGame::OnUpdate() {
  // Music that is switched off must not count as a track that has ended, or this would start the
  // next one.
  if (!MMEnabled() || !Source().clip || Source().IsPlaying()) return;
  PlayTrack(musicNumber + 1 < TrackCount() ? musicNumber + 1 : 0);
}

platform::AudioSource& MusicInGame::Source() const {
  return *platform::Ref(Object().Get<platform::AudioSource>());
}

int MusicInGame::TrackCount() const {
  return MusicPlayLists.empty() ? 0 : static_cast<int>(MusicPlayLists[musicTheme].MusicTracks.size());
}

void MusicInGame::PlayTrack(int number) {
  musicNumber = number;
  // An empty playlist gives a null clip, which keeps OnUpdate idle.
  Source().clip =
      number < TrackCount()
          ? platform::Resources::Load<platform::AudioClip>(MusicPlayLists[musicTheme].MusicTracks[number])
          : nullptr;
  Source().Play();
}
