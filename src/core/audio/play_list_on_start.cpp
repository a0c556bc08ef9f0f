/*
 * Passes its playlist name to the music player when the component starts, and keeps no state
 * beyond that name.
 */
#include "core/audio/play_list_on_start.h"

#include "core/audio/music_in_game.h"
#include "platform/scene/types/type.h"

VELTO_COMPONENT(PlayListOnStart);

void PlayListOnStart::Describe(platform::Type<PlayListOnStart>& type) {
  type.Field("playList", &PlayListOnStart::playList);
}

void PlayListOnStart::OnStart() { MusicInGame::SelectPlayList(playList); }
