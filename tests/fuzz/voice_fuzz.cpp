// Voice frames that a peer broadcasts, taken as a voice view takes them: read as packets, put in order by the
// jitter buffer and decoded, a frame each 20 ms. However they are numbered, cut or forged, every frame played
// is a whole frame of samples.

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "fuzz_target.h"
#include "platform/realtime/voice/jitter_buffer.h"
#include "platform/realtime/voice/voice_codec.h"
#include "platform/realtime/voice/voice_packet.h"

namespace fuzz::voice {

using namespace platform::realtime;

/// Each record is a broadcast from the peer: one byte for the frames played before it arrives (0 to 3),
/// then the broadcast's bytes.
void Listen(std::string_view input) {
  JitterBuffer buffer;
  VoiceDecoder decoder;
  for (std::string_view record : Records(input)) {
    if (record.empty()) continue;
    for (int played = static_cast<unsigned char>(record[0]) % 4; played > 0; --played) {
      const std::optional<std::string> frame = buffer.Next();
      if (frame && decoder.Decode(*frame).size() != static_cast<std::size_t>(kVoiceFrameSamples))
        std::abort();
    }
    std::optional<VoicePacket> packet = VoicePacket::Read(record.substr(1));
    if (packet) buffer.Put(packet->number, std::move(packet->frame));
  }
}

/// A second of speech as a real encoder packs it, with one frame late, one lost and the numbers wrapping.
std::vector<std::string> Seeds() {
  VoiceEncoder encoder;
  std::vector<std::string> broadcasts;
  std::vector<std::int16_t> samples(kVoiceFrameSamples);
  for (int frame = 0; frame < 50; ++frame) {
    for (int i = 0; i < kVoiceFrameSamples; ++i) {
      const double t = static_cast<double>(frame * kVoiceFrameSamples + i) / platform::kVoiceSampleRate;
      samples[i] = static_cast<std::int16_t>(8000 * std::sin(2 * std::numbers::pi * 220 * t));
    }
    const VoicePacket packet{static_cast<std::uint16_t>(65530 + frame), encoder.Encode(samples)};
    broadcasts.push_back(std::string(1, static_cast<char>(frame % 3)) + packet.Write());
  }
  std::swap(broadcasts[10], broadcasts[12]);
  broadcasts.erase(broadcasts.begin() + 20);
  return {JoinRecords(broadcasts), JoinRecords({broadcasts.begin(), broadcasts.begin() + 5})};
}

}  // namespace fuzz::voice

VELTO_FUZZ_TARGET(voice, fuzz::voice::Listen, fuzz::voice::Seeds)
