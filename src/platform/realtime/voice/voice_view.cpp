/*
 * Collects the owner's voice packets from the room's broadcasts and plays them at the pace of game
 * time. OnBroadcast fills the jitter buffer; OnUpdate draws frames from it, decodes them and
 * passes them to the output line. The decoder and the line are made when the first frame is due.
 */
#include "platform/realtime/voice/voice_view.h"

#include "platform/realtime/views/network.h"
#include "platform/realtime/voice/voice_packet.h"
#include "platform/scene/app.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/types/type.h"

namespace platform::realtime {
namespace {

constexpr double kFrameSeconds = static_cast<double>(kVoiceFrameSamples) / kVoiceSampleRate;

}  // namespace

VELTO_COMPONENT(VoiceView);

void VoiceView::Describe(Type<VoiceView>& type) {
  type.Property(
          "muted", +[](VoiceView& view, bool muted) { view.SetMuted(muted); })
      .Method("SetMuted", &VoiceView::SetMuted);
}

void VoiceView::SetMuted(bool muted) {
  muted_ = muted;
  // Otherwise unmuting would play speech left from before.
  if (muted) buffer_.Clear();
}

void VoiceView::OnEnable() { Network::Connection().AddListener(this); }

void VoiceView::OnDisable() {
  Network::Connection().RemoveListener(this);
  buffer_.Clear();
  line_.reset();
  // Lets the next frame after enabling try to open a line again.
  lineOpened_ = false;
}

void VoiceView::OnBroadcast(const std::string& bytes, int sender) {
  const NetworkView* view = Object().Get<NetworkView>();
  if (muted_ || !view || view->Owner() != sender || view->IsMine()) return;
  std::optional<VoicePacket> packet = VoicePacket::Read(bytes);
  if (packet) buffer_.Put(packet->number, std::move(packet->frame));
}

void VoiceView::OnUpdate() {
  speaking_ = false;
  // An update of 50 ms plays two frames of 20 ms and carries 10 ms over.
  for (credit_ += Time::Delta(); credit_ >= kFrameSeconds; credit_ -= kFrameSeconds) {
    std::optional<std::string> frame = buffer_.Next();
    if (!frame) {
      // Time spent waiting must not add up, or the refilled buffer would be emptied in a burst.
      credit_ = 0;
      break;
    }
    if (!decoder_) decoder_ = std::make_unique<VoiceDecoder>();
    if (!std::exchange(lineOpened_, true)) {
      VoiceDevices* devices = Service<VoiceDevices>().get();
      line_ = devices ? devices->OpenLine() : nullptr;
    }
    speaking_ = true;
    // An empty frame is decoded too, so that the decoder can bridge the gap.
    const std::vector<std::int16_t> samples = decoder_->Decode(*frame);
    if (line_) line_->Play(samples);
  }
}

}  // namespace platform::realtime
