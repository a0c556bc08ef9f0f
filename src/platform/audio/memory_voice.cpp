/*
 * Replaces voice hardware with two sample buffers. They lie in a state that MemoryVoice and the
 * devices it opens share by shared_ptr, so a device may outlive the object that opened it. Feed
 * fills the buffer that a capture takes from, and lines append to the one that TakePlayed empties.
 */
#include "platform/audio/memory_voice.h"

namespace platform {

struct MemoryVoice::State {
  int microphones = 0;
  std::vector<std::int16_t> heard;
  std::vector<std::int16_t> played;
};

namespace {

class MemoryCapture : public VoiceCapture {
 public:
  explicit MemoryCapture(std::shared_ptr<MemoryVoice::State> state) : state_(std::move(state)) {
    ++state_->microphones;
  }
  ~MemoryCapture() override {
    // Samples that nobody took go with the last open capture, so a microphone opened later starts
    // empty.
    if (--state_->microphones == 0) state_->heard.clear();
  }
  // A copy would lower the count when destroyed without ever having raised it.
  MemoryCapture(const MemoryCapture&) = delete;
  MemoryCapture& operator=(const MemoryCapture&) = delete;

  // With several captures open, the first to ask gets all the samples.
  std::vector<std::int16_t> Take() override { return std::exchange(state_->heard, {}); }

 private:
  std::shared_ptr<MemoryVoice::State> state_;
};

class MemoryLine : public VoiceLine {
 public:
  explicit MemoryLine(std::shared_ptr<MemoryVoice::State> state) : state_(std::move(state)) {}
  void Play(std::span<const std::int16_t> samples) override {
    state_->played.insert(state_->played.end(), samples.begin(), samples.end());
  }

 private:
  std::shared_ptr<MemoryVoice::State> state_;
};

}  // namespace

MemoryVoice::MemoryVoice() : state_(std::make_shared<State>()) {}

void MemoryVoice::Feed(std::span<const std::int16_t> samples) {
  if (MicrophoneOpen()) state_->heard.insert(state_->heard.end(), samples.begin(), samples.end());
}

std::vector<std::int16_t> MemoryVoice::TakePlayed() { return std::exchange(state_->played, {}); }

bool MemoryVoice::MicrophoneOpen() const { return state_->microphones > 0; }

std::unique_ptr<VoiceCapture> MemoryVoice::OpenCapture() {
  return hasMicrophone ? std::make_unique<MemoryCapture>(state_) : nullptr;
}

std::unique_ptr<VoiceLine> MemoryVoice::OpenLine() { return std::make_unique<MemoryLine>(state_); }

}  // namespace platform
