/*
 * Writes and reads the three-byte header before a voice frame, with the high byte of the number
 * first: 258 travels as 1, 2.
 */
#include "platform/realtime/voice/voice_packet.h"

namespace platform::realtime {
namespace {

constexpr char kMark = 'V';

}  // namespace

std::string VoicePacket::Write() const {
  std::string bytes{kMark, static_cast<char>(number >> 8), static_cast<char>(number & 0xFF)};
  return bytes + frame;
}

std::optional<VoicePacket> VoicePacket::Read(std::string_view bytes) {
  if (bytes.size() < 4 || bytes[0] != kMark) return std::nullopt;
  const auto byte = [&](std::size_t at) {
    // Without the step through unsigned char, a byte of 0xFF could extend to 0xFFFF and spoil the
    // other half of the number.
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]));
  };
  return VoicePacket{static_cast<std::uint16_t>(byte(1) << 8 | byte(2)), std::string(bytes.substr(3))};
}

}  // namespace platform::realtime
