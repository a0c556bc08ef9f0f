/*
 * Records and plays voice through SDL audio devices, each with a locked queue between the game and
 * SDL's audio thread. For a microphone the callback pushes and Take empties the queue; for a
 * speaker Play pushes and the callback pops. OpenVoiceDevices starts the audio subsystem, and the
 * SoundCardVoice that it returns ends it.
 */
#include "platform/audio/voice_devices.h"

#include <SDL.h>

#include <algorithm>
#include <deque>
#include <mutex>
#include <string>

#include "platform/base/log.h"

namespace platform {
namespace {

constexpr Uint16 kDeviceBufferFrames = 960;            // 20 ms.
constexpr std::size_t kMostQueued = kVoiceSampleRate;  // A second: more is a stalled reader.

/// Samples handed between the game and the audio thread.
class SampleQueue {
 public:
  void Push(std::span<const std::int16_t> samples) {
    const std::scoped_lock lock(mutex_);
    samples_.insert(samples_.end(), samples.begin(), samples.end());
    // The oldest samples are dropped, which bounds the delay: with 48000 queued, pushing 960 more
    // discards the first 960.
    if (samples_.size() > kMostQueued) samples_.erase(samples_.begin(), samples_.end() - kMostQueued);
  }
  std::vector<std::int16_t> TakeAll() {
    const std::scoped_lock lock(mutex_);
    std::vector<std::int16_t> taken(samples_.begin(), samples_.end());
    samples_.clear();
    return taken;
  }
  /// Fills `out`, with silence where nothing is queued.
  void PopInto(std::span<std::int16_t> out) {
    const std::scoped_lock lock(mutex_);
    const std::size_t count = std::min(out.size(), samples_.size());
    std::copy_n(samples_.begin(), count, out.begin());
    // SDL expects the callback to fill the whole buffer: with 600 samples queued for a request of
    // 960, the other 360 become zeros.
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(count), out.end(), std::int16_t{0});
    samples_.erase(samples_.begin(), samples_.begin() + static_cast<std::ptrdiff_t>(count));
  }

 private:
  std::mutex mutex_;
  std::deque<std::int16_t> samples_;
};

SDL_AudioDeviceID OpenDevice(bool capture, SampleQueue& queue) {
  SDL_AudioSpec wanted{};
  wanted.freq = kVoiceSampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = kDeviceBufferFrames;
  // SDL hands this address to the callback, so the queue must stay in place until the device is
  // closed.
  wanted.userdata = &queue;
  wanted.callback = capture ? [](void* queue, Uint8* bytes, int length) {
    // SDL gives the length in bytes, two to a sample: 1920 bytes are 960 samples.
    static_cast<SampleQueue*>(queue)->Push({reinterpret_cast<const std::int16_t*>(bytes), length / 2u});
  } : [](void* queue, Uint8* bytes, int length) {
    static_cast<SampleQueue*>(queue)->PopInto({reinterpret_cast<std::int16_t*>(bytes), length / 2u});
  };
  SDL_AudioSpec got{};
  // The last argument allows no changes to the wanted format, so SDL converts where the hardware
  // differs and the callbacks can count on 16-bit mono at the voice rate.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, capture ? 1 : 0, &wanted, &got, 0);
  // SDL opens devices paused; the callback runs only after this.
  if (device != 0) SDL_PauseAudioDevice(device, 0);
  return device;
}

class Device {
 public:
  explicit Device(bool capture) : id_(OpenDevice(capture, queue_)) {}
  ~Device() {
    if (id_ != 0) SDL_CloseAudioDevice(id_);  // Waits for the callback, so the queue outlives it.
  }
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  bool Open() const { return id_ != 0; }
  SampleQueue& Queue() { return queue_; }

 private:
  // Must be declared before id_: members are initialised in this order, and opening the device
  // passes on the queue's address to a callback that may run at once.
  SampleQueue queue_;
  SDL_AudioDeviceID id_;
};

class Microphone : public VoiceCapture {
 public:
  std::vector<std::int16_t> Take() override { return device.Queue().TakeAll(); }
  Device device{true};
};

class Speaker : public VoiceLine {
 public:
  void Play(std::span<const std::int16_t> samples) override { device.Queue().Push(samples); }
  Device device{false};
};

class SoundCardVoice : public VoiceDevices {
 public:
  ~SoundCardVoice() override { SDL_QuitSubSystem(SDL_INIT_AUDIO); }

  std::unique_ptr<VoiceCapture> OpenCapture() override {
    auto microphone = std::make_unique<Microphone>();
    if (microphone->device.Open()) return microphone;
    LogDebug(std::string("no microphone to speak into: ") + SDL_GetError());
    return nullptr;
  }
  std::unique_ptr<VoiceLine> OpenLine() override {
    auto speaker = std::make_unique<Speaker>();
    if (speaker->device.Open()) return speaker;
    LogWarning(std::string("no output for voices: ") + SDL_GetError());
    return nullptr;
  }
};

}  // namespace

std::shared_ptr<VoiceDevices> OpenVoiceDevices() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) return std::make_shared<SoundCardVoice>();
  LogWarning(std::string("no sound for voices: ") + SDL_GetError());
  return nullptr;
}

}  // namespace platform
