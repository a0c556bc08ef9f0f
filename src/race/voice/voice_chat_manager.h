#pragma once

#include "core/events/bool_event_group.h"
#include "platform/scene/component.h"

namespace platform {
class Toggle;
namespace realtime {
class VoiceRecorder;
}
}  // namespace platform

namespace MultiplierSystem::ChatSystem {

/// The microphone switch of the game screen. Before the microphone first goes live in a run of the game,
/// it asks once whether the others may hear the player. Off also silences the others; on, the player still
/// does not hear those silenced one by one.
class VoiceChatManager : public platform::Component {
 public:
  static void Describe(platform::Type<VoiceChatManager>& type);

  void Activate(bool value);
  /// Players who come later are heard or not as those who were there.
  void OnUpdate() override;

  platform::Ref<platform::realtime::VoiceRecorder> recorder;
  Helpers::BoolEventGroup onActivate;
  platform::Ref<platform::Toggle> microToggle;

 private:
  void SwitchTo(bool value);

  bool on_ = false;
};

}  // namespace MultiplierSystem::ChatSystem
