#pragma once

#include <memory>

#include "platform/audio/voice_devices.h"
#include "platform/realtime/client/client_listener.h"
#include "platform/realtime/voice/jitter_buffer.h"
#include "platform/realtime/voice/voice_codec.h"
#include "platform/scene/component.h"

namespace platform::realtime {

/// Plays the voice of the player who owns the networked object that it is on, unless muted.
class VoiceView : public Component, private ClientListener {
 public:
  static void Describe(Type<VoiceView>& type);

  bool Muted() const { return muted_; }
  void SetMuted(bool muted);
  bool Speaking() const { return speaking_; }  ///< It played a frame of voice in this frame.

  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate() override;

 private:
  void OnBroadcast(const std::string& bytes, int sender) override;

  bool muted_ = false;
  bool speaking_ = false;
  double credit_ = 0;  ///< Seconds of voice due to be played.
  JitterBuffer buffer_;
  std::unique_ptr<VoiceDecoder> decoder_;
  std::unique_ptr<VoiceLine> line_;
  bool lineOpened_ = false;  ///< Once tried: a machine without output is told once.
};

}  // namespace platform::realtime
