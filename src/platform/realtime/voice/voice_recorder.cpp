/*
 * Takes microphone samples on each update, cuts them into whole frames and broadcasts those
 * encoded. A remainder shorter than a frame waits in pending_ for the next update. Capture is
 * drained even when nothing is transmitted, so old speech is not sent later.
 */
#include "platform/realtime/voice/voice_recorder.h"

#include "platform/realtime/views/network.h"
#include "platform/realtime/voice/voice_packet.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"

namespace platform::realtime {

VELTO_COMPONENT(VoiceRecorder);

void VoiceRecorder::Describe(Type<VoiceRecorder>& type) {
  type.Field("transmit", &VoiceRecorder::transmit)
      .Method("StartRecording", &VoiceRecorder::StartRecording)
      .Method("StopRecording", &VoiceRecorder::StopRecording);
}

void VoiceRecorder::StartRecording() {
  // A repeated start does nothing, even if the first found no microphone; StopRecording must come
  // before another try.
  if (std::exchange(recording_, true)) return;
  if (VoiceDevices* devices = Service<VoiceDevices>().get()) capture_ = devices->OpenCapture();
  // The encoder outlives StopRecording. An open capture implies that it exists, which Send relies
  // on.
  if (capture_ && !encoder_) encoder_ = std::make_unique<VoiceEncoder>();
}

void VoiceRecorder::StopRecording() {
  recording_ = false;
  capture_.reset();
  pending_.clear();
}

void VoiceRecorder::OnUpdate() {
  if (!capture_) return;
  const std::vector<std::int16_t> heard = capture_->Take();
  pending_.insert(pending_.end(), heard.begin(), heard.end());
  std::size_t used = 0;
  for (; pending_.size() - used >= kVoiceFrameSamples; used += kVoiceFrameSamples) {
    Send(std::span(pending_).subspan(used, kVoiceFrameSamples));
  }
  // Erased once after the loop, because the frames passed to Send are views into pending_.
  pending_.erase(pending_.begin(), pending_.begin() + static_cast<std::ptrdiff_t>(used));
}

void VoiceRecorder::Send(std::span<const std::int16_t> frame) {
  Client& connection = Network::Connection();
  if (!transmit || !connection.InRoom()) return;
  std::string bytes = encoder_->Encode(frame);
  // The number rises only for frames that are sent, so a pause in transmitting does not look like
  // lost frames to listeners.
  if (!bytes.empty()) connection.Broadcast(VoicePacket{number_++, std::move(bytes)}.Write());
}

}  // namespace platform::realtime
