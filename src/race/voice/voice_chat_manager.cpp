/*
 * Switches voice chat on and off, both what the player sends and what the player hears. Activate
 * either goes straight to SwitchTo or first puts up a popup whose Ok button calls it. SwitchTo
 * tells the listeners, drives the recorder and stores the state; OnUpdate then works out the mute
 * of each voice view from that state and from VoicePlayerMutes.
 */
#include "race/voice/voice_chat_manager.h"

#include "core/ui/messages/message_manager.h"
#include "platform/realtime/views/network_view.h"
#include "platform/realtime/voice/voice_recorder.h"
#include "platform/realtime/voice/voice_view.h"
#include "platform/scene/app.h"
#include "platform/scene/types/type.h"
#include "platform/scene/world.h"
#include "platform/ui/controls/toggle.h"
#include "race/voice/voice_player_mutes.h"

namespace MultiplierSystem::ChatSystem {
namespace {

/// Lasts as long as the run of the game.
struct VoiceWarning {
  bool warningWasShown = false;
};

}  // namespace

VELTO_COMPONENT(VoiceChatManager);

void VoiceChatManager::Describe(platform::Type<VoiceChatManager>& type) {
  type.Field("recorder", &VoiceChatManager::recorder)
      .Field("onActivate", &VoiceChatManager::onActivate)
      .Field("microToggle", &VoiceChatManager::microToggle)
      .Method("Activate", &VoiceChatManager::Activate);
}

void VoiceChatManager::Activate(bool value) {
  bool& warned = platform::Slot<VoiceWarning>().warningWasShown;
  // Switching off needs no consent, and once the question has been put, switching on goes straight
  // through.
  if (!value || warned) return SwitchTo(value);
  // Set when the question is put, not when it is answered, so neither button brings the popup
  // back.
  warned = true;
  // The popup may outlive this component, so its buttons hold a checked reference instead of a
  // bare this.
  platform::Ref<VoiceChatManager> self(this);
  const UI::Messages::MessageButton ok{.name = "Ok",
                                       .messageDelegate =
                                           [self] {
                                             if (self) self->SwitchTo(true);
                                           },
                                       .isCloseButton = true};
  const UI::Messages::MessageButton cancel{.name = "Cancel",
                                           .messageDelegate =
                                               [self] {
                                                 if (self && self->microToggle)
                                                   self->microToggle->SetOn(false);
                                               },
                                           .isCloseButton = true};
  UI::Messages::MessageManager::GenerateMessage("Warning!", "Others will hear you. Are you sure?",
                                                {ok, cancel}, {}, 0, "ErrorPopUp");
}

void VoiceChatManager::SwitchTo(bool value) {
  onActivate.Invoke(value);
  if (recorder) {
    value ? recorder->StartRecording() : recorder->StopRecording();
    recorder->transmit = value;
  }
  on_ = value;
  // Applies the new state to the voices at once instead of at the next frame.
  OnUpdate();
}

void VoiceChatManager::OnUpdate() {
  for (platform::realtime::VoiceView* view : platform::FindAll<platform::realtime::VoiceView>()) {
    const auto* owner = view->Object().Get<platform::realtime::NetworkView>();
    // While on, a view without a NetworkView has no owner to look up and is heard; while off, the
    // owner does not matter.
    const bool muted = !on_ || (owner && VoicePlayerMutes::Muted(owner->Owner()));
    if (view->Muted() != muted) view->SetMuted(muted);
  }
}

}  // namespace MultiplierSystem::ChatSystem
