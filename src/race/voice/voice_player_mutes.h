#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/scene/assets/template.h"
#include "platform/ui/controls/toggle.h"
#include "platform/ui/text.h"

namespace MultiplierSystem::ChatSystem {

/// The other players of the room whom the local player has silenced. It holds for the room it was made
/// in: actor numbers of another room are other people.
class VoicePlayerMutes {
 public:
  static bool Muted(int actor);
  static void SetMuted(int actor, bool muted);

 private:
  static VoicePlayerMutes& OfThisRoom();

  std::string room_;
  std::set<int> actors_;
};

/// One other player of the room, named as that player wrote it, with a switch for hearing that player.
class VoicePlayerRow : public platform::Component {
 public:
  static void Describe(platform::Type<VoicePlayerRow>& type);

  void Show(int actor, const std::string& nickname);
  void SetHeard(bool heard) { VoicePlayerMutes::SetMuted(actor_, !heard); }
  int Actor() const { return actor_; }

  platform::Ref<platform::Text> nameField;
  platform::Ref<platform::Toggle> heardToggle;

 private:
  int actor_ = 0;
};

/// A row for each other player of the room, kept in step as players come and go.
class VoicePlayersList : public platform::Component {
 public:
  static void Describe(platform::Type<VoicePlayersList>& type);

  void OnUpdate() override;

  platform::Ref<platform::SceneObject> content;
  platform::Template rowPrefab;
  platform::Event<bool> ifAnyPlayer;  ///< Whether another player is in the room, when that changes.

 private:
  std::vector<std::pair<int, std::string>> shown_;
  std::optional<bool> anyShown_;
};

}  // namespace MultiplierSystem::ChatSystem
