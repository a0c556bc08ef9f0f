/*
 * Keeps the set of silenced actor numbers and shows the other players as rows with a hearing
 * switch. The set is one shared object reached through OfThisRoom, which empties it when the
 * room's name has changed. VoicePlayersList rebuilds the rows from the current room, and a row
 * reads and writes the set under its own actor number.
 */
#include "race/voice/voice_player_mutes.h"

#include "platform/scene/app.h"
#include "platform/scene/types/type.h"
#include "session/multiplier_main_manager.h"

namespace MultiplierSystem::ChatSystem {
namespace {

std::string CurrentRoomName() {
  const auto* room = MultiplierMainManager::CurrentRoom();
  return room ? room->name : "";
}

}  // namespace

VELTO_COMPONENT(VoicePlayerRow);
VELTO_COMPONENT(VoicePlayersList);

VoicePlayerMutes& VoicePlayerMutes::OfThisRoom() {
  VoicePlayerMutes& mutes = platform::Slot<VoicePlayerMutes>();
  // The set is emptied at the first access under another room name: actor 3, muted in room "A", is
  // heard again in room "B".
  if (const std::string room = CurrentRoomName(); room != mutes.room_) {
    mutes.room_ = room;
    mutes.actors_.clear();
  }
  return mutes;
}

bool VoicePlayerMutes::Muted(int actor) { return OfThisRoom().actors_.contains(actor); }

void VoicePlayerMutes::SetMuted(int actor, bool muted) {
  std::set<int>& actors = OfThisRoom().actors_;
  muted ? static_cast<void>(actors.insert(actor)) : static_cast<void>(actors.erase(actor));
}

void VoicePlayerRow::Describe(platform::Type<VoicePlayerRow>& type) {
  type.Field("nameField", &VoicePlayerRow::nameField)
      .Field("heardToggle", &VoicePlayerRow::heardToggle)
      .Method("SetHeard", &VoicePlayerRow::SetHeard);
}

void VoicePlayerRow::Show(int actor, const std::string& nickname) {
  // Set before the toggle is touched, because SetHeard stores the mute under this number.
  actor_ = actor;
  if (nameField) nameField->text = nickname;
  if (heardToggle) heardToggle->ShowOn(!VoicePlayerMutes::Muted(actor));
}

void VoicePlayersList::Describe(platform::Type<VoicePlayersList>& type) {
  type.Field("content", &VoicePlayersList::content)
      .Field("rowPrefab", &VoicePlayersList::rowPrefab)
      .Field("ifAnyPlayer", &VoicePlayersList::ifAnyPlayer);
}

void VoicePlayersList::OnUpdate() {
  std::vector<std::pair<int, std::string>> others;
  if (const auto* room = MultiplierMainManager::CurrentRoom()) {
    const int local = MultiplierMainManager::LocalUser().id;
    for (const auto& [actor, player] : room->players) {
      if (actor != local) others.emplace_back(actor, player.nickname);
    }
  }
  // A join, a departure or a new nickname makes the lists differ and rebuilds the rows. Without
  // content or rowPrefab, shown_ stays as it was, so the build is tried again on later updates.
  if (others != shown_ && content && rowPrefab) {
    shown_ = others;
    for (platform::SceneObject* child : content->Children()) child->Destroy();
    for (const auto& [actor, nickname] : others) {
      if (auto* row = rowPrefab.Instantiate(content.Get()).Get<VoicePlayerRow>()) row->Show(actor, nickname);
    }
  }
  // anyShown_ starts without a value, which equals neither true nor false, so the first update
  // reports even an empty room.
  if (anyShown_ != !others.empty()) {
    anyShown_ = !others.empty();
    ifAnyPlayer.Invoke(*anyShown_);
  }
}

}  // namespace MultiplierSystem::ChatSystem
