/*
 * Plays sounds through SDL_mixer: effects from chunks kept in memory, streamed clips as the
 * mixer's music. OpenSoundCard starts SDL audio and the mixer, and the SoundCard's destructor
 * shuts them down in reverse. Play finds a channel and returns a Lease, which keeps the card alive
 * and controls that channel for as long as its turn number is the latest.
 */
#include "platform/audio/sound_card.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>
#include <string>

#include "platform/audio/audio_clip.h"
#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/scene/app.h"

namespace platform {
namespace {

constexpr int kCardSampleRate = 44100;
constexpr int kCardBufferFrames = 512;
constexpr int kEffectChannels = 32;
// One past the effect channels 0 to 31, which gives the music its own slot in turns_; the mixer
// itself does not count it among its channels.
constexpr int kStreamChannel = kEffectChannels;

int MixerVolume(float volume) { return RoundToInt(volume * MIX_MAX_VOLUME); }

std::string ClipPath(const AudioClip& clip) {
  for (const std::string& root : App::Current().Options().assetRoots) {
    std::string path = root + "/" + clip.file;
    if (IsSafeRelativePath(clip.file) && FileExists(path)) return path;
  }
  return {};
}

class SoundCard : public AudioOutput, public std::enable_shared_from_this<SoundCard> {
 public:
  ~SoundCard() override {
    // Music and chunks have to be freed while the mixer is still open.
    stream_.reset();
    effects_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<Playback> Play(const AudioClip& clip, float volume) override {
    const int channel = clip.streamed ? StartStream(clip, volume) : StartEffect(clip, volume);
    if (channel < 0) return nullptr;
    return std::make_unique<Lease>(shared_from_this(), channel);
  }

 private:
  /// Controls a channel until a later sound takes it over.
  class Lease : public Playback {
   public:
    // Raising the turn ends the hold of the lease before: if channel 3 stood at turn 5, the new
    // lease holds 6 and the old one no longer matches, so destroying the old one cannot stop the
    // new sound.
    Lease(std::shared_ptr<SoundCard> card, int channel)
        : card_(std::move(card)), channel_(channel), turn_(++card_->turns_.at(channel)) {}
    ~Lease() override {
      if (Holds()) channel_ == kStreamChannel ? Mix_HaltMusic() : Mix_HaltChannel(channel_);
    }
    void SetVolume(float volume) override {
      const int level = MixerVolume(volume);
      if (Holds()) channel_ == kStreamChannel ? Mix_VolumeMusic(level) : Mix_Volume(channel_, level);
    }

   private:
    bool Holds() const { return card_->turns_[channel_] == turn_; }

    std::shared_ptr<SoundCard> card_;
    int channel_;
    unsigned turn_;
  };

  static int Unreadable(const AudioClip& clip) {
    LogError("the sound " + clip.file + " cannot be played: " + Mix_GetError());
    return -1;
  }

  int StartStream(const AudioClip& clip, float volume) {
    stream_.reset(Mix_LoadMUS(ClipPath(clip).c_str()));
    Mix_VolumeMusic(MixerVolume(volume));
    return stream_ && Mix_PlayMusic(stream_.get(), 0) == 0 ? kStreamChannel : Unreadable(clip);
  }

  int StartEffect(const AudioClip& clip, float volume) {
    std::shared_ptr<Mix_Chunk>& effect = effects_[clip.file];
    // Each file is loaded on first use and kept until the card closes. A failed load leaves the
    // entry null, so the next attempt loads again.
    if (!effect) effect.reset(Mix_LoadWAV(ClipPath(clip).c_str()), Mix_FreeChunk);
    if (!effect) return Unreadable(clip);
    const int channel = Mix_GroupAvailable(-1);
    // When all channels are busy the sound is left out, with nothing logged.
    if (channel < 0) return channel;
    Mix_Volume(channel, MixerVolume(volume));
    return Mix_PlayChannel(channel, effect.get(), 0);
  }

  std::map<std::string, std::shared_ptr<Mix_Chunk>> effects_;
  std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> stream_{nullptr, Mix_FreeMusic};
  std::array<unsigned, kEffectChannels + 1> turns_{};
};

}  // namespace

std::shared_ptr<AudioOutput> OpenSoundCard() {
  const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (started && Mix_OpenAudio(kCardSampleRate, AUDIO_S16SYS, 2, kCardBufferFrames) == 0) {
    Mix_AllocateChannels(kEffectChannels);
    return std::make_shared<SoundCard>();
  }
  LogWarning(std::string("no sound output could be opened, so the game is silent: ") + SDL_GetError());
  if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return nullptr;
}

}  // namespace platform
