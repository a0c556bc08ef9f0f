/*
 * Wraps the Opus encoder and decoder for mono voice in frames of fixed length. If one fails to
 * start, the object remains usable: encoding gives empty bytes and decoding gives silence. Both
 * carry state from frame to frame, so each instance must serve a single stream.
 */
#include "platform/realtime/voice/voice_codec.h"

#include <opus.h>

#include "platform/base/log.h"

namespace platform::realtime {
namespace {

constexpr int kBitRate = 24000;
// The target rate comes to 60 bytes for a 20 ms frame (24000 / 50 / 8), so this leaves ample room
// for larger ones.
constexpr int kLargestFrameBytes = 400;

}  // namespace

struct VoiceEncoder::State {
  OpusEncoder* encoder = nullptr;
};

struct VoiceDecoder::State {
  OpusDecoder* decoder = nullptr;
};

VoiceEncoder::VoiceEncoder() : state_(std::make_unique<State>()) {
  int error = OPUS_OK;
  state_->encoder = opus_encoder_create(kVoiceSampleRate, 1, OPUS_APPLICATION_VOIP, &error);
  if (error != OPUS_OK) {
    state_->encoder = nullptr;
    LogError(std::string("the voice encoder would not start: ") + opus_strerror(error));
    return;
  }
  opus_encoder_ctl(state_->encoder, OPUS_SET_BITRATE(kBitRate));
}

VoiceEncoder::~VoiceEncoder() {
  if (state_->encoder) opus_encoder_destroy(state_->encoder);
}

std::string VoiceEncoder::Encode(std::span<const std::int16_t> frame) {
  // opus_encode reads kVoiceFrameSamples samples whatever the span holds, so a shorter span would
  // be read past its end.
  if (!state_->encoder || frame.size() != kVoiceFrameSamples) return {};
  std::string bytes(kLargestFrameBytes, '\0');
  const opus_int32 size = opus_encode(state_->encoder, frame.data(), kVoiceFrameSamples,
                                      reinterpret_cast<unsigned char*>(bytes.data()), kLargestFrameBytes);
  // A negative size is an Opus error code and becomes an empty result.
  bytes.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
  return bytes;
}

VoiceDecoder::VoiceDecoder() : state_(std::make_unique<State>()) {
  int error = OPUS_OK;
  state_->decoder = opus_decoder_create(kVoiceSampleRate, 1, &error);
  if (error == OPUS_OK) return;
  state_->decoder = nullptr;
  LogError(std::string("the voice decoder would not start: ") + opus_strerror(error));
}

VoiceDecoder::~VoiceDecoder() {
  if (state_->decoder) opus_decoder_destroy(state_->decoder);
}

std::vector<std::int16_t> VoiceDecoder::Decode(std::string_view bytes) {
  std::vector<std::int16_t> samples(kVoiceFrameSamples, 0);
  if (!state_->decoder) return samples;
  // Null data is how Opus is told of a lost packet. An empty view may still have a non-null
  // pointer, so the case is made explicit.
  const auto* data = bytes.empty() ? nullptr : reinterpret_cast<const unsigned char*>(bytes.data());
  const int decoded = opus_decode(state_->decoder, data, static_cast<opus_int32>(bytes.size()),
                                  samples.data(), kVoiceFrameSamples, 0);
  // The caller gets a full frame of samples even after an error.
  if (decoded < 0) std::fill(samples.begin(), samples.end(), std::int16_t{0});
  return samples;
}

}  // namespace platform::realtime
